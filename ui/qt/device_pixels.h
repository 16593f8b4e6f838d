// device_pixels.h: painting on whole device pixels. At a fractional device pixel ratio
// (125 %, 175 %) a widget's logical pixels fall between the screen's pixels: a picture drawn
// there is resampled and a one-pixel line lands half on one pixel and half on the next, so
// that a neighbour painted later covers it. Inside a DevicePixels scope the painter draws in
// the window's device pixels, and every logical place is rounded to them by one rule for
// every widget, so that neighbours meet without a gap or an overlap.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QTransform>

namespace vz::qt {

class DevicePixels {
  public:
    // Turns the painter to device pixels until the scope ends.
    explicit DevicePixels(QPainter& p);
    ~DevicePixels();
    DevicePixels(const DevicePixels&) = delete;
    DevicePixels& operator=(const DevicePixels&) = delete;

    // The device pixels a rectangle in the widget's logical pixels covers, its edges rounded.
    QRect rect(const QRectF& logical) const;
    // The device pixel a logical point falls on, rounded.
    QPoint point(const QPointF& logical) const;
    qreal ratio() const { return ratio_; }
    // The width of a line one logical pixel wide: the ratio rounded, at least one pixel.
    int line() const;
    // A frame `line()` pixels wide just inside `r` (device pixels).
    void frame(const QRect& r, const QColor& c) const;

  private:
    QPainter& p_;
    QTransform toDevice_;
    qreal ratio_;
};

} // namespace vz::qt
