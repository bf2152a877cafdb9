/*
 * Carries the controls on toolkit widgets. Each control joins its parent's child list and, when it
 * has a widget, names it and has its owner form adopt it, so the form can map widget events back
 * to the control; destruction releases it again. Property setters store the value and then push it
 * to the widget, if there is one. User events arrive through IWidgetEvents overrides, and every
 * handler runs through Raise, which hands it to DispatchEvent with the owner form. Setters raise
 * events only where the header's rules ask for one.
 */
#include "platform/Controls.h"

#include "platform/Application.h"
#include "platform/Dispatch.h"
#include "platform/FileSystem.h"
#include "platform/Forms.h"

namespace {
// The widget in which a child of `parent` is made.
IWidget& ContainerWidget(TWinControl* parent) { return *parent->Widget(); }
}  // namespace

// ---------------------------------------------------------------- TControl

TControl::TControl(TWinControl* parent, std::string name, std::unique_ptr<IWidget> widget)
    : name_(std::move(name)), parent_(parent), owner_(parent->OwnerForm()), widget_(std::move(widget)) {
    // Added before the widget check, so a control without a widget still shows in its parent's
    // Controls.
    parent_->children_.push_back(this);
    if (widget_ == nullptr) return;
    widget_->SetName(name_);
    // Adoption lets the form route this widget's events to this control; it is skipped when the
    // parent has no owner form.
    if (owner_ != nullptr) owner_->Adopt(*widget_, *this);
}

// The form has no parent and is its own owner; its widget comes later through AttachWidget.
TControl::TControl(TForm* self, std::string name) : name_(std::move(name)), owner_(self) {}

TControl::~TControl() {
    // The form itself (owner_ == this) does not release its own widget from itself.
    if (owner_ != nullptr && widget_ != nullptr && owner_ != this) owner_->Release(*widget_);
}

void TControl::AttachWidget(std::unique_ptr<IWidget> widget) {
    widget_ = std::move(widget);
    widget_->SetName(name_);
}

// Only for controls with a parent, since the form's parent_ stays null.
IWidget& TControl::ParentWidget() const { return *parent_->Widget(); }

IWidgetSet& TControl::Toolkit() { return Application->WidgetSet(); }

void TControl::SetBounds(int left, int top, int width, int height) {
    // Bounds are stored even without a widget, so Left, Top, Width and Height hold for every
    // control.
    RememberBounds(left, top, width, height);
    if (widget_) widget_->SetBounds(left, top, width, height);
}

void TControl::RememberBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
}

void TControl::SetVisible(bool visible) {
    visible_ = visible;
    if (widget_) widget_->SetVisible(visible);
}

void TControl::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (widget_) widget_->SetEnabled(enabled);
}

void TControl::SetHint(const std::string& hint) {
    hint_ = hint;
    UpdateHint();
}

void TControl::SetShowHint(bool show) {
    showHint_ = show;
    UpdateHint();
}

void TControl::SetHintNote(const std::string& note) {
    // An unchanged note returns early, so a repeated call does not rewrite the tooltip.
    if (note == hintNote_) return;
    hintNote_ = note;
    UpdateHint();
}

std::string TControl::ShownHint() const {
    if (hintNote_.empty()) return hint_;
    // Hint "Mass" with note "Pasted" gives "Mass\nPasted"; an empty hint gives only the note.
    return hint_.empty() ? hintNote_ : hint_ + "\n" + hintNote_;
}

void TControl::UpdateHint() {
    // With ShowHint off the tooltip is emptied, while the hint and note themselves are kept.
    if (widget_) widget_->SetHint(showHint_ ? ShownHint() : std::string());
}

void TControl::SetFocus() {
    // The guard lasts for this call, so the focus move is not taken as the user leaving the
    // focused editor (rule 4).
    ExitsSuspended programMove;
    if (widget_) widget_->SetFocus();
}

bool TControl::Focused() const { return widget_ != nullptr && widget_->Focused(); }

bool TControl::Reachable() const {
    // Walks up the parents but stops before the owner form, so the form's own state never counts;
    // a button inside a hidden group box is unreachable.
    for (const TControl* control = this; control != nullptr && control != owner_; control = control->parent_)
        if (!control->visible_ || !control->enabled_) return false;
    return true;
}

void TControl::Raise(const TNotifyEvent& event) const {
    // The handler is tested when the dispatch runs it, not when Raise is called.
    DispatchEvent(owner_, [&event] {
        if (event) event();
    });
}

// ---------------------------------------------------------------- TItems

void TItems::Add(const std::string& text) {
    lines_.Add(text);
    // Passes the stored last line so the widget appends just that item instead of reloading them
    // all.
    changed_(&lines_.Lines().back());
}

void TItems::Clear() {
    lines_.Clear();
    // A null argument means the items were replaced, so the widget reloads them all.
    changed_(nullptr);
}

void TItems::Assign(const TStringList& lines) {
    lines_.Assign(lines);
    changed_(nullptr);
}

