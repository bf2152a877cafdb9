// The windows' font on Qt: the design's "MS Sans Serif" where Qt draws it sharply, and a
// scalable face of about its widths where it would not.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QFont;
class QWidget;
class QWindow;

// Makes the design's bitmap face known to Qt and names the faces that stand in for it.
void PrepareDesignFont();

// The bold face of a font as Qt will draw it has no bold letters: the design's bitmap face has
// no bold strike, and Qt cannot embolden a bitmap. Such text is drawn bold by striking it a
// second time one pixel to the right, as the design's desktop draws a bitmap face bold, which
// makes it a pixel wider.
bool NeedsOverstrike(const QFont& font);

// Keeps a window in the design's font at the pixel ratio of the screen it is on: the face is
// chosen when the font is set, and again when the window is shown or moves to another screen.
// `faceChanged` hears of every later change of face, as the texts take other widths then.
class DesignFont : public QObject {
public:
    DesignFont(QWidget& window, std::function<void()> faceChanged);
    void Set(const QString& family, int pixelSize);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True when the face changed.
    bool Apply(qreal devicePixelRatio);
    void WatchScreenChanges();

    QWidget& window_;
    std::function<void()> faceChanged_;
    QString family_;
    int pixelSize_ = 0;
    QPointer<QWindow> watchedWindow_;
};
