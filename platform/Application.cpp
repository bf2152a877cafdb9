#include "platform/Application.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFont>
#include <QFontDatabase>
#include <QProxyStyle>
#include <QStyleOption>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStringList>
#include <utility>

#include "platform/Cp1252.h"
#include "platform/Dispatch.h"
#include "platform/SysUtils.h"

TApplication* Application = nullptr;

namespace {

// The real boxes, on Qt's dialogs.
class QtDialogs : public IModalDialogs {
public:
    TMsgAnswer MessageBox(const TMessageBoxRequest& request) override {
        QMessageBox box(IconOf(request.Icon), FromCp1252(request.Caption), FromCp1252(request.Text),
                        QMessageBox::NoButton, QApplication::activeWindow());
        switch (request.Buttons) {
            case TMsgButtons::OK:
                box.setDefaultButton(box.addButton(QMessageBox::Ok));
                break;
            case TMsgButtons::YesNo:
                box.setDefaultButton(box.addButton(QMessageBox::Yes));
                box.addButton(QMessageBox::No);
                break;
            case TMsgButtons::YesNoCancel:
                box.setDefaultButton(box.addButton(QMessageBox::Yes));
                box.addButton(QMessageBox::No);
                box.addButton(QMessageBox::Cancel);
                break;
        }
        switch (box.exec()) {
            case QMessageBox::Yes: return TMsgAnswer::Yes;
            case QMessageBox::No: return TMsgAnswer::No;
            case QMessageBox::Cancel: return TMsgAnswer::Cancel;
            default: return request.Buttons == TMsgButtons::OK ? TMsgAnswer::OK : TMsgAnswer::Cancel;
        }
    }

    bool OpenFile(const TOpenDialogRequest& request, std::string& fileName) override {
        const QString chosen = QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(),
                                                            QString(), QtFilterOf(request.Filter));
        if (chosen.isEmpty()) return false;
        // A path is a name in the file system's own encoding, not a text of the window.
        fileName = QFile::encodeName(chosen).toStdString();
        return true;
    }

    void ErrorReport(const std::string& title, const std::string& message) override {
        QMessageBox::critical(QApplication::activeWindow(), FromCp1252(title), FromCp1252(message));
    }

private:
    static QMessageBox::Icon IconOf(TMsgIcon icon) {
        switch (icon) {
            case TMsgIcon::Error: return QMessageBox::Critical;
            case TMsgIcon::Question: return QMessageBox::Question;
            case TMsgIcon::None: break;
        }
        return QMessageBox::NoIcon;
    }

    // "description|pattern|description|pattern" becomes Qt's "description (pattern);;...".
    static QString QtFilterOf(const std::string& filter) {
        const QStringList parts = FromCp1252(filter).split('|');
        QStringList entries;
        for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
            entries << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
        return entries.join(";;");
    }
};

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

// Where Debian's fonts-wine keeps its "MS Sans Serif": bitmap strikes of the design's metrics
// that fontconfig hides, as it hides every bitmap font, unless the program adds them itself.
constexpr const char* DesignFontFiles[] = {
    "/usr/share/wine/fonts/ms_sans_serif.ttf",
    "/usr/lib/wine/fonts/ms_sans_serif.ttf",
};

void AddDesignFont() {
    if (QFontDatabase::hasFamily("MS Sans Serif")) return;
    for (const char* file : DesignFontFiles)
        if (QFile::exists(file) && QFontDatabase::addApplicationFont(file) >= 0) return;
}

}  // namespace

std::unique_ptr<IModalDialogs> CreateDesktopDialogs() { return std::make_unique<QtDialogs>(); }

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

TApplication::TApplication(int& argc, char** argv)
    : qt_(std::make_unique<QApplication>(argc, argv)), dialogs_(CreateDesktopDialogs()) {
    Application = this;
    // Closing the main form ends the program, not the closing of whatever window was last.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallMousePressFilter();
    QApplication::setStyle(new DesktopStyle);
    // The design's font is the classic desktop's "MS Sans Serif"; where neither it nor its
    // metric twin can be had, a font of Arial's narrow metrics keeps the texts in the layout.
    AddDesignFont();
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arial", "DejaVu Sans Condensed"});
}

TApplication::~TApplication() {
    DestroyForms();
    Application = nullptr;
}

void TApplication::SetTitle(const std::string& title) {
    title_ = title;
    // The title names the program to the desktop (the window class), and never goes into the
    // windows' captions: a display name would be appended to every one of them.
    QApplication::setApplicationName(FromCp1252(title));
}

void TApplication::Run() {
    if (mainForm_ == nullptr) return;
    mainForm_->Show();
    if (!terminated_) qt_->exec();
}

void TApplication::Terminate() {
    terminated_ = true;
    QApplication::quit();
}

TMsgAnswer TApplication::MessageBox(const std::string& text, const std::string& caption,
                                    TMsgButtons buttons, TMsgIcon icon) {
    return dialogs_->MessageBox({text, caption, buttons, icon});
}

void TApplication::ShowException(const std::string& message) { dialogs_->ErrorReport(title_, message); }

void TApplication::HandleException(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        ShowException(error.what());
    } catch (...) {
        ShowException("");
    }
}

std::unique_ptr<IModalDialogs> TApplication::SetDialogs(std::unique_ptr<IModalDialogs> dialogs) {
    std::swap(dialogs_, dialogs);
    return dialogs;
}

void TApplication::DestroyForms() {
    // Forms go in reverse order of creation, the main form last.
    while (!forms_.empty()) forms_.pop_back();
    mainForm_ = nullptr;
    terminated_ = false;
}
