// What the Qt widget set's files share: the registry of widgets, the common part of every
// widget, the input filters the controls install, the form's top-level widget, and the makers
// of each kind of widget. Internal to platform/qt/.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>

#include "platform/WidgetSetRules.h"
#include "platform/Widgets.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWidgets.h"

class QCloseEvent;
class QEvent;
class QKeyEvent;

namespace qtws {

// ---------------------------------------------------------------- registry

// Which wrapper shows which QWidget, so a focus move between QWidgets can be told in the
// widgets the components know.
inline TWidgetRegistry<const QWidget*, IWidget>& Registry() {
    static TWidgetRegistry<const QWidget*, IWidget> registry;
    return registry;
}

// ---------------------------------------------------------------- the common part

template <class Interface>
class QtWidgetBase : public Interface, public IQtWidget {
public:
    explicit QtWidgetBase(QWidget* widget) : widget_(widget), registered_(widget) { Registry().Add(widget, this); }
    ~QtWidgetBase() override {
        // By the address it was registered under: a parent window may have deleted it already.
        Registry().Remove(registered_);
        // A parent window may have taken its children with it already.
        delete widget_.data();
    }

    void SetBounds(int left, int top, int width, int height) override {
        widget_->setGeometry(left, top, width, height);
    }
    void SetVisible(bool visible) override { widget_->setVisible(visible); }
    void SetEnabled(bool enabled) override { widget_->setEnabled(enabled); }
    void SetHint(const std::string& hint) override { widget_->setToolTip(FromCp1252(hint)); }
    void SetFocus() override { widget_->setFocus(Qt::OtherFocusReason); }
    bool Focused() const override {
        const QWidget* focus = widget_->window()->focusWidget();
        return focus != nullptr && (focus == widget_ || focus->focusProxy() == widget_);
    }
    void SetName(const std::string& name) override { widget_->setObjectName(FromCp1252(name)); }
    QWidget* QtWidget() const override { return widget_; }

protected:
    template <class W>
    W& As() const {
        return *static_cast<W*>(widget_.data());
    }

private:
    QPointer<QWidget> widget_;
    const QWidget* registered_;
};

inline QWidget* QtParent(IWidget& parent) { return dynamic_cast<IQtWidget&>(parent).QtWidget(); }

// ---------------------------------------------------------------- input (QtInput.cpp)

// Installed on the application: drops the click whose press moved the focus out of a control
// that then took it back.
class MousePressFilter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

};

// Installed on the application: Ctrl with a letter (with or without Shift) goes to the form of the
// window first, before the control with the focus takes it for its own use (an editor's Ctrl+Z);
// a key the form does not act on goes on to the control.
class ShortCutsFirst : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The click rule of every press in the program's windows (there is one mouse).
TClickGate& Clicks();

// A control that the user can move the focus to and from: its focus loss to another control
// of the same window goes to the window's form, and a refused move by a mouse press drops that
// press's click. A focus lost to a message box, a popup or another window is no move.
class FocusWatcher : public QObject {
public:
    explicit FocusWatcher(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Left(Qt::FocusReason reason);
    QWidget* widget_;
};

// For the life of a modal box or window: when it closes, the window that was active before it
// is made active again, at once, as a window manager would. Without one (X without a window
// manager, the offscreen platform) nothing else does it, and in a window that is not active Qt
// moves the focus without telling anyone: the first Tab out of an editor that a box sent the
// focus back to would raise no exit.
class GiveActivationBack {
public:
    GiveActivationBack();
    ~GiveActivationBack();
    GiveActivationBack(const GiveActivationBack&) = delete;
    GiveActivationBack& operator=(const GiveActivationBack&) = delete;

private:
    QPointer<QWidget> window_;
};

// Return and the keypad's Enter belong to the window (see FormWidget): the widget does nothing
// with them and hands them on to its parent. A default push button would click itself, and an
// editable drop-down take its typed text for a choice.
class ReturnToWindow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// As on the design's desktop, the wheel acts only on the control that has the focus: over a
// drop-down that has not, it would change the selection without the focus ever leaving the
// editor the user typed into, and so without that editor's check.
class WheelOnlyWhenFocused : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// ---------------------------------------------------------------- the window (QtForm.cpp)

// The form's top-level widget: a close asked for by the window system (the title bar's close
// button) goes through the form's own close, which decides and hides the window itself. Return
// and Escape that no control took come up to it and go to the form.
class FormWidget : public QWidget {
public:
    explicit FormWidget(IFormEvents& events) : events_(events) { setAttribute(Qt::WA_DeleteOnClose, false); }
    IFormEvents& Events() const { return events_; }
    bool closing = false;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    IFormEvents& events_;
};

// ---------------------------------------------------------------- the makers of the widgets

// QtForm.cpp
std::unique_ptr<IFormWidget> MakeForm(IFormEvents& events);
// QtControls.cpp
std::unique_ptr<ILabelWidget> MakeLabel(QWidget* parent);
std::unique_ptr<IFrameWidget> MakeFrame(QWidget* parent);
std::unique_ptr<IEditWidget> MakeEdit(QWidget* parent, IWidgetEvents& events);
std::unique_ptr<ICheckBoxWidget> MakeCheckBox(QWidget* parent, IWidgetEvents& events);
std::unique_ptr<IButtonWidget> MakeButton(QWidget* parent, IWidgetEvents& events);
std::unique_ptr<IImageWidget> MakeImage(QWidget* parent, IWidgetEvents& events);
// QtLists.cpp
std::unique_ptr<IListWidget> MakeListBox(QWidget* parent, IWidgetEvents& events);
std::unique_ptr<IListWidget> MakeComboBox(QWidget* parent, bool editable, IWidgetEvents& events);
std::unique_ptr<IListViewWidget> MakeListView(QWidget* parent, IWidgetEvents& events);

}  // namespace qtws
