// What the Qt widget set shows, beyond the event rules it shares with every widget set
// (tests/platform/EventRulesTest.cpp): list rows and where the list opens, texts outside code
// page 1252 and of any length, tooltips, and a single-selection list.
#include "platform/qt/QtWidgets.h"
#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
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

    auto* listBox = static_cast<QListWidget*>(QtWidgetOf(*form->List));
    EXPECT_EQ(listBox->visualItemRect(listBox->item(1)).height(), 13);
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
    auto* list = static_cast<QListWidget*>(QtWidgetOf(*form->List));
    const QPoint third = list->visualItemRect(list->item(2)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, third);
    EXPECT_EQ(Take(), Events{}) << "a single-selection list keeps its selection";
    EXPECT_EQ(form->List->ItemIndex(), 2);
}

}  // namespace
