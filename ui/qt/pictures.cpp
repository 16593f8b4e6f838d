// pictures.cpp: artwork lookup and fonts.
#include "ui/qt/pictures.h"

#include "ui/picture_stores.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QPainter>
#include <cmath>

namespace vz::qt {

namespace {
QString g_family = "Tahoma";
} // namespace

QString pictureName(const Picture& p) {
    if (p.empty()) return {};
    const QString stem = storeNames(p.store).fileStem;
    if (p.store == Store::Title) {
        const QString piece = titlePieceName(p.index);
        return piece.isEmpty() ? QString() : stem + piece;
    }
    // Index 0 of the building strips is the empty picture.
    if ((p.store == Store::RowBuildings || p.store == Store::ColumnBuildings) && p.index == 0) return {};
    return stem + QString::number(p.index);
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

QPixmap pixmapFor(const Picture& p, qreal dpr) {
    QImage img = imageFor(p, dpr);
    return img.isNull() ? QPixmap() : QPixmap::fromImage(img);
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
    // Point sizes are for 96 dots per inch, where the layout was drawn.
    font.setPixelSize(static_cast<int>(std::lround(f.points * 96.0 / 72.0)));
    font.setBold(f.bold);
    font.setUnderline(f.underline);
    return font;
}

QCursor handCursor(qreal dpr) {
    QImage img = artwork("cursor", artworkScale(dpr));
    if (img.isNull()) img = artwork("cursor", 1);
    if (img.isNull()) return QCursor(Qt::PointingHandCursor);
    return QCursor(QPixmap::fromImage(img), 0, 0);
}

} // namespace vz::qt