// ---------------------------------------------------------------- TLabel

TLabel::TLabel(TWinControl* parent, std::string name)
    : TControl(parent, std::move(name), Toolkit().CreateLabel(ContainerWidget(parent))) {}

void TLabel::SetCaption(const std::string& caption) {
    caption_ = caption;
    WidgetAs<ILabelWidget>().SetCaption(caption);
    AdjustSize();
}

// Only the width changes, to the caption's drawn width; left, top and height stay.
void TLabel::AdjustSize() { SetBounds(Left(), Top(), WidgetAs<ILabelWidget>().TextWidth(caption_), Height()); }

void TLabel::SetBold(bool bold) {
    // An unchanged state returns before the widget is touched or the width is measured again.
    if (bold == bold_) return;
    bold_ = bold;
    WidgetAs<ILabelWidget>().SetBold(bold);
    AdjustSize();
}

// ---------------------------------------------------------------- TGroupBox

TGroupBox::TGroupBox(TWinControl* parent, std::string name)
    : TWinControl(parent, std::move(name), Toolkit().CreateFrame(ContainerWidget(parent))) {}

void TGroupBox::SetCaption(const std::string& caption) {
    caption_ = caption;
    WidgetAs<IFrameWidget>().SetCaption(caption);
}

// ---------------------------------------------------------------- TListControl

TListControl::TListControl(TWinControl* parent, std::string name, TListKind kind)
    : TControl(parent, std::move(name), Toolkit().CreateList(ContainerWidget(parent), kind, *this)),
      Items([this](const std::string* added) { ItemsChanged(added); }),
      editable_(kind == TListKind::DropDown) {}

int TListControl::ItemIndex() const { return List().ItemIndex(); }

void TListControl::SetItemIndex(int index) {
    // Any index outside the items, -1 included, clears the selection.
    List().SetItemIndex(index >= 0 && index < Items.Count() ? index : -1);
    // Kept in step so that a later user choice of the same entry does not count as a change.
    selected_ = List().ItemIndex();
}

bool TListControl::SelectionChangedTo(int index) {
    // The same index as the last shown selection is no change, so the caller raises nothing.
    if (index == selected_) return false;
    selected_ = index;
    return true;
}

// Changing the items keeps the selection where it was, as long as that entry is still there,
// and an editable box keeps its text, typed or chosen.
void TListControl::ItemsChanged(const std::string* added) {
    // Both are read before the widget is refilled, since SetItems may reset its selection and
    // text.
    const int kept = List().ItemIndex();
    const std::string keptText = List().Text();
    if (added != nullptr) {
        List().AddItem(*added);
    } else {
        List().SetItems(Items.Lines().Lines());
        ItemsReplaced();
    }
    // A kept index beyond the new items is dropped: index 3 with 2 items left becomes -1.
    List().SetItemIndex(kept < Items.Count() ? kept : -1);
    selected_ = List().ItemIndex();
    // Only a csDropDown box is editable; its text is put back when the refill changed it.
    if (editable_ && List().Text() != keptText) List().SetText(keptText);
}

// ---------------------------------------------------------------- TListBox

TListBox::TListBox(TWinControl* parent, std::string name)
    : TListControl(parent, std::move(name), TListKind::ListBox) {}

bool TListBox::ItemBold(int index) const { return boldItems_.count(index) != 0; }

void TListBox::SetItemBold(int index, bool bold) {
    // An index outside the items or an unchanged state is ignored.
    if (index < 0 || index >= Items.Count() || bold == ItemBold(index)) return;
    if (bold)
        boldItems_.insert(index);
    else
        boldItems_.erase(index);
    List().SetItemBold(index, bold);
}

void TListBox::UserChose(int index) {
    if (SelectionChangedTo(index)) Raise(OnClick);
}

// ---------------------------------------------------------------- TComboBox

namespace {
TListKind KindOf(TComboBoxStyle style) {
    // Only csDropDown gives an editable box.
    return style == TComboBoxStyle::csDropDown ? TListKind::DropDown : TListKind::DropDownList;
}
}  // namespace

TComboBox::TComboBox(TWinControl* parent, std::string name, TComboBoxStyle style)
    : TListControl(parent, std::move(name), KindOf(style)), style_(style) {}

std::string TComboBox::Text() const { return List().Text(); }

// The text selects the item that spells it, or none; an editable box shows it either way.
void TComboBox::SetText(const std::string& text) {
    int found = -1;
    // With duplicate items the first one that spells the text is selected.
    for (int index = 0; index < Items.Count() && found < 0; ++index)
        if (Items[index] == text) found = index;
    SetItemIndex(found);
    // A drop-down list shows only the selected item, so only the editable box takes the text
    // itself.
    if (style_ == TComboBoxStyle::csDropDown) List().SetText(text);
}

void TComboBox::UserChose(int index) {
    if (SelectionChangedTo(index)) Raise(OnChange);
}

