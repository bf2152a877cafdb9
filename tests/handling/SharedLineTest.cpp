// A handling line shared as text: the line a copy writes out, and the line found in a text to paste
// onto the shown record, as a table of texts with the line each gives, or why it gives none.
#include "handling/SharedLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/HandlingFixtures.h"
#include "tests/support/NamedRows.h"

namespace {

// What a text gives to paste: the line's tokens joined, and the clamped tokens; or the refusal.
struct PasteRow {
    const char* name;
    std::string text;
    // The kind of the shown record. A text holding only lines of other kinds is refused, and a
    // boat line is taken over a car line for a boat.
    TRecordKind kind = TRecordKind::Standard;
    // The shown record's identifier. A line carrying it is taken over the first line of the kind.
    std::string identifier = "SHOWN";
    std::string line;  // empty when refused
    // The tokens that were set to a bound.
    std::vector<int> clamped = {};
    std::optional<TPasteRefusal> refusal = std::nullopt;
    // The token the refusal names, or -1 where it names none.
    int token = -1;
    // The number the refusal carries. Among these rows only the short line sets it, to 23.
    int count = 0;
};
// Lets gtest print a row by its name in failure messages.
void PrintTo(const PasteRow& row, std::ostream* out) { *out << row.name; }

class SharedLine : public testing::TestWithParam<PasteRow> {};

// Rows without a refusal compare the joined tokens and the clamped list. Rows with one must throw
// EPasteRefused, and a normal return is itself a failure.
TEST_P(SharedLine, GivesTheLineToPasteOrSaysWhyNot) {
    const PasteRow& row = GetParam();
    if (!row.refusal) {
        const TSharedLine shared = SharedLineFor(row.text, row.kind, row.identifier);
        EXPECT_EQ(JoinRecord(shared.Tokens), row.line);
        EXPECT_EQ(shared.Clamped, row.clamped);
        return;
    }
    try {
        SharedLineFor(row.text, row.kind, row.identifier);
        ADD_FAILURE() << "pasted something";
    } catch (const EPasteRefused& refused) {
        EXPECT_EQ(refused.Refusal, *row.refusal);
        EXPECT_EQ(refused.Token, row.token);
        EXPECT_EQ(refused.Count, row.count);
    }
}

// Two standard lines told apart by identifier and mass, so each row shows which of them was taken.
const std::string CarA = RecordLine("CARA", {{1, "1100"}});
const std::string CarShown = RecordLine("SHOWN", {{1, "2200"}});

// In the clamping row, Mass 60000 goes down to 50000 and SizeX -3 goes up to 0, their bounds in
// the field table, and light 7 goes to 3. The comma in "1,5" becomes a point without counting as
// clamped, since 13 is not in the list.
INSTANTIATE_TEST_SUITE_P(
    Texts, SharedLine,
    testing::Values(
        PasteRow{"OneLine", CarA, TRecordKind::Standard, "SHOWN", CarA},
        PasteRow{"ALineEndAfterIt", CarA + "\r\n", TRecordKind::Standard, "SHOWN", CarA},
        PasteRow{"SeveralLinesTheFirstOfTheKind", "; my cars\n\n" + CarA + "\n" + RecordLine("CARB"), TRecordKind::Standard,
                 "SHOWN", CarA},
        PasteRow{"TheShownVehiclesLineAmongOthers", CarA + "\r\n" + CarShown + "\r\n", TRecordKind::Standard, "SHOWN",
                 CarShown},
        PasteRow{"ASentenceAroundTheLine", "Here is my car, try it:\n  " + CarA + "\nHave fun", TRecordKind::Standard,
                 "SHOWN", CarA},
        PasteRow{"TabsAndRunsOfBlanks", Respaced(CarA) + "\t\r\n", TRecordKind::Standard, "SHOWN", CarA},
        PasteRow{"ABoatLineForABoat", RecordLine("CARA") + "\n" + BoatLine("BOATA"), TRecordKind::Boat, "BOATB",
                 BoatLine("BOATA")},
        PasteRow{"AFlagsWordInLowerCaseComesAsWritten", RecordLine("CARA", {{30, "c00b"}}), TRecordKind::Standard, "SHOWN",
                 RecordLine("CARA", {{30, "c00b"}})},
        PasteRow{"ValuesOutOfRangeAreSetToTheBound", RecordLine("CARA", {{1, "60000"}, {2, "-3"}, {31, "7"}, {13, "1,5"}}),
                 TRecordKind::Standard, "SHOWN", RecordLine("CARA", {{1, "50000"}, {2, "0"}, {31, "3"}, {13, "1.5"}}),
                 {1, 2, 31}},
        PasteRow{"OtherKindsOnly", BoatLine("BOATA") + "\n; cars\n", TRecordKind::Standard, "SHOWN", "", {},
                 TPasteRefusal::NoLineOfKind},
        PasteRow{"NoTextAtAll", "", TRecordKind::Bike, "BIKEA", "", {}, TPasteRefusal::NoLineOfKind},
        PasteRow{"AShortLine", FirstTokens(CarA, 10), TRecordKind::Standard, "SHOWN", "", {}, TPasteRefusal::MissingValues,
                 -1, 23},
        PasteRow{"AWordAmongTheValues", RecordLine("CARA", {{13, "fast"}}), TRecordKind::Standard, "SHOWN", "", {},
                 TPasteRefusal::NotANumber, 13},
        PasteRow{"AnABSThatIsNoNumber", RecordLine("CARA", {{19, "x"}}), TRecordKind::Standard, "SHOWN", "", {},
                 TPasteRefusal::NotANumber, 19},
        PasteRow{"ALetterTheGameDoesNotKnow", RecordLine("CARA", {{15, "X"}}), TRecordKind::Standard, "SHOWN", "", {},
                 TPasteRefusal::UnknownLetter, 15},
        PasteRow{"AFlagsWordThatIsNoWord", RecordLine("CARA", {{30, "xyz"}}), TRecordKind::Standard, "SHOWN", "", {},
                 TPasteRefusal::NotAFlagsWord, 30}),
    RowName());

TEST(SharedLineText, IsTheLineAsTheFileHoldsItWithoutALineEnd) {
    // Tabs and doubled blanks come out as single blanks, and no line end is added.
    EXPECT_EQ(SharedLineText(SplitRecord("CARA\t1100  2.0")), "CARA 1100 2.0");
    EXPECT_EQ(SharedLineText(SplitRecord(BoatLine("BOATA"))), BoatLine("BOATA"));
}

}  // namespace
