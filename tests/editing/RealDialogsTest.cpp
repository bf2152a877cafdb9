// The rejected-value path with the desktop's own message box instead of the scripted one: the
// box is a real modal window that takes the focus while the click that caused it is still
// under way.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

#include "tests/support/HandlingFixtures.h"
#include "tests/support/NamedRows.h"
#include "tests/support/app/StartedEditor.h"
#include "ui/Unit3.h"

namespace {

// Puts the program's own dialogs in place for one test, and closes every box that comes.
class RealDialogsScope {
public:
    RealDialogsScope()
        : scripted_(Application->SetDialogs(CreateDesktopDialogs())), closer_([this] {
              const std::string text = OpenMessageBoxText();
              if (text.empty() || closing_) return;
              // What the test does while the box is open may run this check again.
              closing_ = true;
              texts.push_back(text);
              if (whileOpen) std::exchange(whileOpen, nullptr)();
              if (cancel)
                  CancelOpenMessageBox();
              else
                  CloseOpenMessageBox();
              closing_ = false;
          }) {}
    ~RealDialogsScope() { Application->SetDialogs(std::move(scripted_)); }
    std::vector<std::string> texts;
    // Runs once while the next box is open, before it is closed.
    std::function<void()> whileOpen;
    // Boxes are closed with Cancel (Escape) instead of their default button.
    bool cancel = false;

private:
    std::unique_ptr<IModalDialogs> scripted_;
    bool closing_ = false;
    RepeatedCheck closer_;
};

using RealDialogs = StartedEditor;

TEST_F(RealDialogs, ARejectedValueStopsTheClickThatLeftItsEditor) {
    StartWith({"; cars", RecordLine("CARA", {{1, "1000"}}), RecordLine("CARB"), ";the end"});
    const std::string onDisk = ReadFile(HandlingPath());
    RealDialogsScope real;
    TypeInto(*form->LabeledEdit1, "heavy");
    ClickButton(*form->Button1);
    EXPECT_EQ(ReadFile(HandlingPath()), onDisk);
    EXPECT_TRUE(form->LabeledEdit1->Focused());

    // The window is the active one again once the box has gone: a click on the list.
    ClickListEntry(*form->ListBox1, 1);
    EXPECT_EQ(real.texts, (std::vector<std::string>{"slot 8", "slot 8"}));
    EXPECT_EQ(form->ListBox1->ItemIndex(), 0);
    EXPECT_EQ(form->LabeledEdit1->Text(), "heavy");
    EXPECT_EQ(form->HandlingLines.Get(1), RecordLine("CARA", {{1, "1000"}}));
    EXPECT_TRUE(form->LabeledEdit1->Focused());
}

// A real click is a press and a release sent to the window. The press that leaves an editor
// holding no number brings the box while the click is under way; its release comes while the
// box is open (and the blocked window never gets it) or after the box has closed. Either way
// that click is dropped, and only that one: the next click acts.
struct ReleaseOrder {
    const char* name;
    bool whileTheBoxIsOpen;
};

void PrintTo(const ReleaseOrder& row, std::ostream* out) { *out << row.name; }

class RealClicks : public StartedEditor, public testing::WithParamInterface<ReleaseOrder> {};

TEST_P(RealClicks, OnlyTheClickThatLeftARejectedValueIsDropped) {
    const std::vector<std::string> lines = {"; cars", RecordLine("CARA"), RecordLine("CARB"), ";the end"};
    StartWith(lines);
    TypeInto(*form->LabeledEdit13, "fast");
    {
        RealDialogsScope real;
        if (GetParam().whileTheBoxIsOpen)
            real.whileOpen = [this] { ReleaseMouseOver(*form->Button1); };
        PressMouseOver(*form->Button1);
        if (!GetParam().whileTheBoxIsOpen) ReleaseMouseOver(*form->Button1);
        EXPECT_EQ(real.texts, std::vector<std::string>{"slot 8"});
    }
    EXPECT_EQ(ReadFile(HandlingPath()), HandlingText(lines));

    ASSERT_TRUE(form->LabeledEdit13->Focused());
    TypeInto(*form->LabeledEdit13, "200");
    PressMouseOver(*form->Button1);
    ReleaseMouseOver(*form->Button1);
    EXPECT_TRUE(dialogs->Boxes().empty());
    EXPECT_EQ(ReadFile(HandlingPath()),
              HandlingText({lines[0], RecordLine("CARA", {{13, "200"}}), lines[2], lines[3]}))
        << "the first click after the corrected value saves";
}

INSTANTIATE_TEST_SUITE_P(Orders, RealClicks,
                         testing::Values(ReleaseOrder{"ReleaseWhileTheBoxIsOpen", true},
                                         ReleaseOrder{"ReleaseAfterTheBoxHasClosed", false}),
                         RowName());

// After the box that refused a word, with the focus set back into its field, the value typed next
// is checked by whatever way the field is then left, keyboard or mouse: a value out of range is
// set to its bound before anything saves it. The window is not made active again by the test:
// the program must have taken it back from the box itself.
struct LeaveAfterTheBox {
    const char* name;
    void (*leave)(StartedEditor&);
};

void PrintTo(const LeaveAfterTheBox& row, std::ostream* out) { *out << row.name; }

class LeavingAfterTheBox : public StartedEditor, public testing::WithParamInterface<LeaveAfterTheBox> {};

TEST_P(LeavingAfterTheBox, ChecksTheValueBeforeItCanBeSaved) {
    const std::vector<std::string> lines = {"; cars", RecordLine("CARA"), RecordLine("CARB"), ";the end"};
    StartWith(lines);
    RealDialogsScope real;
    TypeInto(*form->LabeledEdit13, "fast");
    PressTab();
    ASSERT_EQ(real.texts, std::vector<std::string>{"slot 8"});
    ASSERT_TRUE(form->LabeledEdit13->Focused());
    ASSERT_TRUE(HoldsKeyboardFocus(*form->LabeledEdit13)) << "the keyboard is back in the field";

    SelectFocusedText();
    TypeText("99999");
    GetParam().leave(*this);
    EXPECT_EQ(real.texts.at(0), "slot 8");
    EXPECT_EQ(std::count(real.texts.begin(), real.texts.end(), "slot 8"), 1) << "the value is no word now";
    EXPECT_EQ(ReadFile(HandlingPath()), HandlingText({lines[0], RecordLine("CARA", {{13, "999"}}), lines[2], lines[3]}));
}

// The moves that do not save by themselves are followed by a click on the save button.
INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingAfterTheBox,
    testing::Values(LeaveAfterTheBox{"Tab",
                                     [](StartedEditor& editor) {
                                         PressTab();
                                         ClickButton(*editor.form->Button1);
                                     }},
                    LeaveAfterTheBox{"ShiftTab",
                                     [](StartedEditor& editor) {
                                         PressShiftTab();
                                         ClickButton(*editor.form->Button1);
                                     }},
                    LeaveAfterTheBox{"AClickIntoAnotherField",
                                     [](StartedEditor& editor) {
                                         ClickInto(*editor.form->LabeledEdit1);
                                         ClickButton(*editor.form->Button1);
                                     }},
                    LeaveAfterTheBox{"AClickOnSave", [](StartedEditor& editor) { ClickButton(*editor.form->Button1); }},
                    LeaveAfterTheBox{"ControlS", [](StartedEditor&) { PressControlKey('S'); }},
                    // The question at closing is answered with its default button, Yes.
                    LeaveAfterTheBox{"ClosingTheWindow",
                                     [](StartedEditor& editor) { EXPECT_TRUE(editor.CloseMainWindow()); }}),
    RowName());

