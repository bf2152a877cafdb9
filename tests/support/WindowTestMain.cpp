// main() of the window tests: one application object on the desktop's widget set for the whole
// run (Qt's offscreen platform on Linux unless told otherwise), and no real dialog ever.
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "platform/Application.h"
#include "tests/support/FormTesting.h"
#include "tests/support/ScriptedDialogs.h"

namespace {

// The desktop's clipboard is one for the whole run: each test starts with it empty, whatever the
// test before left there, and with the news of that change delivered before the test begins.
class EmptyClipboardAtEachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        if (Application == nullptr || Application->ClipboardText().empty()) return;
        Application->SetClipboardText("");
        HandlePendingEvents();
    }
};

}  // namespace

int main(int argc, char** argv) {
#ifndef _WIN32
    // Test discovery runs the binary without the tests' environment.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
#endif
    testing::InitGoogleTest(&argc, argv);
    TApplication application(CreateDesktopWidgetSet(argc, argv));
    // Any box outside a test's own script fails that test.
    ScriptedDialogs::SetFocusNameSource(FocusedControlName);
    application.SetDialogs(std::make_unique<ScriptedDialogs>());
    testing::UnitTest::GetInstance()->listeners().Append(new EmptyClipboardAtEachTest);
    return RUN_ALL_TESTS();
}
