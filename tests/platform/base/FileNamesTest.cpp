// File names as a listing sees them: which names a mask takes, and the order they come in.
#include "platform/FileNames.h"

#include "tests/support/NamedRows.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// One case for MatchesMask: the mask, the name tried against it and whether it must match.
struct MaskRow {
    const char* name;
    std::string mask;
    std::string fileName;
    bool matches;
};

// Found by gtest through the row's namespace, so a failing row is printed by its name rather than
// as raw fields with high bytes.
void PrintTo(const MaskRow& row, std::ostream* out) { *out << row.name; }

class Mask : public testing::TestWithParam<MaskRow> {};

TEST_P(Mask, TakesTheNamesItDescribes) {
    const MaskRow& row = GetParam();
    // MatchesMask takes the file name first and the mask second.
    EXPECT_EQ(MatchesMask(row.fileName, row.mask), row.matches)
        << "mask \"" << row.mask << "\", name \"" << row.fileName << "\"";
}

// Taken together, the rows require the whole name to be used, so "notes.md" does not take
// "notes.mdx". A star takes any run, the empty one included, and a question mark takes exactly one
// byte, high ones too. Case is ignored for ASCII letters only, and brackets are plain characters.
INSTANTIATE_TEST_SUITE_P(
    Rows, Mask,
    testing::Values(
        MaskRow{"ExactName", "notes.md", "notes.md", true},
        MaskRow{"OtherName", "notes.md", "notes.mdx", false},
        MaskRow{"ShorterName", "notes.md", "notes.m", false},
        MaskRow{"ExtensionInCapitals", "*.TXT", "a.txt", true},
        MaskRow{"NameInCapitals", "*.txt", "ZETA.TXT", true},
        MaskRow{"MixedCase", "ReadMe.*", "rEADmE.md", true},
        // Only the ASCII letters have a case here: cp1252's capital E acute is not small e acute.
        MaskRow{"AccentedLettersKeepTheirCase", "caf\xE9.txt", "CAF\xC9.TXT", false},
        MaskRow{"AccentedLetterItself", "caf\xE9.txt", "CAF\xE9.TXT", true},
        MaskRow{"StarTakesNothing", "*.txt", ".txt", true},
        MaskRow{"StarTakesEverything", "*", "any name.cfg", true},
        MaskRow{"StarTakesTheEmptyName", "*", "", true},
        MaskRow{"StarsTogether", "**", "", true},
        MaskRow{"EmptyMaskTakesTheEmptyName", "", "", true},
        MaskRow{"EmptyMaskTakesNoName", "", "a", false},
        MaskRow{"ExtensionMustEndTheName", "*.txt", "a.txt.bak", false},
        MaskRow{"StarDotStarWantsADot", "*.*", "README", false},
        MaskRow{"StarDotStarTakesADot", "*.*", "handling.cfg", true},
        MaskRow{"QuestionMarkTakesOne", "?.txt", "a.txt", true},
        MaskRow{"QuestionMarkTakesNotTwo", "?.txt", "ab.txt", false},
        MaskRow{"QuestionMarkTakesNotNone", "?.txt", ".txt", false},
        MaskRow{"QuestionMarkTakesAHighByte", "?.txt", "\xE9.txt", true},
        MaskRow{"QuestionMarkAfterTheEnd", "*.txt?", "a.txt", false},
        MaskRow{"StarThenQuestionMarkWantsOne", "*?", "", false},
        MaskRow{"StarThenQuestionMarkTakesOne", "*?", "a", true},
        MaskRow{"StarGivesBackToTheRest", "*ab", "aaab", true},
        MaskRow{"StarCannotMakeTheEndMatch", "*a", "aaab", false},
        MaskRow{"StarsBetweenLetters", "*t*t*", "txt", true},
        MaskRow{"StarsWithTooFewLetters", "*t*t*", "tax", false},
        MaskRow{"LaterStarTriesFurther", "a*b*c", "aXbYbZc", true},
        MaskRow{"RepeatedEnding", "a*bc", "abcbc", true},
        MaskRow{"RepeatedEndingCutShort", "a*bc", "abcb", false},
        MaskRow{"BracketsAreLetters", "[a].txt", "[a].txt", true},
        MaskRow{"BracketsAreNoClass", "[a].txt", "a.txt", false}),
    RowName());

