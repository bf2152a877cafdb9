// The user's input on Qt's widgets, through QTest.
#include "platform/qt/QtWidgets.h"
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QFont>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include "platform/Cp1252.h"
#include "tests/support/FormTesting.h"

namespace {

// Every helper in this file reaches a control's widget through here, and casts it to the Qt class
// it expects for that kind of control.
QWidget* Widget(const TControl& control) { return QtWidgetOf(control); }

// When nothing has the focus, this records a test failure but still returns null, so each caller
// checks the result and does nothing.
QWidget* FocusedWidget() {
    QWidget* focus = QApplication::focusWidget();
    EXPECT_NE(focus, nullptr) << "no control has the focus";
    return focus;
}

// A click at a point of a widget goes to the deepest widget under it, as the mouse's does: for
// an editable drop-down its text field, not the box that opens the list.
void ClickAt(QWidget* widget, const QPoint& at) {
    QWidget* target = widget->childAt(at);
    if (target == nullptr) target = widget;
    // The point is mapped from `widget`'s coordinates into the target's, because QTest takes
    // positions local to the widget it is given.
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(widget, at));
}

}  // namespace

bool ShowActive(TForm& form) {
    form.Show();
    Widget(form)->activateWindow();
    // Waits until the window system reports the window active. It returns false when that does not
    // happen in time, so a caller can assert on it.
    return QTest::qWaitForWindowActive(Widget(form));
}

bool ShownOnScreen(const TForm& form) { return Widget(form)->isVisible(); }

void RequestClose(TForm& form) { Widget(form)->close(); }

// A window reports the position of its frame through x() and y(), but the size of its client area
// through width() and height(); a child reports its geometry inside its parent.
ShownBox ShownBounds(const TControl& control) {
    const QWidget* widget = Widget(control);
    if (widget->isWindow()) return {widget->x(), widget->y(), widget->width(), widget->height()};
    const QRect box = widget->geometry();
    return {box.x(), box.y(), box.width(), box.height()};
}

// A window whose minimum and maximum sizes are equal has a fixed size, so the user cannot resize
// it.
bool UserCanResize(const TForm& form) { return Widget(form)->minimumSize() != Widget(form)->maximumSize(); }

bool HasWindowIcon(const TForm& form) { return !Widget(form)->windowIcon().isNull(); }

void HandlePendingEvents() { QCoreApplication::processEvents(); }

// Polls `done` and handles events between polls, for up to about 2000 ms, then gives up with
// false. A condition that is already true returns at once without handling any events.
bool Eventually(const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > 2000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Clicks 4 pixels in from the left edge, half-way down, where the deepest widget takes the click.
void ClickInto(TControl& control) { ClickAt(Widget(control), QPoint(4, Widget(control)->height() / 2)); }

void ClickClientPoint(TForm& form, int x, int y) { ClickAt(Widget(form), QPoint(x, y)); }

// QTest clicks the middle of the widget when no position is given.
void ClickButton(TControl& button) { QTest::mouseClick(Widget(button), Qt::LeftButton); }

void ClickListEntry(TControl& list, int index) {
    auto* widget = static_cast<QAbstractItemView*>(Widget(list));
    // The rows of an item view take their mouse events in the viewport, so the click goes there,
    // at the middle of the entry's first-column cell.
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, widget->visualRect(widget->model()->index(index, 0)).center());
}

void ChooseEntry(TControl& box, int entry) {
    auto* combo = static_cast<QComboBox*>(Widget(box));
    // The point 6 pixels in from the right edge, half-way down, falls on the arrow that opens the
    // list.
    QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(combo->width() - 6, combo->height() / 2));
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window())) << box.Name() << ": the list did not open";
    // Qt's popup list takes its choice from the keys on the offscreen platform, not a click.
    while (list->currentIndex().row() < entry) QTest::keyClick(list, Qt::Key_Down);
    while (list->currentIndex().row() > entry) QTest::keyClick(list, Qt::Key_Up);
    // Example: the current row is 0 and `entry` is 2, so the loops above press Down twice, and
    // Return then takes row 2 and closes the list.
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_FALSE(list->window()->isVisible()) << box.Name() << ": the list stayed open";
}

