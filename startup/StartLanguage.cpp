/*
 * Maps a language code to its shipped file, and picks the start entry from a folder listing by
 * trying candidate names in order.
 */
#include "startup/StartLanguage.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

struct TShippedLanguage {
    std::string_view Code;
    const char* FileName;
};

constexpr std::array<TShippedLanguage, 5> ShippedLanguages = {{
    {"en", "English.txt"},
    {"fr", "French.txt"},
    {"de", "German.txt"},
    {"it", "Italian.txt"},
    {"es", "Spanish.txt"},
}};

// The entry of a name in the listing, -1 for none; names are compared byte for byte, as the
// folder gave them.
int EntryOf(const std::vector<std::string>& listed, const std::string& name) {
    const auto found = std::ranges::find(listed, name);
    return found == listed.end() ? -1 : static_cast<int>(found - listed.begin());
}

}  // namespace

std::string ShippedLanguageFileOf(const std::string& languageCode) {
    const auto found = std::ranges::find(ShippedLanguages, std::string_view(languageCode), &TShippedLanguage::Code);
    // An unknown or empty code falls back to the first entry, English.txt.
    return found == ShippedLanguages.end() ? ShippedLanguages[0].FileName : found->FileName;
}

int StartLanguageEntry(const std::vector<std::string>& listed, const std::string& remembered,
                       const std::string& systemLanguage) {
    // Tries the remembered name, then the system language's file, then English.txt, skipping empty
    // names; for example, the listing {German.txt, English.txt}, nothing remembered and code "it"
    // give entry 1.
    for (const std::string& name : {remembered, ShippedLanguageFileOf(systemLanguage), ShippedLanguageFileOf("")}) {
        const int entry = name.empty() ? -1 : EntryOf(listed, name);
        if (entry >= 0) return entry;
    }
    // When no candidate is listed, the first entry.
    return 0;
}
