// The texts of the program are single bytes in Windows code page 1252. Every byte maps to one
// character, the five bytes the code page leaves unassigned to the C1 controls of the same
// value, so any byte string survives the round trip through a toolkit's characters; a
// character the code page cannot hold becomes "?".
#pragma once

#include <string>
#include <string_view>

// The character (Unicode code point) a byte stands for.
char32_t CharacterOfCp1252(unsigned char byte);
// The byte that stands for a character; "?" for one the code page cannot hold.
char Cp1252OfCharacter(char32_t character);

// For texts written in UTF-8, such as the window's design texts in the source files. A byte
// sequence that is no UTF-8 reads as "?".
std::string Cp1252FromUtf8(std::string_view utf8);
std::string Utf8FromCp1252(std::string_view bytes);

// For the toolkits' texts, which are UTF-16. Each byte is one unit. Back, a surrogate pair is one
// character (beyond the code page, so one "?"); a surrogate without its partner is one "?" too,
// and the unit after it is read as a character of its own.
std::u16string Utf16FromCp1252(std::string_view bytes);
std::string Cp1252FromUtf16(std::u16string_view text);

#ifdef _WIN32
// Windows' wide texts are UTF-16 units in wchar_t: the same conversion, for its API.
std::wstring WideFromCp1252(std::string_view bytes);
std::string Cp1252FromWide(std::wstring_view text);
#endif
