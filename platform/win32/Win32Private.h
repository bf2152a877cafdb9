// The Win32 widget set's own declarations, shared among its files and by nothing else: the
// window classes, the DPI scaling and the registry that finds a widget by its window
// (Win32WidgetSet.cpp, with the set itself), the window (Win32Form.cpp) and its focus order
// (Win32FocusOrder.cpp), what every control shares (Win32Control.cpp), the kinds of control
// (Win32Controls.cpp, Win32Lists.cpp, Win32ListView.cpp), the focus and click rules with the
// message loop (Win32Input.cpp) and the dialogs (Win32Dialogs.cpp).
//
// Geometry arrives in the design's pixels (96 per inch) and is scaled by the DPI of the monitor
// each window is on. A control's window is made only when it is first needed, at its place and
// with its text and state as set by then: the main window's controls are made as it is first
// shown, each level in its stacking order, and those of windows that are never shown never.
#pragma once

#include "platform/win32/Win32Widgets.h"

#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/WidgetSetRules.h"
#include "platform/Widgets.h"

namespace win32 {

// ---------------------------------------------------------------- texts, classes and scale

HINSTANCE Instance();
std::wstring WindowText(HWND window);

inline const wchar_t* const FormClass = L"WendrixForm";
inline const wchar_t* const FrameClass = L"WendrixFrame";
inline const wchar_t* const PictureClass = L"WendrixPicture";

// The system's DPI, for windows whose monitor is not known (and on systems before the DPI of
// each monitor).
int SystemDpi();
// The DPI of the monitor a top-level window is on, where the system tells it.
int MonitorDpi(HWND window);
// The DPI a window (or a control in it) is laid out for.
int DpiOf(HWND window);
// Design pixels in a window's, and back.
inline int Scaled(HWND window, int design) { return MulDiv(design, DpiOf(window), 96); }
inline int Unscaled(HWND window, int device) { return MulDiv(device, 96, DpiOf(window)); }

// ---------------------------------------------------------------- widgets and their windows

class Win32Form;
class ControlWindow;

// What every widget of this set can do beyond its interface: take a notification meant for
// it, and tell its window and the form it belongs to.
class INotified {
public:
    virtual void Notify(WORD code) = 0;
    // A common control's notification (WM_NOTIFY) from its window; the answer goes back to it.
    virtual LRESULT NotifyOf(NMHDR& /*header*/) { return 0; }
    // Draws an entry of its owner-drawn window.
    virtual void DrawItem(const DRAWITEMSTRUCT& /*item*/) {}
    // The widget's window, made now if it has not been yet.
    virtual HWND Handle() const = 0;
    virtual Win32Form& Form() const = 0;
    // Takes the focus when clicked with the mouse.
    virtual bool TakesFocusOnClick() const = 0;
    // The font its window draws in when it is given the window's font `font`: a bold control
    // takes the bold face of it, whoever hands the font out.
    virtual HFONT DrawingFont(HFONT font) { return font; }
    // Has taken a new font, which may have changed what the font decides.
    virtual void FontChanged() {}
    // Draws over what its window draws (see DrawOver): its window then paints through
    // WM_PRINTCLIENT into the device context the widget draws over (Win32Input.cpp).
    virtual bool DrawsOver() const { return false; }
    virtual void DrawOver(HDC /*dc*/) {}
    // Its window's DPI has changed: the design's geometry is laid out anew.
    virtual void DpiChanged() {}
    // Shows a tooltip while the pointer rests on it.
    virtual bool HasHint() const { return false; }

protected:
    ~INotified() = default;
};

// The widgets whose windows exist, by window.
void Register(HWND window, INotified& widget);
void Unregister(HWND window);
INotified* Registered(HWND window);
// The registered widget that is `window` or holds it (an editable drop-down's text field).
INotified* RegisteredAncestor(HWND window);

void RegisterForm(HWND window, Win32Form& form);
void UnregisterForm(HWND window);
// The form whose window is `window`; null for none.
Win32Form* FormOfWindow(HWND window);
// The form whose window is `window` or holds it; null for none.
Win32Form* FormOf(HWND window);
// The program's forms, in no particular order.
std::vector<Win32Form*> AllForms();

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
    void SetCaption(const std::string& caption) override;
    void SetBorderStyle(TBorderStyle style) override;
    int ClientWidth() const override;
    int ClientHeight() const override;
    void SetFont(const TFont& font) override;
    void SetIcon(const std::string& resource) override;
    void SetFocusChain(const std::vector<IWidget*>& chain) override;
    void RunModal() override;
    void EndModal() override;
    void Notify(WORD) override {}
    HWND Handle() const override { return window_; }
    Win32Form& Form() const override { return const_cast<Win32Form&>(*this); }
    bool TakesFocusOnClick() const override { return false; }

