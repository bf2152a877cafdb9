#include "platform/qt/QtFont.h"

#include <QEvent>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace {

// Where Debian's fonts-wine keeps its "MS Sans Serif": bitmap strikes of the design's metrics
// that fontconfig hides, as it hides every bitmap font, unless the program adds them itself.
constexpr const char* DesignFontFiles[] = {
    "/usr/share/wine/fonts/ms_sans_serif.ttf",
    "/usr/lib/wine/fonts/ms_sans_serif.ttf",
};

// Liberation Sans, the first stand-in, runs a few per cent wider than the bitmap face, and a
// tenth wider in the odd word ("Small" in the design's narrowest drop-downs): condensed to this
// it is nowhere wider than the design's texts.
constexpr int StandInStretch = 92;

// Qt picks a bitmap face's strike by the window's logical pixel size and only places its
// glyphs at the screen's scale: at any ratio but 1 the letters come out at the strike's size,
// small and spaced apart. A scalable face is drawn at the screen's own pixel size.
bool DrawsSharply(const QString& family, qreal devicePixelRatio) {
    return QFontDatabase::isSmoothlyScalable(family) || qFuzzyCompare(devicePixelRatio, 1.0);
}

// The family itself when the system has it and draws it sharply at this ratio, else its first
// such substitute; failing that, the first of them the system has at all.
QString FaceFor(const QString& family, qreal devicePixelRatio) {
    const QStringList candidates = QStringList{family} + QFont::substitutes(family);
    for (const QString& candidate : candidates)
        if (QFontDatabase::hasFamily(candidate) && DrawsSharply(candidate, devicePixelRatio)) return candidate;
    for (const QString& candidate : candidates)
        if (QFontDatabase::hasFamily(candidate)) return candidate;
    return family;
}

void AddDesignFace() {
    if (QFontDatabase::hasFamily("MS Sans Serif")) return;
    for (const char* file : DesignFontFiles)
        if (QFile::exists(file) && QFontDatabase::addApplicationFont(file) >= 0) return;
}

}  // namespace

void PrepareDesignFont() {
    AddDesignFace();
    // Where neither the design's face nor its metric twin can be had, or where a bitmap face
    // would not draw sharply, a face of Arial's narrow metrics keeps the texts in the layout.
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arial", "DejaVu Sans Condensed"});
}

DesignFont::DesignFont(QWidget& window, std::function<void()> faceChanged)
    : QObject(&window), window_(window), faceChanged_(std::move(faceChanged)) {
    window.installEventFilter(this);
}

void DesignFont::Set(const QString& family, int pixelSize) {
    family_ = family;
    pixelSize_ = pixelSize;
    Apply(window_.devicePixelRatioF());
}

bool DesignFont::eventFilter(QObject* watched, QEvent* event) {
    // The window may come up on another screen than the one its font was chosen for.
    if (watched == &window_ && event->type() == QEvent::Show) {
        WatchScreenChanges();
        if (Apply(window_.devicePixelRatioF())) faceChanged_();
    }
    return QObject::eventFilter(watched, event);
}

bool DesignFont::Apply(qreal devicePixelRatio) {
    if (family_.isEmpty()) return false;
    QFont font(FaceFor(family_, devicePixelRatio));
    // A scalable face at the design's character height has the bitmap face's letter heights.
    font.setPixelSize(pixelSize_);
    if (font.family() != family_) font.setStretch(StandInStretch);
    const QFont current = window_.font();
    if (current.family() == font.family() && current.pixelSize() == font.pixelSize() &&
        current.stretch() == font.stretch())
        return false;
    window_.setFont(font);
    return true;
}

// The native window exists from the first show on, and is made anew after a destroy.
void DesignFont::WatchScreenChanges() {
    QWindow* handle = window_.windowHandle();
    if (handle == nullptr || handle == watchedWindow_) return;
    watchedWindow_ = handle;
    connect(handle, &QWindow::screenChanged, this, [this](QScreen* screen) {
        if (screen != nullptr && Apply(screen->devicePixelRatio())) faceChanged_();
    });
}

// Qt reports the weight asked for even where it draws the face's regular strike: what tells is
// that the face is a bitmap one and its style no bold one.
bool NeedsOverstrike(const QFont& font) {
    if (!font.bold()) return false;
    const QFontInfo face(font);
    return !QFontDatabase::isSmoothlyScalable(face.family(), face.styleName()) &&
           !face.styleName().contains(QLatin1String("Bold"), Qt::CaseInsensitive);
}
