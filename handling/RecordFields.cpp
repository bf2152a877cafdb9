// The field table of a record line: the 33 tokens with their kinds, bounds and letters.
#include "handling/RecordFields.h"

#include "platform/SysUtils.h"

namespace {

// Three empty letters for every field that is no letter choice. TokenOfControlValue calls
// LetterChoiceToken only for letter choices, so these letters are never written into a line.
constexpr std::array<const char*, 3> NoLetters = {"", "", ""};

// A field no control shows. It has no bounds, and the member defaults of TRecordField give it no
// label or hint line (-1) and empty English texts.
constexpr TRecordField Unshown(int token, const char* name, TFieldKind kind) {
    return {token, name, kind, {}, NoLetters};
}

// A number with the lines of its editor's label and hint, and their English texts.
constexpr TRecordField Number(int token, const char* name, double lower, double upper, int labelLine, int hintLine,
                              const char* label, const char* hint) {
    // Members are set in declaration order: token, name, kind, bounds and letters, then the label
    // and hint lines and their English texts.
    return {token, name, TFieldKind::Number, {lower, upper}, NoLetters, labelLine, hintLine, label, hint};
}

// A choice box or the check box, with the line of the caption that names it.
constexpr TRecordField Choice(int token, const char* name, std::array<const char*, 3> letters, int labelLine,
                              const char* label) {
    // The kind is always LetterChoice. The hint line stays -1 and the English hint stays empty, so
    // the field has a caption line but no hint.
    return {token, name, TFieldKind::LetterChoice, {}, letters, labelLine, -1, label};
}

// A control of the given kind with a caption and no hint or bounds: here the ABS check box and the
// two light boxes.
constexpr TRecordField Shown(int token, const char* name, TFieldKind kind, int labelLine, const char* label) {
    return {token, name, kind, {}, NoLetters, labelLine, -1, label};
}

constexpr std::array<TRecordField, 33> Fields = {{
    Unshown(0, "Identifier", TFieldKind::Identifier),
    Number(1, "Mass", 1, 50000, 0, 53, "Mass",
           "Mass of the vehicle in kg (1 to 50000)"),
    Number(2, "SizeX", 0, 20, 1, 54, "X axis",
           "Width of the vehicle in m (0 to 20)"),
    Number(3, "SizeY", 0, 20, 2, 55, "Y axis",
           "Length of the vehicle in m (0 to 20)"),
    Number(4, "SizeZ", 0, 20, 3, 56, "Z axis",
           "Height of the vehicle in m (0 to 20)"),
    Number(5, "CentreOfMassX", -10, 10, 4, 57, "X axis",
           "Centre of mass: offset to the right (+) or left (-) in m (-10 to 10)"),
    Number(6, "CentreOfMassY", -10, 10, 5, 58, "Y axis",
           "Centre of mass: offset to the front (+) or back (-) in m (-10 to 10)"),
    Number(7, "CentreOfMassZ", -10, 10, 6, 59, "Z axis",
           "Centre of mass: offset up (+) or down (-) in m (-10 to 10)"),
    Number(8, "DraughtInWater", 1, 150, 7, 60, "Draught (water)",
           "How deep the vehicle sinks into water, in percent (1 to 150)"),
    Number(9, "Traction", -5, 5, 8, 61, "Traction",
           "Multiplier for the grip of the tyres on the ground (-5 to 5)"),
    Number(10, "TractionLoss", 0.1, 30, 9, 62, "Loss",
           "How much grip is lost when the wheels slide (0.1 to 30)"),
    Number(11, "TractionBias", 0, 1, 10, 63, "Bias",
           "Split of the grip between front and rear wheels, 0.5 is even (0 to 1)"),
    Number(12, "Gears", 1, 5, 11, 64, "Gears",
           "Number of gears (1 to 5)"),
    Number(13, "TopSpeed", 1, 999, 12, 65, "Top speed",
           "Top speed in km/h (1 to 999)"),
    Number(14, "Acceleration", 0.1, 99, 13, 66, "Acceleration",
           "Engine acceleration, more is faster (0.1 to 99)"),
    Choice(15, "DriveType", {"F", "R", "4"}, 14, "Drive type"),
    Choice(16, "EngineType", {"P", "D", "E"}, 15, "Engine type"),
    Number(17, "BrakeStrength", 0.1, 15, 16, 67, "Strength",
           "Strength of the brakes (0.1 to 15)"),
    Number(18, "BrakeBias", 0.1, 2, 17, 68, "Bias",
           "Split of the braking force between front and rear wheels (0.1 to 2)"),
    Shown(19, "ABS", TFieldKind::Flag, 18, "ABS"),
    Number(20, "Steering", 1, 99, 19, 69, "Steering",
           "Steering lock of the front wheels in degrees (1 to 99)"),
    Number(21, "SuspensionStrength", 0.1, 5, 20, 70, "Strength",
           "Stiffness of the suspension (0.1 to 5)"),
    Number(22, "SuspensionDamping", 0.01, 5, 21, 71, "Damping",
           "Suspension damping: how fast the bouncing dies away (0.01 to 5)"),
    Number(23, "DoorOpeningDistance", 0, 5, 22, 72, "Door distance",
           "Distance from the door to the seat when getting in, in m (0 to 5)"),
    Number(24, "Damage", 0, 3, 23, 73, "Damage",
           "Damage multiplier: how much damage the vehicle takes (0 to 3)"),
    Number(25, "Price", 1, 99999, 24, 74, "Price",
           "Price of the vehicle in $ (1 to 99999)"),
    Number(26, "SuspensionUpperLimit", 0, 1, 25, 75, "Upper limit",
           "Suspension upper limit: how far the wheels move up, in m (0 to 1)"),
    Number(27, "SuspensionLowerLimit", -1, 0, 26, 76, "Lower limit",
           "Suspension lower limit: how far the wheels move down, in m (-1 to 0)"),
    Number(28, "SuspensionRelativeBias", 0, 3, 27, 77, "Relative bias",
           "Split of the suspension between front and rear wheels (0 to 3)"),
    Number(29, "AntiDive", 0, 1, 28, 78, "ANTI-DIVE",
           "Anti-dive: how much the body resists dipping when braking (0 to 1)"),
    Unshown(30, "KeptToken", TFieldKind::Kept),
    Shown(31, "FrontLights", TFieldKind::LightIndex, 29, "Front"),
    Shown(32, "RearLights", TFieldKind::LightIndex, 30, "Rear"),
}};

// Every token but 0 (the identifier) and 30 (the kept token), 31 in all: 1 to 29 in order, then 32
// (the rear lights) before 31 (the front lights).
constexpr std::array<int, 31> Order = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                       12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                                       23, 24, 25, 26, 27, 28, 29, 32, 31};

}  // namespace

