// The committed artwork: what a player must recognise on the board.
#include "ui/qt/pictures.h"

#include <QImage>
#include <cstdlib>
#include <gtest/gtest.h>

namespace vz::test {
namespace {

TEST(Artwork, TheUsaFlagShowsItsStarsAtBothSizes) {
    // The left column's strip holds the USA field; its flag's canton is navy #192f5d.
    for (int scale : {1, 2}) {
        SCOPED_TRACE(std::to_string(scale) + "x");
        const QImage strip = qt::artwork("dio_1", scale).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(strip.isNull());
        QRect canton;
        for (int y = 0; y < strip.height(); ++y)
            for (int x = 0; x < strip.width(); ++x) {
                const QRgb p = strip.pixel(x, y);
                if (std::abs(qRed(p) - 0x19) + std::abs(qGreen(p) - 0x2f) + std::abs(qBlue(p) - 0x5d) < 24)
                    canton |= QRect(x, y, 1, 1);
            }
        ASSERT_GE(canton.width(), 10 * scale) << "no navy canton";
        ASSERT_GE(canton.height(), 8 * scale) << "no navy canton";
        int light = 0;
        for (int y = canton.top(); y <= canton.bottom(); ++y)
            for (int x = canton.left(); x <= canton.right(); ++x)
                if (qGray(strip.pixel(x, y)) > 150) ++light;
        // Fifty white stars cover about a sixth of the canton; a plain navy corner has none.
        EXPECT_GT(light, canton.width() * canton.height() / 20)
            << "canton " << canton.width() << "x" << canton.height();
    }
}

} // namespace
} // namespace vz::test
