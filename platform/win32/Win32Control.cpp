// What every control shares: its window, made when it is first needed, at its place, with its
// text and state as set by then; its place, visibility, enabled state, hint and focus.
#include "platform/Cp1252.h"
#include "platform/SysUtils.h"
#include "platform/win32/Win32Private.h"

namespace win32 {

namespace {

INotified& WidgetOf(IWidget& widget) { return dynamic_cast<INotified&>(widget); }

// A single-line editor keeps only the first line of a text it is given, and may cut a long text
// it is made with: such texts go to the window at once rather than wait for it.
bool WaitsForTheWindow(const std::wstring& text) {
    return text.size() < 30000 && text.find_first_of(L"\r\n") == std::wstring::npos;
}

}  // namespace

ControlWindow::ControlWindow(IWidget& parent, const wchar_t* windowClass, DWORD style, DWORD exStyle)
    : form_(WidgetOf(parent).Form()),
      container_(dynamic_cast<ControlWindow*>(&parent)),
      windowClass_(windowClass),
      style_(style),
      exStyle_(exStyle) {
    form_.Adopt(*this);
}

ControlWindow::~ControlWindow() {
    form_.Release(*this);
    if (window_ == nullptr) return;
    Unregister(window_);
    DestroyWindow(window_);
}

HWND ControlWindow::Handle() const {
    if (window_ == nullptr) const_cast<ControlWindow*>(this)->MakeWindow();
    return window_;
}

void ControlWindow::MakeWindow() {
    if (window_ != nullptr) return;
    const HWND parent = container_ != nullptr ? container_->Handle() : form_.Handle();
    const RECT place = PlaceInContainer();
    const HWND window = CreateWindowExW(exStyle_, windowClass_, text_.c_str(),
                                        style_ | WS_CHILD | WS_CLIPSIBLINGS | (visible_ ? WS_VISIBLE : 0), place.left,
                                        place.top, place.right - place.left, place.bottom - place.top, parent,
                                        nullptr, Instance(), nullptr);
    if (window == nullptr)
        throw Exception("Windows made no window for a control (error " + IntToStr(GetLastError()) + ").");
    window_ = window;
    text_.clear();
    Register(window_, *this);
    if (const HFONT font = DrawingFont(form_.Font()))
        SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    Subclass(window_);
    if (!enabled_) EnableWindow(window_, FALSE);
    WindowMade();
    if (!hint_.empty()) AddTool();
    form_.Stack(*this);
}

RECT ControlWindow::PlaceInContainer() const {
    const int left = form_.Scale(design_.left);
    const int top = form_.Scale(design_.top);
    return {left, top, left + form_.Scale(design_.right - design_.left),
            top + form_.Scale(design_.bottom - design_.top) + ExtraHeight()};
}

void ControlWindow::Place() {
    const RECT place = PlaceInContainer();
    MoveWindow(window_, place.left, place.top, place.right - place.left, place.bottom - place.top, TRUE);
}

void ControlWindow::PlaceAt(int left, int top, int width, int height) {
    const RECT design{left, top, left + width, top + height};
    if (EqualRect(&design, &design_)) return;
    design_ = design;
    if (Made())
        Place();
    else if (form_.ShownOnScreen())
        // Made while its window shows, the control appears at once.
        form_.MakeShownWindows(this);
}

void ControlWindow::DpiChanged() {
    if (!Made()) return;
    Place();
    FontChanged();
}

void ControlWindow::Show(bool visible) {
    visible_ = visible;
    if (Made()) ShowWindow(window_, visible ? SW_SHOWNA : SW_HIDE);
    // Controls inside that were never shown get their windows now.
    if (visible && form_.ShownOnScreen()) form_.MakeShownWindows(this);
}

void ControlWindow::Enable(bool enabled) {
    enabled_ = enabled;
    if (Made()) EnableWindow(window_, enabled);
}

// A window not shown yet only remembers the control, to which it gives the focus as it is
// activated. Windows would activate the hidden window for the focus instead: shown modally, it
// would then find itself the window that was active before it, and leave none active as it closes.
void ControlWindow::TakeFocus() {
    if (form_.ShownOnScreen())
        ::SetFocus(Handle());
    else
        form_.RememberFocus(Handle());
}

bool ControlWindow::HoldsFocus() const {
    if (!Made()) return false;
    const HWND focus = form_.FocusedControl();
    return focus == window_ || (focus != nullptr && IsChild(window_, focus));
}

void ControlWindow::SetWindowTextTo(const std::wstring& text) {
    if (!Made() && WaitsForTheWindow(text)) {
        text_ = text;
        return;
    }
    SetWindowTextW(Handle(), text.c_str());
}

// The window's font goes to the window again, which takes the face DrawingFont gives
// (Win32Input.cpp), as it does whenever the window's font changes.
void ControlWindow::SetBoldFace(bool bold) {
    if (bold == bold_) return;
    bold_ = bold;
    if (Made()) SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(form_.Font()), TRUE);
}

// The form's tooltip shows the hint while the pointer rests on the control; the control's
// window procedure hands it the mouse's messages (Win32Input.cpp).
TOOLINFOW ControlWindow::ToolOf() {
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND;
    tool.hwnd = container_ != nullptr ? container_->Handle() : form_.Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(window_);
    tool.lpszText = hint_.data();
    return tool;
}

void ControlWindow::AddTool() {
    TOOLINFOW tool = ToolOf();
    SendMessageW(form_.Tooltip(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void ControlWindow::SetHintText(const std::string& hint) {
    const HWND tooltip = form_.Tooltip();
    if (Made()) {
        TOOLINFOW tool = ToolOf();
        SendMessageW(tooltip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    hint_ = WideFromCp1252(hint);
    if (Made() && !hint_.empty()) AddTool();
}

}  // namespace win32
