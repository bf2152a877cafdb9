// main() of the Win32 widget-set tests: one application object on the desktop's widget set
// for the whole run, and no real dialog ever.
#include <memory>

#include <gtest/gtest.h>

#include "platform/Application.h"
#include "tests/windows/RecordedDialogs.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    TApplication application(CreateDesktopWidgetSet(argc, argv));
    // Any box outside a test's own expectation fails that test.
    application.SetDialogs(std::make_unique<RecordedDialogs>(false));
    return RUN_ALL_TESTS();
}
