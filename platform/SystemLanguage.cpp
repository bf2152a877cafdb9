#include "platform/SystemLanguage.h"

#include <cstdlib>

#include "platform/SysUtils.h"

std::string UserInterfaceLanguage() {
    // The order in which the C library looks for the messages' language.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return LanguageOfLocaleName(value);
    }
    return "";
}
