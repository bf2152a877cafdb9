// The editing rules without a window: listing sections, showing and committing records, saving,
// restoring from the backup, copy and paste, and whether a save would change the file. Each row
// starts the model on a handling file of its own, as the start-up does, acts as a user would, and
// states what the lines, the model and the record controls then hold.
#include "editing/EditingModel.h"

#include "editing/ChangeList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "handling/RecordKinds.h"
#include "handling/SharedLine.h"
#include "platform/SysUtils.h"
#include "tests/support/HandlingFixtures.h"
#include "tests/support/NamedRows.h"
#include "tests/support/TempFolder.h"

namespace {

// The record list and the record controls as a window holds them: the controls keep the values
// the last fill put there, as the user then changed them, and every fill reports a change, as
// the window's controls do when the program sets them. Every rule is the model's.
class FakeEditingView : public IEditingView {
public:
    std::vector<std::string> names;
    int selected = -1;
    TRecordKind kind = TRecordKind::Standard;
    TRecordControlValues controls = TRecordControlValues(RecordTokenCount);
    TEditingModel* model = nullptr;

    void ListRecordNames(const std::vector<std::string>& listed) override {
        names = listed;
        selected = -1;
    }
    void SelectRecordName(int index) override { selected = index; }
    // The window's check box tells of the program's changes as of the user's: its handler
    // reaches the model's commit of an edit in the middle of a fill.
    void FillRecordControls(TRecordKind shownKind, const TRecordControlValues& values) override {
        kind = shownKind;
        controls = values;
        model->RecordControlsChanged();
        model->CommitEdit();
    }
    TRecordControlValues ReadRecordControls(TRecordKind) const override { return controls; }
    void HistoryChanged() override { ++historyChanges; }
    int historyChanges = 0;
    // The lines the model said may differ anew; a whole-file call is recorded as {-1}.
    void DifferencesChanged(const std::optional<std::vector<int>>& lines) override {
        differenceCalls.push_back(lines.value_or(std::vector<int>{-1}));
    }
    std::vector<std::vector<int>> differenceCalls;
    // The text of a token's value field.
    std::string Text(int token) const { return controls.at(static_cast<std::size_t>(token)).Text; }
    // The first value the controls show: the mass of a standard line, value 1 of the others.
    std::string FirstValue() const { return Text(kind == TRecordKind::Standard ? 1 : 2); }
};

// The boats run to the end of the file: no comment closes their section.
const std::vector<std::string> OpenLastSection(TwoSections.begin(), TwoSections.end() - 1);

// The second car's ABS token is no number: the check box shows it cleared, and it is written
// back as it was read unless the user switches it.
const std::vector<std::string> BrokenSecondCar = {
    "; cars",
    RecordLine("GOOD", {{1, "1000"}}),
    RecordLine("BROKEN", {{1, "2000"}, {19, "x"}}),
    RecordLine("THIRD", {{1, "3000"}}),
    "; end",
};

// The backup of every row: the two-section file with other values for the cars.
const std::vector<std::string> Backup = {
    "; header",
    "; cars",
    RecordLine("CARA", {{1, "1111"}, {30, "kept-a"}}),
    RecordLine("CARB", {{1, "2222"}}),
    RecordLine("CARC", {{1, "3333"}}),
    "; boats",
    RecordLine("BOATA", {{1, "5000"}}),
    RecordLine("BOATB", {{1, "6000"}}),
    ";the end",
};

class EditingModelTest : public testing::Test {
public:
    EditingModelTest() { view.model = &model; }

    // Loads the file and lists section 0, as the start-up does.
    void Start(const std::vector<std::string>& lines) {
        Load(lines);
        model.ListSection(0);
    }
    // Loads the file without showing any record.
    void Load(const std::vector<std::string>& lines) {
        MakeFolder(game / "data");
        WriteFile(HandlingPath(), HandlingText(lines));
        WriteFile(BackupPath(), HandlingText(Backup));
        model.LoadHandlingFile(HandlingPath());
    }

    // The user types into the control of a token, and clicks an entry of the record list.
    void Type(int token, const std::string& text) {
        view.controls.at(static_cast<std::size_t>(token)).Text = text;
        model.RecordControlsChanged();
    }
    void Select(int entry) {
        view.selected = entry;
        model.ShowRecord(entry);
    }
    // The user types into a value field and leaves it (its check let the text stand).
    void Leave(int token, const std::string& text) {
        Type(token, text);
        model.CommitEdit();
    }
    // The user chooses an entry of a choice box, or switches the check box.
    void Choose(int token, int entry) {
        view.controls.at(static_cast<std::size_t>(token)).Entry = entry;
        model.RecordControlsChanged();
        model.CommitEdit();
    }
    void SwitchAbs() {
        view.controls.at(19).Checked = !view.controls.at(19).Checked;
        model.RecordControlsChanged();
        model.CommitEdit();
    }
    void Undo() { place = model.Undo(); }
    void Redo() { place = model.Redo(); }
    // Where the last undo or redo showed its step.
    std::optional<TStepPlace> place;
    void Save() { model.SaveHandlingFile(TStringList({game.Path()})); }
    void RestoreSelected() { model.RestoreRecord(view.selected, BackupPath()); }
    void RestoreAll(int section) { model.RestoreAll(BackupPath(), section); }

    std::string Line(int index) const { return model.HandlingLines().Get(index); }
    std::string HandlingPath() const { return HandlingFilePath(game.Path()); }
    std::string BackupPath() const { return HandlingBackupPath(game.Path()); }

