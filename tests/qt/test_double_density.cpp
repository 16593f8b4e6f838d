// The skinned button on a double-density screen. These tests run in the Qt tests' second
// pass, with the whole program scaled by two; in the normal pass they are skipped.
#include "control_fixture.h"

#include "controls/skin_button.h"

#include <QApplication>

namespace vz::test {
namespace {

class DoubleDensity : public ControlFixture {
  protected:
    void SetUp() override {
        if (qApp->devicePixelRatio() < 2) GTEST_SKIP() << "runs with QT_SCALE_FACTOR=2";
    }
};

TEST_F(DoubleDensity, SkinnedButtonsShowTheDoubleSizeSkinsRoundEndsWhole) {
    const QImage skin2 = qt::artwork("skin_0", 2).convertToFormat(QImage::Format_RGB32);
    const QRgb key = qRgb(skin::kKey.r, skin::kKey.g, skin::kKey.b);
    // The help panel's OK and the roll button, raised.
    Control& ok = form.add("zatvok", -1, skin::kKind, centre);
    ok.move(7230, 2955, 675, 375);
    loadKeys(ok, PropertyBag().set("Caption", "OK"));
    Control& roll = form.add("Baci_kocke", -1, skin::kKind, centre);
    roll.move(360, 2235, 1935, 375);
    loadKeys(roll, PropertyBag());
    show();
    for (const Control* b : {&ok, &roll}) {
        SCOPED_TRACE(b->name());
        const QImage shown = seen(*b);
        ASSERT_EQ(shown.height(), 48);
        const int width = w(*b)->width();
        const std::vector<skin::Piece> pieces = skin::pieces(width, skin::kRaised);
        // The round ends: the outer eight pixels of the left and the right cap, clear of the
        // caption.
        const skin::Piece left = pieces.front(), right = pieces.back();
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 2 * width; ++x) {
                const bool inLeft = x < 2 * 8, inRight = x >= 2 * (width - 8);
                if (!inLeft && !inRight) continue;
                const skin::Piece& cap = inLeft ? left : right;
                const QRgb want = skin2.pixel(2 * cap.from + x - 2 * cap.x, y);
                // Key: the white centre area shows through; otherwise the skin's own pixel.
                ASSERT_EQ(QColor(shown.pixel(x, y)), QColor(want == key ? qRgb(255, 255, 255) : want))
                    << "device pixel " << x << "," << y;
            }
    }
}

} // namespace
} // namespace vz::test
