// The language files as the editor meets them: listed at start-up, the first one applied,
// the fatal messages for none or a broken one, and the switch to another while working.
#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>

#include "startup/LanguageFile.h"
#include "tests/support/HandlingFixtures.h"
#include "tests/support/NamedRows.h"
#include "tests/support/ShippedLanguages.h"
#include "tests/support/app/StartedEditor.h"

namespace {

// The name "Francais.txt" with a c cedilla, in the file system's encoding: UTF-8 on Linux,
// the ANSI code page on Windows (1252 in the tests' Wine prefix).
#ifdef _WIN32
const std::string FrancaisFileName = "Fran\xE7" "ais.txt";
#else
const std::string FrancaisFileName = "Fran\xC3\xA7" "ais.txt";
#endif

using Kind = RecordedBox::Kind;

const std::vector<std::string> Records = {
    "; cars", RecordLine("CARA", {{1, "1000"}, {15, "F"}}), RecordLine("CARB", {{1, "2000"}}), "; boats",
    RecordLine("BOATA", {{1, "5000"}}), RecordLine("BOATB", {{1, "6000"}, {16, "D"}, {31, "3"}, {32, "0"}}),
    ";the end"};

std::string NumberedLanguage(int count, const std::string& lineEnd = "\r\n", bool lastLineEnd = true) {
    std::string text;
    for (int n = 0; n < count; ++n) {
        text += 'L';
        text += std::to_string(n);
        if (n + 1 < count || lastLineEnd) text += lineEnd;
    }
    return text;
}

class Languages : public StartedEditor {
public:
    void WriteLanguage(const std::string& name, const std::string& bytes) {
        MakeFolder(LanguagesPath());
        WriteFile(LanguagesPath() + "/" + name, bytes);
    }
    std::string ShippedLanguage(const std::string& name) { return ReadFile(RepoPath() + "/languages/" + name); }

