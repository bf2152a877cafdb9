// The language files the program ships, in the order the language box lists them.
#pragma once

#include <array>

inline constexpr std::array<const char*, 5> ShippedLanguageFiles = {"English.txt", "French.txt", "German.txt",
                                                                   "Italian.txt", "Spanish.txt"};
