// tooltip.cpp: the page's tooltips, drawn on the window as the desktop shows them: after the
// pointer rests a moment, the tooltip of the topmost control under it that has one (the model's
// answer), in a pale box below the pointer, kept on the window.
#include "ui/web/mirror.h"

#include "ui/paint.h"
#include "ui/pointer.h"
#include "ui/web/canvas.h"

#include <algorithm>

extern "C" {
void vzm_tip_timer(int ms);
}

namespace vz::web {

void Mirror::hideToolTip() {
    vzm_tip_timer(0);
    if (tipText_.empty()) return;
    invalidate(tipPlace_.adjusted(-1, -1, 1, 1));
    tipText_.clear();
}

void Mirror::showToolTipNow() {
    const std::string tip = pointer::toolTipAt(form_, hoverX_, hoverY_, ratio_, pageArtwork());
    if (tip.empty()) return;
    const Rect window = pointer::windowPlace(form_.root());
    CanvasSurface surface(ratio_, window);
    const Size size = toolTipSize(Painter(surface, window.size()), tip);
    const double x = std::min(hoverX_ + 2, window.w - size.w - 1);
    double y = hoverY_ + 18;
    if (y + size.h > window.h) y = hoverY_ - size.h - 4;
    tipText_ = tip;
    tipPlace_ = {std::max(0.0, x), std::max(0.0, y), size.w, size.h};
    invalidate(tipPlace_);
}

void Mirror::paintToolTip() {
    if (tipText_.empty()) return;
    const Rect window = pointer::windowPlace(form_.root());
    CanvasSurface surface(ratio_, window);
    vz::paintToolTip(Painter(surface, window.size()), tipText_, tipPlace_);
}

} // namespace vz::web
