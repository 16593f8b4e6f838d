// pieces.cpp: the small pictures of Vendaria ZUR: dice, owner and mortgage marks, buildings, tokens,
// title strip, button skin, cursor and icon. Everything is drawn from shapes, so the 2x pictures
// are drawn afresh at double size rather than enlarged.
#include "pieces.h"

#include "canvas.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace artgen {

namespace {

// Exact magenta is the colour that buttonLook writes outside each rounded outline. buttonSkin also
// fills the whole skin with it first, so any column that no look covers keeps it.
const QColor kMagenta(255, 0, 255);
// The flat grey behind the owner and mortgage marks. On its own, it is also the picture for "no
// owner" and "not mortgaged".
const QColor kGrey(128, 128, 128);

// A painter whose coordinates are the picture's 1x pixels.
struct Scaled {
    // The painter ends in QPainter's destructor, so pixels drawn through a Scaled are only certain
    // to be in the image once the Scaled goes out of scope. This is why buttonLook and cursor wrap
    // it in braces before reading pixels back.
    QPainter p;
    Scaled(QImage& img, int scale) {
        beginPainter(p, img);
        // Scaling after beginPainter lets every piece use 1x coordinates. With s = 2, a rect at
        // 0..24 fills image pixels 0..48, and a 1.0 pen becomes two pixels wide.
        p.scale(scale, scale);
    }
};

// --- dice ----------------------------------------------------------------------------------

QImage die(int pips, int s) {
    // At s = 2 this gives a 48 x 48 image; everything below is still drawn in the 24-unit space.
    QImage img = newImage(24 * s, 24 * s, Qt::transparent);
    Scaled sp(img, s);
    QPainter& p = sp.p;
    QLinearGradient face(0, 0, 24, 24);
    face.setColorAt(0, QColor(255, 255, 222));
    face.setColorAt(1, QColor(248, 236, 168));
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(face);
    // The half-unit offset centres the 1-unit pen on the outermost pixel row and column, so the
    // border stays inside 0..24 rather than losing half its width at the edges.
    p.drawRoundedRect(QRectF(0.5, 0.5, 23, 23), 4.5, 4.5);
    // The side pip positions sit symmetrically around the centre: 12 - 5.5 = 6.5 and 12 + 5.5 =
    // 17.5.
    const double l = 6.5, c = 12, r = 17.5;
    std::vector<QPointF> at;
    // A count outside 1..6 matches no case and leaves `at` empty, so only the blank face is drawn.
    switch (pips) {
    case 1:
        at = {{c, c}};
        break;
    case 2:
        at = {{l, l}, {r, r}};
        break;
    case 3:
        at = {{l, l}, {c, c}, {r, r}};
        break;
    case 4:
        at = {{l, l}, {r, l}, {l, r}, {r, r}};
        break;
    case 5:
        at = {{l, l}, {r, l}, {c, c}, {l, r}, {r, r}};
        break;
    case 6:
        at = {{l, l}, {r, l}, {l, c}, {r, c}, {l, r}, {r, r}};
        break;
    }
    for (const QPointF& q : at) {
        // The gradient's centre is pushed 0.6 up and left, which puts the light spot toward the
        // top-left. Its radius of 2.6 is just over the pip's 2.2, so the rim never quite reaches
        // the full outer colour.
        QRadialGradient g(q - QPointF(0.6, 0.6), 2.6);
        g.setColorAt(0, QColor(120, 250, 255));
        g.setColorAt(1, QColor(0, 190, 225));
        p.setPen(QPen(QColor(0, 110, 140), 0.6));
        p.setBrush(g);
        p.drawEllipse(q, 2.2, 2.2);
    }
    return img;
}

// --- owner and mortgage marks ----------------------------------------------------------------

QImage plainGrey(int s) {
    // The "_0" entries of makePieces are this picture unchanged, and the owner and mortgage marks
    // start from it.
    return newOpaque(16 * s, 16 * s, kGrey);
}

// The disc spans 8 ± 6.2; the 1.3 pen adds 0.65 on each side, giving 1.15..14.85, which fits
// inside the 16-unit square.
QImage ownerDisc(const QColor& fill, int s) {
    QImage img = plainGrey(s);
    Scaled sp(img, s);
    QRadialGradient g(QPointF(6.5, 6.0), 7.0);
    g.setColorAt(0, fill.lighter(125));
    g.setColorAt(1, fill);
    sp.p.setPen(QPen(Qt::black, 1.3));
    sp.p.setBrush(g);
    sp.p.drawEllipse(QPointF(8, 8), 6.2, 6.2);
    return img;
}

// This uses a plain painter with no Scaled, so the rectangles come from px with s passed in. Two
// uprights and a crossbar between them at rows 7..8 form the letter.
QImage mortgaged(int s) {
    QImage img = plainGrey(s);
    QPainter p(&img);
    // drawn on whole pixels so the letter stays sharp
    p.fillRect(px(4, 3, 2, 10, s), Qt::black);
    p.fillRect(px(10, 3, 2, 10, s), Qt::black);
    p.fillRect(px(6, 7, 4, 2, s), Qt::black);
    return img;
}

// --- buildings -----------------------------------------------------------------------------

const QColor kHouse(40, 170, 60);
// The darker outline colours of the two building kinds.
const QColor kHouseLine(0, 85, 20);
const QColor kHotel(214, 36, 36);
const QColor kHotelLine(110, 0, 0);

// A house 8 x 8 with its top-left corner at (x, y). At 1x it is set pixel by pixel, since a
// drawn roof would blur at that size; at 2x it is drawn from its outline.
void house(QPainter& p, double x, double y, int s) {
    // In the pixel map, each letter selects a colour. '.' reaches the default branch and is
    // skipped, so the strip's white background shows through there.
    if (s == 1) {
        static const char* const rows[8] = {
            "...oo...", //
            "..ogGo..", //
            ".ogggGo.", //
            "oggggggo", //
            ".ogggGo.", //
            ".ogydgo.", //
            ".ogydgo.", //
            ".oooooo.", //
        };
        // Only columns 0..7 of each row string are read; the terminator is never reached.
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c) {
                QColor col;
                switch (rows[r][c]) {
                case 'o':
                    col = kHouseLine;
                    break;
                case 'g':
                    col = kHouse;
                    break;
                case 'G':
                    col = kHouse.lighter(125);
                    break;
                case 'y':
                    col = QColor(255, 240, 150);
                    break;
                case 'd':
                    col = QColor(255, 240, 150);
                    break;
                default:
                    continue;
                }
                // At s == 1 the painter's scale is 1, so each 1 x 1 rect is exactly one image
                // pixel. buildings places houses on whole units, so these stay sharp.
                p.fillRect(QRectF(x + c, y + r, 1, 1), col);
            }
        return;
    }
    // The outline's corners sit on half units. At s = 2 the 1-unit pen is two pixels wide and
    // centred on a pixel boundary, so it covers exactly two whole pixels.
    QPainterPath h;
    h.moveTo(x + 0.5, y + 4.0);
    h.lineTo(x + 4.0, y + 0.5);
    h.lineTo(x + 7.5, y + 4.0);
    h.lineTo(x + 6.5, y + 4.0);
    h.lineTo(x + 6.5, y + 7.5);
    h.lineTo(x + 1.5, y + 7.5);
    h.lineTo(x + 1.5, y + 4.0);
    h.closeSubpath();
    // A miter join keeps the roof's peak and eaves pointed instead of rounding them off.
    p.setPen(QPen(kHouseLine, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(kHouse);
    p.drawPath(h);
    // The door: one unit wide and two high, centred under the roof's peak.
    p.fillRect(QRectF(x + 3.5, y + 5.0, 1.0, 2.0), QColor(255, 240, 150));
}

// Insetting the rect by half the pen keeps the stroke inside r.
void hotel(QPainter& p, const QRectF& r) {
    p.setPen(QPen(kHotelLine, 1.0));
    p.setBrush(kHotel);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    // windows
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 150));
    // Windows run along the longer side. For the across hotel r = (4, 1, 30, 8): n = int(30 / 4) -
    // 1 = 6 windows at x 7, 11, ..., 27, each 1.5 wide and 8 - 6 = 2 high.
    const bool wide = r.width() > r.height();
    const int n = wide ? int(r.width() / 4) - 1 : int(r.height() / 4) - 1;
    for (int k = 0; k < n; ++k) {
        if (wide)
            p.drawRect(QRectF(r.left() + 3 + k * 4, r.top() + 3, 1.5, r.height() - 6));
        else
            p.drawRect(QRectF(r.left() + 3, r.top() + 3 + k * 4, r.width() - 6, 1.5));
    }
}