const std::array<TRecordField, 33>& RecordFields() { return Fields; }

const std::array<int, 31>& FillOrder() { return Order; }

// Number, LetterChoice, Flag and LightIndex fields count as value fields.
bool IsValueField(const TRecordField& field) {
    return field.Kind != TFieldKind::Marker && field.Kind != TFieldKind::Identifier && field.Kind != TFieldKind::Kept;
}

// Only the token's first character is compared with each letter's first character, and the first
// match wins. For DriveType, "FR" gives entry 0 and "4WD" gives entry 2, while "f" gives -1
// because the comparison is case-sensitive.
int LetterChoiceEntry(const TRecordField& field, std::string_view token) {
    if (token.empty()) return -1;
    for (int entry = 0; entry < static_cast<int>(field.Letters.size()); ++entry)
        if (token.front() == field.Letters[static_cast<std::size_t>(entry)][0]) return entry;
    return -1;
}

// Entries 0 and 1 give their own letters. Entry 2, -1 and any other number all give the third, so
// a DriveType list with nothing selected writes "4".
std::string LetterChoiceToken(const TRecordField& field, int entry) {
    if (entry == 0 || entry == 1) return field.Letters[static_cast<std::size_t>(entry)];
    return field.Letters[2];
}

// A number's text passes through unchecked, with no bounds applied here. An ABS token that
// TryStrToInt cannot read counts as 0, while any non-zero integer such as "5" ticks the box. A
// light index outside 0 to 3 shows as no entry. Unshown kinds get the default value: empty text,
// entry -1, cleared.
TControlValue ControlValueOf(const TRecordField& field, const std::string& token) {
    switch (field.Kind) {
        case TFieldKind::Number:
            return TControlValue::OfText(token);
        case TFieldKind::LetterChoice:
            return TControlValue::OfEntry(LetterChoiceEntry(field, token));
        case TFieldKind::Flag: {
            const std::optional<int> number = TryStrToInt(token);
            return TControlValue::OfTick(number.value_or(0) != 0);
        }
        case TFieldKind::LightIndex: {
            const std::optional<int> number = TryStrToInt(token);
            return TControlValue::OfEntry(number && *number >= 0 && *number < LightEntryCount ? *number : -1);
        }
        case TFieldKind::Marker:
        case TFieldKind::Identifier:
        case TFieldKind::Kept:
            break;
    }
    return {};
}

std::string TokenOfControlValue(const TRecordField& field, const TControlValue& value, const std::string& readToken) {
    // A control left as the token filled it stands for the token as it was read.
    if (value == ControlValueOf(field, readToken)) return readToken;
    switch (field.Kind) {
        case TFieldKind::Number:
            // The editor's text is written as it stands; no bounds are applied at this point.
            return value.Text;
        case TFieldKind::LetterChoice:
            return LetterChoiceToken(field, value.Entry);
        case TFieldKind::Flag:
            return value.Checked ? "1" : "0";
        case TFieldKind::LightIndex:
            // Reached with entry -1 only when the read token named an entry, since an unreadable
            // read token would already have matched above; that read token is kept.
            return value.Entry >= 0 ? IntToStr(value.Entry) : readToken;
        case TFieldKind::Marker:
        case TFieldKind::Identifier:
        case TFieldKind::Kept:
            break;
    }
    return readToken;
}
