// The desktop's own open dialog, answered from its own event loop as a user would.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/Application.h"
#include "tests/support/TempFolder.h"

namespace {

// Types a path into the dialog's file name box and presses Return, as a user does, once the
// dialog is there with the keyboard in that box. A box the dialog raises instead of closing (its
// "file not found") is closed and its text kept, and the dialog then cancelled, so that the test
// fails rather than waits.
class TypeIntoOpenDialog {
public:
    explicit TypeIntoOpenDialog(QString path) : path_(std::move(path)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
        timer_.start(20);
    }
    bool Typed() const { return typed_; }
    const QStringList& BoxTexts() const { return boxTexts_; }

private:
    void Answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxTexts_ << box->text();
            box->reject();
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (dialog == nullptr) return;
        if (!boxTexts_.isEmpty()) {
            dialog->reject();
            return;
        }
        if (typed_) return;
        // The dialog takes a typed name from its file name box, and QFileDialog::selectFile
        // leaves that box alone once it has the keyboard: type where the keyboard is.
        auto* fileNameBox = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (fileNameBox == nullptr || fileNameBox->window() != dialog) return;
        typed_ = true;
        fileNameBox->setText(path_);
        // Pressed from an event of its own: a box that the key raises runs its loop inside the key,
        // and this timer fires again only once its own call has returned.
        QTimer::singleShot(0, fileNameBox, [fileNameBox] { QTest::keyClick(fileNameBox, Qt::Key_Return); });
    }

    QString path_;
    QTimer timer_;
    bool typed_ = false;
    QStringList boxTexts_;
};

TEST(DesktopDialogs, TheOpenDialogGivesThePathInTheFileSystemsOwnEncoding) {
    TempFolder temp;
    const std::string folder = temp / "Spiele \xC3\x9C \xD0\x96";  // "Spiele Ü Ж" in UTF-8
    MakeFolder(folder);
    WriteFile(folder + "/gta-vc.exe", "");
    const std::unique_ptr<IModalDialogs> dialogs = CreateDesktopDialogs();

    TypeIntoOpenDialog user(QString::fromUtf8(folder + "/gta-vc.exe"));
    std::string chosen;
    ASSERT_TRUE(dialogs->OpenFile({"gta-vc.exe|gta-vc.exe"}, chosen)) << user.BoxTexts().join('\n').toStdString();
    EXPECT_TRUE(user.Typed());
    EXPECT_EQ(chosen, folder + "/gta-vc.exe");
}

// The first setup's dialog opens in the user's home folder, wherever the program was started (the
// launcher starts it in its hidden data folder).
TEST(DesktopDialogs, TheOpenDialogStartsInTheUsersHomeFolder) {
    TempFolder home;
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", QByteArray::fromStdString(home.Path()));
    const std::unique_ptr<IModalDialogs> dialogs = CreateDesktopDialogs();
    QString shown;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        shown = dialog->directory().absolutePath();
        QMetaObject::invokeMethod(dialog, "reject");
    });
    watcher.start(20);
    std::string chosen;
    EXPECT_FALSE(dialogs->OpenFile({"gta-vc.exe|gta-vc.exe"}, chosen));
    qputenv("HOME", savedHome);
    EXPECT_EQ(shown.toStdString(), QDir(QString::fromStdString(home.Path())).absolutePath().toStdString());
}

}  // namespace
