// Closing the main window: the field checks, the question whether to save, the credits
// window, and the quiet close.
#include <filesystem>

#include "tests/support/HandlingFixtures.h"
#include "tests/support/NamedRows.h"
#include "tests/support/app/StartedEditor.h"

namespace {

// The handling file most tests start with: two cars, CARA with token 1 at 1000 and CARB at 2000,
// between two comment lines; HandlingText(Lines) is also what an untouched file on disk holds.
const std::vector<std::string> Lines = {
    "; cars", RecordLine("CARA", {{1, "1000"}}), RecordLine("CARB", {{1, "2000"}}), ";the end"};

using Closing = StartedEditor;

// Checks that a recorded box is the save question: its text and caption come from their message
// slots, and it offers Yes, No and Cancel with the question icon.
void ExpectSaveQuestion(const RecordedBox& box) {
    EXPECT_EQ(box.text, StartedEditor::Slot(MessageSlot::SaveQuestionText));
    EXPECT_EQ(box.caption, StartedEditor::Slot(MessageSlot::SaveQuestionCaption));
    EXPECT_EQ(box.buttons, TMsgButtons::YesNoCancel);
    EXPECT_EQ(box.icon, TMsgIcon::Question);
}

// Closing without any edit returns true, shows no box, hides the form, ends the application and
// leaves the file byte for byte as written.
TEST_F(Closing, RightAfterStartUpNothingIsAskedAndTheCreditsEndTheProgram) {
    StartWith(Lines);
    EXPECT_TRUE(CloseMainWindow());
    EXPECT_TRUE(dialogs->Boxes().empty());
    EXPECT_FALSE(ShownOnScreen(*form));
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(ReadFile(HandlingPath()), HandlingText(Lines));
}

// The answers that let the window close: Yes saves the typed value first, No does not.
struct ClosingAnswer {
    const char* name;
    TMsgAnswer answer;
    // The lines expected on disk once the window has closed with this answer.
    std::vector<std::string> onDisk;
};
// googletest prints a parameter through PrintTo, so each row shows only its name in test output.
void PrintTo(const ClosingAnswer& row, std::ostream* out) { *out << row.name; }

class TypedChangesAtClosing : public Closing, public testing::WithParamInterface<ClosingAnswer> {};

TEST_P(TypedChangesAtClosing, BringTheQuestionAndTheAnswerDecidesWhatIsSaved) {
    StartWith(Lines);
    TypeInto(*form->LabeledEdit1, "1234");
    // The answer is set before CloseMainWindow, because the save question is asked inside that
    // call.
    dialogs->ExpectMessageBox(GetParam().answer);
    EXPECT_TRUE(CloseMainWindow());
    ASSERT_EQ(dialogs->Boxes().size(), 1u);
    ExpectSaveQuestion(dialogs->Boxes()[0]);
    EXPECT_EQ(ReadFile(HandlingPath()), HandlingText(GetParam().onDisk));
    EXPECT_FALSE(ShownOnScreen(*form));
}

// Yes writes the typed 1234 into CARA's line and keeps the other three lines as read; No leaves
// the file as it was started.
INSTANTIATE_TEST_SUITE_P(
    Answers, TypedChangesAtClosing,
    testing::Values(ClosingAnswer{"Yes", TMsgAnswer::Yes, {Lines[0], RecordLine("CARA", {{1, "1234"}}), Lines[2], Lines[3]}},
                    ClosingAnswer{"No", TMsgAnswer::No, Lines}),
    RowName());

// Cancel makes CloseMainWindow return false, leaves the file untouched, and keeps both the typed
// text and the unsaved state.
TEST_F(Closing, CancelKeepsTheWindowOpenWithTheTypedValue) {
    StartWith(Lines);
    TypeInto(*form->LabeledEdit1, "1234");
    dialogs->ExpectMessageBox(TMsgAnswer::Cancel);
    EXPECT_FALSE(CloseMainWindow());
    ASSERT_EQ(dialogs->Boxes().size(), 1u);
    ExpectSaveQuestion(dialogs->Boxes()[0]);
    EXPECT_EQ(ReadFile(HandlingPath()), HandlingText(Lines));
    EXPECT_TRUE(ShownOnScreen(*form));
    EXPECT_EQ(form->LabeledEdit1->Text(), "1234");
    EXPECT_TRUE(form->HasUnsavedChanges());
}

// LabeledEdit20 gets a word and LabeledEdit3 gets nothing, through SetText rather than typing, so
// two invalid-number boxes appear and each needs its own OK answer.
TEST_F(Closing, EveryEditorWithoutANumberIsReportedInEditorOrderAndTheWindowStays) {
    StartWith(Lines);
    form->LabeledEdit20->SetText("door");
    form->LabeledEdit3->SetText("");
    ClickInto(*form->LabeledEdit1);
    dialogs->ExpectMessageBox(TMsgAnswer::OK);
    dialogs->ExpectMessageBox(TMsgAnswer::OK);
    EXPECT_FALSE(CloseMainWindow());
    ASSERT_EQ(dialogs->Boxes().size(), 2u);
    EXPECT_EQ(dialogs->Boxes()[0].text, Slot(MessageSlot::InvalidNumberText));
    EXPECT_EQ(dialogs->Boxes()[1].focus, "LabeledEdit3") << "LabeledEdit3 was reported first";
    // Focus ends on LabeledEdit20, the last editor reported.
    EXPECT_TRUE(form->LabeledEdit20->Focused());
    EXPECT_TRUE(ShownOnScreen(*form));
    EXPECT_EQ(ReadFile(HandlingPath()), HandlingText(Lines));
    EXPECT_EQ(form->HandlingLines.Lines(), Lines) << "the checks never commit";
}

// HEAVY's mass of 60000 is above its bound, so the check at closing clamps it to 50000; that
// clamped value counts as a change and brings the question.
TEST_F(Closing, AValueOutsideItsBoundsIsClampedAndBringsTheQuestion) {
    StartWith({"; cars", RecordLine("HEAVY", {{1, "60000"}}), ";the end"});
    dialogs->ExpectMessageBox(TMsgAnswer::Cancel);
    EXPECT_FALSE(CloseMainWindow());
    EXPECT_EQ(form->LabeledEdit1->Text(), "50000");
    ASSERT_EQ(dialogs->Boxes().size(), 1u);
    ExpectSaveQuestion(dialogs->Boxes()[0]);
}

// A start-up that gives up (here: the game's executable is not chosen) closes the window
// without a field check, a question or the credits window, though the fields hold no number.
TEST_F(Closing, AStartUpThatGivesUpClosesWithoutChecksQuestionOrCredits) {
    PrepareGame(HandlingText(Lines));
    // The settings name a folder other than the game's, so start-up shows a message (answered OK)
    // and then an open dialog that is left empty.
    WriteSettings(StartPath() + "/elsewhere\r\n");
    dialogs->ExpectMessageBox(TMsgAnswer::OK);
    dialogs->ExpectOpenDialog("");
    Start();
    // LabeledEdit1 holds no number, yet ClosedQuietly shows the close skipped the field checks
    // that would otherwise report it.
    EXPECT_EQ(form->LabeledEdit1->Text(), "");
    EXPECT_EQ(dialogs->Boxes().size(), 2u) << "the setup message and the open dialog only";
    EXPECT_TRUE(ClosedQuietly());
    EXPECT_TRUE(Application->Terminated());
}

// Changes already committed into the lines are offered for saving too, not only those still
// in the record controls.
using CommittedChange = NamedStep<Closing>;

class CommittedChangesAtClosing : public Closing, public testing::WithParamInterface<CommittedChange> {};

TEST_P(CommittedChangesAtClosing, BringTheQuestion) {
    StartWith(Lines);
    GetParam().act(*this);
    // The lines in memory after the step are what a Yes must write to disk.
    const std::vector<std::string> inMemory = form->HandlingLines.Lines();
    // Some steps show boxes of their own, such as the restore's confirmation, so the save question
    // is counted from here.
    const std::size_t before = dialogs->Boxes().size();
    dialogs->ExpectMessageBox(TMsgAnswer::Yes);
    EXPECT_TRUE(CloseMainWindow());
    ASSERT_EQ(dialogs->Boxes().size(), before + 1);
    ExpectSaveQuestion(dialogs->Boxes().back());
    EXPECT_EQ(ReadFile(HandlingPath()), HandlingText(inMemory));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, CommittedChangesAtClosing,
    testing::Values(CommittedChange{"EditARecordThenSelectAnother",
                                    [](Closing& t) {
                                        TypeInto(*t.form->LabeledEdit1, "1234");
                                        // Selecting another record commits the typed value into
                                        // CARA's line before CARB is shown.
                                        ClickListEntry(*t.form->ListBox1, 1);
                                    }},
                    CommittedChange{"PasteOntoAnotherRecordThenSelectAnother",
                                    [](Closing& t) {
                                        // By the row's name, Button4 copies CARA's values and
                                        // Button5 pastes them onto CARB, which is committed when
                                        // CARA is selected again.
                                        ClickButton(*t.form->Button4);
                                        ClickListEntry(*t.form->ListBox1, 1);
                                        ClickButton(*t.form->Button5);
                                        ClickListEntry(*t.form->ListBox1, 0);
                                    }},
                    CommittedChange{"RestoreAllFromABackupThatDiffers",
                                    [](Closing& t) {
                                        // The backup holds OLD and OLDER in place of the cars, so
                                        // restoring every line from it changes the lines in
                                        // memory.
                                        WriteFile(t.BackupPath(), HandlingText({"; cars", RecordLine("OLD"),
                                                                                RecordLine("OLDER"), ";the end"}));
                                        t.dialogs->ExpectMessageBox(TMsgAnswer::Yes);
                                        // Button3 asks for confirmation first, and the Yes set
                                        // just before answers it.
                                        ClickButton(*t.form->Button3);
                                    }}),
    RowName());

TEST_F(Closing, RightAfterASaveNothingIsAsked) {
    StartWith(Lines);
    TypeInto(*form->LabeledEdit1, "1234");
    // Selecting CARB commits the typed 1234, so the save by Button1 writes it and nothing is left
    // unsaved.
    ClickListEntry(*form->ListBox1, 1);
    ClickButton(*form->Button1);
    EXPECT_TRUE(CloseMainWindow());
    EXPECT_TRUE(dialogs->Boxes().empty());
}

// A save that fails while closing keeps the window open with everything as it was, so the
// user can mend the cause and save, or close without saving.
TEST_F(Closing, ASaveThatFailsAtClosingKeepsTheWindowOpen) {
    StartWith(Lines);
    TypeInto(*form->LabeledEdit1, "1234");
    const std::string data = GamePath() + "/data";
    // With the data folder moved away, the save at closing fails.
    std::filesystem::rename(data, data + ".away");
    dialogs->ExpectMessageBox(TMsgAnswer::Yes);
    // Two answers are needed: Yes to the save question and OK to the save-failed message.
    dialogs->ExpectMessageBox(TMsgAnswer::OK);
    EXPECT_FALSE(CloseMainWindow());
    ASSERT_EQ(dialogs->Boxes().size(), 2u);
    EXPECT_EQ(dialogs->Boxes()[1].text, Slot(MessageSlot::SaveFailedText));
    EXPECT_TRUE(ShownOnScreen(*form));
    EXPECT_FALSE(Application->Terminated());
    EXPECT_EQ(form->LabeledEdit1->Text(), "1234");
    EXPECT_TRUE(form->HasUnsavedChanges());

    // Once the folder is back, a second close with Yes saves the same typed value.
    std::filesystem::rename(data + ".away", data);
    dialogs->ExpectMessageBox(TMsgAnswer::Yes);
    EXPECT_TRUE(CloseMainWindow());
    // The written line carries 1234 as CARA's first value.
    EXPECT_NE(ReadFile(HandlingPath()).find("CARA 1234 "), std::string::npos);
}

// A file that lost its ";the end": its last section runs to the file's end, and its record is
// shown, checked and committed as any other.
class ClosingInALastSectionRunningToTheEnd : public Closing {
protected:
    void ListTheBoatsWhichRunToTheEnd() {
        // Entry 1 of the combo box lists the boats, the section that has no closing comment.
        ChooseEntry(*form->ComboBox1, 1);
        ASSERT_EQ(form->ListBox1->ItemIndex(), 0) << "the first boat is shown";
    }
    // The closing comment is left out on purpose, so the boats' section runs to the file's end.
    const std::vector<std::string> lines_ = {"; cars", RecordLine("CARA"), "; boats", RecordLine("BOATA")};
};

TEST_F(ClosingInALastSectionRunningToTheEnd, NothingChangedClosesWithoutAQuestion) {
    StartWith(lines_);
    ListTheBoatsWhichRunToTheEnd();
    EXPECT_TRUE(CloseMainWindow());
    EXPECT_TRUE(dialogs->Boxes().empty());
}

TEST_F(ClosingInALastSectionRunningToTheEnd, AChangeToItsRecordBringsTheQuestion) {
    StartWith(lines_);
    ListTheBoatsWhichRunToTheEnd();
    TypeInto(*form->LabeledEdit1, "1234");
    dialogs->ExpectMessageBox(TMsgAnswer::No);
    EXPECT_TRUE(CloseMainWindow());
    ASSERT_EQ(dialogs->Boxes().size(), 1u);
    ExpectSaveQuestion(dialogs->Boxes().back());
}

// Browsing rebuilds every record line it leaves with single spaces. A line that was only
// re-spaced holds no change; a value that the rebuild itself changes does.
struct BrowsedFile {
    const char* name;
    std::string firstRecord;
    bool asks;
};

void PrintTo(const BrowsedFile& row, std::ostream* out) { *out << row.name; }

class ClosingAfterBrowsing : public Closing, public testing::WithParamInterface<BrowsedFile> {};

TEST_P(ClosingAfterBrowsing, AsksOnlyWhenSavingWouldChangeAValue) {
    const std::vector<std::string> lines = {"; cars", GetParam().firstRecord, RecordLine("CARB"), ";the end"};
    StartWith(lines);
    // Moving to CARB and back rebuilds the first record's line, as the ASSERT below confirms.
    ClickListEntry(*form->ListBox1, 1);
    ClickListEntry(*form->ListBox1, 0);
    ASSERT_NE(form->HandlingLines.Get(1), lines[1]) << "the record's line has been rebuilt";
    // A No answer is set only for rows that ask, so the file on disk stays the same either way.
    if (GetParam().asks) dialogs->ExpectMessageBox(TMsgAnswer::No);
    EXPECT_TRUE(CloseMainWindow());
    ASSERT_EQ(dialogs->Boxes().size(), GetParam().asks ? 1u : 0u);
    if (GetParam().asks) ExpectSaveQuestion(dialogs->Boxes()[0]);
    EXPECT_EQ(ReadFile(HandlingPath()), HandlingText(lines));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ClosingAfterBrowsing,
    testing::Values(BrowsedFile{"TabsAndRunsOfBlanks", Respaced(RecordLine("CARA")) + "\t", false},
                    BrowsedFile{"TokensNoControlShowsAreWrittenBackAsRead",
                                Respaced(RecordLine("CARA", {{15, "f"}, {19, "x"}, {31, "9"}})) + "\t", false},
                    BrowsedFile{"TokensPastTheLastField", RecordLine("CARA") + " 7 8", true}),
    RowName());

}  // namespace
