// The Qt widget set's simple kinds of control: label, frame, editor, check box, push button and
// picture (the lists are in QtLists.cpp). What the program sets raises none of their signals for
// the user's actions.
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <functional>
#include <limits>
#include <utility>

#include "platform/JpegImage.h"
#include "platform/qt/QtFont.h"
#include "platform/qt/QtWidgetSetPrivate.h"

namespace qtws {

namespace {

// Only the weight is set: every other property of the font still comes from the window, and
// follows it when the window's font changes with the scale.
void SetBoldFont(QWidget& widget, bool bold) {
    QFont font;
    if (bold) font.setWeight(QFont::Bold);
    widget.setFont(font);
}

// A label's text struck a second time, a pixel to the right, where its bold face has no bold
// letters (see NeedsOverstrike).
class LabelWidget : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        if (!NeedsOverstrike(font())) return;
        QPainter painter(this);
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
        painter.drawText(contentsRect().translated(1, 0), static_cast<int>(alignment()), text());
    }
};

class QtLabel : public QtWidgetBase<ILabelWidget> {
public:
    explicit QtLabel(QWidget* parent) : QtWidgetBase(new LabelWidget(parent)) {
        As<QLabel>().setTextFormat(Qt::PlainText);
    }
    void SetCaption(const std::string& caption) override { As<QLabel>().setText(FromCp1252(caption)); }
    int TextWidth(const std::string& text) const override {
        const QLabel& label = As<QLabel>();
        return label.fontMetrics().horizontalAdvance(FromCp1252(text)) + (NeedsOverstrike(label.font()) ? 1 : 0);
    }
    void SetBold(bool bold) override { SetBoldFont(As<QLabel>(), bold); }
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

// A check box whose caption is struck a second time, a pixel to the right, where its bold face
// has no bold letters (see NeedsOverstrike).
class CheckBoxWidget : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent* event) override {
        QCheckBox::paintEvent(event);
        if (!NeedsOverstrike(font())) return;
        QStyleOptionButton option;
        initStyleOption(&option);
        const QRect caption = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this).translated(1, 0);
        QPainter painter(this);
        style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, option.palette,
                              isEnabled(), text(), QPalette::WindowText);
    }
};

class QtCheckBox : public QtWidgetBase<ICheckBoxWidget> {
public:
    QtCheckBox(QWidget* parent, IWidgetEvents& events) : QtWidgetBase(new CheckBoxWidget(parent)) {
        auto* box = &As<QCheckBox>();
        new FocusWatcher(box);
        // clicked, unlike toggled, comes only from the mouse or the space bar.
        QObject::connect(box, &QCheckBox::clicked, box, [&events] { events.UserToggled(); });
    }
    void SetCaption(const std::string& caption) override { As<QCheckBox>().setText(FromCp1252(caption)); }
    bool Checked() const override { return As<QCheckBox>().isChecked(); }
    void SetChecked(bool checked) override { As<QCheckBox>().setChecked(checked); }
    void SetBold(bool bold) override { SetBoldFont(As<QCheckBox>(), bold); }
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

}  // namespace

std::unique_ptr<ILabelWidget> MakeLabel(QWidget* parent) { return std::make_unique<QtLabel>(parent); }
std::unique_ptr<IFrameWidget> MakeFrame(QWidget* parent) { return std::make_unique<QtFrame>(parent); }
std::unique_ptr<IEditWidget> MakeEdit(QWidget* parent, IWidgetEvents& events) {
    return std::make_unique<QtEdit>(parent, events);
}
std::unique_ptr<ICheckBoxWidget> MakeCheckBox(QWidget* parent, IWidgetEvents& events) {
    return std::make_unique<QtCheckBox>(parent, events);
}
std::unique_ptr<IButtonWidget> MakeButton(QWidget* parent, IWidgetEvents& events) {
    return std::make_unique<QtButton>(parent, events);
}
std::unique_ptr<IImageWidget> MakeImage(QWidget* parent, IWidgetEvents& events) {
    return std::make_unique<QtImage>(parent, events);
}

}  // namespace qtws
