// The Qt widget set's view of its widgets, for the backend itself and for tests that drive
// the real Qt widgets of a control.
#pragma once

class QWidget;
class TControl;

// Every widget of the Qt widget set shows one QWidget.
class IQtWidget {
public:
    virtual QWidget* QtWidget() const = 0;

protected:
    ~IQtWidget() = default;
};

// The QWidget a control (or a form) is shown as.
QWidget* QtWidgetOf(const TControl& control);
