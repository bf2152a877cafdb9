// The Qt widget set's input rules: focus moves between controls go to the form, the click of a
// refused move is dropped, the wheel acts only on the focused control, and Return goes to the
// window.
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <utility>

#include "platform/qt/QtWidgetSetPrivate.h"

namespace qtws {

namespace {

// The registered widget that shows `widget` or holds it (a list's viewport, a box's editor).
IWidget* RegisteredAncestor(const QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget())
        if (IWidget* found = Registry().value(widget, nullptr)) return found;
    return nullptr;
}

// ---------------------------------------------------------------- clicks

// The click whose press moved the focus out of a control that then took it back is dropped:
// its press, a double click that belongs to it, and its release if that still comes. Any new
// press is another click, so nothing of a dropped click can reach the user's next one, in
// whatever order the press, a message box and the release came.
bool pressToSwallow = false;
bool swallowingClick = false;

}  // namespace

bool MousePressFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            // The window sees a press before the widget under the pointer takes the focus;
            // the widget's copy comes after, and only that one is the dropped click's.
            if (watched->isWindowType()) return StartClick();
            return PressReachesWidget();
        case QEvent::MouseButtonDblClick:
            return swallowingClick;
        case QEvent::MouseButtonRelease:
            return std::exchange(swallowingClick, false);
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

bool MousePressFilter::StartClick() {
    pressToSwallow = false;
    swallowingClick = false;
    return false;
}

bool MousePressFilter::PressReachesWidget() {
    swallowingClick = std::exchange(pressToSwallow, false);
    return swallowingClick;
}

// ---------------------------------------------------------------- focus

FocusWatcher::FocusWatcher(QWidget* widget) : QObject(widget), widget_(widget) {
    widget->setFocusPolicy(Qt::StrongFocus);
    widget->installEventFilter(this);
}

bool FocusWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget_ && event->type() == QEvent::FocusOut) Left(static_cast<QFocusEvent*>(event)->reason());
    return false;
}

void FocusWatcher::Left(Qt::FocusReason reason) {
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
    const QWidget* next = QApplication::focusWidget();
    if (next == nullptr || next->window() != widget_->window()) return;
    IWidget* from = Registry().value(widget_, nullptr);
    IWidget* to = RegisteredAncestor(next);
    auto* window = dynamic_cast<FormWidget*>(widget_->window());
    if (from == nullptr || to == nullptr || from == to || window == nullptr) return;
    if (!window->Events().UserMovedFocus(*from, *to) && reason == Qt::MouseFocusReason) pressToSwallow = true;
}

// ---------------------------------------------------------------- keys and the wheel

bool ReturnToWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    // Filtered but not accepted: Qt offers the key to the parents next.
    event->ignore();
    return true;
}

bool WheelOnlyWhenFocused::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel) return QObject::eventFilter(watched, event);
    return !static_cast<QWidget*>(parent())->hasFocus();
}

}  // namespace qtws
