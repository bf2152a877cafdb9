// The dispatch point into the program's handlers, and the application-wide bookkeeping of the
// focus rules: suspended exits and the click an exit handler refused.
#include "platform/Dispatch.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <exception>
#include <utility>

#include "platform/Application.h"
#include "platform/Forms.h"

namespace {

// The click whose press moved the focus out of an editor that then took it back is dropped:
// its press, a double click that belongs to it, and its release if that still comes. Any new
// press is another click, so nothing of a dropped click can reach the user's next one, in
// whatever order the press, the message box and the release came.
bool pressToSwallow = false;
bool swallowingClick = false;
int exitsSuspended = 0;

class MousePressFilter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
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

private:
    static bool StartClick() {
        pressToSwallow = false;
        swallowingClick = false;
        return false;
    }

    static bool PressReachesWidget() {
        swallowingClick = std::exchange(pressToSwallow, false);
        return swallowingClick;
    }
};

}  // namespace

bool DispatchEvent(const TForm* form, const std::function<void()>& handler) {
    if (form != nullptr && form->Destroying()) return true;
    try {
        handler();
        return true;
    } catch (...) {
        Application->HandleException(std::current_exception());
        return false;
    }
}

void SwallowCurrentMousePress() { pressToSwallow = true; }

ExitsSuspended::ExitsSuspended() { ++exitsSuspended; }
ExitsSuspended::~ExitsSuspended() { --exitsSuspended; }
bool ExitsSuspended::Active() { return exitsSuspended > 0; }

void InstallMousePressFilter() {
    static MousePressFilter filter;
    qApp->installEventFilter(&filter);
}
