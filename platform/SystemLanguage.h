// The language the user reads the desktop in, for a first start that speaks it.
#pragma once

#include <string>

// The user's interface language as a lower-case ISO 639 code ("fr"), or "" when the system names
// none. Linux: the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty; Windows: the
// user's default UI language.
std::string UserInterfaceLanguage();