// Sent to the window, which hands it to the widget under the point, as the desktop does.
void PressMouseOver(TControl& control) {
    QWidget* window = Widget(control)->window();
    // The control's centre is mapped into the window's coordinates, because the press goes to the
    // QWindow.
    const QPoint at = Widget(control)->mapTo(window, Widget(control)->rect().center());
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, at);
}

void ReleaseMouseOver(TControl& control) {
    QWidget* window = Widget(control)->window();
    const QPoint at = Widget(control)->mapTo(window, Widget(control)->rect().center());
    // This uses the same point as PressMouseOver, so a press and its release land on the same
    // widget.
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, at);
}

void TurnWheelOver(TControl& control, int notches) {
    QWidget* widget = Widget(control);
    const QPointF at = QRectF(widget->rect()).center();
    // One notch is 120 units of angle. Positive notches give a negative delta, which scrolls down:
    // 2 notches give -240. The event is sent straight to the widget and handled before this
    // returns.
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

void PressKey(Key key) {
    // The table is indexed by the ordinal of `Key`, so its order must follow the order of that
    // enum's values.
    static const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Delete, Qt::Key_Backspace,
                                   Qt::Key_End, Qt::Key_Space,  Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Enter};
    // Enter is the keypad's key, and the keypad modifier is what sets it apart from Return.
    const Qt::KeyboardModifiers modifiers = key == Key::Enter ? Qt::KeypadModifier : Qt::NoModifier;
    if (QWidget* focus = FocusedWidget()) QTest::keyClick(focus, keys[static_cast<int>(key)], modifiers);
}

void PressShiftKey(Key key) {
    static const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Delete, Qt::Key_Backspace,
                                   Qt::Key_End, Qt::Key_Space,  Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Enter};
    if (QWidget* focus = FocusedWidget()) QTest::keyClick(focus, keys[static_cast<int>(key)], Qt::ShiftModifier);
}

void PressShiftTab() {
    // Qt reports Shift+Tab as Backtab with Shift held, so that key is sent here rather than Tab.
    if (QWidget* focus = FocusedWidget()) QTest::keyClick(focus, Qt::Key_Backtab, Qt::ShiftModifier);
}

void PressControlKey(char letter, bool shift) {
    const Qt::KeyboardModifiers modifiers = shift ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
    // `letter` is expected to be an upper-case ASCII letter: 'C' - 'A' is 2, which gives Key_C.
    if (QWidget* focus = FocusedWidget()) QTest::keyClick(focus, static_cast<Qt::Key>(Qt::Key_A + (letter - 'A')), modifiers);
}

void TypeText(const std::string& text) {
    // The text is in CP1252. It is converted to UTF-8 and then to a QString, and each character of
    // that string is typed as one key.
    if (QWidget* focus = FocusedWidget()) QTest::keyClicks(focus, QString::fromStdString(Utf8FromCp1252(text)));
}

void SelectFocusedText() {
    if (QWidget* focus = FocusedWidget()) QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
}

void TypeInto(TControl& editor, const std::string& text) {
    ClickInto(editor);
    QWidget* focus = FocusedWidget();
    if (focus == nullptr) return;
    // Ctrl+A selects the whole field, so the typing or the Delete below replaces what was there
    // before.
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    if (text.empty())
        QTest::keyClick(focus, Qt::Key_Delete);
    else
        TypeText(text);
}

bool HoldsKeyboardFocus(const TControl& control) {
    const QWidget* focus = QApplication::focusWidget();
    // A descendant also counts, such as the line edit inside an editable drop-down.
    return focus != nullptr && (focus == Widget(control) || Widget(control)->isAncestorOf(focus));
}

bool ListIsOpen(const TControl& box) {
    // The popup list lives in a window of its own, and that window is visible only while the list
    // is open.
    return static_cast<const QComboBox*>(Widget(box))->view()->window()->isVisible();
}

void CloseList(TControl& box) { static_cast<QComboBox*>(Widget(box))->hidePopup(); }

bool ButtonLooksPressed(const TControl& button) {
    // This also answers true while any widget has grabbed the mouse, for example between
    // PressMouseOver and ReleaseMouseOver.
    return static_cast<const QAbstractButton*>(Widget(button))->isDown() || QWidget::mouseGrabber() != nullptr;
}

bool LooksLikeDefaultButton(const TControl& button) {
    const auto* pushButton = qobject_cast<const QPushButton*>(Widget(button));
    return pushButton != nullptr && pushButton->isDefault();
}

