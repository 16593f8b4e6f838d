// qt_surface.cpp: the drawing contract over QPainter. Device pixels are drawn with the painter
// turned to the window's device pixels (the world transform that cancels the widget's offset and
// the screen's scale), everything else in the widget's logical pixels, as Qt draws it at any
// density.
#include "ui/qt/qt_surface.h"

#include "ui/qt/pictures.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainterPath>
#include <QTextLayout>

#include <cmath>

namespace vz::qt {

namespace {

QRect whole(const Rect& r) {
    return QRect(qRound(r.x), qRound(r.y), qRound(r.w), qRound(r.h));
}

// Draws in the window's device pixels until the scope ends.
class DeviceScope {
  public:
    explicit DeviceScope(QPainter& p) : p_(p) {
        p_.save();
        p_.setWorldTransform(p_.deviceTransform().inverted() * p_.worldTransform());
    }
    ~DeviceScope() { p_.restore(); }
    DeviceScope(const DeviceScope&) = delete;
    DeviceScope& operator=(const DeviceScope&) = delete;

  private:
    QPainter& p_;
};

// The composition of the strips at the drawing's scale, the key colour made see-through.
QImage composed(const StripsDraw& s) {
    QImage skin = artwork(QString::fromStdString(s.name), s.scale);
    skin.setDevicePixelRatio(1.0);
    const int scale = s.scale;
    QImage out(s.width * scale, s.height * scale, QImage::Format_ARGB32);
    const QRgb key = qRgb(s.key.r, s.key.g, s.key.b);
    out.fill(key);
    {
        QPainter p(&out);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        for (const Strip& strip : s.strips)
            p.drawImage(QRect(strip.x * scale, 0, strip.width * scale, s.height * scale), skin,
                        QRect(strip.from * scale, 0, strip.width * scale, s.height * scale));
    }
    for (int y = 0; y < out.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (key & 0xFFFFFF)) line[x] = 0;
    }
    out.setDevicePixelRatio(scale);
    return out;
}

// One line of text from its start, left to right whatever script it holds: the core has placed
// it. Laid out as wide as it needs.
QTextLine layOut(QTextLayout& layout) {
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    return line;
}

QString fontKey(const Font& f) {
    return QString("%1|%2|%3|%4")
        .arg(QString::fromStdString(f.family))
        .arg(f.points)
        .arg(f.bold)
        .arg(f.underline);
}

} // namespace

QtSurface::QtSurface(QPainter& p) : p_(p) {}

const Artwork& QtSurface::artwork() const {
    return artworkStore();
}

drawing::DeviceMap QtSurface::deviceMap() const {
    const QTransform t = p_.deviceTransform();
    return {t.m11(), t.dx(), t.dy()};
}

void QtSurface::pushClip(const Rect& logical) {
    p_.save();
    p_.setClipRect(whole(logical), Qt::IntersectClip);
}

void QtSurface::popClip() {
    p_.restore();
}

void QtSurface::fill(const Rect& device, Color c) {
    if (device.empty()) return;
    DeviceScope d(p_);
    p_.fillRect(whole(device), toQColor(c));
}

void QtSurface::picture(const PictureDraw& d) {
    if (d.to.empty()) return;
    const QString name = QString::fromStdString(d.name);
    const bool plainDensity = p_.deviceTransform().m11() == 1;
    DeviceScope scope(p_);
    if (d.smooth && plainDensity) {
        // At the plain density the painter scales the finest drawing as it draws.
        p_.setRenderHint(QPainter::SmoothPixmapTransform);
        p_.drawImage(whole(d.to), qt::artwork(name, d.scale));
        return;
    }
    const QImage img = sized(name, d.scale, QSize(qRound(d.whole.w), qRound(d.whole.h)), d.keyed);
    p_.drawImage(whole(d.to), img, QRect(QPoint(0, 0), whole(d.to).size()));
}

