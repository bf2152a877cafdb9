#include "tests/support/FakeWidgetSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/JpegImage.h"

namespace {

// The reference dynamic_cast throws std::bad_cast when a parent comes from some other widget set,
// so mixing sets fails at once.
FakeWidget& FakeParent(IWidget& parent) { return dynamic_cast<FakeWidget&>(parent); }

// Erase-remove drops every copy of the item and does nothing when it is absent, so destructors may
// call it on lists that never held the item.
template <class T>
void Erase(std::vector<T*>& list, const T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// The kinds whose entries the arrow keys step through.
bool IsList(FakeKind kind) {
    return kind == FakeKind::ListBox || kind == FakeKind::DropDownList || kind == FakeKind::DropDown;
}

// The only kinds the mouse wheel steps through.
bool IsDropDown(FakeKind kind) { return kind == FakeKind::DropDownList || kind == FakeKind::DropDown; }

// Takes the focus, can be reached by the mouse, and its window is not behind a modal one.
bool CanFocus(const FakeWidget& widget) { return widget.TakesFocus() && widget.Showing() && widget.Usable(); }

// Checks run in this order and report the first that fails. A hidden control in a hidden window
// therefore reports "its window is hidden". While a modal window runs, only controls of the window
// ModalWindow() returns pass.
bool Reachable(const FakeWidget& widget, const FakeWidgetSet& set, std::string* why = nullptr) {
    const auto fail = [why](const char* reason) {
        if (why != nullptr) *why = reason;
        return false;
    };
    // Null once the widget's window has been destroyed, since the destructor of that window clears
    // window_.
    const FakeForm* window = widget.Window();
    if (window == nullptr) return fail("it is in no window");
    if (!window->IsVisible()) return fail("its window is hidden");
    if (set.ModalWindow() != nullptr && set.ModalWindow() != window) return fail("a modal window is in front");
    if (!widget.Showing()) return fail("it is hidden");
    if (!widget.Usable()) return fail("it is disabled");
    return true;
}

}  // namespace

// ---------------------------------------------------------------- FakeWidget

FakeWidget::FakeWidget(FakeWidgetSet& set, FakeKind kind, FakeWidget* parent, IWidgetEvents* events)
    : set_(set), kind_(kind), parent_(parent), window_(parent != nullptr ? parent->window_ : nullptr),
      events_(events) {
    // Registration lets later destructors and the set's own destructor find every live widget.
    set_.widgets_.push_back(this);
}

// Clears the links other widgets hold to this one. Children of a destroyed form are left with no
// window and no parent, so Reachable then fails for them instead of reading freed memory.
FakeWidget::~FakeWidget() {
    Erase(set_.widgets_, this);
    for (FakeWidget* other : set_.widgets_) {
        if (other->parent_ == this) other->parent_ = nullptr;
        if (other->window_ == this) other->window_ = nullptr;
    }
    // A form is its own window and has no chain entry for itself, and a windowless widget has
    // nothing to remove.
    if (window_ == nullptr || window_ == this) return;
    Erase(window_->chain_, this);
    if (window_->focus_ == this) window_->focus_ = nullptr;
}

void FakeWidget::Destroying() {
    if (set_.WidgetDestroyed) set_.WidgetDestroyed(*this);
}

// Labels, frames, images and forms never take the focus, so Tab, a click and a form's first
// appearance all pass over them.
bool FakeWidget::TakesFocus() const {
    switch (kind_) {
        case FakeKind::Edit:
        case FakeKind::CheckBox:
        case FakeKind::Button:
        case FakeKind::ListBox:
        case FakeKind::DropDownList:
        case FakeKind::DropDown:
        case FakeKind::ListView:
            return true;
        default:
            return false;
    }
}

// Walks up to the window but stops before it, since the window's visibility is checked apart in
// Reachable. For a form itself the loop never runs, so it always counts as showing.
bool FakeWidget::Showing() const {
    for (const FakeWidget* widget = this; widget != nullptr && widget != window_; widget = widget->parent_)
        if (!widget->visible_) return false;
    return true;
}

// Same walk as Showing: one disabled container disables everything inside it, and the window's own
// state is left out.
bool FakeWidget::Usable() const {
    for (const FakeWidget* widget = this; widget != nullptr && widget != window_; widget = widget->parent_)
        if (!widget->enabled_) return false;
    return true;
}

bool FakeWidget::HasFocus() const { return window_ != nullptr && window_->focus_ == this; }

// A widget counts as inside itself, and the walk goes past the window up to the top, so a form
// contains all of its widgets.
bool FakeWidget::Inside(const FakeWidget& container) const {
    for (const FakeWidget* widget = this; widget != nullptr; widget = widget->parent_)
        if (widget == &container) return true;
    return false;
}

// Hiding or disabling a container leaves the window with no focus at all; the focus does not move
// on to another control.
void FakeWidget::DropFocusInside() {
    if (window_ != nullptr && window_->focus_ != nullptr && window_->focus_->Inside(*this)) window_->focus_ = nullptr;
}

void FakeWidget::StoreVisible(bool visible) {
    visible_ = visible;
    if (!visible) DropFocusInside();
}

void FakeWidget::StoreEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) DropFocusInside();
}

