// The Qt widget set's window: the form's top-level widget, its close and dialog keys, its
// frame, font and icon, and the modal loop.
#include <QCloseEvent>
#include <QEventLoop>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>

#include "platform/Resources.h"
#include "platform/qt/QtFont.h"
#include "platform/qt/QtWidgetSetPrivate.h"

namespace qtws {

// The event is always ignored, so the window system never closes the form itself: the form's
// events decide through CloseRequested. Once `closing` is set, a close is dropped without telling
// them.
void FormWidget::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (!closing) events_.CloseRequested();
}

void FormWidget::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool dialogKey = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
    // Keypad Enter carries the keypad modifier, so that bit is masked out. Return, Enter or Escape
    // with any other modifier, and every other key, take Qt's usual handling.
    if (!dialogKey || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return QWidget::keyPressEvent(event);
    event->accept();
    events_.UserPressedDialogKey(key == Qt::Key_Escape ? TDialogKey::Escape : TDialogKey::Return);
}

namespace {

class QtForm : public QtWidgetBase<IFormWidget> {
public:
    // The DesignFont is a child object of the window, which deletes it. Each later change of face
    // is reported as ScaleChanged.
    explicit QtForm(IFormEvents& events)
        : QtWidgetBase(new FormWidget(events)),
          font_(new DesignFont(As<QWidget>(), [&events] { events.ScaleChanged(); })) {}
    // From here on, a close event the widget gets is not passed to the events.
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
        // Lifts the maximum that setFixedSize left from an earlier single border.
        if (style != TBorderStyle::bsSingle) window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    int ClientWidth() const override { return As<QWidget>().width(); }
    int ClientHeight() const override { return As<QWidget>().height(); }
    void SetFont(const TFont& font) override {
        // A negative height is taken by its size, so -11 gives a pixel size of 11.
        font_->Set(FromCp1252(font.Name), font.Height < 0 ? -font.Height : font.Height);
    }
    void SetIcon(const std::string& resource) override {
        const std::string bytes = ReadResource(resource);
        QPixmap icon;
        icon.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<uint>(bytes.size()));
        As<QWidget>().setWindowIcon(QIcon(icon));
    }
    void SetFocusChain(const std::vector<IWidget*>& chain) override {
        // Links each neighbouring pair in order. A chain of fewer than two entries sets nothing.
        for (std::size_t i = 1; i < chain.size(); ++i)
            QWidget::setTabOrder(QtParent(*chain[i - 1]), QtParent(*chain[i]));
    }
    void RunModal() override {
        const GiveActivationBack activation;
        QWidget& window = As<QWidget>();
        window.setWindowModality(Qt::ApplicationModal);
        window.show();
        QEventLoop loop;
        modalLoop_ = &loop;
        // Runs until EndModal quits this loop. EndModal outside RunModal finds no loop and does
        // nothing.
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

}  // namespace

std::unique_ptr<IFormWidget> MakeForm(IFormEvents& events) { return std::make_unique<QtForm>(events); }

}  // namespace qtws
