// The records against the backup: which backup line each is compared with, which values differ as
// the game reads them, and the flags switched bit by bit.
#include "handling/BackupComparison.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/HandlingFixtures.h"
#include "tests/support/NamedRows.h"

namespace {

// Indices run: 0 comment, 1 CARA, 2 CARB, 3 a second CARA, 4 comment, 5 a boat line named CARB, 6
// closing comment, so each matching rule below has a line to hit or miss.
const std::vector<std::string> Backup = {
    "; cars",
    RecordLine("CARA", {{1, "1000"}}),
    RecordLine("CARB", {{1, "2000"}}),
    RecordLine("CARA", {{1, "3000"}}),  // a second line of the same identifier
    "; boats",
    BoatLine("CARB"),  // a boat line of a car's identifier
    ";the end",
};

struct MatchRow {
    const char* name;
    int line;
    std::string record;
    // Index of the backup line the record is compared with.
    int match;  // -1: none, a new record
};

void PrintTo(const MatchRow& row, std::ostream* out) { *out << row.name; }

class MatchingBackupLine : public testing::TestWithParam<MatchRow> {};

// MatchOf and the New flag of Compare must agree: a record is new exactly when no backup line
// matches. Traced: CARA at index 3 takes index 3 although index 1 is the first CARA, since the
// same index wins; CARB at index 1 finds CARA there and falls back to the first standard CARB,
// index 2; CARA at index 40 lies past the backup and takes index 1.
TEST_P(MatchingBackupLine, IsTheSameIndexElseTheFirstOfItsKindAndIdentifier) {
    const TBackupComparison comparison{THandlingFile(Backup)};
    EXPECT_EQ(comparison.MatchOf(GetParam().line, GetParam().record), GetParam().match);
    EXPECT_EQ(comparison.Compare(GetParam().line, GetParam().record).New, GetParam().match < 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MatchingBackupLine,
    testing::Values(MatchRow{"TheSameIndexWithTheSameIdentifier", 2, RecordLine("CARB"), 2},
                    MatchRow{"TheSameIndexBeforeTheFirstOfItsIdentifier", 3, RecordLine("CARA"), 3},
                    MatchRow{"AMovedLineTakesTheFirstOfItsIdentifier", 1, RecordLine("CARB"), 2},
                    MatchRow{"ALineMovedPastTheBackupsEnd", 40, RecordLine("CARA"), 1},
                    MatchRow{"AnotherKindOfTheSameIdentifierIsNoMatch", 2, BoatLine("CARA"), -1},
                    MatchRow{"ABoatLineFindsItsOwnKind", 1, BoatLine("CARB"), 5},
                    MatchRow{"AnIdentifierTheBackupLacksIsNew", 1, RecordLine("NEWCAR"), -1}),
    RowName());

// A token index, two texts for it and whether the game reads both as one value.
struct ValueRow {
    const char* name;
    int token;
    std::string a;
    std::string b;
    bool same;
};

void PrintTo(const ValueRow& row, std::ostream* out) { *out << row.name; }

class GameValues : public testing::TestWithParam<ValueRow> {};

// Both argument orders are checked, so the comparison must not depend on which text is the
// backup's.
TEST_P(GameValues, CompareAsTheGameReadsThem) {
    const ValueRow& row = GetParam();
    EXPECT_EQ(SameGameValue(RecordFields()[static_cast<std::size_t>(row.token)], row.a, row.b), row.same);
    EXPECT_EQ(SameGameValue(RecordFields()[static_cast<std::size_t>(row.token)], row.b, row.a), row.same);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GameValues,
    testing::Values(ValueRow{"ANumberWithAndWithoutDecimals", 1, "1400", "1400.0", true},
                    ValueRow{"ANumberThatDiffers", 1, "1400", "1400.5", false},
                    ValueRow{"ACommaEndsTheNumberTheGameReads", 1, "1,5", "1", true},
                    ValueRow{"NoNumberReadsAsNought", 13, "fast", "0", true},
                    ValueRow{"ADriveTypeByItsFirstLetter", 15, "F", "Fwd", true},
                    ValueRow{"AnotherDriveType", 15, "F", "R", false},
                    ValueRow{"LettersAreCaseSensitive", 16, "p", "P", false},
                    ValueRow{"TheFlagsWordAsAHexadecimalNumber", 30, "4004", "0x4004", true},
                    ValueRow{"FlagsThatDiffer", 30, "4004", "4005", false},
                    ValueRow{"FlagsInUpperAndLowerCase", 30, "8a0", "8A0", true},
                    ValueRow{"ALightAsANumber", 31, "1", "1.0", true},
                    ValueRow{"ABSSwitched", 19, "1", "0", false}),
    RowName());

// The words are read as hexadecimal: "10" and "0x11" are 0x10 and 0x11, differing only in bit 0;
// 0x8000000 is 2 to the 27th, so bit 27.
TEST(SwitchedFlagBits, AreTheBitsInWhichTheWordsDiffer) {
    EXPECT_EQ(SwitchedFlagBits("4004", "4005"), std::vector<int>{0});
    EXPECT_EQ(SwitchedFlagBits("0", "8000000"), std::vector<int>{27});
    EXPECT_EQ(SwitchedFlagBits("10", "0x11"), std::vector<int>{0});
    EXPECT_EQ(SwitchedFlagBits("4004", "4004"), std::vector<int>{});
}

// A record's differing values, in token order, with both texts; spacing alone is no difference.
TEST(BackupComparison, NamesEveryDifferingValueOfARecord) {
    const TBackupComparison comparison{THandlingFile(Backup)};
    const TRecordDifference difference =
        comparison.Compare(1, RecordLine("CARA", {{1, "1200"}, {15, "F"}, {30, "4005"}}));
    EXPECT_EQ(difference.Identifier, "CARA");
    EXPECT_EQ(difference.Kind, TRecordKind::Standard);
    EXPECT_FALSE(difference.New);
    // Each difference carries the token, the backup text, then the record's text.
    EXPECT_EQ(difference.Values, (std::vector<TValueDifference>{{1, "1000", "1200"}, {15, "R", "F"}, {30, "4004", "4005"}}));

    // Replacing the first space with a tab and two spaces, and writing 1000 as 1000.0, must leave
    // nothing that Differs reports.
    std::string respaced = RecordLine("CARA", {{1, "1000.0"}});
    respaced.replace(respaced.find(' '), 1, "\t  ");
    EXPECT_FALSE(comparison.Compare(1, respaced).Differs());

    // The boat record at index 5 meets the backup's boat line of that identifier; only its token 3
    // differs.
    const TRecordDifference boat = comparison.Compare(5, BoatLine("CARB", {{3, "9"}}));
    EXPECT_EQ(boat.Identifier, "CARB");
    EXPECT_EQ(boat.Kind, TRecordKind::Boat);
    ASSERT_EQ(boat.Values.size(), 1u);
    EXPECT_EQ(boat.Values[0].Token, 3);
}

// The whole file in file order: comment lines and lines without an identifier are no records.
TEST(BackupComparison, ComparesTheWholeFileInItsOrder) {
    // Index 1 becomes the unknown CARX (new), index 3 a changed mass, and an empty line pushes the
    // boat to index 6. There the backup holds its closing comment, so the boat falls back to its
    // first boat line at index 5 and shows no difference; the empty line and the comments count as
    // no records, which leaves exactly two differences.
    std::vector<std::string> lines = Backup;
    lines[3] = RecordLine("CARA", {{1, "3333"}});
    lines[1] = RecordLine("CARX");
    lines.insert(lines.begin() + 4, "");
    const std::vector<TRecordDifference> differences = TBackupComparison(THandlingFile(Backup)).CompareAll(THandlingFile(lines));
    ASSERT_EQ(differences.size(), 2u);
    EXPECT_EQ(differences[0].Line, 1);
    EXPECT_TRUE(differences[0].New);
    EXPECT_EQ(differences[1].Line, 3);
    EXPECT_EQ(differences[1].Values, (std::vector<TValueDifference>{{1, "3000", "3333"}}));
}

}  // namespace