// The program cannot focus what takes no focus, nor a hidden or disabled control.
void FakeWidget::TakeFocusFromProgram() {
    // Does nothing, and records no failure, when the control cannot take the focus.
    if (window_ != nullptr && CanFocus(*this)) window_->focus_ = this;
}

// ---------------------------------------------------------------- the kinds

int FakeLabel::TextWidth(const std::string& text) const {
    // Without a window the font height is 11 and the scale 100, so "abcde" measures 5 × (11/2 = 5)
    // = 25. At a height of -11 and a scale of 150 it gives 5 × 5 × 150 / 100 = 37, in integer
    // steps.
    const int height = Window() != nullptr ? std::abs(Window()->Font().Height) : 11;
    const int scale = Window() != nullptr ? Window()->Scale() : 100;
    return static_cast<int>(text.size()) * (height / 2) * scale / 100;
}

// The scale is stored before the event, so handlers read the new value.
void FakeForm::ChangeScale(int percent) {
    scale_ = percent;
    events_.ScaleChanged();
}

namespace {
FakeKind KindOf(TListKind kind) {
    switch (kind) {
        case TListKind::ListBox: return FakeKind::ListBox;
        case TListKind::DropDownList: return FakeKind::DropDownList;
        case TListKind::DropDown: return FakeKind::DropDown;
    }
    // Reached only for a value outside the enumeration.
    return FakeKind::ListBox;
}
}  // namespace

FakeList::FakeList(FakeWidgetSet& set, FakeWidget& parent, TListKind kind, IWidgetEvents& events)
    : FakeWidgetOf(set, KindOf(kind), &parent, &events) {}

// New items drop the selection, the bold marks and a drop-down's typed text.
void FakeList::SetItems(const std::vector<std::string>& items) {
    items_ = items;
    bold_.clear();
    index_ = -1;
    editText_.clear();
}

// Each added item also clears the selection, so a list that is cleared and refilled ends with
// nothing chosen.
void FakeList::AddItem(const std::string& item) {
    items_.push_back(item);
    index_ = -1;
    editText_.clear();
}

void FakeList::SetItemIndex(int index) {
    // Any index out of range, for example 5 in a list of 3, becomes -1, meaning nothing chosen.
    // Only an editable drop-down copies the chosen item into its edit text.
    index_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
    if (Kind() == FakeKind::DropDown) editText_ = index_ >= 0 ? items_[index_] : std::string();
}

std::string FakeList::Text() const {
    // An editable drop-down reports what was typed, which may match no item; the other kinds
    // report the chosen item, or empty.
    if (Kind() == FakeKind::DropDown) return editText_;
    return index_ >= 0 ? items_[index_] : std::string();
}

void FakeList::SetText(const std::string& text) {
    // Ignored by the kinds that cannot be typed into.
    if (Kind() == FakeKind::DropDown) editText_ = text;
}

void FakeList::SetItemBold(int index, bool bold) {
    // Only list boxes keep bold marks. The index is not checked against the items, and the marks
    // stay until SetItems.
    if (Kind() != FakeKind::ListBox) return;
    if (bold)
        bold_.insert(index);
    else
        bold_.erase(index);
}

void FakeListView::SetColumns(const std::vector<TListColumn>& columns) {
    // New columns or new rows drop the selection and the current row.
    columns_ = columns;
    selected_.clear();
    current_ = -1;
}

