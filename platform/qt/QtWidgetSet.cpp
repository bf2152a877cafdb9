// The widget set on Qt Widgets: the application, its look, and the factory of its widgets. The
// widgets report the user's own actions only; what the program sets is done under a guard so
// that Qt's signals for it are not taken for the user's. The window is in QtForm.cpp, the kinds
// of control in QtControls.cpp and QtLists.cpp, the focus, click, key and wheel rules in
// QtInput.cpp.
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTimer>
#include <cstdlib>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/StartTrace.h"
#include "platform/qt/QtFont.h"
#include "platform/qt/QtWidgetSetPrivate.h"

namespace {

// ---------------------------------------------------------------- the application

// The desktop the design comes from: a drop-down's list opens below the box, and its button
// is as wide as a scroll bar, which leaves the narrow boxes of the design room for their texts.
class DesktopStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == QStyle::SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        if (control != CC_ComboBox || (part != SC_ComboBoxArrow && part != SC_ComboBoxEditField))
            return QProxyStyle::subControlRect(control, option, part, widget);
        const QRect box = option->rect;
        const QRect arrow(box.right() - Border - ButtonWidth + 1, box.top() + Border, ButtonWidth,
                          box.height() - 2 * Border);
        const QRect field(box.left() + Border + 1, box.top() + Border, arrow.left() - box.left() - Border - 1,
                          box.height() - 2 * Border);
        return visualRect(option->direction, box, part == SC_ComboBoxArrow ? arrow : field);
    }

private:
    static constexpr int Border = 2;
    static constexpr int ButtonWidth = 17;
};

// The end point of the start-up benchmark (scripts/bench-linux.sh): with WENDRIX_EXIT_WHEN_SHOWN
// set, the program ends the first time the event loop has nothing left to do while one of its
// forms is shown and painted. A form's first paint comes with its first expose, and the window
// is flushed to the screen before the loop goes on; from then a timer of no interval ticks once
// a round of the loop, and a round in which no event but its own came to any object is a loop
// with nothing left to do. The program ends there at once, as its Windows twin does.
class ExitWhenShown : public QObject {
public:
    explicit ExitWhenShown(QObject* parent) : QObject(parent) {
        idle_.setInterval(0);
        connect(&idle_, &QTimer::timeout, this, [this] {
            if (!busy_) {
                TraceStartPhase("painted, nothing left to do");
                std::_Exit(0);
            }
            busy_ = false;
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &idle_) return false;
        busy_ = true;
        if (event->type() == QEvent::Paint && !idle_.isActive()) {
            const auto* form = dynamic_cast<const qtws::FormWidget*>(watched);
            if (form != nullptr && form->isVisible()) idle_.start();
        }
        return false;
    }

private:
    QTimer idle_;
    bool busy_ = true;
};

class QtWidgetSet : public IWidgetSet {
public:
    QtWidgetSet(int& argc, char** argv) : qt_(argc, argv) {
        // Closing the main form ends the program, not the closing of whatever window was last.
        QApplication::setQuitOnLastWindowClosed(false);
        qt_.installEventFilter(&pressFilter_);
        qt_.installEventFilter(&shortCutFilter_);
        QApplication::setStyle(new DesktopStyle);
        // The design's font is the classic desktop's "MS Sans Serif".
        PrepareDesignFont();
        if (qEnvironmentVariableIsSet("WENDRIX_EXIT_WHEN_SHOWN")) qt_.installEventFilter(new ExitWhenShown(&qt_));
    }

    std::unique_ptr<IFormWidget> CreateForm(IFormEvents& events) override { return qtws::MakeForm(events); }
    std::unique_ptr<ILabelWidget> CreateLabel(IWidget& parent) override {
        return qtws::MakeLabel(qtws::QtParent(parent));
    }
    std::unique_ptr<IFrameWidget> CreateFrame(IWidget& parent) override {
        return qtws::MakeFrame(qtws::QtParent(parent));
    }
    std::unique_ptr<IEditWidget> CreateEdit(IWidget& parent, IWidgetEvents& events) override {
        return qtws::MakeEdit(qtws::QtParent(parent), events);
    }
    std::unique_ptr<ICheckBoxWidget> CreateCheckBox(IWidget& parent, IWidgetEvents& events) override {
        return qtws::MakeCheckBox(qtws::QtParent(parent), events);
    }
    std::unique_ptr<IButtonWidget> CreateButton(IWidget& parent, IWidgetEvents& events) override {
        return qtws::MakeButton(qtws::QtParent(parent), events);
    }
    std::unique_ptr<IListWidget> CreateList(IWidget& parent, TListKind kind, IWidgetEvents& events) override {
        if (kind == TListKind::ListBox) return qtws::MakeListBox(qtws::QtParent(parent), events);
        return qtws::MakeComboBox(qtws::QtParent(parent), kind == TListKind::DropDown, events);
    }
    std::unique_ptr<IImageWidget> CreateImage(IWidget& parent, IWidgetEvents& events) override {
        return qtws::MakeImage(qtws::QtParent(parent), events);
    }
    std::unique_ptr<IListViewWidget> CreateListView(IWidget& parent, IWidgetEvents& events) override {
        return qtws::MakeListView(qtws::QtParent(parent), events);
    }

    void SetClipboardText(const std::string& text) override { QGuiApplication::clipboard()->setText(FromCp1252(text)); }
    std::string ClipboardText() const override { return ToCp1252(QGuiApplication::clipboard()->text()); }
    void WatchClipboard(std::function<void()> changed) override {
        QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, std::move(changed));
    }

    // The title names the program to the desktop (the window class), and never goes into the
    // windows' captions: a display name would be appended to every one of them.
    void SetApplicationTitle(const std::string& title) override {
        QApplication::setApplicationName(FromCp1252(title));
    }
    std::unique_ptr<IModalDialogs> CreateDialogs() override { return CreateDesktopDialogs(); }
    void RunMessageLoop() override { QApplication::exec(); }
    void Quit() override { QApplication::quit(); }

private:
    QApplication qt_;
    qtws::MousePressFilter pressFilter_;
    qtws::ShortCutsFirst shortCutFilter_;
};

}  // namespace

QWidget* QtWidgetOf(const TControl& control) {
    const auto* widget = dynamic_cast<const IQtWidget*>(control.Widget());
    return widget != nullptr ? widget->QtWidget() : nullptr;
}

std::unique_ptr<IWidgetSet> CreateDesktopWidgetSet(int& argc, char** argv) {
    return std::make_unique<QtWidgetSet>(argc, argv);
}
