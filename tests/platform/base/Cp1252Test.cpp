// The code page of the program's texts: every byte to one character and back, and texts
// written in UTF-8 (the window's design texts, file names) into it.
#include <gtest/gtest.h>

#include <string>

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

}  // namespace
