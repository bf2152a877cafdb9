#include "platform/Application.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QProxyStyle>
#include <QStyleOption>
#include <utility>

#include "platform/Cp1252.h"
#include "platform/Dispatch.h"

TApplication* Application = nullptr;

namespace {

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
