// What the game cannot read, as the user meets it in the windows: the problems window that a load
// with problems brings (at the start, after "Restore all"), going from a row to its record by the
// keyboard and the mouse, the window reached again from its button and Ctrl+P, and the question
// before a save that would break the game's limits.
#include <functional>
#include <string>
#include <vector>

#include "tests/support/HandlingFixtures.h"
#include "tests/support/app/StartedEditor.h"
#include "ui/Unit5.h"

namespace {

// A word in CARB's mass, CARC cut short after its seventh value, a boat value that is no number,
// and no ";the end".
const std::vector<std::string> Damaged = {
    "; cars",
    RecordLine("CARA"),
    RecordLine("CARB", {{1, "abc"}}),
    FirstTokens(RecordLine("CARC"), 8),
    "; boats",
    BoatLine("BOATA"),
    BoatLine("BOATB", {{4, "x"}}),
};

const std::vector<std::string> Clean = {"; cars", RecordLine("CARA"), RecordLine("CARB"), ";the end"};

class Problems : public StartedEditor {
protected:
    // Starts on the damaged file; `act` runs in the problems window the start brings.
    void StartDamaged(const std::function<void()>& act = {}) {
        onLoadProblems = act ? [act] {
            EXPECT_TRUE(HoldsTheKeyboard(*Form5));
            act();
        } : std::function<void()>();
        StartWith(Damaged);
        onLoadProblems = {};
        ASSERT_EQ(loadProblems.size(), 1u);
    }
    std::string Label(const TLabeledEdit& editor) const { return editor.EditLabel().Caption(); }
};

TEST_F(Problems, TheStartListsEveryProblemWithItsLineOnce) {
    StartDamaged();
    const std::string boatValue = form->AddedTexts.at(static_cast<std::size_t>(KindTable(TRecordKind::Boat).Fields[4].LabelLine));
    EXPECT_EQ(LastLoadProblems(), (std::vector<std::string>{
                                      "3: CARB: " + Label(*form->LabeledEdit1) + " is \"abc\", which is no number.",
                                      "4: CARC: 25 of its 32 values are missing.",
                                      "7: BOATB: " + boatValue + " is \"x\", which is no number.",
                                      "There is no \";the end\" line, where the game stops reading.",
                                  }));
    // Work goes on where the start left it: the first vehicle shown, with no box.
    EXPECT_EQ(form->ListBox1->ItemIndex(), 0);
    EXPECT_TRUE(dialogs->Boxes().empty());
}

TEST_F(Problems, ACleanFileBringsNoWindow) {
    StartWith(Clean);
    EXPECT_TRUE(loadProblems.empty());
}

TEST_F(Problems, ReturnOnARowShowsItsRecordWithTheFocusInTheValue) {
    StartDamaged([] {
        EXPECT_EQ(ShownRows(*Form5->ListView1).size(), 4u);
        PressKey(Key::Down);
        PressKey(Key::Down);
        PressKey(Key::Return);
    });
    EXPECT_EQ(form->ComboBox1->ItemIndex(), 1) << "the boats are listed";
    EXPECT_EQ(form->ListBox1->ItemIndex(), 1);
    EXPECT_EQ(form->KindEditors[2]->Text(), "x") << "the boat's value as its line has it";
    EXPECT_TRUE(form->KindEditors[2]->Focused());
}

TEST_F(Problems, ADoubleClickOnARowShowsItsRecord) {
    StartDamaged([] { DoubleClickRow(*Form5->ListView1, 1); });
    EXPECT_EQ(form->ComboBox1->ItemIndex(), 0);
    EXPECT_EQ(form->ListBox1->ItemIndex(), 2);
    EXPECT_EQ(form->LabeledEdit7->Text(), SplitRecordLine(RecordLine("CARC")).Get(7));
    EXPECT_EQ(form->LabeledEdit8->Text(), "") << "no value of the vehicle shown before";
    EXPECT_TRUE(form->LabeledEdit8->Focused()) << "the focus in the first value missing";
    EXPECT_TRUE(dialogs->Boxes().empty());
}

TEST_F(Problems, EscapeClosesAndWorkGoesOn) {
    StartDamaged([] { PressKey(Key::Escape); });
    EXPECT_FALSE(Form5->ModalShowing());
    EXPECT_EQ(form->ListBox1->ItemIndex(), 0);
}

// The window comes again from its button and from Ctrl+P, listing the lines as they are now: a
// mended value is no longer listed.
TEST_F(Problems, TheButtonAndCtrlPListTheProblemsAsTheyAreNow) {
    StartDamaged();
    ClickListEntry(*form->ListBox1, 1);
    TypeInto(*form->LabeledEdit1, "1250");
    EXPECT_TRUE(OpenWithTheKeyboardAnd(*Form5, [this] { ClickButton(*form->ProblemsButton); }, [] {
        const std::vector<std::vector<std::string>> rows = ShownRows(*Form5->ListView1);
        EXPECT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows.at(0).at(0), "4");
        PressKey(Key::Escape);
    }));
    EXPECT_EQ(SplitRecordLine(Line(2)).Get(1), "1250") << "the value left on the way was checked and kept";
    EXPECT_TRUE(OpenWithTheKeyboardAnd(*Form5, [] { PressControlKey('P'); }, [] {
        EXPECT_EQ(ShownRows(*Form5->ListView1).size(), 3u);
        ClickButton(*Form5->Button2);
    }));
}

