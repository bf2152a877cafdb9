// The event rules that the program's handlers rely on, checked on the Win32 widget set with
// Windows' own controls: the user's input arrives as the window messages a mouse and a
// keyboard make, and goes through the message loop's own handling, Tab keys included.
#include "tests/support/win32/Win32Input.h"
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/SysUtils.h"
#include "tests/support/FormTesting.h"
#include "tests/support/ScriptedDialogs.h"

namespace {

using Events = std::vector<std::string>;

// ---------------------------------------------------------------- what the widget set shows

void CloseDropDown(const TControl& box) {
    // CB_SHOWDROPDOWN with FALSE hides the box's list. Tests call this after a click has opened
    // the list, so the list is gone before they look at focus and events.
    SendMessageW(Handle(box), CB_SHOWDROPDOWN, FALSE, 0);
    Process();
}

// The text the tooltip of a control's window shows for it; empty when it shows none.
std::wstring HintShownFor(const TControl& control) {
    // The lambda passed to EnumThreadWindows captures nothing, so it can convert to a plain
    // callback. The form's window to match goes in, and the tooltip found comes out, through this
    // struct's address in the LPARAM.
    struct Search {
        HWND owner;
        HWND tooltip = nullptr;
    } search{Handle(*control.OwnerForm())};
    // Only the top-level windows of this thread are visited. The callback returns FALSE to stop at
    // the first tooltip owned by the control's form, and TRUE to go on. If none matches, tooltip
    // stays null and the hint counts as empty.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            auto& found = *reinterpret_cast<Search*>(data);
            wchar_t name[64]{};
            GetClassNameW(window, name, 64);
            // The class name is compared case-insensitively with the common-controls tooltip
            // class. A tooltip belonging to another form on the same thread fails the owner check
            // and is skipped.
            if (lstrcmpiW(name, TOOLTIPS_CLASSW) != 0 || GetWindow(window, GW_OWNER) != found.owner) return TRUE;
            found.tooltip = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    if (search.tooltip == nullptr) return {};
    wchar_t text[256]{};
    // The tool is found by the pair of the control's parent window and the control's own handle as
    // its id. The 256 sent with TTM_GETTEXTW is the buffer size in characters. The buffer starts
    // zeroed, so a tool without text gives an empty string.
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = GetParent(Handle(control));
    tool.uId = reinterpret_cast<UINT_PTR>(Handle(control));
    tool.lpszText = text;
    SendMessageW(search.tooltip, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&tool));
    return text;
}

// ---------------------------------------------------------------- the probe window

// A small window with a control of each kind that has events, some of them in a frame.
class TProbeForm : public TForm {
public:
    // Edit2 and Check are children of the group box, and the rest are children of the form. Tab
    // orders count within each parent: the form has Edit1, Frame, Choice, List, Button, Editable,
    // and the frame has Edit2, Check. The Tab tests depend on this layout.
    TProbeForm() : TForm("ProbeForm") {
        SetBounds(10, 10, 440, 320);
        Edit1 = Make<TLabeledEdit>(this, "Edit1");
        Edit1->SetBounds(8, 24, 80, 21);
        Edit1->SetTabOrder(0);
        Frame = Make<TGroupBox>(this, "Frame");
        Frame->SetBounds(100, 8, 180, 90);
        Frame->SetTabOrder(1);
        Frame->SetCaption("Frame");
        Edit2 = Make<TLabeledEdit>(Frame, "Edit2");
        Edit2->SetBounds(8, 32, 80, 21);
        Edit2->SetTabOrder(0);
        Check = Make<TCheckBox>(Frame, "Check");
        Check->SetBounds(8, 62, 80, 17);
        Check->SetTabOrder(1);
        Check->SetCaption("Check");
        // Choice is a drop-down list with no text field, and Editable has an editable text field.
        // Some tests need one style and some the other.
        Choice = Make<TComboBox>(this, "Choice", TComboBoxStyle::csDropDownList);
        Choice->SetBounds(8, 110, 80, 21);
        Choice->SetTabOrder(2);
        for (const char* item : {"F", "R", "4"}) Choice->Items.Add(item);
        List = Make<TListBox>(this, "List");
        List->SetBounds(300, 8, 100, 120);
        List->SetTabOrder(3);
        for (const char* item : {"one", "two", "three"}) List->Items.Add(item);
        Button = Make<TButton>(this, "Button");
        Button->SetBounds(8, 250, 80, 25);
        Button->SetTabOrder(4);
        Button->SetCaption("Button");
        Editable = Make<TComboBox>(this, "Editable", TComboBoxStyle::csDropDown);
        Editable->SetBounds(100, 110, 120, 21);
        Editable->SetTabOrder(5);
        Editable->Items.Assign(TStringList({"Deutsch.txt", "English.txt"}));
    }