// The strip is 38 x 10 for "across" and 10 x 38 upright. A count of 5 draws a hotel; any smaller
// count draws that many houses.
QImage buildings(int count, bool across, int s) {
    QImage img = across ? newOpaque(38 * s, 10 * s, Qt::white) : newOpaque(10 * s, 38 * s, Qt::white);
    Scaled sp(img, s);
    QPainter& p = sp.p;
    if (count == 5) {
        hotel(p, across ? QRectF(4, 1, 30, 8) : QRectF(1, 4, 8, 30));
        return img;
    }
    const double step = 9;
    // The houses are 8 wide and spaced 9 apart, so they span count * 9 - 1 units. For count 3 the
    // span is 26 and start is (38 - 26) / 2 = 6. For count 2, start is 10.5, which floors to 10 so
    // the pixel-map houses land on whole pixels.
    const double start = (38 - (count * step - 1)) / 2.0;
    for (int k = 0; k < count; ++k) {
        const double along = std::floor(start + k * step);
        if (across)
            house(p, along, 1, s);
        else
            house(p, 1, along, s);
    }
    return img;
}

// --- tokens --------------------------------------------------------------------------------

QImage token(const QColor& fill, int s) {
    // Unlike the dice, the token sits on an opaque white square.
    QImage img = newOpaque(16 * s, 16 * s, Qt::white);
    Scaled sp(img, s);
    QPainter& p = sp.p;
    QRadialGradient g(QPointF(6.0, 5.5), 8.0);
    g.setColorAt(0, fill.lighter(130));
    g.setColorAt(1, fill);
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(g);
    p.drawEllipse(QPointF(8, 8), 7.0, 7.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(5.7, 6.2), 1.0, 1.2);
    p.drawEllipse(QPointF(10.3, 6.2), 1.0, 1.2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::RoundCap));
    // Arc angles are in sixteenths of a degree and counted anticlockwise from three o'clock. The
    // span from 200° to 340° is the lower part of the ellipse, which draws the smile.
    p.drawArc(QRectF(4.5, 5.0, 7.0, 6.0), 200 * 16, 140 * 16);
    return img;
}

