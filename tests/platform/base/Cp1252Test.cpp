// The code page of the program's texts: every byte to one character and back, texts written in
// UTF-8 (the window's design texts, file names) into it, and the toolkits' UTF-16 texts both ways.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/Cp1252.h"

namespace {

TEST(Cp1252, EveryByteSurvivesTheRoundTripThroughItsCharacter) {
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t character = CharacterOfCp1252(static_cast<unsigned char>(byte));
        EXPECT_EQ(static_cast<unsigned char>(Cp1252OfCharacter(character)), byte) << byte;
    }
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte) everyByte.push_back(static_cast<char>(byte));
    EXPECT_EQ(Cp1252FromUtf8(Utf8FromCp1252(everyByte)), everyByte);
}

TEST(Cp1252, Utf8TextsTakeTheirBytesAndWhatTheCodePageLacksIsAQuestionMark) {
    const struct {
        const char* utf8;
        const char* bytes;
    } cases[] = {
        {"Masse", "Masse"},
        {"Gr\xC3\xB6\xC3\x9F" "e", "Gr\xF6\xDF" "e"},                 // Größe
        {"\xE2\x82\xAC 5", "\x80 5"},                                // the euro sign
        {"\xE2\x80\x93", "\x96"},                                    // an en dash
        {"\xCE\xA9", "?"},                                           // Greek capital omega
        {"\xF0\x9F\x98\x80!", "?!"},                                 // beyond the basic plane
        {"\xC3", "?"},                                               // cut short
        {"\xC3\x28", "?("},                                          // a lead byte without its follower
        {"\xC0\xAF", "??"},                                          // an overlong "/"
        {"\xED\xA0\x80", "???"},                                     // a surrogate spelt in UTF-8
        {"\xFF", "?"},
    };
    for (const auto& c : cases) EXPECT_EQ(Cp1252FromUtf8(c.utf8), c.bytes) << c.utf8;
}

std::string EveryByte() {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) bytes.push_back(static_cast<char>(byte));
    return bytes;
}

TEST(Cp1252, EveryByteIsOneUtf16UnitAndComesBack) {
    const std::string bytes = EveryByte();
    const std::u16string units = Utf16FromCp1252(bytes);
    ASSERT_EQ(units.size(), bytes.size());
    for (int byte = 0; byte < 256; ++byte)
        EXPECT_EQ(units[static_cast<std::size_t>(byte)], CharacterOfCp1252(static_cast<unsigned char>(byte))) << byte;
    EXPECT_EQ(Cp1252FromUtf16(units), bytes);
}

// UTF-16 texts as a toolkit hands them over, the broken ones included: a surrogate without its
// partner is one "?", and never takes the unit after it along.
struct Utf16Row {
    const char* name;
    std::u16string units;
    std::string bytes;
};

const Utf16Row Utf16Rows[] = {
    {"empty", u"", ""},
    {"letters", u"Masse", "Masse"},
    {"a NUL is kept", std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
    {"Latin-1 letters", u"Gr\u00F6\u00DFe", "Gr\xF6\xDF" "e"},
    {"the code page's own characters above 0x7F", u"\u20AC \u2013 \u0178", "\x80 \x96 \x9F"},
    {"a character the code page lacks", u"\u03A9", "?"},
    {"a surrogate pair is one character", u"\U0001F600!", "?!"},
    {"two surrogate pairs in a row", u"\U0001F600\U0001F601", "??"},
    {"a lone high surrogate before a letter keeps the letter", {0xD83D, u'A', u'B'}, "?AB"},
    {"a lone high surrogate before a pair keeps the pair whole", {0xD83D, 0xD83D, 0xDE00, u'A'}, "??A"},
    {"a lone low surrogate", {u'A', 0xDE00, u'B'}, "A?B"},
    {"a low surrogate before a high one is no pair", {0xDE00, 0xD83D, u'A'}, "??A"},
    {"a high surrogate at the end", {u'A', 0xD83D}, "A?"},
    {"a high surrogate alone", {0xDBFF}, "?"},
};

TEST(Cp1252, Utf16TextsTakeOneByteForEachCharacter) {
    for (const Utf16Row& row : Utf16Rows) EXPECT_EQ(Cp1252FromUtf16(row.units), row.bytes) << row.name;
}

#ifdef _WIN32
// Windows' wide texts take the same way as the toolkits' UTF-16 texts.
TEST(Cp1252, WideTextsOfWindowsAreUtf16) {
    const std::string bytes = EveryByte();
    const std::wstring wide = WideFromCp1252(bytes);
    const std::u16string units = Utf16FromCp1252(bytes);
    EXPECT_EQ(std::u16string(wide.begin(), wide.end()), units);
    EXPECT_EQ(Cp1252FromWide(wide), bytes);
    for (const Utf16Row& row : Utf16Rows)
        EXPECT_EQ(Cp1252FromWide(std::wstring(row.units.begin(), row.units.end())), row.bytes) << row.name;
}
#endif

}  // namespace
