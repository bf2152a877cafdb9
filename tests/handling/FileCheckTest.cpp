// What the game cannot read in a handling file: a table of small damaged files, each with the
// problems it gives (line, vehicle and sentence, as the command line prints them), and clean files
// that give none.
#include "handling/FileCheck.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/HandlingFixtures.h"
#include "tests/support/NamedRows.h"

namespace {

// A problem as "LINE: VEHICLE: sentence", "LINE: sentence" or ": sentence" for the whole file.
std::string Said(const TFileProblem& problem) {
    // A problem whose Line is 0 or less belongs to the whole file and prints as ": sentence". The
    // LargeFile and NoEndLine rows expect exactly that, while a problem on the second line prints
    // as "2: ...".
    std::string said = problem.Line > 0 ? std::to_string(problem.Line) + ": " : ": ";
    // Problems that concern a line but no vehicle, such as a long line or an empty line, leave
    // Vehicle empty. They print without the middle part, for example "1: The line has 200
    // characters...".
    if (!problem.Vehicle.empty()) said += problem.Vehicle + ": ";
    return said + EnglishSentence(problem);
}

// One damaged-file case. lines become the THandlingFile, and problems lists the expected sentences
// in the exact order CheckHandlingFile returns them. bytes is the file size handed to the check.
// The default of 1000 stays under the size limit, so only the row that sets 55000 reports a size
// problem.
struct CheckRow {
    const char* name;
    std::vector<std::string> lines;
    std::vector<std::string> problems;
    std::uintmax_t bytes = 1000;
};
// Lets googletest name a failing row by its name rather than dumping the struct's bytes.
void PrintTo(const CheckRow& row, std::ostream* out) { *out << row.name; }

class FileCheck : public testing::TestWithParam<CheckRow> {};

TEST_P(FileCheck, NamesEachProblemWithItsLine) {
    const CheckRow& row = GetParam();
    std::vector<std::string> said;
    // The whole list is compared, so both the count and the order of problems matter.
    // EveryProblemOfOneLine expects the missing values before the word in Mass.
    for (const TFileProblem& problem : CheckHandlingFile(THandlingFile(row.lines), row.bytes)) said.push_back(Said(problem));
    EXPECT_EQ(said, row.problems);
}

// "; " plus 198 characters makes a 200-character comment line. Its first 199 characters form the
// longest line that passes.
const std::string Comment200 = "; " + std::string(198, 'x');

// Token 1 is Mass, 19 is ABS, 15 and 16 are DriveType and EngineType, and 30 is the flags, as the
// sentences show. FirstTokens(...,8) keeps the name and seven values, so 32 − 7 = 25 are missing;
// three tokens leave 30 missing. The game accepts "+5", "5.", ".5" and "1e3", unlike number entry.
// Blank lines count only before ";the end". Duplicates count per kind of line, so CARA once among
// cars and once among boats is fine, and the later line names the first.
INSTANTIATE_TEST_SUITE_P(
    DamagedFiles, FileCheck,
    testing::Values(
        CheckRow{"ACleanFileHasNone", {"; cars", RecordLine("CARA"), "; boats", BoatLine("CARA"), ";the end"}, {}},
        CheckRow{"NumbersAsTheGameReadsThem",
                 {"; cars", RecordLine("CARA", {{1, "+5"}, {2, "5."}, {3, ".5"}, {4, "1e3"}, {30, "0x4004"}}), ";the end"},
                 {}},
        CheckRow{"ALineCutAfterItsSeventhValue",
                 {"; cars", FirstTokens(RecordLine("CARA"), 8), ";the end"},
                 {"2: CARA: 25 of its 32 values are missing."}},
        CheckRow{"AShortBoatLine",
                 {"; boats", FirstTokens(BoatLine("BOATA"), 12), ";the end"},
                 {"2: BOATA: 4 of its 14 values are missing."}},
        CheckRow{"AWordInMass", {"; cars", RecordLine("CARA", {{1, "abc"}}), ";the end"},
                 {"2: CARA: Mass is \"abc\", which is no number."}},
        CheckRow{"ACommaIsNoDecimalMarkOfTheGame", {"; cars", RecordLine("CARA", {{1, "1,5"}}), ";the end"},
                 {"2: CARA: Mass is \"1,5\", which is no number."}},
        CheckRow{"AnAbsThatIsNoNumber", {"; cars", RecordLine("CARA", {{19, "x"}}), ";the end"},
                 {"2: CARA: ABS is \"x\", which is no number."}},
        CheckRow{"AFlagsWordThatIsNoWord", {"; cars", RecordLine("CARA", {{30, "xyz"}}), ";the end"},
                 {"2: CARA: The flags \"xyz\" are no hexadecimal number."}},
        CheckRow{"LettersTheGameDoesNotKnow", {"; cars", RecordLine("CARA", {{15, "X"}, {16, "p"}}), ";the end"},
                 {"2: CARA: DriveType is \"X\", a letter the game does not know.",
                  "2: CARA: EngineType is \"p\", a letter the game does not know."}},
        CheckRow{"ALineOf200Characters", {Comment200, "; cars", RecordLine("CARA"), ";the end"},
                 {"1: The line has 200 characters; the game reads fewer than 200."}},
        CheckRow{"ALineOf199CharactersIsRead", {Comment200.substr(0, 199), "; cars", RecordLine("CARA"), ";the end"}, {}},
        CheckRow{"AFileOf55000Bytes", {"; cars", RecordLine("CARA"), ";the end"},
                 {": The file has 55000 bytes; the game reads fewer than 55,000."}, 55000},
        CheckRow{"NoEndLine", {"; cars", RecordLine("CARA"), "; the end"},
                 {": There is no \";the end\" line, where the game stops reading."}},
        CheckRow{"BlankLinesBeforeTheEnd", {"; cars", "", RecordLine("CARA"), " \t", ";the end", ""},
                 {"2: An empty line before \";the end\" can break the game's reading.",
                  "4: An empty line before \";the end\" can break the game's reading."}},
        CheckRow{"AnIdentifierTwiceInOneKindOfLine",
                 {"; cars", RecordLine("CARA"), RecordLine("CARB"), RecordLine("CARA"), "; boats", BoatLine("CARA"),
                  BoatLine("CARA"), ";the end"},
                 {"4: CARA: The same vehicle is on line 2 already.", "7: CARA: The same vehicle is on line 6 already."}},
        CheckRow{"WhatFollowsTheEndIsNotRead", {"; cars", RecordLine("CARA"), ";the end", "", "CARA abc"}, {}},
        CheckRow{"EveryProblemOfOneLine",
                 {"; cars", FirstTokens(RecordLine("CARA", {{1, "heavy"}}), 3), ";the end"},
                 {"2: CARA: 30 of its 32 values are missing.", "2: CARA: Mass is \"heavy\", which is no number."}}),
    RowName());

// Checks the shipped example as it would be written, so the size comes from WrittenSize and not
// from the file on disk.
TEST(FileCheckOfTheExample, TheExampleGameHasNoProblem) {
    THandlingFile lines;
    lines.LoadFromFile("examples/game/data/handling.cfg");
    EXPECT_TRUE(CheckHandlingFile(lines, WrittenSize(lines)).empty());
}

TEST(FileCheckOfTheExample, WrittenSizeCountsALineEndAfterEachLine) {
    // Each line counts its characters plus 2 for CR LF: "; a" gives 5, "" gives 2, "xyz" gives 5,
    // 12 in all.
    EXPECT_EQ(WrittenSize(THandlingFile(std::vector<std::string>{"; a", "", "xyz"})), 3u + 2 + 0 + 2 + 3 + 2);
}

// The save's question names the game's limits alone, in the lines as they would be written:
// every line followed by CR LF.
TEST(FileCheckOfTheGamesLimits, OnlyTheLimitsOfTheWrittenFileCount) {
    // The kinds are expected in the order WrittenLimitProblems returns them. For the large file,
    // NoEndLine comes before LargeFile.
    const struct {
        const char* name;
        std::vector<std::string> lines;
        std::vector<TProblemKind> kinds;
    } cases[] = {
        {"OtherProblemsAreNoLimit", {"; cars", RecordLine("CARA", {{1, "abc"}}), "", "CARA 1", ";the end"}, {}},
        {"ALongLineAndNoEnd", {"; cars", RecordLine("CARA") + std::string(120, ' ') + "7", "; end"},
         {TProblemKind::LongLine, TProblemKind::NoEndLine}},
        // 5,000 lines of nine characters and CR LF: 55,000 bytes, one more than the game reads.
        {"ALargeFile", std::vector<std::string>(5000, ";23456789"), {TProblemKind::NoEndLine, TProblemKind::LargeFile}},
        {"JustSmallEnough", [] {
             // 4,999 lines of 9 characters plus CR LF make 54,989 bytes. ";the end" with CR LF
             // adds 10, giving 54,999, one under 55,000.
             std::vector<std::string> lines(4999, ";23456789");
             lines.push_back(";the end");  // 54,999 bytes in all
             return lines;
         }(), {}},
    };
    for (const auto& c : cases) {
        std::vector<TProblemKind> kinds;
        // WrittenLimitProblems takes only the lines and works out the written size itself. A word
        // in Mass, an empty line and a short record are not limits, so the first case gives none.
        for (const TFileProblem& problem : WrittenLimitProblems(THandlingFile(c.lines))) kinds.push_back(problem.Kind);
        EXPECT_EQ(kinds, c.kinds) << c.name;
    }
}

// A language's sentence takes the same parts as the English one, the value by the name given.
TEST(FileCheckSentences, ALanguagesSentenceTakesTheProblemsParts) {
    // MissingValues carries Count and Expected, which fill %1 and %2. The field name "Masse" goes
    // unused by this sentence.
    TFileProblem missing{TProblemKind::MissingValues, 2, "CARA"};
    missing.Count = 25;
    missing.Expected = 32;
    EXPECT_EQ(ProblemSentence(missing, "Es fehlen %1 von %2 Werten.", "Masse"), "Es fehlen 25 von 32 Werten.");
    // A NotANumber problem for field 1 with token "abc". %1 takes the name passed in and %2 the
    // token.
    TFileProblem word{TProblemKind::NotANumber, 2, "CARA", TRecordKind::Standard, 1, "abc"};
    EXPECT_EQ(ProblemSentence(word, "%1 ist \"%2\".", "Masse"), "Masse ist \"abc\".");
    // The English sentence uses the field's English name, Mass, rather than the name passed to
    // ProblemSentence.
    EXPECT_EQ(EnglishSentence(word), "Mass is \"abc\", which is no number.");
    // Walks every kind from 0 to ProblemKindCount − 1, so each one in that range must have a
    // non-empty English text.
    for (int kind = 0; kind < ProblemKindCount; ++kind)
        EXPECT_NE(std::string(EnglishProblemText(static_cast<TProblemKind>(kind))), "") << kind;
}

}  // namespace