void FakeListView::SetRows(const std::vector<std::vector<std::string>>& rows) {
    rows_ = rows;
    selected_.clear();
    current_ = -1;
}

void FakeListView::SelectRows(const std::vector<int>& rows, int current) {
    // Kept exactly as given; the rows are not checked against the row count.
    selected_ = rows;
    current_ = current;
}

void FakeImage::SetPicture(const TDecodedImage& picture) {
    // Only the size and a count of the pictures set are kept, never the pixels.
    pictureWidth_ = picture.Width;
    pictureHeight_ = picture.Height;
    ++picturesSet_;
}

// ---------------------------------------------------------------- FakeForm

FakeForm::FakeForm(FakeWidgetSet& set, IFormEvents& events)
    : FakeWidgetOf(set, FakeKind::Form, nullptr, nullptr), events_(events) {
    // A form is its own window, so the Showing and Usable walks stop at it. Children take window_
    // from their parent when made, so this must be set before any child is created.
    window_ = this;
    // Forms start hidden; SetVisible(true) then counts as their first showing.
    visible_ = false;
}

FakeForm::~FakeForm() {
    // The base destructor runs after this and removes the form from the widget list.
    Erase(set_.modal_, this);
    if (set_.active_ == this) set_.active_ = nullptr;
}

void FakeForm::SetVisible(bool visible) {
    // Only a change from hidden to shown counts as showing. Hiding the active window leaves no
    // window active, and showing one again makes it active.
    const bool appears = visible && !visible_;
    visible_ = visible;
    if (!visible && set_.active_ == this) set_.active_ = nullptr;
    if (!appears) return;
    ++timesShown_;
    set_.active_ = this;
    // The first appearance focuses the first control in the chain that can take the focus, unless
    // the form already has a focus; showing it again keeps the last focus.
    if (focus_ != nullptr) return;
    const auto first = std::find_if(chain_.begin(), chain_.end(), [](const FakeWidget* widget) { return CanFocus(*widget); });
    if (first != chain_.end()) focus_ = *first;
}

void FakeForm::SetFocusChain(const std::vector<IWidget*>& chain) {
    chain_.clear();
    // Replaces the whole chain. A widget of another set throws std::bad_cast.
    for (IWidget* widget : chain) chain_.push_back(&dynamic_cast<FakeWidget&>(*widget));
}

std::vector<std::string> FakeForm::FocusChainNames() const {
    std::vector<std::string> names;
    for (const FakeWidget* widget : chain_) names.push_back(widget->Name());
    return names;
}

void FakeForm::RunModal() {
    // The form is marked modal and shown before the session runs, so the session sees it on top
    // and active.
    modal_ = true;
    ++modalRuns_;
    SetVisible(true);
    set_.modal_.push_back(this);
    set_.active_ = this;
    // A copy: the session may set another one for a window it opens.
    const auto session = set_.ModalSession;
    if (session) session(*this);
    // A session that did not call EndModal is counted as left running, and the form is ended
    // anyway, so a test never waits on it.
    if (!modal_) return;
    ++modalsLeftRunning_;
    LeaveModal();
}

void FakeForm::EndModal() {
    // Ignored when the form is not running modally, so endModals_ counts only real ends.
    if (!modal_) return;
    ++endModals_;
    LeaveModal();
}

void FakeForm::LeaveModal() {
    modal_ = false;
    Erase(set_.modal_, this);
}

// ---------------------------------------------------------------- FakeWidgetSet

FakeWidgetSet::~FakeWidgetSet() {
    // Widgets the test still holds must not call back into a set that is gone.
    for (FakeWidget* widget : widgets_) ADD_FAILURE() << "widget " << widget->Name() << " outlives its widget set";
}

// The dialogs record which control of the active window has the focus when a box comes.
std::unique_ptr<IModalDialogs> FakeWidgetSet::CreateDialogs() {
    // The source is shared by every ScriptedDialogs and captures this set; FakeProgram's
    // destructor clears it again.
    ScriptedDialogs::SetFocusNameSource([this] {
        const FakeForm* active = ActiveWindow();
        return active != nullptr && active->Focus() != nullptr ? active->Focus()->Name() : std::string();
    });
    return std::make_unique<ScriptedDialogs>();
}

