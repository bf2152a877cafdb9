// The start folder, where the settings file and the language files live, and the paths the
// program builds from it.
#pragma once

#include <string>

#include "platform/TextList.h"

// The process's current folder as the system gives it: absolute, without a trailing separator
// except at the root, whatever its length.
std::string GetStartFolder();

std::string SettingsFilePath(const std::string& startFolder);
std::string LanguageFolderPath(const std::string& startFolder);

// The settings file prop.dat: line 0 the game folder, line 1 the language file chosen last, by
// the name its folder gives it. A file of one line, as the first setup of old wrote it, names no
// language.
std::string RememberedLanguage(const TStringList& settings);
// Keeps a language file's name in line 1, after the game folder; nothing without a game folder.
void RememberLanguage(TStringList& settings, const std::string& fileName);
