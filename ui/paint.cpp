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

// The round or square mark of an option button or a check box, and its caption beside it, in the
// look of the desktop's widgets (the page draws them; the desktop leaves them to Qt's style).
void paintChoice(const Control& c, const Painter& p) {
    const bool usable = c.usable();
    const double size = 14;
    const double top = std::floor((p.height() - size) / 2);
    const Color edge = usable ? Color{138, 138, 138} : Color{180, 180, 180};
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
        p.frame(box, usable ? Color{151, 151, 151} : edge);
        if (c.value()) {
            const Color tick = usable ? Color{48, 48, 48} : Color{150, 150, 150};
            const Point mark[] = {{3, top + 7}, {5.5, top + 9.5}, {10, top + 4}};
            p.surface().polyline(mark, tick, 1.6);
        }
    }
    const int pixels = drawing::fontPixels(c.font().points);
    const double lineHeight = drawing::lineMetrics(pixels).lineHeight;
    const Rect text{20, centredTextTop(p.height(), pixels), p.width() - 20, lineHeight};
    p.text(text, c.caption(), c.font(), usable ? c.foreColor() : kDisabledText);
}

// The drop-down list as it stands closed (the page's own list opens over it).
void paintList(const Control& c, const Painter& p) {
    p.surface().roundedRect(p.rect().adjusted(0.5, 0.5, -0.5, -0.5), 2,
                            c.usable() ? Color{250, 250, 250} : Color{236, 236, 236}, Color{168, 168, 168});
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

void paintControl(const Control& c, const Painter& p) {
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
        paintChoice(c, p);
        break;
    case Kind::ComboBox:
        paintList(c, p);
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