    // These are set once in the constructor, and every test reaches the controls through them.
    TLabeledEdit* Edit1;
    TGroupBox* Frame;
    TLabeledEdit* Edit2;
    TCheckBox* Check;
    TComboBox* Choice;
    TListBox* List;
    TButton* Button;
    TComboBox* Editable;
};

// Each test gets a fresh probe form whose handlers append their name to events. Take hands the
// list over and empties it, so each check sees only what happened since the previous Take.
// TearDown destroys the forms and then calls Process, so the next test starts without them.
class Win32EventRules : public testing::Test {
protected:
    void SetUp() override {
        // CreateForm gets the null pointer and sets it, so form is usable only from here on.
        Application->CreateForm(form);
        form->Edit1->OnChange = [this] { Log("Edit1.Change"); };
        form->Edit1->OnExit = [this] { Log("Edit1.Exit"); };
        form->Edit2->OnChange = [this] { Log("Edit2.Change"); };
        form->Edit2->OnExit = [this] { Log("Edit2.Exit"); };
        form->Check->OnClick = [this] { Log("Check.Click"); };
        form->Choice->OnChange = [this] { Log("Choice.Change"); };
        form->List->OnClick = [this] { Log("List.Click"); };
        form->Button->OnClick = [this] { Log("Button.Click"); };
        form->Editable->OnChange = [this] { Log("Editable.Change"); };
    }
    void TearDown() override {
        Application->DestroyForms();
        Process();
    }

    void Log(const std::string& event) { events.push_back(event); }
    // std::exchange returns the collected events and leaves an empty list behind.
    Events Take() { return std::exchange(events, {}); }

    TProbeForm* form = nullptr;
    Events events;
};

// ---------------------------------------------------------------- changes of text and state

TEST_F(Win32EventRules, EditorChangesAfterEveryChangeOfItsTextByUserOrProgram) {
    ASSERT_TRUE(ShowActive(*form));
    // A text set by the program raises Change just as typing does, but only when it differs. The
    // second "12" equals the first, so it raises nothing.
    form->Edit1->SetText("12");
    EXPECT_EQ(Take(), Events{"Edit1.Change"});
    form->Edit1->SetText("12");
    EXPECT_EQ(Take(), Events{}) << "the same text is no change";

    form->Edit1->SetFocus();
    ASSERT_TRUE(HoldsFocus(*form->Edit1));
    // End puts the caret after "12", so the typed "3" gives "123". Backspace then removes it
    // again.
    PressVirtualKey(VK_END);
    Type(L"3");
    EXPECT_EQ(Take(), Events{"Edit1.Change"});
    EXPECT_EQ(form->Edit1->Text(), "123");
    PressVirtualKey(VK_BACK);
    EXPECT_EQ(Take(), Events{"Edit1.Change"}) << "deleting is a change too";
    EXPECT_EQ(form->Edit1->Text(), "12");

    // An editor in a frame reports to the same window.
    form->Edit2->SetFocus();
    Type(L"7");
    EXPECT_EQ(Take(), Events{"Edit2.Change"});
    EXPECT_EQ(form->Edit2->Text(), "7");
}

