// The yardstick for the Linux program's start-up: the main window's design built as plainly as Qt
// Widgets allow, with no components layer, no language file and no tooltips. The same window
// (the design's, with the row of undo, redo, changes and problems buttons below it), the same
// visible controls at the same places and sizes, in the face and pixel size the program takes
// (platform/qt/QtFont.cpp), under Qt's default style; group boxes stand for the frames the
// program draws itself. It reads the handling file named on its command line and lists the
// names of the file's first section, as the program lists them at start: in a QListWidget filled
// in one go (addItems) with rows of 13 pixels, which is what a plain Qt program would do. Every
// control is made at its final place and size, in the focus order. Left out, as nothing of them
// is on the screen at start: the kind editors and the language file list the program keeps
// hidden, its other windows and its window icon. Nor does it check the file: where the program
// finds problems (a file too long for the game) it opens its problems window too.
//
// With WENDRIX_EXIT_WHEN_SHOWN set, the program ends once its window is shown and painted: the
// first time the event loop has nothing left to do after the window's first paint, the same end
// point as the program's (see platform/qt/QtWidgetSet.cpp).
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <initializer_list>

namespace {

// The program's end point (see ExitWhenShown in platform/qt/QtWidgetSet.cpp): after the window's
// first paint a timer of no interval ticks once a round of the event loop, and a round in which
// no other event came to any object ends the program at once.
class ExitWhenShown : public QObject {
public:
    ExitWhenShown(QWidget& window, QObject* parent) : QObject(parent), window_(window) {
        idle_.setInterval(0);
        connect(&idle_, &QTimer::timeout, this, [this] {
            if (!busy_) std::_Exit(0);
            busy_ = false;
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &idle_) return false;
        busy_ = true;
        if (event->type() == QEvent::Paint && watched == &window_ && window_.isVisible() && !idle_.isActive())
            idle_.start();
        return false;
    }

private:
    QWidget& window_;
    QTimer idle_;
    bool busy_ = true;
};

// The face the program takes: the design's "MS Sans Serif" from fonts-wine, which fontconfig
// hides as a bitmap face unless added by the program, else Liberation Sans condensed to the
// bitmap face's widths; 11 pixels high either way.
QFont DesignFont() {
    if (!QFontDatabase::hasFamily("MS Sans Serif"))
        for (const char* file : {"/usr/share/wine/fonts/ms_sans_serif.ttf", "/usr/lib/wine/fonts/ms_sans_serif.ttf"})
            if (QFile::exists(file) && QFontDatabase::addApplicationFont(file) >= 0) break;
    QFont font(QFontDatabase::hasFamily("MS Sans Serif") ? "MS Sans Serif" : "Liberation Sans");
    font.setPixelSize(11);
    if (font.family() != "MS Sans Serif") font.setStretch(92);
    return font;
}

// Rows of the design's 13 pixels in the list box, whatever the style would give.
class RowsOf13 : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), 13};
    }
};

// The texts of the design are written in UTF-8 here.
QLabel* Label(QWidget* parent, const char* caption, int left, int top) {
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(left, top, label->fontMetrics().horizontalAdvance(label->text()), 13);
    return label;
}

QGroupBox* Frame(QWidget* parent, const char* caption, int left, int top, int width, int height) {
    auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
    frame->setGeometry(left, top, width, height);
    return frame;
}

// A value editor with its label 3 pixels above it.
QLineEdit* Editor(QWidget* parent, const char* caption, int left, int top, int width) {
    Label(parent, caption, left, top - 16);
    auto* editor = new QLineEdit(parent);
    editor->setGeometry(left, top, width, 21);
    return editor;
}

QComboBox* Choice(QWidget* parent, bool editable, int left, int top, int width,
                  std::initializer_list<const char*> items) {
    auto* box = new QComboBox(parent);
    box->setEditable(editable);
    for (const char* item : items) box->addItem(QString::fromUtf8(item));
    box->setGeometry(left, top, width, 21);
    return box;
}

QPushButton* Button(QWidget* parent, const char* caption, int left, int top, int width) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setGeometry(left, top, width, 25);
    return button;
}

// The names of the first section's records: the lines after the first comment block up to the
// next comment, each name the line's first token, at most 14 characters of it. The file's
// bytes are code page 1252, which Latin-1 matches for every letter a name has.
QStringList FirstSectionNames(const QString& path) {
    QStringList names;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return names;
    const QByteArray bytes = file.readAll();
    enum { BeforeComments, InComments, InSection } state = BeforeComments;
    qsizetype at = 0;
    while (at < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', at);
        if (end < 0) end = bytes.size();
        const bool comment = bytes[at] == ';';
        if (state == BeforeComments && comment) state = InComments;
        if (state == InComments && !comment) state = InSection;
        if (state == InSection) {
            if (comment) break;
            qsizetype stop = at;
            while (stop < end && stop - at < 14 && bytes[stop] != ' ' && bytes[stop] != '\t' && bytes[stop] != '\r')
                ++stop;
            names << QString::fromLatin1(bytes.constData() + at, stop - at);
        }
        at = end + 1;
    }
    return names;
}

