// The widget set beneath the components: one narrow interface per kind of control, which each
// toolkit implements (platform/qt/ on Linux, platform/win32/ on Windows), and the reports a
// widget makes of what the user did. The components above keep every event rule; a widget
// shows what its component tells it and reports the user's own actions, nothing more:
//  - never a change the program made (setting a text, a selection, the items, a check state);
//  - a focus move only when the user makes it (mouse or keyboard) from one control to another
//    of the same window, never one to or from another window, a message box or a popup;
//  - a close request only when the window system asks (the title bar's close button);
//  - a dialog key (Return, Escape) only when the control with the focus has no use of its own
//    for it; the window's buttons never click by themselves for Return.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class IModalDialogs;
struct TDecodedImage;

enum class TBorderStyle { bsSizeable, bsSingle };

struct TFont {
    std::string Name;
    int Height = -11;  // negative: the text height in pixels, as the design gives it
};

// Every control's widget.
class IWidget {
public:
    virtual ~IWidget() = default;
    // Left and top relative to the parent's client area (for a window, see IFormWidget).
    virtual void SetBounds(int left, int top, int width, int height) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    // The tooltip shown while the pointer rests on the control; empty for none.
    virtual void SetHint(const std::string& hint) = 0;
    virtual void SetFocus() = 0;
    // The control is its window's focus, whether or not the window is active.
    virtual bool Focused() const = 0;
    // The control's name, for whatever finds widgets by name (accessibility tools, tests).
    virtual void SetName(const std::string& name) = 0;
};

// What a control's widget reports of the user's actions to its component.
class IWidgetEvents {
public:
    virtual void UserChangedText() {}     // typed into an editor
    virtual void UserChose(int /*index*/) {}  // chose an entry of a list box or drop-down
    virtual void UserToggled() {}         // toggled a check box (mouse or space bar)
    virtual void UserClicked() {}         // clicked a button (mouse or space bar), or a picture
    virtual void UserOpened(int /*row*/) {}  // double-clicked a row of a list view

protected:
    ~IWidgetEvents() = default;
};

// The keys a window's form answers with its buttons: Return (the keypad's Enter too) and Escape,
// without Shift, Ctrl or Alt.
enum class TDialogKey { Return, Escape };

// A Ctrl key combination pressed in a window: the letter ('A' to 'Z'), with or without Shift.
struct TShortCut {
    char Letter;
    bool Shift = false;
    bool operator==(const TShortCut&) const = default;
};

// What a window reports to its form.
class IFormEvents {
public:
    // The user moved the focus from one control of the window to another. The answer is false
    // when the move did not stand (the control left took the focus back): the click that made
    // it must then not act on the control it was aimed at.
    virtual bool UserMovedFocus(IWidget& from, IWidget& to) = 0;
    // The window system asks the window to close.
    virtual void CloseRequested() = 0;
    // The user pressed a dialog key in the window and the control with the focus had no use for
    // it (an open drop-down list closes on it; an editor, a list, a check box or a button has
    // none). The focus stays where it is.
    virtual void UserPressedDialogKey(TDialogKey key) = 0;
    // The user held Ctrl (and maybe Shift) and pressed a letter ('A' to 'Z'), asked before the
    // control with the focus sees it. True when the form acted on it; otherwise the key goes on
    // to the control as before.
    virtual bool UserPressedShortCut(TShortCut key) = 0;
    // The window is drawn at another scale now (moved to a monitor of another DPI): texts take
    // other widths in the design's pixels than they did.
    virtual void ScaleChanged() = 0;

protected:
    ~IFormEvents() = default;
};

// Static text; the component sizes it to its caption by the width the widget draws it in.
class ILabelWidget : public IWidget {
public:
    virtual void SetCaption(const std::string& caption) = 0;
    virtual int TextWidth(const std::string& text) const = 0;
    // Drawn bold, which TextWidth then measures: in the bold face of the window's font, or where
    // that face is a bitmap one, its letters struck twice a pixel apart (a pixel wider in all).
    virtual void SetBold(bool bold) = 0;
};

// A rectangle with a caption in its top edge that holds other controls.
class IFrameWidget : public IWidget {
public:
    virtual void SetCaption(const std::string& caption) = 0;
};