    // Starts and expects the start-up to close quietly after one fatal message.
    void ExpectFatalClose(const std::string& text) {
        dialogs->ExpectMessageBox(TMsgAnswer::OK);
        Start();
        ASSERT_EQ(dialogs->Boxes().size(), 1u);
        EXPECT_EQ(dialogs->Boxes()[0].text, text);
        EXPECT_EQ(dialogs->Boxes()[0].caption, "Fatal Error || Fataler Fehler");
        EXPECT_EQ(dialogs->Boxes()[0].icon, TMsgIcon::Error);
        EXPECT_EQ(dialogs->Boxes()[0].buttons, TMsgButtons::OK);
        EXPECT_TRUE(ClosedQuietly());
        EXPECT_FALSE(ShownOnScreen(*form));
        EXPECT_EQ(form->HandlingLines.Count(), 0) << "the start-up went no further";
    }
};

// A file of 96 lines or more, in any of the line ends, applies every line.
struct CompleteFile {
    const char* name;
    std::string bytes;
    int lines;
};
void PrintTo(const CompleteFile& row, std::ostream* out) { *out << row.name; }

class CompleteFiles : public Languages, public testing::WithParamInterface<CompleteFile> {};

TEST_P(CompleteFiles, ApplyEveryLine) {
    PrepareGame(HandlingText(Records));
    WriteLanguage("Only.txt", GetParam().bytes);
    Start();
    EXPECT_TRUE(dialogs->Boxes().empty());
    EXPECT_EQ(form->LabeledEdit1->EditLabel().Caption(), "L0");
    EXPECT_EQ(form->Label1->Caption(), "L14");
    EXPECT_EQ(form->LabeledEdit26->Hint(), "L78");
    EXPECT_EQ(form->Button5->Caption(), "L95");
    EXPECT_EQ(form->MessageTexts[MessageSlot::RestoreAllCaption], "L93");
    EXPECT_EQ(form->ComboBox1->Items.Lines().Lines(), (std::vector<std::string>{"L47", "L48", "L49", "L50"}));
    EXPECT_EQ(form->ComboBox4->Items.Lines(), form->ComboBox5->Items.Lines());
    EXPECT_EQ(form->ComboBox6->Text(), "Only.txt");
    EXPECT_EQ(form->LanguageLines.Count(), GetParam().lines);
    EXPECT_EQ(form->ListBox1->ItemIndex(), 0) << "the start-up went on to show the first record";
}

INSTANTIATE_TEST_SUITE_P(Files, CompleteFiles,
                         testing::Values(CompleteFile{"NinetySixLines", NumberedLanguage(96), 96},
                                         CompleteFile{"WithoutAFinalLineEnd", NumberedLanguage(96, "\r\n", false), 96},
                                         CompleteFile{"WithLF", NumberedLanguage(96, "\n"), 96},
                                         CompleteFile{"TwoHundredLines", NumberedLanguage(200), 200}),
                         RowName());

TEST_F(Languages, AFileOf95LinesAppliesAllButTheLastThenClosesQuietly) {
    PrepareGame(HandlingText(Records));
    WriteLanguage("Short.txt", NumberedLanguage(95));
    ExpectFatalClose("The language Short.txt file is corrupted.\nDie Sprachdatei Short.txt ist besch\xE4" "digt.");
    EXPECT_EQ(form->Button4->Caption(), "L94");
    EXPECT_EQ(form->Button5->Caption(), "Button4") << "the design's caption stays";
}

TEST_F(Languages, AFileOf45LinesLeavesTheRearLightsHalfFilledAndTheFrontUntouched) {
    PrepareGame(HandlingText(Records));
    WriteLanguage("Half.txt", NumberedLanguage(45));
    ExpectFatalClose(CorruptedLanguageFileMessage("Half.txt"));
    EXPECT_EQ(form->ComboBox4->Items.Lines().Lines(), (std::vector<std::string>{"L43", "L44"}));
    EXPECT_EQ(form->ComboBox5->Items.Count(), 0);
}

// Without a language file the start-up ends after its message; not even prop.dat is read
// (there is none, and reading it would ask for the game's executable).
using NoLanguageFile = NamedStep<Languages>;

class WithoutALanguageFile : public Languages, public testing::WithParamInterface<NoLanguageFile> {};

TEST_P(WithoutALanguageFile, NothingElseIsRead) {
    useDefaultLanguage = false;
    GetParam().act(*this);
    ExpectFatalClose(NoLanguageFileMessage());
    EXPECT_FALSE(std::filesystem::exists(SettingsPath()));
}

INSTANTIATE_TEST_SUITE_P(
    Folders, WithoutALanguageFile,
    testing::Values(NoLanguageFile{"NoLanguagesFolder", [](Languages&) {}},
                    NoLanguageFile{"AnEmptyFolder", [](Languages& t) { MakeFolder(t.LanguagesPath()); }},
                    NoLanguageFile{"OnlyADocumentAndAFolder",
                                   [](Languages& t) {
                                       t.WriteLanguage("readme.doc", "read me");
                                       MakeFolder(t.LanguagesPath() + "/folder.txt");
                                   }}),
    RowName());

#ifndef _WIN32
TEST_F(Languages, AFileThatCannotBeReadIsReportedAndTheProgramClosesQuietly) {
    PrepareGame(HandlingText(Records));
    MakeFolder(LanguagesPath());
    // A regular file whose reading fails even for root.
    std::filesystem::create_symlink("/proc/self/mem", LanguagesPath() + "/Broken.txt");
    dialogs->ExpectErrorReport();
    Start();
    ASSERT_EQ(dialogs->Boxes().size(), 1u);
    EXPECT_EQ(dialogs->Boxes()[0].kind, Kind::ErrorReport);
    EXPECT_NE(dialogs->Boxes()[0].text.find("Broken.txt"), std::string::npos);
    EXPECT_TRUE(ClosedQuietly());
    EXPECT_EQ(form->LabeledEdit1->EditLabel().Caption(), "Masse") << "no text was changed";
    EXPECT_EQ(form->HandlingLines.Count(), 0);
}
#endif

TEST_F(Languages, OfSeveralFilesTheFirstByNameIsApplied) {
    PrepareGame(HandlingText(Records));
    WriteLanguage("english.txt", ShippedLanguage("English.txt"));
    WriteLanguage("Deutsch.txt", ShippedLanguage("German.txt"));
    WriteLanguage("zulu.TXT", NumberedLanguage(3));
    Start();
    EXPECT_EQ(form->ComboBox6->Items.Lines().Lines(),
              (std::vector<std::string>{"Deutsch.txt", "english.txt", "zulu.TXT"}));
    EXPECT_EQ(form->ComboBox6->ItemIndex(), 0);
    EXPECT_EQ(form->LabeledEdit1->EditLabel().Caption(), "Masse");
    EXPECT_TRUE(dialogs->Boxes().empty()) << "only the first file is applied";
}

// A newcomer whose desktop speaks none of the game's languages meets English first, with the
// other four one choice away, and a first start that welcomes them and names the file to pick.
TEST_F(Languages, TheShippedFilesOfferTheGamesFiveLanguagesAndStartInEnglish) {
    PrepareGame(HandlingText(Records));
    std::filesystem::copy(RepoPath() + "/languages", LanguagesPath());
    Start();
    EXPECT_EQ(form->ComboBox6->Items.Lines().Lines(),
              std::vector<std::string>(ShippedLanguageFiles.begin(), ShippedLanguageFiles.end()));
    EXPECT_EQ(form->ComboBox6->Text(), "English.txt");
    EXPECT_EQ(form->LabeledEdit1->EditLabel().Caption(), "Mass");
    for (const char* name : ShippedLanguageFiles) {
        const TStringList lines(TStringList::SplitText(ShippedLanguage(name)));
        EXPECT_NE(lines.Get(80).find("gta-vc.exe"), std::string::npos) << name << ": the first-setup text";
        EXPECT_NE(lines.Get(81).find("gta-vc.exe"), std::string::npos) << name << ": its caption";
    }
}

// Names are bytes in the file system's encoding; the box shows their characters,
// and the file is opened by its own bytes.
TEST_F(Languages, ANameOutsideAsciiIsShownAsItsCharactersAndOpened) {
    PrepareGame(HandlingText(Records));
    WriteLanguage(FrancaisFileName, ShippedLanguage("English.txt"));
    Start();
    EXPECT_EQ(form->ComboBox6->Text(), "Fran\xE7" "ais.txt");
    EXPECT_EQ(ShownText(*form->ComboBox6), "Fran\xC3\xA7" "ais.txt");
    EXPECT_EQ(form->LabeledEdit1->EditLabel().Caption(), "Mass");
}

TEST_F(Languages, ACorruptedFileIsNamedWithTheCharactersOfItsName) {
    PrepareGame(HandlingText(Records));
    WriteLanguage(FrancaisFileName, NumberedLanguage(10));
    ExpectFatalClose(CorruptedLanguageFileMessage("Fran\xE7" "ais.txt"));
}

TEST_F(Languages, TextsInCodePage1252AreShownWithTheirCharacters) {
    PrepareGame(HandlingText(Records));
    std::string bytes = NumberedLanguage(96);
    bytes.replace(0, 2, "Gr\xF6\xDF" "e \x80 \xC4\xD6\xDC");
    WriteLanguage("Umlaute.txt", bytes);
    Start();
    EXPECT_EQ(ShownText(form->LabeledEdit1->EditLabel()),
              "Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC \xC3\x84\xC3\x96\xC3\x9C")
        << "Groesse, the euro sign and three capital umlauts, in UTF-8";
}

class ShippedFile : public Languages, public testing::WithParamInterface<const char*> {};

// The design's 96 lines and the labels and hints of the boat, bike and flying values after them.
TEST_P(ShippedFile, AppliesEveryLine) {
    PrepareGame(HandlingText(GameShaped));
    PrepareLanguage(GetParam());
    Start();
    EXPECT_TRUE(dialogs->Boxes().empty());
    const TStringList lines(TStringList::SplitText(ShippedLanguage(GetParam())));
    ASSERT_EQ(lines.Count(), KnownLanguageLineCount());
    EXPECT_EQ(form->Button5->Caption(), lines.Get(95));
    EXPECT_EQ(form->MessageTexts[MessageSlot::SetupText], lines.Get(80));
    for (int editor = 0; editor < 26; ++editor) EXPECT_FALSE(form->Editors[editor]->Hint().empty());
    for (int line = LanguageLineCount; line < lines.Count(); ++line) EXPECT_FALSE(lines.Get(line).empty()) << line;
    ChooseEntry(*form->ComboBox1, 3);
    EXPECT_EQ(form->KindEditors[0]->EditLabel().Caption(), lines.Get(154));
    EXPECT_EQ(form->KindEditors[17]->Hint(), lines.Get(189));
}

// A path written into a text would show the wrong separator on one of the two systems, so the
// shipped texts name files and folders in words ("handling.cfg.bak in the game's data folder");
// the only separator they carry is a unit's.
TEST_P(ShippedFile, NamesNoPathWithASeparator) {
    const TStringList lines(TStringList::SplitText(ShippedLanguage(GetParam())));
    for (int line = 0; line < lines.Count(); ++line) {
        std::istringstream words(lines.Get(line));
        for (std::string word; words >> word;) {
            if (word.find_first_of("/\\") == std::string::npos) continue;
            EXPECT_EQ(word, "km/h") << "line " << line << ": " << lines.Get(line);
        }
    }
}

// Each line the program reads from English.txt is the program's own English text of that line,
// so the texts that stand in for a line a file lacks are the shipped file's.
TEST_F(Languages, EnglishTxtHoldsTheProgramsOwnTexts) {
    const TStringList lines(TStringList::SplitText(ShippedLanguage("English.txt")));
    ASSERT_EQ(lines.Count(), KnownLanguageLineCount());
    std::set<int> read;
    for (const TLanguageStep& step : LanguageSteps())
        if (step.line >= 0) read.insert(step.line);
    EXPECT_EQ(static_cast<int>(read.size()), KnownLanguageLineCount() - 1) << "every line but the unused one";
    for (int line : read) EXPECT_EQ(lines.Get(line), EnglishLanguageText(line)) << "line " << line;
}

// The placeholders of a line, in order: "%1", "%2".
std::vector<std::string> PlaceholdersOf(const std::string& text) {
    std::vector<std::string> found;
    const std::regex placeholder("%[0-9]");
    for (auto match = std::sregex_iterator(text.begin(), text.end(), placeholder); match != std::sregex_iterator(); ++match)
        found.push_back(match->str());
    std::ranges::sort(found);
    return found;
}

// A shipped file has every line the program reads, in code page 1252 with CR LF, and each line
// the placeholders of English.txt's.
TEST_P(ShippedFile, HasEveryLineWithItsPlaceholders) {
    const std::string bytes = ShippedLanguage(GetParam());
    const TStringList lines(TStringList::SplitText(bytes));
    const TStringList english(TStringList::SplitText(ShippedLanguage("English.txt")));
    ASSERT_EQ(lines.Count(), KnownLanguageLineCount());
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (byte == '\n') {
            EXPECT_TRUE(at > 0 && bytes[at - 1] == '\r') << "a line end without CR at byte " << at;
        }
        if (byte == '\r') {
            EXPECT_TRUE(at + 1 < bytes.size() && bytes[at + 1] == '\n') << "a CR alone at byte " << at;
        }
        // The five bytes code page 1252 leaves undefined, which a UTF-8 file would hold.
        EXPECT_FALSE(byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D)
            << "byte " << at << " is no character of code page 1252";
    }
    for (int line = 0; line < lines.Count(); ++line)
        EXPECT_EQ(PlaceholdersOf(lines.Get(line)), PlaceholdersOf(english.Get(line))) << "line " << line;
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedFile, testing::ValuesIn(ShippedLanguageFiles),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(0, std::string(info.param).find('.'));
                         });

