// The main window as a user sees it with each shipped language file: every control draws in
// the window's font, and every text fits its control in the design's geometry. The tests run
// again at 150 % and 200 % (QT_SCALE_FACTOR), where the face must draw as sharply as unscaled.
#include "platform/qt/QtWidgets.h"
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <tuple>

#include "platform/qt/QtText.h"
#include "tests/support/HandlingFixtures.h"
#include "tests/support/ShippedLanguages.h"
#include "tests/support/app/StartedEditor.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"

namespace {

// A shipped language file, and what is shown (StartedEditor::StartAndShowLook).
using Look = std::tuple<const char*, int>;

class MainWindowLook : public StartedEditor, public testing::WithParamInterface<Look> {
protected:
    void SetUp() override {
        PrepareLanguage(std::get<0>(GetParam()));
        window_ = StartAndShowLook(std::get<1>(GetParam()));
    }
    void TearDown() override {
        if (Form4 != nullptr) Form4->Hide();
        if (Form5 != nullptr) Form5->Hide();
    }
    std::vector<TControl*> Shown() const { return ShownControlsOf(*window_); }
    std::vector<TComboBox*> ShownChoices() const { return ShownChoicesOf(*window_); }
    TForm* window_ = nullptr;

    int TextWidth(const TControl& control, const std::string& text) const {
        return QtWidgetOf(control)->fontMetrics().horizontalAdvance(FromCp1252(text));
    }
};

std::string Describe(const TControl& control, const std::string& text) {
    return control.Name() + " \"" + text + "\"";
}

// The design's "MS Sans Serif" as Debian's fonts-wine ships it, which the scripts install.
bool DesignFaceInstalled() { return QFile::exists("/usr/share/wine/fonts/ms_sans_serif.ttf"); }

// The rows of a control's picture, in the screen's pixels, that hold any of its text's ink.
int InkHeight(QWidget& widget, qreal devicePixelRatio) {
    QImage picture(widget.size() * devicePixelRatio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(widget.palette().color(QPalette::Window));
    widget.render(&picture);
    int top = picture.height(), bottom = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 128) {
                top = std::min(top, y);
                bottom = y;
            }
    return bottom < top ? 0 : bottom - top + 1;
}

TEST_P(MainWindowLook, EveryControlDrawsInTheWindowsFont) {
    const QFontInfo window(QtWidgetOf(*window_)->font());
    // The bitmap face's strike is the design's 13-pixel text height; a scalable face is set at
    // the design's character height of 11 pixels, as the design's negative height asks.
    if (QFontDatabase::isSmoothlyScalable(window.family()))
        EXPECT_EQ(window.pixelSize(), 11) << "the design's character height";
    else
        EXPECT_EQ(window.pixelSize(), 13) << "the design's text height";
    for (TControl* control : Shown()) {
        const QFontInfo font(QtWidgetOf(*control)->font());
        EXPECT_EQ(font.family(), window.family()) << control->Name();
        EXPECT_EQ(font.pixelSize(), window.pixelSize()) << control->Name();
    }
    for (TComboBox* box : ShownChoices()) {
        const QFontInfo list(static_cast<QComboBox*>(QtWidgetOf(*box))->view()->font());
        EXPECT_EQ(list.family(), window.family()) << box->Name() << "'s list";
    }
}

// Qt draws a bitmap face's strike at its own size whatever the scale: at 150 % or 200 % its
// letters would come out small and spaced apart.
TEST_P(MainWindowLook, DrawsTheBitmapFaceUnscaledAndAScalableFaceAtAnyOtherScale) {
    const QWidget& window = *QtWidgetOf(*window_);
    const qreal ratio = window.devicePixelRatioF();
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        ASSERT_EQ(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()) << "the scale the tests run at";
    }
    const QFontInfo font(window.font());
    if (ratio == 1.0 && DesignFaceInstalled()) {
        EXPECT_EQ(font.family().toStdString(), "MS Sans Serif");
        EXPECT_FALSE(QFontDatabase::isSmoothlyScalable(font.family())) << "the bitmap face";
    } else {
        EXPECT_TRUE(QFontDatabase::isSmoothlyScalable(font.family())) << font.family().toStdString() << " at " << ratio;
    }
}

// Each label's letters are as tall in the screen's pixels as the scale makes the font's own
// letters: never the unscaled strike's, spread over the scaled widths.
TEST_P(MainWindowLook, EveryLabelDrawsItsTextAtTheScreensScale) {
    const qreal ratio = QtWidgetOf(*window_)->devicePixelRatioF();
    for (TControl* control : Shown()) {
        auto* label = dynamic_cast<TLabel*>(control);
        if (label == nullptr || label->Caption().empty()) continue;
        QWidget& widget = *QtWidgetOf(*label);
        // The letters' box is measured in whole logical pixels: a pixel off at either edge.
        const QRectF letters = QFontMetricsF(widget.font()).tightBoundingRect(FromCp1252(label->Caption()));
        EXPECT_NEAR(InkHeight(widget, ratio), letters.height() * ratio, 2 * ratio)
            << Describe(*label, label->Caption()) << " at " << ratio;
    }
}

// The dark pixels of a widget's picture, in the screen's pixels.
int InkPixels(QWidget& widget) {
    const qreal ratio = widget.devicePixelRatioF();
    QImage picture(widget.size() * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(widget.palette().color(QPalette::Window));
    widget.render(&picture);
    int ink = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) ink += qGray(picture.pixel(x, y)) < 128 ? 1 : 0;
    return ink;
}

