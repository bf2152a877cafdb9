// The user's input as the window messages a mouse and a keyboard make, for tests that drive
// Windows' own controls below the components: what FormTesting.h offers, and the finer steps
// the Win32 widget set's own tests need.
#pragma once

#include "platform/win32/Win32Widgets.h"

#include <string>

#include "platform/Controls.h"

inline HWND Handle(const TControl& control) { return Win32HandleOf(control); }
// Design pixels in the display's.
int Px(int design);
// Handles every message waiting, as the message loop does.
inline void Process() { Win32ProcessPendingMessages(); }

// Activates a window; without a window manager nothing activates one by itself.
bool Activate(HWND window);

// A press and release of the left button at a point of a window's client area, sent to the
// deepest shown window under it.
void ClickAt(HWND window, POINT at);
// Only the press: the release goes elsewhere.
void PressAt(HWND window, POINT at);
// A key pressed and released on the control that has the focus; an extended key is one of the
// keys the keyboard has twice, as the keypad's Enter.
void PressVirtualKey(UINT key, bool extended = false);

std::wstring WindowTextOf(HWND window);
// A child window's place in its parent's client area, in the display's pixels.
RECT PlaceIn(HWND window);
// The width a text takes in a window's own font, in the display's pixels.
int DrawnWidth(HWND window, const std::wstring& text);
// The thread's shown message box or open dialog; null when none is shown.
HWND ShownDialog();