std::unique_ptr<IFormWidget> FakeWidgetSet::CreateForm(IFormEvents& events) {
    return std::make_unique<FakeForm>(*this, events);
}

std::unique_ptr<ILabelWidget> FakeWidgetSet::CreateLabel(IWidget& parent) {
    return std::make_unique<FakeLabel>(*this, FakeParent(parent));
}

std::unique_ptr<IFrameWidget> FakeWidgetSet::CreateFrame(IWidget& parent) {
    return std::make_unique<FakeFrame>(*this, FakeParent(parent));
}

std::unique_ptr<IEditWidget> FakeWidgetSet::CreateEdit(IWidget& parent, IWidgetEvents& events) {
    return std::make_unique<FakeEdit>(*this, FakeParent(parent), events);
}

std::unique_ptr<ICheckBoxWidget> FakeWidgetSet::CreateCheckBox(IWidget& parent, IWidgetEvents& events) {
    return std::make_unique<FakeCheckBox>(*this, FakeParent(parent), events);
}

std::unique_ptr<IButtonWidget> FakeWidgetSet::CreateButton(IWidget& parent, IWidgetEvents& events) {
    return std::make_unique<FakeButton>(*this, FakeParent(parent), events);
}

std::unique_ptr<IListWidget> FakeWidgetSet::CreateList(IWidget& parent, TListKind kind, IWidgetEvents& events) {
    return std::make_unique<FakeList>(*this, FakeParent(parent), kind, events);
}

std::unique_ptr<IImageWidget> FakeWidgetSet::CreateImage(IWidget& parent, IWidgetEvents& events) {
    return std::make_unique<FakeImage>(*this, FakeParent(parent), events);
}

std::unique_ptr<IListViewWidget> FakeWidgetSet::CreateListView(IWidget& parent, IWidgetEvents& events) {
    return std::make_unique<FakeListView>(*this, FakeParent(parent), events);
}

// A copy of the session, as in RunModal. A session that never calls Quit is counted as left
// running, and the loop ends anyway.
void FakeWidgetSet::RunMessageLoop() {
    ++loopRuns_;
    looping_ = true;
    const auto session = LoopSession;
    if (session) session();
    if (!looping_) return;
    ++loopsLeftRunning_;
    looping_ = false;
}

void FakeWidgetSet::Quit() {
    // Counted even when no loop is running.
    ++quits_;
    looping_ = false;
}

FakeWidget& FakeOf(const TControl& control) {
    auto* widget = dynamic_cast<FakeWidget*>(control.Widget());
    if (widget != nullptr) return *widget;
    // The test failure is recorded, and the throw stops the caller from going on without a widget.
    ADD_FAILURE() << control.Name() << " has no fake widget";
    throw std::logic_error(control.Name() + " has no fake widget");
}

// ---------------------------------------------------------------- FakeUser

bool FakeUser::CanReach(const TControl& control) {
    // Records no failure: a control with no fake widget simply cannot be reached.
    const auto* widget = dynamic_cast<const FakeWidget*>(control.Widget());
    return widget != nullptr && Reachable(*widget, widget->set_);
}

FakeWidget* FakeUser::Reach(const TControl& control, const char* action) {
    FakeWidget& widget = FakeOf(control);
    std::string why;
    if (!Reachable(widget, widget.set_, &why)) {
        ADD_FAILURE() << "cannot " << action << " " << control.Name() << ": " << why;
        return nullptr;
    }
    // Reaching a control makes its window the active one, as a pointer or key would.
    widget.set_.active_ = widget.window_;
    return &widget;
}

FakeWidget* FakeUser::KeyTarget(const TControl& control, const char* key) {
    FakeWidget* widget = Reach(control, key);
    if (widget == nullptr) return nullptr;
    // Keys reach only the focused control; acting on any other one is a test failure.
    if (!widget->HasFocus()) {
        ADD_FAILURE() << key << " goes to the focused control, not to " << control.Name();
        return nullptr;
    }
    return widget;
}

bool FakeUser::MoveFocus(FakeWidget& to) {
    FakeForm& window = *to.window_;
    FakeWidget* from = window.focus_;
    if (from == &to) return true;
    // The focus is set before the window is asked, and a refusal does not undo that: it only tells
    // the caller to stop. Moving from no focus raises no event.
    window.focus_ = &to;
    if (from == nullptr) return true;
    return window.events_.UserMovedFocus(from->AsWidget(), to.AsWidget());
}

