// The start folder, the process's current folder, at the file system's root "/" and deeper
// than Windows lets a current folder be (MAX_PATH, unless the program opts into long paths).
// Linux only; the Windows build's current folder is tested with its file calls.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "startup/StartFolder.h"
#include "tests/support/TempFolder.h"

namespace {

// Changes the current folder for one test and always changes it back.
class CurrentFolderScope {
public:
    explicit CurrentFolderScope(const std::string& folder) : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~CurrentFolderScope() { std::filesystem::current_path(previous_); }

private:
    std::filesystem::path previous_;
};

TEST(StartFolder, IsTheCurrentFolderWhateverItsLength) {
    TempFolder temp;
    std::string deep = temp.Path();
    while (deep.size() < 400) deep += "/a-rather-long-folder-name";
    MakeFolder(deep);
    CurrentFolderScope inDeep(deep);
    EXPECT_EQ(GetStartFolder(), std::filesystem::canonical(deep).string());
    EXPECT_EQ(SettingsFilePath(GetStartFolder()), GetStartFolder() + "/prop.dat");
}

TEST(StartFolder, HasNoTrailingSeparatorExceptAtTheRoot) {
    {
        CurrentFolderScope atRoot("/");
        EXPECT_EQ(GetStartFolder(), "/");
        EXPECT_EQ(LanguageFolderPath(GetStartFolder()), "//languages") << "paths are not normalised";
    }
    TempFolder temp;
    CurrentFolderScope inTemp(temp.Path());
    EXPECT_NE(GetStartFolder().back(), '/');
}

}  // namespace
