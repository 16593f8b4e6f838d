// The painted board: the four strips at their places, the Croatian labels copied over them
// without their key colour, the switch back to English leaving none of them behind, and
// the per-field controls over the painting.
#include "window_fixture.h"

#include <QImage>
#include <gtest/gtest.h>

namespace vz::test {
namespace {

class BoardView : public WindowFixture {
  protected:
    void start(int language) {
        fakes.settings.values["Settings/LangM"] = std::to_string(language);
        WindowFixture::start();
    }
    QImage surface() const { return mirror().window()->surface().convertToFormat(QImage::Format_RGB32); }
    static QImage art(int dio) {
        return qt::artwork(QString("dio_%1").arg(dio), 1).convertToFormat(QImage::Format_RGB32);
    }
    void switchTo(int language) { form().selectListItem(form().get("Combo1"), language); }
};

// The strips in window pixels: where each lies and its size.
struct Strip {
    int dio;
    QRect at;
};
const Strip kStrips[] = {
    {0, QRect(1, 1, 702, 75)},
    {2, QRect(1, 627, 702, 75)},
    {1, QRect(1, 77, 75, 548)},
    {3, QRect(627, 77, 75, 548)},
};

TEST_F(BoardView, EnglishBoardIsTheFourStripsUnscaled) {
    start(0);
    const QImage board = surface();
    for (const Strip& s : kStrips) {
        SCOPED_TRACE(s.dio);
        ASSERT_EQ(art(s.dio).size(), s.at.size());
        EXPECT_EQ(board.copy(s.at), art(s.dio));
    }
}

TEST_F(BoardView, CroatianLabelsAreCopiedWithoutTheirKeyColour) {
    start(1);
    const QImage board = surface();
    const QRgb key = qRgb(64, 0, 0);
    // The right column's names are copied opaque.
    EXPECT_EQ(board.copy(689, 77, 13, 548), art(7));
    // The three label pictures: every pixel but the key colour replaces the English strip.
    struct Overlay {
        int label; // the board art's picture of the labels
        QRect at;
        int strip;        // the board art's English strip under them
        QPoint englishAt; // where the overlay's top-left lies in the English strip
    };
    const Overlay overlays[] = {
        {4, QRect(1, 1, 702, 75), 0, QPoint(0, 0)},
        {5, QRect(1, 77, 24, 488), 1, QPoint(0, 0)},
        {6, QRect(1, 672, 702, 29), 2, QPoint(0, 45)}, // only the top 29 of its 30 rows
    };
    for (const Overlay& o : overlays) {
        SCOPED_TRACE(o.label);
        const QImage label = art(o.label), english = art(o.strip);
        int copied = 0, keyed = 0;
        for (int y = 0; y < o.at.height(); ++y)
            for (int x = 0; x < o.at.width(); ++x) {
                const QRgb l = label.pixel(x, y);
                const QRgb shown = board.pixel(o.at.x() + x, o.at.y() + y);
                if ((l & 0xFFFFFF) == (key & 0xFFFFFF)) {
                    ASSERT_EQ(shown, english.pixel(o.englishAt.x() + x, o.englishAt.y() + y))
                        << x << "," << y;
                    ++keyed;
                } else {
                    ASSERT_EQ(shown, l) << x << "," << y;
                    ++copied;
                }
            }
        // The labels cover some names and leave the rest of the strip to show through.
        EXPECT_GT(copied, 100);
        EXPECT_GT(keyed, 100);
    }
    // The 30th row of Dio(6) is not copied.
    EXPECT_EQ(board.copy(1, 701, 702, 1), art(2).copy(0, 74, 702, 1));
}

TEST_F(BoardView, SwitchingLanguagesLeavesNoLabelBehind) {
    start(0);
    const QImage english = surface();
    const QImage englishOnScreen = mirror().window()->grab().toImage();
    switchTo(1);
    const QImage croatian = surface();
    EXPECT_NE(croatian, english);
    switchTo(0);
    EXPECT_EQ(surface(), english);
    EXPECT_EQ(mirror().window()->grab().toImage(), englishOnScreen);
    switchTo(1);
    EXPECT_EQ(surface(), croatian);
    // Only the full board is kept for a repaint: four strips, one picture and three labels.
    EXPECT_EQ(form().surface().size(), 8u);
}

TEST_F(BoardView, StartedInCroatianAndSwitchedToEnglishIsThePlainEnglishBoard) {
    start(1);
    switchTo(0);
    const QImage board = surface();
    for (const Strip& s : kStrips)
        EXPECT_EQ(board.copy(s.at), art(s.dio)) << s.dio;
}

TEST_F(BoardView, FieldControlsLieOverThePainting) {
    start(0);
    game().Owner[14] = 2;
    game().Mortgaged[7] = 1;
    game().Owner[7] = 1;
    game().Buildings[14] = 5;
    game().Buildings[2] = 3;
    game().ShowOwnersAndMortgages();
    game().ShowBuildings(14);
    game().ShowBuildings(2);
    const QImage seen = mirror().window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage board = surface();
    // Zastava(2) at 97, 48 (41 x 28): a thin black frame, the painted flag inside.
    EXPECT_EQ(QColor(seen.pixel(97, 60)), QColor(0, 0, 0));
    EXPECT_EQ(QColor(seen.pixel(137, 60)), QColor(0, 0, 0));
    EXPECT_EQ(seen.pixel(117, 62), board.pixel(117, 62));
    // The building strips show their pictures on white: a hotel on the right column
    // (Objekti(14) at 654, 218, 11 x 41), three houses on the top row (Objekti(2) at 97, 36).
    auto strip = [&](QRect r, const char* name) {
        const QImage picture = qt::artwork(name, 1).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(seen.copy(QRect(r.topLeft(), picture.size())), picture) << name;
    };
    strip(QRect(654, 218, 11, 41), "objekti_v_5");
    strip(QRect(97, 36, 41, 11), "objekti_h_3");
    // Owner and mortgage marks: framed, filled with their pictures.
    auto markCentre = [&](const char* name, int index) {
        QWidget* mark = mirror().widget(name, index);
        return QColor(seen.pixel(mark->geometry().center()));
    };
    // (scaled smoothly into the frame: the colour, give or take the smoothing)
    const QColor owner = markCentre("Vlasnik", 14), drawn = qt::artwork("vlasnik_im_2", 1).pixelColor(8, 8);
    EXPECT_LE(std::abs(owner.red() - drawn.red()) + std::abs(owner.green() - drawn.green()) +
                  std::abs(owner.blue() - drawn.blue()),
              24);
    EXPECT_NE(markCentre("Vlasnik", 14), markCentre("Vlasnik", 12));
    EXPECT_NE(markCentre("Hipoteka", 7), markCentre("Hipoteka", 9));
}

} // namespace
} // namespace vz::test
