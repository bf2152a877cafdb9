// The picture control with real Qt widgets: it shows the decoded picture at its own size and
// reports a left click anywhere on it; and reading resources that are not there.
#include "platform/qt/QtWidgets.h"
#include "platform/Image.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "platform/Application.h"
#include "platform/FileSystem.h"
#include "platform/JpegImage.h"
#include "platform/Resources.h"
#include "platform/SysUtils.h"
#include "tests/support/FormTesting.h"
#include "tests/support/ScriptedDialogs.h"

namespace {

// The test binary holds none of the program's resources, so the picture comes from its file.
const char* const CreditsPicture = "resources/credits.jpg";

// The form's picture control starts at 297 by 337, smaller than the credits picture, so a test can
// tell whether loading a picture resizes the control.
class TPictureForm : public TForm {
public:
    TPictureForm() : TForm("PictureForm") {
        SetBounds(10, 10, 600, 500);
        Image1 = Make<TImage>(this, "Image1");
        Image1->SetBounds(0, 0, 297, 337);
    }
    TImage* Image1;
};

class ImageControl : public testing::Test {
protected:
    // The form is created through the application so that DestroyForms in TearDown removes it. The
    // handler adds to the fixture's counter, which each test reads or resets.
    void SetUp() override {
        Application->CreateForm(form);
        form->Image1->OnClick = [this] { ++clicks; };
    }
    void TearDown() override { Application->DestroyForms(); }

    // Loads the credits picture and gives the control its size, as the credits window does.
    void LoadCredits() {
        form->Image1->LoadJpeg(ReadFileBytes(CreditsPicture));
        // Sizing the control to the picture, 492 by 383, lets clicks reach every pixel the click
        // tests use, up to the corner at 491,382.
        form->Image1->SetBounds(0, 0, form->Image1->PictureWidth(), form->Image1->PictureHeight());
    }
    // The control's Qt widget is taken to be a QLabel that shows the picture as its pixmap.
    const QLabel& Label() const { return *static_cast<QLabel*>(QtWidgetOf(*form->Image1)); }

    TPictureForm* form = nullptr;
    int clicks = 0;
};

TEST_F(ImageControl, LoadedPictureReportsItsSizeAndIsShownUnscaled) {
    // Before any load, the control reports a picture of zero size.
    EXPECT_EQ(form->Image1->PictureWidth(), 0);
    EXPECT_EQ(form->Image1->PictureHeight(), 0);
    form->Image1->LoadJpeg(ReadFileBytes(CreditsPicture));
    EXPECT_EQ(form->Image1->PictureWidth(), 492);
    EXPECT_EQ(form->Image1->PictureHeight(), 383);
    EXPECT_EQ(form->Image1->Width(), 297) << "loading a picture leaves the control's size alone";

    const QPixmap shown = Label().pixmap();
    EXPECT_EQ(shown.size(), QSize(492, 383));
    EXPECT_FALSE(Label().hasScaledContents());
    EXPECT_EQ(Label().alignment(), Qt::AlignLeft | Qt::AlignTop);

    // The pixels are the decoder's, kept after its buffer is gone.
    const TDecodedImage decoded = DecodeJpeg(ReadFileBytes(CreditsPicture));
    const QImage pixels = shown.toImage();
    // The points are the top-left corner, a point inside the picture and the bottom-right corner.
    for (const QPoint at : {QPoint(0, 0), QPoint(246, 112), QPoint(491, 382)}) {
        // The decoder packs each row as three bytes per pixel. For point 246,112 in a picture 492
        // wide, the offset is (112 × 492 + 246) × 3 = 166050.
        const std::size_t offset = (static_cast<std::size_t>(at.y()) * decoded.Width + at.x()) * 3;
        const QColor expected(decoded.Rgb[offset], decoded.Rgb[offset + 1], decoded.Rgb[offset + 2]);
        EXPECT_EQ(pixels.pixelColor(at), expected) << at.x() << "," << at.y();
    }
}

TEST_F(ImageControl, DataThatIsNoPictureKeepsTheOldOne) {
    LoadCredits();
    // A decode failure throws EConvertError and must leave the earlier picture and its pixmap in
    // place.
    EXPECT_THROW(form->Image1->LoadJpeg("not a picture"), EConvertError);
    EXPECT_EQ(form->Image1->PictureWidth(), 492);
    EXPECT_EQ(Label().pixmap().size(), QSize(492, 383));
}

TEST_F(ImageControl, LeftClickAnywhereOnThePictureClicksOnce) {
    LoadCredits();
    ASSERT_TRUE(ShowActive(*form));
    QWidget* picture = QtWidgetOf(*form->Image1);
    // The counter is reset at each point, so every click is counted on its own.
    for (const QPoint at : {QPoint(0, 0), QPoint(246, 191), QPoint(491, 382)}) {
        clicks = 0;
        QTest::mouseClick(picture, Qt::LeftButton, {}, at);
        EXPECT_EQ(clicks, 1) << at.x() << "," << at.y();
    }
}

TEST_F(ImageControl, OnlyALeftPressAndReleaseOnThePictureIsAClick) {
    LoadCredits();
    ASSERT_TRUE(ShowActive(*form));
    QWidget* picture = QtWidgetOf(*form->Image1);
    const QPoint inside(100, 100);
    // x 520 lies inside the 600-wide form but past the picture's right edge at 492.
    const QPoint outside(520, 100);

    QTest::mouseClick(picture, Qt::RightButton, {}, inside);
    EXPECT_EQ(clicks, 0) << "right button";

    QTest::mousePress(picture, Qt::LeftButton, {}, inside);
    // A left press inside followed by a release outside is not a click.
    QTest::mouseRelease(picture, Qt::LeftButton, {}, outside);
    EXPECT_EQ(clicks, 0) << "released outside";

    // The earlier press was already released, so this release has no press to pair with.
    QTest::mouseRelease(picture, Qt::LeftButton, {}, inside);
    EXPECT_EQ(clicks, 0) << "released without a press";

    // This click goes to the form's own widget beside the picture, so it must not reach the
    // picture's handler.
    QTest::mouseClick(QtWidgetOf(*form), Qt::LeftButton, {}, outside);
    EXPECT_EQ(clicks, 0) << "on the window beside the picture";
}

TEST_F(ImageControl, AFailingClickHandlerIsReported) {
    // The scripted dialogs capture the error box that the throwing handler should produce. Exactly
    // one box is expected, and its text is the exception's message.
    ScriptedDialogsScope dialogs;
    dialogs->ExpectErrorReport();
    form->Image1->OnClick = [] { throw EFileError("picture handler failed"); };
    LoadCredits();
    ASSERT_TRUE(ShowActive(*form));
    QTest::mouseClick(QtWidgetOf(*form->Image1), Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_EQ(dialogs->Boxes().size(), 1u);
    EXPECT_EQ(dialogs->Boxes()[0].text, "picture handler failed");
}

TEST(ReadResource, MissingResourceIsAFileError) {
    try {
        ReadResource(":/no-such-picture.jpg");
        ADD_FAILURE() << "read";
    } catch (const EFileError& error) {
        // The error's message must name the path of the missing resource.
        EXPECT_NE(error.Message().find(":/no-such-picture.jpg"), std::string::npos) << error.Message();
    }
}

}  // namespace
