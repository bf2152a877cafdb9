/*
 * Gives the user's Windows display language: its identifier becomes a locale name, which is
 * narrowed to ASCII and reduced to its language.
 */
#include "platform/SystemLanguage.h"

#include <windows.h>

#include "platform/SysUtils.h"

std::string UserInterfaceLanguage() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    // When no locale name can be made, the result is the empty text.
    if (LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0) == 0)
        return "";
    // A locale name is ASCII: "fr-FR".
    std::string ascii;
    for (const wchar_t* c = name; *c != L'\0'; ++c) ascii += static_cast<char>(*c < 0x80 ? *c : '?');
    return LanguageOfLocaleName(ascii);
}