TEST_F(Win32EventRules, CheckBoxClicksAfterEveryChangeOfItsStateAndNotForTheStateItHas) {
    ASSERT_TRUE(ShowActive(*form));
    form->Check->SetFocus();
    // This drops the events of the focus move, so the next check sees only what SetChecked caused.
    Take();
    form->Check->SetChecked(true);
    EXPECT_EQ(Take(), Events{"Check.Click"});
    form->Check->SetChecked(true);
    EXPECT_EQ(Take(), Events{});
    // BM_GETCHECK reads the native control, which shows that its state follows SetChecked.
    EXPECT_EQ(SendMessageW(Handle(*form->Check), BM_GETCHECK, 0, 0), BST_CHECKED);

    // A click turns the box off and Space turns it on again. Each user toggle raises exactly one
    // Click.
    ClickInto(*form->Check);
    EXPECT_EQ(Take(), Events{"Check.Click"});
    EXPECT_FALSE(form->Check->Checked());
    PressVirtualKey(VK_SPACE);
    EXPECT_EQ(Take(), Events{"Check.Click"});
    EXPECT_TRUE(form->Check->Checked());
    form->Check->SetChecked(false);
    EXPECT_EQ(Take(), Events{"Check.Click"});
    EXPECT_EQ(SendMessageW(Handle(*form->Check), BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(Win32EventRules, SelectionsChangeOnlyForTheUser) {
    ASSERT_TRUE(ShowActive(*form));
    form->Button->SetFocus();
    Take();
    EXPECT_EQ(form->Choice->ItemIndex(), -1) << "filling selects nothing";
    EXPECT_EQ(form->List->ItemIndex(), -1);

    // Index 1 is chosen before Clear and dropped with the old items. After the refill, index 2
    // selects the third new entry, and CB_GETCURSEL checks that the native box agrees.
    form->Choice->SetItemIndex(1);
    form->Choice->Items.Clear();
    for (const char* item : {"a", "b", "c"}) form->Choice->Items.Add(item);
    form->Choice->SetItemIndex(2);
    form->List->SetItemIndex(1);
    form->List->Items.Clear();
    for (const char* item : {"x", "y", "z"}) form->List->Items.Add(item);
    form->List->SetItemIndex(0);
    form->Editable->SetItemIndex(1);
    // The literal is split after the escape because a hex escape would otherwise also take the
    // letter "a" that follows.
    form->Editable->Items.Assign(TStringList({"Deutsch.txt", "English.txt", "Fran\xE7" "ais.txt"}));
    Process();
    EXPECT_EQ(Take(), Events{}) << "selecting, emptying and filling by program raise nothing";
    EXPECT_EQ(form->Choice->ItemIndex(), 2);
    EXPECT_EQ(form->List->ItemIndex(), 0);
    EXPECT_EQ(SendMessageW(Handle(*form->Choice), CB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(SendMessageW(Handle(*form->List), LB_GETCURSEL, 0, 0), 0);

    form->Choice->SetFocus();
    // Choice stands at index 2. One Up moves it to 1 ("b") with one Change. The next Up reaches 0,
    // and the last Up is stopped at the first entry, so the pair raises only one Change.
    PressVirtualKey(VK_UP);
    EXPECT_EQ(Take(), Events{"Choice.Change"});
    EXPECT_EQ(form->Choice->ItemIndex(), 1);
    EXPECT_EQ(form->Choice->Text(), "b");
    PressVirtualKey(VK_UP);
    PressVirtualKey(VK_UP);
    EXPECT_EQ(Take(), Events{"Choice.Change"}) << "past the first entry nothing changes";
    EXPECT_EQ(form->Choice->ItemIndex(), 0);

    // The mouse opens the list, and chooses in it.
    ClickInto(*form->Choice);
    COMBOBOXINFO opened{};
    opened.cbSize = sizeof opened;
    ASSERT_TRUE(GetComboBoxInfo(Handle(*form->Choice), &opened));
    ASSERT_TRUE(IsWindowVisible(opened.hwndList));
    EXPECT_EQ(Take(), Events{}) << "opening the list chooses nothing";
    RECT entry{};
    // LB_GETITEMRECT returns entry 2's rectangle in the list's client coordinates, and the click
    // goes to its middle. For example, top 26 and bottom 39 give y = 65 / 2 = 32.
    ASSERT_NE(SendMessageW(opened.hwndList, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&entry)), LB_ERR);
    ClickAt(opened.hwndList, {(entry.left + entry.right) / 2, (entry.top + entry.bottom) / 2});
    EXPECT_EQ(Take(), Events{"Choice.Change"});
    EXPECT_EQ(form->Choice->ItemIndex(), 2);
    EXPECT_FALSE(IsWindowVisible(opened.hwndList));

    form->List->SetFocus();
    PressVirtualKey(VK_DOWN);
    // A list box reports the user's choice through Click, not Change. This holds for keys as well
    // as the mouse.
    EXPECT_EQ(Take(), Events{"List.Click"});
    EXPECT_EQ(form->List->ItemIndex(), 1);

    ClickListEntry(*form->List, 2);
    EXPECT_EQ(Take(), Events{"List.Click"});
    EXPECT_EQ(form->List->ItemIndex(), 2);
    ClickListEntry(*form->List, 2);
    EXPECT_EQ(Take(), Events{}) << "the entry already chosen is no new choice";
    EXPECT_EQ(form->List->ItemIndex(), 2);
}

// Windows' own box fills its text field only after telling of the choice; the program reads
// the text when told.
TEST_F(Win32EventRules, AnEditableDropDownHoldsTheChosenEntryWhenItTellsOfTheChoice) {
    ASSERT_TRUE(ShowActive(*form));
    form->Editable->SetItemIndex(0);
    // The handler is replaced only after SetItemIndex(0). That way it logs the box's text as it
    // reads at the moment the Change arrives.
    form->Editable->OnChange = [this] { Log("Editable.Change " + form->Editable->Text()); };
    ChooseEntry(*form->Editable, 1);
    EXPECT_EQ(Take(), Events{"Editable.Change English.txt"});
    EXPECT_EQ(WindowTextOf(Handle(*form->Editable)), L"English.txt");
}

// ---------------------------------------------------------------- the wheel

TEST_F(Win32EventRules, TheWheelActsOnlyOnTheDropDownThatHasTheFocus) {
    ASSERT_TRUE(ShowActive(*form));
    form->Choice->SetItemIndex(0);
    form->Edit1->SetFocus();
    Take();
    // Wheel direction 1 moves a focused box from index 0 to 1, and -1 moves it back. A box without
    // the focus keeps its index and leaves the focus where it was.
    TurnWheelOver(*form->Choice, 1);
    EXPECT_EQ(form->Choice->ItemIndex(), 0) << "a drop-down without the focus ignores the wheel";
    EXPECT_EQ(Take(), Events{});
    EXPECT_TRUE(form->Edit1->Focused());
    EXPECT_TRUE(HoldsFocus(*form->Edit1));

    // The click opens the list and the call after it closes the list. Edit1's exit is logged by
    // the time both have run.
    ClickInto(*form->Choice);
    CloseDropDown(*form->Choice);
    EXPECT_EQ(Take(), Events{"Edit1.Exit"}) << "the exit runs when the drop-down takes the focus";
    ASSERT_TRUE(HoldsFocus(*form->Choice));
    TurnWheelOver(*form->Choice, 1);
    EXPECT_EQ(form->Choice->ItemIndex(), 1);
    EXPECT_EQ(Take(), Events{"Choice.Change"}) << "the wheel on the focused box is the user's choice";
    TurnWheelOver(*form->Choice, -1);
    EXPECT_EQ(form->Choice->ItemIndex(), 0);
    EXPECT_EQ(Take(), Events{"Choice.Change"});
}

// ---------------------------------------------------------------- exits

TEST_F(Win32EventRules, EditorExitsWhenTheFocusMovesToAnotherControlOfTheWindow) {
    ASSERT_TRUE(ShowActive(*form));
    form->Edit1->SetText("5");
    form->Edit1->SetFocus();
    Take();
    // Edit1 has tab order 0. The next stop is the frame (1), whose first control is Edit2.
    PressTab();
    EXPECT_TRUE(form->Edit2->Focused()) << "Tab goes into the frame";
    EXPECT_TRUE(HoldsFocus(*form->Edit2));
    EXPECT_EQ(Take(), Events{"Edit1.Exit"});
    EXPECT_EQ(form->Edit1->Text(), "5") << "the Tab key types nothing";
    EXPECT_EQ(form->Edit2->Text(), "");

    // Moves made by the program raise no Exit. Only moves made by the user do, and then the Exit
    // comes before the event of the click that caused it.
    form->Edit1->SetFocus();
    EXPECT_EQ(Take(), Events{}) << "the program's own move is no exit";
    ClickInto(*form->Button);
    EXPECT_EQ(Take(), (Events{"Edit1.Exit", "Button.Click"})) << "the exit runs before the click";
    EXPECT_TRUE(HoldsFocus(*form->Button));

    form->Edit1->SetFocus();
    Take();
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
    EXPECT_TRUE(HoldsFocus(*form->Edit1));
    // The second click lands in the editor that already has the focus, so nothing is logged.
    ClickInto(*form->Edit1);
    EXPECT_EQ(Take(), Events{}) << "a click into the editor that has the focus leaves nothing";
}

TEST_F(Win32EventRules, AClickIntoTheTextOfAnEditableDropDownIsAMoveToTheDropDown) {
    ASSERT_TRUE(ShowActive(*form));
    form->Edit1->SetFocus();
    Take();
    // The text field of a drop-down with an editable field is a separate edit window inside the
    // box. A click on it must still count as a move to Editable, and run Edit1's exit just once.
    ClickInto(*form->Editable);
    EXPECT_EQ(Take(), Events{"Edit1.Exit"});
    EXPECT_TRUE(form->Editable->Focused());
    EXPECT_FALSE(form->Edit1->Focused());
    EXPECT_TRUE(HoldsFocus(*form->Editable));

    ClickInto(*form->Button);
    EXPECT_EQ(Take(), Events{"Button.Click"}) << "the editor was left before: no second exit";

    // By calling SetFocus inside its own exit, the editor refuses the move. The focus must stay in
    // Edit1, and Editable must not get it.
    form->Edit1->OnExit = [this] {
        Log("Edit1.Exit");
        form->Edit1->SetFocus();
    };
    form->Edit1->SetFocus();
    ClickInto(*form->Editable);
    EXPECT_EQ(Take(), Events{"Edit1.Exit"});
    EXPECT_TRUE(form->Edit1->Focused()) << "a refused move keeps the focus in the editor";
    EXPECT_TRUE(HoldsFocus(*form->Edit1));
}

TEST_F(Win32EventRules, FocusLeavingForAnotherWindowIsNoExit) {
    ASSERT_TRUE(ShowActive(*form));
    form->Edit1->SetFocus();
    Take();
    // This is a plain Win32 top-level window in the same thread, outside the form set. Activating
    // it takes the keyboard focus away without any Exit.
    const HWND other = CreateWindowExW(0, L"STATIC", L"Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 500, 10, 100, 100,
                                       nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(Activate(other));
    EXPECT_FALSE(HoldsFocus(*form->Edit1));
    EXPECT_TRUE(Activate(Handle(*form)));
    EXPECT_TRUE(form->Edit1->Focused());
    EXPECT_TRUE(HoldsFocus(*form->Edit1)) << "back in the window, the focus is where it was";
    EXPECT_EQ(Take(), Events{});
    // The other window is destroyed before the click, so only the form is involved in the pending
    // Exit that the click raises.
    DestroyWindow(other);

    ClickInto(*form->Button);
    EXPECT_EQ(Take(), (Events{"Edit1.Exit", "Button.Click"}));
}

TEST_F(Win32EventRules, AnExitThatTakesTheFocusBackCancelsTheClickThatCausedIt) {
    ASSERT_TRUE(ShowActive(*form));
    // Every click below should be cancelled by this refusing exit: no Click, no change of
    // selection or check, and no open list.
    form->Edit1->OnExit = [this] {
        Log("Edit1.Exit");
        form->Edit1->SetFocus();
    };
    // Index 0 is set first, so the cancelled click on entry 2 can be seen to leave the list alone.
    form->List->SetItemIndex(0);
    form->Edit1->SetFocus();
    Take();

    ClickInto(*form->Button);
    EXPECT_EQ(Take(), Events{"Edit1.Exit"});
    EXPECT_TRUE(form->Edit1->Focused());
    EXPECT_TRUE(HoldsFocus(*form->Edit1));

    ClickListEntry(*form->List, 2);
    EXPECT_EQ(Take(), Events{"Edit1.Exit"});
    EXPECT_EQ(form->List->ItemIndex(), 0);
    EXPECT_TRUE(HoldsFocus(*form->Edit1));

    ClickInto(*form->Check);
    EXPECT_EQ(Take(), Events{"Edit1.Exit"});
    EXPECT_FALSE(form->Check->Checked());

    ClickInto(*form->Choice);
    EXPECT_EQ(Take(), Events{"Edit1.Exit"});
    COMBOBOXINFO choice{};
    choice.cbSize = sizeof choice;
    ASSERT_TRUE(GetComboBoxInfo(Handle(*form->Choice), &choice));
    EXPECT_FALSE(IsWindowVisible(choice.hwndList)) << "the drop-down's list stays closed";
    EXPECT_TRUE(HoldsFocus(*form->Edit1));

    // Once the editor lets the focus go, clicks act again.
    form->Edit1->OnExit = [this] { Log("Edit1.Exit"); };
    ClickInto(*form->Button);
    EXPECT_EQ(Take(), (Events{"Edit1.Exit", "Button.Click"}));
}

// A message box that an exit shows runs a message loop of its own, in which the release of the
// button that was pressed may come, or never reach the control.
TEST_F(Win32EventRules, AClickThatAnExitCancelsStaysCancelledWhereverItsReleaseGoes) {
    ASSERT_TRUE(ShowActive(*form));
    form->Edit1->OnExit = [this] {
        Log("Edit1.Exit");
        // Process inside the exit lets the mouse release that ClickInto queued be handled while
        // the exit is still running, before the exit takes the focus back.
        Process();
        form->Edit1->SetFocus();
    };
    form->Edit1->SetFocus();
    Take();
    ClickInto(*form->Button);
    EXPECT_EQ(Take(), Events{"Edit1.Exit"}) << "released while the exit ran";
    EXPECT_TRUE(HoldsFocus(*form->Edit1));

    RECT button{};
    GetClientRect(Handle(*form->Button), &button);
    // Here the button is pressed and never released, at half its client height (12 for a client 25
    // high). The cancelled press must not turn into a click later.
    PressAt(Handle(*form->Button), {Px(4), button.bottom / 2});
    EXPECT_EQ(Take(), Events{"Edit1.Exit"}) << "never released on the button";

    // The user clicks again, and the editor lets the focus go: the click acts.
    form->Edit1->OnExit = [this] { Log("Edit1.Exit"); };
    ClickInto(*form->Button);
    EXPECT_EQ(Take(), (Events{"Edit1.Exit", "Button.Click"}));
}

TEST_F(Win32EventRules, AClickReleasedWhileAnAcceptingExitRunsActsWhole) {
    ASSERT_TRUE(ShowActive(*form));
    form->Edit1->OnExit = [this] {
        Log("Edit1.Exit");
        Process();
    };
    form->Edit1->SetFocus();
    Take();
    ClickInto(*form->Button);
    EXPECT_EQ(Take(), (Events{"Edit1.Exit", "Button.Click"}));
    EXPECT_TRUE(HoldsFocus(*form->Button));
    // With no window holding the mouse capture, the button did not stay pressed after its release
    // was handled inside the exit.
    EXPECT_EQ(GetCapture(), nullptr) << "the button is not left pressed";

    form->Edit1->SetFocus();
    ClickListEntry(*form->List, 2);
    EXPECT_EQ(Take(), (Events{"Edit1.Exit", "List.Click"}));
    EXPECT_EQ(form->List->ItemIndex(), 2);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Win32EventRules, TabRaisesTheExitAndARefusedTabLeavesTheFocusInTheEditor) {
    ASSERT_TRUE(ShowActive(*form));
    form->Edit2->OnExit = [this] {
        Log("Edit2.Exit");
        form->Edit2->SetFocus();
    };
    form->Edit2->SetText("8");
    form->Edit2->SetFocus();
    Take();
    PressTab();
    // The refused Tab leaves Edit2 with its text "8" untouched. Once accepted, Tab goes to Check,
    // the frame's next control, and then on to Choice.
    EXPECT_EQ(Take(), Events{"Edit2.Exit"});
    EXPECT_TRUE(form->Edit2->Focused());
    EXPECT_TRUE(HoldsFocus(*form->Edit2));
    EXPECT_EQ(form->Edit2->Text(), "8") << "a refused Tab types nothing either";

    form->Edit2->OnExit = [this] { Log("Edit2.Exit"); };
    PressTab();
    EXPECT_EQ(Take(), Events{"Edit2.Exit"});
    EXPECT_TRUE(form->Check->Focused());
    EXPECT_TRUE(HoldsFocus(*form->Check));
    PressTab();
    // The fixture sets no exit handler on Check. An empty list here shows only that leaving Check
    // runs no other handler.
    EXPECT_EQ(Take(), Events{}) << "leaving a check box is no exit";
    EXPECT_TRUE(HoldsFocus(*form->Choice));
}

TEST_F(Win32EventRules, TwoEditorsThatBothKeepTheFocusDoNotHandItToAndFro) {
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
    // Edit1's exit takes the focus back before Edit2 ever holds it, so Edit2's own refusing exit
    // never runs and the focus does not bounce between the two.
    ClickInto(*form->Edit2);
    EXPECT_EQ(Take(), Events{"Edit1.Exit"});
    EXPECT_TRUE(form->Edit1->Focused());
    EXPECT_TRUE(HoldsFocus(*form->Edit1));
}

// ---------------------------------------------------------------- the window's life

TEST_F(Win32EventRules, CloseQueryMayRefuseAndOnCloseFollowsOnlyAnAcceptedClose) {
    bool allow = false;
    // allow is captured by reference, so the handler sees it turn true later in the test.
    form->OnCloseQuery = [&](bool& canClose) {
        Log("CloseQuery");
        canClose = allow;
    };
    form->OnClose = [this](TCloseAction&) { Log("Close"); };
    ASSERT_TRUE(ShowActive(*form));
    const HWND window = Handle(*form);

    form->Close();
    EXPECT_EQ(Take(), Events{"CloseQuery"});
    EXPECT_TRUE(IsWindowVisible(window));

    PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);  // the title bar's close button
    // Win32ProcessPendingMessages returns true while the message loop goes on. It returns false
    // once closing the main window has ended the loop.
    EXPECT_TRUE(Win32ProcessPendingMessages()) << "a refused close goes on";
    EXPECT_EQ(Take(), Events{"CloseQuery"});
    EXPECT_TRUE(IsWindowVisible(window));

    allow = true;
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_FALSE(Win32ProcessPendingMessages()) << "closing the main window ends the message loop";
    EXPECT_EQ(Take(), (Events{"CloseQuery", "Close"}));
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_TRUE(IsWindow(window)) << "the form keeps its window until it is freed";
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(Win32EventRules, ShowRunsOnceBeforeTheWindowFirstBecomesVisible) {
    // Show, Hide, Show logs once. At that moment the window is still hidden.
    form->OnShow = [this] { Log(IsWindowVisible(Handle(*form)) ? "Show.visible" : "Show.hidden"); };
    form->Show();
    form->Hide();
    form->Show();
    EXPECT_EQ(Take(), Events{"Show.hidden"});
    EXPECT_TRUE(IsWindowVisible(Handle(*form)));
}

TEST_F(Win32EventRules, AWindowClosedWhileBeingShownNeverAppears) {
    // Closing from inside OnShow must keep the window from ever appearing, even after the pending
    // messages have been handled.
    form->OnShow = [this] { form->Close(); };
    form->Show();
    Process();
    EXPECT_FALSE(IsWindowVisible(Handle(*form)));
    EXPECT_TRUE(form->Closed());
}

TEST_F(Win32EventRules, AFailingHandlerIsReportedAndTheProgramGoesOn) {
    ScriptedDialogsScope dialogs;
    // Two reports are expected, one for each throwing handler below. The caption comes from the
    // application title set next.
    dialogs->ExpectErrorReport();
    dialogs->ExpectErrorReport();
    Application->SetTitle("Probe");
    form->Button->OnClick = [] { throw EConvertError("'x' is not a valid integer value"); };
    // A thrown int is not an error object, so its report has empty text. The check box is still
    // checked afterwards: the handler's failure does not undo the user's toggle.
    form->Check->OnClick = [] { throw 42; };
    ASSERT_TRUE(ShowActive(*form));
    form->Button->SetFocus();
    ClickInto(*form->Button);
    ClickInto(*form->Check);
    ASSERT_EQ(dialogs->Boxes().size(), 2u);
    EXPECT_EQ(dialogs->Boxes()[0].text, "'x' is not a valid integer value");
    EXPECT_EQ(dialogs->Boxes()[0].caption, "Probe");
    EXPECT_EQ(dialogs->Boxes()[1].text, "") << "what is no error object has no message";
    EXPECT_TRUE(form->Check->Checked());
    EXPECT_TRUE(IsWindowVisible(Handle(*form)));
}

// ---------------------------------------------------------------- look and order

TEST_F(Win32EventRules, LabelsFitTheirCaptionsInTheWindowsFontAboveTheirEditors) {
    form->SetFont({"Tahoma", -11});
    form->Edit2->EditLabel().SetCaption("Mass of the car");
    const HWND label = Handle(form->Edit2->EditLabel());
    const HWND editor = Handle(*form->Edit2);
    EXPECT_EQ(SendMessageW(label, WM_GETFONT, 0, 0), SendMessageW(editor, WM_GETFONT, 0, 0))
        << "the label draws in the window's font";

    // The caption shows whole on one line, as the static control draws it, in a label no wider
    // than that line.
    const auto lineOf = [label](int width) {
        HDC dc = GetDC(label);
        const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
        RECT area{0, 0, width, 0};
        const std::wstring caption = WindowTextOf(label);
        DrawTextW(dc, caption.c_str(), -1, &area, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, old);
        // The previous font is put back before the DC is released, so the label's DC is left as it
        // was found.
        ReleaseDC(label, dc);
        return std::pair{area, metrics.tmHeight};
    };
    RECT client{};
    GetClientRect(label, &client);
    const auto [drawn, lineHeight] = lineOf(client.right);
    EXPECT_EQ(drawn.bottom, lineHeight) << "one line";
    const RECT unbounded = lineOf(10000).first;
    EXPECT_GE(client.right, unbounded.right);
    EXPECT_LE(client.right, unbounded.right + Px(1));

    RECT labelPlace{};
    RECT editorPlace{};
    GetWindowRect(label, &labelPlace);
    GetWindowRect(editor, &editorPlace);
    // Both rectangles are in screen coordinates, so the label and its editor are compared directly
    // even though they have different parents.
    EXPECT_EQ(labelPlace.left, editorPlace.left);
    EXPECT_EQ(labelPlace.bottom + Px(3), editorPlace.top) << "3 pixels above the editor, in its frame";

    const int narrow = client.right;
    // A larger font must widen the label and still keep the caption on a single line.
    form->SetFont({"Tahoma", -16});
    GetClientRect(label, &client);
    EXPECT_GT(client.right, narrow) << "a larger font gives a wider label";
    EXPECT_EQ(lineOf(client.right).first.bottom, lineOf(client.right).second);
}

TEST_F(Win32EventRules, HintsShowOnlyWhenAsked) {
    // Setting a hint alone shows nothing. Once ShowHint is on, changes of the text reach the
    // tooltip, and turning one control's hint off leaves the other's alone.
    form->Edit2->SetHint("1 bis 50000");
    EXPECT_EQ(HintShownFor(*form->Edit2), L"");
    form->Edit2->SetShowHint(true);
    EXPECT_EQ(HintShownFor(*form->Edit2), L"1 bis 50000");
    // The narrow hint bytes must arrive in the tooltip as the wide text written next.
    form->Edit2->SetHint("Gr\xF6\xDF" "e");
    EXPECT_EQ(HintShownFor(*form->Edit2), L"Gr\u00f6\u00dfe");
    // Here ShowHint comes before the hint text, the reverse order of Edit2's, and the text must
    // still show.
    form->Button->SetShowHint(true);
    form->Button->SetHint("Saves");
    EXPECT_EQ(HintShownFor(*form->Button), L"Saves");
    form->Edit2->SetShowHint(false);
    EXPECT_EQ(HintShownFor(*form->Edit2), L"");
    EXPECT_EQ(HintShownFor(*form->Button), L"Saves");
}

TEST_F(Win32EventRules, TabFollowsTheTabOrderThroughTheFrame) {
    ASSERT_TRUE(ShowActive(*form));
    form->Edit1->SetFocus();
    // From Edit1, Tab enters the frame (Edit2, Check), goes on through the form's order, and wraps
    // around to Edit1. Shift+Tab walks the same stops backwards.
    const std::vector<TControl*> expected = {form->Edit2, form->Check,    form->Choice,
                                             form->List,  form->Button,   form->Editable, form->Edit1};
    for (TControl* next : expected) {
        PressTab();
        EXPECT_TRUE(HoldsFocus(*next)) << "expected " << next->Name();
        EXPECT_TRUE(next->Focused()) << "expected " << next->Name();
    }
    const std::vector<TControl*> backwards = {form->Editable, form->Button, form->List, form->Choice,
                                              form->Check,    form->Edit2,  form->Edit1};
    for (TControl* previous : backwards) {
        PressShiftTab();
        EXPECT_TRUE(HoldsFocus(*previous)) << "back to " << previous->Name();
    }
}

TEST_F(Win32EventRules, FocusOrderFollowsTabOrderIntoFramesNotTheOrderOfMaking) {
    // The probe form is destroyed first, so the nested form is the only one. TearDown's
    // DestroyForms later removes it too.
    Application->DestroyForms();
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
    // The controls were made in an order different from their tab order, and Disabled cannot take
    // the focus. Starting from First, Tab must visit the frame's Inner1 and Inner2, then Last,
    // then wrap around to First.
    const std::vector<TControl*> expected = {nested->Inner1, nested->Inner2, nested->Last, nested->First};
    for (TControl* next : expected) {
        PressTab();
        EXPECT_TRUE(HoldsFocus(*next)) << "expected " << next->Name();
    }
}

// ---------------------------------------------------------------- texts and lists

TEST_F(Win32EventRules, TextsCrossTheWidgetBoundaryInCodePage1252) {
    // This string holds 253 bytes: every value from 1 to 255 except CR and LF. Zero is left out
    // because it would end the C string. Setting it and reading it back must return the same
    // bytes.
    std::string everyByte;
    for (int byte = 1; byte < 256; ++byte)
        if (byte != '\r' && byte != '\n') everyByte.push_back(static_cast<char>(byte));
    form->Edit1->SetText(everyByte);
    EXPECT_EQ(form->Edit1->Text(), everyByte);
    // When the native window holds wide text, characters the code page has come back as its bytes,
    // and the rest come back as '?'. The last character takes two UTF-16 units but still gives a
    // single '?'.
    SetWindowTextW(Handle(*form->Edit1), L"\u20ac \u00df \u00fc \u03a9 \U0001F600");
    EXPECT_EQ(form->Edit1->Text(), "\x80 \xDF \xFC ? ?");
    form->Check->SetCaption("Gr\xF6\xDF" "e");
    EXPECT_EQ(WindowTextOf(Handle(*form->Check)), L"Gr\u00f6\u00dfe");
}

TEST_F(Win32EventRules, ListRowsHaveTheDesignsHeightAndTheDropDownOpensBelowTheBox) {
    // The program's windows set their font once their controls exist.
    form->SetFont({"MS Sans Serif", -11});
    ASSERT_TRUE(ShowActive(*form));
    const HWND box = Handle(*form->Choice);
    EXPECT_EQ(SendMessageW(box, CB_GETITEMHEIGHT, 0, 0), Px(13));
    EXPECT_EQ(SendMessageW(Handle(*form->List), LB_GETITEMHEIGHT, 0, 0), Px(13));

    SendMessageW(box, CB_SHOWDROPDOWN, TRUE, 0);
    Process();
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(box, &info));
    EXPECT_TRUE(IsWindowVisible(info.hwndList));
    RECT field{};
    RECT list{};
    GetWindowRect(box, &field);
    GetWindowRect(info.hwndList, &list);
    // The list may overlap the box by at most one pixel; anything more counts as opening over the
    // box.
    EXPECT_GE(list.top, field.bottom - 1) << "the list opens below the box, not over it";
    EXPECT_EQ(SendMessageW(info.hwndList, WM_GETFONT, 0, 0), SendMessageW(box, WM_GETFONT, 0, 0));
    CloseDropDown(*form->Choice);
    EXPECT_EQ(Take(), Events{});
}

TEST_F(Win32EventRules, TheEditableDropDownKeepsItsTextWhileItsItemsAreReplaced) {
    // Choosing index 0 copies that entry into the text. After the text is set to "typed", adding
    // items and replacing them both leave it as it is, in the object and in the native window.
    TComboBox* box = form->Editable;
    EXPECT_EQ(box->Text(), "");
    box->SetItemIndex(0);
    EXPECT_EQ(box->Text(), "Deutsch.txt");
    box->SetText("typed");
    box->Items.Add("More.txt");
    EXPECT_EQ(box->Text(), "typed");
    box->Items.Assign(TStringList({"Other.txt"}));
    EXPECT_EQ(box->Text(), "typed");
    EXPECT_EQ(WindowTextOf(Handle(*box)), L"typed");
    // After the pending messages are handled, none of these program calls has left an
    // Editable.Change.
    Process();
    EXPECT_EQ(Take(), Events{});
}

}  // namespace
