// Restoring the shown record or all lines from the backup, and copying one vehicle's values
// onto another, driven through the buttons.
#include <filesystem>

#include "tests/support/HandlingFixtures.h"
#include "tests/support/NamedRows.h"
#include "tests/support/app/StartedEditor.h"

namespace {

// The backup's lines. CARB's line is spaced by hand with spaces and a tab, so it matches no line
// that JoinRecordTokens builds, and a restore can be told from a rebuild. The values kept at
// positions 30 and 31 are no flags words, so every load of these lines reports problems.
const std::vector<std::string> Original = {
    "; cars",
    RecordLine("CARA", {{1, "1000"}, {2, "1.5"}, {30, "kept-a"}, {31, "0"}}),
    "CARB   2000\t" + RecordLine("X").substr(7),
    "; boats",
    RecordLine("BOATA", {{1, "5000"}, {30, "kept-boat"}}),
    ";the end",
};

class RestoreAndCopy : public StartedEditor {
protected:
    // The editor on lines that differ from the backup, which holds the original.
    void StartEdited(std::vector<std::string> lines) {
        // The game starts from the original, the backup keeps it, and only the handling file is
        // then overwritten with the edited lines, so the editor opens on lines that differ from
        // the backup.
        PrepareGame(HandlingText(Original));
        WriteFile(BackupPath(), HandlingText(Original));
        WriteFile(HandlingPath(), HandlingText(lines));
        Start();
        ASSERT_TRUE(ShowActive(*form));
        NameMessageSlots();
    }
    void Click(TButton* button) { ClickButton(*button); }
};

// CARA's values 1 and 2 and BOATA's value 1 differ from the backup while their kept tokens stay,
// so a restored record can be told from an edited one.
std::vector<std::string> Edited() {
    std::vector<std::string> lines = Original;
    lines[1] = RecordLine("CARA", {{1, "1111"}, {2, "2.5"}, {30, "kept-a"}, {31, "0"}});
    lines[4] = RecordLine("BOATA", {{1, "5555"}, {30, "kept-boat"}});
    return lines;
}

TEST_F(RestoreAndCopy, RestoringTheShownRecordTakesItsBackupLineAndDropsTypedChanges) {
    StartEdited(Edited());
    // The typed 1234 never reaches the line: the restore replaces both the line and the shown
    // values.
    TypeInto(*form->LabeledEdit1, "1234");
    Click(form->Button2);
    EXPECT_EQ(form->LabeledEdit1->Text(), "1000");
    EXPECT_EQ(form->LabeledEdit2->Text(), "1.5");
    EXPECT_TRUE(form->HasUnsavedChanges()) << "the restored line is not on disk yet";
    EXPECT_EQ(Line(1), Original[1]) << "the backup's line, character for character";
    EXPECT_EQ(Line(4), Edited()[4]) << "other records keep their changes";
}

TEST_F(RestoreAndCopy, ARestoredRecordIsRebuiltWhenAnotherIsSelected) {
    std::vector<std::string> lines = Edited();
    // CARB is edited too, so restoring it changes its line; at first the line is the backup's
    // exactly, and selecting another record writes it back joined from its tokens, so its
    // hand-made spacing is gone.
    lines[2] = RecordLine("CARB", {{1, "2222"}});
    StartEdited(lines);
    ClickListEntry(*form->ListBox1, 1);
    Click(form->Button2);
    EXPECT_EQ(Line(2), Original[2]);
    ClickListEntry(*form->ListBox1, 0);
    EXPECT_EQ(Line(2), JoinRecordTokens(SplitRecordLine(Original[2])));
}

TEST_F(RestoreAndCopy, RestoringAllAsksFirstAndOnYesTakesEveryLineOfTheBackup) {
    StartEdited(Edited());
    ChooseEntry(*form->ComboBox1, 1);
    TypeInto(*form->LabeledEdit1, "5656");

    // A No to the question restores nothing, yet leaving the editor for the button has already
    // written 5656 into BOATA's line.
    dialogs->ExpectMessageBox(TMsgAnswer::No);
    Click(form->Button3);
    ASSERT_EQ(dialogs->Boxes().size(), 1u);
    EXPECT_EQ(dialogs->Boxes()[0].text, Slot(MessageSlot::RestoreAllText));
    EXPECT_EQ(dialogs->Boxes()[0].caption, Slot(MessageSlot::RestoreAllCaption));
    EXPECT_EQ(dialogs->Boxes()[0].buttons, TMsgButtons::YesNo);
    EXPECT_EQ(dialogs->Boxes()[0].icon, TMsgIcon::Question);
    EXPECT_EQ(form->LabeledEdit1->Text(), "5656");
    // The value left on the way to the button is in its line; nothing else changed.
    std::vector<std::string> committed = Edited();
    committed[4] = Line(4);
    EXPECT_EQ(form->HandlingLines.Lines(), committed);
    EXPECT_EQ(SplitRecordLine(Line(4)).Get(1), "5656");
    EXPECT_TRUE(form->HasUnsavedChanges());

    dialogs->ExpectMessageBox(TMsgAnswer::Yes);
    // The Yes reloads from the backup, which brings a second problems report; the view stays on
    // the same section and shows its first record.
    DuringLoad([this] { Click(form->Button3); });
    EXPECT_EQ(loadProblems.size(), 2u) << "the kept tokens are no flags words: at the start and after the restore";
    EXPECT_EQ(form->HandlingLines.Lines(), Original);
    EXPECT_EQ(form->ComboBox1->ItemIndex(), 1) << "the same section is listed again";
    EXPECT_EQ(form->ListBox1->ItemIndex(), 0);
    EXPECT_EQ(form->LabeledEdit1->Text(), "5000");
    EXPECT_EQ(ReadFile(HandlingPath()), HandlingText(Edited())) << "the file changes only on saving";
    EXPECT_TRUE(form->HasUnsavedChanges()) << "so the backup's lines are still to be saved";
}

TEST_F(RestoreAndCopy, PastingCopiedValuesKeepsTheTargetsIdentifierAndKeptToken) {
    StartEdited(Original);
    // Paste stays disabled until something has been copied.
    EXPECT_FALSE(form->Button5->Enabled());
    Click(form->Button4);
    EXPECT_TRUE(form->Button5->Enabled());
    TypeInto(*form->LabeledEdit1, "9999");  // typed after the copy: not part of it
    ChooseEntry(*form->ComboBox1, 1);        // the copy crosses sections
    Click(form->Button5);
    // The pasted line is CARA's backup tokens with BOATA's own identifier at 0 and its own kept
    // token at 30; the 9999 typed after the copy is not among them.
    TRecordTokens expected = SplitRecordLine(Original[1]);
    expected.Put(0, "BOATA");
    expected.Put(30, "kept-boat");
    EXPECT_EQ(Line(4), JoinRecordTokens(expected));
    EXPECT_EQ(form->LabeledEdit1->Text(), "1000");
    EXPECT_EQ(form->ComboBox5->ItemIndex(), 0);
    EXPECT_EQ(form->ListBox1->Items.Get(0), "BOATA");
    EXPECT_TRUE(form->HasUnsavedChanges());
    EXPECT_TRUE(form->Button5->Enabled());
}

// CARA's values were copied before 4444 was typed, so pasting them back onto CARA undoes the
// typing, yet it still counts as a change.
TEST_F(RestoreAndCopy, PastingOntoTheCopiedRecordBringsBackItsCopiedValues) {
    StartEdited(Original);
    Click(form->Button4);
    TypeInto(*form->LabeledEdit1, "4444");
    Click(form->Button5);
    EXPECT_EQ(form->LabeledEdit1->Text(), "1000");
    EXPECT_EQ(Line(1), Original[1]);
    EXPECT_TRUE(form->HasUnsavedChanges()) << "a paste counts as a change of the shown record";
}

// A restore that cannot read its line from the backup is reported and changes nothing: the
// shown record keeps its typed value, still bound to its line.
struct UnusableBackup {
    const char* name;
    std::string backup;  // empty: no backup at all
    // Selects which restore button the row clicks: Button2 for the shown record, Button3 for all
    // lines.
    TButton* TForm1::*button;
    // Only a restore of all lines asks first, so only that row expects a question before the error
    // report.
    bool asks;
};
void PrintTo(const UnusableBackup& row, std::ostream* out) { *out << row.name; }

class RestoreFromAnUnusableBackup : public RestoreAndCopy, public testing::WithParamInterface<UnusableBackup> {};

TEST_P(RestoreFromAnUnusableBackup, IsReportedAndChangesNothing) {
    const UnusableBackup& c = GetParam();
    StartEdited(Edited());
    std::filesystem::remove(BackupPath());
    if (!c.backup.empty()) WriteFile(BackupPath(), c.backup);
    TypeInto(*form->LabeledEdit1, "3333");
    if (c.asks) dialogs->ExpectMessageBox(TMsgAnswer::Yes);
    dialogs->ExpectErrorReport();
    Click(form->*c.button);
    // Only the value left on the way to the button is in its line.
    std::vector<std::string> committed = Edited();
    committed[1] = Line(1);
    EXPECT_EQ(form->HandlingLines.Lines(), committed);
    EXPECT_EQ(SplitRecordLine(Line(1)).Get(1), "3333");
    EXPECT_EQ(form->LabeledEdit1->Text(), "3333");
    dialogs->VerifyAllAnswered();
    // Saving shows the typed 3333 is still bound to CARA's line after the failed restore.
    Click(form->Button1);
    EXPECT_NE(ReadFile(HandlingPath()).find("CARA 3333 "), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Backups, RestoreFromAnUnusableBackup,
    testing::Values(UnusableBackup{"RestoreTheRecordWithoutABackup", "", &TForm1::Button2, false},
                    UnusableBackup{"RestoreTheRecordFromAShortBackup", "; cars\r\n", &TForm1::Button2, false},
                    UnusableBackup{"RestoreAllWithoutABackup", "", &TForm1::Button3, true}),
    RowName());

// The backup holds no boats section, yet restoring all still takes its three lines and then
// reports an error; the boat list keeps its old names, and what is typed then changes no line.
TEST_F(RestoreAndCopy, RestoringAllFromABackupWithoutTheSectionLeavesNoRecordShown) {
    StartEdited(Edited());
    ChooseEntry(*form->ComboBox1, 1);
    WriteFile(BackupPath(), HandlingText({"; cars", RecordLine("ONLY"), ";the end"}));
    dialogs->ExpectMessageBox(TMsgAnswer::Yes);
    dialogs->ExpectErrorReport();
    Click(form->Button3);
    EXPECT_EQ(form->HandlingLines.Count(), 3);
    EXPECT_EQ(form->ListBox1->Items.Get(0), "BOATA") << "the old names stay";
    TypeInto(*form->LabeledEdit1, "1");
    ChooseEntry(*form->ComboBox1, 0);
    EXPECT_EQ(Line(1), RecordLine("ONLY")) << "the old controls were bound to no line";
}

// A file that lost its ";the end": the last section runs to the file's end, and its records are
// restored as any other.
TEST_F(RestoreAndCopy, ALastSectionRunningToTheFileEndIsRestoredLikeAnyOther) {
    std::vector<std::string> lines = Edited();
    // Dropping the last line removes ";the end", so the boats section runs to the file's end.
    lines.pop_back();
    StartEdited(lines);
    ChooseEntry(*form->ComboBox1, 1);
    ASSERT_EQ(form->ListBox1->ItemIndex(), 0);
    EXPECT_EQ(form->LabeledEdit1->Text(), "5555");
    Click(form->Button2);
    // The restore of a record in that last section brings no box and takes BOATA's backup line as
    // usual.
    EXPECT_TRUE(dialogs->Boxes().empty());
    EXPECT_EQ(Line(4), Original[4]);
    EXPECT_EQ(form->LabeledEdit1->Text(), "5000");
}

}  // namespace
