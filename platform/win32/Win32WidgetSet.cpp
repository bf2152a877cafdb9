// The widget set on the Win32 API: Windows' own controls for every kind, the window, the
// message loop, the desktop's message boxes and open-file dialog. The widgets report the
// user's own actions only: notifications that the program's own changes cause are ignored
// under a guard, and a click that a refused focus move cancels never reaches its control.
// Geometry arrives in the design's pixels (96 per inch) and is scaled by the DPI of the monitor
// each window is on; a window moved to a monitor of another DPI is laid out anew for it.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
// The program's own MessageBox functions keep their name.
#undef MessageBox

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Cp1252.h"
#include "platform/JpegImage.h"
#include "platform/SysUtils.h"
#include "platform/Widgets.h"
#include "platform/win32/Win32Widgets.h"

namespace {

// ---------------------------------------------------------------- texts and scale

std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The system's DPI, for windows whose monitor is not known (and on systems before the DPI of
// each monitor).
int SystemDpi() {
    static const int dpi = [] {
        HDC screen = GetDC(nullptr);
        const int value = GetDeviceCaps(screen, LOGPIXELSX);
        ReleaseDC(nullptr, screen);
        return value > 0 ? value : 96;
    }();
    return dpi;
}

// The DPI of the monitor a top-level window is on, where the system tells it.
int MonitorDpi(HWND window) {
    using GetForWindow = UINT(WINAPI*)(HWND);
    static const auto get = reinterpret_cast<GetForWindow>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    const UINT dpi = get != nullptr ? get(window) : 0;
    return dpi > 0 ? static_cast<int>(dpi) : SystemDpi();
}

// The DPI a window (or a control in it) is laid out for; defined with the window below.
int DpiOf(HWND window);
// Design pixels in a window's, and back.
int Scaled(HWND window, int design) { return MulDiv(design, DpiOf(window), 96); }
int Unscaled(HWND window, int device) { return MulDiv(device, 96, DpiOf(window)); }

HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

const wchar_t* const FormClass = L"WendrixForm";
const wchar_t* const FrameClass = L"WendrixFrame";
const wchar_t* const PictureClass = L"WendrixPicture";

// ---------------------------------------------------------------- registry

class Win32Form;

// What every widget of this set can do beyond its interface: take a notification meant for
// it, and tell the window it belongs to.
class INotified {
public:
    virtual void Notify(WORD code) = 0;
    virtual HWND Handle() const = 0;
    // Takes the focus when clicked with the mouse.
    virtual bool TakesFocusOnClick() const = 0;
    // Has taken a new font, which may have changed what the font decides.
    virtual void FontChanged() {}
    // Its window's DPI has changed: the design's geometry is laid out anew.
    virtual void DpiChanged() {}

protected:
    ~INotified() = default;
};

std::map<HWND, INotified*>& Registry() {
    static std::map<HWND, INotified*> registry;
    return registry;
}

// The registered widget that is `window` or holds it (an editable drop-down's text field).
INotified* RegisteredAncestor(HWND window) {
    for (; window != nullptr; window = GetParent(window)) {
        const auto found = Registry().find(window);
        if (found != Registry().end()) return found->second;
        if ((GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) == 0) break;
    }
    return nullptr;
}

std::map<HWND, Win32Form*>& Forms() {
    static std::map<HWND, Win32Form*> forms;
    return forms;
}

Win32Form* FormOf(HWND window) {
    const auto found = Forms().find(GetAncestor(window, GA_ROOT));
    return found == Forms().end() ? nullptr : found->second;
}

// ---------------------------------------------------------------- the window

class Win32Form : public IFormWidget, public INotified {
public:
    explicit Win32Form(IFormEvents& events);
    ~Win32Form() override;

    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override { EnableWindow(window_, enabled); }
    void SetHint(const std::string&) override {}
    void SetFocus() override { ::SetFocus(window_); }
    bool Focused() const override { return GetFocus() == window_; }
    void SetName(const std::string&) override {}
    void SetCaption(const std::string& caption) override { SetWindowTextW(window_, WideFromCp1252(caption).c_str()); }
    void SetBorderStyle(TBorderStyle style) override;
    int ClientWidth() const override;
    int ClientHeight() const override;
    void SetFont(const TFont& font) override;
    void SetIcon(const std::string& resource) override;
    void SetFocusChain(const std::vector<IWidget*>& chain) override;
    void RunModal() override;
    void EndModal() override { modalEnded_ = true; PostMessageW(window_, WM_NULL, 0, 0); }
    void Notify(WORD) override {}
    HWND Handle() const override { return window_; }
    bool TakesFocusOnClick() const override { return false; }

