// The widget set on Qt Widgets: every kind of control, the window, the application and its
// look. The widgets report the user's own actions only; what the program sets is done under a
// guard so that Qt's signals for it are not taken for the user's.
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFocusEvent>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <functional>
#include <limits>
#include <utility>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/JpegImage.h"
#include "platform/Resources.h"
#include "platform/Widgets.h"
#include "platform/qt/QtFont.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWidgets.h"

namespace {

// ---------------------------------------------------------------- registry and clicks

// Which wrapper shows which QWidget, so a focus move between QWidgets can be told in the
// widgets the components know.
QHash<const QWidget*, IWidget*>& Registry() {
    static QHash<const QWidget*, IWidget*> registry;
    return registry;
}

// The registered widget that shows `widget` or holds it (a list's viewport, a box's editor).
IWidget* RegisteredAncestor(const QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget())
        if (IWidget* found = Registry().value(widget, nullptr)) return found;
    return nullptr;
}

// The click whose press moved the focus out of a control that then took it back is dropped:
// its press, a double click that belongs to it, and its release if that still comes. Any new
// press is another click, so nothing of a dropped click can reach the user's next one, in
// whatever order the press, a message box and the release came.
bool pressToSwallow = false;
bool swallowingClick = false;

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

// ---------------------------------------------------------------- the common part

template <class Interface>
class QtWidgetBase : public Interface, public IQtWidget {
public:
    explicit QtWidgetBase(QWidget* widget) : widget_(widget) { Registry().insert(widget, this); }
    ~QtWidgetBase() override {
        Registry().remove(widget_.data());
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
};

QWidget* QtParent(IWidget& parent) { return dynamic_cast<IQtWidget&>(parent).QtWidget(); }

// A control that the user can move the focus to and from: its focus loss to another control
// of the same window goes to the window's form, and a refused move by a mouse press drops that
// press's click. A focus lost to a message box, a popup or another window is no move.
class FocusWatcher : public QObject {
public:
    explicit FocusWatcher(QWidget* widget) : QObject(widget), widget_(widget) {
        widget->setFocusPolicy(Qt::StrongFocus);
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget_ && event->type() == QEvent::FocusOut) Left(static_cast<QFocusEvent*>(event)->reason());
        return false;
    }

private:
    void Left(Qt::FocusReason reason);
    QWidget* widget_;
};

// ---------------------------------------------------------------- the kinds of control

class QtLabel : public QtWidgetBase<ILabelWidget> {
public:
    explicit QtLabel(QWidget* parent) : QtWidgetBase(new QLabel(parent)) {
        As<QLabel>().setTextFormat(Qt::PlainText);
    }
    void SetCaption(const std::string& caption) override { As<QLabel>().setText(FromCp1252(caption)); }
    int TextWidth(const std::string& text) const override {
        return As<QLabel>().fontMetrics().horizontalAdvance(FromCp1252(text));
    }
};

// A frame as the design's desktop draws it: an etched rectangle whose top edge runs through
// the middle of the caption, the caption 8 pixels from the left (see FrameCaptionLeft). Drawn
// here rather than by a style sheet, which would cut the window's font off from every control
// inside the frame.
class FrameWidget : public QWidget {
public:
    using QWidget::QWidget;
    void SetCaption(const QString& caption) {
        caption_ = caption;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QFontMetrics metrics = fontMetrics();
        const int edge = metrics.height() / 2 - 1;
        const int width = this->width() - 1;
        const int height = this->height() - 1;
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(0, edge, width - 1, height - edge - 1);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawRect(1, edge + 1, width - 1, height - edge - 1);
        if (caption_.isEmpty()) return;
        const int captionWidth = metrics.horizontalAdvance(caption_);
        const QRect text(FrameCaptionLeft(this->width(), captionWidth), 0, captionWidth, metrics.height());
        painter.fillRect(text, palette().color(QPalette::Window));
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption_);
    }

private:
    QString caption_;
};

