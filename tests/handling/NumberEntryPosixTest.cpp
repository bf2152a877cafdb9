// Number entry under a locale whose decimal mark is ",": none of it may follow the system's
// locale. Linux only: the German locale is found by its POSIX names or compiled here with
// glibc's localedef and found through LOCPATH.
#include "handling/NumberEntry.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "handling/RecordFields.h"
#include "tests/handling/BoundTexts.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr TFieldBounds Loss{0.1, 30};
constexpr TFieldBounds Gears{1, 5};

// Puts a locale with "," as its decimal mark in place and restores the previous one, however
// the test ends.
class CommaLocale {
public:
    CommaLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
        if (TryInstalledLocales() || TryLocaleBuiltHere()) active_ = true;
    }
    ~CommaLocale() {
        std::setlocale(LC_ALL, previous_.c_str());
        if (builtHere_) unsetenv("LOCPATH");
    }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;
    bool Active() const { return active_; }

private:
    static bool TryInstalledLocales() {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
            if (std::setlocale(LC_ALL, name)) return true;
        return false;
    }

    // Machines often carry the locales' sources but no compiled German one: compile it into
    // this test's own folder, which the C library then looks in.
    bool TryLocaleBuiltHere() {
        if (!std::filesystem::exists("/usr/share/i18n/locales/de_DE")) return false;
        const std::string target = folder_ / "de_DE.UTF-8";
        const std::string command = "localedef -i de_DE -f UTF-8 '" + target + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0 && !std::filesystem::exists(target + "/LC_NUMERIC")) return false;
        setenv("LOCPATH", folder_.Path().c_str(), 1);
        builtHere_ = true;
        return std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }

    std::string previous_;
    bool active_ = false;
    bool builtHere_ = false;
    TempFolder folder_;
};

TEST(NumberEntry, IgnoresTheSystemLocale) {
    const CommaLocale locale;
    if (!locale.Active()) GTEST_SKIP() << "no German locale on this system";
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    ExpectBoundTexts();
    EXPECT_EQ(ParseFieldNumber("1.5"), 1.5);
    EXPECT_EQ(ParseFieldNumber("1,5"), 1.5);
    EXPECT_EQ(ParseFieldNumber("0,1"), 0.1);
    EXPECT_EQ(CheckedFieldText("0,05", Loss), "0.1");
    EXPECT_EQ(CheckedFieldText("2,5", Gears), "2.5");
}

}  // namespace
