// Character tests and case folding on the ASCII letters and digits alone, whatever the C
// locale says: number texts, the words true and false, and file masks are read this way.
#pragma once

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// "A" to "Z" become "a" to "z"; every other byte stays as it is.
constexpr char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
