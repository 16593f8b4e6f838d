// The player panel and the dice panel on the screen: the player panel's Click gated by its
// Enabled, what their stored-only values do not change on the screen, and their shapes.
#include "control_fixture.h"

#include "controls/dice_panel.h"
#include "controls/player_panel.h"

#include <QTest>

namespace vz::test {
namespace {

class Panels : public ControlFixture {
  protected:
    Control* panel = nullptr;
    Control* dice = nullptr;

    Panels() {
        panel = &form.add("Picture1", 1, player_panel::kKind, &form.root());
        panel->move(4450, 1875, 1680, 1005);
        loadKeys(*panel, PropertyBag().set("BackColor", kPlayerColours[1]).set("Font", Font{}), Font{});
        panel->setPicture({Store::Token, 1});
        dice = &form.add("Picture2", -1, dice_panel::kKind, centre);
        dice->move(90, 690, 2475, 2115);
        loadKeys(*dice, PropertyBag().set("BackColor", kSilver), Font{});
        dice->setPicture({Store::Token, 1});
        dice->set(dice_panel::kFirstDiePicture, {Store::DieFace, 3});
        show();
    }
    QPoint onPicture() const { return QPoint(14, 14); } // Slika_ID1: 120, 120 (320 x 315)
    QPoint onName() const { return QPoint(60, 16); }
};

TEST_F(Panels, PlayerPanelClicksOnlyOnItsPictureAndOnlyWhileEnabled) {
    QWidget* widget = w(*panel);
    QTest::mouseClick(widget, Qt::LeftButton, {}, onPicture());
    EXPECT_TRUE(sink.clicks.empty()); // disabled, as saved
    panel->setEnabled(true);
    QTest::mouseClick(widget, Qt::LeftButton, {}, onPicture());
    EXPECT_EQ(sink.clicks, std::vector<std::string>{"Picture1(1)"});
    // Elsewhere on the panel, with another button, or pressed on the picture and
    // released elsewhere: nothing.
    QTest::mouseClick(widget, Qt::LeftButton, {}, onName());
    QTest::mouseClick(widget, Qt::RightButton, {}, onPicture());
    QTest::mousePress(widget, Qt::LeftButton, {}, onPicture());
    QTest::mouseRelease(widget, Qt::LeftButton, {}, onName());
    // Nor when another button went down and up in the middle of the press: the window has
    // one press, which any release ends.
    QTest::mousePress(widget, Qt::LeftButton, {}, onPicture());
    QTest::mouseClick(widget, Qt::RightButton, {}, onPicture());
    QTest::mouseRelease(widget, Qt::LeftButton, {}, onPicture());
    EXPECT_EQ(sink.clicks.size(), 1u);
    panel->setEnabled(false);
    QTest::mouseClick(widget, Qt::LeftButton, {}, onPicture());
    EXPECT_EQ(sink.clicks.size(), 1u);
}

TEST_F(Panels, StoredOnlyValuesChangeNothingOnTheScreen) {
    panel->set(player_panel::kPlayerName, " Đurđica");
    panel->set(player_panel::kCapitalText, " 2500");
    const QImage panelBefore = seen(*panel), diceBefore = seen(*dice);
    panel->setForeColor({255, 0, 0});
    panel->setFont(Font{"Tahoma", 14, true, true});
    panel->set(kBackStyle, 1);
    dice->setEnabled(true);
    dice->setBackColor({0, 0, 255});
    dice->setFont(Font{"Tahoma", 14, true, true});
    EXPECT_EQ(seen(*panel), panelBefore);
    EXPECT_EQ(seen(*dice), diceBefore);
    EXPECT_TRUE(dice->enabled());
    // What the panel shows does change it.
    panel->set(player_panel::kJailText, "# 1");
    EXPECT_NE(seen(*panel), panelBefore);
}

TEST_F(Panels, FillShapesCoverTheWholeControlWhateverItsSize) {
    auto check = [&](Control& c, QColor fill) {
        const QImage img = seen(c);
        const int w = img.width(), h = img.height();
        SCOPED_TRACE(c.name() + " " + std::to_string(w) + "x" + std::to_string(h));
        // The outline on every edge's middle, the fill just inside it, the rounded corners
        // left to what lies beneath.
        for (QPoint edge : {QPoint(0, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2, 0), QPoint(w / 2, h - 1)})
            EXPECT_EQ(QColor(img.pixel(edge)), QColor(0, 0, 0));
        for (QPoint inside : {QPoint(2, h / 2), QPoint(w - 3, h / 2), QPoint(w / 2, h - 3)})
            EXPECT_EQ(QColor(img.pixel(inside)), fill);
        EXPECT_NE(QColor(img.pixel(0, 0)), fill);
        EXPECT_NE(QColor(img.pixel(w - 1, h - 1)), fill);
    };
    check(*panel, QColor(192, 255, 255));
    check(*dice, QColor(192, 192, 192));
    // Enlarged: the shape follows; the die stays where it was.
    const QImage dieBefore = seen(*dice).copy(48, 72, 24, 24);
    dice->setSize(3000, 2700);
    panel->setSize(2400, 1500);
    check(*panel, QColor(192, 255, 255));
    check(*dice, QColor(192, 192, 192));
    EXPECT_EQ(seen(*dice).copy(48, 72, 24, 24), dieBefore);
    // Clearing a die leaves its place to the fill.
    dice->set(dice_panel::kFirstDiePicture, {});
    EXPECT_EQ(QColor(seen(*dice).pixel(60, 84)), QColor(192, 192, 192));
}

TEST_F(Panels, PlayerPanelShowsItsTextsAndClipsTheCapitalAtItsEdge) {
    // A capital long enough to run past the panel's right edge (kapital_l is 1215 wide
    // from 525, the panel 1680).
    panel->set(player_panel::kCapitalText, " -1234567890123");
    panel->set(player_panel::kJailText, "# 2");
    const QImage img = seen(*panel);
    auto count = [&](QRect r, auto&& pred) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += pred(QColor(img.pixel(x, y)));
        return n;
    };
    auto dark = [](QColor c) { return c.lightness() < 100; };
    auto darkRed = [](QColor c) { return c.red() > 140 && c.green() < 60 && c.blue() < 60; };
    EXPECT_GT(count(QRect(35, 12, 70, 14), dark), 10);  // the name: "Label1" until the game writes it
    EXPECT_GT(count(QRect(35, 43, 76, 14), dark), 20);  // the capital
    EXPECT_GT(count(QRect(8, 32, 24, 14), darkRed), 5); // the jail counter in dark red
    // Nothing of it spills into the window beyond the panel.
    QRect beyond(w(*panel)->geometry().right() + 1, w(*panel)->y() + 43, 10, 14);
    const QImage window = mirror->window()->grab(beyond).toImage();
    for (int x = 0; x < window.width(); ++x)
        for (int y = 0; y < window.height(); ++y)
            EXPECT_GT(QColor(window.pixel(x, y)).lightness(), 100);
}

} // namespace
} // namespace vz::test