class QtFrame : public QtWidgetBase<IFrameWidget> {
public:
    explicit QtFrame(QWidget* parent) : QtWidgetBase(new FrameWidget(parent)) {}
    void SetCaption(const std::string& caption) override { As<FrameWidget>().SetCaption(FromCp1252(caption)); }
};

class QtEdit : public QtWidgetBase<IEditWidget> {
public:
    QtEdit(QWidget* parent, IWidgetEvents& events) : QtWidgetBase(new QLineEdit(parent)) {
        auto* edit = &As<QLineEdit>();
        new FocusWatcher(edit);
        // A token of the handling file may be of any length; the editor holds it whole.
        edit->setMaxLength(std::numeric_limits<int>::max());
        // textEdited, unlike textChanged, is the user's alone.
        QObject::connect(edit, &QLineEdit::textEdited, edit, [&events] { events.UserChangedText(); });
    }
    std::string Text() const override { return ToCp1252(As<QLineEdit>().text()); }
    void SetText(const std::string& text) override {
        As<QLineEdit>().setText(FromCp1252(text));
        As<QLineEdit>().setCursorPosition(0);
    }
};

class QtCheckBox : public QtWidgetBase<ICheckBoxWidget> {
public:
    QtCheckBox(QWidget* parent, IWidgetEvents& events) : QtWidgetBase(new QCheckBox(parent)) {
        auto* box = &As<QCheckBox>();
        new FocusWatcher(box);
        // clicked, unlike toggled, comes only from the mouse or the space bar.
        QObject::connect(box, &QCheckBox::clicked, box, [&events] { events.UserToggled(); });
    }
    void SetCaption(const std::string& caption) override { As<QCheckBox>().setText(FromCp1252(caption)); }
    bool Checked() const override { return As<QCheckBox>().isChecked(); }
    void SetChecked(bool checked) override { As<QCheckBox>().setChecked(checked); }
};

// Return and the keypad's Enter belong to the window (see FormWidget): the widget does nothing
// with them and hands them on to its parent. A default push button would click itself, and an
// editable drop-down take its typed text for a choice.
class ReturnToWindow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        // Filtered but not accepted: Qt offers the key to the parents next.
        event->ignore();
        return true;
    }
};

class QtButton : public QtWidgetBase<IButtonWidget> {
public:
    QtButton(QWidget* parent, IWidgetEvents& events) : QtWidgetBase(new QPushButton(parent)) {
        auto* button = &As<QPushButton>();
        new FocusWatcher(button);
        button->setAutoDefault(false);
        button->installEventFilter(new ReturnToWindow(button));
        QObject::connect(button, &QPushButton::clicked, button, [&events] { events.UserClicked(); });
    }
    void SetCaption(const std::string& caption) override { As<QPushButton>().setText(FromCp1252(caption)); }
    void SetDefault(bool isDefault) override { As<QPushButton>().setDefault(isDefault); }
};

