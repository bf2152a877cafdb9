// The field table of a record line: the 33 tokens with their kinds, bounds and letters.
#include "handling/RecordFields.h"


namespace {

constexpr std::array<const char*, 3> NoLetters = {"", "", ""};

constexpr TRecordField Unshown(int token, const char* name, TFieldKind kind) {
    return {token, name, kind, {}, NoLetters};
}

constexpr TRecordField Number(int token, const char* name, double lower, double upper) {
    return {token, name, TFieldKind::Number, {lower, upper}, NoLetters};
}

constexpr TRecordField Choice(int token, const char* name, std::array<const char*, 3> letters) {
    return {token, name, TFieldKind::LetterChoice, {}, letters};
}

constexpr TRecordField Shown(int token, const char* name, TFieldKind kind) {
    return {token, name, kind, {}, NoLetters};
}

constexpr std::array<TRecordField, 33> Fields = {{
    Unshown(0, "Identifier", TFieldKind::Identifier),
    Number(1, "Mass", 1, 50000),
    Number(2, "SizeX", 0, 20),
    Number(3, "SizeY", 0, 20),
    Number(4, "SizeZ", 0, 20),
    Number(5, "CentreOfMassX", -10, 10),
    Number(6, "CentreOfMassY", -10, 10),
    Number(7, "CentreOfMassZ", -10, 10),
    Number(8, "DraughtInWater", 1, 150),
    Number(9, "Traction", -5, 5),
    Number(10, "TractionLoss", 0.1, 30),
    Number(11, "TractionBias", 0, 1),
    Number(12, "Gears", 1, 5),
    Number(13, "TopSpeed", 1, 999),
    Number(14, "Acceleration", 0.1, 99),
    Choice(15, "DriveType", {"F", "R", "4"}),
    Choice(16, "EngineType", {"P", "D", "E"}),
    Number(17, "BrakeStrength", 0.1, 15),
    Number(18, "BrakeBias", 0.1, 2),
    Shown(19, "ABS", TFieldKind::Flag),
    Number(20, "Steering", 1, 99),
    Number(21, "SuspensionStrength", 0.1, 5),
    Number(22, "SuspensionDamping", 0.01, 5),
    Number(23, "DoorOpeningDistance", 0, 5),
    Number(24, "Damage", 0, 3),
    Number(25, "Price", 1, 99999),
    Number(26, "SuspensionUpperLimit", 0, 1),
    Number(27, "SuspensionLowerLimit", -1, 0),
    Number(28, "SuspensionRelativeBias", 0, 3),
    Number(29, "AntiDive", 0, 1),
    Unshown(30, "KeptToken", TFieldKind::Kept),
    Shown(31, "FrontLights", TFieldKind::LightIndex),
    Shown(32, "RearLights", TFieldKind::LightIndex),
}};

constexpr std::array<int, 31> Order = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                       12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                                       23, 24, 25, 26, 27, 28, 29, 32, 31};

}  // namespace

const std::array<TRecordField, 33>& RecordFields() { return Fields; }

const std::array<int, 31>& FillOrder() { return Order; }

int LetterChoiceEntry(const TRecordField& field, const std::string& token) {
    if (token == field.Letters[0]) return 0;
    if (token == field.Letters[1]) return 1;
    return 2;
}

std::string LetterChoiceToken(const TRecordField& field, int entry) {
    if (entry == 0 || entry == 1) return field.Letters[static_cast<std::size_t>(entry)];
    return field.Letters[2];
}
