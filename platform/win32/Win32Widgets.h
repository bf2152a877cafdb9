// The Win32 widget set's view of its widgets, for tests that drive the real Windows controls
// of a control: the window a control is shown as, and the message loop's own handling of
// what is waiting in the queue.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>
// The program's own MessageBox functions keep their name.
#undef MessageBox

class TControl;

// The window a control (or a form) is shown as: for an editor its text field, for a form its
// top-level window.
HWND Win32HandleOf(const TControl& control);

// Handles every message waiting in the thread's queue as the message loop does, the dialog
// keys included (Tab moves the focus, and the control left hears of it), then returns. False
// when the program was told to end (a WM_QUIT came, and is taken out of the queue).
bool Win32ProcessPendingMessages();
