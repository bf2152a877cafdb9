// A widget set with no toolkit at all, for testing the components: every widget keeps what it
// is told in memory, and a simulated user acts on the widgets and reports what the user did
// exactly as Widgets.h has a toolkit's widgets report it. What the program sets is never
// reported; a focus move is reported only when the user makes it inside one window.
//
// The message loop and a modal window's loop never block: each runs what the test gives it as
// the user's session in it (LoopSession, ModalSession) and then returns, noting whether the
// program ended it (Quit, EndModal) or the loop would still be running.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Widgets.h"
#include "tests/support/ScriptedDialogs.h"  // RecordedBox, the record both kinds of dialogs keep

class TControl;
class TForm;
class FakeForm;
class FakeWidgetSet;

enum class FakeKind { Form, Label, Frame, Edit, CheckBox, Button, ListBox, DropDownList, DropDown, Image, ListView };

struct FakeBounds {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const FakeBounds&) const = default;
};

// What every fake widget holds, whatever its kind.
class FakeWidget {
public:
    virtual ~FakeWidget();
    FakeWidget(const FakeWidget&) = delete;
    FakeWidget& operator=(const FakeWidget&) = delete;

    FakeKind Kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    // As last set; for a window its place and client size.
    const FakeBounds& Bounds() const { return bounds_; }
    // Its own flags as last set, whatever its containers' are.
    bool IsVisible() const { return visible_; }
    bool IsEnabled() const { return enabled_; }
    const std::string& Hint() const { return hint_; }
    FakeWidget* ParentWidget() const { return parent_; }
    // The window it is in; for a window, itself.
    FakeForm* Window() const { return window_; }

    // The kinds a user can move the focus to: editors, check boxes, buttons, lists, drop-downs.
    bool TakesFocus() const;
    // Visible and enabled with every container up to its window (the window itself aside).
    bool Showing() const;
    bool Usable() const;
    bool HasFocus() const;

    virtual IWidget& AsWidget() = 0;

protected:
    FakeWidget(FakeWidgetSet& set, FakeKind kind, FakeWidget* parent, IWidgetEvents* events);
    void StoreVisible(bool visible);
    void StoreEnabled(bool enabled);
    void TakeFocusFromProgram();
    // Runs the set's WidgetDestroyed while the widget is still one of its interface.
    void Destroying();

    FakeWidgetSet& set_;
    std::string name_;
    FakeBounds bounds_;
    std::string hint_;

private:
    friend class FakeUser;
    friend class FakeForm;
    bool Inside(const FakeWidget& container) const;
    // A control that is hidden or disabled, or inside one that is, loses its window's focus.
    void DropFocusInside();

    FakeKind kind_;
    FakeWidget* parent_;
    FakeForm* window_;
    IWidgetEvents* events_;
    bool visible_ = true;
    bool enabled_ = true;
};

// What every kind does alike for IWidget.
template <class Interface>
class FakeWidgetOf : public Interface, public FakeWidget {
public:
    ~FakeWidgetOf() override { Destroying(); }
    void SetBounds(int left, int top, int width, int height) override { bounds_ = {left, top, width, height}; }
    void SetVisible(bool visible) override { StoreVisible(visible); }
    void SetEnabled(bool enabled) override { StoreEnabled(enabled); }
    void SetHint(const std::string& hint) override { hint_ = hint; }
    void SetFocus() override { TakeFocusFromProgram(); }
    bool Focused() const override { return HasFocus(); }
    void SetName(const std::string& name) override { name_ = name; }
    IWidget& AsWidget() override { return *this; }

protected:
    FakeWidgetOf(FakeWidgetSet& set, FakeKind kind, FakeWidget* parent, IWidgetEvents* events)
        : FakeWidget(set, kind, parent, events) {}
};

class FakeLabel : public FakeWidgetOf<ILabelWidget> {
public:
    FakeLabel(FakeWidgetSet& set, FakeWidget& parent) : FakeWidgetOf(set, FakeKind::Label, &parent, nullptr) {}
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption) override { caption_ = caption; }
    // Every character is half as wide as the window's font is high (in pixels, rounded down),
    // times the window's scale.
    int TextWidth(const std::string& text) const override;
    bool Bold() const { return bold_; }
    void SetBold(bool bold) override { bold_ = bold; }

private:
    std::string caption_;
    bool bold_ = false;
};

