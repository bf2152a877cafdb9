// The desktop's own open dialog, answered by a timer as a user would.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/Application.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(DesktopDialogs, TheOpenDialogGivesThePathInTheFileSystemsOwnEncoding) {
    TempFolder temp;
    const std::string folder = temp / "Spiele \xC3\x9C \xD0\x96";  // "Spiele Ü Ж" in UTF-8
    MakeFolder(folder);
    WriteFile(folder + "/gta-vc.exe", "");
    const std::unique_ptr<IModalDialogs> dialogs = CreateDesktopDialogs();

    QTimer chooser;
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        dialog->selectFile(QString::fromUtf8(folder + "/gta-vc.exe"));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    chooser.start(20);
    std::string chosen;
    ASSERT_TRUE(dialogs->OpenFile({"gta-vc.exe|gta-vc.exe"}, chosen));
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
