// device_pixels.cpp: the painter turned to the window's device pixels.
#include "ui/qt/device_pixels.h"

#include "ui/drawing.h"

#include <algorithm>

namespace vz::qt {

// The save comes first so the destructor's restore brings back the original world transform.
DevicePixels::DevicePixels(QPainter& p) : p_(p) {
    p_.save();
    toDevice_ = p_.deviceTransform();
    ratio_ = toDevice_.m11();
    // The world transform that cancels the widget's offset and the screen's scale.
    p_.setWorldTransform(toDevice_.inverted() * p_.worldTransform());
}

DevicePixels::~DevicePixels() {
    p_.restore();
}

QPoint DevicePixels::point(const QPointF& logical) const {
    const QPointF d = toDevice_.map(logical);
    return QPoint(qRound(d.x()), qRound(d.y()));
}

QRect DevicePixels::rect(const QRectF& logical) const {
    const QPoint tl = point(logical.topLeft()), br = point(logical.bottomRight());
    // The size comes from the rounded corners, not from a rounded width, so rectangles sharing an
    // edge meet exactly. At a ratio of 1.25, logical 0–10 and 10–20 become device 0–13 and 13–25,
    // since 12.5 rounds to 13.
    return QRect(tl, QSize(br.x() - tl.x(), br.y() - tl.y()));
}

int DevicePixels::line() const {
    return drawing::lineWidth(ratio_);
}

void DevicePixels::frame(const QRect& r, const QColor& c) const {
    // The width is clamped to the rectangle, so a thin one is filled rather than overdrawn. An
    // empty one draws nothing. The four strips overlap at the corners, and bottom() − t + 1 starts
    // the last t rows.
    const int t = std::min({line(), r.width(), r.height()});
    if (t <= 0) return;
    p_.fillRect(QRect(r.left(), r.top(), r.width(), t), c);
    p_.fillRect(QRect(r.left(), r.bottom() - t + 1, r.width(), t), c);
    p_.fillRect(QRect(r.left(), r.top(), t, r.height()), c);
    p_.fillRect(QRect(r.right() - t + 1, r.top(), t, r.height()), c);
}

} // namespace vz::qt