// A marked label stands out: its text draws with clearly more ink (15 % or more) than the same
// text unmarked, in whatever face the scale takes.
TEST_P(MainWindowLook, AMarkedLabelDrawsHeavierThanAPlainOne) {
    for (TControl* control : Shown()) {
        auto* label = dynamic_cast<TLabel*>(control);
        if (label == nullptr || !label->Bold() || label->Caption().empty()) continue;
        QWidget& widget = *QtWidgetOf(*label);
        const int bold = InkPixels(widget);
        label->SetBold(false);
        const int plain = InkPixels(widget);
        label->SetBold(true);
        EXPECT_GE(bold * 20, plain * 23) << Describe(*label, label->Caption()) << ": " << bold << " against " << plain;
    }
}

TEST_P(MainWindowLook, EveryLabelStaysInItsParentAndClearOfItsNeighbours) {
    for (TControl* control : Shown()) {
        auto* label = dynamic_cast<TLabel*>(control);
        if (label == nullptr || label->Caption().empty()) continue;
        const QWidget* widget = QtWidgetOf(*label);
        const QRect bounds = widget->geometry();
        EXPECT_GE(bounds.width(), TextWidth(*label, label->Caption())) << Describe(*label, label->Caption());
        EXPECT_LE(bounds.right(), widget->parentWidget()->width() - 3) << Describe(*label, label->Caption());
        for (const QObject* child : widget->parentWidget()->children()) {
            const auto* neighbour = qobject_cast<const QWidget*>(child);
            if (neighbour == nullptr || neighbour == widget || !neighbour->isVisibleTo(QtWidgetOf(*window_))) continue;
            EXPECT_FALSE(bounds.intersects(neighbour->geometry()))
                << Describe(*label, label->Caption()) << " runs into " << neighbour->objectName().toStdString();
        }
    }
}

TEST_P(MainWindowLook, EveryCaptionFitsItsControl) {
    for (TControl* control : Shown()) {
        const int width = QtWidgetOf(*control)->width();
        const QStyle* style = QtWidgetOf(*control)->style();
        if (auto* button = dynamic_cast<TButton*>(control)) {
            EXPECT_LE(TextWidth(*button, button->Caption()) + 8, width) << Describe(*button, button->Caption());
        } else if (auto* check = dynamic_cast<TCheckBox*>(control)) {
            const int box = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, QtWidgetOf(*check)) +
                            style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, QtWidgetOf(*check));
            EXPECT_LE(box + TextWidth(*check, check->Caption()), width) << Describe(*check, check->Caption());
        } else if (auto* frame = dynamic_cast<TGroupBox*>(control)) {
            // 8 pixels in from the left, and clear of the frame's double line on the right.
            EXPECT_LE(8 + TextWidth(*frame, frame->Caption()), width - 2) << Describe(*frame, frame->Caption());
        }
    }
}

TEST_P(MainWindowLook, EveryChoiceFitsItsBox) {
    for (TComboBox* box : ShownChoices()) {
        auto* combo = static_cast<QComboBox*>(QtWidgetOf(*box));
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = true;
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        // The text is drawn a pixel in from either side of the field.
        for (const std::string& item : box->Items.Lines().Lines())
            EXPECT_LE(TextWidth(*box, item), field.width() - 2) << Describe(*box, item);
    }
}

// Run on two screens of different pixel ratios (Qt's offscreen platform with a screen
// configuration), the window takes the face that draws sharply on the screen it is moved to,
// and its labels fit their captions anew in that face's widths.
class MainWindowOnTwoScreens : public StartedEditor {};

TEST_F(MainWindowOnTwoScreens, TakesTheFaceThatDrawsSharplyOnTheScreenItMovesTo) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() != 2 || screens[0]->devicePixelRatio() == screens[1]->devicePixelRatio())
        GTEST_SKIP() << "needs two screens of different pixel ratios";
    StartWith(GameShaped);
    QWidget& window = *QtWidgetOf(*form);
    for (QScreen* screen : {screens[1], screens[0], screens[1]}) {
        window.windowHandle()->setScreen(screen);
        QCoreApplication::processEvents();
        const qreal ratio = screen->devicePixelRatio();
        ASSERT_EQ(window.devicePixelRatioF(), ratio);
        const QString face = QFontInfo(window.font()).family();
        if (ratio == 1.0 && DesignFaceInstalled())
            EXPECT_EQ(face.toStdString(), "MS Sans Serif");
        else
            EXPECT_TRUE(QFontDatabase::isSmoothlyScalable(face)) << face.toStdString() << " at " << ratio;
        for (TControl* control : ShownControls()) {
            auto* label = dynamic_cast<TLabel*>(control);
            if (label == nullptr) continue;
            const QWidget& widget = *QtWidgetOf(*label);
            EXPECT_EQ(QFontInfo(widget.font()).family(), face) << label->Name();
            EXPECT_EQ(widget.width(), widget.fontMetrics().horizontalAdvance(FromCp1252(label->Caption())))
                << Describe(*label, label->Caption()) << " at " << ratio;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLanguages, MainWindowLook,
                         testing::Combine(testing::ValuesIn(ShippedLanguageFiles), testing::Range(0, StartedEditor::LookCount)),
                         [](const testing::TestParamInfo<Look>& info) {
                             std::string name;
                             for (const char* c = std::get<0>(info.param); *c != '\0' && *c != '.'; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name + StartedEditor::LookNames[std::get<1>(info.param)];
                         });

}  // namespace
