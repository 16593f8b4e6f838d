// pictures.cpp: artwork lookup and fonts.
#include "ui/qt/pictures.h"

#include "ui/qt/device_pixels.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QPainter>

namespace vz::qt {

namespace {
QString g_family = "Tahoma";
} // namespace

QString pictureName(const Picture& p) {
    // The window's layout names its pictures; a model that names none shows placeholders.
    const auto file = pictureNames().file;
    return file ? QString::fromStdString(file(p)) : QString();
}

namespace {
QString g_artworkDir;
} // namespace

void setArtworkDirectory(const QString& dir) {
    g_artworkDir = dir;
}

QImage artwork(const QString& name, int scale) {
    const QString file = name + (scale == 2 ? "@2x.png" : ".png");
    QImage img;
    if (!g_artworkDir.isEmpty()) img.load(g_artworkDir + "/" + file);
    if (img.isNull()) img.load(":/assets/img/" + file);
    if (!img.isNull()) img.setDevicePixelRatio(scale);
    return img;
}

QImage imageFor(const Picture& p, qreal dpr) {
    static QHash<QString, QImage> cache;
    QString name = pictureName(p);
    if (name.isEmpty()) return {};
    bool hi = artworkScale(dpr) == 2;
    QString key = name + (hi ? "@2x" : "") + g_artworkDir;
    auto it = cache.find(key);
    if (it != cache.end()) return *it;
    QImage img;
    if (hi) img = artwork(name, 2);
    if (img.isNull()) img = artwork(name, 1);
    if (img.isNull()) {
        img = QImage(16, 16, QImage::Format_ARGB32_Premultiplied);
        img.fill(QColor(200, 200, 200));
        QPainter painter(&img);
        painter.drawRect(0, 0, 15, 15);
    }
    cache.insert(key, img);
    return img;
}

namespace {

// The drawing for the ratio with every pixel of the key colour made transparent, made once
// per picture. Loaded on its own, not through the picture cache: only the keyed copy is kept.
QImage keyedImage(const Picture& picture, qreal dpr) {
    static QHash<QString, QImage> cache;
    const int scale = artworkScale(dpr);
    const QString key = pictureName(picture) + (scale == 2 ? "@2x" : "") + g_artworkDir;
    auto it = cache.find(key);
    if (it != cache.end()) return *it;
    QImage img = artwork(pictureName(picture), scale);
    if (img.isNull()) img = imageFor(picture, dpr);
    img = img.convertToFormat(QImage::Format_ARGB32);
    const QRgb colour = qRgb(kOverlayKey.r, kOverlayKey.g, kOverlayKey.b) & 0xFFFFFF;
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(line[x]) == 0 || (line[x] & 0xFFFFFF) == colour) line[x] = 0;
    }
    return *cache.insert(key, img);
}

} // namespace

QImage pictureSized(const Picture& p, qreal dpr, QSize device, bool keyed) {
    const QImage drawn = keyed ? keyedImage(p, dpr) : imageFor(p, dpr);
    if (drawn.isNull() || drawn.size() == device || device.isEmpty()) return drawn;
    // Kept per size: a picture meets only a size or two at one ratio (its edges rounded to
    // the device pixels where it stands).
    static QHash<QString, QImage> cache;
    const QString key = QString("%1@%2x%3 from %4x%5%6")
                            .arg(pictureName(p))
                            .arg(device.width())
                            .arg(device.height())
                            .arg(artworkScale(dpr))
                            .arg(keyed ? " keyed" : "", g_artworkDir);
    auto it = cache.find(key);
    if (it != cache.end()) return *it;
    // Premultiplied, so that smoothing blends the edge of a keyed picture into nothing
    // rather than into the key colour.
    const QImage::Format format =
        drawn.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    QImage scaled =
        drawn.convertToFormat(format).scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(1.0);
    return *cache.insert(key, scaled);
}

void drawPicture(QPainter& painter, const DevicePixels& d, const Picture& p, QPointF at) {
    const QImage natural = imageFor(p, d.ratio());
    if (natural.isNull()) return;
    const QRect target = d.rect(QRectF(at, natural.deviceIndependentSize()));
    const QImage img = pictureSized(p, d.ratio(), target.size());
    painter.drawImage(target, img, QRect(QPoint(0, 0), target.size()));
}

void drawPicture(QPainter& painter, const Picture& p, QPointF at) {
    DevicePixels d(painter);
    drawPicture(painter, d, p, at);
}

QString registerFonts() {
    // The bold face has the regular face's widths and heavier stems of its own: a bold made
    // by thickening the regular face at drawing time is lost on a high-density screen.
    for (const char* f : {":/assets/fonts/tahoma.ttf", ":/assets/fonts/tahoma_bold.ttf"}) {
        int id = QFontDatabase::addApplicationFont(f);
        if (id >= 0) {
            QStringList fams = QFontDatabase::applicationFontFamilies(id);
            if (!fams.isEmpty()) g_family = fams.first();
        }
    }
    return g_family;
}

QFont fontFor(const Font& f) {
    QFont font(f.family == "Tahoma" ? g_family : QString::fromStdString(f.family));
    font.setPixelSize(drawing::fontPixels(f.points));
    font.setBold(f.bold);
    font.setUnderline(f.underline);
    return font;
}

QIcon windowIcon() {
    // Task bars, docks and window switchers pick the size they draw at; a size they lack is
    // scaled from another and looks blurred. The scalable drawing reaches the desktop through
    // the installed icon theme, which the desktop entry names.
    QIcon icon;
    for (const char* file :
         {":/dist/icons/icon_16.png", ":/assets/img/icon.png", ":/dist/icons/icon_48.png",
          ":/assets/img/icon@2x.png", ":/dist/icons/icon_128.png", ":/assets/img/icon_256.png"}) {
        QImage image(QString::fromLatin1(file));
        // "icon@2x" is the 64-pixel icon here, not the 32-pixel one for a dense screen.
        image.setDevicePixelRatio(1);
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QCursor handCursor(qreal dpr) {
    QImage img = artwork("cursor", artworkScale(dpr));
    if (img.isNull()) img = artwork("cursor", 1);
    if (img.isNull()) return QCursor(Qt::PointingHandCursor);
    return QCursor(QPixmap::fromImage(img), 0, 0);
}

} // namespace vz::qt