// --- title strip ---------------------------------------------------------------------------

// The dark blue band behind the title; every piece of the strip uses the same rows.
QLinearGradient blueBand() {
    // The gradient runs over rows 0..26 in 1x units, so filling any rect of height 26 with it
    // gives the same colour per row wherever the piece sits.
    QLinearGradient g(0, 0, 0, 26);
    g.setColorAt(0.0, QColor(96, 128, 212));
    g.setColorAt(0.08, QColor(52, 82, 170));
    g.setColorAt(0.5, QColor(22, 44, 128));
    g.setColorAt(0.92, QColor(10, 24, 86));
    g.setColorAt(1.0, QColor(4, 10, 48));
    return g;
}

QImage titleMiddle(int s) {
    QImage img = newOpaque(6 * s, 26 * s, Qt::black);
    Scaled sp(img, s);
    sp.p.fillRect(QRectF(0, 0, 6, 26), blueBand());
    return img;
}

// The left end piece: a silver plate with diagonal ridges, cut at a slant into the blue band.
QImage titleEnd(int width, bool mirrored, int s) {
    // With mirrored set, the translate and scale map x to width - x. The plate and ridges, which
    // are drawn at the left, then land at the right edge of the image.
    QImage img = newOpaque(width * s, 26 * s, Qt::black);
    Scaled sp(img, s);
    QPainter& p = sp.p;
    if (mirrored) {
        p.translate(width, 0);
        p.scale(-1, 1);
    }
    p.fillRect(QRectF(0, 0, width, 26), blueBand());
    QPainterPath plate;
    // The plate's top runs 0..58 and its bottom 0..46, so its cut edge leans 12 units across the
    // 26 rows.
    plate.moveTo(0, 0);
    plate.lineTo(58, 0);
    plate.lineTo(46, 26);
    plate.lineTo(0, 26);
    plate.closeSubpath();
    QLinearGradient silver(0, 0, 0, 26);
    silver.setColorAt(0, QColor(246, 247, 250));
    silver.setColorAt(0.45, QColor(200, 203, 210));
    silver.setColorAt(0.55, QColor(182, 186, 194));
    silver.setColorAt(1, QColor(132, 136, 146));
    p.setPen(Qt::NoPen);
    p.setBrush(silver);
    p.drawPath(plate);
    p.save();
    // The clip keeps the ridges on the plate. The save/restore pair lifts the clip again so the
    // edge lines below can be drawn outside it.
    p.setClipPath(plate);
    // Each ridge rises 13 units over 26 rows. Starting at x = -30 lets ridges that begin left of
    // the image still cross the plate's lower-left part. The last start, 65, reaches 78 at the
    // top, past the plate's 58. Each light line has a dark twin 1.4 to its right, which forms a
    // groove.
    for (double x = -30; x < 70; x += 5) {
        p.setPen(QPen(QColor(255, 255, 255, 190), 1.2));
        p.drawLine(QPointF(x, 26), QPointF(x + 13, 0));
        p.setPen(QPen(QColor(90, 94, 104, 170), 1.0));
        p.drawLine(QPointF(x + 1.4, 26), QPointF(x + 14.4, 0));
    }
    p.restore();
    p.setPen(QPen(QColor(60, 62, 70), 1.0));
    // A dark line marks the slanted cut, a light line runs along the plate's top, and a dark one
    // runs along its bottom, stopping at the cut.
    p.drawLine(QPointF(58, 0), QPointF(46, 26));
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.0));
    p.drawLine(QPointF(0, 0.5), QPointF(57.5, 0.5));
    p.setPen(QPen(QColor(70, 72, 80), 1.0));
    p.drawLine(QPointF(0, 25.5), QPointF(46, 25.5));
    return img;
}