    IFormEvents& Events() const { return events_; }
    // Null while the window has no font of its own (its controls draw in the system's).
    HFONT Font() const { return font_; }
    // The bold face of the window's font (of the system's while it has none), made when first
    // asked for and made anew with the font.
    HFONT BoldFont();
    int Dpi() const { return dpi_; }
    int Scale(int design) const { return MulDiv(design, dpi_, 96); }
    // The width of a text in the window's font, in the window's pixels, the ink of its last
    // letter included.
    int TextWidth(const std::wstring& text);
    // The tooltip window of the form's controls, made when first asked for.
    HWND Tooltip();
    // Null until it has been asked for.
    HWND TooltipIfMade() const { return tooltip_; }
    // The control this window gives the focus to when it is active.
    HWND FocusedControl() const { return focused_; }
    void RememberFocus(HWND control) { focused_ = control; }
    bool ShownOnScreen() const { return IsWindowVisible(window_) != FALSE; }

    // The controls of the window (Win32FocusOrder.cpp): they join it as they are made, their
    // windows are stacked as they are made, and they leave it as they go.
    void Adopt(ControlWindow& control);
    void Release(ControlWindow& control);
    void Stack(ControlWindow& control);
    // Makes the windows of the controls under `root` (null: the whole window) that are to be
    // shown, each level in its stacking order.
    void MakeShownWindows(ControlWindow* root);

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    void ChangeDpi(int dpi, const RECT& suggested);
    HFONT MakeFont(int weight) const;
    void Restack(const ControlWindow* parent);
    void RestackAll();

    IFormEvents& events_;
    HWND window_ = nullptr;
    HWND tooltip_ = nullptr;
    HWND focused_ = nullptr;
    // The window that was active when this one was last shown.
    HWND cameOver_ = nullptr;
    HFONT font_ = nullptr;
    HFONT boldFont_ = nullptr;
    HICON icon_ = nullptr;
    // Measures texts in the window's fonts, without a window; the font it was made with goes
    // back into it after each text.
    HDC measuring_ = nullptr;
    DWORD style_ = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    int dpi_ = 96;
    // The design's font, made anew at another DPI.
    TFont designFont_;
    bool hasFont_ = false;
    bool modalEnded_ = false;
    bool shownOnce_ = false;
    // The controls as they were made, and those with windows in their stacking order (which
    // matters among siblings only).
    std::vector<ControlWindow*> controls_;
    std::vector<ControlWindow*> stacked_;
    int nextRank_ = 0;
    // While a batch of windows is made, their stacking waits for the batch's end.
    bool stackingHeld_ = false;
};

// ---------------------------------------------------------------- what every control shares

// A control's window and what the components set on it. Until the window is made, the control
// keeps its place, visibility, enabled state, text, hint and face, and makes the window with them.
class ControlWindow : public INotified {
public:
    ControlWindow(IWidget& parent, const wchar_t* windowClass, DWORD style, DWORD exStyle);
    virtual ~ControlWindow();
    ControlWindow(const ControlWindow&) = delete;
    ControlWindow& operator=(const ControlWindow&) = delete;

    HWND Handle() const override;
    Win32Form& Form() const override { return form_; }
    bool HasHint() const override { return !hint_.empty(); }
    HFONT DrawingFont(HFONT font) override { return bold_ ? form_.BoldFont() : font; }
    void DpiChanged() override;