// The language folder holds the files the look tests cover, and no other.
TEST_F(Languages, TheShippedFilesAreTheOnesTheLookTestsCover) {
    std::vector<std::string> shipped;
    for (const auto& entry : std::filesystem::directory_iterator(RepoPath() + "/languages"))
        shipped.push_back(entry.path().filename().string());
    std::ranges::sort(shipped);
    EXPECT_EQ(shipped, std::vector<std::string>(ShippedLanguageFiles.begin(), ShippedLanguageFiles.end()));
}

// The language chosen last comes back at the next start: prop.dat keeps it in line 1, after the
// game folder.
TEST_F(Languages, TheLanguageChosenLastIsAppliedAtTheNextStart) {
    PrepareGame(HandlingText(Records));
    PrepareLanguage("English.txt");
    PrepareLanguage("German.txt");
    Start();
    ASSERT_TRUE(ShowActive(*form));
    EXPECT_EQ(form->ComboBox6->Text(), "English.txt");
    ChooseEntry(*form->ComboBox6, 1);
    EXPECT_EQ(ReadFile(SettingsPath()), GamePath() + "\r\nGerman.txt\r\n");
    EXPECT_TRUE(CloseMainWindow());

    Application->DestroyForms();
    Start();
    EXPECT_EQ(form->ComboBox6->Text(), "German.txt");
    EXPECT_EQ(form->LabeledEdit1->EditLabel().Caption(), "Masse");
    EXPECT_EQ(form->HandlingLines.Count(), static_cast<int>(Records.size())) << "line 0 is still the game folder";
}

