// The Qt widget set's input rules: focus moves between controls go to the form, the click of a
// refused move is dropped, the wheel acts only on the focused control, and Return goes to the
// window.
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>

#include "platform/qt/QtWidgetSetPrivate.h"

namespace qtws {

namespace {

// The registered widget that shows `widget` or holds it (a list's viewport, a box's editor).
IWidget* RegisteredAncestor(const QWidget* widget) {
    return Registry().Holding(widget, [](const QWidget* child) -> const QWidget* { return child->parentWidget(); });
}

// ---------------------------------------------------------------- clicks

}  // namespace

TClickGate& Clicks() {
    static TClickGate gate;
    return gate;
}

// Qt tells a press's focus move between the window's copy of the press and the widget's.
bool MousePressFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            // The window sees a press before the widget under the pointer takes the focus;
            // the widget's copy comes after, and only that one is the dropped click's.
            if (watched->isWindowType()) {
                Clicks().Pressed();
                return false;
            }
            return !Clicks().PressActs();
        case QEvent::MouseButtonDblClick:
            return !Clicks().PressActs();
        case QEvent::MouseButtonRelease:
            return !Clicks().ReleaseActs();
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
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
    IWidget* from = Registry().Find(widget_);
    IWidget* to = RegisteredAncestor(next);
    auto* window = dynamic_cast<FormWidget*>(widget_->window());
    if (from == nullptr || to == nullptr || from == to || window == nullptr) return;
    const bool stood = window->Events().UserMovedFocus(*from, *to);
    if (reason == Qt::MouseFocusReason) Clicks().MoveDecided(stood);
}

GiveActivationBack::GiveActivationBack() : window_(QApplication::activeWindow()) {}

GiveActivationBack::~GiveActivationBack() {
    if (window_ == nullptr || !window_->isVisible() || window_->isActiveWindow()) return;
    // The request goes to the window system; Qt's own record of the active window, which decides
    // whether focus moves are told, follows now rather than when the system answers.
    window_->activateWindow();
    QApplication::setActiveWindow(window_);
}

// ---------------------------------------------------------------- keys and the wheel

bool ShortCutsFirst::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    const int key = keyEvent->key();
    const Qt::KeyboardModifiers modifiers = keyEvent->modifiers() & ~Qt::KeypadModifier;
    if (key < Qt::Key_A || key > Qt::Key_Z) return false;
    if (modifiers != Qt::ControlModifier && modifiers != (Qt::ControlModifier | Qt::ShiftModifier)) return false;
    // Asked once, as the key reaches its first receiver: a key the control ignores goes on to
    // its parents, through this filter again.
    auto* widget = static_cast<QWidget*>(watched);
    const QWidget* focus = QApplication::focusWidget();
    if (widget != focus && !(focus == nullptr && widget->isWindow())) return false;
    auto* window = dynamic_cast<FormWidget*>(widget->window());
    if (window == nullptr) return false;
    return window->Events().UserPressedShortCut(
        {static_cast<char>('A' + (key - Qt::Key_A)), (modifiers & Qt::ShiftModifier) != 0});
}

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
