// The controls of a window, modelled on the component library the window's design comes from.
// A control is a component with properties and event slots; it owns a widget of the toolkit
// beneath (Widgets.h) and keeps these event rules itself, whatever the toolkit:
//  1. an editor's OnChange after every change of its text, by the user or the program;
//  2. the check box's OnClick after every change of its state, none when set to the state it has;
//  3. a drop-down's OnChange and the list box's OnClick only for the user's selection changes;
//  4. an editor's OnExit when the user moves the focus from it to another control of the same
//     window; the control the user clicked takes the focus first, so that exit runs before
//     the click, and a click whose exit handler gave the focus back to the editor does not
//     happen. The program's own SetFocus is no exit (see TForm);
//  5. Return clicks the button that has the focus, else the window's default button, and Escape
//     its cancel button; a button that is hidden or disabled is not clicked, and the focus stays
//     where it is, so no editor exits (see TForm).
// Every handler runs through one dispatch point: never while the window is torn down, and a
// handler that throws goes to the application's default error report.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Events.h"
#include "platform/TextList.h"
#include "platform/Widgets.h"

class TForm;
class TWinControl;

class TControl {
public:
    virtual ~TControl();
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    const std::string& Name() const { return name_; }
    TWinControl* Parent() const { return parent_; }
    TForm* OwnerForm() const { return owner_; }

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    virtual void SetBounds(int left, int top, int width, int height);
    void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
    void SetHeight(int height) { SetBounds(left_, top_, width_, height); }

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool enabled);

    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint);
    // A line the tooltip shows below the hint, while the hint stays as set; empty for none.
    const std::string& HintNote() const { return hintNote_; }
    void SetHintNote(const std::string& note);
    // The tooltip's whole text: the hint, and the note in a line of its own.
    std::string ShownHint() const;
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show);

    // Position in the focus order among the parent's children; -1 for controls that
    // never take the focus.
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { tabOrder_ = order; }
    virtual bool TakesFocus() const { return tabOrder_ >= 0 && widget_ != nullptr; }
    // The program's own focus move, which is no exit.
    void SetFocus();
    bool Focused() const;
    // Visible and enabled, and so is every frame it is in (the form's own state aside): the user
    // can reach it.
    bool Reachable() const;

    // The toolkit's widget; null for a control that is never shown.
    IWidget* Widget() const { return widget_.get(); }

    // Called by the form when the user moves the focus away from this control.
    virtual void UserLeft() {}

protected:
    // widget may be null for a control that has none.
    TControl(TWinControl* parent, std::string name, std::unique_ptr<IWidget> widget);
    // Only for the form itself, which has no parent.
    TControl(TForm* self, std::string name);
    void AttachWidget(std::unique_ptr<IWidget> widget);

    template <class W>
    W& WidgetAs() const {
        return static_cast<W&>(*widget_);
    }
    // The widget a child of this control is created in.
    IWidget& ParentWidget() const;
    static IWidgetSet& Toolkit();

    // Runs an event's handler, if one is set, through the dispatch point.
    void Raise(const TNotifyEvent& event) const;
    // Records position and size without touching the widget, for controls that place their
    // widget themselves.
    void RememberBounds(int left, int top, int width, int height);

private:
    void UpdateHint();

    std::string name_;
    TWinControl* parent_ = nullptr;
    TForm* owner_ = nullptr;
    std::unique_ptr<IWidget> widget_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    std::string hint_;
    std::string hintNote_;
    bool showHint_ = false;
    int tabOrder_ = -1;
};

// A control that holds other controls; their positions are relative to its client area.
class TWinControl : public TControl {
public:
    const std::vector<TControl*>& Controls() const { return children_; }

protected:
    using TControl::TControl;

private:
    friend class TControl;
    std::vector<TControl*> children_;
};

// The items of a list box or drop-down. Filling or emptying them raises no event.
class TItems {
public:
    int Count() const { return lines_.Count(); }
    const std::string& Get(int index) const { return lines_.Get(index); }
    const std::string& operator[](int index) const { return lines_.Get(index); }
    void Add(const std::string& text);
    void Clear();
    void Assign(const TStringList& lines);
    const TStringList& Lines() const { return lines_; }

private:
    friend class TListControl;
    friend class TFileListBox;
    // changed: the items after a change, and the one added (null when they were replaced).
    explicit TItems(std::function<void(const std::string* added)> changed) : changed_(std::move(changed)) {}
    TStringList lines_;
    std::function<void(const std::string* added)> changed_;
};

class TLabel : public TControl {
public:
    TLabel(TWinControl* parent, std::string name);
    const std::string& Caption() const { return caption_; }
    // The label's width follows its caption, as the text is drawn in the window's font.
    void SetCaption(const std::string& caption);
    // Fits the width to the caption in the current font.
    void AdjustSize();
    // Drawn bold, the width fitted to it; the left edge stays.
    bool Bold() const { return bold_; }
    void SetBold(bool bold);

private:
    std::string caption_;
    bool bold_ = false;
};

class TGroupBox : public TWinControl {
public:
    TGroupBox(TWinControl* parent, std::string name);
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool TakesFocus() const override { return false; }

private:
    std::string caption_;
};