// A prop.dat that names a listed file applies it; one that names none, or a file that is gone,
// applies the shipped file of the desktop's language, or English for any other. A prop.dat that
// named none remembers the file applied; one that names a file gone keeps it, for when it is back.
struct RememberedRow {
    const char* name;
    const char* secondLine;  // null for a prop.dat of one line
    const char* locale;      // the desktop's
    const char* removed;     // a shipped file not in the folder, or null
    const char* applied;
};
void PrintTo(const RememberedRow& row, std::ostream* out) { *out << row.name; }

class RememberedLanguage : public Languages, public testing::WithParamInterface<RememberedRow> {};

TEST_P(RememberedLanguage, ChoosesTheFileAtStartAndRemembersIt) {
    const RememberedRow& row = GetParam();
    if (!SystemLocaleIs(row.locale)) GTEST_SKIP() << "the desktop's language is the Wine session's";
    PrepareGame(HandlingText(Records));
    for (const char* name : ShippedLanguageFiles)
        if (row.removed == nullptr || std::string(name) != row.removed) PrepareLanguage(name);
    WriteSettings(GamePath() + "\r\n" + (row.secondLine ? std::string(row.secondLine) + "\r\n" : ""));
    Start();
    EXPECT_TRUE(dialogs->Boxes().empty());
    EXPECT_EQ(form->ComboBox6->Text(), row.applied);
    EXPECT_EQ(form->LabeledEdit1->EditLabel().Caption(),
              TStringList(TStringList::SplitText(ShippedLanguage(row.applied))).Get(0));
    EXPECT_EQ(form->HandlingLines.Count(), static_cast<int>(Records.size()));
    const std::string remembered = row.secondLine != nullptr && *row.secondLine != '\0' ? row.secondLine : row.applied;
    EXPECT_EQ(ReadFile(SettingsPath()), GamePath() + "\r\n" + remembered + "\r\n") << "a file remembered stays so";
}