// Rows of the design's height in list boxes and drop-down lists, whatever the style would give.
class FixedRowHeight : public QStyledItemDelegate {
public:
    FixedRowHeight(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

private:
    int height_;
};
constexpr int ItemHeight = 13;

QStringList QtTextsOf(const std::vector<std::string>& lines) {
    QStringList texts;
    for (const std::string& line : lines) texts << FromCp1252(line);
    return texts;
}

class QtListBox : public QtWidgetBase<IListWidget> {
public:
    QtListBox(QWidget* parent, IWidgetEvents& events) : QtWidgetBase(new QListWidget(parent)) {
        auto* list = &As<QListWidget>();
        new FocusWatcher(list);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setUniformItemSizes(true);
        list->setItemDelegate(new FixedRowHeight(ItemHeight, list));
        QObject::connect(list, &QListWidget::itemSelectionChanged, list, [this, &events] {
            if (programSetting_ > 0) return;
            const int index = ItemIndex();
            // A single-selection list never loses its selection to the user (Ctrl+click).
            if (index < 0 && lastIndex_ >= 0) {
                SetItemIndex(lastIndex_);
                return;
            }
            lastIndex_ = index;
            events.UserChose(index);
        });
    }
    void SetItems(const std::vector<std::string>& items) override {
        ProgramChange change(programSetting_);
        As<QListWidget>().clear();
        As<QListWidget>().addItems(QtTextsOf(items));
        lastIndex_ = ItemIndex();
    }
    void AddItem(const std::string& item) override {
        ProgramChange change(programSetting_);
        As<QListWidget>().addItem(FromCp1252(item));
    }
    int ItemIndex() const override {
        const auto selected = As<QListWidget>().selectionModel()->selectedIndexes();
        return selected.isEmpty() ? -1 : selected.front().row();
    }
    void SetItemIndex(int index) override {
        ProgramChange change(programSetting_);
        auto& list = As<QListWidget>();
        if (index < 0 || index >= list.count()) {
            list.clearSelection();
            list.setCurrentRow(-1, QItemSelectionModel::Clear);
        } else {
            list.setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
        }
        lastIndex_ = ItemIndex();
    }
    std::string Text() const override {
        const QListWidgetItem* item = As<QListWidget>().currentItem();
        return item != nullptr && ItemIndex() >= 0 ? ToCp1252(item->text()) : std::string();
    }
    void SetText(const std::string&) override {}

private:
    int programSetting_ = 0;
    int lastIndex_ = -1;
};

// As on the design's desktop, the wheel acts only on the control that has the focus: over a
// drop-down that has not, it would change the selection without the focus ever leaving the
// editor the user typed into, and so without that editor's check.
class WheelOnlyWhenFocused : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel) return QObject::eventFilter(watched, event);
        return !static_cast<QWidget*>(parent())->hasFocus();
    }
};

class QtComboBox : public QtWidgetBase<IListWidget> {
public:
    QtComboBox(QWidget* parent, bool editable, IWidgetEvents& events) : QtWidgetBase(new QComboBox(parent)) {
        auto* box = &As<QComboBox>();
        new FocusWatcher(box);
        box->setEditable(editable);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setItemDelegate(new FixedRowHeight(ItemHeight, box));
        box->installEventFilter(new WheelOnlyWhenFocused(box));
        if (editable) {
            // Nothing completes the typed text into an item either.
            box->setCompleter(nullptr);
            // Typing is no choice, and Return does not make it one. The keyboard's keys reach
            // the box, which hands them on to its text field directly, past the field's own
            // filters: both get one.
            box->installEventFilter(new ReturnToWindow(box));
            box->lineEdit()->installEventFilter(new ReturnToWindow(box->lineEdit()));
        }
        QObject::connect(box, &QComboBox::currentIndexChanged, box, [this, &events](int index) {
            if (programSetting_ == 0) events.UserChose(index);
        });
    }
    void SetItems(const std::vector<std::string>& items) override {
        ProgramChange change(programSetting_);
        As<QComboBox>().clear();
        As<QComboBox>().addItems(QtTextsOf(items));
    }
    void AddItem(const std::string& item) override {
        ProgramChange change(programSetting_);
        As<QComboBox>().addItem(FromCp1252(item));
    }
    int ItemIndex() const override { return As<QComboBox>().currentIndex(); }
    void SetItemIndex(int index) override {
        ProgramChange change(programSetting_);
        As<QComboBox>().setCurrentIndex(index);
    }
    std::string Text() const override { return ToCp1252(As<QComboBox>().currentText()); }
    void SetText(const std::string& text) override {
        ProgramChange change(programSetting_);
        if (As<QComboBox>().isEditable()) As<QComboBox>().setEditText(FromCp1252(text));
    }

private:
    int programSetting_ = 0;
};