// The main window's design, each level in its focus order.
void BuildMainWindow(QWidget& form, const QStringList& names) {
    form.setWindowTitle("GTA VC - Wendrix v1.0");
    // The program's outer 676 by 418 pixels less the frame it reckons a sizeable window has (4
    // pixels a side, 19 for the caption): Qt sizes the client area.
    form.move(90, 120);
    form.resize(668, 391);
    form.setFont(DesignFont());

    Label(&form, "Sprache", 552, 304);
    Choice(&form, false, 8, 8, 129, {"Autos", "Boote", "Motorräder", "Flugzeuge"});
    auto* list = new QListWidget(&form);
    list->setGeometry(8, 32, 129, 313);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    list->setItemDelegate(new RowsOf13(list));

    QGroupBox* record = Frame(&form, "", 144, 8, 513, 289);
    Label(record, "Fahrtyp", 352, 8);
    Label(record, "Motortyp", 424, 8);
    Editor(record, "Masse", 8, 24, 57);
    QGroupBox* size = Frame(record, "Größe", 8, 48, 65, 145);
    Editor(size, "X-Achse", 8, 32, 41);
    Editor(size, "Y-Achse", 8, 72, 41);
    Editor(size, "Z-Achse", 8, 112, 41);
    QGroupBox* centre = Frame(record, "Schwerpunkt", 80, 48, 73, 145);
    Editor(centre, "X-Achse", 8, 32, 41);
    Editor(centre, "Y-Achse", 8, 72, 41);
    Editor(centre, "Z-Achse", 8, 112, 41);
    Editor(record, "Tiefgang (Wasser)", 136, 216, 89);
    QGroupBox* grip = Frame(record, "Bodenhaftung", 160, 48, 89, 145);
    Editor(grip, "Bodenhafung", 8, 32, 41);
    Editor(grip, "Verlust", 8, 72, 41);
    Editor(grip, "Neigung", 8, 112, 41);
    Editor(record, "Gänge", 304, 24, 41);
    Editor(record, "Höchstgeschw.", 80, 24, 89);
    Editor(record, "Beschleunigung", 192, 24, 97);
    Choice(record, false, 352, 24, 65, {"F", "R", "4"});
    Choice(record, false, 424, 24, 65, {"P", "D", "E"});
    QGroupBox* brakes = Frame(record, "Bremsen", 256, 48, 57, 145);
    Editor(brakes, "Stärke", 8, 36, 41);
    Editor(brakes, "Neigung", 8, 76, 41);
    auto* abs = new QCheckBox("ABS", brakes);
    abs->setGeometry(8, 112, 41, 17);
    Editor(record, "Lenkung", 264, 216, 73);
    QGroupBox* suspension = Frame(record, "Aufhängung", 320, 48, 169, 145);
    Editor(suspension, "Stärke", 8, 36, 73);
    Editor(suspension, "Dämpfung", 8, 76, 73);
    Editor(suspension, "obere Grenze", 88, 36, 73);
    Editor(suspension, "untere Grenze", 88, 76, 73);
    Editor(suspension, "relative Neigung", 8, 116, 73);
    Editor(suspension, "ANTI-DIVE", 88, 116, 73);
    Editor(record, "Türaufmach-Abstand", 368, 216, 105);
    Editor(record, "Schaden", 136, 256, 49);
    Editor(record, "Preis", 200, 256, 49);
    QGroupBox* lights = Frame(record, "Licht", 8, 200, 121, 73);
    Label(lights, "hinten", 62, 16);
    Label(lights, "vorne", 8, 16);
    Choice(lights, false, 8, 32, 49, {"lang", "klein", "groß", "breit"});
    Choice(lights, false, 64, 32, 49, {"lang", "klein", "groß", "breit"});
    Button(record, "Kopieren", 264, 256, 89);
    Button(record, "Einfügen", 368, 256, 89)->setEnabled(false);
    Button(record, "Flags", 465, 256, 40);

    Button(&form, "Daten ändern", 144, 320, 105);
    Choice(&form, true, 552, 320, 105, {"English.txt", "German.txt"});
    Button(&form, "Datensatz zurücksetzen", 408, 320, 137);
    Button(&form, "Alle zurücksetzen", 264, 320, 137);
    Button(&form, "Undo", 144, 352, 105)->setEnabled(false);
    Button(&form, "Redo", 256, 352, 105)->setEnabled(false);
    Button(&form, "Changes", 368, 352, 105);
    Button(&form, "Problems", 480, 352, 105);

    list->addItems(names);
    list->setCurrentRow(0);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    QWidget form;
    BuildMainWindow(form, FirstSectionNames(arguments.size() > 1 ? arguments[1] : QString()));
    if (qEnvironmentVariableIsSet("WENDRIX_EXIT_WHEN_SHOWN"))
        application.installEventFilter(new ExitWhenShown(form, &application));
    form.show();
    return QApplication::exec();
}
