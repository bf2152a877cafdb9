// The kinds of record line: which kind a line is, the name the list shows, its tokens, the line
// rebuilt from them, and each kind's field table with its language lines and bounds.
#include "handling/RecordKinds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

// Each line is classified twice, once from its text and once from its split tokens, and both must
// agree. A marker counts only as a whole first token, after any blanks, so "%PREDATOR" and "%%"
// are Standard, as are empty and blank lines.
TEST(RecordKinds, ByTheFirstToken) {
    const struct {
        const char* line;
        TRecordKind kind;
    } cases[] = {
        {"% PREDATOR 0.7", TRecordKind::Boat},
        {"! BIKE 0.1", TRecordKind::Bike},
        {"$ SEAPLANE 0.5", TRecordKind::Flying},
        {"%\tPREDATOR", TRecordKind::Boat},
        {"  $ SEAPLANE", TRecordKind::Flying},  // blanks before the marker
        {"%", TRecordKind::Boat},
        {"%PREDATOR 0.7", TRecordKind::Standard},  // the marker must stand alone
        {"%% X", TRecordKind::Standard},
        {"CAR 1200 2.0", TRecordKind::Standard},
        {"", TRecordKind::Standard},
        {"   ", TRecordKind::Standard},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RecordKindOf(c.line), c.kind) << '"' << c.line << '"';
        EXPECT_EQ(RecordKindOfTokens(SplitRecord(c.line)), c.kind) << '"' << c.line << '"';
    }
    // An empty token list is Standard as well, the same answer an empty line gets.
    EXPECT_EQ(RecordKindOfTokens(TRecordTokens()), TRecordKind::Standard);
}

// A longer name is cut to fourteen characters: "AVERYLONGBIKENAME" has 17 and becomes
// "AVERYLONGBIKEN". A marker with no identifier gives an empty name, never the marker, and a
// standard line's first token is its name.
TEST(RecordKinds, TheNameIsTheIdentifiersFirstFourteenCharacters) {
    const struct {
        const char* line;
        const char* name;
    } cases[] = {
        {"% PREDATOR 0.79 0.5", "PREDATOR"},
        {"$\t\tSEAPLANE\t0.5", "SEAPLANE"},
        {"! AVERYLONGBIKENAME 0.1", "AVERYLONGBIKEN"},
        {"%", ""},
        {"% ", ""},
        {"CAR 1200", "CAR"},  // the standard line keeps its rule
        {"STATIONWAGONDELUXE 1", "STATIONWAGONDE"},
    };
    for (const auto& c : cases) EXPECT_EQ(RecordName(c.line), c.name) << '"' << c.line << '"';
}

// A line of the kind with the values 1 .. count.
std::string LineOf(const char* marker, int count, const std::string& separator = " ") {
    // LineOf("%", 3) gives "% VEHICLE 1 2 3". The separator also stands between marker and
    // identifier, so " \t " puts runs of blanks and tabs everywhere the split must collapse them.
    std::string line = std::string(marker) + separator + "VEHICLE";
    for (int value = 1; value <= count; ++value) line += separator + std::to_string(value);
    return line;
}

std::string StandardLineOf(int count, const std::string& separator = " ") {
    std::string line = "CAR";
    for (int value = 1; value <= count; ++value) line += separator + std::to_string(value);
    return line;
}