// A label that turns a press and release of the left button on it into a click. It takes
// the mouse events itself, so they do not pass on to the window beneath.
class PictureWidget : public QLabel {
public:
    PictureWidget(QWidget* parent, std::function<void()> clicked) : QLabel(parent), clicked_(std::move(clicked)) {
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setScaledContents(false);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        if (event->button() == Qt::LeftButton) pressed_ = true;
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        event->accept();
        if (event->button() != Qt::LeftButton) return;
        const bool click = pressed_ && rect().contains(event->position().toPoint());
        pressed_ = false;
        if (click) clicked_();
    }

private:
    std::function<void()> clicked_;
    bool pressed_ = false;
};

class QtImage : public QtWidgetBase<IImageWidget> {
public:
    QtImage(QWidget* parent, IWidgetEvents& events)
        : QtWidgetBase(new PictureWidget(parent, [&events] { events.UserClicked(); })) {}
    void SetPicture(const TDecodedImage& picture) override {
        // QImage only borrows the buffer given to it; the copy owns its pixels.
        const QImage image = QImage(picture.Rgb.data(), picture.Width, picture.Height, picture.Width * 3,
                                    QImage::Format_RGB888)
                                 .copy();
        As<QLabel>().setPixmap(QPixmap::fromImage(image));
    }
};

// ---------------------------------------------------------------- the window

// The form's top-level widget: a close asked for by the window system (the title bar's close
// button) goes through the form's own close, which decides and hides the window itself. Return
// and Escape that no control took come up to it and go to the form.
class FormWidget : public QWidget {
public:
    explicit FormWidget(IFormEvents& events) : events_(events) { setAttribute(Qt::WA_DeleteOnClose, false); }
    IFormEvents& Events() const { return events_; }
    bool closing = false;

protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        if (!closing) events_.CloseRequested();
    }
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        if (event->modifiers() == Qt::ControlModifier && key >= Qt::Key_A && key <= Qt::Key_Z) {
            if (events_.UserPressedShortCut(static_cast<char>('A' + (key - Qt::Key_A)))) return event->accept();
            return QWidget::keyPressEvent(event);
        }
        const bool dialogKey = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
        if (!dialogKey || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return QWidget::keyPressEvent(event);
        event->accept();
        events_.UserPressedDialogKey(key == Qt::Key_Escape ? TDialogKey::Escape : TDialogKey::Return);
    }

private:
    IFormEvents& events_;
};

class QtForm : public QtWidgetBase<IFormWidget> {
public:
    explicit QtForm(IFormEvents& events)
        : QtWidgetBase(new FormWidget(events)),
          font_(new DesignFont(As<QWidget>(), [&events] { events.ScaleChanged(); })) {}
    ~QtForm() override { As<FormWidget>().closing = true; }

    // Place and client size: the window system adds its own frame.
    void SetBounds(int left, int top, int width, int height) override {
        QWidget& window = As<QWidget>();
        window.move(left, top);
        // A fixed frame keeps the user from resizing; the program still sets its size here.
        if (style_ == TBorderStyle::bsSingle)
            window.setFixedSize(width, height);
        else
            window.resize(width, height);
    }
    void SetCaption(const std::string& caption) override { As<QWidget>().setWindowTitle(FromCp1252(caption)); }
    void SetBorderStyle(TBorderStyle style) override {
        style_ = style;
        QWidget& window = As<QWidget>();
        window.setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, style == TBorderStyle::bsSingle);
        window.setWindowFlag(Qt::WindowMaximizeButtonHint, style != TBorderStyle::bsSingle);
        if (style != TBorderStyle::bsSingle) window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    int ClientWidth() const override { return As<QWidget>().width(); }
    int ClientHeight() const override { return As<QWidget>().height(); }
    void SetFont(const TFont& font) override {
        font_->Set(FromCp1252(font.Name), font.Height < 0 ? -font.Height : font.Height);
    }
    void SetIcon(const std::string& resource) override {
        const std::string bytes = ReadResource(resource);
        QPixmap icon;
        icon.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<uint>(bytes.size()));
        As<QWidget>().setWindowIcon(QIcon(icon));
    }
    void SetFocusChain(const std::vector<IWidget*>& chain) override {
        for (std::size_t i = 1; i < chain.size(); ++i)
            QWidget::setTabOrder(QtParent(*chain[i - 1]), QtParent(*chain[i]));
    }
    void RunModal() override {
        QWidget& window = As<QWidget>();
        window.setWindowModality(Qt::ApplicationModal);
        window.show();
        QEventLoop loop;
        modalLoop_ = &loop;
        loop.exec(QEventLoop::DialogExec);
        modalLoop_ = nullptr;
        window.setWindowModality(Qt::NonModal);
    }
    void EndModal() override {
        if (modalLoop_ != nullptr) modalLoop_->quit();
    }