INSTANTIATE_TEST_SUITE_P(
    Languages, RememberedLanguage,
    testing::Values(RememberedRow{"Remembered", "German.txt", "C", nullptr, "German.txt"},
                    RememberedRow{"RememberedWinsOverTheDesktop", "Italian.txt", "fr_FR.UTF-8", nullptr, "Italian.txt"},
                    RememberedRow{"OneLineAsTheFirstSetupOfOldWroteIt", nullptr, "C", nullptr, "English.txt"},
                    RememberedRow{"AnEnglishDesktop", nullptr, "en_GB.UTF-8", nullptr, "English.txt"},
                    RememberedRow{"AFrenchDesktop", nullptr, "fr_FR.UTF-8", nullptr, "French.txt"},
                    RememberedRow{"AGermanDesktop", nullptr, "de_DE.UTF-8", nullptr, "German.txt"},
                    RememberedRow{"AnItalianDesktop", nullptr, "it_IT.UTF-8", nullptr, "Italian.txt"},
                    RememberedRow{"ASpanishDesktop", nullptr, "es_ES.UTF-8", nullptr, "Spanish.txt"},
                    RememberedRow{"ADesktopInALanguageTheGameDidNotComeIn", nullptr, "ja_JP.UTF-8", nullptr, "English.txt"},
                    RememberedRow{"ADesktopLanguageWhoseFileWasRemoved", nullptr, "it_IT.UTF-8", "Italian.txt", "English.txt"},
                    RememberedRow{"ARememberedFileThatIsGone", "Klingon.txt", "es_ES.UTF-8", nullptr, "Spanish.txt"},
                    RememberedRow{"AnEmptyLine", "", "C", nullptr, "English.txt"}),
    RowName());