// ---------------------------------------------------------------- TLabeledEdit

TLabeledEdit::TLabeledEdit(TWinControl* parent, std::string name)
    : TControl(parent, name, Toolkit().CreateEdit(ContainerWidget(parent), *this)),
      label_(std::make_unique<TLabel>(parent, name + ".EditLabel")) {
    // Its starting height of 13 is what PlaceLabel uses to set it above the editor.
    label_->SetBounds(0, 0, 0, 13);
}

TLabeledEdit::~TLabeledEdit() = default;

std::string TLabeledEdit::Text() const { return WidgetAs<IEditWidget>().Text(); }

// Setting the text is a change like the user's, unless it is the text the editor holds.
void TLabeledEdit::SetText(const std::string& text) {
    // The comparison with the widget's text keeps SetText from raising OnChange for the text
    // already there.
    if (text == Text()) return;
    WidgetAs<IEditWidget>().SetText(text);
    Raise(OnChange);
}

void TLabeledEdit::UserChangedText() { Raise(OnChange); }

void TLabeledEdit::UserLeft() { Raise(OnExit); }

void TLabeledEdit::SetBounds(int left, int top, int width, int height) {
    TControl::SetBounds(left, top, width, height);
    PlaceLabel();
}

void TLabeledEdit::SetVisible(bool visible) {
    TControl::SetVisible(visible);
    // The label is shown or hidden with its editor.
    label_->SetVisible(visible);
}

void TLabeledEdit::PlaceLabel() {
    constexpr int Spacing = 3;
    // An editor at top 40 with a label 13 high puts the label at top 24.
    label_->SetBounds(Left(), Top() - label_->Height() - Spacing, label_->Width(), label_->Height());
}

// ---------------------------------------------------------------- TCheckBox

TCheckBox::TCheckBox(TWinControl* parent, std::string name)
    : TControl(parent, std::move(name), Toolkit().CreateCheckBox(ContainerWidget(parent), *this)) {}

void TCheckBox::SetCaption(const std::string& caption) {
    caption_ = caption;
    WidgetAs<ICheckBoxWidget>().SetCaption(caption);
}

bool TCheckBox::Checked() const { return WidgetAs<ICheckBoxWidget>().Checked(); }

// A change of the state by the program clicks as the user's does; the state it has, not.
void TCheckBox::SetChecked(bool checked) {
    // Setting the state the box already has changes nothing and raises no OnClick (rule 2).
    if (checked == Checked()) return;
    WidgetAs<ICheckBoxWidget>().SetChecked(checked);
    Raise(OnClick);
}

void TCheckBox::SetBold(bool bold) {
    if (bold == bold_) return;
    bold_ = bold;
    WidgetAs<ICheckBoxWidget>().SetBold(bold);
}

void TCheckBox::UserToggled() { Raise(OnClick); }

// ---------------------------------------------------------------- TListView

TListView::TListView(TWinControl* parent, std::string name)
    : TControl(parent, std::move(name), Toolkit().CreateListView(ContainerWidget(parent), *this)) {}

void TListView::SetColumns(const std::vector<TListColumn>& columns) {
    columns_ = columns;
    View().SetColumns(columns);
}

void TListView::SetRows(const std::vector<std::vector<std::string>>& rows) {
    rows_ = rows;
    View().SetRows(rows);
}

std::vector<int> TListView::SelectedRows() const { return View().SelectedRows(); }

int TListView::CurrentRow() const { return View().CurrentRow(); }

void TListView::SelectRows(const std::vector<int>& rows, int current) { View().SelectRows(rows, current); }

void TListView::UserOpened(int) { Raise(OnDblClick); }

// ---------------------------------------------------------------- TButton

TButton::TButton(TWinControl* parent, std::string name)
    : TControl(parent, std::move(name), Toolkit().CreateButton(ContainerWidget(parent), *this)) {}

void TButton::SetCaption(const std::string& caption) {
    caption_ = caption;
    WidgetAs<IButtonWidget>().SetCaption(caption);
}

void TButton::SetDefault(bool isDefault) {
    default_ = isDefault;
    WidgetAs<IButtonWidget>().SetDefault(isDefault);
}

void TButton::Click() {
    // User clicks arrive through UserClicked without this Reachable check.
    if (Reachable()) Raise(OnClick);
}

void TButton::UserClicked() { Raise(OnClick); }

// ---------------------------------------------------------------- TFileListBox

TFileListBox::TFileListBox(TWinControl* parent, std::string name)
    : TControl(parent, std::move(name), nullptr), Items([](const std::string*) {}) {}

void TFileListBox::SetDirectory(const std::string& folder) {
    // The raw names are kept for FileName and the converted names go to Items, in the same order,
    // so index i names the same file in both.
    fileNames_ = TStringList(ListFiles(folder, mask_));
    TStringList shown;
    for (const std::string& name : fileNames_.Lines()) shown.Add(Cp1252FromFileName(name));
    Items.Assign(shown);
}
