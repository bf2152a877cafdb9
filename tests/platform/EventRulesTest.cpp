// The event rules that the program's handlers rely on, checked on the widget set beneath (Qt's
// widgets on Linux, Windows' own controls in the Windows build): the user's input arrives as
// the toolkit's own mouse and keyboard events and goes through its own handling, Tab keys
// included.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/SysUtils.h"
#include "tests/platform/ProbeForm.h"
#include "tests/support/FormTesting.h"
#include "tests/support/NamedRows.h"
#include "tests/support/ScriptedDialogs.h"

namespace {

// ---------------------------------------------------------------- changes of text and state

TEST_F(EventRules, EditorChangesAfterEveryChangeOfItsTextByUserOrProgram) {
    ASSERT_TRUE(ShowActive(*form));
    // A program's SetText raises Change just as the user's typing does.
    form->Edit1->SetText("12");
    // Take returns the events logged since its previous call, so each expectation sees only what
    // the step before it raised.
    EXPECT_EQ(Take(), Events{"Edit1.Change"});
    form->Edit1->SetText("12");
    EXPECT_EQ(Take(), Events{}) << "the same text is no change";

    form->Edit1->SetFocus();
    ASSERT_TRUE(HoldsKeyboardFocus(*form->Edit1));
    // End puts the caret after "12", so the typed "3" is appended.
    PressKey(Key::End);
    TypeText("3");
    EXPECT_EQ(Take(), Events{"Edit1.Change"});
    EXPECT_EQ(form->Edit1->Text(), "123");
    PressKey(Key::Backspace);
    EXPECT_EQ(Take(), Events{"Edit1.Change"}) << "deleting is a change too";
    EXPECT_EQ(form->Edit1->Text(), "12");

    // An editor in a frame reports to the same window.
    form->Edit2->SetFocus();
    TypeText("7");
    EXPECT_EQ(Take(), Events{"Edit2.Change"});
    EXPECT_EQ(form->Edit2->Text(), "7");
}

TEST_F(EventRules, CheckBoxClicksAfterEveryChangeOfItsStateAndNotForTheStateItHas) {
    ASSERT_TRUE(ShowActive(*form));
    form->Check->SetFocus();
    // Focusing may log events of its own; this Take discards them before the checks.
    Take();
    // The program's SetChecked raises Click when the state changes. A second call with the same
    // state raises none.
    form->Check->SetChecked(true);
    EXPECT_EQ(Take(), Events{"Check.Click"});
    form->Check->SetChecked(true);
    EXPECT_EQ(Take(), Events{});
    EXPECT_TRUE(form->Check->Checked());

    // A mouse click and Space each toggle the state and raise one Click.
    ClickInto(*form->Check);
    EXPECT_EQ(Take(), Events{"Check.Click"});
    EXPECT_FALSE(form->Check->Checked());
    PressKey(Key::Space);
    EXPECT_EQ(Take(), Events{"Check.Click"});
    EXPECT_TRUE(form->Check->Checked());
    form->Check->SetChecked(false);
    EXPECT_EQ(Take(), Events{"Check.Click"});
    EXPECT_FALSE(form->Check->Checked());
}

TEST_F(EventRules, SelectionsChangeOnlyForTheUser) {
    ASSERT_TRUE(ShowActive(*form));
    form->Button->SetFocus();
    Take();
    EXPECT_EQ(form->Choice->ItemIndex(), -1) << "filling selects nothing";
    EXPECT_EQ(form->List->ItemIndex(), -1);

    // Selecting before the items exist, clearing, refilling and selecting again are all program
    // steps, and none of them may log an event.
    form->Choice->SetItemIndex(1);
    form->Choice->Items.Clear();
    for (const char* item : {"a", "b", "c"}) form->Choice->Items.Add(item);
    form->Choice->SetItemIndex(2);
    form->List->SetItemIndex(1);
    form->List->Items.Clear();
    for (const char* item : {"x", "y", "z"}) form->List->Items.Add(item);
    form->List->SetItemIndex(0);
    form->Editable->SetItemIndex(1);
    form->Editable->Items.Assign(TStringList({"Deutsch.txt", "English.txt", "Fran\xE7" "ais.txt"}));
    HandlePendingEvents();
    EXPECT_EQ(Take(), Events{}) << "selecting, emptying and filling by program raise nothing";
    EXPECT_EQ(form->Choice->ItemIndex(), 2);
    EXPECT_EQ(form->List->ItemIndex(), 0);

    form->Choice->SetFocus();
    // Up from entry 2 selects entry 1 and logs one Change.
    PressKey(Key::Up);
    EXPECT_EQ(Take(), Events{"Choice.Change"});
    EXPECT_EQ(form->Choice->ItemIndex(), 1);
    EXPECT_EQ(form->Choice->Text(), "b");
    // The first Up reaches entry 0 and the second finds nothing above it, so only one Change is
    // logged.
    PressKey(Key::Up);
    PressKey(Key::Up);
    EXPECT_EQ(Take(), Events{"Choice.Change"}) << "past the first entry nothing changes";
    EXPECT_EQ(form->Choice->ItemIndex(), 0);

    // The mouse opens the list, and chooses in it.
    ChooseEntry(*form->Choice, 2);
    EXPECT_EQ(Take(), Events{"Choice.Change"});
    EXPECT_EQ(form->Choice->ItemIndex(), 2);
    EXPECT_FALSE(ListIsOpen(*form->Choice));

    form->List->SetFocus();
    PressKey(Key::Down);
    EXPECT_EQ(Take(), Events{"List.Click"});
    EXPECT_EQ(form->List->ItemIndex(), 1);

    ClickListEntry(*form->List, 2);
    EXPECT_EQ(Take(), Events{"List.Click"});
    EXPECT_EQ(form->List->ItemIndex(), 2);
    ClickListEntry(*form->List, 2);
    EXPECT_EQ(Take(), Events{}) << "the entry already chosen is no new choice";
    EXPECT_EQ(form->List->ItemIndex(), 2);
}

// The program reads the text when told of the choice (Windows' own box fills its text field
// only after telling of it).
TEST_F(EventRules, AnEditableDropDownHoldsTheChosenEntryWhenItTellsOfTheChoice) {
    ASSERT_TRUE(ShowActive(*form));
    // Starting from entry 0 makes choosing entry 1 a change. The handler logs the text the box
    // holds when it runs, so "English.txt" shows the text was already set.
    form->Editable->SetItemIndex(0);
    form->Button->SetFocus();
    form->Editable->OnChange = [this] { Log("Editable.Change " + form->Editable->Text()); };
    ChooseEntry(*form->Editable, 1);
    EXPECT_EQ(Take(), Events{"Editable.Change English.txt"});
    EXPECT_EQ(ShownText(*form->Editable), "English.txt");
}

// ---------------------------------------------------------------- the wheel

TEST_F(EventRules, TheWheelActsOnlyOnTheDropDownThatHasTheFocus) {
    ASSERT_TRUE(ShowActive(*form));
    form->Choice->SetItemIndex(0);
    form->Edit1->SetFocus();
    Take();
    // Turned over a box that lacks the focus, the wheel neither changes its entry nor moves the
    // focus out of Edit1.
    TurnWheelOver(*form->Choice, 1);
    EXPECT_EQ(form->Choice->ItemIndex(), 0) << "a drop-down without the focus ignores the wheel";
    EXPECT_EQ(Take(), Events{});
    EXPECT_TRUE(form->Edit1->Focused());
    EXPECT_TRUE(HoldsKeyboardFocus(*form->Edit1));

    // The click opens the list and CloseList shuts it without a choice, leaving the box focused
    // and its entry unchanged.
    ClickInto(*form->Choice);
    CloseList(*form->Choice);
    EXPECT_EQ(Take(), Events{"Edit1.Exit"}) << "the exit runs when the drop-down takes the focus";
    ASSERT_TRUE(HoldsKeyboardFocus(*form->Choice));
    TurnWheelOver(*form->Choice, 1);
    EXPECT_EQ(form->Choice->ItemIndex(), 1);
    EXPECT_EQ(Take(), Events{"Choice.Change"}) << "the wheel on the focused box is the user's choice";
    TurnWheelOver(*form->Choice, -1);
    EXPECT_EQ(form->Choice->ItemIndex(), 0);
    EXPECT_EQ(Take(), Events{"Choice.Change"});
}

// ---------------------------------------------------------------- exits

TEST_F(EventRules, EditorExitsWhenTheFocusMovesToAnotherControlOfTheWindow) {
    ASSERT_TRUE(ShowActive(*form));
    form->Edit1->SetText("5");
    form->Edit1->SetFocus();
    Take();
    // Tab from Edit1 lands on Edit2 inside the frame, the next stop in the tab order.
    PressTab();
    EXPECT_TRUE(form->Edit2->Focused()) << "Tab goes into the frame";
    EXPECT_TRUE(HoldsKeyboardFocus(*form->Edit2));
    EXPECT_EQ(Take(), Events{"Edit1.Exit"});
    EXPECT_EQ(form->Edit1->Text(), "5") << "the Tab key types nothing";
    EXPECT_EQ(form->Edit2->Text(), "");

    form->Edit1->SetFocus();
    EXPECT_EQ(Take(), Events{}) << "the program's own move is no exit";
    ClickInto(*form->Button);
    EXPECT_EQ(Take(), (Events{"Edit1.Exit", "Button.Click"})) << "the exit runs before the click";
    EXPECT_TRUE(HoldsKeyboardFocus(*form->Button));

    form->Edit1->SetFocus();
    Take();
    // A click on a list entry also moves the focus, so the exit comes first, then the list's
    // Click.
    ClickListEntry(*form->List, 1);
    EXPECT_EQ(Take(), (Events{"Edit1.Exit", "List.Click"}));
    EXPECT_TRUE(form->List->Focused());

    form->Edit2->SetFocus();
    Take();
    ClickInto(*form->Check);
    EXPECT_EQ(Take(), (Events{"Edit2.Exit", "Check.Click"})) << "out of the frame's editor, to its check box";

    form->Edit2->SetFocus();
    Take();
    ClickInto(*form->Edit1);
    EXPECT_EQ(Take(), Events{"Edit2.Exit"}) << "from an editor to another";
    EXPECT_TRUE(HoldsKeyboardFocus(*form->Edit1));
    ClickInto(*form->Edit1);
    EXPECT_EQ(Take(), Events{}) << "a click into the editor that has the focus leaves nothing";
}

TEST_F(EventRules, AClickIntoTheTextOfAnEditableDropDownIsAMoveToTheDropDown) {
    ASSERT_TRUE(ShowActive(*form));
    form->Edit1->SetFocus();
    Take();
    // A click into the editable drop-down's text field is a move to the drop-down itself: Edit1
    // exits and the focus ends in Editable.
    ClickInto(*form->Editable);
    EXPECT_EQ(Take(), Events{"Edit1.Exit"});
    EXPECT_TRUE(form->Editable->Focused());
    EXPECT_FALSE(form->Edit1->Focused());
    EXPECT_TRUE(HoldsKeyboardFocus(*form->Editable));

    ClickInto(*form->Button);
    EXPECT_EQ(Take(), Events{"Button.Click"}) << "the editor was left before: no second exit";

    // From here Edit1's exit takes the focus back, refusing the move.
    form->Edit1->OnExit = [this] {
        Log("Edit1.Exit");
        form->Edit1->SetFocus();
    };
    form->Edit1->SetFocus();
    ClickInto(*form->Editable);
    EXPECT_EQ(Take(), Events{"Edit1.Exit"});
    EXPECT_TRUE(form->Edit1->Focused()) << "a refused move keeps the focus in the editor";
    EXPECT_TRUE(HoldsKeyboardFocus(*form->Edit1));
}

TEST_F(EventRules, FocusLeavingForAnotherWindowIsNoExit) {
    ASSERT_TRUE(ShowActive(*form));
    form->Edit1->SetFocus();
    Take();
    // Activating another window takes the keyboard but logs no exit. Back in the window the focus
    // returns to Edit1, and the exit waits for the first move inside the window, the click below.
    OtherWindow other;
    EXPECT_TRUE(other.Activate());
    EXPECT_FALSE(HoldsKeyboardFocus(*form->Edit1));
    EXPECT_TRUE(ShowActive(*form));
    EXPECT_TRUE(form->Edit1->Focused());
    EXPECT_TRUE(HoldsKeyboardFocus(*form->Edit1)) << "back in the window, the focus is where it was";
    EXPECT_EQ(Take(), Events{});
    
    ClickInto(*form->Button);
    EXPECT_EQ(Take(), (Events{"Edit1.Exit", "Button.Click"}));
}

TEST_F(EventRules, AnExitThatTakesTheFocusBackCancelsTheClickThatCausedIt) {
    ASSERT_TRUE(ShowActive(*form));
    // The exit takes the focus back, so each click below must leave its target as it was: no
    // button Click, no new list entry, no tick and no open list.
    form->Edit1->OnExit = [this] {
        Log("Edit1.Exit");
        form->Edit1->SetFocus();
    };
    form->List->SetItemIndex(0);
    form->Edit1->SetFocus();
    Take();

    ClickInto(*form->Button);
    EXPECT_EQ(Take(), Events{"Edit1.Exit"});
    EXPECT_TRUE(form->Edit1->Focused());
    EXPECT_TRUE(HoldsKeyboardFocus(*form->Edit1));

    ClickListEntry(*form->List, 2);
    EXPECT_EQ(Take(), Events{"Edit1.Exit"});
    EXPECT_EQ(form->List->ItemIndex(), 0);
    EXPECT_TRUE(HoldsKeyboardFocus(*form->Edit1));

    ClickInto(*form->Check);
    EXPECT_EQ(Take(), Events{"Edit1.Exit"});
    EXPECT_FALSE(form->Check->Checked());

    ClickInto(*form->Choice);
    EXPECT_EQ(Take(), Events{"Edit1.Exit"});
    EXPECT_FALSE(ListIsOpen(*form->Choice)) << "the drop-down's list stays closed";
    EXPECT_TRUE(HoldsKeyboardFocus(*form->Edit1));

    // Once the editor lets the focus go, clicks act again.
    form->Edit1->OnExit = [this] { Log("Edit1.Exit"); };
    ClickInto(*form->Button);
    EXPECT_EQ(Take(), (Events{"Edit1.Exit", "Button.Click"}));
}

// A message box that an exit shows runs a message loop of its own, in which the release of the
// button that was pressed may come, or never reach the control.
TEST_F(EventRules, AClickThatAnExitCancelsStaysCancelledWhereverItsReleaseGoes) {
    ASSERT_TRUE(ShowActive(*form));
    form->Edit1->OnExit = [this] {
        Log("Edit1.Exit");
        // Running pending events inside the exit lets the button's release arrive while the exit
        // runs, as it can in a message box's own loop.
        HandlePendingEvents();
        form->Edit1->SetFocus();
    };
    form->Edit1->SetFocus();
    Take();
    ClickInto(*form->Button);
    EXPECT_EQ(Take(), Events{"Edit1.Exit"}) << "released while the exit ran";
    EXPECT_TRUE(HoldsKeyboardFocus(*form->Edit1));

    // The button is pressed but never released; the exit still runs and nothing clicks.
    PressMouseOver(*form->Button);
    EXPECT_EQ(Take(), Events{"Edit1.Exit"}) << "never released on the button";

    // The user clicks again, and the editor lets the focus go: the click acts.
    form->Edit1->OnExit = [this] { Log("Edit1.Exit"); };
    ClickInto(*form->Button);
    EXPECT_EQ(Take(), (Events{"Edit1.Exit", "Button.Click"}));
}

TEST_F(EventRules, AClickReleasedWhileAnAcceptingExitRunsActsWhole) {
    ASSERT_TRUE(ShowActive(*form));
    // This exit also runs pending events, but it lets the focus go.
    form->Edit1->OnExit = [this] {
        Log("Edit1.Exit");
        HandlePendingEvents();
    };
    form->Edit1->SetFocus();
    Take();
    ClickInto(*form->Button);
    EXPECT_EQ(Take(), (Events{"Edit1.Exit", "Button.Click"}));
    EXPECT_TRUE(HoldsKeyboardFocus(*form->Button));
    EXPECT_FALSE(ButtonLooksPressed(*form->Button)) << "the button is not left pressed";

    // An entry chosen during such an exit is kept as well.
    form->Edit1->SetFocus();
    ClickListEntry(*form->List, 2);
    EXPECT_EQ(Take(), (Events{"Edit1.Exit", "List.Click"}));
    EXPECT_EQ(form->List->ItemIndex(), 2);
    EXPECT_FALSE(ButtonLooksPressed(*form->Button));
}

TEST_F(EventRules, TabRaisesTheExitAndARefusedTabLeavesTheFocusInTheEditor) {
    ASSERT_TRUE(ShowActive(*form));
    // Edit2's exit refuses the move by taking the focus back.
    form->Edit2->OnExit = [this] {
        Log("Edit2.Exit");
        form->Edit2->SetFocus();
    };
    form->Edit2->SetText("8");
    form->Edit2->SetFocus();
    Take();
    PressTab();
    EXPECT_EQ(Take(), Events{"Edit2.Exit"});
    EXPECT_TRUE(form->Edit2->Focused());
    EXPECT_TRUE(HoldsKeyboardFocus(*form->Edit2));
    EXPECT_EQ(form->Edit2->Text(), "8") << "a refused Tab types nothing either";

    form->Edit2->OnExit = [this] { Log("Edit2.Exit"); };
    // Once the exit accepts, Tab moves on to Check, the next stop after Edit2.
    PressTab();
    EXPECT_EQ(Take(), Events{"Edit2.Exit"});
    EXPECT_TRUE(form->Check->Focused());
    EXPECT_TRUE(HoldsKeyboardFocus(*form->Check));
    PressTab();
    EXPECT_EQ(Take(), Events{}) << "leaving a check box is no exit";
    EXPECT_TRUE(HoldsKeyboardFocus(*form->Choice));
}

// Edit1 refuses and keeps the focus, so Edit2 never receives it. Its own refusing exit, which
// would send the focus back again, never runs, and only one exit is logged.
TEST_F(EventRules, TwoEditorsThatBothKeepTheFocusDoNotHandItToAndFro) {
    ASSERT_TRUE(ShowActive(*form));
    form->Edit1->OnExit = [this] {
        Log("Edit1.Exit");
        form->Edit1->SetFocus();
    };
    form->Edit2->OnExit = [this] {
        Log("Edit2.Exit");
        form->Edit2->SetFocus();
    };
    form->Edit1->SetFocus();
    ClickInto(*form->Edit2);
    EXPECT_EQ(Take(), Events{"Edit1.Exit"});
    EXPECT_TRUE(form->Edit1->Focused());
    EXPECT_TRUE(HoldsKeyboardFocus(*form->Edit1));
}

// A box that an exit raises takes the activation from the window; once it has closed and the
// exit has set the focus back into the editor, the window is the active one again, and the next
// move of the focus, by whatever key or click, is one exit.
class DesktopBoxesScope {
public:
    // Installs the desktop's real dialogs and keeps the ones set before for the destructor to put
    // back. The closer's lambda closes any message box that shows text, so a real modal box ends
    // without a user.
    DesktopBoxesScope()
        : scripted_(Application->SetDialogs(CreateDesktopDialogs())), closer_([] {
              if (!OpenMessageBoxText().empty()) CloseOpenMessageBox();
          }) {}
    ~DesktopBoxesScope() { Application->SetDialogs(std::move(scripted_)); }

private:
    std::unique_ptr<IModalDialogs> scripted_;
    RepeatedCheck closer_;
};

struct LeaveRow {
    const char* name;
    // A captureless lambda, turned into a plain function pointer, that moves the focus away from
    // Edit1 once the refused exit is over.
    void (*leave)(TProbeForm&);
    // The events that move must log: one exit, plus a click where the target is a button or a list
    // entry.
    Events expected;
};
void PrintTo(const LeaveRow& row, std::ostream* out) { *out << row.name; }

// The EventRules fixture with a LeaveRow parameter.
class LeavingAfterABox : public EventRules, public testing::WithParamInterface<LeaveRow> {};

TEST_P(LeavingAfterABox, IsOneExitWhateverMovesTheFocus) {
    ASSERT_TRUE(ShowActive(*form));
    DesktopBoxesScope boxes;
    bool refuse = true;
    form->Edit1->OnExit = [&] {
        Log("Edit1.Exit");
        // std::exchange returns the old flag and clears it. Only the first exit shows the box and
        // takes the focus back; later ones log and let the focus go.
        if (!std::exchange(refuse, false)) return;
        // A real modal box, closed by the scope's closer, takes the activation from the window
        // while it is open.
        Application->MessageBox("Not a number", "Invalid number", TMsgButtons::OK, TMsgIcon::Error);
        form->Edit1->SetFocus();
    };
    form->Edit1->SetFocus();
    Take();
    PressTab();
    EXPECT_EQ(Take(), Events{"Edit1.Exit"});
    ASSERT_TRUE(form->Edit1->Focused());
    ASSERT_TRUE(HoldsKeyboardFocus(*form->Edit1)) << "the keyboard is back in the editor";

    // Each way of leaving must give exactly the row's events, with no second exit left over from
    // the box.
    GetParam().leave(*form);
    EXPECT_EQ(Take(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingAfterABox,
    testing::Values(LeaveRow{"Tab", [](TProbeForm&) { PressTab(); }, {"Edit1.Exit"}},
                    LeaveRow{"ShiftTab", [](TProbeForm&) { PressShiftTab(); }, {"Edit1.Exit"}},
                    LeaveRow{"AClickIntoAnotherEditor", [](TProbeForm& form) { ClickInto(*form.Edit2); }, {"Edit1.Exit"}},
                    LeaveRow{"AClickOnAButton",
                             [](TProbeForm& form) { ClickButton(*form.Button); },
                             {"Edit1.Exit", "Button.Click"}},
                    LeaveRow{"AClickOnAListEntry",
                             [](TProbeForm& form) { ClickListEntry(*form.List, 1); },
                             {"Edit1.Exit", "List.Click"}}),
    RowName());

// ---------------------------------------------------------------- the dialog keys

struct KeyRow {
    const char* name;
    const char* focus;  // the control that has the focus when the key is pressed
    Key key;
    // The log the key must leave: the one click it causes.
    Events expected;
};
void PrintTo(const KeyRow& row, std::ostream* out) { *out << row.name; }

// The EventRules fixture run once for each key row.
class DialogKeys : public EventRules, public testing::WithParamInterface<KeyRow> {};

// Return clicks the focused button, else the default button Ok; Escape the cancel button. The
// key acts once, types nothing, moves no focus (so no editor exits) and toggles nothing.
TEST_P(DialogKeys, ClickTheFocusedDefaultOrCancelButtonOnce) {
    ASSERT_TRUE(ShowActive(*form));
    // Texts in both editors and in the editable drop-down let the test see that the key typed
    // nothing and chose nothing.
    form->Edit1->SetText("5");
    form->Edit2->SetText("6");
    form->Editable->SetText("typed");
    // The control is found by name; a wrong name stops the row here.
    TControl* focus = form->FindControl(GetParam().focus);
    ASSERT_NE(focus, nullptr);
    focus->SetFocus();
    ASSERT_TRUE(HoldsKeyboardFocus(*focus));
    Take();
    PressKey(GetParam().key);
    // Handles the events the key left pending, so a click delivered later still reaches the log
    // before it is read.
    HandlePendingEvents();
    EXPECT_EQ(Take(), GetParam().expected);
    EXPECT_TRUE(focus->Focused());
    EXPECT_TRUE(HoldsKeyboardFocus(*focus));
    EXPECT_EQ(form->Edit1->Text(), "5");
    EXPECT_EQ(form->Edit2->Text(), "6");
    EXPECT_EQ(form->Editable->Text(), "typed");
    EXPECT_EQ(form->Editable->ItemIndex(), -1) << "the typed text is no choice";
    EXPECT_FALSE(form->Check->Checked());
    EXPECT_TRUE(ShownOnScreen(*form));
}

// Return goes to a focused button, Cancel included, and to Ok anywhere else. Escape goes to Cancel
// even when Ok or another button has the focus. Space clicks only the focused button.
INSTANTIATE_TEST_SUITE_P(
    Keys, DialogKeys,
    testing::Values(KeyRow{"ReturnInAnEditor", "Edit1", Key::Return, {"Ok.Click"}},
                    KeyRow{"KeypadEnterInAnEditorInAFrame", "Edit2", Key::Enter, {"Ok.Click"}},
                    KeyRow{"ReturnOnACheckBox", "Check", Key::Return, {"Ok.Click"}},
                    KeyRow{"ReturnOnADropDownList", "Choice", Key::Return, {"Ok.Click"}},
                    KeyRow{"ReturnInAnEditableDropDown", "Editable", Key::Return, {"Ok.Click"}},
                    KeyRow{"ReturnOnAListBox", "List", Key::Return, {"Ok.Click"}},
                    KeyRow{"ReturnOnAFocusedButton", "Button", Key::Return, {"Button.Click"}},
                    KeyRow{"KeypadEnterOnAFocusedButton", "Button", Key::Enter, {"Button.Click"}},
                    KeyRow{"ReturnOnTheFocusedDefaultButton", "Ok", Key::Return, {"Ok.Click"}},
                    KeyRow{"ReturnOnTheFocusedCancelButton", "Cancel", Key::Return, {"Cancel.Click"}},
                    KeyRow{"EscapeInAnEditor", "Edit1", Key::Escape, {"Cancel.Click"}},
                    KeyRow{"EscapeInAnEditableDropDown", "Editable", Key::Escape, {"Cancel.Click"}},
                    KeyRow{"EscapeOnADropDownList", "Choice", Key::Escape, {"Cancel.Click"}},
                    KeyRow{"EscapeOnAListBox", "List", Key::Escape, {"Cancel.Click"}},
                    KeyRow{"EscapeOnAFocusedButton", "Button", Key::Escape, {"Cancel.Click"}},
                    KeyRow{"EscapeOnTheFocusedDefaultButton", "Ok", Key::Escape, {"Cancel.Click"}},
                    KeyRow{"SpaceOnAFocusedButton", "Button", Key::Space, {"Button.Click"}},
                    KeyRow{"SpaceOnTheFocusedDefaultButton", "Ok", Key::Space, {"Ok.Click"}}),
    RowName());

TEST_F(EventRules, WithoutADefaultOrCancelButtonTheUserCanReachTheKeysDoNothing) {
    // A close attempt would log CloseQuery, so an empty log also shows that neither key tried to
    // close the window.
    form->OnCloseQuery = [this](bool&) { Log("CloseQuery"); };
    ASSERT_TRUE(ShowActive(*form));
    form->Edit1->SetFocus();
    // First no button can take the keys, with Ok disabled and Cancel hidden. Then both are usable
    // again but are no longer default or cancel.
    form->Ok->SetEnabled(false);
    form->Cancel->SetVisible(false);
    Take();
    PressKey(Key::Return);
    PressKey(Key::Escape);
    EXPECT_EQ(Take(), Events{});

    form->Ok->SetEnabled(true);
    form->Ok->SetDefault(false);
    form->Cancel->SetVisible(true);
    form->Cancel->SetCancel(false);
    PressKey(Key::Return);
    PressKey(Key::Escape);
    EXPECT_EQ(Take(), Events{}) << "Escape closes no window by itself";
    EXPECT_TRUE(ShownOnScreen(*form));
    EXPECT_TRUE(HoldsKeyboardFocus(*form->Edit1));
}

// The open list of a drop-down closes on either key, and the window's buttons stay untouched.
TEST_F(EventRules, AnOpenDropDownListTakesReturnAndEscapeItself) {
    ASSERT_TRUE(ShowActive(*form));
    form->Choice->SetItemIndex(1);
    form->Choice->SetFocus();
    Take();
    // Each key shuts the open list and keeps entry 1 with no Change; no Ok or Cancel click is
    // logged.
    for (const Key key : {Key::Escape, Key::Return}) {
        SCOPED_TRACE(key == Key::Escape ? "Escape" : "Return");
        ClickInto(*form->Choice);
        ASSERT_TRUE(ListIsOpen(*form->Choice));
        PressKey(key);
        HandlePendingEvents();
        EXPECT_FALSE(ListIsOpen(*form->Choice));
        EXPECT_EQ(Take(), Events{});
        EXPECT_EQ(form->Choice->ItemIndex(), 1);
        // Qt's offscreen platform gives the window back no keyboard focus after a popup.
        EXPECT_TRUE(form->Choice->Focused());
    }
}

TEST_F(EventRules, TheDefaultButtonLooksLikeOne) {
    // Only the default button looks like one, and the look follows SetDefault when another button
    // takes the role.
    EXPECT_TRUE(LooksLikeDefaultButton(*form->Ok));
    EXPECT_FALSE(LooksLikeDefaultButton(*form->Button));
    EXPECT_FALSE(LooksLikeDefaultButton(*form->Cancel)) << "a cancel button looks like any other";
    form->Ok->SetDefault(false);
    form->Button->SetDefault(true);
    EXPECT_FALSE(LooksLikeDefaultButton(*form->Ok));
    EXPECT_TRUE(LooksLikeDefaultButton(*form->Button));
}

// ---------------------------------------------------------------- the window's life

TEST_F(EventRules, CloseQueryMayRefuseAndOnCloseFollowsOnlyAnAcceptedClose) {
    bool allow = false;
    form->OnCloseQuery = [&](bool& canClose) {
        Log("CloseQuery");
        canClose = allow;
    };
    form->OnClose = [this](TCloseAction&) { Log("Close"); };
    ASSERT_TRUE(ShowActive(*form));

    // Both Close and RequestClose ask OnCloseQuery, and a refusal leaves the window shown.
    form->Close();
    EXPECT_EQ(Take(), Events{"CloseQuery"});
    EXPECT_TRUE(ShownOnScreen(*form));

    RequestClose(*form);
    EXPECT_EQ(Take(), Events{"CloseQuery"});
    EXPECT_TRUE(ShownOnScreen(*form));

    // Once the close is accepted, OnClose follows and the window hides. As this is the main form,
    // the application is also marked terminated.
    allow = true;
    RequestClose(*form);
    EXPECT_EQ(Take(), (Events{"CloseQuery", "Close"}));
    EXPECT_FALSE(ShownOnScreen(*form));
    EXPECT_TRUE(Application->Terminated()) << "closing the main form ends the program";
}

TEST_F(EventRules, AWindowShownTheFirstTimeGivesTheFocusToItsFirstControl) {
    ASSERT_TRUE(ShowActive(*form));
    // Edit1 is the first stop of the tab order, which wraps from Cancel back to Edit1.
    EXPECT_TRUE(Eventually([this] { return form->Edit1->Focused(); })) << FocusedControlName() << " has it";
    EXPECT_TRUE(HoldsKeyboardFocus(*form->Edit1));
    EXPECT_EQ(Take(), Events{});
}

TEST_F(EventRules, ShowRunsOnceBeforeTheWindowFirstBecomesVisible) {
    // The handler logs whether the window was visible when it ran. A single "Show.hidden" after
    // Show, Hide, Show means it ran once, before the first appearance.
    form->OnShow = [this] { Log(ShownOnScreen(*form) ? "Show.visible" : "Show.hidden"); };
    form->Show();
    form->Hide();
    form->Show();
    EXPECT_EQ(Take(), Events{"Show.hidden"});
    EXPECT_TRUE(ShownOnScreen(*form));
}

TEST_F(EventRules, AWindowClosedWhileBeingShownNeverAppears) {
    // Closing from OnShow keeps the window from appearing, and the form reports itself closed once
    // pending events have run.
    form->OnShow = [this] { form->Close(); };
    form->Show();
    HandlePendingEvents();
    EXPECT_FALSE(ShownOnScreen(*form));
    EXPECT_TRUE(form->Closed());
}

TEST_F(EventRules, CreateRunsOnceAfterAllControlsExist) {
    // One recorded creation, made with the controls already there.
    EXPECT_EQ(form->createdWithControls, std::vector<bool>{true});
}

TEST_F(EventRules, AFailingHandlerIsReportedAndTheProgramGoesOn) {
    ScriptedDialogsScope dialogs;
    // Two error reports are expected, one for each throwing handler below.
    dialogs->ExpectErrorReport();
    dialogs->ExpectErrorReport();
    Application->SetTitle("Probe");
    // An EConvertError's message becomes the report's text, with the application title as its
    // caption. A thrown int is no error object and gives an empty text.
    form->Button->OnClick = [] { throw EConvertError("'x' is not a valid integer value"); };
    form->Check->OnClick = [] { throw 42; };
    ASSERT_TRUE(ShowActive(*form));
    form->Button->SetFocus();
    ClickInto(*form->Button);
    ClickInto(*form->Check);
    // Both throws reach the error report and the window stays shown, so the program goes on.
    ASSERT_EQ(dialogs->Boxes().size(), 2u);
    EXPECT_EQ(dialogs->Boxes()[0].text, "'x' is not a valid integer value");
    EXPECT_EQ(dialogs->Boxes()[0].caption, "Probe");
    EXPECT_EQ(dialogs->Boxes()[1].text, "") << "what is no error object has no message";
    // The check box keeps the tick its click gave, although its handler threw.
    EXPECT_TRUE(form->Check->Checked());
    EXPECT_TRUE(ShownOnScreen(*form));
}

// ---------------------------------------------------------------- look and order

TEST_F(EventRules, TheLabelOfAnEditorSitsAboveIt) {
    form->Edit2->EditLabel().SetCaption("Masse");
    // In the frame the label starts at 8 and its bottom edge plus 3 pixels reaches 32. On screen
    // it must then sit on the editor's left edge, the same 3 pixels above it.
    EXPECT_EQ(form->Edit2->EditLabel().Left(), 8);
    EXPECT_EQ(form->Edit2->EditLabel().Top() + form->Edit2->EditLabel().Height() + 3, 32);
    EXPECT_GT(form->Edit2->EditLabel().Width(), 0);
    const ShownBox label = ShownBounds(form->Edit2->EditLabel());
    const ShownBox editor = ShownBounds(*form->Edit2);
    EXPECT_EQ(label.left, editor.left);
    EXPECT_EQ(label.top + label.height + 3, editor.top) << "3 pixels above the editor, in its frame";
}

// Ctrl with a letter reaches the window's OnShortCut from the control the focus is in, with no
// exit and no typing, whether the window acts on it or not.
TEST_F(EventRules, ControlWithALetterReachesTheWindowAndWhatItLeavesGoesOn) {
    ASSERT_TRUE(ShowActive(*form));
    std::string letters;
    // Only S is handled, yet Q also reaches the window and types nothing.
    form->OnShortCut = [&letters](TShortCut key, bool& handled) {
        letters += key.Letter;
        handled = key.Letter == 'S';
    };
    form->Edit1->SetText("12");
    form->Edit1->SetFocus();
    Take();
    PressControlKey('S');
    EXPECT_EQ(letters, "S");
    EXPECT_EQ(form->Edit1->Text(), "12");
    EXPECT_TRUE(HoldsKeyboardFocus(*form->Edit1));
    PressControlKey('Q');
    EXPECT_EQ(letters, "SQ") << "the window hears a letter it leaves";
    EXPECT_EQ(form->Edit1->Text(), "12") << "and nothing is typed for it";
    EXPECT_TRUE(HoldsKeyboardFocus(*form->Edit1));
    EXPECT_TRUE(Take().empty()) << "no exit, no change, no click";
}

// The window hears Ctrl with a letter before the control: an editor's own undo never runs for a
// Ctrl+Z the window acts on, and Shift comes with the letter.
TEST_F(EventRules, TheWindowHearsControlLettersBeforeTheEditor) {
    ASSERT_TRUE(ShowActive(*form));
    std::vector<TShortCut> keys;
    // Z, Shift+Z and Y are handled, so the editor's own handling never sees them and "123" stays.
    form->OnShortCut = [&keys](TShortCut key, bool& handled) {
        keys.push_back(key);
        handled = key.Letter == 'Z' || key.Letter == 'Y';
    };
    form->Edit1->SetText("12");
    form->Edit1->SetFocus();
    PressKey(Key::End);
    TypeText("3");
    ASSERT_EQ(form->Edit1->Text(), "123");
    PressControlKey('Z');
    // The second argument adds Shift, which the shortcut records as {'Z', true}.
    PressControlKey('Z', true);
    PressControlKey('Y');
    EXPECT_EQ(form->Edit1->Text(), "123") << "the editor undid nothing";
    EXPECT_EQ(keys, (std::vector<TShortCut>{{'Z'}, {'Z', true}, {'Y'}}));
    EXPECT_TRUE(HoldsKeyboardFocus(*form->Edit1));
}

TEST_F(EventRules, TabFollowsTheTabOrderThroughTheFrame) {
    ASSERT_TRUE(ShowActive(*form));
    form->Edit1->SetFocus();
    // The forward order runs through the frame's Edit2 and Check and wraps from Cancel to Edit1;
    // Shift+Tab walks it backwards.
    const std::vector<TControl*> expected = {form->Edit2,    form->Check, form->Choice, form->List, form->Button,
                                             form->Editable, form->Ok,    form->Cancel, form->Edit1};
    for (TControl* next : expected) {
        PressTab();
        EXPECT_TRUE(HoldsKeyboardFocus(*next)) << "expected " << next->Name();
        EXPECT_TRUE(next->Focused()) << "expected " << next->Name();
    }
    const std::vector<TControl*> backwards = {form->Cancel, form->Ok,    form->Editable, form->Button, form->List,
                                              form->Choice, form->Check, form->Edit2,    form->Edit1};
    for (TControl* previous : backwards) {
        PressShiftTab();
        EXPECT_TRUE(HoldsKeyboardFocus(*previous)) << "back to " << previous->Name();
    }
}

TEST_F(EventRules, FocusOrderFollowsTabOrderIntoFramesNotTheOrderOfMaking) {
    Application->DestroyForms();
    // The controls are made in the order Last, Frame, Inner2, Inner1, First, Disabled. The tab
    // orders give First, then the frame's Inner1 and Inner2, skipping the disabled button, then
    // Last.
    struct TNested : TForm {
        TNested() : TForm("Nested") {
            SetBounds(10, 10, 300, 200);
            Last = Make<TButton>(this, "Last");
            Last->SetBounds(8, 150, 60, 25);
            Last->SetTabOrder(2);
            Frame = Make<TGroupBox>(this, "Frame");
            Frame->SetBounds(8, 8, 200, 100);
            Frame->SetTabOrder(1);
            Inner2 = Make<TLabeledEdit>(Frame, "Inner2");
            Inner2->SetBounds(8, 60, 50, 21);
            Inner2->SetTabOrder(1);
            Inner1 = Make<TLabeledEdit>(Frame, "Inner1");
            Inner1->SetBounds(8, 24, 50, 21);
            Inner1->SetTabOrder(0);
            First = Make<TComboBox>(this, "First", TComboBoxStyle::csDropDownList);
            First->SetBounds(220, 8, 60, 21);
            First->SetTabOrder(0);
            Disabled = Make<TButton>(Frame, "Disabled");
            Disabled->SetBounds(100, 24, 60, 25);
            Disabled->SetTabOrder(2);
            Disabled->SetEnabled(false);
        }
        TButton* Last;
        TGroupBox* Frame;
        TLabeledEdit* Inner1;
        TLabeledEdit* Inner2;
        TComboBox* First;
        TButton* Disabled;
    }* nested = nullptr;
    Application->CreateForm(nested);
    ASSERT_TRUE(ShowActive(*nested));
    nested->First->SetFocus();
    const std::vector<TControl*> expected = {nested->Inner1, nested->Inner2, nested->Last, nested->First};
    for (TControl* next : expected) {
        PressTab();
        EXPECT_TRUE(HoldsKeyboardFocus(*next)) << "expected " << next->Name();
    }
}

// ---------------------------------------------------------------- texts and lists

TEST_F(EventRules, TextsCrossTheWidgetBoundaryInCodePage1252) {
    std::string everyByte;
    // Every byte value except 0, CR and LF goes through the editor and comes back unchanged.
    for (int byte = 1; byte < 256; ++byte)
        if (byte != '\r' && byte != '\n') everyByte.push_back(static_cast<char>(byte));
    form->Edit1->SetText(everyByte);
    EXPECT_EQ(form->Edit1->Text(), everyByte);
    // Caption bytes in code page 1252 come out on screen as their UTF-8 sequences.
    form->Check->SetCaption("Gr\xF6\xDF" "e");
    EXPECT_EQ(ShownText(*form->Check), "Gr\xC3\xB6\xC3\x9F" "e") << "in UTF-8";
}

TEST_F(EventRules, TheEditableDropDownKeepsItsTextWhileItsItemsAreReplaced) {
    TComboBox* box = form->Editable;
    EXPECT_EQ(box->Text(), "");
    // Selecting entry 0 sets the text. A typed text then survives both adding an item and
    // replacing all items, both as stored and as shown, and logs no Change.
    box->SetItemIndex(0);
    EXPECT_EQ(box->Text(), "Deutsch.txt");
    box->SetText("typed");
    box->Items.Add("More.txt");
    EXPECT_EQ(box->Text(), "typed");
    box->Items.Assign(TStringList({"Other.txt"}));
    EXPECT_EQ(box->Text(), "typed");
    EXPECT_EQ(ShownText(*box), "typed");
    HandlePendingEvents();
    EXPECT_EQ(Take(), Events{});
}

// The scripted dialogs record each box: first the message box with its caption, buttons and icon,
// then the open dialog with its filter as the recorded text.
TEST(Dialogs, MessageBoxesAndTheOpenDialogGoThroughTheReplaceableInterface) {
    ScriptedDialogsScope dialogs;
    dialogs->ExpectMessageBox(TMsgAnswer::No);
    dialogs->ExpectOpenDialog("/games/vc/gta-vc.exe");
    EXPECT_EQ(Application->MessageBox("Save?", "Wendrix", TMsgButtons::YesNoCancel, TMsgIcon::Question),
              TMsgAnswer::No);
    TOpenDialog dialog;
    dialog.Filter = "gta-vc.exe|gta-vc.exe";
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, "/games/vc/gta-vc.exe");
    ASSERT_EQ(dialogs->Boxes().size(), 2u);
    EXPECT_EQ(dialogs->Boxes()[0].caption, "Wendrix");
    EXPECT_EQ(dialogs->Boxes()[0].buttons, TMsgButtons::YesNoCancel);
    EXPECT_EQ(dialogs->Boxes()[0].icon, TMsgIcon::Question);
    EXPECT_EQ(dialogs->Boxes()[1].text, "gta-vc.exe|gta-vc.exe");
}

}  // namespace