TEST_F(Problems, ACleanFileSaysSoWhenAsked) {
    StartWith(Clean);
    EXPECT_TRUE(OpenWithTheKeyboardAnd(*Form5, [] { PressControlKey('P'); }, [this] {
        EXPECT_TRUE(ShownRows(*Form5->ListView1).empty());
        EXPECT_EQ(Form5->Label1->Caption(), form->AddedTexts.at(ProblemsTextLine::NoProblem));
        EXPECT_FALSE(Form5->Button1->Enabled());
        PressKey(Key::Escape);
    }));
}

TEST_F(Problems, RestoringEveryVehicleListsTheBackupsProblems) {
    PrepareGame(HandlingText(Clean));
    WriteFile(BackupPath(), HandlingText(Damaged));
    Start();
    ASSERT_TRUE(ShowActive(*form));
    EXPECT_TRUE(loadProblems.empty());
    dialogs->ExpectMessageBox(TMsgAnswer::Yes);
    DuringLoad([this] { ClickButton(*form->Button3); });
    ASSERT_EQ(loadProblems.size(), 1u);
    EXPECT_EQ(loadProblems[0].size(), 4u);
}

// A save that would break the game's limits asks first: Cancel (and Return, and Escape) writes
// nothing; "Save anyway" writes the file.
TEST_F(Problems, ASaveBeyondTheGamesLimitsAsksFirst) {
    std::vector<std::string> lines = Clean;
    lines.back() = "; the end";
    StartWith(lines);
    loadProblems.clear();
    TypeInto(*form->LabeledEdit1, "1234");
    for (const Key answer : {Key::Return, Key::Escape}) {
        EXPECT_TRUE(OpenWithTheKeyboardAnd(*Form5, [this] { ClickButton(*form->Button1); }, [this, answer] {
            EXPECT_EQ(Form5->Label1->Caption(), form->AddedTexts.at(ProblemsTextLine::SaveQuestion));
            EXPECT_EQ(Form5->Button1->Caption(), "Save anyway");
            EXPECT_EQ(ShownRows(*Form5->ListView1).at(0).at(2), "There is no \";the end\" line, where the game stops reading.");
            PressKey(answer);
        }));
        EXPECT_EQ(ReadFile(HandlingPath()), HandlingText(lines)) << "nothing was written";
    }
    EXPECT_TRUE(OpenWithTheKeyboardAnd(*Form5, [] { PressControlKey('S'); }, [] { ClickButton(*Form5->Button1); }));
    EXPECT_NE(ReadFile(HandlingPath()).find("CARA 1234 "), std::string::npos);
    EXPECT_TRUE(dialogs->Boxes().empty());
}

// Closing with unsaved changes: Yes to saving, then Cancel at the limits keeps the window open.
TEST_F(Problems, CancellingTheLimitsQuestionOfTheClosingSaveKeepsTheWindowOpen) {
    std::vector<std::string> lines = Clean;
    lines.back() = "; the end";
    StartWith(lines);
    TypeInto(*form->LabeledEdit1, "1234");
    PressTab();
    dialogs->ExpectMessageBox(TMsgAnswer::Yes);
    bool credits = true;
    EXPECT_TRUE(OpenWithTheKeyboardAnd(*Form5, [&] { credits = CloseMainWindow(); }, [] { ClickButton(*Form5->Button2); }));
    EXPECT_FALSE(credits);
    EXPECT_FALSE(form->Closed());
    EXPECT_EQ(ReadFile(HandlingPath()), HandlingText(lines));
}

}  // namespace
