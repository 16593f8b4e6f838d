// canvas.cpp: drawing helpers shared by the board and the small pictures.
#include "canvas.h"

#include <QFile>
#include <QFontMetricsF>
#include <QSvgRenderer>
#include <QTransform>

#include <cstdio>
#include <cstdlib>

namespace artgen {

namespace {
QString g_sources;

[[noreturn]] void fail(const QString& what) {
    std::fprintf(stderr, "artgen: %s\n", qPrintable(what));
    std::exit(1);
}
}  // namespace

void setSourceDir(const QString& nodeModules) { g_sources = nodeModules; }

QString flagSvg(const QString& countryCode) {
    return g_sources + "/flag-icons/flags/4x3/" + countryCode + ".svg";
}

QString emojiSvg(const QString& codePoint) { return g_sources + "/@twemoji/svg/" + codePoint + ".svg"; }

void drawSvg(QPainter& p, const QString& path, const QRectF& target, Fit fit) {
    QSvgRenderer svg(path);
    if (!svg.isValid()) fail("cannot read " + path + " (run npm install in tools/artgen)");
    const QSizeF natural = svg.viewBoxF().size();
    const double sx = target.width() / natural.width();
    const double sy = target.height() / natural.height();
    const double s = fit == Fit::Meet ? std::min(sx, sy) : std::max(sx, sy);
    const QSizeF size = natural * s;
    const QRectF r(target.center().x() - size.width() / 2, target.center().y() - size.height() / 2,
                   size.width(), size.height());
    p.save();
    if (fit == Fit::Slice) p.setClipRect(target, Qt::IntersectClip);
    svg.render(&p, r);
    p.restore();
}

QFont tahoma(double pixelSize, bool bold) {
    QFont f("Tahoma");
    f.setPixelSize(qRound(pixelSize));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferDefaultHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void drawTurned(QPainter& p, const QRect& target, int degrees, const LocalDraw& draw,
                const QColor& background) {
    const bool across = degrees % 180 != 0;
    const QSize local = across ? target.size().transposed() : target.size();
    QImage img(local, QImage::Format_ARGB32_Premultiplied);
    img.fill(background);
    {
        QPainter lp;
        beginPainter(lp, img);
        draw(lp, local);
    }
    if (degrees % 360 != 0) img = img.transformed(QTransform().rotate(degrees));
    p.drawImage(target.topLeft(), img);
}

void drawLines(QPainter& p, const QRectF& box, const QStringList& lines, const QFont& font,
               const QColor& colour, double lineStep) {
    const QFontMetricsF fm(font);
    p.save();
    p.setFont(font);
    p.setPen(colour);
    // The block of lines is centred on the cap height, which is what the eye reads as the middle.
    const double capHeight = fm.capHeight();
    const double blockHeight = capHeight + lineStep * (lines.size() - 1);
    double baseline = box.center().y() - blockHeight / 2 + capHeight;
    for (const QString& line : lines) {
        const double w = fm.horizontalAdvance(line);
        const double x = box.center().x() - w / 2;
        p.drawText(QPointF(std::round(x), std::round(baseline)), line);
        baseline += lineStep;
    }
    p.restore();
}

QImage newImage(int w, int h, const QColor& fill) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

QImage newOpaque(int w, int h, const QColor& fill) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

void beginPainter(QPainter& p, QImage& img) {
    p.begin(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                     QPainter::SmoothPixmapTransform);
}

void savePng(const QImage& img, const QString& path) {
    QImage out = img;
    if (out.hasAlphaChannel())
        out = out.convertToFormat(QImage::Format_ARGB32);
    else
        out = out.convertToFormat(QImage::Format_RGB32);
    if (!out.save(path, "PNG")) fail("cannot write " + path);
}

}  // namespace artgen