    TempFolder game;
    FakeEditingView view;
    TEditingModel model{view};
};

// What a row leaves: the lines that differ from the file as loaded, the model's state, what the
// window shows, and whether closing would ask to save.
struct EditingRow {
    const char* name;
    const std::vector<std::string>* file;
    void (*act)(EditingModelTest&);
    std::map<int, std::string> changedLines;
    std::int32_t sectionStart;
    std::int32_t shownIndex;
    bool recordShown;
    bool editsClean;
    bool unsaved;
    std::vector<std::string> listed;  // the record list's names
    int selected;                     // its selected entry
    std::string value;                // the first value in the record controls
};

void PrintTo(const EditingRow& row, std::ostream* out) { *out << row.name; }

class EditingRules : public EditingModelTest, public testing::WithParamInterface<EditingRow> {};

TEST_P(EditingRules, LeaveTheLinesTheStateAndTheWindowAsStated) {
    const EditingRow& row = GetParam();
    Start(*row.file);
    row.act(*this);
    std::vector<std::string> expected = *row.file;
    for (const auto& [index, line] : row.changedLines) expected[static_cast<std::size_t>(index)] = line;
    EXPECT_EQ(model.HandlingLines().Lines(), expected);
    EXPECT_EQ(model.SectionStart(), row.sectionStart);
    EXPECT_EQ(model.ShownIndex(), row.shownIndex);
    EXPECT_EQ(model.RecordShown(), row.recordShown);
    EXPECT_EQ(model.EditsClean(), row.editsClean);
    EXPECT_EQ(model.HasUnsavedChanges(), row.unsaved);
    EXPECT_EQ(view.names, row.listed);
    EXPECT_EQ(view.selected, row.selected);
    EXPECT_EQ(view.FirstValue(), row.value);
}

const std::vector<std::string> Cars = {"CARA", "CARB", "CARC"};
const std::vector<std::string> Boats = {"BOATA", "BOATB"};
const std::vector<std::string> BrokenCars = {"GOOD", "BROKEN", "THIRD"};
std::string Rebuilt(const std::string& line) { return JoinRecordTokens(SplitRecordLine(line)); }

INSTANTIATE_TEST_SUITE_P(
    ShownRecord, EditingRules,
    testing::Values(
        EditingRow{"StartUpShowsTheFirstRecordOfSectionZero", &TwoSections, [](EditingModelTest&) {},
                   {}, 2, 0, true, true, false, Cars, 0, "1000"},
        EditingRow{"SelectingTheShownEntryAgainKeepsTheEdits", &TwoSections,
                   [](EditingModelTest& t) {
                       t.Type(1, "1234");
                       t.Select(0);
                   },
                   {}, 2, 0, true, false, true, Cars, 0, "1234"},
        EditingRow{"SelectingAnotherRecordCommitsTheEditsWithTheOwnIdentifierAndKeptToken", &TwoSections,
                   [](EditingModelTest& t) {
                       t.Type(1, "1234");
                       t.Select(1);
                   },
                   {{2, RecordLine("CARA", {{1, "1234"}, {30, "kept-a"}})}}, 2, 1, true, true, true, Cars, 1,
                   "2000"},
        EditingRow{"ARecordLeftWithoutEditsIsOnlyReSpacedWhichIsNoChange", &TwoSections,
                   [](EditingModelTest& t) {
                       t.Select(2);
                       t.Select(0);
                   },
                   {{4, Rebuilt(TwoSections[4])}}, 2, 0, true, true, false, Cars, 0, "1000"},
        EditingRow{"ChangingTheSectionCommitsIntoTheOldSectionAndShowsTheNewFirst", &TwoSections,
                   [](EditingModelTest& t) {
                       t.Select(1);
                       t.Type(1, "2345");
                       t.model.ListSection(1);
                   },
                   {{3, RecordLine("CARB", {{1, "2345"}})}}, 6, 0, true, true, true, Boats, 0, "5000"},
        EditingRow{"ASectionThatIsNotThereChangesNothing", &TwoSections,
                   [](EditingModelTest& t) {
                       t.Type(1, "1234");
                       EXPECT_THROW(t.model.ListSection(3), EStringListError);
                   },
                   {}, 2, 0, true, false, true, Cars, 0, "1234"},
        EditingRow{"ALastSectionThatRunsToTheFileEndIsListedWhole", &OpenLastSection,
                   [](EditingModelTest& t) {
                       t.Type(1, "1234");
                       t.model.ListSection(1);
                   },
                   {{2, RecordLine("CARA", {{1, "1234"}, {30, "kept-a"}})}}, 6, 0, true, true, true, Boats, 0,
                   "5000"},
        EditingRow{"ItsLastRecordIsShownAndCommittedLikeAnyOther", &OpenLastSection,
                   [](EditingModelTest& t) {
                       t.model.ListSection(1);
                       t.Select(1);
                       t.Leave(1, "7777");
                       t.Select(0);
                   },
                   {{7, RecordLine("BOATB", {{1, "7777"}})}}, 6, 0, true, true, true, Boats, 0, "5000"},
        EditingRow{"ARecordWithATokenNoControlShowsIsShownAndKeepsTheToken", &BrokenSecondCar,
                   [](EditingModelTest& t) {
                       t.Select(1);
                       t.Leave(1, "1500");
                       t.Select(2);
                   },
                   {{2, RecordLine("BROKEN", {{1, "1500"}, {19, "x"}})}}, 0 + 1, 2, true, true, true, BrokenCars, 2,
                   "3000"},
        EditingRow{"SavingWritesTheFileAndLeavesNothingUnsaved", &TwoSections,
                   [](EditingModelTest& t) {
                       t.Type(1, "4321");
                       t.Save();
                       EXPECT_EQ(ReadFile(t.HandlingPath()), HandlingText(t.model.HandlingLines().Lines()));
                   },
                   {{2, RecordLine("CARA", {{1, "4321"}, {30, "kept-a"}})}}, 2, 0, true, true, false, Cars, 0,
                   "4321"},
        EditingRow{"ASaveThatFailsKeepsTheCommitAndTheChange", &TwoSections,
                   [](EditingModelTest& t) {
                       t.Type(1, "4321");
                       std::filesystem::remove_all(t.game / "data");
                       EXPECT_THROW(t.Save(), EFileError);
                   },
                   {{2, RecordLine("CARA", {{1, "4321"}, {30, "kept-a"}})}}, 2, 0, true, false, true, Cars, 0,
                   "4321"},
        EditingRow{"NewFlagsAreCommittedAtOnce", &TwoSections,
                   [](EditingModelTest& t) {
                       t.model.SetFlagsToken("C00B");
                       EXPECT_TRUE(t.model.EditsClean());
                       EXPECT_EQ(t.model.HandlingLines().Get(2), RecordLine("CARA", {{1, "1000"}, {30, "C00B"}}));
                       t.Select(1);
                   },
                   {{2, RecordLine("CARA", {{1, "1000"}, {30, "C00B"}})}}, 2, 1, true, true, true, Cars, 1, "2000"},
        EditingRow{"NewFlagsReachNoBoatLine", &GameShaped,
                   [](EditingModelTest& t) {
                       t.model.ListSection(1);
                       t.model.SetFlagsToken("C00B");
                       t.Select(1);
                   },
                   {}, 5, 1, true, true, false, {"BOATA", "BOATB"}, 1, "0.5"},
        EditingRow{"ASaveWithoutAGameFolderFailsLikeAnyOther", &TwoSections,
                   [](EditingModelTest& t) {
                       t.Type(1, "4321");
                       EXPECT_THROW(t.model.SaveHandlingFile(TStringList()), EStringListError);
                   },
                   {{2, RecordLine("CARA", {{1, "4321"}, {30, "kept-a"}})}}, 2, 0, true, false, true, Cars, 0,
                   "4321"}),
    RowName());

INSTANTIATE_TEST_SUITE_P(
    RestoreAndCopy, EditingRules,
    testing::Values(
        EditingRow{"RestoringTheShownRecordDropsItsEditsAndPutsTheBackupLine", &TwoSections,
                   [](EditingModelTest& t) {
                       t.Type(1, "9999");
                       t.RestoreSelected();
                   },
                   {{2, Backup[2]}}, 2, 0, true, true, true, Cars, 0, "1111"},
        EditingRow{"RestoringARecordThenLeavingItCommitsTheBackupValues", &TwoSections,
                   [](EditingModelTest& t) {
                       t.Select(2);
                       t.RestoreSelected();
                       t.Select(0);
                   },
                   {{4, Rebuilt(Backup[4])}}, 2, 0, true, true, true, Cars, 0, "1000"},
        EditingRow{"RestoringWithoutASelectedEntryDoesNothing", &TwoSections,
                   [](EditingModelTest& t) {
                       t.view.selected = -1;
                       t.RestoreSelected();
                   },
                   {}, 2, 0, true, true, false, Cars, -1, "1000"},
        EditingRow{"RestoringARecordWithATokenNoControlShowsMendsIt", &BrokenSecondCar,
                   [](EditingModelTest& t) {
                       t.Select(1);
                       t.RestoreSelected();
                   },
                   // The backup's line 2 is a car of another file: lines match by index alone.
                   {{2, Backup[2]}}, 1, 1, true, true, true, BrokenCars, 1, "1111"},
        EditingRow{"RestoringFromAMissingBackupChangesNothing", &TwoSections,
                   [](EditingModelTest& t) {
                       t.Type(1, "9999");
                       std::filesystem::remove(t.BackupPath());
                       EXPECT_THROW(t.RestoreSelected(), EFileError);
                   },
                   {}, 2, 0, true, false, true, Cars, 0, "9999"},
        EditingRow{"RestoringALineTheBackupLacksChangesNothing", &TwoSections,
                   [](EditingModelTest& t) {
                       WriteFile(t.BackupPath(), HandlingText({"; header", "; cars"}));
                       t.Type(1, "9999");
                       EXPECT_THROW(t.RestoreSelected(), EStringListError);
                   },
                   {}, 2, 0, true, false, true, Cars, 0, "9999"},
        EditingRow{"RestoringAllTakesEveryLineAndListsTheSectionAgain", &TwoSections,
                   [](EditingModelTest& t) {
                       t.model.ListSection(1);
                       t.Select(1);
                       t.Type(1, "9999");
                       t.RestoreAll(1);
                   },
                   // Every line is the backup's; the cars differ from the file on disk.
                   {{2, Backup[2]}, {3, Backup[3]}, {4, Backup[4]}}, 6, 0, true, true, true, Boats, 0, "5000"},
        EditingRow{"RestoringAllFromAMissingBackupChangesNothing", &TwoSections,
                   [](EditingModelTest& t) {
                       t.Type(1, "9999");
                       std::filesystem::remove(t.BackupPath());
                       EXPECT_THROW(t.RestoreAll(0), EFileError);
                   },
                   {}, 2, 0, true, false, true, Cars, 0, "9999"},
        EditingRow{"PastingCommitsTheCopiedValuesUnderTheOwnIdentifierAndKeptToken", &TwoSections,
                   [](EditingModelTest& t) {
                       t.model.CopyValues();
                       t.Select(1);
                       t.model.PasteValues();
                   },
                   {{3, RecordLine("CARB", {{1, "1000"}})}}, 2, 1, true, false, true, Cars, 1, "1000"},
        EditingRow{"TheCopyTakesTheValuesAsReadNotAsTyped", &TwoSections,
                   [](EditingModelTest& t) {
                       t.Type(1, "1234");
                       t.model.CopyValues();
                       t.Select(1);
                       t.model.PasteValues();
                   },
                   {{2, RecordLine("CARA", {{1, "1234"}, {30, "kept-a"}})}, {3, RecordLine("CARB", {{1, "1000"}})}},
                   2, 1, true, false, true, Cars, 1, "1000"},
        EditingRow{"TheCopyOutlivesAChangeOfSection", &TwoSections,
                   [](EditingModelTest& t) {
                       t.model.CopyValues();
                       t.model.ListSection(1);
                       t.model.PasteValues();
                   },
                   {{6, RecordLine("BOATA", {{1, "1000"}})}}, 6, 0, true, false, true, Boats, 0,
                   "1000"},
        EditingRow{"PastingCarriesATokenNoControlShowsAsItWasRead", &BrokenSecondCar,
                   [](EditingModelTest& t) {
                       t.Select(1);
                       t.model.CopyValues();
                       t.Select(2);
                       t.model.PasteValues();
                   },
                   {{3, RecordLine("THIRD", {{1, "2000"}, {19, "x"}})}}, 1, 2, true, false, true, BrokenCars, 2,
                   "2000"}),
    RowName());

const std::vector<std::string> Bikes = {"BIKEA", "BIKEB"};
const std::vector<std::string> Flying = {"PLANEA", "HELIB"};

// The boat, bike and flying lines of a file of the game's shape: GameShaped's line 5 and 6 are
// the boats, 8 and 9 the bikes, 11 and 12 the flying lines.
INSTANTIATE_TEST_SUITE_P(
    OtherKinds, EditingRules,
    testing::Values(
        EditingRow{"ASectionOfBoatLinesListsTheirIdentifiers", &GameShaped,
                   [](EditingModelTest& t) { t.model.ListSection(1); },
                   {}, 5, 0, true, true, false, Boats, 0, "0.6"},
        EditingRow{"ABoatValueIsCommittedIntoItsPlace", &GameShaped,
                   [](EditingModelTest& t) {
                       t.model.ListSection(1);
                       t.Type(3, "0.75");
                       t.Select(1);
                   },
                   {{5, BoatLine("BOATA", {{3, "0.75"}})}}, 5, 1, true, true, true, Boats, 1, "0.5"},
        EditingRow{"AShortLineIsWrittenBackWithTheValuesItHasWhichIsNoChange", &GameShaped,
                   [](EditingModelTest& t) {
                       t.model.ListSection(1);
                       t.Select(1);
                       t.Select(0);
                   },
                   {{6, "% BOATB 0.5 0.7 0.3 10 0.4 -0.5 5 0.8 0.9 0.95"}}, 5, 0, true, true, false, Boats, 0, "0.6"},
        EditingRow{"ValuesPastTheLastAreDroppedWhichIsAChange", &GameShaped,
                   [](EditingModelTest& t) {
                       t.model.ListSection(2);
                       t.Select(1);
                       t.Select(0);
                   },
                   {{9, BikeLine("BIKEB", {{2, "0.3"}})}}, 8, 0, true, true, true, Bikes, 0, "0.2"},
        EditingRow{"PastingIsRefusedAcrossKinds", &GameShaped,
                   [](EditingModelTest& t) {
                       t.model.CopyValues();
                       t.model.ListSection(3);
                       EXPECT_FALSE(t.model.CanPasteOnto(t.model.ShownTokens()));
                       t.model.PasteValues();
                   },
                   {}, 11, 0, true, true, false, Flying, 0, "0.4"},
        EditingRow{"PastingWithinAKindKeepsTheMarkerAndTheIdentifier", &GameShaped,
                   [](EditingModelTest& t) {
                       t.model.ListSection(3);
                       t.model.CopyValues();
                       t.Select(1);
                       EXPECT_TRUE(t.model.CanPasteOnto(t.model.ShownTokens()));
                       t.model.PasteValues();
                   },
                   {{12, FlyingLine("HELIB")}}, 11, 1, true, false, true, Flying, 1, "0.4"},
        EditingRow{"PastingOntoAShortLineGivesItEveryValue", &GameShaped,
                   [](EditingModelTest& t) {
                       t.model.ListSection(1);
                       t.model.CopyValues();
                       t.Select(1);
                       t.model.PasteValues();
                   },
                   {{6, BoatLine("BOATB")}}, 5, 1, true, false, true, Boats, 1, "0.6"},
        EditingRow{"RestoringABoatTakesItsBackupLine", &GameShaped,
                   [](EditingModelTest& t) {
                       std::vector<std::string> backup = GameShaped;
                       backup[5] = BoatLine("BOATA", {{2, "0.65"}});
                       WriteFile(t.BackupPath(), HandlingText(backup));
                       t.model.ListSection(1);
                       t.Type(2, "0.1");
                       t.RestoreSelected();
                   },
                   {{5, BoatLine("BOATA", {{2, "0.65"}})}}, 5, 0, true, true, true, Boats, 0, "0.65"}),
    RowName());

// Before any record is shown there are no tokens: the copy takes none, and the paste has nothing
// to go onto and changes nothing.
TEST_F(EditingModelTest, CopyAndPasteBeforeAnyRecordIsShown) {
    Load(TwoSections);
    model.CopyValues();
    EXPECT_EQ(model.CopiedTokens().Count(), 0);
    model.PasteValues();
    EXPECT_EQ(model.HandlingLines().Lines(), TwoSections);
    EXPECT_FALSE(model.RecordShown());
    EXPECT_FALSE(model.HasUnsavedChanges());
    EXPECT_EQ(view.Text(1), "");
}

// Loading replaces the lines only once the whole file has been read; the loaded file is then
// the file on disk.
TEST_F(EditingModelTest, LoadingAFileThatIsNotThereKeepsTheLines) {
    Start(TwoSections);
    Select(1);
    EXPECT_THROW(model.LoadHandlingFile(game / "missing.cfg"), EFileError);
    EXPECT_EQ(model.HandlingLines().Lines(), TwoSections);
    model.LoadHandlingFile(BackupPath());
    EXPECT_EQ(model.HandlingLines().Lines(), Backup);
    EXPECT_FALSE(model.HasUnsavedChanges());
}

// ---------------------------------------------------------------- the edit history

// What a row of steps, undos and redos leaves: the lines against the file, what can be undone
// and redone, whether closing would ask, what the window shows, and where the last undo or redo
// showed its step.
struct HistoryRow {
    const char* name;
    const std::vector<std::string>* file;
    void (*act)(EditingModelTest&);
    std::map<int, std::string> changedLines;
    bool canUndo = false;
    bool canRedo = false;
    bool unsaved = false;
    std::vector<std::string> listed;
    int selected = 0;
    std::string value;  // the first value in the record controls
    std::optional<TStepPlace> place;
};

void PrintTo(const HistoryRow& row, std::ostream* out) { *out << row.name; }

class History : public EditingModelTest, public testing::WithParamInterface<HistoryRow> {};

TEST_P(History, LeavesTheLinesTheStepsAndTheWindowAsStated) {
    const HistoryRow& row = GetParam();
    Start(*row.file);
    row.act(*this);
    std::vector<std::string> expected = *row.file;
    for (const auto& [index, line] : row.changedLines) expected[static_cast<std::size_t>(index)] = line;
    EXPECT_EQ(model.HandlingLines().Lines(), expected);
    EXPECT_EQ(model.History().CanUndo(), row.canUndo);
    EXPECT_EQ(model.History().CanRedo(), row.canRedo);
    EXPECT_EQ(model.HasUnsavedChanges(), row.unsaved);
    EXPECT_EQ(view.names, row.listed);
    EXPECT_EQ(view.selected, row.selected);
    EXPECT_EQ(view.FirstValue(), row.value);
    EXPECT_EQ(place, row.place);
}

const std::string CarA1234 = RecordLine("CARA", {{1, "1234"}, {30, "kept-a"}});

INSTANTIATE_TEST_SUITE_P(
    Steps, History,
    testing::Values(
        HistoryRow{.name = "AValueLeftIsAStepThatUndoTakesBack",
                   .file = &TwoSections,
                   .act = [](EditingModelTest& t) {
                       t.Leave(1, "1234");
                       EXPECT_EQ(t.model.HandlingLines().Get(2), CarA1234) << "committed as it is left";
                       t.Undo();
                   },
                   .canRedo = true,
                   .listed = Cars,
                   .value = "1000",
                   .place = TStepPlace{.Section = 0, .Record = 0, .Token = 1}},
        HistoryRow{.name = "RedoDoesTheStepAgain",
                   .file = &TwoSections,
                   .act = [](EditingModelTest& t) {
                       t.Leave(1, "1234");
                       t.Undo();
                       t.Redo();
                   },
                   .changedLines = {{2, CarA1234}},
                   .canUndo = true,
                   .unsaved = true,
                   .listed = Cars,
                   .value = "1234",
                   .place = TStepPlace{.Section = 0, .Record = 0, .Token = 1}},
        HistoryRow{.name = "AValueLeftAsItWasIsNoStep",
                   .file = &TwoSections,
                   .act = [](EditingModelTest& t) { t.Leave(1, "1000"); },
                   .listed = Cars,
                   .value = "1000"},
        HistoryRow{.name = "ADriveTypeChosenIsAStepOfItsField",
                   .file = &TwoSections,
                   .act = [](EditingModelTest& t) {
                       t.Choose(15, 0);
                       EXPECT_EQ(SplitRecordLine(t.model.HandlingLines().Get(2)).Get(15), "F");
                       t.Undo();
                   },
                   .canRedo = true,
                   .listed = Cars,
                   .value = "1000",
                   .place = TStepPlace{.Section = 0, .Record = 0, .Token = 15}},
        HistoryRow{.name = "ABSSwitchedIsAStep",
                   .file = &TwoSections,
                   .act = [](EditingModelTest& t) {
                       t.SwitchAbs();
                       t.Undo();
                   },
                   .canRedo = true,
                   .listed = Cars,
                   .value = "1000",
                   .place = TStepPlace{.Section = 0, .Record = 0, .Token = 19}},
        HistoryRow{.name = "AFrontLightChosenIsAStep",
                   .file = &TwoSections,
                   .act = [](EditingModelTest& t) {
                       t.Choose(31, 3);
                       EXPECT_EQ(SplitRecordLine(t.model.HandlingLines().Get(2)).Get(31), "3");
                   },
                   .changedLines = {{2, RecordLine("CARA", {{1, "1000"}, {30, "kept-a"}, {31, "3"}})}},
                   .canUndo = true,
                   .unsaved = true,
                   .listed = Cars,
                   .value = "1000"},
        HistoryRow{.name = "UndoListsTheSectionOfTheStepAndShowsItsRecord",
                   .file = &TwoSections,
                   .act = [](EditingModelTest& t) {
                       t.Select(1);
                       t.Leave(1, "2345");
                       t.model.ListSection(1);
                       t.Select(1);
                       t.Undo();
                   },
                   .canRedo = true,
                   .listed = Cars,
                   .selected = 1,
                   .value = "2000",
                   .place = TStepPlace{.Section = 0, .Record = 1, .Token = 1}},
        HistoryRow{.name = "ANewStepDropsTheStepsUndone",
                   .file = &TwoSections,
                   .act = [](EditingModelTest& t) {
                       t.Leave(1, "1111");
                       t.Leave(1, "2222");
                       t.Undo();
                       t.Leave(2, "3.5");
                       EXPECT_FALSE(t.model.History().CanRedo());
                       EXPECT_EQ(t.model.History().Count(), 2u);
                       t.Undo();
                       t.Undo();
                   },
                   .canRedo = true,
                   .listed = Cars,
                   .value = "1000",
                   .place = TStepPlace{.Section = 0, .Record = 0, .Token = 1}},
        HistoryRow{.name = "UndoingBackToTheSavedStateLeavesNothingUnsaved",
                   .file = &TwoSections,
                   .act = [](EditingModelTest& t) {
                       t.Leave(1, "1234");
                       t.Save();
                       t.Leave(1, "2345");
                       t.Undo();
                   },
                   .changedLines = {{2, CarA1234}},
                   .canUndo = true,
                   .canRedo = true,
                   .listed = Cars,
                   .value = "1234",
                   .place = TStepPlace{.Section = 0, .Record = 0, .Token = 1}},
        HistoryRow{.name = "AnUndoPastTheSaveBringsBackTheChange",
                   .file = &TwoSections,
                   .act = [](EditingModelTest& t) {
                       t.Leave(1, "1234");
                       t.Save();
                       t.Undo();
                   },
                   .canRedo = true,
                   .unsaved = true,
                   .listed = Cars,
                   .value = "1000",
                   .place = TStepPlace{.Section = 0, .Record = 0, .Token = 1}},
        HistoryRow{.name = "RestoringAllIsOneStepUndoneWhole",
                   .file = &TwoSections,
                   .act = [](EditingModelTest& t) {
                       t.Leave(1, "1234");
                       t.RestoreAll(1);
                       EXPECT_EQ(t.model.HandlingLines().Lines(), Backup);
                       t.Undo();
                   },
                   .changedLines = {{2, CarA1234}},
                   .canUndo = true,
                   .canRedo = true,
                   .unsaved = true,
                   .listed = Boats,
                   .value = "5000",
                   .place = TStepPlace{.Section = 1, .Record = 0, .Token = -1}},
        // The lines on disk are known through a step that replaces every line: an edit before
        // it and the step undone leave the file as it was.
        HistoryRow{.name = "UndoingAnEditAndARestoreOfAllLeavesNothingUnsaved",
                   .file = &TwoSections,
                   .act = [](EditingModelTest& t) {
                       t.Leave(1, "1234");
                       t.RestoreAll(1);
                       t.Undo();
                       t.Undo();
                   },
                   .canRedo = true,
                   .listed = Cars,
                   .value = "1000",
                   .place = TStepPlace{.Section = 0, .Record = 0, .Token = 1}},
        HistoryRow{.name = "RestoringARecordIsAStep",
                   .file = &TwoSections,
                   .act = [](EditingModelTest& t) {
                       t.RestoreSelected();
                       t.Undo();
                   },
                   .canRedo = true,
                   .listed = Cars,
                   .value = "1000",
                   .place = TStepPlace{.Section = 0, .Record = 0, .Token = -1}},
        HistoryRow{.name = "APasteIsAStep",
                   .file = &TwoSections,
                   .act = [](EditingModelTest& t) {
                       t.model.CopyValues();
                       t.Select(1);
                       t.model.PasteValues();
                       t.Undo();
                   },
                   .canRedo = true,
                   .listed = Cars,
                   .selected = 1,
                   .value = "2000",
                   .place = TStepPlace{.Section = 0, .Record = 1, .Token = -1}},
        HistoryRow{.name = "NewFlagsAreAStep",
                   .file = &TwoSections,
                   .act = [](EditingModelTest& t) {
                       t.model.SetFlagsToken("C00B");
                       EXPECT_EQ(t.model.History().NextUndo()->ValueBefore, "kept-a");
                       EXPECT_EQ(t.model.History().NextUndo()->ValueAfter, "C00B");
                       t.Undo();
                   },
                   .canRedo = true,
                   .listed = Cars,
                   .value = "1000",
                   .place = TStepPlace{.Section = 0, .Record = 0, .Token = 30}},
        HistoryRow{.name = "ABoatValueIsAStepOfItsKind",
                   .file = &GameShaped,
                   .act = [](EditingModelTest& t) {
                       t.model.ListSection(1);
                       t.Leave(3, "0.75");
                       EXPECT_EQ(t.model.History().NextUndo()->Identifier, "BOATA");
                       t.Undo();
                   },
                   .canRedo = true,
                   .listed = {"BOATA", "BOATB"},
                   .value = "0.6",
                   .place = TStepPlace{.Section = 1, .Record = 0, .Token = 3}},
        HistoryRow{.name = "NothingToUndoDoesNothing",
                   .file = &TwoSections,
                   .act = [](EditingModelTest& t) {
                       t.Undo();
                       t.Redo();
                   },
                   .listed = Cars,
                   .value = "1000"}),
    RowName());

// Browsing, listing a section and saving change nothing a save would write differently: no
// step, and the steps before them stay.
TEST_F(EditingModelTest, BrowsingListingAndSavingAreNoSteps) {
    Start(TwoSections);
    Leave(1, "1234");
    Select(1);
    Select(2);
    model.ListSection(1);
    Select(1);
    Save();
    EXPECT_EQ(model.History().Count(), 1u);
    EXPECT_TRUE(model.History().CanUndo());
    EXPECT_EQ(view.historyChanges, 1);
    Undo();
    EXPECT_EQ(model.HandlingLines().Get(2), TwoSections[2]);
}

// The step names what changed, for the undo button's hint: the vehicle, the value before and
// after.
TEST_F(EditingModelTest, AValueStepNamesTheVehicleAndBothValues) {
    Start(TwoSections);
    Leave(1, "1234");
    const TEditStep* step = model.History().NextUndo();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->Kind, TStepKind::Value);
    EXPECT_EQ(step->Identifier, "CARA");
    EXPECT_EQ(step->ValueBefore, "1000");
    EXPECT_EQ(step->ValueAfter, "1234");
}