struct OtherWindow::Window {
    QWidget widget;
};

OtherWindow::OtherWindow() : window_(std::make_unique<Window>()) {
    // The window is placed at x 500, y 10, with a size of 100 by 100, and shown as soon as it is
    // made.
    window_->widget.setGeometry(500, 10, 100, 100);
    window_->widget.show();
}

OtherWindow::~OtherWindow() = default;

bool OtherWindow::Activate() {
    window_->widget.activateWindow();
    return QTest::qWaitForWindowActive(&window_->widget);
}

std::string ShownText(const TControl& control) {
    const QWidget* widget = Widget(control);
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) text = label->text();
    else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) text = edit->text();
    else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) text = combo->currentText();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) text = button->text();
    else ADD_FAILURE() << control.Name() << ": no text shown by a widget of this kind";
    // For a widget of another kind this returns an empty string, after the failure has been
    // recorded.
    return text.toStdString();
}

bool ShownBold(const TControl& control) { return Widget(control)->font().bold(); }

bool ShownItemBold(const TControl& list, int index) {
    const auto* widget = static_cast<const QAbstractItemView*>(Widget(list));
    const QModelIndex item = widget->model()->index(index, 0);
    if (!item.isValid()) return false;
    const QVariant font = item.data(Qt::FontRole);
    // An item's own font may set only some of its properties; resolve() fills in the rest from the
    // view's font before bold is read.
    return (font.isValid() ? font.value<QFont>().resolve(widget->font()) : widget->font()).bold();
}

std::string ShownHint(const TControl& control) { return Widget(control)->toolTip().toStdString(); }

std::vector<std::string> ShownColumns(const TControl& listView) {
    const QTreeWidgetItem* header = static_cast<const QTreeWidget*>(Widget(listView))->headerItem();
    std::vector<std::string> columns;
    // This reads the caption of each column of the header item.
    for (int column = 0; column < header->columnCount(); ++column) columns.push_back(header->text(column).toStdString());
    return columns;
}

std::vector<std::vector<std::string>> ShownRows(const TControl& listView) {
    const auto* view = static_cast<const QTreeWidget*>(Widget(listView));
    std::vector<std::vector<std::string>> rows;
    // Only top-level items count as rows; children of an item are not read.
    for (int row = 0; row < view->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = view->topLevelItem(row);
        std::vector<std::string>& cells = rows.emplace_back();
        for (int column = 0; column < view->columnCount(); ++column) cells.push_back(item->text(column).toStdString());
    }
    return rows;
}

namespace {
// The middle of a row's first cell, in the coordinates of the view's viewport (where the mouse
// events of its rows go).
QPoint RowPoint(TControl& listView, int row, QWidget*& viewport) {
    auto* view = static_cast<QTreeWidget*>(Widget(listView));
    viewport = view->viewport();
    // The row is scrolled into view first, so that its visual rectangle lies within the viewport.
    view->scrollToItem(view->topLevelItem(row));
    return view->visualItemRect(view->topLevelItem(row)).center();
}
}  // namespace

void ClickRow(TControl& listView, int row) {
    QWidget* viewport = nullptr;
    const QPoint at = RowPoint(listView, row, viewport);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
}

void DoubleClickRow(TControl& listView, int row) {
    QWidget* viewport = nullptr;
    const QPoint at = RowPoint(listView, row, viewport);
    // A real double click starts with a single click, and the double click's own press follows it.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
}

std::string OpenMessageBoxText() {
    // A message box runs modally, so while one is open it is the active modal widget; any other
    // modal widget gives an empty string.
    const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box != nullptr ? box->text().toStdString() : std::string();
}

void CloseOpenMessageBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    // This presses the default button when the box has one; otherwise the box is accepted.
    if (QPushButton* button = box->defaultButton())
        button->click();
    else
        box->accept();
}

void CancelOpenMessageBox() {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->reject();
}

struct RepeatedCheck::Timer {
    QTimer timer;
};

RepeatedCheck::RepeatedCheck(std::function<void()> check) : timer_(std::make_unique<Timer>()) {
    // The check runs from the event loop every 5 ms, so it runs only while events are being
    // handled, a modal box's loop included.
    QObject::connect(&timer_->timer, &QTimer::timeout, std::move(check));
    timer_->timer.start(5);
}

RepeatedCheck::~RepeatedCheck() { timer_->timer.stop(); }