    IFormEvents& Events() const { return events_; }
    HFONT Font() const { return font_; }
    int Dpi() const { return dpi_; }
    HWND Tooltip();
    // The control this window gives the focus to when it is active.
    HWND FocusedControl() const { return focused_; }
    void RememberFocus(HWND control) { focused_ = control; }
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    void ChangeDpi(int dpi, const RECT& suggested);

    IFormEvents& events_;
    HWND window_ = nullptr;
    HWND tooltip_ = nullptr;
    HWND focused_ = nullptr;
    HFONT font_ = nullptr;
    HICON icon_ = nullptr;
    DWORD style_ = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    int dpi_ = 96;
    // The design's font, made anew at another DPI.
    TFont designFont_;
    bool hasFont_ = false;
    bool modalEnded_ = false;
    bool shownOnce_ = false;
};

int DpiOf(HWND window) {
    const Win32Form* form = FormOf(window);
    return form != nullptr ? form->Dpi() : SystemDpi();
}

// ---------------------------------------------------------------- the common part of controls

LRESULT CALLBACK ControlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR);

template <class Interface>
class Win32Control : public Interface, public INotified {
public:
    Win32Control(IWidget& parent, const wchar_t* windowClass, DWORD style, DWORD exStyle = 0)
        : window_(CreateWindowExW(exStyle, windowClass, L"", style | WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 0, 0,
                                  dynamic_cast<INotified&>(parent).Handle(), nullptr, Instance(), nullptr)) {
        Registry()[window_] = this;
        if (Win32Form* form = FormOf(window_); form != nullptr && form->Font() != nullptr)
            SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(form->Font()), FALSE);
        SetWindowSubclass(window_, ControlProcedure, 1, reinterpret_cast<DWORD_PTR>(this));
    }
    ~Win32Control() override {
        Registry().erase(window_);
        RemoveWindowSubclass(window_, ControlProcedure, 1);
        DestroyWindow(window_);
    }

    void SetBounds(int left, int top, int width, int height) override {
        design_ = {left, top, left + width, top + height};
        PlaceWindow();
    }
    void DpiChanged() override {
        PlaceWindow();
        FontChanged();
    }
    void SetVisible(bool visible) override { ShowWindow(window_, visible ? SW_SHOWNA : SW_HIDE); }
    void SetEnabled(bool enabled) override { EnableWindow(window_, enabled); }
    void SetHint(const std::string& hint) override {
        Win32Form* form = FormOf(window_);
        if (form == nullptr) return;
        hint_ = WideFromCp1252(hint);
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = GetParent(window_);
        tool.uId = reinterpret_cast<UINT_PTR>(window_);
        tool.lpszText = hint_.data();
        SendMessageW(form->Tooltip(), TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        if (!hint_.empty()) SendMessageW(form->Tooltip(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    void SetFocus() override { ::SetFocus(window_); }
    bool Focused() const override {
        const Win32Form* form = FormOf(window_);
        const HWND focus = form != nullptr ? form->FocusedControl() : GetFocus();
        return focus == window_ || (focus != nullptr && IsChild(window_, focus));
    }
    // A control is found by its window handle here; the name has no use.
    void SetName(const std::string&) override {}
    void Notify(WORD) override {}
    HWND Handle() const override { return window_; }
    bool TakesFocusOnClick() const override { return true; }

protected:
    // A drop-down's window reaches down over its list.
    virtual int ExtraHeight() const { return 0; }

private:
    void PlaceWindow() {
        MoveWindow(window_, Scaled(window_, design_.left), Scaled(window_, design_.top),
                   Scaled(window_, design_.right - design_.left),
                   Scaled(window_, design_.bottom - design_.top) + ExtraHeight(), TRUE);
    }

    HWND window_;
    RECT design_{};
    std::wstring hint_;
};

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

const wchar_t* const SwallowRelease = L"Wendrix.SwallowRelease";

// A press of the left button on a control that takes the focus from another control of the
// window: the control takes the focus, the control left is told, and only then does the press
// act, or, when the move did not stand, neither it nor its release does. The release may come
// while the exit runs (its message box has a message loop of its own), or never reach the
// control at all.
LRESULT PressMovingTheFocus(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A release that never came is awaited no longer.
    RemovePropW(window, SwallowRelease);
    Win32Form* form = FormOf(window);
    const INotified* self = RegisteredAncestor(window);
    if (form == nullptr || self == nullptr || !self->TakesFocusOnClick())
        return DefSubclassProc(window, message, wParam, lParam);
    const HWND control = self->Handle();
    const HWND focus = form->FocusedControl();
    if (focus == nullptr || focus == control || IsChild(control, focus))
        return DefSubclassProc(window, message, wParam, lParam);

    SetPropW(window, SwallowRelease, reinterpret_cast<HANDLE>(1));
    ::SetFocus(window);
    const bool stood = UserMovedFocus(*form, focus, window);
    if (!IsWindow(window)) return 0;
    const bool releasedMeanwhile = RemovePropW(window, SwallowRelease) == nullptr;
    if (!stood) {
        if (!releasedMeanwhile) SetPropW(window, SwallowRelease, reinterpret_cast<HANDLE>(1));
        return 0;
    }
    const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    // The release that came while the exit ran belongs to this press: the control gets the
    // whole click.
    if (releasedMeanwhile && IsWindow(window)) DefSubclassProc(window, WM_LBUTTONUP, 0, lParam);
    return result;
}

// The focus the window keeps, the user's moves of it with the mouse, the click that a refused
// move cancels (its press and its release), and the wheel that only the focused control takes.
LRESULT CALLBACK ControlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    switch (message) {
        case WM_SETFOCUS:
            if (Win32Form* form = FormOf(window))
                if (const INotified* self = RegisteredAncestor(window)) form->RememberFocus(self->Handle());
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            return PressMovingTheFocus(window, message, wParam, lParam);
        case WM_LBUTTONUP:
            if (RemovePropW(window, SwallowRelease) != nullptr) return 0;
            break;
        case WM_MOUSEWHEEL:
            // As on the design's desktop, the wheel acts only on the control that has the focus.
            if (GetFocus() != window && !IsChild(window, GetFocus())) return 0;
            break;
        case WM_SETFONT: {
            const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
            const auto self = Registry().find(window);
            if (self != Registry().end()) self->second->FontChanged();
            return result;
        }
        default:
            break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

// ---------------------------------------------------------------- the kinds of control

class Win32Label : public Win32Control<ILabelWidget> {
public:
    explicit Win32Label(IWidget& parent) : Win32Control(parent, L"STATIC", SS_LEFT | SS_NOPREFIX) {}
    void SetCaption(const std::string& caption) override { SetWindowTextW(Handle(), WideFromCp1252(caption).c_str()); }
    int TextWidth(const std::string& text) const override {
        const std::wstring wide = WideFromCp1252(text);
        HDC dc = GetDC(Handle());
        const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0)));
        SIZE size{};
        GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
        // The last letter's ink may reach a pixel past its advance ("w", "y", "f" in the faces
        // Wine draws with), which a label exactly as wide as the advances would cut off.
        ABC last{};
        const bool measured = !wide.empty() && GetCharABCWidthsW(dc, wide.back(), wide.back(), &last);
        if (!wide.empty()) size.cx += measured && last.abcC < 0 ? -last.abcC : 1;
        SelectObject(dc, old);
        ReleaseDC(Handle(), dc);
        const int dpi = DpiOf(Handle());
        return (size.cx * 96 + dpi - 1) / dpi;
    }
    bool TakesFocusOnClick() const override { return false; }
};

class Win32Frame : public Win32Control<IFrameWidget> {
public:
    explicit Win32Frame(IWidget& parent) : Win32Control(parent, FrameClass, 0, WS_EX_CONTROLPARENT) {}
    void SetCaption(const std::string& caption) override {
        SetWindowTextW(Handle(), WideFromCp1252(caption).c_str());
        InvalidateRect(Handle(), nullptr, TRUE);
    }
    bool TakesFocusOnClick() const override { return false; }
};

class Win32Edit : public Win32Control<IEditWidget> {
public:
    Win32Edit(IWidget& parent, IWidgetEvents& events)
        : Win32Control(parent, L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE), events_(events) {
        // A token of the handling file may be of any length; the editor holds it whole.
        SendMessageW(Handle(), EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
    }
    std::string Text() const override { return Cp1252FromWide(WindowText(Handle())); }
    void SetText(const std::string& text) override {
        ProgramChange change(programSetting_);
        SetWindowTextW(Handle(), WideFromCp1252(text).c_str());
    }
    void Notify(WORD code) override {
        if (code == EN_CHANGE && programSetting_ == 0) events_.UserChangedText();
    }

private:
    IWidgetEvents& events_;
    int programSetting_ = 0;
};

class Win32CheckBox : public Win32Control<ICheckBoxWidget> {
public:
    Win32CheckBox(IWidget& parent, IWidgetEvents& events)
        : Win32Control(parent, L"BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX), events_(events) {}
    void SetCaption(const std::string& caption) override { SetWindowTextW(Handle(), WideFromCp1252(caption).c_str()); }
    bool Checked() const override { return SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    void SetChecked(bool checked) override {
        SendMessageW(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    // BN_CLICKED comes from the mouse and the space bar, never from BM_SETCHECK.
    void Notify(WORD code) override {
        if (code == BN_CLICKED) events_.UserToggled();
    }

private:
    IWidgetEvents& events_;
};

class Win32Button : public Win32Control<IButtonWidget> {
public:
    Win32Button(IWidget& parent, IWidgetEvents& events)
        : Win32Control(parent, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON), events_(events) {}
    void SetCaption(const std::string& caption) override { SetWindowTextW(Handle(), WideFromCp1252(caption).c_str()); }
    void SetDefault(bool isDefault) override {
        SendMessageW(Handle(), BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }
    void Notify(WORD code) override {
        if (code == BN_CLICKED) events_.UserClicked();
    }

private:
    IWidgetEvents& events_;
};

constexpr int ItemHeight = 13;

class Win32ListBox : public Win32Control<IListWidget> {
public:
    Win32ListBox(IWidget& parent, IWidgetEvents& events)
        : Win32Control(parent, L"LISTBOX", WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                       WS_EX_CLIENTEDGE),
          events_(events) {
        FontChanged();
    }
    // A new font sets the rows to its own height: the design's height goes back.
    void FontChanged() override { SendMessageW(Handle(), LB_SETITEMHEIGHT, 0, Scaled(Handle(), ItemHeight)); }
    void SetItems(const std::vector<std::string>& items) override {
        SendMessageW(Handle(), LB_RESETCONTENT, 0, 0);
        for (const std::string& item : items) AddItem(item);
    }
    void AddItem(const std::string& item) override {
        SendMessageW(Handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideFromCp1252(item).c_str()));
    }
    int ItemIndex() const override { return static_cast<int>(SendMessageW(Handle(), LB_GETCURSEL, 0, 0)); }
    void SetItemIndex(int index) override { SendMessageW(Handle(), LB_SETCURSEL, static_cast<WPARAM>(index), 0); }
    std::string Text() const override {
        const int index = ItemIndex();
        if (index < 0) return {};
        std::wstring text(static_cast<std::size_t>(SendMessageW(Handle(), LB_GETTEXTLEN, index, 0)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(
            SendMessageW(Handle(), LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()))));
        return Cp1252FromWide(text);
    }
    void SetText(const std::string&) override {}
    // LB_SETCURSEL sends no LBN_SELCHANGE: every one is the user's.
    void Notify(WORD code) override {
        if (code == LBN_SELCHANGE) events_.UserChose(ItemIndex());
    }

private:
    IWidgetEvents& events_;
};

class Win32ComboBox : public Win32Control<IListWidget> {
public:
    Win32ComboBox(IWidget& parent, bool editable, IWidgetEvents& events)
        : Win32Control(parent, L"COMBOBOX",
                       WS_TABSTOP | WS_VSCROLL | (editable ? CBS_DROPDOWN | CBS_AUTOHSCROLL : CBS_DROPDOWNLIST)),
          events_(events) {
        COMBOBOXINFO parts{};
        parts.cbSize = sizeof parts;
        if (GetComboBoxInfo(Handle(), &parts)) {
            list_ = parts.hwndList;
            // The text field of an editable box is a window of its own, which the mouse and
            // the focus reach directly.
            if (editable && parts.hwndItem != nullptr && parts.hwndItem != Handle())
                SetWindowSubclass(parts.hwndItem, ControlProcedure, 1, 0);
        }
        FontChanged();
    }
    // CB_SETITEMHEIGHT sets the rows of owner-drawn lists only, and a new font sets them to its
    // own height: the list is told the design's height itself.
    void FontChanged() override {
        if (list_ != nullptr) SendMessageW(list_, LB_SETITEMHEIGHT, 0, Scaled(Handle(), ItemHeight));
    }
    void SetItems(const std::vector<std::string>& items) override {
        ProgramChange change(programSetting_);
        SendMessageW(Handle(), CB_RESETCONTENT, 0, 0);
        for (const std::string& item : items) AddItem(item);
    }
    void AddItem(const std::string& item) override {
        ProgramChange change(programSetting_);
        SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideFromCp1252(item).c_str()));
    }
    int ItemIndex() const override { return static_cast<int>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0)); }
    void SetItemIndex(int index) override {
        ProgramChange change(programSetting_);
        SendMessageW(Handle(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    }
    std::string Text() const override { return Cp1252FromWide(WindowText(Handle())); }
    void SetText(const std::string& text) override {
        ProgramChange change(programSetting_);
        if (Editable()) SetWindowTextW(Handle(), WideFromCp1252(text).c_str());
    }
    void Notify(WORD code) override {
        if (code != CBN_SELCHANGE || programSetting_ != 0) return;
        // An editable box's text field takes the chosen entry only after telling of the
        // choice, and the program reads the text as it is told: the field gets it first.
        if (Editable()) ShowChosenEntry();
        events_.UserChose(ItemIndex());
    }

protected:
    int ExtraHeight() const override { return Scaled(Handle(), 8 * ItemHeight + 2); }

private:
    bool Editable() const { return (GetWindowLongPtrW(Handle(), GWL_STYLE) & 3) == CBS_DROPDOWN; }
    void ShowChosenEntry() {
        const LRESULT index = SendMessageW(Handle(), CB_GETCURSEL, 0, 0);
        if (index == CB_ERR) return;
        std::wstring entry(static_cast<std::size_t>(SendMessageW(Handle(), CB_GETLBTEXTLEN, index, 0)) + 1, L'\0');
        entry.resize(static_cast<std::size_t>(
            SendMessageW(Handle(), CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(entry.data()))));
        ProgramChange change(programSetting_);
        SetWindowTextW(Handle(), entry.c_str());
    }

    IWidgetEvents& events_;
    HWND list_ = nullptr;
    int programSetting_ = 0;
};

// A picture drawn unscaled from the top-left corner; a press and release of the left button
// on it is a click.
class Win32Image : public Win32Control<IImageWidget> {
public:
    Win32Image(IWidget& parent, IWidgetEvents& events) : Win32Control(parent, PictureClass, 0), events_(events) {
        SetWindowLongPtrW(Handle(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    void SetPicture(const TDecodedImage& picture) override {
        width_ = picture.Width;
        height_ = picture.Height;
        // Device-independent rows: bottom to top is Windows' default, so the height goes
        // negative; blue, green, red in each pixel; every row a multiple of four bytes.
        stride_ = (width_ * 3 + 3) & ~3;
        pixels_.assign(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height_), 0);
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                const unsigned char* rgb = &picture.Rgb[(static_cast<std::size_t>(y) * width_ + x) * 3];
                unsigned char* bgr = &pixels_[static_cast<std::size_t>(y) * stride_ + static_cast<std::size_t>(x) * 3];
                bgr[0] = rgb[2];
                bgr[1] = rgb[1];
                bgr[2] = rgb[0];
            }
        InvalidateRect(Handle(), nullptr, TRUE);
    }
    bool TakesFocusOnClick() const override { return false; }

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* image = reinterpret_cast<Win32Image*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        switch (message) {
            case WM_PAINT:
                if (image != nullptr) {
                    image->Paint();
                    return 0;
                }
                break;
            case WM_LBUTTONDOWN:
                if (image != nullptr) {
                    image->pressed_ = true;
                    SetCapture(window);
                }
                return 0;
            case WM_LBUTTONUP:
                if (image != nullptr && image->pressed_) {
                    image->pressed_ = false;
                    ReleaseCapture();
                    RECT area{};
                    GetClientRect(window, &area);
                    const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
                    if (PtInRect(&area, at)) image->events_.UserClicked();
                }
                return 0;
            default:
                break;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

private:
    void Paint() {
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(Handle(), &paint);
        if (!pixels_.empty()) {
            BITMAPINFO info{};
            info.bmiHeader.biSize = sizeof info.bmiHeader;
            info.bmiHeader.biWidth = width_;
            info.bmiHeader.biHeight = -height_;
            info.bmiHeader.biPlanes = 1;
            info.bmiHeader.biBitCount = 24;
            info.bmiHeader.biCompression = BI_RGB;
            StretchDIBits(dc, 0, 0, Scaled(Handle(), width_), Scaled(Handle(), height_), 0, 0, width_, height_,
                          pixels_.data(), &info, DIB_RGB_COLORS, SRCCOPY);
        }
        EndPaint(Handle(), &paint);
    }

    IWidgetEvents& events_;
    std::vector<unsigned char> pixels_;
    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    bool pressed_ = false;
};

// ---------------------------------------------------------------- window procedures

// A frame as the design's desktop draws it: an etched rectangle whose top edge runs through
// the middle of the caption, the caption 8 pixels from the left (see FrameCaptionLeft). It
// holds controls, whose notifications go on to the window, as if they were the window's own.
LRESULT CALLBACK FrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETFONT:
            SetPropW(window, L"Wendrix.Font", reinterpret_cast<HANDLE>(wParam));
            if (LOWORD(lParam)) InvalidateRect(window, nullptr, TRUE);
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(GetPropW(window, L"Wendrix.Font"));
        case WM_PAINT: {
            PAINTSTRUCT paint{};
            HDC dc = BeginPaint(window, &paint);
            const HGDIOBJ old = SelectObject(dc, static_cast<HFONT>(GetPropW(window, L"Wendrix.Font")));
            TEXTMETRICW metrics{};
            GetTextMetricsW(dc, &metrics);
            RECT edge{};
            GetClientRect(window, &edge);
            edge.top = metrics.tmHeight / 2 - 1;
            DrawEdge(dc, &edge, EDGE_ETCHED, BF_RECT);
            const std::wstring caption = WindowText(window);
            if (!caption.empty()) {
                SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
                SetTextColor(dc, GetSysColor(IsWindowEnabled(window) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
                SetBkMode(dc, OPAQUE);
                SIZE size{};
                GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
                TextOutW(dc, FrameCaptionLeft(edge.right, size.cx, Scaled(window, 1)), 0, caption.c_str(),
                         static_cast<int>(caption.size()));
            }
            SelectObject(dc, old);
            EndPaint(window, &paint);
            return 0;
        }
        case WM_COMMAND:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
            return SendMessageW(GetAncestor(window, GA_ROOT), message, wParam, lParam);
        case WM_DESTROY:
            RemovePropW(window, L"Wendrix.Font");
            break;
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK Win32Form::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto found = Forms().find(window);
    Win32Form* form = found == Forms().end() ? nullptr : found->second;
    switch (message) {
        case WM_COMMAND:
            if (lParam != 0) {
                const auto control = Registry().find(reinterpret_cast<HWND>(lParam));
                if (control != Registry().end()) control->second->Notify(HIWORD(wParam));
            }
            return 0;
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
    Forms()[window_] = this;
    dpi_ = MonitorDpi(window_);
}

Win32Form::~Win32Form() {
    Forms().erase(window_);
    if (tooltip_ != nullptr) DestroyWindow(tooltip_);
    DestroyWindow(window_);
    if (font_ != nullptr) DeleteObject(font_);
    if (icon_ != nullptr) DestroyIcon(icon_);
}

void Win32Form::SetBounds(int left, int top, int width, int height) {
    RECT outer{0, 0, Scaled(window_, width), Scaled(window_, height)};
    AdjustWindowRectEx(&outer, style_, FALSE, WS_EX_CONTROLPARENT);
    SetWindowPos(window_, nullptr, Scaled(window_, left), Scaled(window_, top), outer.right - outer.left,
                 outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Moved to a monitor of another DPI (or that monitor's DPI changed): the font and every
// control are laid out anew for it, and the window takes the place the system suggests, which
// keeps it under the mouse while it is dragged.
void Win32Form::ChangeDpi(int dpi, const RECT& suggested) {
    if (dpi <= 0 || dpi == dpi_) return;
    dpi_ = dpi;
    if (hasFont_) SetFont(designFont_);
    for (const auto& [window, control] : Registry())
        if (control != this && FormOf(window) == this) control->DpiChanged();
    // The font at the new DPI draws texts in other widths than the old one scaled.
    events_.ScaleChanged();
    if (tooltip_ != nullptr) SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, Scaled(window_, 400));
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(window_, nullptr, TRUE);
}

void Win32Form::SetVisible(bool visible) {
    if (!visible) {
        ShowWindow(window_, SW_HIDE);
        return;
    }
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

void Win32Form::SetFont(const TFont& font) {
    designFont_ = font;
    hasFont_ = true;
    // The character height in the window's pixels, rounded down: the texts then grow no more
    // than the design's geometry around them does (at 150 %, 16 pixels for the design's 11,
    // where 17 would no longer fit every shipped text).
    const int height = -(std::abs(font.Height) * dpi_ / 96);
    HFONT created = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                                WideFromCp1252(font.Name).c_str());
    if (created == nullptr) return;
    HFONT old = font_;
    font_ = created;
    // Windows' controls take no font from their parent: every one is told.
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    EnumChildWindows(
        window_,
        [](HWND child, LPARAM font) -> BOOL {
            SendMessageW(child, WM_SETFONT, static_cast<WPARAM>(font), TRUE);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(font_));
    if (old != nullptr) DeleteObject(old);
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

// The Tab key follows each level's stacking order: each control, and each frame before the
// first control in it, goes to the bottom of its siblings in the order of the chain.
void Win32Form::SetFocusChain(const std::vector<IWidget*>& chain) {
    std::set<HWND> placed;
    for (IWidget* widget : chain) {
        std::vector<HWND> path;
        for (HWND window = dynamic_cast<INotified&>(*widget).Handle(); window != nullptr && window != window_;
             window = GetParent(window))
            path.push_back(window);
        for (auto level = path.rbegin(); level != path.rend(); ++level) {
            if (!placed.insert(*level).second) continue;
            SetWindowPos(*level, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
    }
}

HWND Win32Form::Tooltip() {
    if (tooltip_ == nullptr) {
        tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr,
                                   Instance(), nullptr);
        SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, Scaled(window_, 400));
    }
    return tooltip_;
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
    return form.Events().UserPressedShortCut(static_cast<char>('A' + message.wParam - 1));
}

bool IsDialogMessageOfOurs(MSG& message) {
    const HWND root = GetAncestor(message.hwnd, GA_ROOT);
    const auto form = Forms().find(root);
    if (root == nullptr || form == Forms().end()) return false;
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB && MovedByTab(root, *form->second, message))
        return true;
    if (message.message == WM_CHAR && PressedShortCut(*form->second, message)) return true;
    if (message.message == WM_KEYDOWN && (message.wParam == VK_RETURN || message.wParam == VK_ESCAPE) &&
        PressedDialogKey(*form->second, message))
        return true;
    return IsDialogMessageW(root, &message);
}

void HandleMessage(MSG& message) {
    if (IsDialogMessageOfOurs(message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

// Runs the message loop until `done`; a WM_QUIT that comes first is put back for the outer loop.
void RunMessagesUntil(const bool& done) {
    MSG message{};
    while (!done) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        HandleMessage(message);
    }
}

// The other windows of the program are disabled while this one is shown modally.
void Win32Form::RunModal() {
    std::vector<HWND> disabled;
    for (const auto& [window, form] : Forms())
        if (window != window_ && IsWindowVisible(window) && IsWindowEnabled(window)) {
            EnableWindow(window, FALSE);
            disabled.push_back(window);
        }
    modalEnded_ = false;
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    RunMessagesUntil(modalEnded_);
    for (HWND window : disabled)
        if (IsWindow(window)) EnableWindow(window, TRUE);
}

// ---------------------------------------------------------------- dialogs

HWND ActiveOwner() {
    const HWND active = GetActiveWindow();
    return active != nullptr && Forms().count(active) != 0 ? active : nullptr;
}

class Win32Dialogs : public IModalDialogs {
public:
    TMsgAnswer MessageBox(const TMessageBoxRequest& request) override {
        UINT flags = MB_OK;
        if (request.Buttons == TMsgButtons::YesNo) flags = MB_YESNO;
        if (request.Buttons == TMsgButtons::YesNoCancel) flags = MB_YESNOCANCEL;
        if (request.Icon == TMsgIcon::Error) flags |= MB_ICONERROR;
        if (request.Icon == TMsgIcon::Question) flags |= MB_ICONQUESTION;
        const std::wstring text = WideFromCp1252(request.Text);
        const std::wstring caption = WideFromCp1252(request.Caption);
        switch (::MessageBoxW(ActiveOwner(), text.c_str(), caption.c_str(), flags)) {
            case IDYES: return TMsgAnswer::Yes;
            case IDNO: return TMsgAnswer::No;
            case IDCANCEL: return request.Buttons == TMsgButtons::OK ? TMsgAnswer::OK : TMsgAnswer::Cancel;
            default: return TMsgAnswer::OK;
        }
    }

    // The chosen path goes on in the system's ANSI code page, like every path of the program;
    // one that code page cannot hold is refused rather than spelt wrong.
    bool OpenFile(const TOpenDialogRequest& request, std::string& fileName) override {
        std::wstring filter = WideFromCp1252(request.Filter);
        std::replace(filter.begin(), filter.end(), L'|', L'\0');
        filter.push_back(L'\0');
        filter.push_back(L'\0');
        std::wstring chosen(32768, L'\0');
        OPENFILENAMEW dialog{};
        dialog.lStructSize = sizeof dialog;
        dialog.hwndOwner = ActiveOwner();
        dialog.lpstrFilter = filter.c_str();
        dialog.lpstrFile = chosen.data();
        dialog.nMaxFile = static_cast<DWORD>(chosen.size());
        dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
        if (!GetOpenFileNameW(&dialog)) return false;
        chosen.resize(wcslen(chosen.c_str()));
        BOOL lost = FALSE;
        const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, chosen.c_str(), static_cast<int>(chosen.size()),
                                             nullptr, 0, nullptr, &lost);
        std::string path(static_cast<std::size_t>(size), '\0');
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, chosen.c_str(), static_cast<int>(chosen.size()), path.data(),
                            size, nullptr, &lost);
        if (lost)
            throw EFileError("Cannot use \"" + Cp1252FromWide(chosen) +
                             "\": the system's code page cannot hold its name.");
        fileName = path;
        return true;
    }

    void ErrorReport(const std::string& title, const std::string& message) override {
        ::MessageBoxW(ActiveOwner(), WideFromCp1252(message).c_str(), WideFromCp1252(title).c_str(),
                      MB_OK | MB_ICONERROR);
    }
};

// ---------------------------------------------------------------- the application

void RegisterClasses() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);

    WNDCLASSEXW form{};
    form.cbSize = sizeof form;
    form.lpfnWndProc = Win32Form::Procedure;
    form.hInstance = Instance();
    form.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    form.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    form.lpszClassName = FormClass;
    RegisterClassExW(&form);

    WNDCLASSEXW frame = form;
    frame.lpfnWndProc = FrameProcedure;
    frame.lpszClassName = FrameClass;
    RegisterClassExW(&frame);

    WNDCLASSEXW picture = form;
    picture.lpfnWndProc = Win32Image::Procedure;
    picture.lpszClassName = PictureClass;
    RegisterClassExW(&picture);
}

// The program scales the design by the display's DPI itself; the system must not stretch
// its windows as a bitmap. Newer systems are told per monitor, older ones for the system.
void DeclareDpiAwareness() {
    using SetContext = BOOL(WINAPI*)(HANDLE);
    HMODULE user = GetModuleHandleW(L"user32.dll");
    if (auto set = reinterpret_cast<SetContext>(
            reinterpret_cast<void*>(GetProcAddress(user, "SetProcessDpiAwarenessContext")))) {
        if (set(reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4)))) return;  // per monitor, version 2
    }
    SetProcessDPIAware();
}

class Win32WidgetSet : public IWidgetSet {
public:
    Win32WidgetSet() {
        DeclareDpiAwareness();
        RegisterClasses();
    }

    std::unique_ptr<IFormWidget> CreateForm(IFormEvents& events) override { return std::make_unique<Win32Form>(events); }
    std::unique_ptr<ILabelWidget> CreateLabel(IWidget& parent) override { return std::make_unique<Win32Label>(parent); }
    std::unique_ptr<IFrameWidget> CreateFrame(IWidget& parent) override { return std::make_unique<Win32Frame>(parent); }
    std::unique_ptr<IEditWidget> CreateEdit(IWidget& parent, IWidgetEvents& events) override {
        return std::make_unique<Win32Edit>(parent, events);
    }
    std::unique_ptr<ICheckBoxWidget> CreateCheckBox(IWidget& parent, IWidgetEvents& events) override {
        return std::make_unique<Win32CheckBox>(parent, events);
    }
    std::unique_ptr<IButtonWidget> CreateButton(IWidget& parent, IWidgetEvents& events) override {
        return std::make_unique<Win32Button>(parent, events);
    }
    std::unique_ptr<IListWidget> CreateList(IWidget& parent, TListKind kind, IWidgetEvents& events) override {
        if (kind == TListKind::ListBox) return std::make_unique<Win32ListBox>(parent, events);
        return std::make_unique<Win32ComboBox>(parent, kind == TListKind::DropDown, events);
    }
    std::unique_ptr<IImageWidget> CreateImage(IWidget& parent, IWidgetEvents& events) override {
        return std::make_unique<Win32Image>(parent, events);
    }

    void SetApplicationTitle(const std::string&) override {}
    std::unique_ptr<IModalDialogs> CreateDialogs() override { return CreateDesktopDialogs(); }
    void RunMessageLoop() override {
        quit_ = false;
        RunMessagesUntil(quit_);
    }
    void Quit() override {
        quit_ = true;
        PostQuitMessage(0);
    }

private:
    bool quit_ = false;
};

}  // namespace

std::unique_ptr<IWidgetSet> CreateDesktopWidgetSet(int&, char**) { return std::make_unique<Win32WidgetSet>(); }

std::unique_ptr<IModalDialogs> CreateDesktopDialogs() { return std::make_unique<Win32Dialogs>(); }

HWND Win32HandleOf(const TControl& control) {
    const auto* widget = dynamic_cast<const INotified*>(control.Widget());
    return widget != nullptr ? widget->Handle() : nullptr;
}

bool Win32ProcessPendingMessages() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) return false;
        HandleMessage(message);
    }
    return true;
}