QImage roundButton(int w, int h, bool close, int s) {
    QImage img = newImage(w * s, h * s, Qt::transparent);
    Scaled sp(img, s);
    QPainter& p = sp.p;
    const QPointF c(w / 2.0, h / 2.0);
    // The 0.6 margin leaves room for half of the 1-unit pen. For 20 x 19: r = 9.5 - 0.6 = 8.9, so
    // the stroke's outer edge is at 9.4 from a centre at (10, 9.5).
    const double r = std::min(w, h) / 2.0 - 0.6;
    // Offsetting the gradient's centre puts the light spot up and to the left. A radius of 1.6 r
    // lets the far side reach the dark colour.
    QRadialGradient g(c - QPointF(2, 3), r * 1.6);
    if (close) {
        g.setColorAt(0, QColor(255, 160, 140));
        g.setColorAt(0.5, QColor(222, 56, 36));
        g.setColorAt(1, QColor(140, 20, 10));
    } else {
        g.setColorAt(0, QColor(250, 251, 255));
        g.setColorAt(0.5, QColor(190, 196, 210));
        g.setColorAt(1, QColor(110, 116, 132));
    }
    p.setPen(QPen(QColor(20, 20, 30), 1.0));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    // The symbol scales with the button. For r = 8.9, k ≈ 3.74, which gives the cross arms or the
    // minimise bar; the bar sits 0.7 k below the centre.
    const double k = r * 0.42;
    if (close) {
        p.setPen(QPen(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-k, -k), c + QPointF(k, k));
        p.drawLine(c + QPointF(-k, k), c + QPointF(k, -k));
    } else {
        p.setPen(QPen(QColor(20, 30, 70), 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-k, k * 0.7), c + QPointF(k, k * 0.7));
    }
    return img;
}

// --- button skin ---------------------------------------------------------------------------

