// The fixture of the tests of saving the handling file: a game folder with its data folder in
// a temporary folder, and the settings lines that name it. Shared by the tests that run
// everywhere and the POSIX-only ones, which gtest requires to be one class for one suite.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/SysUtils.h"
#include "platform/TextList.h"
#include "tests/support/TempFolder.h"

class SaveHandlingLinesTest : public testing::Test {
protected:
    SaveHandlingLinesTest() { MakeFolder(Joined(game(), "data")); }

    std::string game() const { return folder / "game"; }
    std::string handlingFile() const { return Joined(Joined(game(), "data"), "handling.cfg"); }
    TStringList settings() const { return TStringList({game()}); }

    TempFolder folder;
};
