// The user's input as the window messages a mouse and a keyboard make, for tests that drive
// Windows' own controls below the components: what FormTesting.h offers, and the finer steps
// the Win32 widget set's own tests need.
#pragma once

#include "platform/win32/Win32Widgets.h"

#include <functional>
#include <string>
#include <vector>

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

// A window's client area drawn into a bitmap of its own: as the window draws it when asked
// (WM_PRINTCLIENT), as it shows on the screen now, or as `draw` draws into a device context of
// its size.
class DrawnClient {
public:
    enum class From { Window, Screen };
    explicit DrawnClient(HWND window, From from = From::Window);
    DrawnClient(HWND window, const std::function<void(HDC)>& draw);
    int Width() const { return width_; }
    int Height() const { return height_; }
    COLORREF At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    // The rightmost column of a box with a pixel of another colour than `background`; -1 for none.
    int RightmostInk(const RECT& box, COLORREF background) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<COLORREF> pixels_;
};

// The thread's shown message box or open dialog; null when none is shown.
HWND ShownDialog();
// The tooltip window a top-level window owns; null when it has none.
HWND TooltipOwnedBy(HWND owner);