// A single-line text field.
class IEditWidget : public IWidget {
public:
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

class ICheckBoxWidget : public IWidget {
public:
    virtual void SetCaption(const std::string& caption) = 0;
    virtual bool Checked() const = 0;
    virtual void SetChecked(bool checked) = 0;
    // The caption drawn in the bold face of the window's font.
    virtual void SetBold(bool bold) = 0;
};

class IButtonWidget : public IWidget {
public:
    virtual void SetCaption(const std::string& caption) = 0;
    // Drawn as the window's default button, the one Return clicks; the look only.
    virtual void SetDefault(bool isDefault) = 0;
};

// A list box or a drop-down (pick-only or with a text field). Items never sort themselves, and
// changing them leaves no selection: the component sets the one it keeps.
class IListWidget : public IWidget {
public:
    virtual void SetItems(const std::vector<std::string>& items) = 0;
    virtual void AddItem(const std::string& item) = 0;
    virtual int ItemIndex() const = 0;
    // -1 selects nothing.
    virtual void SetItemIndex(int index) = 0;
    // A drop-down's current text: its text field's, or the selected item's.
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
    // A list box draws entry `index` in the bold face of its font, in its row of the design's
    // height; a drop-down ignores it. Items set or added are drawn plain.
    virtual void SetItemBold(int index, bool bold) = 0;
};

// A column of a list view: its header's caption and its width in the design's pixels.
struct TListColumn {
    std::string Caption;
    int Width = 0;
};

// Rows of texts in columns under a header, in rows of the design's height. The user selects one
// row or several (with Shift or Ctrl, by mouse and by keyboard); one row is current, where the
// keyboard is. Setting the columns or the rows leaves no row selected or current. A double click
// on a row is reported; Return and Escape are dialog keys for its window.
class IListViewWidget : public IWidget {
public:
    virtual void SetColumns(const std::vector<TListColumn>& columns) = 0;
    virtual void SetRows(const std::vector<std::vector<std::string>>& rows) = 0;
    // In ascending order.
    virtual std::vector<int> SelectedRows() const = 0;
    // -1 for none.
    virtual int CurrentRow() const = 0;
    // Selects exactly these rows and makes `current` the current row, scrolled into view (-1:
    // none); no event follows.
    virtual void SelectRows(const std::vector<int>& rows, int current) = 0;
};

// A decoded picture, drawn unscaled from the top-left corner.
class IImageWidget : public IWidget {
public:
    virtual void SetPicture(const TDecodedImage& picture) = 0;
};

// A top-level window. Its bounds are its outer place on the screen and the size of its client
// area: the frame and the title bar come on top, as the window system draws them.
class IFormWidget : public IWidget {
public:
    virtual void SetCaption(const std::string& caption) = 0;
    // Set before the bounds: a single frame keeps the user from resizing the window.
    virtual void SetBorderStyle(TBorderStyle style) = 0;
    virtual int ClientWidth() const = 0;
    virtual int ClientHeight() const = 0;
    // Every control inside draws in this font.
    virtual void SetFont(const TFont& font) = 0;
    // An image among the program's resources (see Resources.h).
    virtual void SetIcon(const std::string& resource) = 0;
    // The controls that take the focus, in the order the Tab key moves through them.
    virtual void SetFocusChain(const std::vector<IWidget*>& chain) = 0;
    // Shows the window and returns once EndModal has been called, the other windows of the
    // program disabled meanwhile.
    virtual void RunModal() = 0;
    virtual void EndModal() = 0;
};

enum class TListKind { ListBox, DropDownList, DropDown };

// The toolkit: makes the widgets, runs the message loop and provides the modal dialogs.
class IWidgetSet {
public:
    virtual ~IWidgetSet() = default;

    virtual std::unique_ptr<IFormWidget> CreateForm(IFormEvents& events) = 0;
    // parent is a form's or a frame's widget.
    virtual std::unique_ptr<ILabelWidget> CreateLabel(IWidget& parent) = 0;
    virtual std::unique_ptr<IFrameWidget> CreateFrame(IWidget& parent) = 0;
    virtual std::unique_ptr<IEditWidget> CreateEdit(IWidget& parent, IWidgetEvents& events) = 0;
    virtual std::unique_ptr<ICheckBoxWidget> CreateCheckBox(IWidget& parent, IWidgetEvents& events) = 0;
    virtual std::unique_ptr<IButtonWidget> CreateButton(IWidget& parent, IWidgetEvents& events) = 0;
    virtual std::unique_ptr<IListWidget> CreateList(IWidget& parent, TListKind kind, IWidgetEvents& events) = 0;
    virtual std::unique_ptr<IImageWidget> CreateImage(IWidget& parent, IWidgetEvents& events) = 0;
    virtual std::unique_ptr<IListViewWidget> CreateListView(IWidget& parent, IWidgetEvents& events) = 0;

    // The desktop's clipboard as plain text, in code page 1252: what other programs paste, and
    // what they copied (empty when it holds no text).
    virtual void SetClipboardText(const std::string& text) = 0;
    virtual std::string ClipboardText() const = 0;
    // `changed` runs whenever the clipboard's contents change, this program's copies included;
    // the desktop tells, nothing polls.
    virtual void WatchClipboard(std::function<void()> changed) = 0;

    // The name the program is known by to the desktop (never part of a window's caption).
    virtual void SetApplicationTitle(const std::string& title) = 0;
    virtual std::unique_ptr<IModalDialogs> CreateDialogs() = 0;
    // Runs until Quit.
    virtual void RunMessageLoop() = 0;
    virtual void Quit() = 0;
};

// Held by a widget set while the program itself changes a widget, so that the signals or
// notifications the change causes are known not to be the user's.
class ProgramChange {
public:
    explicit ProgramChange(int& counter) : counter_(counter) { ++counter_; }
    ~ProgramChange() { --counter_; }
    ProgramChange(const ProgramChange&) = delete;
    ProgramChange& operator=(const ProgramChange&) = delete;

private:
    int& counter_;
};

// Where a frame's caption starts, in the widget set's pixels (`pixel` of them to a design
// pixel): 8 design pixels in, as the design's desktop draws it, or further left when that would
// bring the caption nearer than a pixel to the frame's right edge (the 2 pixels of its line),
// but never nearer than 2 to its left edge.
inline int FrameCaptionLeft(int frameWidth, int captionWidth, int pixel = 1) {
    return std::clamp(frameWidth - 3 * pixel - captionWidth, 2 * pixel, 8 * pixel);
}

// The height of a row in list boxes and drop-down lists, in the design's pixels: the design's
// rows, which both widget sets draw whatever their style or theme would give.
constexpr int ListRowHeight = 13;

// The toolkit this build of the program runs on, made once before the application object,
// and its own message boxes and dialogs (which its CreateDialogs gives too).
std::unique_ptr<IWidgetSet> CreateDesktopWidgetSet(int& argc, char** argv);
std::unique_ptr<IModalDialogs> CreateDesktopDialogs();
