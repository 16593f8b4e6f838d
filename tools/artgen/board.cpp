// board.cpp: paints the board ring of Vendaria ZUR and cuts it into the strips and Croatian labels.
//
// The whole ring is painted once per language as the 703 x 703 pixel window surface would show it;
// the strips are cut from the English ring at the places where the game copies them back, and the
// labels from the Croatian ring. Because both rings come from the same drawing code, they differ
// only in the words, so a label is simply the Croatian ring seen through a window over the name.
//
// Geometry is in window pixels at 1x (15 twips to a pixel). What kind each field is, its colour
// group, price and tax, and the marks, building strips and click areas of the ownable fields (in
// twips) come from the game's own tables (board/board_data.h, window/field_places.h), the
// names of the ownable fields from the game's texts (lang/texts.h), and where the strips and the
// Croatian labels lie from the game's table of the artwork's places (window/board_art.h); the
// field borders are chosen so that every mark lies inside its own field.
#include "board.h"

#include "canvas.h"

#include "lang/texts.h"
#include "platform/twips.h"
#include "ui/control.h"
#include "window/board_art.h"
#include "window/field_places.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <cstdio>

namespace artgen {

namespace {

// Key colour of the label stores, the game's own: pixels of exactly this colour are left out
// when copied.
const QColor kKey(vz::kOverlayKey.r, vz::kOverlayKey.g, vz::kOverlayKey.b);

const QColor kLine(40, 40, 44);
const QColor kBase(251, 249, 240); // the printed board between the bands
const QColor kText(22, 22, 26);
const QColor kPriceText(70, 70, 76);
const QColor kOtherBand(184, 186, 190); // transport, utility, card and tax fields
const QColor kMark(150, 150, 150);
const QColor kMarkFrame(96, 96, 96);

QColor groupColour(int group) {
    switch (group) {
    case 1:
        return QColor(250, 180, 200); // pink
    case 2:
        return QColor(203, 192, 242); // lavender
    case 3:
        return QColor(255, 204, 160); // peach
    case 4:
        return QColor(206, 156, 226); // violet
    case 5:
        return QColor(255, 240, 150); // pale yellow
    case 6:
        return QColor(184, 232, 172); // pale green
    case 7:
        return QColor(222, 222, 222); // pale grey
    case 8:
        return QColor(172, 230, 244); // pale cyan
    default:
        return kOtherBand;
    }
}

namespace board = vz::board;
namespace layout = vz::layout;

// How a field is drawn: the game's kind of field, with the two taxes told apart and the four
// corners alike.
enum class Kind { Corner, Country, Transport, Utility, CardLuck, CardPossible, PropertyTax, LuxuryTax };

Kind kindOf(int f) {
    switch (board::kindOf(f)) {
    case board::FieldKind::Country:
        return Kind::Country;
    case board::FieldKind::Transport:
        return Kind::Transport;
    case board::FieldKind::Utility:
        return Kind::Utility;
    case board::FieldKind::CardA:
        return Kind::CardLuck;
    case board::FieldKind::CardB:
        return Kind::CardPossible;
    case board::FieldKind::Tax:
        return f == board::kPropertyTaxField ? Kind::PropertyTax : Kind::LuxuryTax;
    default:
        return Kind::Corner;
    }
}

// The amount printed on a field: its price, or the tax it charges; 0 for none.
int amountOf(int f) {
    return board::kindOf(f) == board::FieldKind::Tax ? board::kBoard[f].tax : board::kBoard[f].price;
}

struct Field {
    int number;
    const char* picture; // flag code or emoji code point; "" for none
    Kind kind() const { return kindOf(number); }
    int group() const { return board::kBoard[number].colourGroup; }
    int price() const { return amountOf(number); }
};

// The picture of each field, by field number: a flag on a country, an emoji elsewhere.
// clang-format off
const char* const kPictures[41] = {
    "", // 0 unused
    "",      "ht",    "",      "br",    "",      "1f697", "eg",    "",      "mx",    "jp", // 1..10
    "",      "dk",    "1f4a1", "se",    "in",    "1f682", "il",    "",      "ke",    "it", // 11..20
    "",      "tr",    "",      "cn",    "de",    "1f6a2", "ru",    "es",    "1f6b0", "fr", // 21..30
    "",      "gb",    "au",    "",      "ca",    "2708",  "",      "us",    "1f48d", "hr", // 31..40
};
// clang-format on

// The board's printed labels on the fields that cannot be owned, in both languages; "\n"
// breaks a line. The ownable fields are named by the game's own texts (lang::fieldName).
struct Label {
    int field;
    const char* english;
    const char* croatian;
};
// clang-format off
const Label kLabels[] = {
    {1, "Go", "Naprijed"},           {3, "Possible", "Moguće"},  {5, "Property\ntax", "Porez na\nimovinu"},
    {8, "Luck", "Sreća"},            {11, "Jail", "Zatvor"},     {18, "Possible", "Moguće"},
    {21, "Parking", "Parking"},      {23, "Luck", "Sreća"},      {31, "Go to jail", "U zatvor"},
    {34, "Possible", "Moguće"},      {37, "Luck", "Sreća"},      {39, "Luxury\ntax", "Porez na\nluksuz"},
};
// clang-format on

const std::array<Field, 41> kFields = [] {
    std::array<Field, 41> fields{};
    for (int f = 0; f <= 40; ++f)
        fields[f] = {f, kPictures[f]};
    return fields;
}();

// The window's controls over an ownable field; none over the others.
const layout::FieldControls* controlsOf(int field) {
    for (const layout::FieldControls& c : layout::kFieldControls)
        if (c.field == field) return &c;
    return nullptr;
}

// A control's rectangle in twips, in pixels of a picture drawn at `scale`. Edges are rounded one
// by one, so neighbouring controls keep their distance at every scale.
QRect twipsRect(const layout::Place& t, int scale) {
    const int l = int(std::lround(t.left * scale / vz::kTwipsPerPixel));
    const int top = int(std::lround(t.top * scale / vz::kTwipsPerPixel));
    const int r = int(std::lround((t.left + t.width) * scale / vz::kTwipsPerPixel));
    const int b = int(std::lround((t.top + t.height) * scale / vz::kTwipsPerPixel));
    return QRect(l, top, r - l, b - top);
}

// Lines between the fields, and the inner edges of the ring, in window pixels (the window's
// layout has them). Field i of a side (counted from the corner at the start of the side, clockwise
// on the top row) lies between kGrid[i] and kGrid[i + 1].
constexpr const auto& kGrid = layout::kFieldGrid;
const int kWindow = layout::kBoardEnd;

enum class Side { Top, Right, Bottom, Left };

Side sideOf(int f) {
    if (f <= 10) return Side::Top;
    if (f <= 20) return Side::Right;
    if (f <= 30) return Side::Bottom;
    return Side::Left;
}

// Texts read from outside the board: the bottom row upright, the top row upside down, the left
// column upwards and the right column downwards. Pictures turn with their texts.
int turnOf(Side s) {
    switch (s) {
    case Side::Top:
        return 180;
    case Side::Right:
        return 90;
    case Side::Bottom:
        return 0;
    case Side::Left:
        return 270;
    }
    return 0;
}

// Along the rows the outer edge is at the foot of the upright text, along the columns at its head.
bool outerAtFoot(Side s) {
    return s == Side::Top || s == Side::Bottom;
}

struct FieldPlace {
    Side side;
    QRect band;  // name band, outer half
    QRect inner; // inner half
    QRect label; // where a Croatian label may cover the name; empty on the right column
};

FieldPlace placeOf(int f) {
    FieldPlace pl;
    pl.side = sideOf(f);
    int i = 0;
    switch (pl.side) {
    case Side::Top:
        i = f - 2;
        break;
    case Side::Right:
        i = f - 12;
        break;
    case Side::Bottom:
        i = 30 - f;
        break;
    case Side::Left:
        i = 40 - f;
        break;
    }
    const int a0 = kGrid[i] + 1;
    const int len = kGrid[i + 1] - a0;
    switch (pl.side) {
    case Side::Top:
        pl.band = QRect(a0, 2, len, 33);
        pl.inner = QRect(a0, 36, len, 39);
        pl.label = QRect(a0, 2, len, 29);
        break;
    case Side::Bottom:
        pl.band = QRect(a0, 666, len, 35);
        pl.inner = QRect(a0, 628, len, 37);
        pl.label = QRect(a0, 672, len, 29); // the copied rows of Dio(6)
        break;
    case Side::Left:
        pl.band = QRect(2, a0, 35, len);
        pl.inner = QRect(38, a0, 37, len);
        pl.label = QRect(2, a0, 23, len).intersected(QRect(1, 77, 24, 488)); // Dio(5)
        break;
    case Side::Right:
        pl.band = QRect(666, a0, 35, len);
        pl.inner = QRect(628, a0, 37, len);
        break; // Dio(7) covers the whole outer edge of the column
    }
    return pl;
}

// Zones of the name band, as distances from the outer edge (1x pixels).
struct Zones {
    double nameFrom, nameTo, priceFrom, priceTo;
};

Zones zonesOf(Side s, bool twoLines) {
    switch (s) {
    case Side::Top:
    case Side::Bottom:
        // Name and price both inside the 29 rows that the Croatian labels reach.
        if (twoLines) return {1, 28, 0, 0};
        return {1, 15, 15, 28};
    case Side::Left:
        return {0, 23, 23, 35}; // labels reach the outer 24 columns
    case Side::Right:
        return {0, 12, 12, 35}; // the opaque Croatian strip is 13 columns wide
    }
    return {};
}

const double kNamePx = 11; // the game's own text size; the right column's 12-pixel name zone holds one line
const double kPricePx = 9;

QRectF zoneRect(Side s, QSize local, int depth1x, double from, double to, int scale) {
    const double h = (to - from) * scale;
    if (outerAtFoot(s)) return QRectF(0, (depth1x - to) * scale, local.width(), h);
    return QRectF(0, from * scale, local.width(), h);
}

QString textOf(const Field& fd, Language lang) {
    const bool english = lang == Language::English;
    if (board::isOwnable(fd.number))
        return QString::fromStdString(vz::lang::fieldName(fd.number, english ? 0 : 1));
    for (const Label& l : kLabels)
        if (l.field == fd.number) return QString::fromUtf8(english ? l.english : l.croatian);
    return {};
}

// --- pictures drawn by the generator -------------------------------------------------------

void outlinedPath(QPainter& p, const QPainterPath& path, const QColor& fill, double width) {
    p.setPen(QPen(kLine, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

// An open toy box with a spring and a clown's head: the card field "Possible".
void drawJackInTheBox(QPainter& p, const QRectF& r) {
    const double u = r.width() / 32.0;
    auto P = [&](double x, double y) { return QPointF(r.left() + x * u, r.top() + y * u); };
    QPainterPath opening;
    opening.moveTo(P(6, 21));
    opening.lineTo(P(10, 17));
    opening.lineTo(P(28, 17));
    opening.lineTo(P(24, 21));
    opening.closeSubpath();
    QPainterPath side;
    side.moveTo(P(24, 21));
    side.lineTo(P(28, 17));
    side.lineTo(P(28, 27));
    side.lineTo(P(24, 31));
    side.closeSubpath();
    QPainterPath front;
    front.addRect(QRectF(P(6, 21), P(24, 31)));
    outlinedPath(p, opening, QColor(90, 24, 24), 0.9 * u);
    // spring, from inside the box up to the head
    QPainterPath spring;
    spring.moveTo(P(17, 19));
    for (int k = 0; k < 4; ++k)
        spring.lineTo(P(k % 2 ? 20 : 14, 17.5 - k * 1.5));
    spring.lineTo(P(17, 11));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(70, 70, 80), 1.2 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(spring);
    outlinedPath(p, side, QColor(40, 100, 210), 0.9 * u);
    outlinedPath(p, front, QColor(226, 46, 46), 0.9 * u);
    // a yellow star on the front
    QPainterPath star;
    const QPointF c = P(15, 26.3);
    for (int k = 0; k < 10; ++k) {
        const double a = -M_PI / 2 + k * M_PI / 5;
        const double rad = (k % 2 ? 1.6 : 3.8) * u;
        const QPointF q(c.x() + rad * std::cos(a), c.y() + rad * std::sin(a));
        k ? star.lineTo(q) : star.moveTo(q);
    }
    star.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 214, 40));
    p.drawPath(star);
    drawSvg(p, emojiSvg("1f921"), QRectF(P(7, -1), P(27, 15)), Fit::Meet);
}

// A magician's top hat, upside down, with a rabbit looking out: the card field "Luck".
void drawHatWithRabbit(QPainter& p, const QRectF& r) {
    const double u = r.width() / 32.0;
    drawSvg(p, emojiSvg("1f430"), QRectF(r.left() + 7.5 * u, r.top() - 2 * u, 17 * u, 17 * u), Fit::Meet);
    p.save();
    const QRectF hat(r.left() + 5 * u, r.top() + 13 * u, 22 * u, 22 * u);
    p.translate(hat.center());
    p.rotate(180);
    p.translate(-hat.center());
    drawSvg(p, emojiSvg("1f3a9"), hat, Fit::Meet);
    p.restore();
}

// An orange arrow pointing the way round the board.
void drawGoArrow(QPainter& p, const QRectF& r) {
    const double u = r.width() / 40.0;
    auto P = [&](double x, double y) { return QPointF(r.left() + x * u, r.top() + y * u); };
    QPainterPath a;
    a.moveTo(P(1, 8));
    a.lineTo(P(24, 8));
    a.lineTo(P(24, 1));
    a.lineTo(P(39, 12));
    a.lineTo(P(24, 23));
    a.lineTo(P(24, 16));
    a.lineTo(P(1, 16));
    a.closeSubpath();
    QLinearGradient g(P(0, 1), P(0, 23));
    g.setColorAt(0, QColor(255, 186, 60));
    g.setColorAt(1, QColor(240, 110, 0));
    p.setPen(QPen(QColor(120, 50, 0), 1.0 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(a);
}

// A brick wall with a barred window: the jail.
void drawJailWall(QPainter& p, const QRectF& r, int scale) {
    const QColor mortar(214, 204, 188);
    const QColor brick(176, 78, 48);
    const QColor brickDark(150, 62, 38);
    p.save();
    p.setPen(Qt::NoPen);
    p.fillRect(r, mortar);
    const double bh = r.height() / 6.0;
    const double bw = r.width() / 4.0;
    const double gap = 1.0 * scale;
    for (int row = 0; row < 6; ++row) {
        const double y = r.top() + row * bh;
        const double shift = row % 2 ? bw / 2 : 0;
        for (int k = -1; k < 5; ++k) {
            QRectF b(r.left() + k * bw + shift, y, bw - gap, bh - gap);
            b = b.intersected(r);
            if (b.isEmpty()) continue;
            p.fillRect(b, (row + k) % 3 ? brick : brickDark);
        }
    }
    // the window with bars
    const QRectF win(r.center().x() - r.width() * 0.26, r.top() + bh * 1.0, r.width() * 0.52, bh * 3.6);
    p.fillRect(win.adjusted(-gap, -gap, gap, gap), QColor(60, 50, 46));
    p.fillRect(win, QColor(34, 36, 48));
    const int bars = 4;
    for (int k = 1; k <= bars; ++k) {
        const double x = win.left() + k * win.width() / (bars + 1);
        QLinearGradient g(x - 1.2 * scale, 0, x + 1.2 * scale, 0);
        g.setColorAt(0, QColor(120, 124, 134));
        g.setColorAt(0.5, QColor(226, 228, 234));
        g.setColorAt(1, QColor(100, 104, 112));
        p.fillRect(QRectF(x - 1.2 * scale, win.top(), 2.4 * scale, win.height()), g);
    }
    p.fillRect(QRectF(win.left(), win.top() + win.height() * 0.5 - 0.8 * scale, win.width(), 1.6 * scale),
               QColor(180, 182, 190));
    p.setPen(QPen(kLine, 1.0 * scale));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5 * scale, 0.5 * scale, -0.5 * scale, -0.5 * scale));
    p.restore();
}

// --- the ring -------------------------------------------------------------------------------

void fillPx(QPainter& p, int x, int y, int w, int h, const QColor& c, int scale) {
    p.fillRect(px(x, y, w, h, scale), c);
}

void drawBandText(QPainter& p, const Field& fd, const FieldPlace& pl, Language lang, int scale) {
    const QString text = textOf(fd, lang);
    const QStringList lines = text.split('\n');
    const bool twoLines = lines.size() > 1;
    const Side s = pl.side;
    const Zones z = zonesOf(s, twoLines);
    const int depth = outerAtFoot(s) ? pl.band.height() : pl.band.width();
    const QFont nameFont = tahoma(kNamePx * scale, false);
    const QFont priceFont = tahoma(kPricePx * scale, false);
    const QColor band = fd.kind() == Kind::Country ? groupColour(fd.group()) : kOtherBand;
    const bool priceInBand = fd.price() > 0 && !(twoLines && outerAtFoot(s));
    drawTurned(
        p, px(pl.band.x(), pl.band.y(), pl.band.width(), pl.band.height(), scale), turnOf(s),
        [&](QPainter& lp, QSize local) {
            const QRectF nameBox = zoneRect(s, local, depth, z.nameFrom, z.nameTo, scale);
            const QFontMetricsF fm(nameFont);
            for (const QString& l : lines)
                if (fm.horizontalAdvance(l) > local.width() - scale)
                    std::fprintf(stderr, "artgen: warning: \"%s\" is wider than field %d\n", qPrintable(l),
                                 fd.number);
            drawLines(lp, nameBox, lines, nameFont, kText, 11 * scale);
            if (priceInBand) {
                const QRectF priceBox = zoneRect(s, local, depth, z.priceFrom, z.priceTo, scale);
                drawLines(lp, priceBox, {QString::number(fd.price())}, priceFont, kPriceText, 0);
            }
        },
        band);
}

void drawMark(QPainter& p, const QRect& r, int scale) {
    p.fillRect(r, kMarkFrame);
    p.fillRect(r.adjusted(scale, scale, -scale, -scale), kMark);
}

void drawInnerPicture(QPainter& p, const Field& fd, const FieldPlace& pl, int scale) {
    const QRect target = px(pl.inner.x(), pl.inner.y(), pl.inner.width(), pl.inner.height(), scale);
    drawTurned(p, target, turnOf(pl.side), [&](QPainter& lp, QSize local) {
        const double side = std::min(local.width(), local.height()) - 5.0 * scale;
        const QRectF sq((local.width() - side) / 2, (local.height() - side) / 2, side, side);
        switch (fd.kind()) {
        case Kind::CardPossible:
            drawJackInTheBox(lp, sq);
            break;
        case Kind::CardLuck:
            drawHatWithRabbit(lp, sq);
            break;
        case Kind::LuxuryTax:
            drawSvg(lp, emojiSvg(fd.picture), sq.adjusted(2 * scale, 2 * scale, -2 * scale, -2 * scale),
                    Fit::Meet);
            break;
        case Kind::PropertyTax:
            drawLines(lp, QRectF(0, 0, local.width(), local.height()), {QString::number(fd.price())},
                      tahoma(15 * scale, true), kText, 0);
            break;
        default:
            break;
        }
    });
}

void drawOwnable(QPainter& p, const Field& fd, const FieldPlace& pl, int scale) {
    const layout::FieldControls* c = controlsOf(fd.number);
    if (!c) return;
    drawMark(p, twipsRect(c->owner, scale), scale);
    drawMark(p, twipsRect(c->mortgage, scale), scale);
    if (c->strip.width > 0) {
        const QRect st = twipsRect(c->strip, scale);
        p.fillRect(st, QColor(150, 150, 150));
        p.fillRect(st.adjusted(scale, scale, -scale, -scale), Qt::white);
    }
    const QRect area = twipsRect(c->area, scale);
    const int turn = turnOf(pl.side);
    if (fd.kind() == Kind::Country) {
        drawTurned(p, area, turn, [&](QPainter& lp, QSize local) {
            drawSvg(lp, flagSvg(fd.picture), QRectF(0, 0, local.width(), local.height()), Fit::Slice);
        });
        p.fillRect(QRect(area.left(), area.top(), area.width(), scale), kLine);
        p.fillRect(QRect(area.left(), area.bottom() - scale + 1, area.width(), scale), kLine);
        p.fillRect(QRect(area.left(), area.top(), scale, area.height()), kLine);
        p.fillRect(QRect(area.right() - scale + 1, area.top(), scale, area.height()), kLine);
    } else {
        drawTurned(p, area, turn, [&](QPainter& lp, QSize local) {
            const double side = std::min(local.width(), local.height()) - 4.0 * scale;
            drawSvg(lp, emojiSvg(fd.picture),
                    QRectF((local.width() - side) / 2, (local.height() - side) / 2, side, side), Fit::Meet);
        });
    }
}

// Corner squares: picture towards the centre, label at the outer edge, all upright.
void drawCorner(QPainter& p, const Field& fd, Language lang, int scale) {
    const bool top = fd.number == 1 || fd.number == 11;
    const bool left = fd.number == 1 || fd.number == 31;
    const int x0 = left ? 2 : 628;
    const int y0 = top ? 2 : 628;
    const QRect labelZone = top ? QRect(x0, 2, 73, 29) : QRect(x0, 672, 73, 29);
    const QRect picZone = top ? QRect(x0, 31, 73, 44) : QRect(x0, 628, 73, 44);
    fillPx(p, x0, y0, 73, 73, kBase, scale);

    const QString text = textOf(fd, lang);
    double size = 16;
    const double room = 68;
    while (size > 9 && QFontMetricsF(tahoma(size, true)).horizontalAdvance(text) > room)
        size -= 1;
    const QRectF lz(labelZone.x() * scale, labelZone.y() * scale, labelZone.width() * scale,
                    labelZone.height() * scale);
    drawLines(p, lz, {text}, tahoma(size * scale, true), kText, 0);

    const QRectF pz(picZone.x() * scale, picZone.y() * scale, picZone.width() * scale,
                    picZone.height() * scale);
    switch (fd.number) {
    case 1: {
        const QRectF arrow(pz.center().x() - 24 * scale, pz.top() + 4 * scale, 48 * scale, 28.8 * scale);
        drawGoArrow(p, arrow);
        drawLines(p, QRectF(pz.left(), pz.top() + 31 * scale, pz.width(), 11 * scale), {"+200"},
                  tahoma(10 * scale, true), QColor(150, 60, 0), 0);
        break;
    }
    case 11:
        drawJailWall(p, QRectF(pz.center().x() - 26 * scale, pz.top() + 3 * scale, 52 * scale, 38 * scale),
                     scale);
        break;
    case 21:
        drawSvg(p, emojiSvg("1f17f"),
                QRectF(pz.center().x() - 19 * scale, pz.top() + 4 * scale, 38 * scale, 38 * scale),
                Fit::Meet);
        break;
    case 31:
        drawSvg(p, emojiSvg("1f46e"),
                QRectF(pz.center().x() - 20 * scale, pz.top() + 3 * scale, 40 * scale, 40 * scale),
                Fit::Meet);
        break;
    }
}

QImage paintRing(Language lang, int scale) {
    QImage img = newOpaque(kWindow * scale, kWindow * scale, kBase);
    QPainter p;
    beginPainter(p, img);

    for (int f = 1; f <= 40; ++f) {
        const Field& fd = kFields[f];
        if (fd.kind() == Kind::Corner) continue;
        const FieldPlace pl = placeOf(f);
        drawBandText(p, fd, pl, lang, scale);
    }

    // lines: outer edge, inner edges, band edges and the borders between fields
    fillPx(p, 1, 1, 702, 1, kLine, scale);
    fillPx(p, 1, 701, 702, 2, kLine, scale);
    fillPx(p, 1, 1, 1, 702, kLine, scale);
    fillPx(p, 701, 1, 2, 702, kLine, scale);
    fillPx(p, 1, 75, 627, 1, kLine, scale);
    fillPx(p, 75, 75, 553, 1, kLine, scale);
    fillPx(p, 1, 627, 701, 1, kLine, scale);
    fillPx(p, 75, 1, 1, 627, kLine, scale);
    fillPx(p, 627, 1, 1, 701, kLine, scale);
    fillPx(p, 76, 35, 551, 1, kLine, scale);
    fillPx(p, 76, 665, 551, 1, kLine, scale);
    fillPx(p, 37, 76, 1, 551, kLine, scale);
    fillPx(p, 665, 76, 1, 551, kLine, scale);
    for (int i = 1; i <= 8; ++i) {
        const int g = kGrid[i];
        fillPx(p, g, 1, 1, 75, kLine, scale);
        fillPx(p, g, 627, 1, 75, kLine, scale);
        fillPx(p, 1, g, 75, 1, kLine, scale);
        fillPx(p, 627, g, 75, 1, kLine, scale);
    }

    for (int f = 1; f <= 40; ++f) {
        const Field& fd = kFields[f];
        if (fd.kind() == Kind::Corner) {
            drawCorner(p, fd, lang, scale);
            continue;
        }
        const FieldPlace pl = placeOf(f);
        switch (fd.kind()) {
        case Kind::Country:
        case Kind::Transport:
        case Kind::Utility:
            drawOwnable(p, fd, pl, scale);
            break;
        default:
            drawInnerPicture(p, fd, pl, scale);
            break;
        }
    }
    p.end();
    return img;
}

bool namesDiffer(const Field& fd) {
    return textOf(fd, Language::English) != textOf(fd, Language::Croatian);
}

// Where each Croatian label lies on the window (1x pixels), for the rows and the left column.
std::vector<QRect> labelRects() {
    std::vector<QRect> rects;
    for (int f = 1; f <= 40; ++f) {
        const Field& fd = kFields[f];
        if (!namesDiffer(fd)) continue;
        if (fd.kind() == Kind::Corner) {
            const bool top = f == 1 || f == 11;
            const int x0 = (f == 1 || f == 31) ? 2 : 628;
            rects.push_back(top ? QRect(x0, 2, 73, 29) : QRect(x0, 672, 73, 29));
            continue;
        }
        const FieldPlace pl = placeOf(f);
        if (!pl.label.isEmpty()) rects.push_back(pl.label);
    }
    return rects;
}

// Where a piece of the artwork lies on the window (1x pixels), as the game paints it.
QRect placeOf(const layout::ArtPiece& a) {
    return QRect(a.left, a.top, a.width, a.height);
}

QImage crop(const QImage& ring, const QRect& r, int scale) {
    return ring.copy(px(r.x(), r.y(), r.width(), r.height(), scale));
}

// A label store: key colour everywhere but under the labels that fall into `area`.
QImage labelStore(const QImage& croatian, const QRect& area, int storeHeight, int scale) {
    QImage store = newOpaque(area.width() * scale, storeHeight * scale, kKey);
    QPainter p(&store);
    for (const QRect& r : labelRects()) {
        const QRect part = r.intersected(area);
        if (part.isEmpty()) continue;
        const QImage piece = crop(croatian, part, scale);
        p.drawImage((part.topLeft() - area.topLeft()) * scale, piece);
    }
    p.end();
    // A label pixel that happened to be the key colour would let the English name show through.
    for (const QRect& r : labelRects()) {
        const QRect part = r.intersected(area);
        if (part.isEmpty()) continue;
        const QRect s = px(part.x() - area.x(), part.y() - area.y(), part.width(), part.height(), scale);
        for (int y = s.top(); y <= s.bottom(); ++y)
            for (int x = s.left(); x <= s.right(); ++x)
                if (store.pixelColor(x, y) == kKey)
                    store.setPixelColor(x, y, QColor(kKey.red() + 1, kKey.green(), kKey.blue()));
    }
    return store;
}

} // namespace

BoardArt makeBoardArt(int scale) {
    const QImage en = paintRing(Language::English, scale);
    const QImage hr = paintRing(Language::Croatian, scale);
    BoardArt art;
    // The strips from the English board; the Croatian pieces show the Croatian board where the
    // game lays them over the strips.
    for (const layout::ArtPiece& a : layout::kBoardArt)
        art.dio[a.store] = a.keyed      ? labelStore(hr, placeOf(a), a.storeHeight, scale)
                           : a.croatian ? crop(hr, placeOf(a), scale)
                                        : crop(en, placeOf(a), scale);
    return art;
}

namespace {
void copyKeyed(QImage& target, const QImage& source, QPoint at, QSize size) {
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QColor c = source.pixelColor(x, y);
            if (c != kKey) target.setPixelColor(at.x() + x, at.y() + y, c);
        }
}
} // namespace

QImage composeWindow(const BoardArt& art, Language language, int s) {
    QImage win = newOpaque(kWindow * s, kWindow * s, QColor(224, 224, 224));
    for (const layout::ArtPiece& a : layout::kBoardArt) {
        if (a.croatian && language != Language::Croatian) continue;
        const QRect r = placeOf(a);
        if (a.keyed) {
            copyKeyed(win, art.dio[a.store], r.topLeft() * s, r.size() * s);
        } else {
            QPainter p(&win);
            p.drawImage(r.topLeft() * s, art.dio[a.store]);
        }
    }
    return win;
}

QStringList uncoveredDifferences(int scale) {
    const QImage en = paintRing(Language::English, scale);
    const QImage hr = paintRing(Language::Croatian, scale);
    std::vector<QRect> covered = labelRects();
    for (const layout::ArtPiece& a : layout::kBoardArt)
        if (a.croatian && !a.keyed) covered.push_back(placeOf(a)); // copied whole
    QStringList out;
    for (int y = 0; y < en.height(); ++y)
        for (int x = 0; x < en.width(); ++x) {
            if (en.pixel(x, y) == hr.pixel(x, y)) continue;
            const QPoint at(x / scale, y / scale);
            bool ok = false;
            for (const QRect& r : covered)
                ok = ok || r.contains(at);
            if (!ok && out.size() < 20) out << QString("(%1, %2)").arg(at.x()).arg(at.y());
        }
    return out;
}

QStringList labelWords() {
    QStringList out;
    for (int f = 1; f <= 40; ++f) {
        const Field& fd = kFields[f];
        if (fd.kind() == Kind::Country || fd.kind() == Kind::Transport || fd.kind() == Kind::Utility)
            continue;
        out << QString("%1: %2 = %3")
                   .arg(f)
                   .arg(textOf(fd, Language::English).replace('\n', ' '))
                   .arg(textOf(fd, Language::Croatian).replace('\n', ' '));
    }
    return out;
}

} // namespace artgen
