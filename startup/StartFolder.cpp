#include "startup/StartFolder.h"

#include "platform/FileSystem.h"
#include "platform/SysUtils.h"

std::string GetStartFolder() { return GetCurrentFolder(); }

std::string SettingsFilePath(const std::string& startFolder) {
    return startFolder + PathDelim + "prop.dat";
}

std::string LanguageFolderPath(const std::string& startFolder) {
    return startFolder + PathDelim + "languages";
}

std::string RememberedLanguage(const TStringList& settings) {
    return settings.Count() > 1 ? settings.Get(1) : std::string();
}

void RememberLanguage(TStringList& settings, const std::string& fileName) {
    if (settings.Count() == 0) return;
    if (settings.Count() == 1)
        settings.Add(fileName);
    else
        settings.Put(1, fileName);
}
