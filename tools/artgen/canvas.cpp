// canvas.cpp: drawing helpers shared by the board and the small pictures.
#include "canvas.h"

#include <QDomDocument>
#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QSvgRenderer>
#include <QTransform>

#include <cstdio>
#include <cstdlib>

namespace artgen {

namespace {
// Empty until setSourceDir is called; flagSvg and emojiSvg join it into paths when they are
// called, so main sets it before anything is drawn.
QString g_sources;

// Every read or write error in this file ends the program here with status 1, so no helper ever
// returns a partial result.
[[noreturn]] void fail(const QString& what) {
    std::fprintf(stderr, "artgen: %s\n", qPrintable(what));
    std::exit(1);
}
} // namespace

void setSourceDir(const QString& nodeModules) {
    g_sources = nodeModules;
}

// Builds only the path; drawSvg reports a missing file when it tries to open it.
QString flagSvg(const QString& countryCode) {
    return g_sources + "/flag-icons/flags/4x3/" + countryCode + ".svg";
}

QString emojiSvg(const QString& codePoint) {
    return g_sources + "/@twemoji/svg/" + codePoint + ".svg";
}

namespace {

// The corners of a path outline given with straight lines only (M, L, H, V, Z, either case), in
// order, the end of a Z included: where its markers stand.
QList<QPointF> pathVertices(const QString& d, const QString& file) {
    QList<QPointF> out;
    QPointF at, start;
    QChar cmd;
    // i is the read position shared by the skip and number lambdas, so each call moves on from
    // where the previous one stopped.
    int i = 0;
    auto skip = [&] {
        while (i < d.size() && (d[i].isSpace() || d[i] == ','))
            ++i;
    };
    // Reads an optional sign followed by digits and dots; a minus can start a new number with no
    // space, so "3-2" reads as 3 then -2. An empty or unreadable run fails.
    auto number = [&] {
        skip();
        int j = i;
        if (j < d.size() && (d[j] == '-' || d[j] == '+')) ++j;
        while (j < d.size() && (d[j].isDigit() || d[j] == '.'))
            ++j;
        bool ok = false;
        const double v = d.mid(i, j - i).toDouble(&ok);
        if (!ok) fail("cannot read the marker path of " + file);
        i = j;
        return v;
    };
    // A number with no letter before it repeats the previous command. A path that starts with a
    // number has no command yet, so it falls to the default case and fails.
    for (skip(); i < d.size(); skip()) {
        if (d[i].isLetter()) cmd = d[i++];
        const bool rel = cmd.isLower();
        // Tracing "M10 5l3-2": M gives (10,5), which becomes the start, and the command turns into
        // L; then l adds (3,-2) to the current point, giving (13,3). The corners are (10,5) and
        // (13,3).
        const QPointF base = rel ? at : QPointF();
        switch (cmd.toUpper().unicode()) {
        case 'M':
        case 'L': {
            const double x = number(), y = number();
            at = base + QPointF(x, y);
            if (cmd.toUpper() == 'M') {
                start = at;
                cmd = rel ? 'l' : 'L'; // further pairs after a move are lines
            }
            break;
        }
        case 'H':
            // H changes only x and V only y; the other coordinate stays as it is.
            at.setX((rel ? at.x() : 0) + number());
            break;
        case 'V':
            at.setY((rel ? at.y() : 0) + number());
            break;
        // Z goes back to the subpath's start, and that point is appended too, so an end marker on
        // a closed path lands on the first corner.
        case 'Z':
            at = start;
            break;
        default:
            fail("a marker path of " + file + " uses curves, which the generator does not place");
        }
        out.append(at);
    }
    return out;
}

// Qt's SVG renderer ignores markers; flag-icons sets the stars of the USA with them. Puts a copy of
// each marker's drawing at every corner it marks (start, middle, end), as a browser draws them.
QByteArray withMarkersPlaced(const QByteArray& svgText, const QString& file) {
    // Files with no marker text come back unchanged, with no round trip through the DOM.
    if (!svgText.contains("<marker")) return svgText;
    QDomDocument doc;
    if (!doc.setContent(svgText)) fail("cannot read " + file);
    // Markers are keyed by id; if two share an id, the later one replaces the earlier.
    QHash<QString, QDomElement> markers;
    const QDomNodeList found = doc.elementsByTagName("marker");
    for (int k = 0; k < found.size(); ++k)
        markers.insert(found.at(k).toElement().attribute("id"), found.at(k).toElement());
    const QDomNodeList paths = doc.elementsByTagName("path");
    // The marked paths are collected before anything is inserted, so paths inside the copied
    // marker drawings are never processed in turn.
    QList<QDomElement> marked;
    for (int k = 0; k < paths.size(); ++k) {
        const QDomElement e = paths.at(k).toElement();
        if (e.hasAttribute("marker-start") || e.hasAttribute("marker-mid") || e.hasAttribute("marker-end"))
            marked.append(e);
    }
    for (QDomElement e : marked) {
        const QList<QPointF> corners = pathVertices(e.attribute("d"), file);
        QDomNode last = e;
        for (int k = 0; k < corners.size(); ++k) {
            // The first corner takes marker-start, the last marker-end, and the rest marker-mid; a
            // path with one corner gets only marker-start.
            const char* which = k == 0                    ? "marker-start"
                                : k == corners.size() - 1 ? "marker-end"
                                                          : "marker-mid";
            const QString ref = e.attribute(which);
            if (ref.isEmpty()) continue;
            // A reference such as url(#star) gives the id star.
            const QString id = ref.section('#', 1).section(')', 0, 0);
            if (!markers.contains(id)) fail("unknown marker " + id + " in " + file);
            const QDomElement m = markers.value(id);
            // Shifts the copy so the marker's reference point lands on the corner: corner (10,20)
            // with refX 2 and refY 3 gives translate(8 17).
            const QPointF origin = corners[k] - QPointF(m.attribute("refX", "0").toDouble(),
                                                        m.attribute("refY", "0").toDouble());
            QDomElement g = doc.createElement("g");
            g.setAttribute("transform", QString("translate(%1 %2)").arg(origin.x()).arg(origin.y()));
            for (QDomNode c = m.firstChild(); !c.isNull(); c = c.nextSibling())
                g.appendChild(c.cloneNode(true));
            // Each copy goes right after the previous one, so the copies keep their order and
            // paint above the path.
            last = e.parentNode().insertAfter(g, last);
        }
        e.removeAttribute("marker-start");
        e.removeAttribute("marker-mid");
        e.removeAttribute("marker-end");
    }
    // The marker definitions are removed so the renderer sees only the placed copies.
    for (const QDomElement& m : markers)
        m.parentNode().removeChild(m);
    return doc.toByteArray();
}

} // namespace

void drawSvg(QPainter& p, const QString& path, const QRectF& target, Fit fit) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) fail("cannot read " + path + " (run npm install in tools/artgen)");
    QSvgRenderer svg(withMarkersPlaced(file.readAll(), path));
    if (!svg.isValid()) fail("cannot read " + path + " (run npm install in tools/artgen)");
    // A 640x480 viewBox drawn into 100x100 gives sx 0.156 and sy 0.208. Meet takes the smaller and
    // draws 100x75, centred 12.5 down. Slice takes the larger and draws 133x100, cropped by the
    // clip.
    const QSizeF natural = svg.viewBoxF().size();
    const double sx = target.width() / natural.width();
    const double sy = target.height() / natural.height();
    const double s = fit == Fit::Meet ? std::min(sx, sy) : std::max(sx, sy);
    const QSizeF size = natural * s;
    const QRectF r(target.center().x() - size.width() / 2, target.center().y() - size.height() / 2,
                   size.width(), size.height());
    // save and restore keep the Slice clip from staying on the caller's painter.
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
    // For 90 and 270 the local canvas is the target with width and height swapped; a 40x10 target
    // is drawn on a 10x40 canvas and comes back 40x10 after the turn.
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
    // With cap height 8, lineStep 12, two lines and a box centred at y 50, the block is 20 tall,
    // and the baselines fall at 48 and 60.
    const double blockHeight = capHeight + lineStep * (lines.size() - 1);
    double baseline = box.center().y() - blockHeight / 2 + capHeight;
    for (const QString& line : lines) {
        const double w = fm.horizontalAdvance(line);
        const double x = box.center().x() - w / 2;
        // Positions are rounded to whole pixels so glyphs are not smeared across pixel edges.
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

// RGB32 has no alpha, for pictures that must be fully opaque.
QImage newOpaque(int w, int h, const QColor& fill) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

void beginPainter(QPainter& p, QImage& img) {
    p.begin(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

void savePng(const QImage& img, const QString& path) {
    // Premultiplied images are converted to straight ARGB32, and opaque ones to RGB32, before they
    // are written.
    QImage out = img;
    if (out.hasAlphaChannel())
        out = out.convertToFormat(QImage::Format_ARGB32);
    else
        out = out.convertToFormat(QImage::Format_RGB32);
    if (!out.save(path, "PNG")) fail("cannot write " + path);
}

} // namespace artgen