void FakeUser::Act(FakeWidget& target) {
    // A check box is toggled before its event, so the handler reads the new state. Other kinds do
    // nothing.
    switch (target.kind_) {
        case FakeKind::Button:
        case FakeKind::Image:
            target.events_->UserClicked();
            break;
        case FakeKind::CheckBox: {
            auto& box = dynamic_cast<FakeCheckBox&>(target);
            box.SetChecked(!box.Checked());
            target.events_->UserToggled();
            break;
        }
        default:
            break;
    }
}

void FakeUser::Click(const TControl& control) {
    FakeWidget* target = Reach(control, "click");
    if (target == nullptr) return;
    // Only controls that take the focus move it, so clicking a button's image or a label leaves
    // the focus where it was.
    if (target->TakesFocus() && !MoveFocus(*target)) return;
    // The exit that ran meanwhile may have hidden or disabled what the pointer is on.
    if (!Reachable(*target, target->set_)) return;
    Act(*target);
}

void FakeUser::Choose(const TControl& list, int index) {
    FakeWidget* target = Reach(list, "choose an entry of");
    if (target == nullptr) return;
    auto* widget = dynamic_cast<FakeList*>(target);
    if (widget == nullptr || index < 0 || index >= static_cast<int>(widget->Items().size())) {
        ADD_FAILURE() << list.Name() << " has no entry " << index;
        return;
    }
    // Focus moves first, and the list may be hidden or disabled by the exit handler, so it is
    // checked again before the index changes.
    if (!MoveFocus(*target) || !Reachable(*target, target->set_)) return;
    widget->SetItemIndex(index);
    target->events_->UserChose(index);
}

void FakeUser::Type(const TControl& editor, const std::string& text) {
    FakeWidget* target = KeyTarget(editor, "typing");
    if (target == nullptr) return;
    // An editable drop-down takes the whole text at once and raises no event.
    if (target->kind_ == FakeKind::DropDown) {
        auto& box = dynamic_cast<FakeList&>(*target);
        box.SetText(box.Text() + text);
        return;
    }
    auto* edit = dynamic_cast<FakeEdit*>(target);
    if (edit == nullptr) {
        ADD_FAILURE() << "cannot type into " << editor.Name();
        return;
    }
    // One change event per character; typing "12" raises two events, with the text "1" and then
    // "12".
    for (const char character : text) {
        edit->SetText(edit->Text() + character);
        target->events_->UserChangedText();
    }
}

void FakeUser::Erase(const TControl& editor) {
    FakeWidget* target = KeyTarget(editor, "deleting");
    if (target == nullptr) return;
    if (target->kind_ == FakeKind::DropDown) {
        dynamic_cast<FakeList&>(*target).SetText("");
        return;
    }
    auto* edit = dynamic_cast<FakeEdit*>(target);
    if (edit == nullptr) {
        ADD_FAILURE() << "cannot delete the text of " << editor.Name();
        return;
    }
    // Deleting an empty edit raises no event.
    if (edit->Text().empty()) return;
    edit->SetText("");
    target->events_->UserChangedText();
}

void FakeUser::PressTab(const TForm& window) {
    auto* form = dynamic_cast<FakeForm*>(Reach(window, "press Tab in"));
    if (form == nullptr) return;
    const std::vector<FakeWidget*>& chain = form->chain_;
    const auto count = static_cast<int>(chain.size());
    const auto current = std::find(chain.begin(), chain.end(), form->focus_);
    // With no focus the search starts before index 0. In a chain of 3 with the focus at 2, step 1
    // gives (2 + 1 + 3) % 3 = 0. An empty chain runs no step, so there is never a modulo by zero.
    const int start = current == chain.end() ? -1 : static_cast<int>(current - chain.begin());
    for (int step = 1; step <= count; ++step) {
        FakeWidget* next = chain[(start + step + count) % count];
        // Coming back round to the focused control stops the search: no other control in the chain
        // can take the focus.
        if (next == form->focus_) return;
        if (!CanFocus(*next)) continue;
        MoveFocus(*next);
        return;
    }
}

