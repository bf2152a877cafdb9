/*
 * Holds the handling flag bits of the flags word, each with its name, English label and hint and
 * the two language lines that translate them, and reads, writes and edits that word as hexadecimal
 * text. HandlingFlags builds the table once and hands out the same vector on every call.
 * ParseFlagsWord turns a token into a 32-bit word and FormatFlagsWord writes one back.
 * FlagsTokenWith uses both to set a token's shown bits while keeping its other bits and, when
 * nothing changes, its text.
 */
#include "handling/HandlingFlags.h"

#include <bit>

#include "handling/LanguageLineTables.h"

namespace {

std::vector<THandlingFlag> MakeFlags() {
    const struct {
        std::uint32_t bit;
        const char* name;
        const char* label;
        const char* hint;
    } rows[] = {
        {0x1, "1G_BOOST", "1st gear boost", "Extra acceleration in first gear (1G_BOOST)"},
        {0x2, "2G_BOOST", "2nd gear boost", "Extra acceleration in second gear (2G_BOOST)"},
        {0x4, "REV_BONNET", "Reversed bonnet", "The bonnet is hinged the other way round (REV_BONNET)"},
        {0x8, "HANGING_BOOT", "Hanging boot", "The boot is hinged at its top (HANGING_BOOT)"},
        {0x10, "NO_DOORS", "No doors", "The vehicle starts without doors (NO_DOORS)"},
        {0x20, "IS_VAN", "Van doors", "Van-style rear doors (IS_VAN)"},
        {0x40, "IS_BUS", "Bus doors", "Bus doors (IS_BUS)"},
        {0x80, "IS_LOW", "Low vehicle", "A low vehicle (IS_LOW)"},
        {0x100, "DBL_EXHAUST", "Double exhaust", "A second exhaust (DBL_EXHAUST)"},
        {0x200, "TAILGATE_BOOT", "Tailgate boot", "The boot opens as a tailgate (TAILGATE_BOOT)"},
        {0x400, "NOSWING_BOOT", "Non-swinging boot", "The boot does not swing open (NOSWING_BOOT)"},
        {0x800, "NONPLAYER_STABILISER", "Stabiliser for others",
         "A stabiliser that works only when someone other than the player drives (NONPLAYER_STABILISER)"},
        {0x1000, "NEUTRALHANDLING", "Neutral for others",
         "Neutral handling, only when someone other than the player drives (NEUTRALHANDLING)"},
        {0x2000, "HAS_NO_ROOF", "No roof", "The vehicle has no roof (HAS_NO_ROOF)"},
        {0x4000, "IS_BIG", "Big vehicle", "A big vehicle (IS_BIG)"},
        {0x8000, "HALOGEN_LIGHTS", "Halogen lights", "Halogen headlights (HALOGEN_LIGHTS)"},
        {0x10000, "IS_BIKE", "Is a bike",
         "The game treats it as a bike: drivers, sound, scripts (IS_BIKE); with two or more of the four kind "
         "flags, as none of them"},
        {0x20000, "IS_HELI", "Is a helicopter",
         "The game treats it as a helicopter (IS_HELI); with two or more of the four kind flags, as none of them"},
        {0x40000, "IS_PLANE", "Is a plane",
         "The game treats it as a plane (IS_PLANE); with two or more of the four kind flags, as none of them"},
        {0x80000, "IS_BOAT", "Is a boat",
         "The game treats it as a boat (IS_BOAT); with two or more of the four kind flags, as none of them"},
        {0x100000, "NO_EXHAUST", "No exhaust", "No exhaust (NO_EXHAUST)"},
        {0x200000, "REARWHEEL_1ST", "Rear wheel first", "Rear wheel first (REARWHEEL_1ST)"},
        {0x400000, "HANDBRAKE_TYRE", "Handbrake tyres", "Handbrake tyres (HANDBRAKE_TYRE)"},
        {0x800000, "SIT_IN_BOAT", "Sits in the boat", "The driver sits in the boat (SIT_IN_BOAT)"},
        {0x1000000, "FAT_REARW", "Fat rear wheels", "Fat rear wheels (FAT_REARW)"},
        {0x2000000, "NARROW_FRONTW", "Narrow front wheels", "Narrow front wheels (NARROW_FRONTW)"},
        {0x4000000, "GOOD_INSAND", "Good in sand", "Good in sand (GOOD_INSAND)"},
        {0x8000000, "", "Hidden looking back",
         "Not drawn when looking behind in first person; set on the helicopters (0x8000000)"},
    };
    // Ties the table to the language lines: each row needs exactly two, so a row added here
    // without its lines fails to compile.
    static_assert(2 * (sizeof rows / sizeof rows[0]) == FlagBitTexts.Count, "a label and a hint line for each bit");
    std::vector<THandlingFlag> flags;
    int line = FlagBitTexts.First;
    for (const auto& row : rows) {
        // Each flag takes two lines in a row, label then hint, starting at FlagBitTexts.First; the
        // 0x4 row, the third, thus gets First + 4 and First + 5.
        flags.push_back({row.bit, row.name, line, line + 1, row.label, row.hint});
        line += 2;
    }
    return flags;
}

// Hex digit value in either case; -1 for any other character, which ParseFlagsWord refuses.
int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

const std::vector<THandlingFlag>& HandlingFlags() {
    // Built on the first call only, as a function-local static; later calls return the same
    // vector.
    static const std::vector<THandlingFlag> flags = MakeFlags();
    return flags;
}

std::optional<std::uint32_t> ParseFlagsWord(const std::string& token) {
    std::size_t at = 0;
    // The prefix is skipped only when digits could follow it: "0x" alone keeps `at` at 0 and then
    // fails on its 'x'.
    if (token.size() > 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X')) at = 2;
    if (at == token.size()) return std::nullopt;
    std::uint64_t word = 0;
    for (; at < token.size(); ++at) {
        const int digit = DigitValue(token[at]);
        if (digit < 0) return std::nullopt;
        // Summed in 64 bits so a ninth significant digit is seen before it is lost: "100000000"
        // reaches 0x100000000 and is refused, while leading zeros as in "000000001" keep the word
        // small and pass.
        word = word * 16 + static_cast<std::uint64_t>(digit);
        if (word > 0xFFFFFFFFu) return std::nullopt;
    }
    return static_cast<std::uint32_t>(word);
}

// Capital digits, no prefix and no leading zeros; the do-while writes "0" for zero. Example: 42
// gives "2A".
std::string FormatFlagsWord(std::uint32_t word) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string text;
    do {
        text.insert(text.begin(), Digits[word % 16]);
        word /= 16;
    } while (word != 0);
    return text;
}

bool KindFlagsConflict(std::uint32_t word) { return std::popcount(word & KindFlagBits) >= 2; }

std::optional<std::string> FlagsTokenWith(const std::string& token, std::uint32_t shown) {
    const std::optional<std::uint32_t> read = ParseFlagsWord(token);
    if (!read) return std::nullopt;
    // Bits outside ShownFlagBits stay as the token had them; those inside are taken from `shown`.
    const std::uint32_t word = (*read & ~ShownFlagBits) | (shown & ShownFlagBits);
    // An unchanged word returns the token as written, so "0x10" keeps its prefix; a changed one is
    // rewritten without prefix.
    return word == *read ? token : FormatFlagsWord(word);
}