// The token count follows the kind, not the line: marker, identifier and the kind's values. A boat
// line has 2 + 14 = 16 tokens whether it holds 11 values or 19, and a standard line has its
// identifier and 32 values, 33 tokens. Missing values are empty tokens the join leaves off; values
// past the last are dropped.
TEST(RecordKinds, SplitAndJoin) {
    const struct {
        const char* name;
        std::string line;
        int tokens;
        std::string joined;
    } cases[] = {
        {"BoatComplete", LineOf("%", 14), 16, LineOf("%", 14)},
        {"BikeComplete", LineOf("!", 15), 17, LineOf("!", 15)},
        {"FlyingComplete", LineOf("$", 18), 20, LineOf("$", 18)},
        {"TabsAndRunsBecomeSingleBlanks", LineOf("%", 14, " \t "), 16, LineOf("%", 14)},
        {"MissingValuesAreNotWritten", LineOf("$", 11), 20, LineOf("$", 11)},
        {"ValuesPastTheLastAreDropped", LineOf("!", 19), 17, LineOf("!", 15)},
        {"MarkerAlone", "%", 16, "%"},
        // A short standard line keeps its values and gains no blanks.
        {"ShortStandardLine", "CAR\t1 2", 33, "CAR 1 2"},
        {"WholeStandardLine", StandardLineOf(32, "\t "), 33, StandardLineOf(32)},
        {"PastTheStandardLinesLastAreDropped", StandardLineOf(35), 33, StandardLineOf(32)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TRecordTokens tokens = SplitRecord(c.line);
        EXPECT_EQ(tokens.Count(), c.tokens);
        EXPECT_EQ(JoinRecord(tokens), c.joined);
    }
}

// Should a value in the middle be empty, nothing after it is written: no value may slide into
// another's place when the line is read again.
TEST(RecordKinds, NothingIsWrittenPastAnEmptyValue) {
    TRecordTokens tokens = SplitRecord(LineOf("%", 14));
    // Token 5 is the fourth value, "4", counting the marker as 0 and the identifier as 1. Emptying
    // it leaves only the values 1 to 3 on the written line.
    tokens.Put(5, "");
    EXPECT_EQ(JoinRecord(tokens), "% VEHICLE 1 2 3");
    EXPECT_EQ(SplitRecord(JoinRecord(tokens)).Get(4), "3");
}

// Every kind's values as the game reads them, with the largest stock magnitude of each; the
// bounds must keep the game working and leave modders room.
struct KindRow {
    TRecordKind kind;
    // How many value tokens follow the marker and the identifier.
    int values;
    // The language line of the first value's label; each value takes two lines in a row, label
    // then hint.
    int firstLine;
    std::vector<double> stockMagnitudes;  // by value, 0 where the bound is fixed (angles, damping)
};

// The kinds' lines run without a gap: the boat's 14 values take 96 to 123, the bike's 15 take 124
// to 153, and the flying kind's 18 take 154 to 189.
const std::vector<KindRow>& Kinds() {
    static const std::vector<KindRow> rows = {
        {TRecordKind::Boat, 14, 96, {0.95, 1.2, 1.2, 50, 0.85, 1.9, 20, 0, 0, 0, 0, 0, 0, 5}},
        {TRecordKind::Bike, 15, 124, {0.35, 0.5, 0.3, 0.15, 0, 0, 0.945, 1.2, 1.0, 0.1, 0, 0, 0.01, 1.0, 0.6}},
        {TRecordKind::Flying, 18, 154,
         {0.65, 2.0, 0.003, 0.1, 0.2, 0.02, 8, 0.009, 8, 0.8, 0.25, 0, 0, 0, 0, 500, 500, 500}},
    };
    return rows;
}

// True when the bound has one significant digit: 500 gives scale 100 and leading 5, which is
// whole, while 250 gives 2.5 and fails. The 1e-9 absorbs the division's rounding. A zero or
// negative bound makes the logarithm non-finite, so it gives false.
bool IsRound(double bound) {
    const double scale = std::pow(10.0, std::floor(std::log10(bound)));
    const double leading = bound / scale;
    return std::abs(leading - std::round(leading)) < 1e-9;
}

TEST(RecordKinds, FieldTablesHoldTheirValuesWithLanguageLinesAndBounds) {
    std::set<int> lines;
    for (const KindRow& row : Kinds()) {
        const TRecordKindTable& table = KindTable(row.kind);
        SCOPED_TRACE(table.Marker);
        // The table holds the marker and the identifier ahead of the values, hence two fields
        // more.
        ASSERT_EQ(table.Fields.size(), static_cast<std::size_t>(row.values + 2));
        EXPECT_EQ(table.Fields[0].Kind, TFieldKind::Marker);
        EXPECT_EQ(table.Fields[1].Kind, TFieldKind::Identifier);
        const std::vector<const TRecordField*> values = ValueFieldsOf(row.kind);
        ASSERT_EQ(values.size(), static_cast<std::size_t>(row.values));
        for (int n = 0; n < row.values; ++n) {
            const TRecordField& field = *values[static_cast<std::size_t>(n)];
            SCOPED_TRACE(field.Name);
            EXPECT_EQ(field.Token, n + 2);
            EXPECT_EQ(field.LabelLine, row.firstLine + 2 * n);
            EXPECT_EQ(field.HintLine, row.firstLine + 2 * n + 1);
            // One set serves all kinds, so a line used by two kinds fails too.
            EXPECT_TRUE(lines.insert(field.LabelLine).second && lines.insert(field.HintLine).second) << "a line used twice";
            EXPECT_NE(std::string(field.DefaultLabel), "");
            EXPECT_NE(std::string(field.DefaultHint), "");
            const std::string name = field.Name;
            const double magnitude = row.stockMagnitudes[static_cast<std::size_t>(n)];
            // Three rules: MoveRes and TurnRes values lie in 0..1; angles, and leans other than
            // DesLean, lie in -90..90. Every other value is symmetric about zero, with a round
            // upper bound at least ten times the largest stock magnitude, so a stock 50 needs at
            // least 500.
            if (name.starts_with("MoveRes") || name.starts_with("TurnRes")) {
                EXPECT_EQ(field.Bounds.Lower, 0);
                EXPECT_EQ(field.Bounds.Upper, 1);
            } else if (name.ends_with("Ang") || (name.ends_with("Lean") && name != "DesLean")) {
                EXPECT_EQ(field.Bounds.Lower, -90);
                EXPECT_EQ(field.Bounds.Upper, 90);
            } else {
                EXPECT_EQ(field.Bounds.Lower, -field.Bounds.Upper);
                EXPECT_GE(field.Bounds.Upper, 10 * magnitude);
                EXPECT_TRUE(IsRound(field.Bounds.Upper)) << field.Bounds.Upper;
            }
        }
    }
    // Lowest 96, highest 189 and 94 distinct lines make exactly the range 96 to 189, with none
    // missing.
    EXPECT_EQ(*lines.begin(), 96);
    EXPECT_EQ(*lines.rbegin(), 189);
    EXPECT_EQ(lines.size(), 94u) << "no line left out";
}

TEST(RecordKinds, TheStandardTableIsTheDesigns) {
    // The standard table is the very array RecordFields returns, not a copy, and its 26 value
    // fields equal the count of its Number fields.
    EXPECT_EQ(KindTable(TRecordKind::Standard).Fields.data(), RecordFields().data());
    EXPECT_EQ(ValueFieldsOf(TRecordKind::Standard).size(), 26u);
    EXPECT_STREQ(KindTable(TRecordKind::Boat).Marker, "%");
    EXPECT_STREQ(KindTable(TRecordKind::Bike).Marker, "!");
    EXPECT_STREQ(KindTable(TRecordKind::Flying).Marker, "$");
}

}  // namespace