class FakeFrame : public FakeWidgetOf<IFrameWidget> {
public:
    FakeFrame(FakeWidgetSet& set, FakeWidget& parent) : FakeWidgetOf(set, FakeKind::Frame, &parent, nullptr) {}
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption) override { caption_ = caption; }

private:
    std::string caption_;
};

class FakeEdit : public FakeWidgetOf<IEditWidget> {
public:
    FakeEdit(FakeWidgetSet& set, FakeWidget& parent, IWidgetEvents& events)
        : FakeWidgetOf(set, FakeKind::Edit, &parent, &events) {}
    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override { text_ = text; }

private:
    std::string text_;
};

class FakeCheckBox : public FakeWidgetOf<ICheckBoxWidget> {
public:
    FakeCheckBox(FakeWidgetSet& set, FakeWidget& parent, IWidgetEvents& events)
        : FakeWidgetOf(set, FakeKind::CheckBox, &parent, &events) {}
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption) override { caption_ = caption; }
    bool Checked() const override { return checked_; }
    void SetChecked(bool checked) override { checked_ = checked; }
    bool Bold() const { return bold_; }
    void SetBold(bool bold) override { bold_ = bold; }

private:
    std::string caption_;
    bool checked_ = false;
    bool bold_ = false;
};

class FakeButton : public FakeWidgetOf<IButtonWidget> {
public:
    FakeButton(FakeWidgetSet& set, FakeWidget& parent, IWidgetEvents& events)
        : FakeWidgetOf(set, FakeKind::Button, &parent, &events) {}
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption) override { caption_ = caption; }
    // Drawn as its window's default button.
    bool IsDefault() const { return isDefault_; }
    void SetDefault(bool isDefault) override { isDefault_ = isDefault; }

private:
    std::string caption_;
    bool isDefault_ = false;
};

// A list box, a pick-only drop-down or an editable one. Changing the items leaves no selection
// and empties an editable box's text; selecting an entry shows its text in the box. Typing
// into an editable box leaves its selection as it is, as a Qt combo box does.
class FakeList : public FakeWidgetOf<IListWidget> {
public:
    FakeList(FakeWidgetSet& set, FakeWidget& parent, TListKind kind, IWidgetEvents& events);
    const std::vector<std::string>& Items() const { return items_; }
    void SetItems(const std::vector<std::string>& items) override;
    void AddItem(const std::string& item) override;
    int ItemIndex() const override { return index_; }
    void SetItemIndex(int index) override;
    std::string Text() const override;
    // Only an editable drop-down has a text of its own.
    void SetText(const std::string& text) override;
    bool ItemBold(int index) const { return bold_.count(index) != 0; }
    void SetItemBold(int index, bool bold) override;

private:
    std::set<int> bold_;
    std::vector<std::string> items_;
    int index_ = -1;
    std::string editText_;
};

class FakeImage : public FakeWidgetOf<IImageWidget> {
public:
    FakeImage(FakeWidgetSet& set, FakeWidget& parent, IWidgetEvents& events)
        : FakeWidgetOf(set, FakeKind::Image, &parent, &events) {}
    void SetPicture(const TDecodedImage& picture) override;
    int PictureWidth() const { return pictureWidth_; }
    int PictureHeight() const { return pictureHeight_; }
    int PicturesSet() const { return picturesSet_; }

private:
    int pictureWidth_ = 0;
    int pictureHeight_ = 0;
    int picturesSet_ = 0;
};

// Rows in columns; the program's selection is kept as set.
class FakeListView : public FakeWidgetOf<IListViewWidget> {
public:
    FakeListView(FakeWidgetSet& set, FakeWidget& parent, IWidgetEvents& events)
        : FakeWidgetOf(set, FakeKind::ListView, &parent, &events) {}
    const std::vector<TListColumn>& Columns() const { return columns_; }
    void SetColumns(const std::vector<TListColumn>& columns) override;
    const std::vector<std::vector<std::string>>& Rows() const { return rows_; }
    void SetRows(const std::vector<std::vector<std::string>>& rows) override;
    std::vector<int> SelectedRows() const override { return selected_; }
    int CurrentRow() const override { return current_; }
    void SelectRows(const std::vector<int>& rows, int current) override;

private:
    std::vector<TListColumn> columns_;
    std::vector<std::vector<std::string>> rows_;
    std::vector<int> selected_;
    int current_ = -1;
};

