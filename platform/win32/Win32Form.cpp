// The window: its frame, place and font for the DPI of the monitor it is on, its icon, its
// tooltip, its modal run; and its window procedure.
#include <cmath>

#include "platform/Cp1252.h"
#include "platform/win32/Win32Private.h"

namespace win32 {

LRESULT CALLBACK Win32Form::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Win32Form* form = FormOfWindow(window);
    switch (message) {
        case WM_COMMAND:
            if (lParam != 0)
                if (INotified* control = Registered(reinterpret_cast<HWND>(lParam))) control->Notify(HIWORD(wParam));
            return 0;
        case WM_NOTIFY: {
            auto& header = *reinterpret_cast<NMHDR*>(lParam);
            if (INotified* control = Registered(header.hwndFrom)) return control->NotifyOf(header);
            break;
        }
        case WM_DELETEITEM:
            // An owner-drawn list tells of each entry it removes, a whole list of them when its
            // items are replaced; its entries hold nothing to free.
            return TRUE;
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (INotified* control = Registered(item.hwndItem)) {
                control->DrawItem(item);
                return TRUE;
            }
            break;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN: {
            // Labels and check boxes on the window's button-face colour.
            HDC dc = reinterpret_cast<HDC>(wParam);
            SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        }
        case WM_CLOSE:
            // The form decides, and hides the window itself.
            if (form != nullptr) form->events_.CloseRequested();
            return 0;
        case WM_DPICHANGED:
            if (form != nullptr) form->ChangeDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_ACTIVATE: {
            // Back in the window, the focus goes to the control that had it; the first time,
            // to the first control of the focus order, as the design's windows do.
            if (LOWORD(wParam) == WA_INACTIVE || form == nullptr) break;
            HWND focus = form->focused_ != nullptr && IsWindow(form->focused_) ? form->focused_ : nullptr;
            if (focus == nullptr) focus = GetNextDlgTabItem(window, nullptr, FALSE);
            if (focus == nullptr) break;
            ::SetFocus(focus);
            return 0;
        }
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

Win32Form::Win32Form(IFormEvents& events) : events_(events) {
    window_ = CreateWindowExW(WS_EX_CONTROLPARENT, FormClass, L"", style_, CW_USEDEFAULT, CW_USEDEFAULT, 100, 100,
                              nullptr, nullptr, Instance(), nullptr);
    RegisterForm(window_, *this);
    dpi_ = MonitorDpi(window_);
}

Win32Form::~Win32Form() {
    UnregisterForm(window_);
    if (tooltip_ != nullptr) DestroyWindow(tooltip_);
    DestroyWindow(window_);
    if (measuring_ != nullptr) DeleteDC(measuring_);
    if (font_ != nullptr) DeleteObject(font_);
    if (boldFont_ != nullptr) DeleteObject(boldFont_);
    if (icon_ != nullptr) DestroyIcon(icon_);
}

void Win32Form::SetCaption(const std::string& caption) { SetWindowTextW(window_, WideFromCp1252(caption).c_str()); }

void Win32Form::SetBounds(int left, int top, int width, int height) {
    RECT outer{0, 0, Scale(width), Scale(height)};
    AdjustWindowRectEx(&outer, style_, FALSE, WS_EX_CONTROLPARENT);
    SetWindowPos(window_, nullptr, Scale(left), Scale(top), outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// Moved to a monitor of another DPI (or that monitor's DPI changed): the font and every
// control are laid out anew for it, and the window takes the place the system suggests, which
// keeps it under the mouse while it is dragged.
void Win32Form::ChangeDpi(int dpi, const RECT& suggested) {
    if (dpi <= 0 || dpi == dpi_) return;
    dpi_ = dpi;
    if (hasFont_) SetFont(designFont_);
    for (ControlWindow* control : controls_) control->DpiChanged();
    // The font at the new DPI draws texts in other widths than the old one scaled.
    events_.ScaleChanged();
    if (tooltip_ != nullptr) SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, Scale(400));
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(window_, nullptr, TRUE);
}

// The controls' windows are made before the window first shows, all at once.
void Win32Form::SetVisible(bool visible) {
    if (!visible) {
        ShowWindow(window_, SW_HIDE);
        return;
    }
    if (!ShownOnScreen()) cameOver_ = GetActiveWindow();
    MakeShownWindows(nullptr);
    ShowWindow(window_, SW_SHOW);
    if (!shownOnce_) {
        shownOnce_ = true;
        SetForegroundWindow(window_);
    }
}

void Win32Form::SetBorderStyle(TBorderStyle style) {
    style_ = style == TBorderStyle::bsSingle ? (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN)
                                             : (WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN);
    SetWindowLongPtrW(window_, GWL_STYLE, static_cast<LONG_PTR>(style_ | (IsWindowVisible(window_) ? WS_VISIBLE : 0)));
    SetWindowPos(window_, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
}

int Win32Form::ClientWidth() const {
    RECT client{};
    GetClientRect(window_, &client);
    return Unscaled(window_, client.right);
}

int Win32Form::ClientHeight() const {
    RECT client{};
    GetClientRect(window_, &client);
    return Unscaled(window_, client.bottom);
}

// The design's font at the window's DPI; without one, the system's font, in which controls
// draw that are given none.
HFONT Win32Form::MakeFont(int weight) const {
    if (!hasFont_) {
        LOGFONTW system{};
        GetObjectW(GetStockObject(SYSTEM_FONT), sizeof system, &system);
        system.lfWeight = weight;
        return CreateFontIndirectW(&system);
    }
    // The character height in the window's pixels, rounded down: the texts then grow no more
    // than the design's geometry around them does (at 150 %, 16 pixels for the design's 11,
    // where 17 would no longer fit every shipped text).
    const int height = -(std::abs(designFont_.Height) * dpi_ / 96);
    return CreateFontW(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                       WideFromCp1252(designFont_.Name).c_str());
}

HFONT Win32Form::BoldFont() {
    if (boldFont_ == nullptr) boldFont_ = MakeFont(FW_BOLD);
    return boldFont_;
}

void Win32Form::SetFont(const TFont& font) {
    designFont_ = font;
    hasFont_ = true;
    HFONT created = MakeFont(FW_NORMAL);
    if (created == nullptr) return;
    HFONT old = font_;
    font_ = created;
    // The bold face, once in use, is made anew before the controls that draw in it are told.
    HFONT oldBold = boldFont_;
    if (oldBold != nullptr) boldFont_ = MakeFont(FW_BOLD);
    // Windows' controls take no font from their parent: every one is told (those made later
    // are made with it).
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    EnumChildWindows(
        window_,
        [](HWND child, LPARAM font) -> BOOL {
            SendMessageW(child, WM_SETFONT, static_cast<WPARAM>(font), TRUE);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(font_));
    if (old != nullptr) DeleteObject(old);
    if (oldBold != nullptr) DeleteObject(oldBold);
}

// Measured in a memory device context of the screen that holds the window's font, as a label
// draws the text; without a font, in the system's, as a label without one does.
int Win32Form::TextWidth(const std::wstring& text) {
    if (measuring_ == nullptr) measuring_ = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = font_ != nullptr ? SelectObject(measuring_, font_) : nullptr;
    SIZE size{};
    GetTextExtentPoint32W(measuring_, text.c_str(), static_cast<int>(text.size()), &size);
    // The last letter's ink may reach a pixel past its advance ("w", "y", "f" in the faces
    // Wine draws with), which a label exactly as wide as the advances would cut off.
    ABC last{};
    const bool measured = !text.empty() && GetCharABCWidthsW(measuring_, text.back(), text.back(), &last);
    if (!text.empty()) size.cx += measured && last.abcC < 0 ? -last.abcC : 1;
    if (previous != nullptr) SelectObject(measuring_, previous);
    return size.cx;
}

// The program's icon is the executable's first icon resource; a program without one keeps
// the system's.
void Win32Form::SetIcon(const std::string&) {
    if (icon_ != nullptr) return;
    icon_ = static_cast<HICON>(LoadImageW(Instance(), MAKEINTRESOURCEW(1), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
    if (icon_ == nullptr) return;
    SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
    SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));
}

HWND Win32Form::Tooltip() {
    if (tooltip_ == nullptr) {
        tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr,
                                   Instance(), nullptr);
        SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, Scale(400));
    }
    return tooltip_;
}

void Win32Form::EndModal() {
    modalEnded_ = true;
    PostMessageW(window_, WM_NULL, 0, 0);
}

// The other windows of the program are disabled while this one is shown modally. The form has
// mostly been shown just before (it is active already): the window it came over is the one that
// was active when it was shown.
void Win32Form::RunModal() {
    if (!ShownOnScreen()) cameOver_ = GetActiveWindow();
    const HWND activeBefore = cameOver_;
    std::vector<HWND> disabled;
    for (const Win32Form* form : AllForms())
        if (form != this && IsWindowVisible(form->window_) && IsWindowEnabled(form->window_)) {
            EnableWindow(form->window_, FALSE);
            disabled.push_back(form->window_);
        }
    modalEnded_ = false;
    MakeShownWindows(nullptr);
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    RunMessagesUntil(modalEnded_);
    for (HWND window : disabled)
        if (IsWindow(window)) EnableWindow(window, TRUE);
    // The window was hidden while the others were still disabled, so Windows had none of ours to
    // activate in its place: give the activation back to the window that had it, as a message
    // box does for its owner, or the editor the focus returns to would take no keys.
    if (activeBefore != nullptr && activeBefore != window_ && IsWindowVisible(activeBefore))
        SetForegroundWindow(activeBefore);
}

}  // namespace win32
