// Which language file the start applies: the one remembered, or the desktop's language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/SysUtils.h"
#include "startup/StartLanguage.h"

namespace {

// The five file names as a folder listing of the language folder gives them; each row's expected
// entry is an index into the list it uses, with English at 0 here.
const std::vector<std::string> Shipped = {"English.txt", "French.txt", "German.txt", "Italian.txt", "Spanish.txt"};

// The code is compared as given: "FR" matches no shipped language and falls back to English, as do
// "ja" and an empty code.
TEST(StartLanguage, EachOfTheGamesLanguagesHasItsShippedFileAndAnyOtherEnglish) {
    const struct {
        const char* code;
        const char* file;
    } rows[] = {{"en", "English.txt"}, {"fr", "French.txt"}, {"de", "German.txt"}, {"it", "Italian.txt"},
                {"es", "Spanish.txt"}, {"ja", "English.txt"}, {"", "English.txt"},  {"FR", "English.txt"}};
    for (const auto& row : rows) EXPECT_EQ(ShippedLanguageFileOf(row.code), row.file) << row.code;
}

// The order of choice is: a remembered file that is listed, then the shipped file of the desktop's
// language if listed, then wherever "English.txt" is listed, otherwise entry 0. For example,
// "ARememberedFileThatIsGone" lists no Klingon.txt, so "it" gives Italian.txt at 3, while in
// "TheDesktopLanguagesFileWasRemoved" Italian.txt is not listed and English at 0 is taken.
TEST(StartLanguage, TheRememberedFileWinsThenTheDesktopsLanguageThenEnglish) {
    const struct {
        const char* name;
        std::vector<std::string> listed;
        const char* remembered;
        const char* system;
        int entry;
    } rows[] = {
        {"NothingRememberedFrench", Shipped, "", "fr", 1},
        {"NothingRememberedGerman", Shipped, "", "de", 2},
        {"NothingRememberedItalian", Shipped, "", "it", 3},
        {"NothingRememberedSpanish", Shipped, "", "es", 4},
        {"NothingRememberedEnglish", Shipped, "", "en", 0},
        {"ALanguageTheGameDidNotComeIn", Shipped, "", "ja", 0},
        {"NoDesktopLanguage", Shipped, "", "", 0},
        {"TheRememberedFileWins", Shipped, "German.txt", "fr", 2},
        {"ARememberedFileOfTheUsersOwn", {"English.txt", "Klingon.txt"}, "Klingon.txt", "fr", 1},
        {"ARememberedFileThatIsGone", Shipped, "Klingon.txt", "it", 3},
        {"TheDesktopLanguagesFileWasRemoved", {"English.txt", "German.txt"}, "", "it", 0},
        {"EnglishFirstWhereverItIsListed", {"Deutsch.txt", "English.txt"}, "", "fr", 1},
        {"NoEnglishEither", {"Deutsch.txt", "Klingon.txt"}, "", "fr", 0},
        {"NamesAreComparedByteForByte", {"english.txt", "french.txt"}, "", "fr", 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(StartLanguageEntry(row.listed, row.remembered, row.system), row.entry) << row.name;
}

// By these rows, a name that starts with a language and then ends or goes on with "_", "-", "." or
// "@" gives that language in lower case ("FR-fr" gives "fr"). "C", "POSIX", a leading digit, or a
// "+" after the letters give an empty language.
TEST(StartLanguage, ALocaleNameGivesItsLanguage) {
    const struct {
        const char* name;
        const char* language;
    } rows[] = {
        {"fr_FR.UTF-8", "fr"}, {"de_DE", "de"}, {"it", "it"},   {"es_ES@euro", "es"}, {"en-GB", "en"},
        {"FR-fr", "fr"},       {"pt_BR.utf8", "pt"}, {"C", ""}, {"C.UTF-8", ""},      {"POSIX", ""},
        {"", ""},              {"1fr_FR", ""},  {"fr+FR", ""},
    };
    for (const auto& row : rows) EXPECT_EQ(LanguageOfLocaleName(row.name), row.language) << row.name;
}

}  // namespace
