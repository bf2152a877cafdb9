// What the Qt widget set shows, beyond the event rules it shares with every widget set
// (tests/platform/EventRulesTest.cpp): list rows and where the list opens, texts outside code
// page 1252 and of any length, tooltips, a single-selection list, and the list box's search by
// first letters.
#include "platform/qt/QtWidgets.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

#include "tests/platform/ProbeForm.h"

namespace {

using QtWidgets = EventRules;

TEST_F(QtWidgets, DropDownRowsHaveTheDesignsHeightAndTheListOpensBelowTheBox) {
    ASSERT_TRUE(ShowActive(*form));
    auto* combo = static_cast<QComboBox*>(QtWidgetOf(*form->Choice));
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    EXPECT_EQ(list->visualRect(list->model()->index(1, 0)).height(), 13);
    // The list's top edge may share the box's bottom edge.
    EXPECT_GE(list->window()->geometry().top(), combo->mapToGlobal(QPoint(0, combo->height() - 1)).y())
        << "the list opens below the box, not over it";
    EXPECT_EQ(list->font(), combo->font());
    combo->hidePopup();

    auto* listBox = static_cast<QAbstractItemView*>(QtWidgetOf(*form->List));
    EXPECT_EQ(listBox->visualRect(listBox->model()->index(1, 0)).height(), 13);
}

TEST_F(QtWidgets, TextsOutsideCodePage1252ComeBackAsQuestionMarksAndEditorsHoldAnyLength) {
    static_cast<QLineEdit*>(QtWidgetOf(*form->Edit1))->setText(QString::fromUtf8("\u20ac \u00df \u00fc \u03a9"));
    EXPECT_EQ(form->Edit1->Text(), "\x80 \xDF \xFC ?");
    const std::string longToken(100000, '7');
    form->Edit1->SetText(longToken);
    EXPECT_EQ(form->Edit1->Text(), longToken) << "an editor holds a text of any length";
    form->Check->SetCaption("Gr\xF6\xDF" "e");
    EXPECT_EQ(static_cast<QCheckBox*>(QtWidgetOf(*form->Check))->text(), QString::fromUtf8("Größe"));
}

// What the program puts on the clipboard other programs paste as Unicode, and back.
TEST_F(QtWidgets, TheClipboardHoldsTheTextsInUnicode) {
    Application->SetClipboardText("Gr\xF6\xDF" "e\t\x80\n");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("Größe\t€\n"));
    QGuiApplication::clipboard()->setText(QString::fromUtf8("Ω \u00fc"));
    EXPECT_EQ(Application->ClipboardText(), "? \xFC");
}

TEST_F(QtWidgets, HintsShowOnlyWhenAsked) {
    form->Edit2->SetHint("1 bis 50000");
    EXPECT_TRUE(QtWidgetOf(*form->Edit2)->toolTip().isEmpty());
    form->Edit2->SetShowHint(true);
    EXPECT_EQ(QtWidgetOf(*form->Edit2)->toolTip(), "1 bis 50000");
}

TEST_F(QtWidgets, AControlClickKeepsTheSelectionOfASingleSelectionList) {
    ASSERT_TRUE(ShowActive(*form));
    form->List->SetFocus();
    ClickListEntry(*form->List, 2);
    Take();
    auto* list = static_cast<QAbstractItemView*>(QtWidgetOf(*form->List));
    const QPoint third = list->visualRect(list->model()->index(2, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, third);
    EXPECT_EQ(Take(), Events{}) << "a single-selection list keeps its selection";
    EXPECT_EQ(form->List->ItemIndex(), 2);
}

// Typing a name's first letters in the list box selects the first entry they start, after the
// current one, as a click on it would; a bold entry and a name outside ASCII are found alike.
class ListBoxSearch : public EventRules {
protected:
    void SetUp() override {
        EventRules::SetUp();
        form->List->Items.Assign(TStringList({"ROADSTER", "PATROLCAR", "PICKUP", "PONY", "\xC9" "CLAIR", "PICADOR"}));
        form->List->SetItemBold(2, true);
        ASSERT_TRUE(ShowActive(*form));
        form->List->SetFocus();
        Take();
        // The letters of one search, however slowly a busy machine sends them.
        interval_ = QApplication::keyboardInputInterval();
        QApplication::setKeyboardInputInterval(60000);
    }
    void TearDown() override {
        QApplication::setKeyboardInputInterval(interval_);
        EventRules::TearDown();
    }
    void Type(const QString& letters) { QTest::keyClicks(QtWidgetOf(*form->List), letters); }
    std::string Selected() const { return form->List->Items.Get(form->List->ItemIndex()); }

private:
    int interval_ = 0;
};

TEST_F(ListBoxSearch, TheFirstLettersSelectTheFirstEntryTheyStartAsAClickWould) {
    Type("PI");
    EXPECT_EQ(Selected(), "PICKUP");
    EXPECT_EQ(Take(), (Events{"List.Click", "List.Click"})) << "P chose PATROLCAR, then PI PICKUP";
    QTest::keyClick(QtWidgetOf(*form->List), Qt::Key_Down);
    EXPECT_EQ(Selected(), "PONY");
    EXPECT_EQ(Take(), Events{"List.Click"});
}

TEST_F(ListBoxSearch, ALetterOutsideAsciiFindsItsEntry) {
    Type(QString::fromUtf8("\u00c9"));
    EXPECT_EQ(Selected(), "\xC9" "CLAIR");
    EXPECT_EQ(Take(), Events{"List.Click"});
}

}  // namespace
