// The shown record driven as a user does: selecting records and sections, typing, leaving
// editors and saving, checked against the lines in memory and the file on disk.
#include <filesystem>

#include "tests/support/HandlingFixtures.h"
#include "ui/ControlBindings.h"
#include "tests/support/NamedRows.h"
#include "tests/support/app/StartedEditor.h"
#include "ui/Unit3.h"

namespace {

class ShownRecord : public StartedEditor {
protected:
    void ChooseSection(int section) { ChooseEntry(*form->ComboBox1, section); }

    // Clicks the save button and expects the one message of a failed save.
    void SaveExpectingFailure() {
        dialogs->ExpectMessageBox(TMsgAnswer::OK);
        ClickButton(*form->Button1);
        ASSERT_EQ(dialogs->Boxes().size(), 1u);
        EXPECT_EQ(dialogs->Boxes()[0].text, Slot(MessageSlot::SaveFailedText));
        EXPECT_EQ(dialogs->Boxes()[0].caption, Slot(MessageSlot::SaveFailedCaption));
        EXPECT_EQ(dialogs->Boxes()[0].icon, TMsgIcon::Error);
        EXPECT_EQ(dialogs->Boxes()[0].buttons, TMsgButtons::OK);
    }
};

TEST_F(ShownRecord, StartUpShowsTheFirstRecordOfSectionZero) {
    StartWith(TwoSections);
    EXPECT_EQ(form->ListBox1->Items.Lines().Lines(), (std::vector<std::string>{"CARA", "CARB", "CARC"}));
    EXPECT_EQ(form->ListBox1->ItemIndex(), 0);
    EXPECT_EQ(form->LabeledEdit1->Text(), "1000");
    EXPECT_FALSE(form->HasUnsavedChanges());
    EXPECT_EQ(form->HandlingLines.Lines(), TwoSections) << "nothing is committed before a record is shown";
}

TEST_F(ShownRecord, SelectingTheShownEntryAgainDoesNothing) {
    StartWith(TwoSections);
    TypeInto(*form->LabeledEdit1, "1234");
    EXPECT_TRUE(form->HasUnsavedChanges());
    ClickListEntry(*form->ListBox1, 0);
    EXPECT_EQ(form->LabeledEdit1->Text(), "1234");
    EXPECT_TRUE(form->HasUnsavedChanges());
    // The value left is in the line (a step of the history); the record is not shown anew.
    EXPECT_EQ(SplitRecordLine(Line(2)).Get(1), "1234");
    EXPECT_EQ(form->Editing.History().Count(), 1u);
}

TEST_F(ShownRecord, EditingARecordThenSelectingAnotherCommitsTheFirst) {
    StartWith(TwoSections);
    TypeInto(*form->LabeledEdit1, "1234");
    ClickListEntry(*form->ListBox1, 1);
    EXPECT_EQ(Line(2), RecordLine("CARA", {{1, "1234"}, {30, "kept-a"}}));
    EXPECT_EQ(Line(3), TwoSections[3]);
    EXPECT_EQ(form->ListBox1->ItemIndex(), 1);
    EXPECT_EQ(form->LabeledEdit1->Text(), "2000");
    EXPECT_TRUE(form->HasUnsavedChanges()) << "the committed change is in the lines, not yet on disk";
}

TEST_F(ShownRecord, ARecordLeftWithoutEditsIsRebuiltWithSingleSpaces) {
    StartWith(TwoSections);
    ClickListEntry(*form->ListBox1, 2);
    ClickListEntry(*form->ListBox1, 0);
    EXPECT_EQ(Line(4), JoinRecordTokens(SplitRecordLine(TwoSections[4])));
    EXPECT_EQ(Line(4).find('\t'), std::string::npos);
}

TEST_F(ShownRecord, ChangingTheSectionCommitsIntoTheOldSectionAndShowsTheNewFirstRecord) {
    StartWith(TwoSections);
    ClickListEntry(*form->ListBox1, 1);
    TypeInto(*form->LabeledEdit1, "2222");
    ChooseSection(1);
    EXPECT_EQ(Line(3), RecordLine("CARB", {{1, "2222"}}));
    EXPECT_EQ(Line(6), TwoSections[6]);
    EXPECT_EQ(Line(7), TwoSections[7]);
    EXPECT_EQ(form->ListBox1->Items.Lines().Lines(), (std::vector<std::string>{"BOATA", "BOATB"}));
    EXPECT_EQ(form->ListBox1->ItemIndex(), 0);
    EXPECT_EQ(form->LabeledEdit1->Text(), "5000");

    // Back in the first section, its first record is shown, not the one shown before.
    ChooseSection(0);
    EXPECT_EQ(form->ListBox1->ItemIndex(), 0);
    EXPECT_EQ(form->LabeledEdit1->Text(), "1000");
}

TEST_F(ShownRecord, SavingWithoutEditsRebuildsTheShownLineAndWritesTheWholeFile) {
    StartWith(TwoSections);
    ClickListEntry(*form->ListBox1, 2);
    ClickButton(*form->Button1);
    std::vector<std::string> expected = TwoSections;
    expected[4] = JoinRecordTokens(SplitRecordLine(TwoSections[4]));
    EXPECT_EQ(ReadFile(HandlingPath()), HandlingText(expected));
    EXPECT_FALSE(form->HasUnsavedChanges());
    EXPECT_TRUE(dialogs->Boxes().empty());
}

TEST_F(ShownRecord, ASaveThatFailsIsReportedAndALaterSaveSucceeds) {
    StartWith(TwoSections);
    TypeInto(*form->LabeledEdit1, "4321");
    const std::string data = GamePath() + "/data";
    std::filesystem::rename(data, data + ".away");  // the file cannot be written now
    SaveExpectingFailure();
    EXPECT_TRUE(form->HasUnsavedChanges());
    EXPECT_EQ(Line(2), RecordLine("CARA", {{1, "4321"}, {30, "kept-a"}})) << "the commit stays in memory";

    std::filesystem::rename(data + ".away", data);
    ClickButton(*form->Button1);
    EXPECT_FALSE(form->HasUnsavedChanges());
    EXPECT_NE(ReadFile(HandlingPath()).find("CARA 4321 "), std::string::npos);
}

// A write-protected handling file is the user's choice: the save fails like any other,
// for root too, and leaves the file and its mode alone.
TEST_F(ShownRecord, AWriteProtectedFileIsNotReplaced) {
    StartWith(TwoSections);
    const std::string onDisk = ReadFile(HandlingPath());
    TypeInto(*form->LabeledEdit1, "4321");
    namespace fs = std::filesystem;
    fs::permissions(HandlingPath(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    SaveExpectingFailure();
    EXPECT_EQ(ReadFile(HandlingPath()), onDisk);
    EXPECT_EQ(fs::status(HandlingPath()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(form->HasUnsavedChanges());
}

// Where the folder takes no new file, the file itself may still be written: the save does so.
TEST_F(ShownRecord, AWritableFileInAWriteProtectedFolderIsSaved) {
    StartWith(TwoSections);
    TypeInto(*form->LabeledEdit1, "4321");
    namespace fs = std::filesystem;
    const std::string data = GamePath() + "/data";
    fs::permissions(data, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    ClickButton(*form->Button1);
    fs::permissions(data, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(dialogs->Boxes().empty());
    EXPECT_NE(ReadFile(HandlingPath()).find("CARA 4321 "), std::string::npos);
    EXPECT_FALSE(form->HasUnsavedChanges());
}

TEST_F(ShownRecord, LeavingAnEditorChecksItsNumberAndOnlyAChangedTextMarksTheRecord) {
    StartWith(TwoSections);
    ClickInto(*form->LabeledEdit2);
    PressTab();
    EXPECT_FALSE(form->HasUnsavedChanges()) << "a valid number in its bounds is not rewritten";

    const struct {
        std::string typed;
        std::string shown;
    } cases[] = {{"1,5", "1.5"}, {"25", "20"}, {"-3", "0"}, {"007", "007"}};
    for (const auto& c : cases) {
        TypeInto(*form->LabeledEdit2, c.typed);
        PressTab();
        EXPECT_EQ(form->LabeledEdit2->Text(), c.shown) << c.typed;
        EXPECT_TRUE(form->LabeledEdit3->Focused());
    }
    EXPECT_TRUE(form->HasUnsavedChanges());
}

// Ctrl+S saves as the save button does; the value in the field the focus is in is checked first,
// as leaving it for the button would check it.
TEST_F(ShownRecord, ControlSSavesAfterCheckingTheFieldItIsPressedIn) {
    StartWith(TwoSections);
    TypeInto(*form->LabeledEdit2, "25");
    PressControlKey('S');
    EXPECT_EQ(form->LabeledEdit2->Text(), "20") << "clamped as on leaving";
    EXPECT_TRUE(form->LabeledEdit2->Focused());
    EXPECT_NE(ReadFile(HandlingPath()).find(RecordLine("CARA", {{1, "1000"}, {2, "20"}, {30, "kept-a"}})),
              std::string::npos);
    EXPECT_FALSE(form->HasUnsavedChanges());

    const std::string onDisk = ReadFile(HandlingPath());
    dialogs->ExpectMessageBox(TMsgAnswer::OK);
    TypeInto(*form->LabeledEdit1, "heavy");
    PressControlKey('S');
    ASSERT_EQ(dialogs->Boxes().size(), 1u);
    EXPECT_EQ(dialogs->Boxes()[0].text, Slot(MessageSlot::InvalidNumberText));
    EXPECT_EQ(ReadFile(HandlingPath()), onDisk) << "a rejected value saves nothing";
}

TEST_F(ShownRecord, TextThatIsNoNumberIsReportedAndKeepsTheFocus) {
    StartWith(TwoSections);
    dialogs->ExpectMessageBox(TMsgAnswer::OK);
    TypeInto(*form->LabeledEdit2, "1,5,5");
    PressTab();
    ASSERT_EQ(dialogs->Boxes().size(), 1u);
    EXPECT_EQ(dialogs->Boxes()[0].text, Slot(MessageSlot::InvalidNumberText));
    EXPECT_EQ(dialogs->Boxes()[0].caption, Slot(MessageSlot::InvalidNumberCaption));
    EXPECT_EQ(dialogs->Boxes()[0].icon, TMsgIcon::Error);
    EXPECT_EQ(form->LabeledEdit2->Text(), "1,5,5");
    EXPECT_TRUE(form->LabeledEdit2->Focused());
}

// A click that leaves an editor holding no number must not act: the save would write the
// rejected text into the file, the list would commit it into the record's line.
TEST_F(ShownRecord, AClickThatFollowsARejectedValueDoesNotAct) {
    StartWith(TwoSections);
    const std::string onDisk = ReadFile(HandlingPath());
    TypeInto(*form->LabeledEdit1, "heavy");
    dialogs->ExpectMessageBox(TMsgAnswer::OK);
    ClickButton(*form->Button1);
    EXPECT_EQ(ReadFile(HandlingPath()), onDisk);
    EXPECT_EQ(Line(2), TwoSections[2]);
    EXPECT_TRUE(form->LabeledEdit1->Focused());

    dialogs->ExpectMessageBox(TMsgAnswer::OK);
    ClickListEntry(*form->ListBox1, 1);
    EXPECT_EQ(form->ListBox1->ItemIndex(), 0);
    EXPECT_EQ(Line(2), TwoSections[2]);
    EXPECT_EQ(dialogs->Boxes().size(), 2u);

    // Once the value is a number, the same click acts.
    TypeInto(*form->LabeledEdit1, "1111");
    ClickListEntry(*form->ListBox1, 1);
    EXPECT_EQ(form->ListBox1->ItemIndex(), 1);
    EXPECT_EQ(form->LabeledEdit1->Text(), "2000");
    EXPECT_EQ(Line(2), RecordLine("CARA", {{1, "1111"}, {30, "kept-a"}}));
}

// The wheel over a choice box that has not the focus would change a section or a value
// while the editor holding no number is never left, and so never checked.
TEST_F(ShownRecord, TheWheelOverAnUnfocusedChoiceBoxChangesNothing) {
    StartWith(TwoSections);
    const std::string onDisk = ReadFile(HandlingPath());
    TypeInto(*form->LabeledEdit13, "fast");
    for (TComboBox* box : {form->ComboBox1, form->ComboBox2, form->ComboBox3, form->ComboBox4, form->ComboBox5,
                           form->ComboBox6}) {
        const int selected = box->ItemIndex();
        TurnWheelOver(*box, 1);
        EXPECT_EQ(box->ItemIndex(), selected) << box->Name();
    }
    EXPECT_TRUE(dialogs->Boxes().empty());
    EXPECT_TRUE(form->LabeledEdit13->Focused());
    EXPECT_EQ(form->ListBox1->Items.Count(), 3) << "still the cars";

    dialogs->ExpectMessageBox(TMsgAnswer::OK);
    ClickButton(*form->Button1);
    ASSERT_EQ(dialogs->Boxes().size(), 1u);
    EXPECT_EQ(dialogs->Boxes()[0].text, Slot(MessageSlot::InvalidNumberText));
    EXPECT_EQ(ReadFile(HandlingPath()), onDisk);
}

TEST_F(ShownRecord, AValueOfAnyLengthSurvivesACommitUnchanged) {
    const std::string longValue(40000, '7');
    StartWith({"; cars", RecordLine("CARA", {{1, longValue}}), RecordLine("CARB"), ";the end"});
    ClickListEntry(*form->ListBox1, 1);
    EXPECT_EQ(Line(1), RecordLine("CARA", {{1, longValue}}));
}

// The token value editor entry n (LabeledEdit n + 1) shows, as the window is designed.
int DesignedTokenOfEditor(int entry) {
    if (entry <= 13) return entry + 1;
    if (entry <= 15) return entry + 3;
    return entry + 4;
}

TEST_F(ShownRecord, EveryExitHandlerChecksWithItsOwnFieldsBounds) {
    StartWith(TwoSections);
    for (int entry = 0; entry < ValueEditorCount; ++entry) {
        TLabeledEdit* editor = form->Editors[entry];
        const TFieldBounds& bounds = RecordFields()[DesignedTokenOfEditor(entry)].Bounds;
        editor->SetText("99999999");
        editor->OnExit();
        const std::string upper = editor->Text();
        editor->SetText("-99999999");
        editor->OnExit();
        EXPECT_EQ(std::stod(upper), bounds.Upper) << editor->Name();
        EXPECT_EQ(std::stod(editor->Text()), bounds.Lower) << editor->Name();
    }
}

// Each kind of record control, filled from a record and committed back.
// A record line with these tokens, the record controls it fills and the line the commit
// writes back when another record is selected.
struct FillCase {
    const char* name;
    std::map<int, std::string> tokens;
    int drive, engine;
    bool abs;
    int front, rear;
    std::map<int, std::string> committed;  // tokens the commit writes differently
};
void PrintTo(const FillCase& row, std::ostream* out) { *out << row.name; }

class FillAndCommit : public ShownRecord, public testing::WithParamInterface<FillCase> {};

TEST_P(FillAndCommit, OfEveryKind) {
    const FillCase& c = GetParam();
    std::map<int, std::string> tokens = c.tokens;
    const std::string id = tokens.count(0) ? tokens[0] : "CAR";
    const std::string line = RecordLine(id, tokens);
    StartWith({"; cars", line, RecordLine("OTHER"), ";the end"});
    EXPECT_EQ(form->ComboBox2->ItemIndex(), c.drive);
    EXPECT_EQ(form->ComboBox3->ItemIndex(), c.engine);
    EXPECT_EQ(form->CheckBox1->Checked(), c.abs);
    EXPECT_EQ(form->ComboBox5->ItemIndex(), c.front) << "front lights are token 31";
    EXPECT_EQ(form->ComboBox4->ItemIndex(), c.rear) << "rear lights are token 32";
    for (int token = 1; token <= 29; ++token) {
        const TRecordField& field = RecordFields()[token];
        if (field.Kind != TFieldKind::Number) continue;
        EXPECT_EQ((form->*RecordControlOf(token).Editor)->Text(), SplitRecordLine(line).Get(token)) << token;
    }
    ClickListEntry(*form->ListBox1, 1);
    std::map<int, std::string> expected = tokens;
    for (const auto& [index, text] : c.committed) expected[index] = text;
    EXPECT_EQ(Line(1), RecordLine(id, expected));
}

INSTANTIATE_TEST_SUITE_P(
    Records, FillAndCommit,
    testing::Values(
        FillCase{"DesignLetters", {{15, "F"}, {16, "D"}, {19, "1"}, {31, "2"}, {32, "0"}}, 0, 1, true, 2, 0, {}},
        FillCase{"FourAndE", {{15, "4"}, {16, "E"}, {19, "0"}, {31, "3"}, {32, "1"}}, 2, 2, false, 3, 1, {}},
        // The game reads the first character alone; a letter it does not know selects no entry,
        // and every token is written back as it was read.
        FillCase{"LowerCase", {{15, "f"}, {16, "p"}}, -1, -1, false, 1, 2, {}},
        FillCase{"WordsAndUnknownLetters", {{15, "FR"}, {16, "e"}}, 0, -1, false, 1, 2, {}},
        FillCase{"ABSOfAnotherNumber", {{19, "5"}}, 1, 0, true, 1, 2, {}},
        FillCase{"LightBeyondTheEntries", {{31, "4"}, {32, "-1"}}, 1, 0, false, -1, -1, {}},
        FillCase{"IdentifierAndKeptToken", {{0, "WEIRD;ID"}, {30, "x,y"}}, 1, 0, false, 1, 2, {}},
        FillCase{"ValuesOutsideBounds", {{1, "60000"}, {2, "1,5"}}, 1, 0, false, 1, 2, {}}),
    RowName());

// A standard line cut short after its seventh value, shown after a whole one: the fields show
// its seven values and nothing of the record before, with no box; leaving it writes nothing, and
// filling the missing values in order mends the line.
TEST_F(ShownRecord, AShortLineShowsItsOwnValuesAndIsMendedByFillingTheRest) {
    const std::string whole = RecordLine("SHORT", {{1, "1200"}});
    const TRecordTokens tokens = SplitRecordLine(whole);
    const std::string cut = FirstTokens(whole, 8);
    const std::vector<std::string> lines = {"; cars", RecordLine("FULL", {{1, "3000"}, {19, "1"}}), cut, ";the end"};
    StartWith(lines);
    ClickListEntry(*form->ListBox1, 1);
    for (int token = 1; token <= 29; ++token) {
        const TRecordControlBinding& control = RecordControlOf(token);
        if (control.Editor != nullptr)
            EXPECT_EQ((form->*control.Editor)->Text(), token <= 7 ? tokens.Get(token) : "") << "token " << token;
    }
    for (TComboBox* box : {form->ComboBox2, form->ComboBox3, form->ComboBox4, form->ComboBox5})
        EXPECT_EQ(box->ItemIndex(), -1) << box->Name();
    EXPECT_FALSE(form->CheckBox1->Checked());
    ClickListEntry(*form->ListBox1, 0);
    ClickListEntry(*form->ListBox1, 1);
    EXPECT_EQ(Line(2), cut) << "leaving the record wrote nothing";
    EXPECT_FALSE(form->HasUnsavedChanges());

    for (int token = 8; token <= 29; ++token) {
        const TRecordControlBinding& control = RecordControlOf(token);
        if (control.Editor != nullptr) TypeInto(*(form->*control.Editor), tokens.Get(token));
        if (control.Choice != nullptr) ChooseEntry(*(form->*control.Choice), ControlValueOf(RecordFields()[token], tokens.Get(token)).Entry);
        if (control.Check != nullptr) {
            ClickButton(*form->CheckBox1);
            ClickButton(*form->CheckBox1);
        }
    }
    PressTab();
    EXPECT_TRUE(OpenModalAnd(*Form3, [this] { ClickButton(*form->Button6); }, [] {
        ClickInto(*Form3->CheckBoxes[2]);
        ClickInto(*Form3->CheckBoxes[14]);
        ClickButton(*Form3->Button1);
    }));
    ChooseEntry(*form->ComboBox5, 1);
    ChooseEntry(*form->ComboBox4, 2);
    EXPECT_EQ(Line(2), whole);
    EXPECT_TRUE(dialogs->Boxes().empty());
}

// A record whose ABS or light token no control can show is shown whole, without a box: the
// control shows nothing (the check box cleared), and the token is written back as it was read.
class ATokenNoControlShows : public ShownRecord, public testing::WithParamInterface<int> {};

TEST_P(ATokenNoControlShows, IsKeptWhileTheOtherValuesAreEdited) {
    const int token = GetParam();
    const std::vector<std::string> lines = {"; cars", RecordLine("GOOD", {{1, "1000"}}),
                                            RecordLine("BROKEN", {{1, "2000"}, {token, "x"}}),
                                            RecordLine("THIRD", {{1, "3000"}}), ";the end"};
    StartWith(lines);
    ClickListEntry(*form->ListBox1, 1);
    EXPECT_EQ(form->LabeledEdit1->Text(), "2000");
    EXPECT_FALSE(form->CheckBox1->Checked());
    EXPECT_EQ((token == 31 ? form->ComboBox5 : form->ComboBox4)->ItemIndex(), token == 19 ? 2 : -1);
    TypeInto(*form->LabeledEdit1, "1500");
    ClickListEntry(*form->ListBox1, 2);
    EXPECT_EQ(Line(2), RecordLine("BROKEN", {{1, "1500"}, {token, "x"}}));
    EXPECT_EQ(form->LabeledEdit1->Text(), "3000");
    EXPECT_TRUE(dialogs->Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(UnreadableTokens, ATokenNoControlShows, testing::Values(19, 31, 32),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Token" + std::to_string(info.param);
                         });

TEST_F(ShownRecord, ASectionThatIsNotThereChangesNothing) {
    StartWith(TwoSections);
    TypeInto(*form->LabeledEdit1, "1234");
    dialogs->ExpectErrorReport();
    ChooseSection(3);
    EXPECT_EQ(form->ListBox1->Items.Count(), 3);
    EXPECT_EQ(form->ListBox1->ItemIndex(), 0);
    // Only the value left on the way to the section box is in its line.
    std::vector<std::string> committed = TwoSections;
    committed[2] = RecordLine("CARA", {{1, "1234"}, {30, "kept-a"}});
    EXPECT_EQ(form->HandlingLines.Lines(), committed);
    EXPECT_EQ(form->LabeledEdit1->Text(), "1234");
    // The shown record is still bound to its line.
    ClickButton(*form->Button1);
    EXPECT_NE(ReadFile(HandlingPath()).find("CARA 1234 "), std::string::npos);
}

// A file that lost its ";the end": the last section runs to the file's end.
TEST_F(ShownRecord, ALastSectionWithoutAClosingCommentIsListedToTheFileEnd) {
    std::vector<std::string> lines = TwoSections;
    lines.pop_back();
    StartWith(lines);
    ChooseSection(1);
    EXPECT_EQ(form->ListBox1->Items.Lines().Lines(), (std::vector<std::string>{"BOATA", "BOATB"}));
    EXPECT_EQ(form->ListBox1->ItemIndex(), 0);
    EXPECT_EQ(form->LabeledEdit1->Text(), "5000");

    TypeInto(*form->LabeledEdit1, "7777");
    ClickListEntry(*form->ListBox1, 1);
    EXPECT_EQ(Line(6), RecordLine("BOATA", {{1, "7777"}}));
    EXPECT_EQ(form->LabeledEdit1->Text(), "6000");
    EXPECT_TRUE(dialogs->Boxes().empty());
}

}  // namespace