struct OrderRow {
    const char* name;
    std::string first;
    std::string second;
    // The sign alone counts, since Sign below folds any returned value to -1, 0 or 1.
    int comparison;  // of first with second, ignoring case: -1, 0 or 1
};

void PrintTo(const OrderRow& row, std::ostream* out) { *out << row.name; }

// Folds any comparison result to its sign, e.g. Sign(-7) = (false) - (true) = 0 - 1 = -1, so the
// functions under test may return any magnitude.
int Sign(int value) { return (value > 0) - (value < 0); }

class Order : public testing::TestWithParam<OrderRow> {};

TEST_P(Order, ComparesWithoutCaseAndListsEqualNamesByTheirBytes) {
    const OrderRow& row = GetParam();
    EXPECT_EQ(Sign(CompareIgnoringCase(row.first, row.second)), row.comparison);
    // Swapping the arguments must flip the sign, so the comparison is antisymmetric.
    EXPECT_EQ(Sign(CompareIgnoringCase(row.second, row.first)), -row.comparison);
    // Names equal but for case fall back to byte order: for "abc" and "ABC" the comparison is 0,
    // and "abc" < "ABC" is false because 'a' (0x61) is above 'A' (0x41), so "ABC" lists first.
    const bool firstBeforeSecond =
        row.comparison != 0 ? row.comparison < 0 : row.first < row.second;
    EXPECT_EQ(ListingOrder(row.first, row.second), firstBeforeSecond);
    // For the very same name both calls must give false, as std::sort needs a strict ordering; for
    // "abc" and "abc", firstBeforeSecond is false and the extra check keeps the reversed call
    // false too.
    EXPECT_EQ(ListingOrder(row.second, row.first), !firstBeforeSecond && row.first != row.second);
}

// Letters are folded to small ones before comparing, so "Ax" compares as "ax": '[' (0x5B) and '_'
// (0x5F) lie below 'a' (0x61) and come first, and '9' (0x39) precedes any letter.
INSTANTIATE_TEST_SUITE_P(
    Rows, Order,
    testing::Values(
        OrderRow{"SmallBeforeCapital", "a", "B", -1},
        OrderRow{"CapitalBeforeSmall", "Zeta", "alpha", 1},
        OrderRow{"EqualButForCase", "abc", "ABC", 0},
        OrderRow{"SameName", "abc", "abc", 0},
        OrderRow{"BeginningComesFirst", "ab", "abc", -1},
        OrderRow{"EmptyComesFirst", "", "a", -1},
        OrderRow{"BothEmpty", "", "", 0},
        // Letters are compared as small ones: "[" lies between the capitals and the small ones.
        OrderRow{"BracketBeforeLetters", "[x", "Ax", -1},
        OrderRow{"UnderscoreBeforeLetters", "_x", "ax", -1},
        OrderRow{"HighBytesAfterLetters", "\xE9", "e", 1},
        OrderRow{"HighBytesByValue", "\xC9", "\xE9", -1},
        OrderRow{"DigitsBeforeLetters", "9", "a", -1}),
    RowName());

// Sorting once from a mixed order and once from the reversed result must give the same list, so
// ties such as "A.TXT" and "a.txt" are settled by their bytes and not by where they started.
TEST(ListingOrder, SortsAFolderWithoutCaseAndStably) {
    std::vector<std::string> names = {"b.txt", "x.txt", "A.TXT", "Zeta.Txt", "X.txt", "a.txt",
                                      "_notes", "c.TxT", "\xE9t\xE9.txt", "10.txt", "9.txt"};
    // "10.txt" comes before "9.txt" because names are compared byte by byte, '1' below '9', not by
    // number value.
    const std::vector<std::string> sorted = {"10.txt", "9.txt", "_notes", "A.TXT", "a.txt",
                                             "b.txt",  "c.TxT", "X.txt",  "x.txt", "Zeta.Txt",
                                             "\xE9t\xE9.txt"};
    std::sort(names.begin(), names.end(), ListingOrder);
    EXPECT_EQ(names, sorted);
    std::reverse(names.begin(), names.end());
    std::sort(names.begin(), names.end(), ListingOrder);
    EXPECT_EQ(names, sorted);
}

}  // namespace
