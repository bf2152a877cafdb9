// The handling flags word: token 30 of a standard line, a hexadecimal number whose bits switch
// features of the vehicle on and off. The bits with a meaning in the game, each with the
// language lines of its label and hint; reading and writing the word as the game's file does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct THandlingFlag {
    std::uint32_t Bit;
    const char* Name;  // the name modders use ("1G_BOOST"); the last bit has none
    int LabelLine;
    int HintLine;
    const char* DefaultLabel;
    const char* DefaultHint;
};

// The bits the flags window shows, 0x1 to 0x8000000, in bit order.
const std::vector<THandlingFlag>& HandlingFlags();

// The four bits that say what kind of vehicle the game takes it for.
inline constexpr std::uint32_t KindFlagBits = 0x10000 | 0x20000 | 0x40000 | 0x80000;

// The word a token holds, read as the game reads it: hexadecimal digits in either case, after
// an optional "0x"; nothing for a token that is no such word (empty, "xyz", too long).
std::optional<std::uint32_t> ParseFlagsWord(const std::string& token);
// The word as the game's file writes it: upper-case digits without leading zeros or prefix,
// "0" for none.
std::string FormatFlagsWord(std::uint32_t word);
// Two or more of the kind bits are set: the game then takes the vehicle for none of them.
bool KindFlagsConflict(std::uint32_t word);

// The bits the flags window shows: 0x1 to 0x8000000.
inline constexpr std::uint32_t ShownFlagBits = 0xFFFFFFF;

// The token a flags word becomes when the shown bits are switched to `shown`: the bits above
// the shown ones are kept, and a word of the same value keeps its token exactly as it was read
// ("0x00C00B" stays so). Nothing for a token that is no flags word.
std::optional<std::string> FlagsTokenWith(const std::string& token, std::uint32_t shown);