private:
    TBorderStyle style_ = TBorderStyle::bsSizeable;
    QEventLoop* modalLoop_ = nullptr;
    // Owned by the window.
    DesignFont* font_;
};

void FocusWatcher::Left(Qt::FocusReason reason) {
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
    const QWidget* next = QApplication::focusWidget();
    if (next == nullptr || next->window() != widget_->window()) return;
    IWidget* from = Registry().value(widget_, nullptr);
    IWidget* to = RegisteredAncestor(next);
    auto* window = dynamic_cast<FormWidget*>(widget_->window());
    if (from == nullptr || to == nullptr || from == to || window == nullptr) return;
    if (!window->Events().UserMovedFocus(*from, *to) && reason == Qt::MouseFocusReason) pressToSwallow = true;
}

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

class QtWidgetSet : public IWidgetSet {
public:
    QtWidgetSet(int& argc, char** argv) : qt_(argc, argv) {
        // Closing the main form ends the program, not the closing of whatever window was last.
        QApplication::setQuitOnLastWindowClosed(false);
        qt_.installEventFilter(&pressFilter_);
        QApplication::setStyle(new DesktopStyle);
        // The design's font is the classic desktop's "MS Sans Serif".
        PrepareDesignFont();
    }

    std::unique_ptr<IFormWidget> CreateForm(IFormEvents& events) override { return std::make_unique<QtForm>(events); }
    std::unique_ptr<ILabelWidget> CreateLabel(IWidget& parent) override {
        return std::make_unique<QtLabel>(QtParent(parent));
    }
    std::unique_ptr<IFrameWidget> CreateFrame(IWidget& parent) override {
        return std::make_unique<QtFrame>(QtParent(parent));
    }
    std::unique_ptr<IEditWidget> CreateEdit(IWidget& parent, IWidgetEvents& events) override {
        return std::make_unique<QtEdit>(QtParent(parent), events);
    }
    std::unique_ptr<ICheckBoxWidget> CreateCheckBox(IWidget& parent, IWidgetEvents& events) override {
        return std::make_unique<QtCheckBox>(QtParent(parent), events);
    }
    std::unique_ptr<IButtonWidget> CreateButton(IWidget& parent, IWidgetEvents& events) override {
        return std::make_unique<QtButton>(QtParent(parent), events);
    }
    std::unique_ptr<IListWidget> CreateList(IWidget& parent, TListKind kind, IWidgetEvents& events) override {
        if (kind == TListKind::ListBox) return std::make_unique<QtListBox>(QtParent(parent), events);
        return std::make_unique<QtComboBox>(QtParent(parent), kind == TListKind::DropDown, events);
    }
    std::unique_ptr<IImageWidget> CreateImage(IWidget& parent, IWidgetEvents& events) override {
        return std::make_unique<QtImage>(QtParent(parent), events);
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
    MousePressFilter pressFilter_;
};

}  // namespace

QWidget* QtWidgetOf(const TControl& control) {
    const auto* widget = dynamic_cast<const IQtWidget*>(control.Widget());
    return widget != nullptr ? widget->QtWidget() : nullptr;
}

std::unique_ptr<IWidgetSet> CreateDesktopWidgetSet(int& argc, char** argv) {
    return std::make_unique<QtWidgetSet>(argc, argv);
}
