// Windows' own open dialog, answered by a timer as a user would: the chosen path comes back in
// the system's ANSI code page, and a path that code page cannot hold is refused rather than
// given back wrong.
#include "tests/support/win32/Win32Input.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/Application.h"
#include "platform/SysUtils.h"
#include "tests/support/FormTesting.h"
#include "tests/support/TempFolder.h"

namespace {

// Types the file's full path into the dialog's file name box and presses Open, as soon as the
// dialog is there with that box.
class ChooseInOpenDialog {
public:
    explicit ChooseInOpenDialog(std::wstring path)
        : path_(std::move(path)), check_([this] {
              const HWND dialog = ShownDialog();
              if (dialog == nullptr || chosen_) return;
              // The file name box: a drop-down in the dialog of today, an editor in the old one.
              // Until the dialog has made it, the next tick tries again.
              if (!SetDlgItemTextW(dialog, 0x47C, path_.c_str()) && !SetDlgItemTextW(dialog, 0x480, path_.c_str()))
                  return;
              chosen_ = true;
              PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
          }) {}
    bool Chosen() const { return chosen_; }

private:
    std::wstring path_;
    bool chosen_ = false;
    RepeatedCheck check_;
};

std::filesystem::path GameFolderIn(const TempFolder& temp, const wchar_t* name) {
    const std::filesystem::path folder = std::filesystem::path(temp.Path()) / name;
    std::filesystem::create_directory(folder);
    // Made by its wide name: the narrow one is in the ANSI code page, which may not hold it.
    std::ofstream(folder / "gta-vc.exe").put('\n');
    EXPECT_TRUE(std::filesystem::exists(folder / "gta-vc.exe"));
    return folder;
}

TEST(Win32Dialogs, TheOpenDialogGivesThePathInTheSystemsCodePage) {
    ASSERT_EQ(GetACP(), 1252u) << "the tests' Wine prefix runs in code page 1252";
    TempFolder temp;
    const std::filesystem::path folder = GameFolderIn(temp, L"Spiele \u00dc");
    const std::unique_ptr<IModalDialogs> dialogs = CreateDesktopDialogs();
    ChooseInOpenDialog user((folder / L"gta-vc.exe").wstring());
    std::string chosen;
    ASSERT_TRUE(dialogs->OpenFile({"gta-vc.exe|gta-vc.exe"}, chosen));
    EXPECT_TRUE(user.Chosen());
    EXPECT_EQ(chosen, temp.Path() + "\\Spiele \xDC\\gta-vc.exe");
}

TEST(Win32Dialogs, APathTheCodePageCannotHoldIsRefused) {
    TempFolder temp;
    const std::filesystem::path folder = GameFolderIn(temp, L"Spiele \u0416");
    const std::unique_ptr<IModalDialogs> dialogs = CreateDesktopDialogs();
    ChooseInOpenDialog user((folder / L"gta-vc.exe").wstring());
    std::string chosen = "untouched";
    try {
        dialogs->OpenFile({"gta-vc.exe|gta-vc.exe"}, chosen);
        ADD_FAILURE() << "the path came back as \"" << chosen << "\"";
    } catch (const EFileError& error) {
        EXPECT_NE(std::string(error.what()).find("the system's code page cannot hold its name"), std::string::npos)
            << error.what();
    }
    EXPECT_TRUE(user.Chosen());
    EXPECT_EQ(chosen, "untouched");
}

}  // namespace