// One look of the button in columns [x0, x0 + w). The bar is drawn on a dark colour close to its
// own edge, then everything outside the rounded outline becomes exactly magenta, with no blend
// between the two: the game's mask takes only exact magenta as transparent.
void buttonLook(QImage& img, int x0, int w, bool sunken, int s) {
    // The bar fills the columns of this look with a half-unit inset, so the 1-unit outline falls
    // on whole pixels within rows 0..24.
    const QRectF bar(x0 + 0.5, 0.5, w - 1, 23);
    const double radius = 9.5;
    QPainterPath outline;
    outline.addRoundedRect(bar, radius, radius);

    // `look` is as large as `img`, so the copy loop below can take pixel (x, y) from one to the
    // other without any offset.
    QImage look = newImage(img.width(), img.height(), QColor(70, 74, 82));
    {
        Scaled sp(look, s);
        QPainter& p = sp.p;
        // The sunken look is flat, with light and shade added only in bands 5 rows deep at the top
        // and bottom.
        if (sunken) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(219, 219, 219));
            p.drawPath(outline);
            // dark top edge, white bottom edge
            p.save();
            p.setClipPath(outline);
            QLinearGradient top(0, 0, 0, 5);
            top.setColorAt(0, QColor(96, 98, 104));
            top.setColorAt(0.5, QColor(170, 172, 176));
            top.setColorAt(1, QColor(219, 219, 219));
            // The bands span the look's full width, but the clip trims them to the rounded
            // outline.
            p.fillRect(QRectF(x0, 0, w, 5), top);
            QLinearGradient bottom(0, 19, 0, 24);
            bottom.setColorAt(0, QColor(219, 219, 219));
            bottom.setColorAt(1, QColor(255, 255, 255));
            p.fillRect(QRectF(x0, 19, w, 5), bottom);
            p.restore();
        } else {
            QLinearGradient g(0, 0, 0, 24);
            g.setColorAt(0.0, QColor(250, 255, 255));
            g.setColorAt(0.40, QColor(228, 244, 248));
            g.setColorAt(0.55, QColor(200, 208, 212));
            g.setColorAt(0.85, QColor(150, 156, 162));
            g.setColorAt(1.0, QColor(70, 74, 82));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawPath(outline);
        }
        // The outline keeps one pixel's weight at both sizes. The mask below cuts along the
        // path itself, so only the pen's inner half stays: at the plain size the outer half
        // still lies in pixels that are kept, at double size it is cut off, so the double-size
        // pen is twice as wide.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(64, 68, 76), s == 1 ? 1.0 : 2.0));
        p.drawPath(outline);
    }
    // coverage of the outline, to decide which pixels belong to the button
    QImage cover = newImage(img.width(), img.height(), Qt::transparent);
    {
        // Filled with no pen, so each pixel's alpha in `cover` is how much of it the outline
        // covers.
        Scaled sp(cover, s);
        sp.p.setPen(Qt::NoPen);
        sp.p.setBrush(Qt::black);
        sp.p.drawPath(outline);
    }
    // Only this look's columns are rewritten, so calling the function twice leaves the other look
    // intact. Pixels at least half covered (alpha 128 or more) take the look's colour; all others
    // become exact magenta.
    for (int y = 0; y < img.height(); ++y)
        for (int x = x0 * s; x < (x0 + w) * s; ++x)
            img.setPixelColor(x, y, qAlpha(cover.pixel(x, y)) >= 128 ? look.pixelColor(x, y) : kMagenta);
}

QImage buttonSkin(int s) {
    // The first look takes columns 0..70, and column 71 keeps the magenta fill between the two
    // looks. The sunken look takes 72..143.
    QImage img = newOpaque(144 * s, 24 * s, kMagenta);
    buttonLook(img, 0, 71, false, s);
    buttonLook(img, 72, 72, true, s);
    // The conversion drops the alpha channel; the magenta pixels stay exact.
    return img.convertToFormat(QImage::Format_RGB32);
}

// --- cursor --------------------------------------------------------------------------------

