// The controls' event rules on the fake widget set: which handlers run, in which order, for
// what the user does and for what the program does. The same rules with a real widget set's
// widgets are in tests/platform/EventRulesTest.cpp.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/SysUtils.h"
#include "tests/support/FakeWidgetSet.h"
#include "tests/support/NamedRows.h"

namespace {

using Events = std::vector<std::string>;

// A window with one control of each kind that has events.
class TProbeForm : public TForm {
public:
    // The tab order runs Edit1, Edit2, Check, Choice, Typed, List, Button, so Tab from Edit1
    // reaches Edit2. Picture gets no tab order; the exit tests show that clicking it leaves the
    // focus where it was.
    TProbeForm() : TForm("ProbeForm") {
        SetBounds(10, 10, 400, 300);
        Edit1 = Make<TLabeledEdit>(this, "Edit1");
        Edit1->SetBounds(8, 24, 80, 21);
        Edit1->SetTabOrder(0);
        Edit2 = Make<TLabeledEdit>(this, "Edit2");
        Edit2->SetBounds(100, 24, 80, 21);
        Edit2->SetTabOrder(1);
        Check = Make<TCheckBox>(this, "Check");
        Check->SetBounds(8, 60, 80, 17);
        Check->SetTabOrder(2);
        // Choice is pick-only (csDropDownList), holding F, R and 4. Typed is editable
        // (csDropDown), so its text need not be one of its entries.
        Choice = Make<TComboBox>(this, "Choice", TComboBoxStyle::csDropDownList);
        Choice->SetBounds(8, 90, 80, 21);
        Choice->SetTabOrder(3);
        for (const char* item : {"F", "R", "4"}) Choice->Items.Add(item);
        Typed = Make<TComboBox>(this, "Typed", TComboBoxStyle::csDropDown);
        Typed->SetBounds(100, 90, 80, 21);
        Typed->SetTabOrder(4);
        for (const char* item : {"Deutsch.txt", "English.txt"}) Typed->Items.Add(item);
        List = Make<TListBox>(this, "List");
        List->SetBounds(200, 60, 100, 120);
        List->SetTabOrder(5);
        for (const char* item : {"one", "two", "three"}) List->Items.Add(item);
        Button = Make<TButton>(this, "Button");
        Button->SetBounds(8, 200, 80, 25);
        Button->SetTabOrder(6);
        Picture = Make<TImage>(this, "Picture");
        Picture->SetBounds(300, 200, 40, 40);
    }

    TLabeledEdit* Edit1;
    TLabeledEdit* Edit2;
    TCheckBox* Check;
    TComboBox* Choice;
    TComboBox* Typed;
    TListBox* List;
    TButton* Button;
    TImage* Picture;
};

// The probe window, shown, every handler writing what it sees into one log.
class ControlRules : public testing::Test {
public:
    // CreateForm puts the new window in form. Each handler reads the control's state when it runs,
    // so a log line shows the value after the change that raised it.
    ControlRules() {
        Application->CreateForm(form);
        form->Edit1->OnChange = [this] { Log("Edit1.Change " + form->Edit1->Text()); };
        form->Edit2->OnChange = [this] { Log("Edit2.Change " + form->Edit2->Text()); };
        form->Edit1->OnExit = [this] { Log("Edit1.Exit"); };
        form->Edit2->OnExit = [this] { Log("Edit2.Exit"); };
        form->Check->OnClick = [this] { Log(form->Check->Checked() ? "Check.Click on" : "Check.Click off"); };
        form->Choice->OnChange = [this] { Log("Choice.Change " + form->Choice->Text()); };
        form->Typed->OnChange = [this] { Log("Typed.Change " + form->Typed->Text()); };
        form->List->OnClick = [this] { Log("List.Click " + form->List->Items[form->List->ItemIndex()]); };
        form->Button->OnClick = [this] { Log("Button.Click"); };
        form->Picture->OnClick = [this] { Log("Picture.Click"); };
        form->Show();
        // A control without an exit has the focus: only the actions of a test raise anything.
        form->Button->SetFocus();
    }

    // Handlers run from inside SetText, clicks and key presses, so the log grows in the order the
    // handlers actually ran.
    void Log(const std::string& event) { events.push_back(event); }
    // Hands over the log and leaves it empty, so each check sees only the events since the
    // previous Take.
    Events Take() { return std::exchange(events, {}); }
    // An exit handler that does not let the focus go.
    void KeepFocusIn(TLabeledEdit& editor, const std::string& name) {
        // The editor is captured by reference and the name by value. Calling SetFocus inside the
        // exit handler gives the focus back, which the rules treat as refusing the move that
        // caused the exit.
        editor.OnExit = [this, &editor, name] {
            Log(name + ".Exit");
            editor.SetFocus();
        };
    }
    // Reads the focus from the fake window widget rather than from the controls, so tests check
    // what the widget set itself shows. Gives "(none)" when nothing has the focus.
    std::string FocusName() const {
        const FakeWidget* focus = FakeAs<FakeForm>(*form).Focus();
        return focus != nullptr ? focus->Name() : "(none)";
    }

