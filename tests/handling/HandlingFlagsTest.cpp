// The handling flags word: reading it as the game does, writing it as the game's file does, the
// kind bits, and the bits the flags window offers with their language lines.
#include "handling/HandlingFlags.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(HandlingFlags, ReadingTheWord) {
    const struct {
        const char* token;
        std::optional<std::uint32_t> word;
    } cases[] = {
        {"0", 0u},
        {"4004", 0x4004u},
        {"8840004", 0x8840004u},
        {"0x00C00B", 0xC00Bu},
        {"0XC00b", 0xC00Bu},
        {"c00b", 0xC00Bu},
        {"FFFFFFFF", 0xFFFFFFFFu},
        {"0000000000000001", 1u},  // leading zeros take no room
        {"", std::nullopt},
        {"xyz", std::nullopt},
        {"0x", std::nullopt},
        {"12G4", std::nullopt},
        {"-1", std::nullopt},
        {"100000000", std::nullopt},  // more than 32 bits
    };
    // Hexadecimal digits in any case, with an optional 0x or 0X. Leading zeros do not count toward
    // the eight digits a 32-bit word allows, so "100000000" fails. An empty text, a bare prefix or
    // a sign gives no word.
    for (const auto& c : cases) EXPECT_EQ(ParseFlagsWord(c.token), c.word) << '"' << c.token << '"';
}

TEST(HandlingFlags, WritingTheWord) {
    const struct {
        std::uint32_t word;
        const char* text;
    } cases[] = {{0, "0"}, {0x4004, "4004"}, {0xC00B, "C00B"}, {0x8840004, "8840004"}, {0xFFFFFFFF, "FFFFFFFF"}};
    for (const auto& c : cases) {
        // Written in upper case without prefix or leading zeros. Each text reads back as its word.
        EXPECT_EQ(FormatFlagsWord(c.word), c.text);
        EXPECT_EQ(ParseFlagsWord(c.text), c.word);
    }
}

TEST(HandlingFlags, TwoOrMoreKindBitsConflict) {
    // Conflicts need two or more kind bits. 0x10000 and 0x80000 each count, and the mix of
    // 0x8000000, 0x20000 and 0x1 does not conflict.
    EXPECT_FALSE(KindFlagsConflict(0));
    EXPECT_FALSE(KindFlagsConflict(0x10000));
    EXPECT_FALSE(KindFlagsConflict(0x8000000 | 0x20000 | 0x1));
    EXPECT_TRUE(KindFlagsConflict(0x10000 | 0x80000));
    EXPECT_TRUE(KindFlagsConflict(0x20000 | 0x40000 | 0x80000));
}

TEST(HandlingFlags, TheTokenASwitchedWordBecomes) {
    const struct {
        const char* name;
        const char* token;
        std::uint32_t shown;
        std::optional<std::string> result;
    } cases[] = {
        {"AChangedWordIsWrittenInUpperCase", "4004", 0x4005, "4005"},
        {"NoBitLeftIsZero", "4004", 0, "0"},
        {"TheSameWordKeepsItsToken", "0x00C00B", 0xC00B, "0x00C00B"},
        {"LowerCaseStaysWhileUnchanged", "c00b", 0xC00B, "c00b"},
        {"APrefixedWordChangedLosesItsPrefix", "0x00C00B", 0xC00F, "C00F"},
        {"BitsAboveTheShownAreKept", "30000001", 0x2, "30000002"},
        {"NoWordChangesNothing", "xyz", 0x1, std::nullopt},
        {"AnEmptyTokenChangesNothing", "", 0x1, std::nullopt},
    };
    // An unchanged word keeps its token as written, prefix and case included. A changed one is
    // written by FormatFlagsWord. Bits above the shown ones come from the token: "30000001" with
    // 0x2 shown gives 30000002. An unreadable token gives nothing.
    for (const auto& c : cases) EXPECT_EQ(FlagsTokenWith(c.token, c.shown), c.result) << c.name;
}

TEST(HandlingFlags, EveryBitUpToTheUnnamedOneInOrderWithItsLines) {
    const auto& flags = HandlingFlags();
    ASSERT_EQ(flags.size(), 28u);
    for (std::size_t n = 0; n < flags.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(flags[n].Bit, 1u << n);
        EXPECT_EQ(flags[n].LabelLine, 197 + 2 * static_cast<int>(n));
        EXPECT_EQ(flags[n].HintLine, 198 + 2 * static_cast<int>(n));
        EXPECT_NE(std::string(flags[n].DefaultLabel), "");
        EXPECT_NE(std::string(flags[n].DefaultHint), "");
    }
    EXPECT_STREQ(flags[0].Name, "1G_BOOST");
    EXPECT_STREQ(flags[19].Name, "IS_BOAT");
    EXPECT_STREQ(flags[27].Name, "") << "the last bit has no name";
}

}  // namespace