class LanguageSwitch : public Languages {
protected:
    // The shipped German texts, as Deutsch.txt remembered in prop.dat, are applied at start;
    // the user works in section 1 and leaves unsaved edits.
    void StartWorking() {
        PrepareGame(HandlingText(Records));
        WriteSettings(GamePath() + "\r\nDeutsch.txt\r\n");
        WriteLanguage("Deutsch.txt", ShippedLanguage("German.txt"));
        PrepareLanguage("English.txt");
        Start();
        ASSERT_TRUE(ShowActive(*form));
        ChooseEntry(*form->ComboBox1, 1);
        ClickListEntry(*form->ListBox1, 1);
        TypeInto(*form->LabeledEdit1, "6543");
        ChooseEntry(*form->ComboBox2, 0);
        ClickInto(*form->LabeledEdit2);
        ASSERT_TRUE(form->HasUnsavedChanges());
    }

    struct TWork {
        int section, record, drive, engine, rear, front;
        std::vector<std::string> names;
        std::string mass;
        bool unsaved;
        std::vector<std::string> lines;
    };
    TWork Work() const {
        return {form->ComboBox1->ItemIndex(), form->ListBox1->ItemIndex(),
                form->ComboBox2->ItemIndex(), form->ComboBox3->ItemIndex(), form->ComboBox4->ItemIndex(),
                form->ComboBox5->ItemIndex(), form->ListBox1->Items.Lines().Lines(), form->LabeledEdit1->Text(),
                form->HasUnsavedChanges(), form->HandlingLines.Lines()};
    }
    static void ExpectSameWork(const TWork& before, const TWork& after) {
        EXPECT_EQ(after.section, before.section);
        EXPECT_EQ(after.record, before.record);
        EXPECT_EQ(after.drive, before.drive);
        EXPECT_EQ(after.engine, before.engine);
        EXPECT_EQ(after.rear, before.rear);
        EXPECT_EQ(after.front, before.front);
        EXPECT_EQ(after.names, before.names);
        EXPECT_EQ(after.mass, before.mass);
        EXPECT_EQ(after.unsaved, before.unsaved);
        EXPECT_EQ(after.lines, before.lines);
    }
};