// A white glove pointing up and to the left; the tip of the finger is the hot spot (0, 0).
QImage cursor(int s) {
    QImage img = newImage(32 * s, 32 * s, Qt::transparent);
    {
        Scaled sp(img, s);
        QPainter& p = sp.p;
        // The figure is drawn pointing upward with its tip at the origin, so the rotation tilts it
        // toward the top-left. The offset of 4 keeps parts that swing left of the tip inside the
        // image until the shift below.
        p.translate(4, 4);
        p.rotate(-36);
        // drawn pointing straight up, the finger tip at the origin
        QPainterPath finger;
        finger.addRoundedRect(QRectF(-2.4, 0, 4.8, 14), 2.4, 2.4);
        QPainterPath palm;
        palm.addRoundedRect(QRectF(-2.6, 9.5, 13.6, 13), 3.5, 3.5);
        QPainterPath knuckles;
        knuckles.addEllipse(QRectF(1.8, 9.0, 4.2, 5.2));
        knuckles.addEllipse(QRectF(4.6, 9.8, 4.2, 5.0));
        knuckles.addEllipse(QRectF(7.2, 10.8, 3.8, 4.6));
        QPainterPath thumb;
        thumb.addRoundedRect(QRectF(-5.6, 13.0, 7, 4.2), 2.1, 2.1);
        QPainterPath cuff;
        cuff.addRoundedRect(QRectF(-1.8, 21.0, 12.0, 5.0), 1.2, 1.2);
        // Uniting the parts into one path makes the pen trace only the outer edge, not the seams
        // where the finger, palm, knuckles and thumb overlap. The cuff is drawn first, so the hand
        // covers its top.
        const QPainterPath hand = finger.united(palm).united(knuckles).united(thumb);
        p.setPen(QPen(Qt::black, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(252, 252, 252));
        p.drawPath(cuff);
        p.drawPath(hand);
        // folds between the fingers and on the cuff
        p.setPen(QPen(QColor(60, 60, 60), 0.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4.6, 11.8), QPointF(4.6, 14.2));
        p.drawLine(QPointF(7.4, 12.6), QPointF(7.4, 14.8));
        p.drawLine(QPointF(2.0, 22.6), QPointF(8.0, 22.6));
        p.setPen(QPen(QColor(60, 60, 60), 0.7));
        p.drawLine(QPointF(-0.5, 23.6), QPointF(9.5, 23.6));
    }
    // Move the picture into the top-left corner: the finger tip, which points there, is the hot spot.
    int top = img.height(), left = img.width();
    // Top and left are found separately, so they may come from different pixels. Faint edge pixels
    // with alpha of 96 or less are ignored. If no pixel passes, both stay at full size and the
    // shift leaves the picture empty.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 96) {
                top = std::min(top, y);
                left = std::min(left, x);
            }
    QImage moved = newImage(img.width(), img.height(), Qt::transparent);
    QPainter mp(&moved);
    // Drawing at (-left, -top) onto a fresh transparent image moves the first solid row and column
    // to 0.
    mp.drawImage(QPoint(-left, -top), img);
    mp.end();
    return moved;
}

// --- icon ----------------------------------------------------------------------------------