// A top-level window: its own focus (kept while another window is active), the focus chain
// Tab walks, and its modal state. Made hidden; the first time it is shown without a focus, the
// first control of its chain that can take one gets it, unreported, as a window's activation
// gives it.
class FakeForm : public FakeWidgetOf<IFormWidget> {
public:
    FakeForm(FakeWidgetSet& set, IFormEvents& events);
    ~FakeForm() override;

    void SetVisible(bool visible) override;
    void SetFocus() override {}
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption) override { caption_ = caption; }
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style) override { borderStyle_ = style; }
    int ClientWidth() const override { return bounds_.width; }
    int ClientHeight() const override { return bounds_.height; }
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font) override { font_ = font; }
    // The percentage texts are drawn at; changing it tells the window, as a move to a monitor
    // of another DPI does.
    int Scale() const { return scale_; }
    void ChangeScale(int percent);
    const std::string& Icon() const { return icon_; }
    void SetIcon(const std::string& resource) override { icon_ = resource; }
    void SetFocusChain(const std::vector<IWidget*>& chain) override;
    // Runs the set's ModalSession, then returns, whether or not EndModal came.
    void RunModal() override;
    void EndModal() override;

    const std::vector<FakeWidget*>& FocusChain() const { return chain_; }
    // The names of the focus chain's widgets, in order.
    std::vector<std::string> FocusChainNames() const;
    // The control of this window that has the focus; null for none.
    FakeWidget* Focus() const { return focus_; }
    // Between RunModal and EndModal.
    bool Modal() const { return modal_; }
    int ModalRuns() const { return modalRuns_; }
    int EndModals() const { return endModals_; }
    // Modal runs whose session ended without EndModal: the real loop would still be running.
    int ModalsLeftRunning() const { return modalsLeftRunning_; }
    // How often it went from hidden to visible.
    int TimesShown() const { return timesShown_; }

    IFormEvents& Events() const { return events_; }

private:
    friend class FakeWidget;
    friend class FakeUser;
    void LeaveModal();

    IFormEvents& events_;
    std::string caption_;
    TBorderStyle borderStyle_ = TBorderStyle::bsSizeable;
    TFont font_;
    int scale_ = 100;
    std::string icon_;
    std::vector<FakeWidget*> chain_;
    FakeWidget* focus_ = nullptr;
    bool modal_ = false;
    int modalRuns_ = 0;
    int endModals_ = 0;
    int modalsLeftRunning_ = 0;
    int timesShown_ = 0;
};

class FakeWidgetSet : public IWidgetSet {
public:
    FakeWidgetSet() = default;
    ~FakeWidgetSet() override;

    std::unique_ptr<IFormWidget> CreateForm(IFormEvents& events) override;
    std::unique_ptr<ILabelWidget> CreateLabel(IWidget& parent) override;
    std::unique_ptr<IFrameWidget> CreateFrame(IWidget& parent) override;
    std::unique_ptr<IEditWidget> CreateEdit(IWidget& parent, IWidgetEvents& events) override;
    std::unique_ptr<ICheckBoxWidget> CreateCheckBox(IWidget& parent, IWidgetEvents& events) override;
    std::unique_ptr<IButtonWidget> CreateButton(IWidget& parent, IWidgetEvents& events) override;
    std::unique_ptr<IListWidget> CreateList(IWidget& parent, TListKind kind, IWidgetEvents& events) override;
    std::unique_ptr<IImageWidget> CreateImage(IWidget& parent, IWidgetEvents& events) override;
    std::unique_ptr<IListViewWidget> CreateListView(IWidget& parent, IWidgetEvents& events) override;
    void SetClipboardText(const std::string& text) override {
        clipboard_ = text;
        if (clipboardChanged_) clipboardChanged_();
    }
    std::string ClipboardText() const override { return clipboard_; }
    void WatchClipboard(std::function<void()> changed) override { clipboardChanged_ = std::move(changed); }

    void SetApplicationTitle(const std::string& title) override { title_ = title; }
    const std::string& ApplicationTitle() const { return title_; }
    // The scripted dialogs of the tests; a box's focus is the name of the control that has the
    // focus in the active window.
    std::unique_ptr<IModalDialogs> CreateDialogs() override;

    // Runs LoopSession, then returns, whether or not Quit came.
    void RunMessageLoop() override;
    void Quit() override;
    int LoopRuns() const { return loopRuns_; }
    int Quits() const { return quits_; }
    // Loop runs whose session ended without Quit: the real loop would still be running.
    int LoopsLeftRunning() const { return loopsLeftRunning_; }

