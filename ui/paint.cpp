// paint.cpp: pictures, labels, shapes, frames, the page's look-alike input controls, the board
// surface and the tooltip, each drawn once for every mirror.
#include "ui/paint.h"

#include <algorithm>
#include <cmath>

namespace vz {

namespace {

const Color kBlack{0, 0, 0};
const Color kWhite{255, 255, 255};
const Color kDisabledText{128, 128, 128};

Align alignOf(const Control& c) {
    return c.alignment == 1 ? Align::Right : c.alignment == 2 ? Align::Centre : Align::Left;
}

// An image or a picture box: its picture, stretched or at its natural size, over its back
// colour (picture boxes) or over what lies beneath (images), with an optional thin frame.
void paintPicture(const Control& c, const Painter& p) {
    const Rect all = p.device(p.rect());
    if (c.kind() == Kind::PictureBox) p.surface().fill(all, c.backColor());
    // A frame takes the outer pixel; the picture sits inside it.
    const double line = c.framed ? p.lineWidth() : 0;
    const Rect inner = all.adjusted(line, line, -line, -line);
    if (!c.picture().empty()) {
        if (c.stretch) {
            p.stretched(c.picture(), inner);
        } else if (c.framed) {
            // A picture smaller than its framed box stands in the middle of it.
            const Size s = p.pictureSize(c.picture());
            const int w = static_cast<int>(std::lround(s.w)), h = static_cast<int>(std::lround(s.h));
            const int boxW = static_cast<int>(p.width()) - 2, boxH = static_cast<int>(p.height()) - 2;
            p.picture(c.picture(), 1 + std::max(0, (boxW - w) / 2), 1 + std::max(0, (boxH - h) / 2));
        } else {
            p.picture(c.picture(), 0, 0);
        }
    }
    if (c.framed) p.frame(all, kBlack);
}

// A label's caption may carry CR LF line breaks. The box and its frame lie on whole device
// pixels; the frame has one logical pixel's weight, so two framed labels side by side share a
// border twice as heavy at every density alike.
void paintLabel(const Control& c, const Painter& p) {
    const Rect all = p.device(p.rect());
    if (!c.transparent) p.surface().fill(all, c.backColor());
    if (c.framed) p.frame(all, kBlack);
    Rect box = p.rect();
    if (c.framed) {
        const int drop = drawing::accentDrop(p.inkAbove(c.caption(), c.font()),
                                             drawing::lineMetrics(drawing::fontPixels(c.font().points)));
        box = box.adjusted(1, 1 + drop, -1, -1);
    }
    p.text(box, c.caption(), c.font(), c.usable() ? c.foreColor() : kDisabledText, alignOf(c), c.wordWrap);
}

// A frame: an etched rectangle with its caption on the top line, over its back colour.
void paintFrame(const Control& c, const Painter& p) {
    p.fill(p.rect(), c.backColor());
    const int lineHeight = drawing::lineMetrics(drawing::fontPixels(c.font().points)).lineHeight;
    const std::string& caption = c.caption();
    // The line runs through the middle of the caption's height.
    const double top = caption.empty() ? 0 : lineHeight / 2;
    const Rect box{0, top, p.width() - 2, p.height() - top - 2};
    p.outline(box, kDisabledText);
    p.outline(box.translated(1, 1), kWhite);
    if (caption.empty()) return;
    const Rect text{8, 0, std::round(p.textWidth(caption, c.font())) + 2, static_cast<double>(lineHeight)};
    p.fill(text, c.backColor());
    p.text(text.adjusted(1, 0, 0, 0), caption, c.font(), c.enabled() ? c.foreColor() : kDisabledText);
}

// Where a one-line text stands in a box it is centred in: the line of the font's own height (its
// ascent and descent, 2049 and 423 units of 2048, each rounded up to whole pixels) in the middle
// of the box, as the desktop's widgets centre their captions.
double centredTextTop(double boxHeight, int pixels) {
    const double fontHeight = drawing::lineMetrics(pixels).ascent + std::ceil(pixels * 423.0 / 2048.0);
    return std::floor((boxHeight - fontHeight) / 2);
}

// The desktop's style marks the keyboard's focus in its highlight colour: the edge of an option
// button's or a check box's mark and of a list's box, and a tinted box around an option button's or
// the check box's caption: a line of the highlight's dark shade over a faint wash that deepens
// downwards, both see-through over the control's back colour.
const Color kFocusEdge{38, 112, 158};
const Color kFocusLine{32, 93, 132};
const Color kFocusWashTop{61, 179, 253};

// `c` over `back`, covering the share `alpha` of it.
Color over(Color back, Color c, double alpha) {
    const auto mix = [alpha](std::uint8_t b, std::uint8_t v) {
        return static_cast<std::uint8_t>(std::lround(b + (v - b) * alpha));
    };
    return {mix(back.r, c.r), mix(back.g, c.g), mix(back.b, c.b)};
}

// The focus box around a caption (logical pixels), a logical pixel's line with its corner pixels
// fainter, so that it looks rounded, and the wash row by row in device pixels.
void paintFocusBox(const Painter& p, const Rect& box, Color back) {
    const Rect d = p.device(box);
    const int line = p.lineWidth();
    if (d.w <= 2 * line || d.h <= 2 * line) return;
    Surface& s = p.surface();
    const Color edge = over(back, kFocusLine, 0.34);
    const Color top = over(back, kFocusWashTop, 30.0 / 255), bottom = over(back, kFocusEdge, 30.0 / 255);
    const int rows = static_cast<int>(d.h) - 2 * line;
    for (int i = 0; i < rows; ++i) {
        const double t = rows > 1 ? static_cast<double>(i) / (rows - 1) : 0;
        s.fill({d.x + line, d.y + line + i, d.w - 2 * line, 1}, over(top, bottom, t));
    }
    s.fill({d.x + line, d.y, d.w - 2 * line, static_cast<double>(line)}, edge);
    s.fill({d.x + line, d.y + d.h - line, d.w - 2 * line, static_cast<double>(line)}, edge);
    s.fill({d.x, d.y + line, static_cast<double>(line), d.h - 2 * line}, edge);
    s.fill({d.x + d.w - line, d.y + line, static_cast<double>(line), d.h - 2 * line}, edge);
    const Color corner = over(back, edge, 0.25);
    for (double x : {d.x, d.x + d.w - line})
        for (double y : {d.y, d.y + d.h - line})
            s.fill({x, y, static_cast<double>(line), static_cast<double>(line)}, corner);
}

// The round or square mark of an option button or a check box, and its caption beside it, in the
// look of the desktop's widgets (the page draws them; the desktop leaves them to Qt's style).
void paintChoice(const Control& c, const Painter& p, bool focused) {
    const bool usable = c.usable();
    const double size = 14;
    const double top = std::floor((p.height() - size) / 2);
    const Color edge = focused ? kFocusEdge : usable ? Color{138, 138, 138} : Color{180, 180, 180};
    const Color face = usable ? kWhite : Color{236, 236, 236};
    if (c.kind() == Kind::OptionButton) {
        const Rect mark{0.5, top + 0.5, size - 1, size - 1};
        p.surface().ellipse(mark, &face, &edge, 1);
        if (c.value()) {
            const Color dot = usable ? Color{64, 64, 64} : Color{150, 150, 150};
            const double cx = size / 2, cy = top + size / 2, r = 3.2;
            p.surface().ellipse({cx - r, cy - r, 2 * r, 2 * r}, &dot, nullptr, 0);
        }
    } else {
        const Rect box = p.device({0, top, size, size});
        p.surface().fill(box, face);
        if (usable) p.fill({1, top + 1, size - 2, 1}, Color{240, 240, 240});
        p.frame(box, focused ? kFocusEdge : usable ? Color{151, 151, 151} : edge);
        if (c.value()) {
            const Color tick = usable ? Color{48, 48, 48} : Color{150, 150, 150};
            const Point mark[] = {{3, top + 7}, {5.5, top + 9.5}, {10, top + 4}};
            p.surface().polyline(mark, tick, 1.6);
        }
    }
    const int pixels = drawing::fontPixels(c.font().points);
    const double lineHeight = drawing::lineMetrics(pixels).lineHeight;
    const double textTop = centredTextTop(p.height(), pixels);
    // The focus box holds the caption's line, three pixels to either side of its advance.
    if (focused) {
        const double height = drawing::lineMetrics(pixels).ascent + std::ceil(pixels * 423.0 / 2048.0) + 1;
        paintFocusBox(p, {17, textTop, std::round(p.textWidth(c.caption(), c.font())) + 6, height},
                      c.backColor());
    }
    const Rect text{20, textTop, p.width() - 20, lineHeight};
    p.text(text, c.caption(), c.font(), usable ? c.foreColor() : kDisabledText);
}

// The drop-down list as it stands closed (the page's own list opens over it).
void paintList(const Control& c, const Painter& p, bool focused) {
    p.surface().roundedRect(p.rect().adjusted(0.5, 0.5, -0.5, -0.5), 2,
                            c.usable() ? Color{250, 250, 250} : Color{236, 236, 236},
                            focused ? kFocusEdge : Color{168, 168, 168});
    const int selected = c.listIndex();
    if (selected >= 0 && selected < static_cast<int>(c.items().size())) {
        const int pixels = drawing::fontPixels(c.font().points);
        const double lineHeight = drawing::lineMetrics(pixels).lineHeight;
        p.text({6, centredTextTop(p.height(), pixels), p.width() - 26, lineHeight},
               c.items()[static_cast<std::size_t>(selected)], c.font(),
               c.usable() ? c.foreColor() : kDisabledText);
    }
    const double ax = p.width() - 13, ay = std::floor(p.height() / 2) - 1;
    const Point arrow[] = {{ax, ay}, {ax + 7, ay}, {ax + 3.5, ay + 4}};
    p.surface().polygon(arrow, c.usable() ? Color{80, 80, 80} : Color{160, 160, 160});
}

} // namespace

Rect placeOf(const Control& c) {
    return drawing::pixelsOf(c.left(), c.top(), c.width(), c.height());
}

void paintControl(const Control& c, const Painter& p, bool focused) {
    if (auto paint = kindHooks(c.kind()).paint) return paint(c, p);
    switch (c.kind()) {
    case Kind::Image:
    case Kind::PictureBox:
        paintPicture(c, p);
        break;
    case Kind::Label:
        paintLabel(c, p);
        break;
    case Kind::Shape:
        p.frame(p.device(p.rect()), c.foreColor());
        break;
    case Kind::Frame:
        paintFrame(c, p);
        break;
    case Kind::OptionButton:
    case Kind::CheckBox:
        paintChoice(c, p, focused);
        break;
    case Kind::ComboBox:
        paintList(c, p, focused);
        break;
    default:
        break; // the text boxes are the mirrors' own inputs; timers and the form are not seen
    }
}

void paintBoard(const Form& form, const Painter& p, const Rect& dirty) {
    p.fill(dirty, form.root().backColor());
    const Artwork& art = p.surface().artwork();
    for (const PaintOp& op : form.surface()) {
        // Pictures are copied unscaled: the sizes of the board strips equal their natural sizes,
        // and the overlays copy the top-left part of their picture. Each lands on whole device
        // pixels, the whole picture scaled to the pixels it spans from there.
        const double scale = op.pixels ? 1.0 : 1.0 / kTwipsPerPixel;
        const Rect target{op.x * scale, op.y * scale, op.width * scale, op.height * scale};
        if (!target.intersects(dirty)) continue;
        const std::string name = artworkName(op.picture);
        const Drawing d = drawingOf(art, name, p.ratio());
        if (!d.found()) continue;
        const Rect at = p.device(target);
        const Rect whole = p.device({target.x, target.y, d.size.w, d.size.h});
        if (whole.empty()) continue;
        p.surface().picture({name, d.scale, at, whole.size(), op.transparentKey});
    }
}

void paintWindow(const Form& form, const Painter& p, const Rect& dirty) {
    paintBoard(form, p, dirty);
    p.frame(p.device(p.rect()), kBlack);
}

Size toolTipSize(const Painter& p, const std::string& tip) {
    const Font font;
    return {std::ceil(p.textWidth(tip, font)) + 8,
            static_cast<double>(drawing::lineMetrics(drawing::fontPixels(font.points)).lineHeight + 6)};
}

void paintToolTip(const Painter& p, const std::string& tip, const Rect& place) {
    const Rect box = p.device(place);
    p.surface().fill(box, Color{255, 255, 220});
    p.frame(box, kBlack);
    p.text(place.adjusted(4, 2, -4, -2), tip, Font{}, kBlack);
}

} // namespace vz
