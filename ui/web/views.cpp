// views.cpp: pictures, labels, shapes, frames and the input controls on the canvas.
#include "ui/web/views.h"

#include "platform/twips.h"
#include "ui/drawing.h"

#include <algorithm>
#include <cmath>

namespace vz::web {

namespace {

const Color kBlack{0, 0, 0};
const Color kWhite{255, 255, 255};
const Color kDisabledText{128, 128, 128};

std::string withLineBreaks(std::string t) {
    for (std::size_t at = t.find("\r\n"); at != std::string::npos; at = t.find("\r\n", at))
        t.erase(at, 1);
    return t;
}

void paintPicture(const Control& c, const Painter& p) {
    const Rect all = p.device(p.rect());
    if (c.kind() == Kind::PictureBox) canvas::fillRect(all, c.backColor());
    const double line = c.framed ? p.devicePixels().line() : 0;
    const Rect inner = all.adjusted(line, line, -line, -line);
    if (!c.picture().empty()) {
        if (c.stretch) {
            p.stretched(c.picture(), inner);
        } else {
            const int w = static_cast<int>(std::lround(p.pictureWidth(c.picture())));
            const int h = static_cast<int>(std::lround(p.pictureHeight(c.picture())));
            // A picture smaller than its framed box stands in the middle of it.
            double x = 0, y = 0;
            if (c.framed) {
                x = 1 + std::max(0, (static_cast<int>(p.width()) - 2 - w) / 2);
                y = 1 + std::max(0, (static_cast<int>(p.height()) - 2 - h) / 2);
            }
            p.picture(c.picture(), x, y);
        }
    }
    if (c.framed) p.frame(all, kBlack);
}

void paintLabel(const Control& c, const Painter& p) {
    const Rect all = p.device(p.rect());
    if (!c.transparent) canvas::fillRect(all, c.backColor());
    if (c.framed) p.frame(all, kBlack);
    const std::string text = withLineBreaks(c.caption());
    Rect box = p.rect();
    if (c.framed) {
        const int pixels = drawing::fontPixels(c.font().points);
        const int drop = drawing::accentDrop(p.inkAbove(text, c.font()), drawing::lineMetrics(pixels));
        box = box.adjusted(1, 1 + drop, -1, -1);
    }
    const Align align = c.alignment == 1 ? Align::Right : c.alignment == 2 ? Align::Centre : Align::Left;
    p.text(box, text, c.font(), c.usable() ? c.foreColor() : kDisabledText, align, c.wordWrap);
}

void paintFrame(const Control& c, const Painter& p) {
    canvas::fillRect(p.device(p.rect()), c.backColor());
    const int pixels = drawing::fontPixels(c.font().points);
    const int lineHeight = drawing::lineMetrics(pixels).lineHeight;
    const std::string& caption = c.caption();
    // The line runs through the middle of the caption's height.
    const double top = caption.empty() ? 0 : lineHeight / 2;
    const Rect box{0, top, p.width() - 2, p.height() - top - 2};
    p.outline(box, kDisabledText);
    p.outline(box.translated(1, 1), kWhite);
    if (caption.empty()) return;
    const Rect text{8, 0, std::ceil(p.textWidth(caption, c.font())) + 2, static_cast<double>(lineHeight)};
    canvas::fillRect(p.device(text), c.backColor());
    p.text(text.adjusted(1, 0, 0, 0), caption, c.font(), c.enabled() ? c.foreColor() : kDisabledText);
}

// The round or square mark of an option button or a check box, and its caption beside it,
// in the look of the desktop's widgets.
// Where a one-line text stands in a box it is centred in: the line of the font's own height (its
// ascent and descent, 2049 and 423 units of 2048, each rounded up to whole pixels) in the middle
// of the box, as the desktop's widgets centre their captions.
double centredTextTop(double boxHeight, int pixels) {
    const double fontHeight = drawing::lineMetrics(pixels).ascent + std::ceil(pixels * 423.0 / 2048.0);
    return std::floor((boxHeight - fontHeight) / 2);
}

void paintChoice(const Control& c, const Painter& p) {
    const bool usable = c.usable();
    const double r = p.ratio();
    const double size = 14;
    const double top = std::floor((p.height() - size) / 2);
    const Rect mark = p.exact({0, top, size, size});
    const Color edge = usable ? Color{138, 138, 138} : Color{180, 180, 180};
    const Color face = usable ? kWhite : Color{236, 236, 236};
    if (c.kind() == Kind::OptionButton) {
        const double cx = mark.x + mark.w / 2, cy = mark.y + mark.h / 2;
        canvas::circle(cx, cy, 6.5 * r, face);
        canvas::ring(cx, cy, 6.5 * r, edge, r);
        if (c.value()) canvas::circle(cx, cy, 3.2 * r, usable ? Color{64, 64, 64} : Color{150, 150, 150});
    } else {
        const Rect box = p.device({0, top, size, size});
        canvas::fillRect(box, face);
        if (usable) canvas::fillRect(p.device({1, top + 1, size - 2, 1}), Color{240, 240, 240});
        p.frame(box, usable ? Color{151, 151, 151} : edge);
        if (c.value()) {
            const Color tick = usable ? Color{48, 48, 48} : Color{150, 150, 150};
            canvas::line(box.x + 3 * r, box.y + 7 * r, box.x + 5.5 * r, box.y + 9.5 * r, tick, 1.6 * r);
            canvas::line(box.x + 5.5 * r, box.y + 9.5 * r, box.x + 10 * r, box.y + 4 * r, tick, 1.6 * r);
        }
    }
    const int pixels = drawing::fontPixels(c.font().points);
    const double lineHeight = drawing::lineMetrics(pixels).lineHeight;
    const Rect text{20, centredTextTop(p.height(), pixels), p.width() - 20, lineHeight};
    p.text(text, c.caption(), c.font(), usable ? c.foreColor() : kDisabledText);
}

// The drop-down list as it stands closed; the page's own list opens over it.
void paintList(const Control& c, const Painter& p) {
    const double r = p.ratio();
    const Rect all = p.exact(p.rect().adjusted(0.5, 0.5, -0.5, -0.5));
    canvas::roundedRect(all, 2 * r, c.usable() ? Color{250, 250, 250} : Color{236, 236, 236},
                        Color{168, 168, 168}, r);
    const int selected = c.listIndex();
    if (selected >= 0 && selected < static_cast<int>(c.items().size())) {
        const int pixels = drawing::fontPixels(c.font().points);
        const double lineHeight = drawing::lineMetrics(pixels).lineHeight;
        p.text({6, centredTextTop(p.height(), pixels), p.width() - 26, lineHeight},
               c.items()[static_cast<std::size_t>(selected)], c.font(),
               c.usable() ? c.foreColor() : kDisabledText);
    }
    const double ax = (p.width() - 13), ay = std::floor(p.height() / 2) - 1;
    const Rect arrow = p.exact({ax, ay, 7, 4});
    canvas::triangle(arrow.x, arrow.y, arrow.x + arrow.w, arrow.y, arrow.x + arrow.w / 2, arrow.y + arrow.h,
                     c.usable() ? Color{80, 80, 80} : Color{160, 160, 160});
}

} // namespace

void paintStandard(const Control& c, const Painter& p) {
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
        break; // the text boxes are the page's own inputs; timers are not seen
    }
}

void paintSurface(const Form& form, const Painter& p, const Rect& dirty) {
    const double ratio = p.ratio();
    for (const PaintOp& op : form.surface()) {
        // Pictures are copied unscaled: the sizes of the board strips equal their natural sizes,
        // and the overlays copy the top-left part of their picture. Each lands on whole device
        // pixels, the whole picture scaled to the pixels it spans from there.
        const double scale = op.pixels ? 1.0 : 1.0 / kTwipsPerPixel;
        const Rect target{op.x * scale, op.y * scale, op.width * scale, op.height * scale};
        if (!target.intersects(dirty)) continue;
        int pictureScale = 1;
        ImageId id = imageOf(op.picture, ratio, &pictureScale);
        if (id < 0) continue;
        if (op.transparentKey) id = canvas::keyed(id, kOverlayKey);
        const double iw = canvas::imageWidth(id), ih = canvas::imageHeight(id);
        const Rect at = p.device(target);
        const Rect whole = p.device({target.x, target.y, iw / pictureScale, ih / pictureScale});
        if (whole.empty()) continue;
        canvas::drawImage(id, {0, 0, at.w * iw / whole.w, at.h * ih / whole.h}, at);
    }
}

} // namespace vz::web
