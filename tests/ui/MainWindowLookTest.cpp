// The main window as a user sees it with each shipped language file: every control draws in
// the window's font, and every text fits its control in the design's geometry.
#include "platform/qt/QtWidgets.h"
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QWidget>

#include <sstream>
#include <tuple>

#include "platform/qt/QtText.h"
#include "tests/support/HandlingFixtures.h"
#include "tests/support/app/StartedEditor.h"
#include "ui/Unit3.h"

namespace {

// A shipped language file, and what is shown: the first record of a section (a car, a boat, a
// bike or an aircraft, each kind of line with controls of its own), or the flags window, with
// the note on its kind bits or with the text for a token that is no word.
using Look = std::tuple<const char*, int>;
const char* const ShownNames[] = {"Vehicles", "Boats", "Bikes", "Aircraft", "FlagsWindow", "FlagsWindowWithoutAWord"};

class MainWindowLook : public StartedEditor, public testing::WithParamInterface<Look> {
protected:
    void SetUp() override {
        PrepareLanguage(std::get<0>(GetParam()));
        StartWith(GameShaped);
        window_ = form;
        const int shown = std::get<1>(GetParam());
        if (shown >= 1 && shown <= 3) ChooseEntry(*form->ComboBox1, shown);
        if (shown >= 4) {
            Form3->PrepareFlags(shown == 4 ? "30004" : "xyz", form->AddedTexts);
            window_ = Form3;
        }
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

TEST_P(MainWindowLook, EveryControlDrawsInTheWindowsFont) {
    const QFontInfo window(QtWidgetOf(*window_)->font());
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

INSTANTIATE_TEST_SUITE_P(ShippedLanguages, MainWindowLook,
                         testing::Combine(testing::Values("English.txt", "German.txt"), testing::Range(0, 6)),
                         [](const testing::TestParamInfo<Look>& info) {
                             std::string name;
                             for (const char* c = std::get<0>(info.param); *c != '\0' && *c != '.'; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name + ShownNames[std::get<1>(info.param)];
                         });

}  // namespace