    bool Made() const { return window_ != nullptr; }
    HWND WindowIfMade() const { return window_; }
    // The control holding this one; null for the form.
    ControlWindow* Container() const { return container_; }
    // Shown where its container is.
    bool ShownByItself() const { return visible_; }
    // Its place in the stacking order among its siblings: a lower rank lies above.
    int Rank() const { return rank_; }
    void SetRank(int rank) { rank_ = rank; }
    // Makes the window, if it has not been yet, and its container's before it.
    void MakeWindow();

protected:
    void PlaceAt(int left, int top, int width, int height);
    void Show(bool visible);
    void Enable(bool enabled);
    void SetHintText(const std::string& hint);
    void TakeFocus();
    bool HoldsFocus() const;
    // The window's text (a caption, an editor's text): kept until the window is made.
    void SetWindowTextTo(const std::wstring& text);
    std::wstring CurrentText() const { return Made() ? WindowText(window_) : text_; }
    // The window draws its text bold: in the face DrawingFont gives for it.
    void SetBoldFace(bool bold);
    bool BoldFace() const { return bold_; }

    // What a kind sets up on its new window, beyond its text and state.
    virtual void WindowMade() {}
    // A drop-down's window reaches down over its list.
    virtual int ExtraHeight() const { return 0; }

private:
    RECT PlaceInContainer() const;
    void Place();
    void AddTool();
    TOOLINFOW ToolOf();

    Win32Form& form_;
    ControlWindow* container_;
    const wchar_t* windowClass_;
    DWORD style_;
    DWORD exStyle_;
    HWND window_ = nullptr;
    RECT design_{};
    bool visible_ = true;
    bool enabled_ = true;
    std::wstring text_;
    std::wstring hint_;
    bool bold_ = false;
    int rank_ = 0;
};

// A control of one kind: its widget interface on the shared part.
template <class Interface>
class Win32Control : public Interface, public ControlWindow {
public:
    using ControlWindow::ControlWindow;

    void SetBounds(int left, int top, int width, int height) override { PlaceAt(left, top, width, height); }
    void SetVisible(bool visible) override { Show(visible); }
    void SetEnabled(bool enabled) override { Enable(enabled); }
    void SetHint(const std::string& hint) override { SetHintText(hint); }
    void SetFocus() override { TakeFocus(); }
    bool Focused() const override { return HoldsFocus(); }
    // A control is found by its window handle here; the name has no use.
    void SetName(const std::string&) override {}
    void Notify(WORD) override {}
    bool TakesFocusOnClick() const override { return true; }
};

// ---------------------------------------------------------------- the kinds (factories)

std::unique_ptr<ILabelWidget> MakeLabel(IWidget& parent);
std::unique_ptr<IFrameWidget> MakeFrame(IWidget& parent);
std::unique_ptr<IEditWidget> MakeEdit(IWidget& parent, IWidgetEvents& events);
std::unique_ptr<ICheckBoxWidget> MakeCheckBox(IWidget& parent, IWidgetEvents& events);
std::unique_ptr<IButtonWidget> MakeButton(IWidget& parent, IWidgetEvents& events);
std::unique_ptr<IImageWidget> MakeImage(IWidget& parent, IWidgetEvents& events);
std::unique_ptr<IListWidget> MakeListBox(IWidget& parent, IWidgetEvents& events);
std::unique_ptr<IListWidget> MakeComboBox(IWidget& parent, bool editable, IWidgetEvents& events);
std::unique_ptr<IListViewWidget> MakeListView(IWidget& parent, IWidgetEvents& events);

// The window procedures of the set's own classes.
LRESULT CALLBACK FrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK PictureProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// ---------------------------------------------------------------- input and the message loop

// Puts the focus, click, wheel and tooltip rules, and what a widget draws over its window, before
// a control's own window procedure (Win32Input.cpp).
void Subclass(HWND window);
// Tells the window that the user has moved the focus from one control to another; false when
// the move did not stand.
bool UserMovedFocus(Win32Form& form, HWND from, HWND to);
// Runs the message loop until `done`; a WM_QUIT that comes first is put back for the outer loop.
void RunMessagesUntil(const bool& done);
void HandleMessage(MSG& message);

}  // namespace win32
