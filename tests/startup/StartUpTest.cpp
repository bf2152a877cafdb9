// The start-up as the main window is first shown: the game folder from prop.dat, or the first
// setup that asks for the game's executable, and every way it can fail.
#include <filesystem>

#include "tests/support/HandlingFixtures.h"
#include "tests/support/NamedRows.h"
#include "tests/support/app/StartedEditor.h"

namespace {

// These three lines (a comment, one record and the end marker) are why the tests below expect
// HandlingLines.Count() to be 3 after a load, and why the backup is compared with these exact
// bytes.
const std::string Handling = HandlingText({"; vehicles", RecordLine("CAR"), ";the end"});

using Kind = RecordedBox::Kind;
using StartUp = StartedEditor;

// The stored folder holds handling.cfg, so start-up loads it without any dialog. It writes the
// language it applied into the second settings line and makes no backup.
TEST_F(StartUp, LoadsTheHandlingFileOfTheStoredGameFolder) {
    PrepareGame(Handling);
    Start();
    EXPECT_EQ(form->StartFolder, StartPath());
    EXPECT_EQ(form->SettingsLines.Lines(), (std::vector<std::string>{GamePath(), "English.txt"}))
        << "the language the start chose is remembered";
    EXPECT_EQ(form->HandlingLines.Lines(), (std::vector<std::string>{"; vehicles", RecordLine("CAR"), ";the end"}));
    EXPECT_TRUE(dialogs->Boxes().empty());
    EXPECT_FALSE(std::filesystem::exists(BackupPath())) << "a backup is made at first setup only";
    EXPECT_TRUE(ShownOnScreen(*form));
}

// Only line zero is taken as the game folder. The second line names no language file here, yet
// prop.dat is expected back byte for byte.
TEST_F(StartUp, UsesLineZeroOfSettingsAndKeepsTheOtherLines) {
    PrepareGame(Handling);
    WriteSettings(GamePath() + "\r\nsecond line\r\n");
    Start();
    EXPECT_EQ(form->HandlingLines.Count(), 3);
    EXPECT_EQ(ReadFile(SettingsPath()), GamePath() + "\r\nsecond line\r\n");
}

TEST_F(StartUp, MakesAReadOnlyHandlingFileWritable) {
    PrepareGame(Handling);
    namespace fs = std::filesystem;
    // Every write bit is removed before start, so the test shows that the load gives the owner
    // write permission back instead of failing.
    fs::permissions(HandlingPath(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    Start();
    EXPECT_EQ(form->HandlingLines.Count(), 3);
    EXPECT_NE(fs::status(HandlingPath()).permissions() & fs::perms::owner_write, fs::perms::none);
}

// The first setup's message, then the open dialog that asks for the game's executable.
void ExpectFirstSetupBoxes(const std::vector<RecordedBox>& boxes, const TForm1& form) {
    // A failed ASSERT here only returns from this helper, so the calling test goes on with its own
    // checks.
    ASSERT_GE(boxes.size(), 2u);
    const RecordedBox& message = boxes[0];
    EXPECT_EQ(message.kind, Kind::MessageBox);
    EXPECT_EQ(message.text, form.MessageTexts[MessageSlot::SetupText]);
    EXPECT_EQ(message.caption, form.MessageTexts[MessageSlot::SetupCaption]);
    EXPECT_EQ(message.buttons, TMsgButtons::OK);
    EXPECT_EQ(message.icon, TMsgIcon::None);
    EXPECT_EQ(boxes[1].kind, Kind::OpenDialog);
    // The filter names gta-vc.exe both as the description and as the pattern.
    EXPECT_EQ(boxes[1].text, "gta-vc.exe|gta-vc.exe");
}

// Each way the stored game folder can fail leads to the first setup, which asks for the
// executable, stores its folder and makes the backup.
using StoredFolderFault = NamedStep<StartUp>;

class FirstSetup : public StartUp, public testing::WithParamInterface<StoredFolderFault> {};

// The expectations are queued in the order the boxes appear: the setup message answered OK, then
// the open dialog answered with the executable's path. The backup is removed first, so the read at
// the end proves that the first setup wrote it.
TEST_P(FirstSetup, AsksForTheExecutableStoresItsFolderAndMakesTheBackup) {
    PrepareGame(Handling);
    std::filesystem::remove(BackupPath());
    GetParam().act(*this);
    dialogs->ExpectMessageBox(TMsgAnswer::OK);
    dialogs->ExpectOpenDialog(Joined(GamePath(), "gta-vc.exe"));
    Start();
    ExpectFirstSetupBoxes(dialogs->Boxes(), *form);
    // The chosen executable's folder goes into line zero. English.txt follows because it is the
    // language the start applied.
    EXPECT_EQ(ReadFile(SettingsPath()), GamePath() + "\r\nEnglish.txt\r\n") << "the folder, and the language applied";
    EXPECT_EQ(form->HandlingLines.Count(), 3);
    EXPECT_EQ(ReadFile(BackupPath()), Handling);
    dialogs->VerifyAllAnswered();
}

INSTANTIATE_TEST_SUITE_P(
    StoredFolders, FirstSetup,
    testing::Values(StoredFolderFault{"NoPropDat", [](StartUp& t) { std::filesystem::remove(t.SettingsPath()); }},
                    StoredFolderFault{"PropDatWithoutALine", [](StartUp& t) { t.WriteSettings(""); }},
                    StoredFolderFault{"StoredFolderWithoutAHandlingFile",
                                      [](StartUp& t) { t.WriteSettings(t.StartPath() + "/elsewhere\r\n"); }}),
    RowName());

// prop.dat cannot be read, and neither written: the first setup reports the failure to
// store the folder, and loads nothing.
TEST_F(StartUp, FirstSetupWhenPropDatIsAFolderReportsItAndLoadsNothing) {
    PrepareGame(Handling);
    std::filesystem::remove(BackupPath());
    std::filesystem::remove(SettingsPath());
    MakeFolder(SettingsPath());
    // Three answers are queued, and the error report for storing the folder comes third. After it,
    // nothing is loaded and no backup is made.
    dialogs->ExpectMessageBox(TMsgAnswer::OK);
    dialogs->ExpectOpenDialog(Joined(GamePath(), "gta-vc.exe"));
    dialogs->ExpectErrorReport();
    Start();
    ExpectFirstSetupBoxes(dialogs->Boxes(), *form);
    EXPECT_EQ(form->HandlingLines.Count(), 0);
    EXPECT_FALSE(std::filesystem::exists(BackupPath()));
    dialogs->VerifyAllAnswered();
}

// Only the chosen file's folder is used. The name vc.exe is accepted although the filter asks for
// gta-vc.exe.
TEST_F(StartUp, FirstSetupTakesTheFolderOfAFileWithAnotherName) {
    PrepareGame(Handling);
    std::filesystem::remove(SettingsPath());
    dialogs->ExpectMessageBox(TMsgAnswer::OK);
    dialogs->ExpectOpenDialog(Joined(GamePath(), "vc.exe"));
    Start();
    EXPECT_EQ(ReadFile(SettingsPath()), GamePath() + "\r\nEnglish.txt\r\n");
    EXPECT_EQ(form->HandlingLines.Count(), 3);
}

TEST_F(StartUp, FirstSetupKeepsAnExistingBackup) {
    PrepareGame(Handling);
    std::filesystem::remove(SettingsPath());
    // The backup's bytes differ from Handling, so an overwrite would show in the final comparison.
    WriteFile(BackupPath(), "; the original data\r\n");
    dialogs->ExpectMessageBox(TMsgAnswer::OK);
    dialogs->ExpectOpenDialog(Joined(GamePath(), "gta-vc.exe"));
    Start();
    EXPECT_EQ(ReadFile(BackupPath()), "; the original data\r\n");
}

TEST_F(StartUp, FirstSetupGoesOnWhenTheBackupCannotBeWritten) {
    PrepareGame(Handling);
    std::filesystem::remove(SettingsPath());
    // A file inside makes BackupPath a non-empty folder, so writing the backup there fails.
    MakeFolder(BackupPath() + "/inside");  // a folder where the backup should go
    dialogs->ExpectMessageBox(TMsgAnswer::OK);
    dialogs->ExpectOpenDialog(Joined(GamePath(), "gta-vc.exe"));
    Start();
    EXPECT_EQ(form->HandlingLines.Count(), 3);
    EXPECT_EQ(dialogs->Boxes().size(), 2u) << "a backup that fails is not reported";
}

// An empty answer stands for a cancelled dialog. Settings keep the old path, and no backup or
// third box appears.
TEST_F(StartUp, ACancelledOpenDialogClosesQuietlyAndChangesNothing) {
    PrepareGame(Handling);
    WriteSettings(StartPath() + "/elsewhere\r\n");
    dialogs->ExpectMessageBox(TMsgAnswer::OK);
    dialogs->ExpectOpenDialog("");
    Start();
    EXPECT_TRUE(ClosedQuietly());
    EXPECT_FALSE(ShownOnScreen(*form));
    EXPECT_EQ(ReadFile(SettingsPath()), StartPath() + "/elsewhere\r\n");
    EXPECT_FALSE(std::filesystem::exists(BackupPath()));
    EXPECT_EQ(dialogs->Boxes().size(), 2u);
}

// The chosen folder is stored even though it lacks handling.cfg. The error report is the third box
// (index 2) and names the file.
TEST_F(StartUp, AChosenFolderWithoutAHandlingFileIsReportedAndStored) {
    PrepareGame(Handling);
    std::filesystem::remove(SettingsPath());
    MakeFolder(StartPath() + "/empty");
    dialogs->ExpectMessageBox(TMsgAnswer::OK);
    dialogs->ExpectOpenDialog(Joined(Joined(StartPath(), "empty"), "gta-vc.exe"));
    dialogs->ExpectErrorReport();
    Start();
    EXPECT_EQ(ReadFile(SettingsPath()), Joined(StartPath(), "empty") + "\r\nEnglish.txt\r\n");
    EXPECT_EQ(form->HandlingLines.Count(), 0);
    EXPECT_NE(dialogs->Boxes()[2].text.find("handling.cfg"), std::string::npos);
    EXPECT_TRUE(ShownOnScreen(*form)) << "the window stays open with what was loaded";
    EXPECT_TRUE(CloseMainWindow()) << "and closes as usual, with the credits";
}

}  // namespace