void QtSurface::strips(const StripsDraw& s) {
    if (s.to.empty()) return;
    // Composed once for each skin, look, width and size on the screen.
    static QHash<QString, QImage> cache;
    QString key = QString("%1@%2 %3x%4 to %5x%6:")
                      .arg(QString::fromStdString(s.name))
                      .arg(s.scale)
                      .arg(s.width)
                      .arg(s.height)
                      .arg(s.to.w)
                      .arg(s.to.h);
    for (const Strip& strip : s.strips)
        key += QString(" %1,%2,%3").arg(strip.from).arg(strip.x).arg(strip.width);
    auto it = cache.find(key);
    if (it == cache.end()) {
        QImage img = composed(s);
        const QSize at = whole(s.to).size();
        // Between the plain and the double density the double-size composition is scaled down
        // smoothly, premultiplied, so that the round ends blend into what lies beneath.
        if (img.size() != at)
            img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                      .scaled(at, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        it = cache.insert(key, img);
    }
    DeviceScope scope(p_);
    p_.drawImage(whole(s.to), *it, QRect(QPoint(0, 0), whole(s.to).size()));
}

void QtSurface::outline(const Rect& logical, Color c) {
    p_.save();
    p_.setPen(toQColor(c));
    p_.setBrush(Qt::NoBrush);
    p_.drawRect(whole(logical));
    p_.restore();
}

void QtSurface::line(Point from, Point to, Color c) {
    p_.save();
    p_.setPen(toQColor(c));
    p_.drawLine(QPoint(qRound(from.x), qRound(from.y)), QPoint(qRound(to.x), qRound(to.y)));
    p_.restore();
}

void QtSurface::roundedRect(const Rect& logical, double radius, Color fill, Color line) {
    p_.save();
    p_.setRenderHint(QPainter::Antialiasing);
    p_.setPen(QPen(toQColor(line), 1));
    p_.setBrush(toQColor(fill));
    p_.drawRoundedRect(QRectF(logical.x, logical.y, logical.w, logical.h), radius, radius);
    p_.restore();
}

void QtSurface::ellipse(const Rect& logical, const Color* fill, const Color* line, double lineWidth) {
    p_.save();
    p_.setRenderHint(QPainter::Antialiasing);
    p_.setPen(line && lineWidth > 0 ? QPen(toQColor(*line), lineWidth) : QPen(Qt::NoPen));
    p_.setBrush(fill ? QBrush(toQColor(*fill)) : QBrush(Qt::NoBrush));
    p_.drawEllipse(QRectF(logical.x, logical.y, logical.w, logical.h));
    p_.restore();
}

void QtSurface::polygon(std::span<const Point> points, Color fill) {
    QPolygonF shape;
    for (const Point& pt : points)
        shape << QPointF(pt.x, pt.y);
    p_.save();
    p_.setRenderHint(QPainter::Antialiasing);
    p_.setPen(Qt::NoPen);
    p_.setBrush(toQColor(fill));
    p_.drawPolygon(shape);
    p_.restore();
}

void QtSurface::polyline(std::span<const Point> points, Color c, double width) {
    QPolygonF shape;
    for (const Point& pt : points)
        shape << QPointF(pt.x, pt.y);
    p_.save();
    p_.setRenderHint(QPainter::Antialiasing);
    p_.setPen(QPen(toQColor(c), width));
    p_.drawPolyline(shape);
    p_.restore();
}

void QtSurface::text(const std::string& run, double x, double baseline, const Font& f, Color c) {
    const QFont font = fontFor(f);
    p_.save();
    p_.setFont(font);
    p_.setPen(toQColor(c));
    QTextLayout layout(QString::fromStdString(run), font, p_.device());
    QTextLine line = layOut(layout);
    line.setPosition(QPointF(x, baseline - line.ascent()));
    layout.draw(&p_, QPointF(0, 0));
    p_.restore();
}

double QtSurface::advance(const std::string& run, const Font& f) {
    // A paint measures the same few texts again and again (a wrapped text its every candidate
    // line); the widths are kept, a few thousand at most.
    static QHash<QString, double> cache;
    const QString text = QString::fromStdString(run);
    const QString key = fontKey(f) + '\n' + text;
    auto it = cache.find(key);
    if (it != cache.end()) return *it;
    if (cache.size() > 4000) cache.clear();
    QTextLayout layout(text, fontFor(f), p_.device());
    return *cache.insert(key, layOut(layout).naturalTextWidth());
}

double QtSurface::inkAbove(const std::string& run, const Font& f) {
    return -QFontMetricsF(fontFor(f)).tightBoundingRect(QString::fromStdString(run)).top();
}

} // namespace vz::qt
