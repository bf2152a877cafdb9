// The game folder found from the chosen executable, and the backup. The start folder is tested
// in GameFolderPosixTest.cpp: its tests go to "/" and deeper than Windows lets a current
// folder be.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "handling/HandlingFile.h"
#include "platform/SysUtils.h"
#include "startup/GameFolder.h"
#include "tests/support/TempFolder.h"

namespace {

// A path written with "/" as the system writes it, as its open dialog gives a chosen file.
std::string OnThisSystem(std::string path) {
    std::replace(path.begin(), path.end(), '/', PathDelim[0]);
    return path;
}

TEST(GameFolder, IsTheFolderThatHoldsTheChosenFile) {
    const struct {
        std::string chosen;
        std::string folder;
    } cases[] = {
        {"/games/Vice City/gta-vc.exe", "/games/Vice City"},
        {"/games/vc/GTA-VC.EXE", "/games/vc"},
        {"/games/vc/vc.exe", "/games/vc"},
        {"/gta-vc.exe", ""},
        {"gta-vc.exe", ""},
    };
    for (const auto& c : cases) {
        const std::string chosen = OnThisSystem(c.chosen);
        EXPECT_EQ(GameFolderOfExecutable(chosen), OnThisSystem(c.folder)) << chosen;
    }
}

TEST(Backup, IsMadeOnceAndNeverReplaced) {
    TempFolder game;
    MakeFolder(game / "data");
    WriteFile(HandlingFilePath(game.Path()), "original\r\n");
    MakeBackupIfMissing(game.Path());
    EXPECT_EQ(ReadFile(HandlingBackupPath(game.Path())), "original\r\n");

    WriteFile(HandlingFilePath(game.Path()), "edited\r\n");
    MakeBackupIfMissing(game.Path());
    EXPECT_EQ(ReadFile(HandlingBackupPath(game.Path())), "original\r\n");
}

TEST(Backup, ThatCannotBeWrittenIsLeftOut) {
    TempFolder game;
    MakeFolder(game / "data");
    WriteFile(HandlingFilePath(game.Path()), "original\r\n");
    MakeFolder(HandlingBackupPath(game.Path()));  // a folder where the backup should go
    EXPECT_NO_THROW(MakeBackupIfMissing(game.Path()));
    EXPECT_TRUE(std::filesystem::is_directory(HandlingBackupPath(game.Path())));
}

}  // namespace