// A little board with coloured fields round its edge and one of the game's dice in the middle.
QImage icon(int size) {
    // Here `size` is a pixel size, not a scale. All drawing happens in a 256-unit square; at 32
    // pixels the factor is 0.125.
    QImage img = newImage(size, size, Qt::transparent);
    QPainter p;
    beginPainter(p, img);
    p.scale(size / 256.0, size / 256.0);
    const QColor line(40, 40, 44);
    QPainterPath board;
    board.addRoundedRect(QRectF(6, 6, 244, 244), 26, 26);
    p.setPen(QPen(line, 8));
    p.setBrush(QColor(251, 249, 240));
    p.drawPath(board);
    p.save();
    p.setClipPath(board);
    const QColor bands[8] = {QColor(250, 150, 180), QColor(180, 165, 240), QColor(255, 180, 120),
                             QColor(196, 130, 224), QColor(255, 228, 90),  QColor(140, 220, 130),
                             QColor(200, 200, 200), QColor(130, 215, 240)};
    // four sides of three fields each, between corners of 62
    const double c0 = 62, cell = (244 - 2 * 62) / 3.0;
    // `k` counts the fields 0..11 around the board, and bands[k % 8] makes fields 8..11 reuse the
    // first four colours. Each cell is (244 - 124) / 3 = 40, so on each side a runs 68, 108, 148
    // and the fields end at 188, leaving a 62 corner.
    int k = 0;
    for (int side = 0; side < 4; ++side) {
        for (int i = 0; i < 3; ++i, ++k) {
            const double a = 6 + c0 + i * cell;
            QRectF r;
            // Sides 0..3 are top, right (x 204..250), bottom and left; every field is 46 deep from
            // the board's edge.
            switch (side) {
            case 0:
                r = QRectF(a, 6, cell, 46);
                break;
            case 1:
                r = QRectF(204, a, 46, cell);
                break;
            case 2:
                r = QRectF(a, 204, cell, 46);
                break;
            case 3:
                r = QRectF(6, a, 46, cell);
                break;
            }
            p.fillRect(r, bands[k % 8]);
            p.setPen(QPen(line, 4));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r);
        }
    }
    p.setPen(QPen(line, 5));
    p.setBrush(QColor(40, 128, 80));
    // The green centre fills 52..204, the space inside the rows of fields.
    p.drawRect(QRectF(52, 52, 152, 152));
    // The clip is lifted and the board's outline drawn again, so the border lies over the field
    // edges and the centre.
    p.restore();
    p.setPen(QPen(line, 8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(board);
    // the die
    p.translate(128, 128);
    p.rotate(-14);
    QLinearGradient face(-60, -60, 60, 60);
    face.setColorAt(0, QColor(255, 255, 225));
    face.setColorAt(1, QColor(244, 226, 140));
    p.setPen(QPen(Qt::black, 7));
    p.setBrush(face);
    p.drawRoundedRect(QRectF(-58, -58, 116, 116), 20, 20);
    const QPointF pips[5] = {{-30, -30}, {30, -30}, {0, 0}, {-30, 30}, {30, 30}};
    for (const QPointF& q : pips) {
        p.setPen(QPen(QColor(0, 110, 140), 3));
        p.setBrush(QColor(0, 196, 230));
        p.drawEllipse(q, 13, 13);
    }
    p.end();
    return img;
}

} // namespace

// Every picture is produced at the scale s except the two icons, whose sizes come from s.
std::vector<NamedImage> makePieces(int s) {
    std::vector<NamedImage> out;
    for (int i = 1; i <= 6; ++i)
        out.push_back({QString("zuta_kocka_%1").arg(i), die(i, s)});

    out.push_back({"vlasnik_im_0", plainGrey(s)});
    const QColor owners[4] = {QColor(170, 255, 255), QColor(255, 236, 0), QColor(40, 190, 60),
                              QColor(212, 212, 212)};
    // Owner i uses colour owners[i - 1]; index 0 of the names is the plain grey mark.
    for (int i = 1; i <= 4; ++i)
        out.push_back({QString("vlasnik_im_%1").arg(i), ownerDisc(owners[i - 1], s)});
    out.push_back({"hipot_im_0", plainGrey(s)});
    out.push_back({"hipot_im_1", mortgaged(s)});

    // Each count 1..5 comes in an "h" (across) and a "v" (upright) version; count 5 is the hotel.
    for (int i = 1; i <= 5; ++i) {
        out.push_back({QString("objekti_h_%1").arg(i), buildings(i, true, s)});
        out.push_back({QString("objekti_v_%1").arg(i), buildings(i, false, s)});
    }

    const QColor faces[4] = {QColor(64, 224, 255), QColor(255, 226, 0), QColor(60, 200, 70),
                             QColor(168, 168, 168)};
    for (int i = 1; i <= 4; ++i)
        out.push_back({QString("token_%1").arg(i), token(faces[i - 1], s)});

    // The two ends differ in width, 71 and 70; the right one is the mirrored plate.
    out.push_back({"title_ul", titleEnd(71, false, s)});
    out.push_back({"title_um", titleMiddle(s)});
    out.push_back({"title_ur", titleEnd(70, true, s)});
    out.push_back({"title_min", roundButton(20, 19, false, s)});
    out.push_back({"title_clos", roundButton(19, 19, true, s)});

    out.push_back({"skin_0", buttonSkin(s)});
    out.push_back({"cursor", cursor(s)});
    // The icons take pixel sizes: 32 * s and 256 * s.
    out.push_back({"icon", icon(32 * s)});
    out.push_back({"icon_256", icon(256 * s)});
    return out;
}

} // namespace artgen
