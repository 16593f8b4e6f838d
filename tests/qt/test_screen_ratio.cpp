// The board at the densities desktops offer. These tests run in the normal pass (ratio 1)
// and again with the whole program scaled by 1.25, 1.5, 1.75 and 2 (see CMakeLists.txt):
// at every ratio the outlines along the board's inner edges are whole, the artwork is the
// double-size drawing scaled down (not the plain one stretched), the tokens stand on their
// spots, and framed boxes side by side share a border of the same weight.
#include "game/board_data.h"
#include "game/vendaria.h"
#include "platform/fake/fakes.h"
#include "ui/control_table.h"
#include "ui/qt/mirror.h"
#include "ui/qt/pictures.h"

#include <QApplication>
#include <QImage>
#include <cmath>
#include <gtest/gtest.h>

namespace vz::test {
namespace {

class ScreenRatio : public ::testing::Test {
  protected:
    fake::FakePlatform fakes;
    Form form;
    std::unique_ptr<Vendaria> game;
    std::unique_ptr<qt::Mirror> mirror;
    qreal ratio = 1;

    void SetUp() override {
        qt::registerFonts();
        fakes.settings.values["Settings/LangM"] = "0";
        BuildWindow(form);
        game = std::make_unique<Vendaria>(form, fakes.platform());
        mirror = std::make_unique<qt::Mirror>(form);
        game->StartUp();
        mirror->window()->show();
        ratio = mirror->window()->devicePixelRatioF();
    }
    QImage shot() const { return mirror->window()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // A widget's place in the window's logical pixels.
    QRect placeOf(std::string_view name, int index) const {
        QWidget* w = mirror->widget(name, index);
        return QRect(w->mapTo(mirror->window(), QPoint(0, 0)), w->size());
    }
};

// The device pixels a logical span [from, to) covers, partly or wholly.
std::pair<int, int> devicePixels(qreal ratio, int from, int to) {
    return {static_cast<int>(std::floor(from * ratio)), static_cast<int>(std::ceil(to * ratio))};
}

enum class Edge { Left, Right, Top, Bottom };

// Whether a black line runs along one edge of a framed control: within the device pixels of
// the edge's logical pixel, some device column (row) is black along the middle of the edge.
bool outlined(const QImage& shot, qreal ratio, QRect r, Edge e) {
    const auto device = [ratio](int from, int to) { return devicePixels(ratio, from, to); };
    const bool vertical = e == Edge::Left || e == Edge::Right;
    const int at = e == Edge::Left    ? r.left()
                   : e == Edge::Right ? r.right()
                   : e == Edge::Top   ? r.top()
                                      : r.bottom();
    const auto [lineFrom, lineTo] = device(at, at + 1);
    // The middle of the edge, clear of the corners.
    const auto [alongFrom, alongTo] =
        vertical ? device(r.top() + 3, r.bottom() - 2) : device(r.left() + 3, r.right() - 2);
    for (int line = lineFrom; line < lineTo; ++line) {
        bool black = true;
        for (int along = alongFrom; along < alongTo && black; ++along)
            black = shot.pixel(vertical ? line : along, vertical ? along : line) == qRgb(0, 0, 0);
        if (black) return true;
    }
    return false;
}

TEST_F(ScreenRatio, FramedFieldControlsKeepEveryOutline) {
    // Owners and mortgages on every side of the board, so that the marks show their pictures.
    for (int f = 1; f <= 39; ++f)
        if (board::isCountry(f) || f % 5 == 0) {
            game->Owner[f] = 1 + f % 4;
            game->Mortgaged[f] = f % 3 == 0;
        }
    game->ShowOwnersAndMortgages();
    const QImage seen = shot();
    int checked = 0;
    for (const board::FieldControls& r : board::kFieldControls) {
        std::vector<const char*> framed = {"Vlasnik", "Hipoteka"};
        if (board::isCountry(r.field)) framed.push_back("Zastava");
        for (const char* name : framed) {
            // The edge that faces the board's inside: there the centre area meets the
            // control, and a control painted later covered half a pixel of it.
            const QRect place = placeOf(name, r.field);
            const QPoint fromCentre = place.center() - QPoint(351, 351);
            const Edge inner = std::abs(fromCentre.x()) > std::abs(fromCentre.y())
                                   ? (fromCentre.x() > 0 ? Edge::Left : Edge::Right)
                                   : (fromCentre.y() > 0 ? Edge::Top : Edge::Bottom);
            EXPECT_TRUE(outlined(seen, ratio, place, inner))
                << name << "(" << r.field << ") edge " << static_cast<int>(inner) << " at ratio " << ratio;
            ++checked;
        }
    }
    EXPECT_GT(checked, 60);
}

// Mean difference of two pictures of one size, per colour channel (0 to 255).
double difference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

TEST_F(ScreenRatio, BoardStripsAreTheDoubleSizeDrawingScaledDown) {
    const QImage board = mirror->window()->surface().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(board.width(), qRound(kWindowSize / kTwipsPerPixel * ratio));
    // The strips with the names and prices: the bottom row and the right column.
    const struct {
        const char* name;
        QRect at; // logical
    } strips[] = {{"dio_2", QRect(1, 627, 702, 75)}, {"dio_3", QRect(627, 77, 75, 548)}};
    for (const auto& s : strips) {
        SCOPED_TRACE(s.name);
        const QRect device(
            QPoint(qRound(s.at.left() * ratio), qRound(s.at.top() * ratio)),
            QPoint(qRound((s.at.right() + 1) * ratio) - 1, qRound((s.at.bottom() + 1) * ratio) - 1));
        const QImage shown = board.copy(device);
        const QImage plain = qt::artwork(s.name, 1).convertToFormat(QImage::Format_RGB32);
        if (ratio == 1) {
            EXPECT_EQ(shown, plain);
            continue;
        }
        const QImage fine = qt::artwork(s.name, 2)
                                .convertToFormat(QImage::Format_RGB32)
                                .scaled(device.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage stretched = plain.scaled(device.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const double toFine = difference(shown, fine), toStretched = difference(shown, stretched);
        EXPECT_LT(toFine, 1.0) << "ratio " << ratio;
        EXPECT_LT(toFine * 4, toStretched) << "ratio " << ratio;
    }
}

TEST_F(ScreenRatio, TokensStandOnTheirSpots) {
    for (int p = 1; p <= 4; ++p) {
        form.get("Igracx", p - 1).setVisible(true);
        game->MoveToken(p, 0, 12000);
    }
    const QImage without = shot();
    for (int p = 1; p <= 4; ++p) {
        // Where the token's picture is opaque, from the double-size drawing.
        const QImage picture = qt::artwork(QString("token_%1").arg(p), 2);
        QRect opaque;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qAlpha(picture.pixel(x, y)) > 128) opaque |= QRect(x, y, 1, 1);
        // One field on each side of the board and the jail, one token at a time.
        for (int field : {3, 10, 16, 27, 37}) {
            SCOPED_TRACE(testing::Message() << "field " << field << ", player " << p << ", ratio " << ratio);
            game->MoveToken(p, Vendaria::SlotX[p][field], Vendaria::SlotY[p][field]);
            const QImage with = shot();
            const QRect place = placeOf("Igracx", p - 1);
            const QPointF wanted = (QPointF(place.topLeft()) + QRectF(opaque).center() / 2) * ratio;
            // Where the token changed the window, within its own place.
            const auto [x0, x1] = devicePixels(ratio, place.left(), place.right() + 1);
            const auto [y0, y1] = devicePixels(ratio, place.top(), place.bottom() + 1);
            QRect changed;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    if (with.pixel(x, y) != without.pixel(x, y)) changed |= QRect(x, y, 1, 1);
            ASSERT_FALSE(changed.isEmpty());
            const QPointF centre = QRectF(changed).center();
            EXPECT_LE(std::abs(centre.x() - wanted.x()), 1.0) << centre.x() << " " << wanted.x();
            EXPECT_LE(std::abs(centre.y() - wanted.y()), 1.0) << centre.y() << " " << wanted.y();
        }
        game->MoveToken(p, 0, 12000);
    }
}

TEST_F(ScreenRatio, FramedLabelsSideBySideShareOneHeavyBorder) {
    // The money boxes of the business panel: the name and the amount, framed, side by side.
    form.get("Posao_podloga").setVisible(true);
    mirror->widget("Posao_podloga", -1)->raise();
    const QImage seen = shot();
    for (const char* amount : {"Gotovina_l", "Dug_l"}) {
        SCOPED_TRACE(testing::Message() << amount << ", ratio " << ratio);
        const QRect box = placeOf(amount, -1);
        const int y = qRound((box.top() + box.height() / 2.0) * ratio);
        // Across the border between the two boxes: one black run, two lines of one logical
        // pixel each, with no gap between them.
        const auto [from, to] = devicePixels(ratio, box.left() - 3, box.left() + 3);
        int runs = 0, black = 0;
        bool in = false;
        for (int x = from; x < to; ++x) {
            const bool b = seen.pixel(x, y) == qRgb(0, 0, 0);
            if (b && !in) ++runs;
            black += b;
            in = b;
        }
        EXPECT_EQ(runs, 1);
        EXPECT_NEAR(black, 2 * ratio, 1.0);
    }
}

} // namespace
} // namespace vz::test
