// The user's input: the focus each window keeps, the user's moves of it with the mouse and the
// Tab key, the click that a refused move cancels (its press and its release), the wheel that
// only the focused control takes, the tooltips, the dialog keys and short cuts; and the message
// loop that carries them.
//
// A control's own window procedure comes after these rules: each control's window is
// subclassed the plain way, the procedure it had kept in the window's user data. (The common
// controls' SetWindowSubclass looks up a window property for every message, which under Wine
// is a call to its server each time.)
#include <algorithm>

#include "platform/StartTrace.h"
#include "platform/win32/Win32Private.h"

namespace win32 {

namespace {

LRESULT CallOwnProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcW(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_USERDATA)), window, message, wParam,
                           lParam);
}

// The click rule of every press in the program's windows (there is one mouse).
TClickGate& Clicks() {
    static TClickGate gate;
    return gate;
}

// A press of the left button on a control that takes the focus from another control of the
// window: the control takes the focus, the control left is told, and only then does the press
// act, or, when the move did not stand, neither it nor its release does. The release may come
// while the exit runs (its message box has a message loop of its own), or never reach the
// control at all.
LRESULT PressMovingTheFocus(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Clicks().Pressed();
    const INotified* self = RegisteredAncestor(window);
    if (self == nullptr || !self->TakesFocusOnClick()) return CallOwnProcedure(window, message, wParam, lParam);
    Win32Form& form = self->Form();
    const HWND control = self->Handle();
    const HWND focus = form.FocusedControl();
    if (focus == nullptr || focus == control || IsChild(control, focus))
        return CallOwnProcedure(window, message, wParam, lParam);

    Clicks().MoveAwaited();
    ::SetFocus(window);
    const bool stood = UserMovedFocus(form, focus, window) && IsWindow(window);
    const bool releaseDue = Clicks().MoveDecided(stood);
    if (!stood) return 0;
    const LRESULT result = CallOwnProcedure(window, message, wParam, lParam);
    // The release that came while the exit ran belongs to this press: the control gets the
    // whole click.
    if (releaseDue && IsWindow(window)) CallOwnProcedure(window, WM_LBUTTONUP, 0, lParam);
    return result;
}

bool IsMouseMessage(UINT message) {
    switch (message) {
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP:
            return true;
        default:
            return false;
    }
}

// A control with a hint hands its mouse's messages to its window's tooltip, which shows the hint
// while the pointer rests on it.
void TellTooltip(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const INotified* control = Registered(window);
    if (control == nullptr || !control->HasHint()) return;
    const HWND tooltip = control->Form().TooltipIfMade();
    if (tooltip == nullptr) return;
    MSG relayed{window, message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
    SendMessageW(tooltip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
}

// A widget that draws over its window: the control paints into the device context as it prints
// itself, and the widget draws over that, in the update region when painting on the screen. The
// control keeps drawing its background, text and disabled look itself, as it does unbold (an
// owner-drawn one would have all of it drawn anew here).
LRESULT PaintDrawnOver(HWND window, INotified& widget, UINT message, WPARAM wParam, LPARAM lParam) {
    PAINTSTRUCT paint{};
    const bool given = wParam != 0;
    const HDC dc = given ? reinterpret_cast<HDC>(wParam) : BeginPaint(window, &paint);
    CallOwnProcedure(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc),
                     message == WM_PRINTCLIENT ? lParam : PRF_CLIENT | PRF_ERASEBKGND);
    const int saved = SaveDC(dc);
    widget.DrawOver(dc);
    RestoreDC(dc, saved);
    if (!given) EndPaint(window, &paint);
    return 0;
}

// The focus the window keeps, the user's moves of it with the mouse, the click that a refused
// move cancels (its press and its release), the wheel that only the focused control takes, and
// what a widget draws over its window.
LRESULT CALLBACK ControlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (IsMouseMessage(message)) TellTooltip(window, message, wParam, lParam);
    switch (message) {
        case WM_PAINT:
        case WM_PRINTCLIENT:
            if (INotified* self = Registered(window); self != nullptr && self->DrawsOver())
                return PaintDrawnOver(window, *self, message, wParam, lParam);
            break;
        case WM_SETTEXT:
        case WM_ENABLE: {
            // A static control draws its new text or state at once, outside WM_PAINT: what is
            // drawn over it is drawn again after it.
            const LRESULT result = CallOwnProcedure(window, message, wParam, lParam);
            if (const INotified* self = Registered(window); self != nullptr && self->DrawsOver())
                InvalidateRect(window, nullptr, FALSE);
            return result;
        }
        case WM_SETFOCUS:
            if (const INotified* self = RegisteredAncestor(window)) self->Form().RememberFocus(self->Handle());
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            return PressMovingTheFocus(window, message, wParam, lParam);
        case WM_LBUTTONUP:
            if (!Clicks().ReleaseActs()) return 0;
            break;
        case WM_MOUSEWHEEL:
            // As on the design's desktop, the wheel acts only on the control that has the focus.
            if (GetFocus() != window && !IsChild(window, GetFocus())) return 0;
            break;
        case WM_SETFONT: {
            INotified* self = Registered(window);
            if (self != nullptr) wParam = reinterpret_cast<WPARAM>(self->DrawingFont(reinterpret_cast<HFONT>(wParam)));
            const LRESULT result = CallOwnProcedure(window, message, wParam, lParam);
            if (self != nullptr) self->FontChanged();
            return result;
        }
        default:
            break;
    }
    return CallOwnProcedure(window, message, wParam, lParam);
}

