/*
 * Converts text between single bytes of code page 1252 and UTF-8, UTF-16 and, on Windows, wide
 * strings. CharacterOfCp1252 is the one byte-to-character rule: bytes 0x80 to 0x9F go through the
 * 32-entry table, and every other byte is the code point of equal value. Cp1252OfCharacter inverts
 * that rule by a range check plus a search of the table. Each conversion runs one byte or one
 * character at a time through these two functions, with NextCodePoint decoding UTF-8 input.
 */
#include "platform/Cp1252.h"

#include <array>

namespace {
// Characters of the bytes 0x80 to 0x9F; the five bytes the code page leaves unassigned map to
// the C1 control character of the same value.
constexpr std::array<char16_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// U+FFFD is neither in the table nor at most 0xFF, so Cp1252OfCharacter turns every broken
// sequence into "?".
constexpr char32_t Invalid = 0xFFFD;

constexpr bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The next code point of a UTF-8 text, advancing at; Invalid for a broken sequence, of which
// one byte is taken.
char32_t NextCodePoint(std::string_view utf8, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(utf8[at++]);
    if (lead < 0x80) return lead;
    int length = 0;
    char32_t code = 0;
    // The lead's high bits give the count of continuation bytes. For example, C3 A9 has lead C3,
    // which matches 110xxxxx, so code starts as 0x03 and becomes (0x03 << 6) | 0x29 = 0xE9.
    if ((lead & 0xE0) == 0xC0) {
        length = 1;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 2;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 3;
        code = lead & 0x07;
    } else {
        return Invalid;
    }
    // A truncated sequence fails after its lead alone, so the bytes after the lead are read again
    // as leads of their own.
    if (at + static_cast<std::size_t>(length) > utf8.size()) return Invalid;
    for (int n = 0; n < length; ++n) {
        const auto next = static_cast<unsigned char>(utf8[at + static_cast<std::size_t>(n)]);
        if ((next & 0xC0) != 0x80) return Invalid;
        code = (code << 6) | (next & 0x3F);
    }
    constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    // This rejects overlong forms (for example, C0 80 yields 0, below 0x80), code points past
    // 0x10FFFF and surrogate code points.
    if (code < Smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return Invalid;
    // at moves past the continuation bytes only on success.
    at += static_cast<std::size_t>(length);
    return code;
}

// Handles at most three bytes. That is enough because every result of CharacterOfCp1252 is below
// 0x10000.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}
}  // namespace

char32_t CharacterOfCp1252(unsigned char byte) {
    // For example, byte 0x80 gives HighControlRange[0], U+20AC.
    if (byte >= 0x80 && byte <= 0x9F) return HighControlRange[byte - 0x80];
    return byte;
}

char Cp1252OfCharacter(char32_t character) {
    // Only these ranges map to the byte of equal value. A C1 control gets a byte only when the
    // table holds it at its own position.
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) return static_cast<char>(character);
    for (std::size_t i = 0; i < HighControlRange.size(); ++i)
        if (HighControlRange[i] == character) return static_cast<char>(0x80 + i);
    return '?';
}

std::string Cp1252FromUtf8(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    // Writes one byte per decoded code point, however many UTF-8 bytes the code point took.
    for (std::size_t at = 0; at < utf8.size();) bytes.push_back(Cp1252OfCharacter(NextCodePoint(utf8, at)));
    return bytes;
}

std::string Utf8FromCp1252(std::string_view bytes) {
    std::string utf8;
    utf8.reserve(bytes.size());
    for (char byte : bytes) AppendUtf8(utf8, CharacterOfCp1252(static_cast<unsigned char>(byte)));
    return utf8;
}

std::u16string Utf16FromCp1252(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    // Every character of the code page lies in the basic plane: one unit each.
    for (char byte : bytes) text.push_back(static_cast<char16_t>(CharacterOfCp1252(static_cast<unsigned char>(byte))));
    return text;
}

std::string Cp1252FromUtf16(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // Surrogates never reach Cp1252OfCharacter, as a pair stands for a character beyond the
        // basic plane.
        if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            // A pair takes its partner along; a lone surrogate leaves the next unit alone.
            if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) ++i;
            bytes.push_back('?');
            continue;
        }
        bytes.push_back(Cp1252OfCharacter(unit));
    }
    return bytes;
}

#ifdef _WIN32
static_assert(sizeof(wchar_t) == sizeof(char16_t), "a wide character is one UTF-16 unit on Windows");

std::wstring WideFromCp1252(std::string_view bytes) {
    const std::u16string text = Utf16FromCp1252(bytes);
    // Copies unit by unit, which the static_assert above makes lossless.
    return std::wstring(text.begin(), text.end());
}

std::string Cp1252FromWide(std::wstring_view text) {
    return Cp1252FromUtf16(std::u16string(text.begin(), text.end()));
}
#endif