TEST_F(LanguageSwitch, ChoosingAnotherFileAppliesItAndKeepsTheWork) {
    StartWorking();
    const TWork before = Work();
    EXPECT_EQ(before.section, 1);
    EXPECT_EQ(before.drive, 0);
    EXPECT_EQ(before.front, 3);
    ChooseEntry(*form->ComboBox6, 1);
    EXPECT_TRUE(dialogs->Boxes().empty());
    EXPECT_EQ(form->LabeledEdit1->EditLabel().Caption(), "Mass");
    EXPECT_EQ(form->ComboBox1->Items.Get(0), "All vehicles");
    EXPECT_EQ(form->MessageTexts[8], TStringList(TStringList::SplitText(ShippedLanguage("English.txt"))).Get(88));
    ExpectSameWork(before, Work());

    // The work goes on as before: the shown record commits its edits into its own line.
    ClickListEntry(*form->ListBox1, 0);
    EXPECT_EQ(form->HandlingLines.Get(5), RecordLine("BOATB", {{1, "6543"}, {15, "F"}, {16, "D"}, {31, "3"}, {32, "0"}}));
}

TEST_F(LanguageSwitch, TypingIntoTheLanguageBoxDoesNothing) {
    StartWorking();
    TypeInto(*form->ComboBox6, "English.txt");
    PressKey(Key::Return);
    EXPECT_EQ(form->LabeledEdit1->EditLabel().Caption(), "Masse");
    EXPECT_EQ(form->ComboBox6->Text(), "English.txt");
    EXPECT_TRUE(dialogs->Boxes().empty());

    // Chosen from the list, the file is applied.
    ChooseEntry(*form->ComboBox6, 1);
    EXPECT_EQ(form->LabeledEdit1->EditLabel().Caption(), "Mass");
}

// The file was listed at start but has gone since: its failure is reported, and nothing of the
// texts, the language box or the work changes.
TEST_F(LanguageSwitch, AFileThatCannotBeReadIsReportedAndChangesNothing) {
    StartWorking();
    const TWork before = Work();
    std::filesystem::remove(Joined(LanguagesPath(), "English.txt"));
    dialogs->ExpectErrorReport();
    ChooseEntry(*form->ComboBox6, 1);
    ASSERT_EQ(dialogs->Boxes().size(), 1u);
    EXPECT_EQ(dialogs->Boxes()[0].kind, Kind::ErrorReport);
    EXPECT_NE(dialogs->Boxes()[0].text.find("English.txt"), std::string::npos);
    EXPECT_TRUE(ShownOnScreen(*form)) << "the window stays open";
    EXPECT_EQ(form->LabeledEdit1->EditLabel().Caption(), "Masse");
    EXPECT_EQ(form->ComboBox6->Text(), "Deutsch.txt");
    ExpectSameWork(before, Work());
}

TEST_F(LanguageSwitch, ACorruptedFileIsReportedAndThePreviousTextsComeBack) {
    WriteLanguage("Kaputt.txt", NumberedLanguage(60));
    StartWorking();
    const TWork before = Work();
    dialogs->ExpectMessageBox(TMsgAnswer::OK);
    ChooseEntry(*form->ComboBox6, 2);
    ASSERT_EQ(dialogs->Boxes().size(), 1u);
    EXPECT_EQ(dialogs->Boxes()[0].text, CorruptedLanguageFileMessage("Kaputt.txt"));
    EXPECT_EQ(dialogs->Boxes()[0].caption, FatalErrorCaption);
    EXPECT_TRUE(ShownOnScreen(*form)) << "the window stays open";
    EXPECT_EQ(form->LabeledEdit1->EditLabel().Caption(), "Masse");
    EXPECT_EQ(form->Button5->Caption(), TStringList(TStringList::SplitText(ShippedLanguage("German.txt"))).Get(95));
    EXPECT_EQ(form->ComboBox6->Text(), "Deutsch.txt");
    ExpectSameWork(before, Work());
}

}  // namespace
