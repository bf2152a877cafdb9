// The desktop's language as the environment names it, in the C library's order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "platform/SystemLanguage.h"

namespace {

// Puts the three variables back as they were.
class UserInterfaceLanguage : public testing::Test {
protected:
    // Sets each variable back to the value captured when the fixture was built, and unsets those
    // that were absent then, so one test's rows do not leak into later tests.
    void TearDown() override {
        for (const auto& [variable, value] : saved_)
            if (value)
                setenv(variable, value->c_str(), 1);
            else
                unsetenv(variable);
    }

private:
    // Keeps an unset variable (getenv gives null) apart from one that is set to an empty string,
    // so TearDown can restore each exactly.
    static std::optional<std::string> Get(const char* variable) {
        const char* value = std::getenv(variable);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    // Filled in while the fixture is constructed, so before the test body changes anything.
    const std::pair<const char*, std::optional<std::string>> saved_[3] = {
        {"LC_ALL", Get("LC_ALL")}, {"LC_MESSAGES", Get("LC_MESSAGES")}, {"LANG", Get("LANG")}};
};

// The language is the part of the locale name before the underscore: "it_IT.UTF-8" gives "it". An
// empty variable counts as unset, while "C" stops the search and gives "".
TEST_F(UserInterfaceLanguage, TakesTheFirstOfLcAllLcMessagesAndLangThatIsSet) {
    const struct {
        const char* name;
        const char* lcAll;  // null: not set
        const char* lcMessages;
        const char* lang;
        const char* language;
    } rows[] = {
        {"LangAlone", nullptr, nullptr, "it_IT.UTF-8", "it"},
        {"LcMessagesBeforeLang", nullptr, "fr_FR.UTF-8", "it_IT.UTF-8", "fr"},
        {"LcAllBeforeEither", "es_ES.UTF-8", "fr_FR.UTF-8", "it_IT.UTF-8", "es"},
        {"AnEmptyOneIsPassedOver", "", "", "de_DE.UTF-8", "de"},
        {"TheCLocaleNamesNone", "C", nullptr, "de_DE.UTF-8", ""},
        {"NoneSet", nullptr, nullptr, nullptr, ""},
    };
    // Every row sets or unsets all three variables, so no row depends on what the row before it
    // left.
    for (const auto& row : rows) {
        const auto set = [](const char* variable, const char* value) {
            if (value == nullptr)
                unsetenv(variable);
            else
                setenv(variable, value, 1);
        };
        set("LC_ALL", row.lcAll);
        set("LC_MESSAGES", row.lcMessages);
        set("LANG", row.lang);
        // Qualified with :: because inside the test body the fixture class of the same name would
        // be found first.
        EXPECT_EQ(::UserInterfaceLanguage(), row.language) << row.name;
    }
}

}  // namespace