// A step keeps the lines it changed, and the history the newest steps up to its capacity.
TEST_F(EditingModelTest, TheHistoryKeepsItsNewestStepsUpToItsCapacity) {
    Start(TwoSections);
    for (std::size_t n = 0; n < TEditHistory::Capacity + 5; ++n) Leave(1, std::to_string(1000 + n % 2 + 1));
    EXPECT_EQ(model.History().Count(), TEditHistory::Capacity);
    ASSERT_EQ(model.History().NextUndo()->Lines.size(), 1u);
    EXPECT_FALSE(model.History().NextUndo()->File) << "only a restore of all keeps the whole file";
}

// ---------------------------------------------------------------- the value check

struct CheckRow {
    const char* name;
    int section;
    int token;
    std::string text;
    std::optional<std::string> shown;  // the text the field shows after its check; none: as typed
    bool number = true;
};

void PrintTo(const CheckRow& row, std::ostream* out) { *out << row.name; }

class ValueCheck : public EditingModelTest, public testing::WithParamInterface<CheckRow> {};

TEST_P(ValueCheck, NormalisesClampsOrRefuses) {
    const CheckRow& row = GetParam();
    Start(GameShaped);
    model.ListSection(row.section);
    Select(1);
    if (!row.number) {
        EXPECT_THROW(model.CheckedValueText(row.token, row.text), EConvertError);
        return;
    }
    EXPECT_EQ(model.CheckedValueText(row.token, row.text), row.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ValueCheck,
    testing::Values(CheckRow{.name = "ANumberInRangeNeedsNoChange", .section = 0, .token = 1, .text = "1000"},
                    CheckRow{.name = "ACommaBecomesAPoint", .section = 0, .token = 1, .text = "1,5", .shown = "1.5"},
                    CheckRow{.name = "AboveTheBoundIsTheBound", .section = 0, .token = 13, .text = "99999", .shown = "999"},
                    CheckRow{.name = "AWordIsNoNumber", .section = 0, .token = 13, .text = "fast", .number = false},
                    CheckRow{.name = "AnEmptyStandardValueIsNoNumber", .section = 0, .token = 1, .text = "", .number = false},
                    // BOATB lacks its last four values.
                    CheckRow{.name = "AValueAShortLineLacksMayStayEmpty", .section = 1, .token = 12, .text = ""},
                    CheckRow{.name = "AValueAShortLineHasMayNotBeEmptied", .section = 1, .token = 2, .text = "", .number = false},
                    CheckRow{.name = "ABoatValueHasItsKindsBounds", .section = 1, .token = 2, .text = "-12", .shown = "-10"}),
    RowName());

// ---------------------------------------------------------------- a line shared as text

// A line from a text takes the shown record's place with its flags word, keeping the shown
// identifier: one step, undone at once, and an unsaved change.
TEST_F(EditingModelTest, ASharedLineIsPastedWithItsFlagsAsOneStep) {
    Start(TwoSections);
    Select(1);
    const std::string text = "; from a post\r\n" + RecordLine("OTHER", {{1, "60000"}, {30, "c00b"}}) + "\r\n";
    const TSharedLine shared = SharedLineFor(text, TRecordKind::Standard, "CARB");
    EXPECT_EQ(shared.Clamped, std::vector<int>{1});
    model.PasteSharedLine(shared);
    EXPECT_EQ(Line(3), RecordLine("CARB", {{1, "50000"}, {30, "c00b"}}));
    EXPECT_EQ(view.Text(1), "50000");
    EXPECT_TRUE(model.HasUnsavedChanges());
    ASSERT_TRUE(model.History().CanUndo());
    EXPECT_EQ(model.History().NextUndo()->Kind, TStepKind::Paste);
    model.Undo();
    EXPECT_EQ(Line(3), TwoSections[3]);
    EXPECT_FALSE(model.HasUnsavedChanges());
}

TEST_F(EditingModelTest, ASharedLineOfAnotherKindPastesNothing) {
    Start(GameShaped);
    model.PasteSharedLine(SharedLineFor(BoatLine("BOATA"), TRecordKind::Boat, "BOATA"));
    EXPECT_EQ(model.HandlingLines().Lines(), GameShaped);
    EXPECT_FALSE(model.History().CanUndo());
}

// ---------------------------------------------------------------- damaged lines

// A standard line cut short after its seventh value, between two whole ones.
const std::vector<std::string> ShortSecondCar = {
    "; cars", RecordLine("CARA", {{1, "1000"}}), "CARB 2000 2.0 4.5 1.4 0.0 0.1 -0.2", RecordLine("CARC"), ";the end",
};

// The short line's values as the controls show them: its own, and empty where it has none,
// never a value of the record shown before; leaving it writes nothing.
TEST_F(EditingModelTest, AShortLineShowsEmptyValuesAndLeavingItWritesNothing) {
    Start(ShortSecondCar);
    Select(1);
    EXPECT_EQ(view.Text(1), "2000");
    for (int token = 8; token < RecordTokenCount; ++token) {
        const TControlValue& value = view.controls.at(static_cast<std::size_t>(token));
        EXPECT_TRUE(value.Text.empty() && !value.Checked) << token;
        EXPECT_EQ(value.Entry, -1) << token;
    }
    EXPECT_EQ(model.CheckedValueText(8, ""), std::nullopt) << "a value the line lacks may stay empty";
    EXPECT_THROW(model.CheckedValueText(1, ""), EConvertError) << "a value it has may not be emptied";
    Select(2);
    EXPECT_EQ(model.HandlingLines().Lines(), ShortSecondCar);
    EXPECT_FALSE(model.HasUnsavedChanges());
}

// A value filled past the first that is still missing is not written, so that no value moves
// into another's place; filling the gap then writes both.
TEST_F(EditingModelTest, AShortLineIsMendedInOrder) {
    Start(ShortSecondCar);
    Select(1);
    Leave(9, "1.1");
    EXPECT_EQ(Line(2), ShortSecondCar[2]);
    Leave(8, "80");
    EXPECT_EQ(Line(2), ShortSecondCar[2] + " 80 1.1");
    model.Undo();
    EXPECT_EQ(Line(2), ShortSecondCar[2]);
}

// What the game cannot read in the lines as held, with the size of the file on disk; the save's
// check puts in the shown record's controls and counts CR LF after every line.
TEST_F(EditingModelTest, TheFilesProblemsAndTheLimitsOfASave) {
    Start(ShortSecondCar);
    std::vector<TProblemKind> kinds;
    for (const TFileProblem& problem : model.FileProblems()) kinds.push_back(problem.Kind);
    EXPECT_EQ(kinds, std::vector<TProblemKind>{TProblemKind::MissingValues});
    EXPECT_TRUE(model.SaveLimitProblems().empty());
    Type(1, "1" + std::string(200, '0'));
    const std::vector<TFileProblem> limits = model.SaveLimitProblems();
    ASSERT_EQ(limits.size(), 1u);
    EXPECT_EQ(limits[0].Kind, TProblemKind::LongLine);
    EXPECT_EQ(limits[0].Line, 2);
    EXPECT_EQ(Line(1), ShortSecondCar[1]) << "the check changed no line";
}

// A changed line is kept as the line before and the middle the step put in; both ways give the
// lines back exactly, whatever they share.
TEST(LineChange, GivesBackBothLinesExactly) {
    const std::pair<std::string, std::string> cases[] = {
        {"CARA 1000 2.0", "CARA 1234 2.0"}, {"CARA 1000", "CARA 1000"}, {"", "CARA"},   {"CARA", ""},
        {"aa", "aaa"},                       {"aaa", "aa"},               {"abc", "xyz"}, {"a b", "a  b"},
    };
    for (const auto& [before, after] : cases) {
        const TLineChange change(7, before, after);
        EXPECT_EQ(change.Index(), 7);
        EXPECT_EQ(change.Before(), before);
        EXPECT_EQ(change.After(), after) << '"' << before << "\" to \"" << after << '"';
    }
}

// ---------------------------------------------------------------- the backup's values

// The shown record, the listed ones and the whole file against the backup, following every
// step and undo.
TEST_F(EditingModelTest, DifferencesFromTheBackupFollowEachStep) {
    Start(TwoSections);
    WriteFile(BackupPath(), HandlingText(TwoSections));
    model.LoadBackup(BackupPath());
    EXPECT_EQ(model.BackupProblem(), "");
    EXPECT_FALSE(model.ShownRecordDifference().Differs());
    EXPECT_TRUE(model.AllDifferences().empty());

    Leave(1, "1234");
    EXPECT_EQ(model.ShownRecordDifference().Values, (std::vector<TValueDifference>{{1, "1000", "1234"}}));
    EXPECT_TRUE(model.RecordDiffers(0));
    EXPECT_FALSE(model.RecordDiffers(1));
    ASSERT_EQ(model.AllDifferences().size(), 1u);
    EXPECT_EQ(model.AllDifferences()[0].Line, 2);

    Leave(1, "1000.0");
    EXPECT_FALSE(model.ShownRecordDifference().Differs()) << "the same number, as the game reads it";
    Undo();
    EXPECT_TRUE(model.RecordDiffers(0));
    Undo();
    EXPECT_FALSE(model.RecordDiffers(0));
}

// A backup that cannot be read is said once, and nothing is marked.
TEST_F(EditingModelTest, ABackupThatCannotBeReadMarksNothing) {
    Start(TwoSections);
    std::filesystem::remove(BackupPath());
    MakeFolder(BackupPath());
    model.LoadBackup(BackupPath());
    EXPECT_NE(model.BackupProblem(), "");
    Leave(1, "1234");
    EXPECT_FALSE(model.ShownRecordDifference().Differs());
    EXPECT_FALSE(model.RecordDiffers(0));
    EXPECT_TRUE(model.AllDifferences().empty());
}


// ---------------------------------------------------------------- the list of changes

// Texts that name what they stand for, so a row shows where each of its texts came from.
class NamingTexts : public IChangeTexts {
public:
    std::string SectionName(int section) const override { return "section " + std::to_string(section); }
    std::string ValueName(TRecordKind kind, int token) const override {
        return (kind == TRecordKind::Standard ? "value " : "kind value ") + std::to_string(token);
    }
    std::string ValueText(TRecordKind, int, const std::string& value) const override { return "<" + value + ">"; }
    std::string FlagName(int bit) const override { return "flag " + std::to_string(bit); }
    std::string NewVehicle() const override { return "new\tvehicle"; }
    std::string FlagSet(bool set) const override { return set ? "on" : "off"; }
};

// The file against a backup of its own: a mass and an ABS changed, two flags switched (0x1 set,
// 0x4 cleared), a boat's value changed, and a car the backup lacks.
const std::vector<std::string> Tuned = {
    "; cars",
    RecordLine("CARA", {{1, "1400"}, {19, "1"}, {30, "3"}}),
    RecordLine("CARB", {{1, "2000.0"}}),
    RecordLine("CARN"),
    "; boats",
    BoatLine("BOATA", {{3, "0.9"}}),
    "; end",
};
const std::vector<std::string> TunedBackup = {
    "; cars",
    RecordLine("CARA", {{1, "1000"}, {19, "0"}, {30, "6"}}),
    RecordLine("CARB", {{1, "2000"}}),
    "; boats",
    BoatLine("BOATA"),
    "; end",
};

class ChangeListTest : public EditingModelTest {
protected:
    void StartTuned() {
        Start(Tuned);
        WriteFile(BackupPath(), HandlingText(TunedBackup));
        model.LoadBackup(BackupPath());
    }
    std::vector<TChangeRow> Rows() const { return ChangeRowsOf(model, NamingTexts()); }
};

TEST_F(ChangeListTest, RowsNameEveryDifferenceInFileOrderAndCopyAsTabSeparatedLines) {
    StartTuned();
    const std::string backupBoat = SplitRecordLine(BoatLine("BOATA")).Get(3);
    EXPECT_EQ(ChangeRowsText(Rows()),
              "section 0\tCARA\tvalue 1\t<1000>\t<1400>\n"
              "section 0\tCARA\tvalue 19\t<0>\t<1>\n"
              "section 0\tCARA\tflag 0\toff\ton\n"
              "section 0\tCARA\tflag 2\ton\toff\n"
              "section 0\tCARN\tnew vehicle\t\t\n"
              "section 1\tBOATA\tkind value 3\t<" + backupBoat + ">\t<0.9>\n")
        << "CARB's 2000.0 is the game's 2000; a TAB inside a text becomes a blank";
    const std::vector<TChangeRow> rows = Rows();
    EXPECT_EQ(rows[2].Place, (TValuePlace{1, 30, 0}));
    EXPECT_EQ(rows[4].Place, (TValuePlace{3, -1, -1}));
    EXPECT_TRUE(rows[4].New);
    EXPECT_EQ(rows[5].Place, (TValuePlace{5, 3, -1}));
}

TEST_F(ChangeListTest, RestoringRowsIsOneStepThatUndoes) {
    StartTuned();
    const std::string before = Line(1);
    view.differenceCalls.clear();
    // A mass, one flag, a new car (passed over) and the boat's value, in one go.
    model.RestoreBackupValues({{1, 1, -1}, {1, 30, 2}, {3, -1, -1}, {5, 3, -1}});
    EXPECT_EQ(SplitRecordLine(Line(1)).Get(1), "1000");
    EXPECT_EQ(SplitRecordLine(Line(1)).Get(30), "7") << "0x4 back, 0x1 kept as it is now";
    EXPECT_EQ(SplitRecordLine(Line(1)).Get(19), "1") << "a value not chosen stays";
    EXPECT_EQ(Line(5), BoatLine("BOATA"));
    EXPECT_EQ(Line(3), RecordLine("CARN"));
    EXPECT_EQ(view.Text(1), "1000") << "the shown record shows its restored line";
    EXPECT_EQ(view.differenceCalls.back(), (std::vector<int>{1, 5}));
    ASSERT_TRUE(model.History().CanUndo());
    EXPECT_EQ(model.History().NextUndo()->Kind, TStepKind::RestoreValues);
    EXPECT_EQ(model.History().NextUndo()->ValueCount, 3u);
    EXPECT_EQ(Rows().size(), 3u) << "ABS, the flag 0x1 and the new car are left";

    Undo();
    EXPECT_TRUE(SameWords(Line(1), before));
    EXPECT_EQ(Line(5), BoatLine("BOATA", {{3, "0.9"}}));
    EXPECT_EQ(place, (TStepPlace{0, 0, 1}));
    EXPECT_EQ(Rows().size(), 6u);
    EXPECT_FALSE(model.History().CanUndo()) << "the restore was the only step";
}

TEST_F(ChangeListTest, RestoringNothingThatDiffersAddsNoStep) {
    StartTuned();
    model.RestoreBackupValues({{2, 1, -1}, {3, 1, -1}, {1, 30, 5}});
    EXPECT_FALSE(model.History().CanUndo()) << "CARB's mass is the backup's; CARN has no backup; 0x20 is unswitched";
}

TEST_F(ChangeListTest, DifferingRecordsOfTheListedSection) {
    StartTuned();
    EXPECT_EQ(model.DifferingRecords(), (std::vector<std::int32_t>{0, 2}));
    model.ListSection(1);
    EXPECT_EQ(model.DifferingRecords(), (std::vector<std::int32_t>{0}));
}

TEST_F(ChangeListTest, NoBackupNoRows) {
    StartTuned();
    std::filesystem::remove(BackupPath());
    model.LoadBackup(BackupPath());
    EXPECT_TRUE(Rows().empty());
    EXPECT_NE(model.BackupProblem(), "");
    EXPECT_TRUE(model.DifferingRecords().empty());
    model.RestoreBackupValues({{1, 1, -1}});
    EXPECT_FALSE(model.History().CanUndo());
}

// Where a line is listed: comment lines and lines before the first section are listed nowhere.
TEST_F(EditingModelTest, PlaceOfLine) {
    Load({"NOSECTION", "; header", "; cars", RecordLine("CARA"), RecordLine("CARB"), "; boats", RecordLine("BOATA"), "; end"});
    const std::pair<int, std::optional<TStepPlace>> rows[] = {
        {0, std::nullopt}, {1, std::nullopt},         {2, std::nullopt}, {3, TStepPlace{0, 0, -1}},
        {4, TStepPlace{0, 1, -1}}, {5, std::nullopt}, {6, TStepPlace{1, 0, -1}}, {8, std::nullopt}};
    for (const auto& [line, expected] : rows) EXPECT_EQ(model.PlaceOfLine(line), expected) << "line " << line;
}

// Going to a place lists its section and shows its record, the one shown before committed.
TEST_F(EditingModelTest, ShowPlaceListsTheSectionAndShowsTheRecord) {
    Start(TwoSections);
    Type(1, "4321");
    model.ShowPlace({1, 1, -1});
    EXPECT_EQ(model.ListedSection(), 1);
    EXPECT_EQ(view.selected, 1);
    EXPECT_EQ(view.Text(1), "6000");
    EXPECT_EQ(SplitRecordLine(Line(2)).Get(1), "4321");
}

}  // namespace