// What list boxes and drop-downs share: the items and the selection, both set by program
// without any event.
class TListControl : public TControl, protected IWidgetEvents {
public:
    TItems Items;
    int ItemIndex() const;
    void SetItemIndex(int index);

protected:
    TListControl(TWinControl* parent, std::string name, TListKind kind);
    IListWidget& List() const { return WidgetAs<IListWidget>(); }
    // True when the user's choice changed the selection, which then counts as the shown one.
    bool SelectionChangedTo(int index);
    // The items were cleared or replaced as a whole (not just added to).
    virtual void ItemsReplaced() {}

private:
    void ItemsChanged(const std::string* added);
    bool editable_;
    int selected_ = -1;
};

class TListBox : public TListControl {
public:
    TListBox(TWinControl* parent, std::string name);
    // Entry `index` drawn bold; every entry is drawn plain again when the items are replaced.
    bool ItemBold(int index) const;
    void SetItemBold(int index, bool bold);
    TNotifyEvent OnClick;

private:
    void UserChose(int index) override;
    void ItemsReplaced() override { boldItems_.clear(); }
    std::set<int> boldItems_;
};

enum class TComboBoxStyle { csDropDown, csDropDownList };

class TComboBox : public TListControl {
public:
    TComboBox(TWinControl* parent, std::string name, TComboBoxStyle style);
    TComboBoxStyle Style() const { return style_; }
    // The editable box's text; for a drop-down list the selected item's text.
    std::string Text() const;
    void SetText(const std::string& text);
    TNotifyEvent OnChange;

private:
    void UserChose(int index) override;
    TComboBoxStyle style_;
};

class TLabeledEdit : public TControl, private IWidgetEvents {
public:
    TLabeledEdit(TWinControl* parent, std::string name);
    ~TLabeledEdit() override;
    std::string Text() const;
    void SetText(const std::string& text);
    // The label above the editor: left edges aligned, 3 pixels between the two.
    TLabel& EditLabel() { return *label_; }
    const TLabel& EditLabel() const { return *label_; }
    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;
    void UserLeft() override;
    TNotifyEvent OnChange;
    TNotifyEvent OnExit;

private:
    void UserChangedText() override;
    void PlaceLabel();
    std::unique_ptr<TLabel> label_;
};

class TCheckBox : public TControl, private IWidgetEvents {
public:
    TCheckBox(TWinControl* parent, std::string name);
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool Checked() const;
    void SetChecked(bool checked);
    // The caption drawn bold.
    bool Bold() const { return bold_; }
    void SetBold(bool bold);
    TNotifyEvent OnClick;

private:
    void UserToggled() override;
    std::string caption_;
    bool bold_ = false;
};

class TButton : public TControl, private IWidgetEvents {
public:
    TButton(TWinControl* parent, std::string name);
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    // The button Return clicks in its window while no button has the focus; drawn as such.
    bool Default() const { return default_; }
    void SetDefault(bool isDefault);
    // The button Escape clicks in its window.
    bool Cancel() const { return cancel_; }
    void SetCancel(bool isCancel) { cancel_ = isCancel; }
    // Clicks it as the user does: OnClick through the dispatch point; nothing while the button
    // is not Reachable. The focus stays where it is.
    void Click();
    TNotifyEvent OnClick;

private:
    void UserClicked() override;
    std::string caption_;
    bool default_ = false;
    bool cancel_ = false;
};

// Rows of texts in columns under a header, one row or several selected by the user. Setting the
// columns or the rows, and selecting by program, raise no event.
class TListView : public TControl, private IWidgetEvents {
public:
    TListView(TWinControl* parent, std::string name);
    const std::vector<TListColumn>& Columns() const { return columns_; }
    void SetColumns(const std::vector<TListColumn>& columns);
    const std::vector<std::vector<std::string>>& Rows() const { return rows_; }
    void SetRows(const std::vector<std::vector<std::string>>& rows);
    // The rows the user selected, in ascending order.
    std::vector<int> SelectedRows() const;
    // The row the keyboard is on; -1 for none.
    int CurrentRow() const;
    void SelectRows(const std::vector<int>& rows, int current);
    // A double click on a row (CurrentRow is that row).
    TNotifyEvent OnDblClick;

private:
    IListViewWidget& View() const { return WidgetAs<IListViewWidget>(); }
    void UserOpened(int row) override;
    std::vector<TListColumn> columns_;
    std::vector<std::vector<std::string>> rows_;
};

// Lists the names of the files of a folder that match its mask. Never shown, so it has no
// widget.
class TFileListBox : public TControl {
public:
    TFileListBox(TWinControl* parent, std::string name);
    const std::string& Mask() const { return mask_; }
    void SetMask(const std::string& mask) { mask_ = mask; }
    void SetDirectory(const std::string& folder);
    // The names as texts of the window, read in the file system's encoding.
    TItems Items;
    // The name of entry `index` as the file system spells it, to open the file by.
    const std::string& FileName(int index) const { return fileNames_.Get(index); }
    bool TakesFocus() const override { return false; }

private:
    std::string mask_ = "*.*";
    TStringList fileNames_;
};
