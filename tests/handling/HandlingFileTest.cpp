// Tests of the handling file's line routines: sections, record names, splitting and
// joining record lines, paths and saving. A save stopped by a file size limit is tested in
// HandlingFilePosixTest.cpp.
#include "handling/HandlingFile.h"

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "handling/RecordKinds.h"
#include "platform/SysUtils.h"
#include "tests/handling/SaveHandlingLinesTest.h"
#include "tests/support/TempFolder.h"

namespace {

using Lines = std::vector<std::string>;

// Wraps a brace list of lines in a THandlingFile so that cases can be written inline.
THandlingFile FileOf(const Lines& lines) { return THandlingFile(lines); }

// The lines of one section, read as the editor reads them; the fixture must end the
// section with a comment line.
Lines SectionRecords(const THandlingFile& file, int section) {
    // Collects every line WalkSectionLines hands over from the section's start. FindSectionStart
    // throws for a missing section, and that error reaches the test.
    Lines taken;
    WalkSectionLines(file, FindSectionStart(file, section),
                     [&](const std::string& line) { taken.push_back(line); });
    return taken;
}

// PathDelim as a std::string, so that expected paths can be built with +.
std::string Sep() { return PathDelim; }

// ---- comment lines and sections ----

TEST(IsCommentLine, OnlyTheFirstCharacterCounts) {
    struct Case {
        std::string line;
        bool comment;
    };
    const Case cases[] = {
        {";", true},     {"; --- cars ---", true}, {";;", true},  {"", false},
        {" ;x", false},  {"\t;x", false},          {"CAR ;", false},
    };
    // Only a ';' in the first character makes a comment. A leading space or tab, a ';' later in
    // the line, or an empty line does not.
    for (const auto& c : cases) EXPECT_EQ(IsCommentLine(c.line), c.comment) << '"' << c.line << '"';
}

struct SectionCase {
    const char* name;
    Lines lines;
    int section;
    int start;
    Lines records;
};

TEST(Sections, StartAndRecordsOfEachSection) {
    const SectionCase cases[] = {
        {"lines before the first comment are in no section",
         {"LOOSE 1", "", ";head", "CAR 1", ";end"}, 0, 3, {"CAR 1"}},
        {"three comment lines in a row are one block",
         {";a", ";b", ";c", "CAR 1", "VAN 2", ";end"}, 0, 3, {"CAR 1", "VAN 2"}},
        {"block of three, then the next section",
         {";a", ";b", ";c", "CAR 1", ";d", "BOAT 2", ";end"}, 1, 5, {"BOAT 2"}},
        {"one comment line separates two sections (first)",
         {";head", "CAR 1", "VAN 2", ";", "BOAT 3", ";end"}, 0, 1, {"CAR 1", "VAN 2"}},
        {"one comment line separates two sections (second)",
         {";head", "CAR 1", "VAN 2", ";", "BOAT 3", ";end"}, 1, 4, {"BOAT 3"}},
        {"an empty line right after a block is the first record",
         {";head", "", "CAR 1", ";end"}, 0, 1, {"", "CAR 1"}},
        {"an empty line inside a section is a record",
         {";head", "CAR 1", "", "VAN 2", ";end"}, 0, 1, {"CAR 1", "", "VAN 2"}},
        {"a blank before ';' makes a record line",
         {";head", "  ;x", "CAR 1", ";end"}, 0, 1, {"  ;x", "CAR 1"}},
        {"a blank-prefixed ';' does not separate sections",
         {";head", "CAR 1", " ;x", "VAN 2", ";end", "BOAT 3", ";end"}, 1, 5, {"BOAT 3"}},
    };
    for (const auto& c : cases) {
        // Names the failing case, since a table failure would otherwise show only this line.
        SCOPED_TRACE(c.name);
        const THandlingFile file = FileOf(c.lines);
        EXPECT_EQ(FindSectionStart(file, c.section), c.start);
        EXPECT_EQ(SectionRecords(file, c.section), c.records);
    }
}

TEST(Sections, FindingAMissingSectionThrows) {
    struct Case {
        const char* name;
        Lines lines;
        int section;
    };
    // Each case lacks a line after the requested block. That covers no block at all, too few
    // blocks, and a block that ends the file, and every one throws EStringListError.
    const Case cases[] = {
        {"empty file", {}, 0},
        {"no comment line at all", {"CAR 1", "VAN 2"}, 0},
        {"section beyond the last block", {";head", "CAR 1", ";end", "VAN 2"}, 2},
        {"comment block that ends the file", {";head", "CAR 1", ";end", ";really"}, 1},
        {"file of comment lines only", {";a", ";b"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(FindSectionStart(FileOf(c.lines), c.section), EStringListError);
    }
}

// A file that lost its ";the end": the last section runs to the last line.
TEST(Sections, WalkOfALastSectionTakesEveryLineToTheEnd) {
    const THandlingFile file = FileOf({";head", "CAR 1", ";", "BOAT 2", "", "SKIFF 3"});
    Lines taken;
    WalkSectionLines(file, FindSectionStart(file, 1), [&](const std::string& line) { taken.push_back(line); });
    EXPECT_EQ(taken, (Lines{"BOAT 2", "", "SKIFF 3"}));
}

// ---- record names ----

TEST(GetRecordName, TextBeforeTheFirstBlankWithinFourteenCharacters) {
    struct Case {
        std::string line;
        std::string name;
    };
    const Case cases[] = {
        {"ABCDEFGHIJKLMN 1200.0 2.0", "ABCDEFGHIJKLMN"},  // 14 characters, then a blank
        {"ABCDEFGHIJKLMNOPQRST 1200.0", "ABCDEFGHIJKLMN"},  // 20 characters, cut
        {"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMN"},
        {"ABCDEFGHIJKLMN", "ABCDEFGHIJKLMN"},
        {"ABCDEFGHIJKLM N", "ABCDEFGHIJKLM"},
        {"SHORT", "SHORT"},
        {"CAR\t1200.0", "CAR"},
        {"CAR 1200.0", "CAR"},
        {" CAR 1200.0", ""},
        {"\tCAR", ""},
        {"  ;x", ""},
        {"", ""},
        {"\xC9T\xC9\xA0X 1", "\xC9T\xC9\xA0X"},  // bytes >= 0x80 are no blanks
        {"CAR\r\x0B" "1 2", "CAR\r\x0B" "1"},        // nor are other control characters
    };
    // GetRecordName takes the characters before the first space or tab, at most 14 of them. A line
    // that starts with a blank gives an empty name.
    for (const auto& c : cases) EXPECT_EQ(GetRecordName(c.line), c.name) << '"' << c.line << '"';
}

TEST(GetRecordName, LongIdentifierIsCutWhileTokenZeroKeepsIt) {
    const std::string line = "ABCDEFGHIJKLMNOPQRST 1200.0 2.0";
    // For identifiers over 14 characters, the record name and token 0 differ: 14 characters here
    // against all 20.
    EXPECT_EQ(GetRecordName(line), "ABCDEFGHIJKLMN");
    EXPECT_EQ(SplitRecordLine(line).Get(0), "ABCDEFGHIJKLMNOPQRST");
}

// ---- splitting and joining ----

// "T0 T1 ... T<count-1>", one space apart.
std::string NumberedLine(int count) {
    std::string line;
    // NumberedLine(3) is "T0 T1 T2".
    for (int index = 0; index < count; ++index) line += (index ? " T" : "T") + std::to_string(index);
    return line;
}

Lines NumberedTokens(int count) {
    Lines tokens;
    // NumberedTokens(3) is {"T0","T1","T2"}, the tokens SplitRecordLine should give back for
    // NumberedLine(3).
    for (int index = 0; index < count; ++index) tokens.push_back("T" + std::to_string(index));
    return tokens;
}

// SplitRecordLine always returns RecordTokenCount tokens. Those past the line's words are empty,
// and words after the 33rd are dropped. Only space and tab separate; CR, vertical tab and 0xA0
// bytes stay inside a token.
TEST(SplitRecordLine, AlwaysThirtyThreeTokens) {
    struct Case {
        const char* name;
        std::string line;
        Lines leading;  // the tokens before the empty ones
    };
    const Case cases[] = {
        {"three words", "CAR 1200.0 R", {"CAR", "1200.0", "R"}},
        {"tabs and runs of blanks", "CAR\t1200.0  \t R", {"CAR", "1200.0", "R"}},
        {"leading and trailing blanks", " \tCAR 1200.0 R \t ", {"CAR", "1200.0", "R"}},
        {"the empty line", "", {}},
        {"only blanks", " \t  ", {}},
        {"exactly 33", NumberedLine(33), NumberedTokens(33)},
        {"33 and trailing blanks", NumberedLine(33) + "  \t", NumberedTokens(33)},
        {"the 34th and later are dropped", NumberedLine(40), NumberedTokens(33)},
        {"fewer than 33", NumberedLine(20), NumberedTokens(20)},
        {"only space and TAB separate", "A\xA0" "B C\rD\x0B" "E", {"A\xA0" "B", "C\rD\x0B" "E"}},
        {"a ';' is an ordinary character", "  ;x ;y", {";x", ";y"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TRecordTokens tokens = SplitRecordLine(c.line);
        // Stops this case before comparing contents if the count is wrong.
        ASSERT_EQ(tokens.Count(), RecordTokenCount);
        Lines expected = c.leading;
        // Pads the expected tokens with empty strings up to 33, matching the empty tail.
        expected.resize(RecordTokenCount);
        EXPECT_EQ(tokens.Lines(), expected);
    }
}

TEST(SplitRecordLine, TabsAndRunsGiveTheSameTokensAsSingleSpaces) {
    const std::string single = "ROADSTER 1200.0 2.0 4.3 R P 2000 1 1";
    const std::string mixed = "ROADSTER\t1200.0   2.0 \t4.3\t\tR  P 2000\t1 1";
    // Compares the whole token lists. Any mix of tabs and runs of blanks reads as single spaces.
    EXPECT_EQ(SplitRecordLine(mixed), SplitRecordLine(single));
}

TEST(JoinRecordTokens, OneSpaceBetweenTokensNothingTrimmed) {
    EXPECT_EQ(JoinRecordTokens(TRecordTokens({"CAR", "1.0", "R"})), "CAR 1.0 R");
    // Every gap gets one space, even around an empty token, and blanks inside tokens are kept: "
    // A", "", "B\t" gives " A" + " " + "" + " " + "B\t".
    EXPECT_EQ(JoinRecordTokens(TRecordTokens({" A", "", "B\t"})), " A  B\t");
    EXPECT_EQ(JoinRecordTokens(TRecordTokens()), "");
}

TEST(JoinRecordTokens, RoundTripOfAThirtyThreeTokenLine) {
    const std::string line = NumberedLine(33);
    EXPECT_EQ(JoinRecordTokens(SplitRecordLine(line)), line);

    std::string tabbed = line;
    for (char& c : tabbed)
        if (c == ' ') c = '\t';
    // Tabs, leading blanks and trailing blanks are not kept through split and join, so the line
    // comes back with single spaces.
    EXPECT_EQ(JoinRecordTokens(SplitRecordLine("  " + tabbed + " ")), line);
}

TEST(JoinRecordTokens, ShortLineGetsSpacesForItsEmptyTokens) {
    // Three words and 30 empty tokens: two spaces join the words and 30 more follow for the empty
    // tokens.
    EXPECT_EQ(JoinRecordTokens(SplitRecordLine("CAR 1.0 R")), "CAR 1.0 R" + std::string(30, ' '));
}

TEST(JoinRecordTokens, EmptyTokenShiftsLaterTokensWhenSplitAgain) {
    TRecordTokens tokens = SplitRecordLine(NumberedLine(33));
    // Writing an empty token leaves two spaces in the joined line, which reading collapses.
    tokens.Put(1, "");
    const std::string joined = JoinRecordTokens(tokens);
    EXPECT_EQ(joined.substr(0, 6), "T0  T2");

    const TRecordTokens again = SplitRecordLine(joined);
    ASSERT_EQ(again.Count(), RecordTokenCount);
    EXPECT_EQ(again.Get(0), "T0");
    // Splitting again moves T2 to index 1 and each later token down by one, so index 32 is empty.
    // An empty token shifts every field after it.
    for (int index = 1; index < 32; ++index)
        EXPECT_EQ(again.Get(index), "T" + std::to_string(index + 1)) << index;
    EXPECT_EQ(again.Get(32), "");
}

// ---- paths ----

TEST(SameWords, OnlyTheWordsCountNotTheBlanksBetweenThem) {
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"CAR 1.0 R", "CAR 1.0 R", true},
        {"CAR\t1.0   R", "CAR 1.0 R", true},
        {"  CAR 1.0 R \t", "CAR 1.0 R", true},
        {"", " \t ", true},
        {"CAR 1.0 R", "CAR 1.00 R", false},
        {"CAR 1.0 R", "CAR 1.0 R 7", false},
        {"CAR 1.0 R 7", "CAR 1.0 R", false},
        {"CAR 1.0", "CAR1.0", false},
        {"; a comment", ";  a   comment", true},
        {"CAR f", "CAR 4", false},
    };
    for (const auto& c : cases) {
        // The words are compared as text: "1.0" and "1.00" differ. Blanks only separate, so "CAR
        // 1.0" and "CAR1.0" differ too.
        EXPECT_EQ(SameWords(c.a, c.b), c.same) << '"' << c.a << "\" and \"" << c.b << '"';
        EXPECT_EQ(SameWords(c.b, c.a), c.same) << "in either order";
    }
}

TEST(SameWords, EveryLineIsComparedWithItsCounterpart) {
    const THandlingFile loaded({"; cars", "CAR\t1.0  R", "BIKE 2.0 F"});
    EXPECT_TRUE(SameWordsInEveryLine(loaded, THandlingFile({"; cars", "CAR 1.0 R", "BIKE 2.0 F"})));
    EXPECT_FALSE(SameWordsInEveryLine(loaded, THandlingFile({"; cars", "CAR 1.0 R", "BIKE 2.5 F"})));
    // Lines are compared pairwise by index, and a file with fewer lines is never the same.
    EXPECT_FALSE(SameWordsInEveryLine(loaded, THandlingFile({"; cars", "CAR 1.0 R"})));
}

TEST(HandlingPaths, PlainConcatenation) {
    struct Case {
        std::string folder;
        std::string file;
    };
    const Case cases[] = {
        {"/games/vc", "/games/vc" + Sep() + "data" + Sep() + "handling.cfg"},
        {"/games/vc" + Sep(), "/games/vc" + Sep() + Sep() + "data" + Sep() + "handling.cfg"},
        {"", Sep() + "data" + Sep() + "handling.cfg"},
        {"Game Folder", "Game Folder" + Sep() + "data" + Sep() + "handling.cfg"},
    };
    for (const auto& c : cases) {
        // The folder, "data" and "handling.cfg" are joined with PathDelim and nothing else. A
        // trailing delimiter is doubled, and an empty folder gives a path that starts with the
        // delimiter.
        EXPECT_EQ(HandlingFilePath(c.folder), c.file);
        // The backup is the handling file's path with ".bak" added.
        EXPECT_EQ(HandlingBackupPath(c.folder), c.file + ".bak");
    }
}

// ---- saving ----

TEST_F(SaveHandlingLinesTest, WritesCrLfAfterEveryLineAndKeepsUntouchedLinesByteForByte) {
    struct Case {
        const char* name;
        std::string before;
    };
    // Line ends of LF, CR or CR LF all end a line when loading, and a missing final line end loses
    // nothing. Both inputs give the same six lines.
    const Case cases[] = {
        {"LF line ends",
         "; h\xE9" "ad\xA0\n;\tcols\nCAR\t1.0  R\nVAN 2.0 F\n\n;end \xFF\n"},
        {"no final line end",
         "; h\xE9" "ad\xA0\r\n;\tcols\nCAR\t1.0  R\rVAN 2.0 F\r\n\r\n;end \xFF"},
    };
    const std::string after =
        "; h\xE9" "ad\xA0\r\n;\tcols\r\nCAR\t1.0  R\r\nTRUCK 3.0 4\r\n\r\n;end \xFF\r\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(handlingFile(), c.before);
        THandlingFile lines;
        lines.LoadFromFile(handlingFile());
        // Index 3 is "VAN 2.0 F". The other lines keep their tabs, double spaces and 0xE9, 0xA0
        // and 0xFF bytes unchanged.
        lines.Put(3, "TRUCK 3.0 4");

        SaveHandlingLines(lines, settings());

        // Every line, the last included, is written with CR LF after it.
        EXPECT_EQ(ReadFile(handlingFile()), after);
    }
}

TEST_F(SaveHandlingLinesTest, UsesOnlyTheFirstSettingsLine) {
    // The first settings line is the game folder. The second is ignored, so the file lands under
    // game().
    SaveHandlingLines(FileOf({";h", "CAR 1"}), TStringList({game(), folder / "elsewhere"}));
    EXPECT_EQ(ReadFile(handlingFile()), ";h\r\nCAR 1\r\n");
}

TEST_F(SaveHandlingLinesTest, WithoutASettingsLineThrowsAndWritesNothing) {
    WriteFile(handlingFile(), "old\n");
    // With no settings line the save throws EStringListError before touching the file, so the old
    // content remains.
    EXPECT_THROW(SaveHandlingLines(FileOf({";h", "CAR 1"}), TStringList()), EStringListError);
    EXPECT_EQ(ReadFile(handlingFile()), "old\n");
}

TEST_F(SaveHandlingLinesTest, GameFolderWithoutDataFolderThrowsFileError) {
    const std::string bare = folder / "bare";
    MakeFolder(bare);
    // The save does not create a missing data folder. It throws EFileError and leaves the folder
    // absent.
    EXPECT_THROW(SaveHandlingLines(FileOf({";h", "CAR 1"}), TStringList({bare})), EFileError);
    EXPECT_FALSE(std::filesystem::exists(Joined(bare, "data")));
}

// ---- the sample game folder shipped with the program ----

int CountWords(const std::string& line) {
    std::istringstream words(line);
    int count = 0;
    // Splits on any whitespace, unlike SplitRecordLine's space and tab. An equal count below shows
    // that no token holds other whitespace.
    for (std::string word; words >> word;) ++count;
    return count;
}

TEST(SampleHandlingFile, ListedSectionsHoldWholeRecords) {
    const std::string sample = HandlingFilePath(Joined("examples", "game"));
    THandlingFile file;
    file.LoadFromFile(sample);
    // Loading and joining reproduce the file's bytes, which holds only if every line ends with CR
    // LF.
    EXPECT_EQ(file.JoinedText(), ReadFile(sample))
        << "the sample is written with CR LF after every line";

    // As the game's own file: every vehicle's standard line, then its boat, bike and flying
    // lines, and the line the game stops at.
    const TRecordKind kinds[] = {TRecordKind::Standard, TRecordKind::Boat, TRecordKind::Bike, TRecordKind::Flying};
    // Sections 0–3 must hold only their kind of record, at least four each.
    for (int section = 0; section <= 3; ++section) {
        SCOPED_TRACE("section " + std::to_string(section));
        const Lines records = SectionRecords(file, section);
        EXPECT_GE(records.size(), 4u);
        for (const std::string& line : records) {
            EXPECT_EQ(RecordKindOf(line), kinds[section]) << line;
            const TRecordTokens tokens = SplitRecord(line);
            for (int index = 0; index < tokens.Count(); ++index)
                EXPECT_FALSE(tokens.Get(index).empty()) << line << " token " << index;
            // No empty token and as many words as tokens means each line carries exactly the
            // tokens SplitRecord returns for its kind.
            EXPECT_EQ(CountWords(line), tokens.Count()) << line;
        }
    }
    // The last line must be ";the end", where the game stops reading.
    EXPECT_EQ(file.Get(file.Count() - 1), ";the end");
}

}  // namespace