void FakeUser::PressSpace(const TControl& control) {
    FakeWidget* target = KeyTarget(control, "the space bar");
    if (target == nullptr) return;
    if (target->kind_ != FakeKind::CheckBox && target->kind_ != FakeKind::Button) {
        ADD_FAILURE() << "the space bar does nothing to " << control.Name();
        return;
    }
    Act(*target);
}

void FakeUser::PressReturn(const TForm& window) { PressDialogKey(window, TDialogKey::Return, "press Return in"); }

void FakeUser::PressEscape(const TForm& window) { PressDialogKey(window, TDialogKey::Escape, "press Escape in"); }

bool FakeUser::PressShortCut(const TForm& window, char letter, bool shift) {
    auto* form = dynamic_cast<FakeForm*>(Reach(window, "press a Ctrl key in"));
    // Returns whether the form handled the shortcut; false too when the window cannot be reached.
    return form != nullptr && form->events_.UserPressedShortCut({letter, shift});
}

void FakeUser::PressDialogKey(const TForm& window, TDialogKey key, const char* name) {
    auto* form = dynamic_cast<FakeForm*>(Reach(window, name));
    if (form != nullptr) form->events_.UserPressedDialogKey(key);
}

void FakeUser::Step(FakeWidget& target, int by) {
    auto& list = dynamic_cast<FakeList&>(target);
    // With nothing chosen, Down picks 0 and Up gives -1, which is then ignored. Down from 2 of 3
    // items gives 3, past the end, so nothing happens and no event is raised.
    const int index = list.ItemIndex() < 0 ? (by > 0 ? 0 : -1) : list.ItemIndex() + by;
    if (index < 0 || index >= static_cast<int>(list.Items().size())) return;
    list.SetItemIndex(index);
    target.events_->UserChose(index);
}

void FakeUser::PressDown(const TControl& list) {
    FakeWidget* target = KeyTarget(list, "the arrow keys");
    if (target == nullptr) return;
    if (!IsList(target->kind_)) {
        ADD_FAILURE() << list.Name() << " has no entries to step through";
        return;
    }
    Step(*target, 1);
}

void FakeUser::PressUp(const TControl& list) {
    FakeWidget* target = KeyTarget(list, "the arrow keys");
    if (target == nullptr) return;
    if (!IsList(target->kind_)) {
        ADD_FAILURE() << list.Name() << " has no entries to step through";
        return;
    }
    Step(*target, -1);
}

void FakeUser::TurnWheel(const TControl& dropDown, int steps) {
    FakeWidget* target = Reach(dropDown, "turn the wheel over");
    if (target == nullptr) return;
    if (!IsDropDown(target->kind_)) {
        ADD_FAILURE() << dropDown.Name() << " is no drop-down";
        return;
    }
    // A drop-down without the focus ignores the wheel and records no failure.
    if (!target->HasFocus()) return;
    // Each notch is its own step and event; notches past either end do nothing.
    for (int step = 0; step < std::abs(steps); ++step) Step(*target, steps > 0 ? 1 : -1);
}

void FakeUser::RequestClose(const TForm& window) {
    auto* form = dynamic_cast<FakeForm*>(Reach(window, "close"));
    if (form != nullptr) form->events_.CloseRequested();
}

// ---------------------------------------------------------------- FakeProgram

namespace {
// Hands out the raw pointer before the application takes ownership, so FakeProgram can reach the
// set it does not own.
std::unique_ptr<IWidgetSet> MakeWidgetSet(FakeWidgetSet*& made) {
    auto widgets = std::make_unique<FakeWidgetSet>();
    made = widgets.get();
    return widgets;
}
}  // namespace

FakeProgram::FakeProgram()
    : widgets_(nullptr), dialogs_(nullptr), application_(MakeWidgetSet(widgets_)) {
    // The reference dynamic_cast throws std::bad_cast if the application's dialogs are not
    // ScriptedDialogs.
    dialogs_ = &dynamic_cast<ScriptedDialogs&>(application_.Dialogs());
}

// Every box the test expected must have come.
FakeProgram::~FakeProgram() {
    dialogs_->VerifyAllAnswered();
    // Clears the focus-name source, whose lambda captured the widget set, after the last box has
    // been checked.
    ScriptedDialogs::SetFocusNameSource(nullptr);
}
