// The credits window as built and as the user ends it: the embedded picture, a client area of
// exactly the picture's size that the user cannot resize, and a modal showing that ends with
// a click anywhere on the picture or with the title bar's close button.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>

#include "platform/Application.h"
#include "platform/FileSystem.h"
#include "platform/Resources.h"
#include "tests/support/FormTesting.h"
#include "ui/Unit2.h"

namespace {

constexpr int PictureWidth = 492;
constexpr int PictureHeight = 383;

// The first form created is the application's main form, whose close ends the program; the
// credits window never is.
class TMainStandIn : public TForm {
public:
    TMainStandIn() : TForm("Main") {}
};

class CreditsWindow : public testing::Test {
protected:
    void SetUp() override {
        Application->CreateForm(mainForm);
        Application->CreateForm(form);
    }
    void TearDown() override { Application->DestroyForms(); }

    // Shows the window modally and runs `act` from its event loop. False when the window was
    // still open after the safety wait, so the test had to close it itself.
    bool ShowModalUntilClosedBy(const std::function<void()>& act) {
        const auto safetyEnd = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        bool acted = false;
        bool closedByTest = false;
        RepeatedCheck modalLoop([&] {
            if (!form->ModalShowing()) return;
            if (!acted) {
                acted = true;
                act();
            } else if (std::chrono::steady_clock::now() > safetyEnd && !closedByTest) {
                closedByTest = true;
                form->Close();
            }
        });
        form->ShowModal();
        return !closedByTest;
    }

    TMainStandIn* mainForm = nullptr;
    TForm2* form = nullptr;
};

TEST_F(CreditsWindow, EmbeddedPictureIsTheCreditsFile) {
    EXPECT_EQ(ReadResource(":/credits.jpg"), ReadFileBytes("resources/credits.jpg"));
}

TEST_F(CreditsWindow, WindowSettingsAndWiringAreTheDesigns) {
    EXPECT_EQ(form->Name(), "Form2");
    EXPECT_EQ(form->Caption(), "GTA VC - Wendrix v1.0");
    EXPECT_EQ(form->Left(), 200);
    EXPECT_EQ(form->Top(), 116);
    EXPECT_EQ(form->Font().Name, "MS Sans Serif");
    EXPECT_EQ(form->Font().Height, -11);
    EXPECT_TRUE(HasWindowIcon(*form));
    EXPECT_TRUE(form->OnCreate == TNotifyEvent(form, &TForm2::FormCreate));
    EXPECT_TRUE(form->Image1->OnClick == TNotifyEvent(form, &TForm2::Image1Click));
    EXPECT_EQ(form->AllControls().size(), 1u);
    EXPECT_FALSE(form->Visible()) << "the window stays hidden until the main window closes";
    EXPECT_FALSE(ShownOnScreen(*form));
}

TEST_F(CreditsWindow, ClientAreaAndPictureControlHaveThePicturesSize) {
    EXPECT_EQ(form->ClientWidth(), PictureWidth);
    EXPECT_EQ(form->ClientHeight(), PictureHeight);

    EXPECT_EQ(form->Image1->Left(), 0);
    EXPECT_EQ(form->Image1->Top(), 0);
    EXPECT_EQ(form->Image1->Width(), PictureWidth);
    EXPECT_EQ(form->Image1->Height(), PictureHeight);
    EXPECT_EQ(ShownBounds(*form->Image1), (ShownBox{0, 0, PictureWidth, PictureHeight}));

    form->Show();
    EXPECT_EQ(ShownBounds(*form), (ShownBox{200, 116, PictureWidth, PictureHeight}))
        << "shown at the design's place, and showing keeps the size";
}

TEST_F(CreditsWindow, UserCannotResizeIt) {
    EXPECT_EQ(form->BorderStyle(), TBorderStyle::bsSingle);
    form->Show();
    EXPECT_FALSE(UserCanResize(*form));
}

struct ClickPoint {
    const char* name;
    int x, y;  // in the client area
};

// Names the point in the test's listing, instead of the raw bytes of the struct.
void PrintTo(const ClickPoint& point, std::ostream* out) { *out << point.name; }

class CreditsWindowClick : public CreditsWindow, public testing::WithParamInterface<ClickPoint> {};

TEST_P(CreditsWindowClick, ClickOnThePictureEndsTheModalShowing) {
    EXPECT_TRUE(ShowModalUntilClosedBy([&] { ClickClientPoint(*form, GetParam().x, GetParam().y); }))
        << "a click at " << GetParam().name << " did not close the window";
    EXPECT_FALSE(ShownOnScreen(*form));
    EXPECT_FALSE(form->ModalShowing());
    EXPECT_FALSE(Application->Terminated()) << "only the main window's close ends the program";
}

INSTANTIATE_TEST_SUITE_P(Points, CreditsWindowClick,
                         testing::Values(ClickPoint{"TopLeftCorner", 0, 0},
                                         ClickPoint{"BottomRightCorner", 491, 382},
                                         ClickPoint{"Centre", 246, 191}),
                         [](const testing::TestParamInfo<ClickPoint>& info) { return std::string(info.param.name); });

TEST_F(CreditsWindow, TitleBarCloseButtonEndsTheModalShowing) {
    EXPECT_TRUE(ShowModalUntilClosedBy([&] { RequestClose(*form); }));
    EXPECT_FALSE(ShownOnScreen(*form));
    EXPECT_FALSE(form->ModalShowing());
}

}  // namespace
