// The desktop's own message boxes, open-file dialog and error report, on Qt's dialogs: what the
// application shows unless a test puts its scripted dialogs in their place.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

#include "platform/Application.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWidgetSetPrivate.h"

namespace {

// The real boxes, on Qt's dialogs.
class QtDialogs : public IModalDialogs {
public:
    TMsgAnswer MessageBox(const TMessageBoxRequest& request) override {
        const qtws::GiveActivationBack activation;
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
        const qtws::GiveActivationBack activation;
        // The user's home, not the folder the program runs in (the launcher's hidden data folder).
        const QString chosen = QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(),
                                                            QDir::homePath(), QtFilterOf(request.Filter));
        if (chosen.isEmpty()) return false;
        // A path is a name in the file system's own encoding, not a text of the window.
        fileName = QFile::encodeName(chosen).toStdString();
        return true;
    }

    void ErrorReport(const std::string& title, const std::string& message) override {
        const qtws::GiveActivationBack activation;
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

}  // namespace

std::unique_ptr<IModalDialogs> CreateDesktopDialogs() { return std::make_unique<QtDialogs>(); }