    // Members are built before the constructor body runs, so program and user exist by the time
    // CreateForm makes the window.
    FakeProgram program;
    FakeUser user;
    TProbeForm* form = nullptr;
    Events events;
};

// ---------------------------------------------------------------- user and program changes

struct ActionRow {
    const char* name;
    // Receives the whole fixture, so a row can reach the form, the user and Preset.
    void (*act)(ControlRules&);
    Events expected;
};
// Lets gtest print a row by its name in failure output instead of dumping the struct's bytes.
void PrintTo(const ActionRow& row, std::ostream* out) { *out << row.name; }

class WhatRaisesWhat : public ControlRules, public testing::WithParamInterface<ActionRow> {};

// The log is compared whole, so both extra and missing handler runs fail.
TEST_P(WhatRaisesWhat, TheHandlersRunAsTheRulesSay) {
    GetParam().act(*this);
    EXPECT_EQ(Take(), GetParam().expected);
}

// Runs a setup step, then throws away what it raised, so a row's expected events come only from
// the action after it.
void Preset(ControlRules& t, void (*setUp)(ControlRules&)) {
    setUp(t);
    t.Take();
}

INSTANTIATE_TEST_SUITE_P(
    Actions, WhatRaisesWhat,
    testing::Values(
        // An editor's OnChange follows every change of its text, after the change.
        ActionRow{"EditorTextSetByProgram", [](ControlRules& t) { t.form->Edit1->SetText("12"); },
                  {"Edit1.Change 12"}},
        ActionRow{"EditorSetToTheTextItHas",
                  [](ControlRules& t) {
                      // Setting the same text again is no change, so OnChange stays silent.
                      Preset(t, [](ControlRules& t) { t.form->Edit1->SetText("12"); });
                      t.form->Edit1->SetText("12");
                  },
                  {}},
        ActionRow{"EditorEmptiedByProgram",
                  [](ControlRules& t) {
                      // Going from "12" to empty is a change, so OnChange runs once, logging
                      // "Edit1.Change " with a trailing space.
                      Preset(t, [](ControlRules& t) { t.form->Edit1->SetText("12"); });
                      t.form->Edit1->SetText("");
                  },
                  {"Edit1.Change "}},
        ActionRow{"EditorTypedInto",
                  [](ControlRules& t) {
                      t.form->Edit1->SetFocus();
                      // Typing goes key by key: "34" raises two changes, each after its key,
                      // showing "3" and then "34".
                      t.user.Type(*t.form->Edit1, "34");
                  },
                  {"Edit1.Change 3", "Edit1.Change 34"}},
        ActionRow{"EditorErasedByUser",
                  [](ControlRules& t) {
                      Preset(t, [](ControlRules& t) { t.form->Edit1->SetText("12"); });
                      t.form->Edit1->SetFocus();
                      // Erasing raises one change, with the text already empty, not one change per
                      // character removed.
                      t.user.Erase(*t.form->Edit1);
                  },
                  {"Edit1.Change "}},
        // The check box clicks after every change of its state, and only then.
        ActionRow{"CheckBoxCheckedByProgram", [](ControlRules& t) { t.form->Check->SetChecked(true); },
                  {"Check.Click on"}},
        ActionRow{"CheckBoxUncheckedByProgram",
                  [](ControlRules& t) {
                      Preset(t, [](ControlRules& t) { t.form->Check->SetChecked(true); });
                      // A true-to-false change by the program clicks just like a user's change
                      // would.
                      t.form->Check->SetChecked(false);
                  },
                  {"Check.Click off"}},
        ActionRow{"CheckBoxSetToTheStateItHas",
                  [](ControlRules& t) {
                      t.form->Check->SetChecked(false);
                      Preset(t, [](ControlRules& t) { t.form->Check->SetChecked(true); });
                      // The box is already checked, so this call raises no click.
                      t.form->Check->SetChecked(true);
                  },
                  {}},
        ActionRow{"CheckBoxClickedTwiceByUser",
                  [](ControlRules& t) {
                      // Each user click toggles the box before OnClick runs, so the handler sees
                      // on and then off.
                      t.user.Click(*t.form->Check);
                      t.user.Click(*t.form->Check);
                  },
                  {"Check.Click on", "Check.Click off"}},
        ActionRow{"CheckBoxSpaceBar",
                  [](ControlRules& t) {
                      t.form->Check->SetFocus();
                      // The space bar on the focused box toggles it and clicks it, the same as a
                      // mouse click.
                      t.user.PressSpace(*t.form->Check);
                  },
                  {"Check.Click on"}},
        // Selections raise events for the user's changes only.
        ActionRow{"DropDownSelectedByProgram",
                  [](ControlRules& t) {
                      // Selecting by index, clearing the selection with -1, and selecting through
                      // the text of an entry raise nothing when the program does them.
                      t.form->Choice->SetItemIndex(1);
                      t.form->Choice->SetItemIndex(-1);
                      t.form->Choice->SetText("4");
                  },
                  {}},
        ActionRow{"DropDownFilledAndEmptiedByProgram",
                  [](ControlRules& t) {
                      // The program's changes to the items raise nothing, even those that drop the
                      // selection.
                      t.form->Choice->SetItemIndex(1);
                      t.form->Choice->Items.Add("N");
                      t.form->Choice->Items.Clear();
                      t.form->Choice->Items.Assign(TStringList({"a", "b"}));
                  },
                  {}},
        ActionRow{"DropDownChosenWithTheMouse", [](ControlRules& t) { t.user.Choose(*t.form->Choice, 2); },
                  {"Choice.Change 4"}},
        ActionRow{"DropDownSteppedWithTheArrowKeys",
                  [](ControlRules& t) {
                      // With no entry selected, the first Down selects F (index 0). The next Down
                      // gives R and Up goes back to F; every step the user takes raises a change.
                      t.form->Choice->SetFocus();
                      t.user.PressDown(*t.form->Choice);
                      t.user.PressDown(*t.form->Choice);
                      t.user.PressUp(*t.form->Choice);
                  },
                  {"Choice.Change F", "Choice.Change R", "Choice.Change F"}},
        ActionRow{"DropDownTurnedWithTheWheel",
                  [](ControlRules& t) {
                      t.form->Choice->SetFocus();
                      // Two wheel steps from no selection move to F and then to R, one change
                      // each.
                      t.user.TurnWheel(*t.form->Choice, 2);
                  },
                  {"Choice.Change F", "Choice.Change R"}},
        ActionRow{"DropDownChoiceOfTheEntryTheProgramSelected",
                  [](ControlRules& t) {
                      // The program's selection of entry 2 counts as the current one, so the user
                      // choosing it again is silent and only the move to F raises.
                      t.form->Choice->SetItemIndex(2);
                      t.user.Choose(*t.form->Choice, 2);
                      t.user.Choose(*t.form->Choice, 0);
                  },
                  {"Choice.Change F"}},
        ActionRow{"DropDownChoiceOfTheEntryTheUserChose",
                  [](ControlRules& t) {
                      // Choosing the entry the user already chose is no change.
                      t.user.Choose(*t.form->Choice, 1);
                      t.user.Choose(*t.form->Choice, 1);
                  },
                  {"Choice.Change R"}},
        ActionRow{"DropDownChoiceAfterItsItemsWereReplaced",
                  [](ControlRules& t) {
                      // After the items are replaced, index 0 holds x, so choosing it raises a
                      // change. The earlier choice of index 0 does not count as the same
                      // selection.
                      t.user.Choose(*t.form->Choice, 0);
                      t.form->Choice->Items.Clear();
                      for (const char* item : {"x", "y"}) t.form->Choice->Items.Add(item);
                      t.user.Choose(*t.form->Choice, 0);
                  },
                  {"Choice.Change F", "Choice.Change x"}},
        ActionRow{"EditableDropDownTypedInto",
                  [](ControlRules& t) {
                      // In the editable box, typing and erasing raise no OnChange at all, unlike
                      // in an editor; only a choice from the list raises it.
                      t.form->Typed->SetFocus();
                      t.user.Type(*t.form->Typed, "Eng");
                      t.user.Erase(*t.form->Typed);
                  },
                  {}},
        ActionRow{"EditableDropDownChosenWithTheMouse", [](ControlRules& t) { t.user.Choose(*t.form->Typed, 1); },
                  {"Typed.Change English.txt"}},
        ActionRow{"ListBoxSelectedByProgram",
                  [](ControlRules& t) {
                      // Index 7 is beyond the three entries. Neither call raises a click, because
                      // the program made the selection.
                      t.form->List->SetItemIndex(1);
                      t.form->List->SetItemIndex(7);
                  },
                  {}},
        ActionRow{"ListBoxFilledAndEmptiedByProgram",
                  [](ControlRules& t) {
                      // The same as for the drop-down: the program's changes to the items raise
                      // nothing.
                      t.form->List->SetItemIndex(0);
                      t.form->List->Items.Add("four");
                      t.form->List->Items.Clear();
                      t.form->List->Items.Assign(TStringList({"x", "y"}));
                  },
                  {}},
        ActionRow{"ListBoxEntryClicked", [](ControlRules& t) { t.user.Choose(*t.form->List, 1); },
                  {"List.Click two"}},
        ActionRow{"ListBoxSteppedWithTheArrowKeys",
                  [](ControlRules& t) {
                      // From no selection, Down selects "one" and then "two". Each arrow step
                      // clicks, with the handler reading the entry's text through ItemIndex.
                      t.form->List->SetFocus();
                      t.user.PressDown(*t.form->List);
                      t.user.PressDown(*t.form->List);
                  },
                  {"List.Click one", "List.Click two"}},
        ActionRow{"ListBoxSelectedEntryClickedAgain",
                  [](ControlRules& t) {
                      // Clicking the entry already selected is silent, whether the user selected
                      // it (entry 1) or the program did (entry 2).
                      t.user.Choose(*t.form->List, 1);
                      t.user.Choose(*t.form->List, 1);
                      t.form->List->SetItemIndex(2);
                      t.user.Choose(*t.form->List, 2);
                  },
                  {"List.Click two"}},
        ActionRow{"ListBoxClickAfterItsItemsWereReplaced",
                  [](ControlRules& t) {
                      // Index 0 now names x, so the second click counts as a new selection.
                      t.user.Choose(*t.form->List, 0);
                      t.form->List->Items.Clear();
                      for (const char* item : {"x", "y"}) t.form->List->Items.Add(item);
                      t.user.Choose(*t.form->List, 0);
                  },
                  {"List.Click one", "List.Click x"}}),
    RowName());

// ---------------------------------------------------------------- items and selection

struct ItemsRow {
    const char* name;
    void (*change)(TItems&);
    // The expected ItemIndex after the change, -1 meaning none.
    int kept;  // the selection after the change; entry 1 was selected before
};
void PrintTo(const ItemsRow& row, std::ostream* out) { *out << row.name; }

class ChangingItems : public ControlRules, public testing::WithParamInterface<ItemsRow> {};

// For both kinds of list, whether the user or the program selected the entry.
TEST_P(ChangingItems, KeepTheSelectionWhileItsEntryIsThere) {
    // Each row runs four times: against both kinds of list, and with the selection made by the
    // user and by the program. Assign at the start gives every pass the same three entries.
    for (TListControl* list : std::vector<TListControl*>{form->Choice, form->List}) {
        for (const bool byUser : {false, true}) {
            SCOPED_TRACE(list->Name() + (byUser ? ", chosen by the user" : ", selected by the program"));
            list->Items.Assign(TStringList({"a", "b", "c"}));
            if (byUser)
                user.Choose(*list, 1);
            else
                list->SetItemIndex(1);
            // Drops the events of the user's choice, so only what the change raises is checked,
            // and that must be nothing.
            Take();
            GetParam().change(list->Items);
            EXPECT_EQ(list->ItemIndex(), GetParam().kept);
            // FakeAs reaches the widget beneath the control, so the widget's own selection is
            // compared with what the control reports.
            EXPECT_EQ(FakeAs<FakeList>(*list).ItemIndex(), GetParam().kept) << "the widget shows the same";
            EXPECT_EQ(Take(), Events{});
        }
    }
}

// An added entry, or replacing the items with as many or more, keeps index 1. Clearing the items,
// or replacing them with fewer than two entries, drops the selection to -1.
INSTANTIATE_TEST_SUITE_P(
    Changes, ChangingItems,
    testing::Values(ItemsRow{"OneAdded", [](TItems& items) { items.Add("d"); }, 1},
                    ItemsRow{"Cleared", [](TItems& items) { items.Clear(); }, -1},
                    ItemsRow{"ClearedAndFilledAgain",
                             [](TItems& items) {
                                 // Clearing forgets the selection for good: refilling with the
                                 // same three texts still leaves -1.
                                 items.Clear();
                                 for (const char* item : {"a", "b", "c"}) items.Add(item);
                             },
                             -1},
                    ItemsRow{"ReplacedByAsManyOrMore",
                             [](TItems& items) { items.Assign(TStringList({"a", "b", "c", "d"})); }, 1},
                    ItemsRow{"ReplacedByFewerThanTheSelectedOne",
                             [](TItems& items) { items.Assign(TStringList({"a"})); }, -1}),
    RowName());

struct TextRow {
    const char* name;
    void (*give)(ControlRules&);  // gives the editable box the text "typed"
};
void PrintTo(const TextRow& row, std::ostream* out) { *out << row.name; }

class EditableDropDown : public ControlRules, public testing::WithParamInterface<TextRow> {};

// Either way of giving the text leaves ItemIndex at -1, since "typed" is not an entry. Adding,
// clearing and replacing entries must then leave both the control's text and the widget's text
// alone, raising nothing.
TEST_P(EditableDropDown, KeepsItsTextWhileItsItemsAreReplaced) {
    GetParam().give(*this);
    ASSERT_EQ(form->Typed->Text(), "typed");
    ASSERT_EQ(form->Typed->ItemIndex(), -1);
    form->Typed->Items.Add("More.txt");
    EXPECT_EQ(form->Typed->Text(), "typed") << "after an entry was added";
    form->Typed->Items.Clear();
    EXPECT_EQ(form->Typed->Text(), "typed") << "after the entries were cleared";
    form->Typed->Items.Assign(TStringList({"Deutsch.txt", "English.txt"}));
    EXPECT_EQ(form->Typed->Text(), "typed") << "after the entries were replaced";
    EXPECT_EQ(FakeAs<FakeList>(*form->Typed).Text(), "typed") << "the widget shows the same";
    EXPECT_EQ(form->Typed->ItemIndex(), -1);
    EXPECT_EQ(Take(), Events{});
}

INSTANTIATE_TEST_SUITE_P(Texts, EditableDropDown,
                         testing::Values(TextRow{"SetByProgram", [](ControlRules& t) { t.form->Typed->SetText("typed"); }},
                                         TextRow{"TypedByUser",
                                                 [](ControlRules& t) {
                                                     // The box takes the focus first, as typing into it
                                                     // needs.
                                                     t.form->Typed->SetFocus();
                                                     t.user.Type(*t.form->Typed, "typed");
                                                 }}),
                         RowName());

// The user chose an entry, then typed on in its text field: the text is the user's, the entry
// stays selected (as a Qt combo box keeps it), and new entries must not take the text away.
// Disabled until TListControl::ItemsChanged gives an editable box its text back whatever the
// selection.
TEST_F(ControlRules, AnEditableDropDownKeepsTheTextTypedAfterAChoiceWhileEntriesAreAdded) {
    // Choosing puts the entry's text into the field, and the X typed after it is appended, giving
    // "Deutsch.txtX".
    user.Choose(*form->Typed, 0);
    user.Type(*form->Typed, "X");
    ASSERT_EQ(form->Typed->Text(), "Deutsch.txtX");
    form->Typed->Items.Add("More.txt");
    EXPECT_EQ(form->Typed->Text(), "Deutsch.txtX");
    EXPECT_EQ(form->Typed->ItemIndex(), 0);
}

// SetText on the editable box selects the entry whose text matches exactly; any other text clears
// the selection but stays in the field. The pick-only box, given a text that is no entry, shows
// "". None of this raises an event.
TEST_F(ControlRules, AnEditableDropDownShowsTheTextOfTheEntrySelectedByProgram) {
    form->Typed->SetItemIndex(1);
    EXPECT_EQ(form->Typed->Text(), "English.txt");
    form->Typed->SetText("Deutsch.txt");
    EXPECT_EQ(form->Typed->ItemIndex(), 0) << "the text of an entry selects it";
    form->Typed->SetText("Other.txt");
    EXPECT_EQ(form->Typed->ItemIndex(), -1);
    EXPECT_EQ(form->Typed->Text(), "Other.txt");
    form->Choice->SetText("R");
    EXPECT_EQ(form->Choice->ItemIndex(), 1);
    form->Choice->SetText("not an entry");
    EXPECT_EQ(form->Choice->ItemIndex(), -1);
    EXPECT_EQ(form->Choice->Text(), "") << "a pick-only box shows entries only";
    EXPECT_EQ(Take(), Events{});
}

// ---------------------------------------------------------------- exits

struct ExitRow {
    const char* name;
    void (*act)(ControlRules&);
    Events expected;
    // Compared with FocusName, so it names the fake widget that holds the focus.
    const char* focus;  // where the focus is afterwards
};
void PrintTo(const ExitRow& row, std::ostream* out) { *out << row.name; }

class LeavingTheEditor : public ControlRules, public testing::WithParamInterface<ExitRow> {};

// From Edit1, with the focus, the user or the program acts; the exit comes first.
TEST_P(LeavingTheEditor, ExitsBeforeWhatMovedTheFocusActs) {
    // The focus moves from Button, which has no exit handler, so this program move logs nothing.
    form->Edit1->SetFocus();
    GetParam().act(*this);
    EXPECT_EQ(Take(), GetParam().expected);
    EXPECT_EQ(FocusName(), GetParam().focus);
}

// The exit runs before the click or change of the control that takes the focus. Clicking Edit1
// again, or Picture, which takes no focus, raises no exit. The program's own focus moves never
// exit, but the user's next move then exits the editor the program moved to.
INSTANTIATE_TEST_SUITE_P(
    Moves, LeavingTheEditor,
    testing::Values(
        ExitRow{"ButtonClicked", [](ControlRules& t) { t.user.Click(*t.form->Button); },
                {"Edit1.Exit", "Button.Click"}, "Button"},
        ExitRow{"CheckBoxClicked", [](ControlRules& t) { t.user.Click(*t.form->Check); },
                {"Edit1.Exit", "Check.Click on"}, "Check"},
        ExitRow{"ListEntryClicked", [](ControlRules& t) { t.user.Choose(*t.form->List, 1); },
                {"Edit1.Exit", "List.Click two"}, "List"},
        ExitRow{"DropDownEntryChosen", [](ControlRules& t) { t.user.Choose(*t.form->Choice, 2); },
                {"Edit1.Exit", "Choice.Change 4"}, "Choice"},
        ExitRow{"OtherEditorClicked", [](ControlRules& t) { t.user.Click(*t.form->Edit2); }, {"Edit1.Exit"}, "Edit2"},
        ExitRow{"TabPressed", [](ControlRules& t) { t.user.PressTab(*t.form); }, {"Edit1.Exit"}, "Edit2"},
        ExitRow{"EditorClickedAgain", [](ControlRules& t) { t.user.Click(*t.form->Edit1); }, {}, "Edit1"},
        ExitRow{"PictureClicked", [](ControlRules& t) { t.user.Click(*t.form->Picture); }, {"Picture.Click"},
                "Edit1"},
        ExitRow{"ProgramMovesTheFocus", [](ControlRules& t) { t.form->Button->SetFocus(); }, {}, "Button"},
        ExitRow{"ProgramMovesTheFocusAndTheUserClicks",
                [](ControlRules& t) {
                    // The program moved the focus into Edit2, so Edit2 is the one the user's click
                    // leaves, and Edit2 exits rather than Edit1.
                    t.form->Edit2->SetFocus();
                    t.user.Click(*t.form->Button);
                },
                {"Edit2.Exit", "Button.Click"}, "Button"}),
    RowName());

struct RefusedRow {
    const char* name;
    void (*act)(ControlRules&);
    // What the same action raises once the editor lets the focus go, and where the focus is then.
    Events oncePermitted;
    // A FocusName value, as in ExitRow.
    const char* focusOncePermitted;
};
void PrintTo(const RefusedRow& row, std::ostream* out) { *out << row.name; }

class RefusedExit : public ControlRules, public testing::WithParamInterface<RefusedRow> {
public:
    // What the actions could change.
    std::tuple<bool, int, int, std::string> State() const {
        // One tuple, so a single EXPECT_EQ compares the four values that an action, had it gone
        // through, would have changed.
        return {form->Check->Checked(), form->List->ItemIndex(), form->Choice->ItemIndex(), form->Edit2->Text()};
    }
};

// The exit handler gives the focus back to the editor: the action that moved the focus does
// not happen, and the focus stays in the editor, as often as the user tries.
TEST_P(RefusedExit, CancelsWhatMovedTheFocus) {
    // Both lists start at entry 0, so the rows' choices of entry 2 would show as a change in
    // State.
    form->List->SetItemIndex(0);
    form->Choice->SetItemIndex(0);
    KeepFocusIn(*form->Edit1, "Edit1");
    form->Edit1->SetFocus();
    const auto before = State();
    // Two attempts show the refusal holds every time, not only for the first move.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE("attempt " + std::to_string(attempt));
        GetParam().act(*this);
        EXPECT_EQ(Take(), Events{"Edit1.Exit"});
        EXPECT_EQ(FocusName(), "Edit1");
        EXPECT_EQ(State(), before);
    }
    // A plain logging handler lets the focus go, so the same action now runs in full.
    form->Edit1->OnExit = [this] { Log("Edit1.Exit"); };
    GetParam().act(*this);
    // The log holds the permitted move's events only, because Take emptied it after each refused
    // attempt.
    EXPECT_EQ(Take(), GetParam().oncePermitted);
    EXPECT_EQ(FocusName(), GetParam().focusOncePermitted);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, RefusedExit,
    testing::Values(
        RefusedRow{"ButtonClick", [](ControlRules& t) { t.user.Click(*t.form->Button); },
                   {"Edit1.Exit", "Button.Click"}, "Button"},
        RefusedRow{"CheckBoxClick", [](ControlRules& t) { t.user.Click(*t.form->Check); },
                   {"Edit1.Exit", "Check.Click on"}, "Check"},
        RefusedRow{"ListEntryClick", [](ControlRules& t) { t.user.Choose(*t.form->List, 2); },
                   {"Edit1.Exit", "List.Click three"}, "List"},
        RefusedRow{"DropDownChoice", [](ControlRules& t) { t.user.Choose(*t.form->Choice, 2); },
                   {"Edit1.Exit", "Choice.Change 4"}, "Choice"},
        RefusedRow{"TabKey", [](ControlRules& t) { t.user.PressTab(*t.form); }, {"Edit1.Exit"}, "Edit2"},
        // Both editors refuse: the focus is not handed to and fro between them.
        RefusedRow{"ClickIntoAnEditorThatKeepsTheFocusToo",
                   [](ControlRules& t) {
                       // Edit1 refuses, so Edit2 is never entered and its refusing exit never
                       // runs. Once Edit1 permits, the focus reaches Edit2 and stays there, with
                       // only Edit1's exit logged.
                       t.KeepFocusIn(*t.form->Edit2, "Edit2");
                       t.user.Click(*t.form->Edit2);
                   },
                   {"Edit1.Exit"}, "Edit2"}),
    RowName());

