// Tests of the field table: every token's name, kind and bounds, which tokens are numbers, the
// fill order and the letter choices. Which control shows which field is the window's, tested
// with it.
#include "handling/RecordFields.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/SysUtils.h"

namespace {

using K = TFieldKind;

struct FieldRow {
    int token;
    std::string name;
    TFieldKind kind;
    double lower;
    double upper;
};

// The table as the window's design gives it, written out independently of the code.
const std::vector<FieldRow>& ExpectedFields() {
    static const std::vector<FieldRow> rows = {
        {0, "Identifier", K::Identifier, 0, 0},
        {1, "Mass", K::Number, 1, 50000},
        {2, "SizeX", K::Number, 0, 20},
        {3, "SizeY", K::Number, 0, 20},
        {4, "SizeZ", K::Number, 0, 20},
        {5, "CentreOfMassX", K::Number, -10, 10},
        {6, "CentreOfMassY", K::Number, -10, 10},
        {7, "CentreOfMassZ", K::Number, -10, 10},
        {8, "DraughtInWater", K::Number, 1, 150},
        {9, "Traction", K::Number, -5, 5},
        {10, "TractionLoss", K::Number, 0.1, 30},
        {11, "TractionBias", K::Number, 0, 1},
        {12, "Gears", K::Number, 1, 5},
        {13, "TopSpeed", K::Number, 1, 999},
        {14, "Acceleration", K::Number, 0.1, 99},
        {15, "DriveType", K::LetterChoice, 0, 0},
        {16, "EngineType", K::LetterChoice, 0, 0},
        {17, "BrakeStrength", K::Number, 0.1, 15},
        {18, "BrakeBias", K::Number, 0.1, 2},
        {19, "ABS", K::Flag, 0, 0},
        {20, "Steering", K::Number, 1, 99},
        {21, "SuspensionStrength", K::Number, 0.1, 5},
        {22, "SuspensionDamping", K::Number, 0.01, 5},
        {23, "DoorOpeningDistance", K::Number, 0, 5},
        {24, "Damage", K::Number, 0, 3},
        {25, "Price", K::Number, 1, 99999},
        {26, "SuspensionUpperLimit", K::Number, 0, 1},
        {27, "SuspensionLowerLimit", K::Number, -1, 0},
        {28, "SuspensionRelativeBias", K::Number, 0, 3},
        {29, "AntiDive", K::Number, 0, 1},
        {30, "KeptToken", K::Kept, 0, 0},
        {31, "FrontLights", K::LightIndex, 0, 0},
        {32, "RearLights", K::LightIndex, 0, 0},
    };
    return rows;
}

TEST(RecordFields, EveryTokenAsDesigned) {
    const auto& fields = RecordFields();
    const auto& rows = ExpectedFields();
    ASSERT_EQ(rows.size(), fields.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const FieldRow& want = rows[i];
        const TRecordField& got = fields[i];
        SCOPED_TRACE("token " + std::to_string(want.token));
        EXPECT_EQ(got.Token, want.token);
        EXPECT_EQ(got.Name, want.name);
        EXPECT_EQ(got.Kind, want.kind);
        if (want.kind != K::Number) continue;
        // Exact comparison: the bounds 0.1 and 0.01 must be the doubles nearest those decimals.
        EXPECT_EQ(got.Bounds.Lower, want.lower);
        EXPECT_EQ(got.Bounds.Upper, want.upper);
    }
}

TEST(RecordFields, TheTokensThatAreNoNumbers) {
    std::set<int> others;
    for (const TRecordField& field : RecordFields())
        if (field.Kind != K::Number) others.insert(field.Token);
    EXPECT_EQ(others, (std::set<int>{0, 15, 16, 19, 30, 31, 32}));
}

// The lines of each field's label (an editor's label, the caption above a choice box, the check
// box's caption) and of a value editor's hint.
TEST(RecordFields, LanguageLinesOfTheLabelsAndHints) {
    std::map<int, std::pair<int, int>> expected;
    int editor = 0;
    for (int token = 1; token <= 29; ++token) {
        if (token == 15 || token == 16 || token == 19) continue;
        const int label = editor <= 13 ? editor : editor <= 15 ? editor + 2 : editor + 3;
        expected[token] = {label, 53 + editor++};
    }
    expected[15] = {14, -1};
    expected[16] = {15, -1};
    expected[19] = {18, -1};
    expected[31] = {29, -1};
    expected[32] = {30, -1};
    std::map<int, std::pair<int, int>> found;
    for (const TRecordField& field : RecordFields())
        if (field.LabelLine >= 0 || field.HintLine >= 0) found[field.Token] = {field.LabelLine, field.HintLine};
    EXPECT_EQ(found, expected);
}

TEST(RecordFields, FillOrderPutsRearLightsBeforeFrontLights) {
    std::vector<int> expected;
    for (int token = 1; token <= 29; ++token) expected.push_back(token);
    expected.push_back(32);
    expected.push_back(31);
    const auto& order = FillOrder();
    EXPECT_EQ(std::vector<int>(order.begin(), order.end()), expected);
}

TEST(RecordFields, LetterChoices) {
    struct Case {
        int token;
        std::string text;
        int entry;
    };
    // The game reads the first character alone; a letter it does not know is no entry.
    const Case reading[] = {
        {15, "F", 0},  {15, "R", 1}, {15, "4", 2},  {15, "f", -1}, {15, "", -1},
        {15, "FR", 0}, {15, "4x", 2}, {15, " F", -1}, {16, "P", 0},  {16, "D", 1},
        {16, "E", 2},  {16, "e", -1}, {16, "", -1}, {16, "F", -1},
    };
    for (const auto& c : reading)
        EXPECT_EQ(LetterChoiceEntry(RecordFields()[c.token], c.text), c.entry)
            << "token " << c.token << " \"" << c.text << '"';

    const Case writing[] = {
        {15, "F", 0}, {15, "R", 1}, {15, "4", 2}, {15, "4", -1}, {15, "4", 3},
        {16, "P", 0}, {16, "D", 1}, {16, "E", 2}, {16, "E", -1}, {16, "E", 3},
    };
    for (const auto& c : writing)
        EXPECT_EQ(LetterChoiceToken(RecordFields()[c.token], c.entry), c.text)
            << "token " << c.token << " entry " << c.entry;
}

// What each field's control shows of its token, and which token the control stands for: the
// window only sets and reads these.
TEST(RecordFields, ControlValuesAndTheirTokens) {
    struct Case {
        const char* name;
        int token;
        std::string read;
        TControlValue shown;
        TControlValue changed;  // what the user leaves in the control
        std::string written;
    };
    const auto text = TControlValue::OfText;
    const auto entry = TControlValue::OfEntry;
    const auto tick = TControlValue::OfTick;
    const Case cases[] = {
        {"ANumberIsTheEditorsTextAsItIs", 1, "1,5", text("1,5"), text("1400"), "1400"},
        {"ANumberThatIsNoNumberIsShownAsItIs", 1, "abc", text("abc"), text("abc"), "abc"},
        {"AMissingNumberIsAnEmptyEditor", 1, "", text(""), text(""), ""},
        {"ADriveLetterIsAnEntry", 15, "R", entry(1), entry(0), "F"},
        {"ADriveWordIsReadByItsFirstLetter", 15, "Front", entry(0), entry(1), "R"},
        {"ADriveWordLeftAsItWasIsWrittenAsRead", 15, "Front", entry(0), entry(0), "Front"},
        {"AnUnknownLetterIsNoEntryAndWrittenAsRead", 15, "f", entry(-1), entry(-1), "f"},
        {"AnUnknownLetterChosenIsTheChoice", 16, "x", entry(-1), entry(2), "E"},
        {"AMissingLetterStaysMissing", 16, "", entry(-1), entry(-1), ""},
        {"ABSIsTheTick", 19, "1", tick(true), tick(false), "0"},
        {"ABSOfAnyOtherNumberIsOnAndKeptWhileOn", 19, "5", tick(true), tick(true), "5"},
        {"ABSThatIsNoNumberIsClearAndWrittenAsRead", 19, "x", tick(false), tick(false), "x"},
        {"ABSThatIsNoNumberTickedIsOn", 19, "x", tick(false), tick(true), "1"},
        {"AMissingABSStaysMissing", 19, "", tick(false), tick(false), ""},
        {"ALightIsItsEntry", 31, "2", entry(2), entry(3), "3"},
        // The box shows no entry for 7, and the user cannot clear a selection.
        {"ALightNamingNoEntryIsWrittenAsRead", 32, "7", entry(-1), entry(-1), "7"},
        {"ALightThatIsNoNumberIsWrittenAsRead", 32, "9x", entry(-1), entry(-1), "9x"},
        {"ALightThatIsNoNumberChosenIsTheChoice", 31, "one", entry(-1), entry(1), "1"},
        {"TheKeptTokenHasNoControl", 30, "4004", {}, {}, "4004"},
    };
    for (const Case& c : cases) {
        const TRecordField& field = RecordFields()[static_cast<std::size_t>(c.token)];
        EXPECT_EQ(ControlValueOf(field, c.read), c.shown) << c.name;
        EXPECT_EQ(TokenOfControlValue(field, c.changed, c.read), c.written) << c.name;
    }
}

}  // namespace
