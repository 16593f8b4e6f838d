// pictures.cpp: artwork lookup, scaling and fonts.
#include "ui/qt/pictures.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QHash>

namespace vz::qt {

namespace {

QString g_family = "Tahoma";
QString g_artworkDir;

// Every pixel of the overlay key colour made see-through, once per drawing.
QImage keyedImage(const QString& name, int scale) {
    static QHash<QString, QImage> cache;
    const QString key = name + QString::number(scale) + g_artworkDir;
    auto it = cache.find(key);
    if (it != cache.end()) return *it;
    QImage img = artwork(name, scale).convertToFormat(QImage::Format_ARGB32);
    const QRgb colour = qRgb(kOverlayKey.r, kOverlayKey.g, kOverlayKey.b) & 0xFFFFFF;
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(line[x]) == 0 || (line[x] & 0xFFFFFF) == colour) line[x] = 0;
    }
    return *cache.insert(key, img);
}

class Store : public Artwork {
  public:
    Size size(const std::string& name, int scale) const override {
        const QImage img = artwork(QString::fromStdString(name), scale);
        return {static_cast<double>(img.width()), static_cast<double>(img.height())};
    }

    const Opacity& opacity(const std::string& name, int scale, Color key) const override {
        const QString id = QString("%1@%2 %3,%4,%5%6")
                               .arg(QString::fromStdString(name))
                               .arg(scale)
                               .arg(key.r)
                               .arg(key.g)
                               .arg(key.b)
                               .arg(g_artworkDir);
        auto it = masks_.find(id);
        if (it != masks_.end()) return *it;
        Opacity o;
        const QImage img =
            artwork(QString::fromStdString(name), scale).convertToFormat(QImage::Format_ARGB32);
        o.width = img.width();
        o.height = img.height();
        o.on.resize(static_cast<std::size_t>(o.width * o.height));
        const QRgb keyRgb = qRgb(key.r, key.g, key.b) & 0xFFFFFF;
        for (int y = 0; y < o.height; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < o.width; ++x)
                o.on[static_cast<std::size_t>(y * o.width + x)] =
                    qAlpha(line[x]) != 0 && (line[x] & 0xFFFFFF) != keyRgb ? 1 : 0;
        }
        return *masks_.insert(id, o);
    }

  private:
    mutable QHash<QString, Opacity> masks_;
};

} // namespace

void setArtworkDirectory(const QString& dir) {
    g_artworkDir = dir;
}

QImage artwork(const QString& name, int scale) {
    static QHash<QString, QImage> cache;
    const QString file = name + (scale == 2 ? "@2x.png" : ".png");
    const QString key = file + g_artworkDir;
    auto it = cache.find(key);
    if (it != cache.end()) return *it;
    QImage img;
    if (!g_artworkDir.isEmpty()) img.load(g_artworkDir + "/" + file);
    if (img.isNull()) img.load(":/assets/img/" + file);
    if (!img.isNull()) img.setDevicePixelRatio(scale);
    return *cache.insert(key, img);
}

QImage sized(const QString& name, int scale, QSize device, bool keyed) {
    const QImage drawn = keyed ? keyedImage(name, scale) : artwork(name, scale);
    if (drawn.isNull() || drawn.size() == device || device.isEmpty()) return drawn;
    // Kept per size: a picture meets only a size or two at one ratio (its edges rounded to
    // the device pixels where it stands).
    static QHash<QString, QImage> cache;
    const QString key = QString("%1@%2x%3 from %4x%5%6")
                            .arg(name)
                            .arg(device.width())
                            .arg(device.height())
                            .arg(scale)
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

const Artwork& artworkStore() {
    static const Store store;
    return store;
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
    QImage img = artwork("cursor", drawing::artworkScale(dpr));
    if (img.isNull()) img = artwork("cursor", 1);
    if (img.isNull()) return QCursor(Qt::PointingHandCursor);
    return QCursor(QPixmap::fromImage(img), 0, 0);
}

} // namespace vz::qt
