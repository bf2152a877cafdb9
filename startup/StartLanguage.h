// Which language file the start applies: the one the user chose last, or, when none is
// remembered, the one of the game's languages the user's desktop speaks.
#pragma once

#include <string>
#include <vector>

// The shipped file of each language the game came in, by its ISO 639 code ("en" English.txt,
// "fr" French.txt, "de" German.txt, "it" Italian.txt, "es" Spanish.txt); English.txt for any
// other code.
std::string ShippedLanguageFileOf(const std::string& languageCode);

// The entry of the listed files to apply at start: the remembered file when it is listed; else
// the shipped file of the system's language when it is listed; else English.txt; else the first.
int StartLanguageEntry(const std::vector<std::string>& listed, const std::string& remembered,
                       const std::string& systemLanguage);