// Every box or window that opens while a value field has the keyboard gives the window back its
// activation when it closes: the field's next exit by Tab checks the value typed after it.
struct BoxWhileInAField {
    const char* name;
    void (*raise)(StartedEditor&, RealDialogsScope&);
    const char* box;  // the text of the box that comes; none for the flags window
};

void PrintTo(const BoxWhileInAField& row, std::ostream* out) { *out << row.name; }

class AfterEveryBox : public StartedEditor, public testing::WithParamInterface<BoxWhileInAField> {};

TEST_P(AfterEveryBox, TheNextTabChecksTheValue) {
    const std::vector<std::string> lines = {"; cars", RecordLine("CARA"), RecordLine("CARB"), ";the end"};
    StartWith(lines);
    {
        RealDialogsScope real;
        TypeInto(*form->LabeledEdit13, "200");
        GetParam().raise(*this, real);
        EXPECT_EQ(real.texts, GetParam().box == nullptr ? std::vector<std::string>{}
                                                         : std::vector<std::string>{GetParam().box});
    }
    ASSERT_TRUE(ShownOnScreen(*form));
    if (!form->LabeledEdit13->Focused()) ClickInto(*form->LabeledEdit13);
    ASSERT_TRUE(HoldsKeyboardFocus(*form->LabeledEdit13));
    SelectFocusedText();
    TypeText("99999");
    PressTab();
    EXPECT_EQ(form->LabeledEdit13->Text(), "999");
    ClickButton(*form->Button1);
    EXPECT_EQ(ReadFile(HandlingPath()), HandlingText({lines[0], RecordLine("CARA", {{13, "999"}}), lines[2], lines[3]}));
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, AfterEveryBox,
    testing::Values(
        BoxWhileInAField{"TheSaveFailedBox",
                         [](StartedEditor& editor, RealDialogsScope&) {
                             const std::string data = editor.GamePath() + "/data";
                             std::filesystem::rename(data, data + ".away");
                             PressControlKey('S');
                             std::filesystem::rename(data + ".away", data);
                         },
                         "slot 6"},
        BoxWhileInAField{"TheQuestionAtClosingCancelled",
                         [](StartedEditor& editor, RealDialogsScope& real) {
                             real.cancel = true;
                             EXPECT_FALSE(editor.CloseMainWindow());
                         },
                         "slot 2"},
        BoxWhileInAField{"TheFlagsWindow",
                         [](StartedEditor& editor, RealDialogsScope&) {
                             RepeatedCheck closer([] {
                                 if (Form3->ModalShowing()) Form3->Close();
                             });
                             ClickButton(*editor.form->Button6);
                         },
                         nullptr}),
    RowName());

}  // namespace