// The Tab key moves the focus as the window's stacking order says, as a dialog does, and the
// control left is told once the next one has it: its exit may take the focus back. The key
// itself types nothing.
bool MovedByTab(HWND root, Win32Form& form, MSG& message) {
    const HWND focus = GetFocus();
    if (focus == nullptr || root != GetAncestor(focus, GA_ROOT)) return false;
    const auto wants = SendMessageW(focus, WM_GETDLGCODE, message.wParam, reinterpret_cast<LPARAM>(&message));
    if ((wants & (DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) != 0) return false;
    const INotified* control = RegisteredAncestor(focus);
    const HWND from = control != nullptr ? control->Handle() : focus;
    const HWND next = GetNextDlgTabItem(root, from == root ? nullptr : from, GetKeyState(VK_SHIFT) < 0);
    if (next == nullptr || next == from) return true;
    if ((SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0) SendMessageW(next, EM_SETSEL, 0, -1);
    ::SetFocus(next);
    UserMovedFocus(form, focus, next);
    return true;
}

// Return (the keypad's Enter too) and Escape go to the form, which clicks its buttons for them,
// unless the control with the focus wants them (an open drop-down list closes on them). Left to
// IsDialogMessage they would become IDOK and IDCANCEL, or a focused default button's own click,
// as each system's dialog manager sees fit. Untranslated, they type nothing.
bool PressedDialogKey(Win32Form& form, MSG& message) {
    const HWND focus = GetFocus();
    const auto wants = focus != nullptr ? SendMessageW(focus, WM_GETDLGCODE, message.wParam,
                                                       reinterpret_cast<LPARAM>(&message))
                                        : 0;
    if ((wants & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) != 0) return false;
    if (GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_CONTROL) < 0) return true;
    form.Events().UserPressedDialogKey(message.wParam == VK_ESCAPE ? TDialogKey::Escape : TDialogKey::Return);
    return true;
}

// Ctrl with a letter, as the keyboard's translation gives it (the control characters 1 to 26),
// goes to the form first; a letter it does not act on goes on to the control, whose own keys
// (Ctrl+A, Ctrl+C, ...) keep working.
bool PressedShortCut(Win32Form& form, const MSG& message) {
    if (message.wParam < 1 || message.wParam > 26) return false;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    return form.Events().UserPressedShortCut({static_cast<char>('A' + message.wParam - 1), shift});
}

bool IsDialogMessageOfOurs(MSG& message) {
    const HWND root = GetAncestor(message.hwnd, GA_ROOT);
    Win32Form* form = root != nullptr ? FormOfWindow(root) : nullptr;
    if (form == nullptr) return false;
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB && MovedByTab(root, *form, message)) return true;
    if (message.message == WM_CHAR && PressedShortCut(*form, message)) return true;
    if (message.message == WM_KEYDOWN && (message.wParam == VK_RETURN || message.wParam == VK_ESCAPE) &&
        PressedDialogKey(*form, message))
        return true;
    return IsDialogMessageW(root, &message);
}

// For the start-up benchmark (scripts/bench-windows.sh): with WENDRIX_EXIT_WHEN_SHOWN set, the
// program ends the first time the message loop finds nothing left to do while one of its
// windows is visible, that is once the window is shown and painted.
void ExitOnceShownIfAsked() {
    static const bool asked = GetEnvironmentVariableW(L"WENDRIX_EXIT_WHEN_SHOWN", nullptr, 0) > 0;
    if (!asked) return;
    const std::vector<Win32Form*> forms = AllForms();
    const bool shown = std::any_of(forms.begin(), forms.end(), [](const Win32Form* form) { return form->ShownOnScreen(); });
    if (shown && LOWORD(GetQueueStatus(QS_ALLINPUT)) == 0) {
        TraceStartPhase("painted, nothing left to do");
        ExitProcess(0);
    }
}

}  // namespace

void Subclass(HWND window) {
    SetWindowLongPtrW(window, GWLP_USERDATA, GetWindowLongPtrW(window, GWLP_WNDPROC));
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ControlProcedure));
}

// Tells the window that the user has moved the focus from one control to another; false when
// the move did not stand (the control left took the focus back). The focus has moved when
// this is told, as the window's answer reads it; the click or key that moved it waits until
// the control left has been told, so its exit runs first and can cancel it.
bool UserMovedFocus(Win32Form& form, HWND from, HWND to) {
    INotified* left = from != nullptr ? RegisteredAncestor(from) : nullptr;
    INotified* reached = to != nullptr ? RegisteredAncestor(to) : nullptr;
    auto* leftWidget = dynamic_cast<IWidget*>(left);
    auto* reachedWidget = dynamic_cast<IWidget*>(reached);
    if (leftWidget == nullptr || reachedWidget == nullptr || left == reached) return true;
    return form.Events().UserMovedFocus(*leftWidget, *reachedWidget);
}

void HandleMessage(MSG& message) {
    if (IsDialogMessageOfOurs(message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void RunMessagesUntil(const bool& done) {
    MSG message{};
    while (!done) {
        ExitOnceShownIfAsked();
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        HandleMessage(message);
    }
}

}  // namespace win32

bool Win32ProcessPendingMessages() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) return false;
        win32::HandleMessage(message);
    }
    return true;
}