    // What the user does while the program's message loop runs.
    std::function<void()> LoopSession;
    // What the user does in a modal window while its loop runs.
    std::function<void(FakeForm& window)> ModalSession;
    // Runs as a widget goes, before it forgets anything: what a user does meanwhile.
    std::function<void(FakeWidget& widget)> WidgetDestroyed;

    // The window the user last acted in or that last came up; null for none.
    FakeForm* ActiveWindow() const { return active_; }
    // The innermost window whose modal loop runs; null for none.
    FakeForm* ModalWindow() const { return modal_.empty() ? nullptr : modal_.back(); }

private:
    friend class FakeWidget;
    friend class FakeForm;
    friend class FakeUser;

    std::string title_;
    std::string clipboard_;
    std::function<void()> clipboardChanged_;
    int loopRuns_ = 0;
    int quits_ = 0;
    int loopsLeftRunning_ = 0;
    bool looping_ = false;
    FakeForm* active_ = nullptr;
    std::vector<FakeForm*> modal_;
    std::vector<FakeWidget*> widgets_;
};

// The fake widget of a control; the test fails (and this throws) when it has none.
FakeWidget& FakeOf(const TControl& control);
template <class W>
W& FakeAs(const TControl& control) {
    return dynamic_cast<W&>(FakeOf(control));
}

// The user at the keyboard and the mouse. A mouse action aims at a control that the user can
// reach: its window shown and not behind a modal one, the control shown and enabled. A key goes
// to the control that has its window's focus. A test that aims otherwise fails.
//
// A click on a control that takes the focus and has not got it moves the focus there first and
// reports that move to the window's form; when the form answers that the move did not stand,
// the click does nothing more (the focus stays where the form put it). Then the click acts:
// a button clicks, a check box toggles, a list's or drop-down's entry is chosen, a picture
// clicks. Every choice of an entry is reported, the selected one's too, as the Windows controls
// report it: what counts as a change is the component's to decide.
class FakeUser {
public:
    // Whether a mouse action can reach the control (see above).
    static bool CanReach(const TControl& control);

    // Clicks the control: a button, check box or picture acts; an editor, a list or a
    // drop-down only takes the focus.
    void Click(const TControl& control);
    // Clicks entry `index` of a list box, or opens a drop-down and picks that entry.
    void Choose(const TControl& list, int index);
    // Types each character at the end of the focused editor's (or editable drop-down's) text;
    // an editor reports every character as a change, a drop-down reports nothing.
    void Type(const TControl& editor, const std::string& text);
    // Selects the whole text of the focused editor and deletes it.
    void Erase(const TControl& editor);
    // Moves the window's focus to the next control of its chain that is shown and enabled.
    void PressTab(const TForm& window);
    // On the focused check box (toggles) or button (clicks).
    void PressSpace(const TControl& control);
    // Return or Escape in a window: no control of the fake has a use for them, so they go to the
    // window's form whatever has the focus, and nothing else happens.
    void PressReturn(const TForm& window);
    void PressEscape(const TForm& window);
    // Ctrl with a letter (and Shift), pressed in the window; true when the form acted on it.
    bool PressShortCut(const TForm& window, char letter, bool shift = false);
    // Arrow keys on the focused list or drop-down: the next or previous entry, none past the ends.
    void PressDown(const TControl& list);
    void PressUp(const TControl& list);
    // The wheel over a drop-down, `steps` entries on (back when negative). As on the design's
    // desktop the wheel goes to the focused control only: over another, nothing happens.
    void TurnWheel(const TControl& dropDown, int steps);
    // The window system asks the window to close (its title bar's close button).
    void RequestClose(const TForm& window);

private:
    static FakeWidget* Reach(const TControl& control, const char* action);
    static FakeWidget* KeyTarget(const TControl& control, const char* key);
    static bool MoveFocus(FakeWidget& to);
    static void Act(FakeWidget& target);
    static void Step(FakeWidget& list, int by);
    static void PressDialogKey(const TForm& window, TDialogKey key, const char* name);
};

// A program on the fake widget set for the life of the object: its application object, the
// widgets and the recorded dialogs. Every box the test expected must have come by the end.
class FakeProgram {
public:
    FakeProgram();
    ~FakeProgram();
    FakeWidgetSet& Widgets() { return *widgets_; }
    ScriptedDialogs& Dialogs() { return *dialogs_; }
    TApplication& App() { return application_; }

private:
    FakeWidgetSet* widgets_;
    ScriptedDialogs* dialogs_;
    TApplication application_;
};