// An exit that raised a box and gave the focus back to its editor leaves the editor exitable: the
// next move, by the keyboard or the mouse, is one exit, as on the widget sets beneath.
class AfterABox : public ControlRules, public testing::WithParamInterface<ExitRow> {};

TEST_P(AfterABox, TheNextMoveIsOneExit) {
    // refuse is captured by reference. exchange gives true on the first exit and leaves false, so
    // only the first exit shows the box and takes the focus back; later exits just log.
    bool refuse = true;
    form->Edit1->OnExit = [this, &refuse] {
        Log("Edit1.Exit");
        if (!std::exchange(refuse, false)) return;
        Application->MessageBox("Not a number", "Invalid number", TMsgButtons::OK, TMsgIcon::Error);
        form->Edit1->SetFocus();
    };
    // The fake dialogs are told to expect one box answered with OK before anything raises it; the
    // end of the test checks that exactly one box was shown.
    program.Dialogs().ExpectMessageBox(TMsgAnswer::OK);
    form->Edit1->SetFocus();
    // The Tab that the handler refuses, showing the box and putting the focus back in Edit1.
    user.PressTab(*form);
    ASSERT_EQ(Take(), Events{"Edit1.Exit"});
    ASSERT_EQ(FocusName(), "Edit1");

    // The row's move must now raise a single Edit1.Exit, reach its target, and show no second box.
    GetParam().act(*this);
    EXPECT_EQ(Take(), GetParam().expected);
    EXPECT_EQ(FocusName(), GetParam().focus);
    EXPECT_EQ(program.Dialogs().Boxes().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, AfterABox,
    testing::Values(
        ExitRow{"TabPressed", [](ControlRules& t) { t.user.PressTab(*t.form); }, {"Edit1.Exit"}, "Edit2"},
        ExitRow{"OtherEditorClicked", [](ControlRules& t) { t.user.Click(*t.form->Edit2); }, {"Edit1.Exit"}, "Edit2"},
        ExitRow{"ButtonClicked", [](ControlRules& t) { t.user.Click(*t.form->Button); },
                {"Edit1.Exit", "Button.Click"}, "Button"},
        ExitRow{"ListEntryClicked", [](ControlRules& t) { t.user.Choose(*t.form->List, 1); },
                {"Edit1.Exit", "List.Click two"}, "List"}),
    RowName());

// A focus move reported while an exit handler runs (Qt reports even the program's own moves)
// is no exit: the editor left meanwhile does not exit.
TEST_F(ControlRules, FocusMovesWhileAnExitHandlerRunsAreNoExits) {
    // Inside the exit, the focus goes to Edit2 and then a Tab moves it to Check, the next control
    // in tab order. Neither move exits Edit2. The click that caused the exit still clicks Button,
    // yet the focus ends on Check.
    form->Edit1->OnExit = [this] {
        Log("Edit1.Exit");
        form->Edit2->SetFocus();
        user.PressTab(*form);
    };
    form->Edit1->SetFocus();
    user.Click(*form->Button);
    EXPECT_EQ(Take(), (Events{"Edit1.Exit", "Button.Click"}));
    EXPECT_EQ(FocusName(), "Check") << "the Tab moved the focus on from Edit2";

    // Afterwards exits run again.
    form->Edit2->SetFocus();
    // Once the handler has returned, exits work again: the program's SetFocus raises none, and the
    // user's Tab exits Edit2.
    user.PressTab(*form);
    EXPECT_EQ(Take(), Events{"Edit2.Exit"});
}

// ---------------------------------------------------------------- default and cancel buttons

// A dialog-like window: an editor, a check box, a plain button, and in a frame the default
// button Ok and the cancel button Cancel.
class TButtonsForm : public TForm {
public:
    // Ok and Cancel sit inside Frame, with tab orders 0 and 1 within it. Ok is the default button,
    // Cancel the cancel button.
    TButtonsForm() : TForm("ButtonsForm") {
        SetBounds(10, 10, 300, 200);
        Edit = Make<TLabeledEdit>(this, "Edit");
        Edit->SetBounds(8, 24, 80, 21);
        Edit->SetTabOrder(0);
        Check = Make<TCheckBox>(this, "Check");
        Check->SetBounds(8, 60, 80, 17);
        Check->SetTabOrder(1);
        Other = Make<TButton>(this, "Other");
        Other->SetBounds(8, 90, 75, 25);
        Other->SetTabOrder(2);
        Frame = Make<TGroupBox>(this, "Frame");
        Frame->SetBounds(100, 90, 180, 60);
        Frame->SetTabOrder(3);
        Ok = Make<TButton>(Frame, "Ok");
        Ok->SetBounds(8, 20, 75, 25);
        Ok->SetTabOrder(0);
        Ok->SetDefault(true);
        Cancel = Make<TButton>(Frame, "Cancel");
        Cancel->SetBounds(90, 20, 75, 25);
        Cancel->SetTabOrder(1);
        Cancel->SetCancel(true);
    }

    TLabeledEdit* Edit;
    TCheckBox* Check;
    TButton* Other;
    TGroupBox* Frame;
    TButton* Ok;
    TButton* Cancel;
};

// The window shown with the focus in its editor, every handler writing into one log.
class DialogButtons : public testing::Test {
public:
    // Every button logs its own name through the pointer it captured. OnCloseQuery logs too, so
    // any key that tried to close the window would show in the log.
    DialogButtons() {
        Application->CreateForm(form);
        form->Edit->OnExit = [this] { Log("Edit.Exit"); };
        form->Check->OnClick = [this] { Log("Check.Click"); };
        for (TButton* button : {form->Other, form->Ok, form->Cancel})
            button->OnClick = [this, button] { Log(button->Name() + ".Click"); };
        form->OnCloseQuery = [this](bool&) { Log("CloseQuery"); };
        form->Show();
        form->Edit->SetFocus();
    }

    void Log(const std::string& event) { events.push_back(event); }
    Events Take() { return std::exchange(events, {}); }
    std::string FocusName() const {
        const FakeWidget* focus = FakeAs<FakeForm>(*form).Focus();
        return focus != nullptr ? focus->Name() : "(none)";
    }

    FakeProgram program;
    FakeUser user;
    TButtonsForm* form = nullptr;
    Events events;
};

struct ButtonRow {
    const char* name;
    void (*arrange)(DialogButtons&);  // sets the scene, the focus included
    void (*act)(DialogButtons&);
    Events expected;
};
void PrintTo(const ButtonRow& row, std::ostream* out) { *out << row.name; }

class WhatClicksAButton : public DialogButtons, public testing::WithParamInterface<ButtonRow> {};

// Whatever the key or the program clicks, the focus stays where it was: no editor exits.
TEST_P(WhatClicksAButton, ClicksAsTheRulesSayAndLeavesTheFocus) {
    // arrange may move the focus and log; Take discards that, and the focus is recorded only after
    // arrange has run.
    GetParam().arrange(*this);
    Take();
    const std::string focus = FocusName();
    GetParam().act(*this);
    EXPECT_EQ(Take(), GetParam().expected);
    EXPECT_EQ(FocusName(), focus);
    // The window stays shown and the check box stays unchecked, so neither Return on the box nor
    // Escape closes or toggles anything.
    EXPECT_TRUE(FakeAs<FakeForm>(*form).IsVisible());
    EXPECT_FALSE(form->Check->Checked());
}

// As an arrange step it leaves the focus in Edit, where the fixture put it.
void Nothing(DialogButtons&) {}
void Return(DialogButtons& t) { t.user.PressReturn(*t.form); }
void Escape(DialogButtons& t) { t.user.PressEscape(*t.form); }

// Return clicks the focused push button, otherwise the default button, but only while that button
// and its frame are visible and enabled. Escape clicks the cancel button under the same
// conditions. Space clicks only the focused button, and a program click needs a button the user
// could reach.
INSTANTIATE_TEST_SUITE_P(
    Buttons, WhatClicksAButton,
    testing::Values(
        // Return clicks the focused push button, else the default button.
        ButtonRow{"ReturnInAnEditor", Nothing, Return, {"Ok.Click"}},
        ButtonRow{"ReturnOnACheckBox", [](DialogButtons& t) { t.form->Check->SetFocus(); }, Return, {"Ok.Click"}},
        ButtonRow{"ReturnOnAFocusedButton", [](DialogButtons& t) { t.form->Other->SetFocus(); }, Return,
                  {"Other.Click"}},
        ButtonRow{"ReturnOnTheFocusedDefaultButton", [](DialogButtons& t) { t.form->Ok->SetFocus(); }, Return,
                  {"Ok.Click"}},
        ButtonRow{"ReturnOnTheFocusedCancelButton", [](DialogButtons& t) { t.form->Cancel->SetFocus(); }, Return,
                  {"Cancel.Click"}},
        ButtonRow{"ReturnWithoutADefaultButton", [](DialogButtons& t) { t.form->Ok->SetDefault(false); }, Return, {}},
        ButtonRow{"ReturnWithTheDefaultButtonDisabled", [](DialogButtons& t) { t.form->Ok->SetEnabled(false); },
                  Return, {}},
        ButtonRow{"ReturnWithTheDefaultButtonHidden", [](DialogButtons& t) { t.form->Ok->SetVisible(false); },
                  Return, {}},
        ButtonRow{"ReturnWithTheDefaultButtonInAHiddenFrame",
                  [](DialogButtons& t) { t.form->Frame->SetVisible(false); }, Return, {}},
        ButtonRow{"ReturnWithTheDefaultButtonInADisabledFrame",
                  [](DialogButtons& t) { t.form->Frame->SetEnabled(false); }, Return, {}},
        ButtonRow{"ReturnPassesOverADefaultButtonThatCannotBeReached",
                  [](DialogButtons& t) {
                      // Other becomes a second default button but hidden, so Return passes over it
                      // to Ok, which is still a default button.
                      t.form->Other->SetDefault(true);
                      t.form->Other->SetVisible(false);
                  },
                  Return, {"Ok.Click"}},
        // Escape clicks the cancel button, whatever has the focus, and closes nothing itself.
        ButtonRow{"EscapeInAnEditor", Nothing, Escape, {"Cancel.Click"}},
        ButtonRow{"EscapeOnAFocusedButton", [](DialogButtons& t) { t.form->Other->SetFocus(); }, Escape,
                  {"Cancel.Click"}},
        ButtonRow{"EscapeOnTheFocusedDefaultButton", [](DialogButtons& t) { t.form->Ok->SetFocus(); }, Escape,
                  {"Cancel.Click"}},
        ButtonRow{"EscapeWithoutACancelButton", [](DialogButtons& t) { t.form->Cancel->SetCancel(false); }, Escape,
                  {}},
        ButtonRow{"EscapeWithTheCancelButtonDisabled", [](DialogButtons& t) { t.form->Cancel->SetEnabled(false); },
                  Escape, {}},
        ButtonRow{"EscapeWithTheCancelButtonInAHiddenFrame",
                  [](DialogButtons& t) { t.form->Frame->SetVisible(false); }, Escape, {}},
        // The space bar clicks the focused button only.
        ButtonRow{"SpaceOnAFocusedButton", [](DialogButtons& t) { t.form->Other->SetFocus(); },
                  [](DialogButtons& t) { t.user.PressSpace(*t.form->Other); }, {"Other.Click"}},
        // The program's click is the user's, as long as the user could click the button.
        ButtonRow{"ClickByProgram", Nothing, [](DialogButtons& t) { t.form->Other->Click(); }, {"Other.Click"}},
        ButtonRow{"ClickByProgramOnADisabledButton", [](DialogButtons& t) { t.form->Other->SetEnabled(false); },
                  [](DialogButtons& t) { t.form->Other->Click(); }, {}},
        ButtonRow{"ClickByProgramOnAHiddenButton", [](DialogButtons& t) { t.form->Other->SetVisible(false); },
                  [](DialogButtons& t) { t.form->Other->Click(); }, {}},
        ButtonRow{"ClickByProgramOnAButtonInADisabledFrame", [](DialogButtons& t) { t.form->Frame->SetEnabled(false); },
                  [](DialogButtons& t) { t.form->Ok->Click(); }, {}}),
    RowName());

// Only the default flag is drawn: the cancel button has no mark, and moving the default from Ok to
// Other moves the mark with it.
TEST_F(DialogButtons, TheDefaultButtonIsDrawnAsOne) {
    EXPECT_TRUE(FakeAs<FakeButton>(*form->Ok).IsDefault());
    EXPECT_FALSE(FakeAs<FakeButton>(*form->Cancel).IsDefault()) << "a cancel button looks like any other";
    form->Ok->SetDefault(false);
    form->Other->SetDefault(true);
    EXPECT_FALSE(FakeAs<FakeButton>(*form->Ok).IsDefault());
    EXPECT_TRUE(FakeAs<FakeButton>(*form->Other).IsDefault());
}

// The error report is armed before each failing Return. The thrown message becomes the box text,
// and the second Return clicks Ok again, so a throwing handler leaves the default button working.
TEST_F(DialogButtons, AFailingHandlerOfTheDefaultButtonIsReportedAndTheNextReturnClicksAgain) {
    program.Dialogs().ExpectErrorReport();
    form->Ok->OnClick = [this] {
        Log("Ok.Click");
        throw EFileError("cannot write");
    };
    user.PressReturn(*form);
    ASSERT_EQ(program.Dialogs().Boxes().size(), 1u);
    EXPECT_EQ(program.Dialogs().Boxes()[0].text, "cannot write");
    program.Dialogs().ExpectErrorReport();
    user.PressReturn(*form);
    EXPECT_EQ(Take(), (Events{"Ok.Click", "Ok.Click"}));
}

// ---------------------------------------------------------------- failures and teardown

struct FailureRow {
    const char* name;
    void (*arm)(ControlRules&);  // makes one handler throw
    void (*act)(ControlRules&);
    const char* message;
};
void PrintTo(const FailureRow& row, std::ostream* out) { *out << row.name; }

class FailingHandler : public ControlRules, public testing::WithParamInterface<FailureRow> {};

// The failure goes to the default error report, with the application's title; the action's
// own effect stands, and every other handler still runs.
TEST_P(FailingHandler, IsReportedAndTheProgramGoesOn) {
    // The title is set before the failure so the report's caption can be checked.
    Application->SetTitle("Probe");
    GetParam().arm(*this);
    program.Dialogs().ExpectErrorReport();
    GetParam().act(*this);
    // ASSERT stops the test before Boxes()[0] is read if no report was recorded.
    ASSERT_EQ(program.Dialogs().Boxes().size(), 1u);
    EXPECT_EQ(program.Dialogs().Boxes()[0].kind, RecordedBox::Kind::ErrorReport);
    EXPECT_EQ(program.Dialogs().Boxes()[0].text, GetParam().message);
    EXPECT_EQ(program.Dialogs().Boxes()[0].caption, "Probe");

    // After the report, a program change and a user click must still log as usual, showing that
    // handlers keep running after a failure.
    Take();
    form->Button->SetFocus();
    form->Edit2->SetText("after");
    user.Click(*form->Button);
    EXPECT_EQ(Take(), (Events{"Edit2.Change after", "Button.Click"}));
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, FailingHandler,
    testing::Values(
        FailureRow{"CheckBoxClickWithAConversionError",
                   [](ControlRules& t) {
                       // The handler throws, yet the click still checked the box, because the
                       // state changes before OnClick runs.
                       t.form->Check->OnClick = [] { throw EConvertError("'x' is not a valid integer value"); };
                   },
                   [](ControlRules& t) {
                       t.user.Click(*t.form->Check);
                       EXPECT_TRUE(t.form->Check->Checked());
                   },
                   "'x' is not a valid integer value"},
        FailureRow{"EditorChangeWithAStandardError",
                   [](ControlRules& t) { t.form->Edit1->OnChange = [] { throw std::runtime_error("no room"); }; },
                   [](ControlRules& t) {
                       // The new text stands even though OnChange threw.
                       t.form->Edit1->SetText("12");
                       EXPECT_EQ(t.form->Edit1->Text(), "12");
                   },
                   "no room"},
        FailureRow{"ListClickWithSomethingThatIsNoError",
                   [](ControlRules& t) { t.form->List->OnClick = [] { throw 42; }; },
                   [](ControlRules& t) {
                       t.user.Choose(*t.form->List, 2);
                       EXPECT_EQ(t.form->List->ItemIndex(), 2);
                   },
                   ""},
        FailureRow{"DropDownChangeWithAFileError",
                   [](ControlRules& t) { t.form->Choice->OnChange = [] { throw EFileError("cannot open"); }; },
                   [](ControlRules& t) { t.user.Choose(*t.form->Choice, 1); }, "cannot open"},
        FailureRow{"PictureClickWithAFileError",
                   [](ControlRules& t) { t.form->Picture->OnClick = [] { throw EFileError("picture handler failed"); }; },
                   [](ControlRules& t) { t.user.Click(*t.form->Picture); }, "picture handler failed"},
        FailureRow{"ExitWithAConversionError",
                   [](ControlRules& t) { t.form->Edit1->OnExit = [] { throw EConvertError("'' is no number"); }; },
                   [](ControlRules& t) {
                       // An exit raised by Tab throws; the report stands in for the handler that
                       // failed.
                       t.form->Edit1->SetFocus();
                       t.user.PressTab(*t.form);
                   },
                   "'' is no number"}),
    RowName());

// While the window is torn down, whatever its widgets still report reaches no handler.
// ---------------------------------------------------------------- marks

// A hint note is a line of the tooltip below the hint, kept apart from it; a bold label keeps its
// left edge; a list box's bold entries are drawn plain again when its items are replaced, and an
// entry it does not have is none of them. None of it raises a handler.
TEST_F(ControlRules, MarksAreTheProgramsAndRaiseNothing) {
    // SetHintNote adds the note as a second tooltip line after the hint. A new hint keeps the
    // note, an empty note removes the line, and a note with no hint is the whole tooltip.
    form->Edit1->SetShowHint(true);
    form->Edit1->SetHint("1 to 50000");
    form->Edit1->SetHintNote("Backup: 1000");
    EXPECT_EQ(FakeOf(*form->Edit1).Hint(), "1 to 50000\nBackup: 1000");
    form->Edit1->SetHint("1 bis 50000");
    EXPECT_EQ(FakeOf(*form->Edit1).Hint(), "1 bis 50000\nBackup: 1000") << "a new hint keeps the note";
    form->Edit1->SetHintNote("");
    EXPECT_EQ(FakeOf(*form->Edit1).Hint(), "1 bis 50000");
    form->Edit2->SetShowHint(true);
    form->Edit2->SetHintNote("Backup: 7");
    EXPECT_EQ(FakeOf(*form->Edit2).Hint(), "Backup: 7") << "a note without a hint is the whole tooltip";

    // Left is read before bolding, so the check shows that making the label bold does not move it.
    const int left = form->Edit1->EditLabel().Left();
    form->Edit1->EditLabel().SetBold(true);
    EXPECT_TRUE(FakeAs<FakeLabel>(form->Edit1->EditLabel()).Bold());
    EXPECT_EQ(form->Edit1->EditLabel().Left(), left);
    form->Check->SetBold(true);
    EXPECT_TRUE(FakeAs<FakeCheckBox>(*form->Check).Bold());

    // Entry 7 does not exist in the three-entry list, so marking it does nothing. Adding an entry
    // keeps the existing marks, while Assign clears them in both the control and the widget.
    form->List->SetItemBold(1, true);
    form->List->SetItemBold(7, true);
    EXPECT_TRUE(form->List->ItemBold(1));
    EXPECT_FALSE(form->List->ItemBold(7));
    EXPECT_TRUE(FakeAs<FakeList>(*form->List).ItemBold(1));
    form->List->Items.Add("four");
    EXPECT_TRUE(form->List->ItemBold(1)) << "an entry added keeps the others' marks";
    form->List->Items.Assign(TStringList({"five", "six"}));
    EXPECT_FALSE(form->List->ItemBold(1));
    EXPECT_FALSE(FakeAs<FakeList>(*form->List).ItemBold(1));
    EXPECT_TRUE(Take().empty());
}

// OnCloseQuery and OnClose log as well, so any handler reached during destruction would show in
// the log.
TEST_F(ControlRules, NoHandlerRunsWhileTheWindowIsDestroyed) {
    form->OnCloseQuery = [this](bool&) { Log("CloseQuery"); };
    form->OnClose = [this](TCloseAction&) { Log("Close"); };
    form->Edit1->SetFocus();
    bool acted = false;
    // The window is a TForm only by then: its controls are reached through what was taken before.
    TForm& window = *form;
    // The control pointers are copied before destruction starts, because form can no longer serve
    // as a TProbeForm by then.
    struct {
        TLabeledEdit* Edit1;
        TCheckBox* Check;
        TListBox* List;
        TComboBox* Choice;
        TButton* Button;
    } controls{form->Edit1, form->Check, form->List, form->Choice, form->Button};
    // With Button as both the default and the cancel button, Return and Escape each have a button
    // they would click.
    form->Button->SetDefault(true);
    form->Button->SetCancel(true);
    // WidgetDestroyed is called for each widget destroyed; exchange makes the whole set of user
    // actions run only on the first call.
    program.Widgets().WidgetDestroyed = [&](FakeWidget&) {
        if (std::exchange(acted, true)) return;
        user.Type(*controls.Edit1, "7");
        user.Click(*controls.Check);
        user.Choose(*controls.List, 1);
        user.Choose(*controls.Choice, 1);
        user.Click(*controls.Button);
        user.PressReturn(window);
        user.PressEscape(window);
        // Asking to close the window would raise OnCloseQuery if the window still took events.
        user.RequestClose(window);
    };
    Application->DestroyForms();
    // Cleared so the hook, which captures this test's locals by reference, is never called after
    // the test ends.
    program.Widgets().WidgetDestroyed = nullptr;
    EXPECT_TRUE(acted);
    EXPECT_EQ(Take(), Events{});
}

}  // namespace
