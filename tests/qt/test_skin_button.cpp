// The skinned button on the screen: the 360-twip height, the picture composed from the skin,
// the magenta mask, the sunken look while the left button is held, and Click on the release
// with the button disabled while its handler runs.
#include "control_fixture.h"

#include "controls/skin_button.h"
#include "tests/core/saved_keys.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

namespace vz::test {
namespace {

class SkinButton : public ControlFixture {
  protected:
    Control* roll = nullptr;
    Control* ok = nullptr;

    SkinButton() {
        // As the window saves them: the roll button without saved values, the help
        // panel's OK with its caption; both placed 375 twips high.
        roll = &form.add("Baci_kocke", -1, skin::kKind, centre);
        roll->move(360, 2235, 1935, 375);
        loadKeys(*roll, PropertyBag());
        ok = &form.add("zatvok", -1, skin::kKind, centre);
        ok->move(7230, 2955, 675, 375);
        loadKeys(*ok, PropertyBag().set("Caption", "OK"));
        show();
    }
    static bool sunken(const Control& c) { return c.get(skin::kFace).look == 1; }
    static int paints(const Control& c) { return c.get(skin::kFace).count; }
    // What the button shows of the skin at a pixel of it: the skin's own colour, or white where the
    // key colour lets the centre area show through.
    static QRgb shown(const QImage& skinImage, int column, int row) {
        const QRgb px = skinImage.pixel(column, row);
        return (px & 0xFFFFFF) == 0xFF00FF ? qRgb(255, 255, 255) : px;
    }
    QPoint middle(const Control& c) const { return w(c)->rect().center(); }
};

TEST_F(SkinButton, SavedKeysAndTheHeightOfTheFirstPaint) {
    EXPECT_EQ(roll->caption(), "Caption");
    EXPECT_EQ(ok->caption(), "OK");
    for (Control* b : {roll, ok}) {
        EXPECT_TRUE(b->enabled()); // a missing "Enabled" counts as true
        EXPECT_EQ(b->get(skin::kSkinIndex), 0);
        EXPECT_EQ(b->height(), 360);
        EXPECT_FALSE(sunken(*b));
        EXPECT_EQ(w(*b)->height(), 24);
    }
    EXPECT_EQ(savedKeys(*ok).keys(), std::vector<std::string>{"Caption"});
    ok->setEnabled(false);
    ok->set(skin::kSkinIndex, 1);
    const PropertyBag saved = savedKeys(*ok);
    EXPECT_EQ(saved.keys(), (std::vector<std::string>{"Caption", "Enabled", "indb"}));
    EXPECT_FALSE(saved.read("Enabled", true));
}

TEST_F(SkinButton, SurfaceIsComposedFromTheSkinPieces) {
    const QImage skinImage = qt::artwork("skin_0", 1).convertToFormat(QImage::Format_RGB32);
    struct Column {
        const Control* button;
        int x;          // column of the button
        int skinColumn; // column of the skin it shows
    };
    const Column columns[] = {
        {roll, 0, 0},    {roll, 14, 14}, {roll, 15, 15}, {roll, 44, 44}, {roll, 112, 37}, {roll, 113, 55},
        {roll, 128, 70}, {ok, 14, 14},   {ok, 28, 28},   {ok, 29, 55},   {ok, 44, 70},
    };
    // Without their captions, which would cover some of the columns.
    roll->setCaption("");
    ok->setCaption("");
    for (const Column& k : columns) {
        SCOPED_TRACE(k.button->name() + " column " + std::to_string(k.x));
        const QImage surface = seen(*k.button);
        ASSERT_EQ(surface.size(), QSize(static_cast<int>(drawing::pixels(k.button->width())), 24));
        for (int y = 0; y < 24; ++y)
            ASSERT_EQ(surface.pixel(k.x, y), shown(skinImage, k.skinColumn, y)) << "row " << y;
    }
}

TEST_F(SkinButton, MagentaCornersAreTransparentAndUnclickable) {
    for (const Control* b : {roll, ok}) {
        SCOPED_TRACE(b->name());
        QWidget* button = w(*b);
        const int right = button->width() - 1;
        for (QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, 23), QPoint(right, 23)}) {
            EXPECT_FALSE(button->mask().contains(corner));
            // A press there reaches what lies beneath the button.
            EXPECT_NE(button->parentWidget()->childAt(button->mapToParent(corner)), button);
            EXPECT_EQ(QColor(seen(*b).pixel(corner)), QColor(255, 255, 255));
        }
        EXPECT_TRUE(button->mask().contains(button->rect().center()));
        EXPECT_EQ(button->parentWidget()->childAt(button->geometry().center()), button);
    }
}

TEST_F(SkinButton, ASkinOfTheKeyColourAloneGivesAnInvisibleUnclickableButton) {
    QTemporaryDir dir;
    QImage magenta(144, 24, QImage::Format_RGB32);
    magenta.fill(QColor(255, 0, 255));
    ASSERT_TRUE(magenta.save(dir.filePath("skin_1.png")));
    qt::setArtworkDirectory(dir.path());
    roll->set(skin::kSkinIndex, 1);
    skin::refresh(*roll);
    qt::setArtworkDirectory({});
    QWidget* button = w(*roll);
    EXPECT_FALSE(button->mask().contains(button->rect().center()));
    EXPECT_NE(button->parentWidget()->childAt(button->geometry().center()), button);
    EXPECT_EQ(QColor(seen(*roll).pixel(30, 12)), QColor(255, 255, 255));
}

TEST_F(SkinButton, MouseButtonsPressesAndReleases) {
    struct Step {
        enum What { Press, Release, Move, DoubleClick } what;
        Qt::MouseButton button;
        QPoint at; // relative to the button
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool sunkenAfterFirstStep;
        int clicks;
    };
    const QPoint in(60, 12), away(400, -150);
    const Case cases[] = {
        {"left click", {{Step::Press, Qt::LeftButton, in}, {Step::Release, Qt::LeftButton, in}}, true, 1},
        {"right button does nothing",
         {{Step::Press, Qt::RightButton, in}, {Step::Release, Qt::RightButton, in}},
         false,
         0},
        {"middle button does nothing",
         {{Step::Press, Qt::MiddleButton, in}, {Step::Release, Qt::MiddleButton, in}},
         false,
         0},
        {"press, move off, release elsewhere",
         {{Step::Press, Qt::LeftButton, in},
          {Step::Move, Qt::LeftButton, away},
          {Step::Release, Qt::LeftButton, away}},
         true,
         1},
        {"a right click while the left button is held keeps the press",
         {{Step::Press, Qt::LeftButton, in},
          {Step::Press, Qt::RightButton, in},
          {Step::Release, Qt::RightButton, in},
          {Step::Release, Qt::LeftButton, in}},
         true,
         1},
        {"a quick double click is two clicks",
         {{Step::Press, Qt::LeftButton, in},
          {Step::Release, Qt::LeftButton, in},
          {Step::DoubleClick, Qt::LeftButton, in},
          {Step::Release, Qt::LeftButton, in}},
         true,
         2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        sink.clicks.clear();
        QWidget* button = w(*roll);
        for (std::size_t i = 0; i < k.steps.size(); ++i) {
            const Step& s = k.steps[i];
            switch (s.what) {
            case Step::Press:
                QTest::mousePress(button, s.button, {}, s.at);
                break;
            case Step::Release:
                QTest::mouseRelease(button, s.button, {}, s.at);
                break;
            case Step::Move: {
                QMouseEvent move(QEvent::MouseMove, s.at, button->mapToGlobal(s.at), Qt::NoButton, s.button,
                                 {});
                QApplication::sendEvent(button, &move);
                break;
            }
            case Step::DoubleClick: {
                QMouseEvent dbl(QEvent::MouseButtonDblClick, s.at, button->mapToGlobal(s.at), s.button,
                                s.button, {});
                QApplication::sendEvent(button, &dbl);
                break;
            }
            }
            if (i == 0) {
                EXPECT_EQ(sunken(*roll), k.sunkenAfterFirstStep);
            }
        }
        EXPECT_EQ(sink.clicks.size(), static_cast<std::size_t>(k.clicks));
        EXPECT_FALSE(sunken(*roll));
        EXPECT_TRUE(roll->enabled());
    }
}

TEST_F(SkinButton, SunkenLookShowsWhileTheLeftButtonIsHeld) {
    const QImage skinImage = qt::artwork("skin_0", 1).convertToFormat(QImage::Format_RGB32);
    // Column 30 of the button lies on a middle tile: skin column 30 raised, 83 + 15 sunken.
    auto column30 = [&] { return seen(*roll).pixel(30, 12); };
    EXPECT_EQ(column30(), skinImage.pixel(30, 12));
    QTest::mousePress(w(*roll), Qt::LeftButton, {}, middle(*roll));
    EXPECT_EQ(column30(), skinImage.pixel(83 + 15, 12));
    EXPECT_EQ(QColor(seen(*roll).pixel(30, 2)), QColor(skinImage.pixel(98, 2)));
    QTest::mouseRelease(w(*roll), Qt::LeftButton, {}, middle(*roll));
    EXPECT_EQ(column30(), skinImage.pixel(30, 12));
}

TEST_F(SkinButton, ClickRunsWhileTheButtonIsDisabledAndItsOwnEnabledDoesNotSurvive) {
    bool enabledInHandler = true, widgetEnabledInHandler = true;
    sink.handler = [&](Control& c) {
        enabledInHandler = c.enabled();
        widgetEnabledInHandler = w(c)->isEnabled();
        // A second press during a long handler cannot raise a second Click.
        QTest::mousePress(w(c), Qt::LeftButton, {}, middle(c));
        QTest::mouseRelease(w(c), Qt::LeftButton, {}, middle(c));
        c.setEnabled(false); // the handler's own wish; the release takes it back
    };
    QTest::mouseClick(w(*roll), Qt::LeftButton, {}, middle(*roll));
    EXPECT_EQ(sink.clicks.size(), 1u);
    EXPECT_FALSE(enabledInHandler);
    EXPECT_FALSE(widgetEnabledInHandler);
    EXPECT_TRUE(roll->enabled());
    EXPECT_TRUE(w(*roll)->isEnabled());
}

TEST_F(SkinButton, ADisabledOrVanishedButtonRaisesNothing) {
    roll->setEnabled(false);
    const int before = paints(*roll);
    QTest::mouseClick(w(*roll), Qt::LeftButton, {}, middle(*roll));
    form.click(*roll);
    EXPECT_TRUE(sink.clicks.empty());
    EXPECT_EQ(paints(*roll), before); // no sunken look either
    roll->setEnabled(true);

    // Disabled or hidden while held: the press is given up and the button stands raised.
    form.mouseDown(*roll, MouseButton::Left, 300, 150);
    roll->setEnabled(false);
    form.mouseUp(*roll, MouseButton::Left, 300, 150);
    roll->setEnabled(true);
    form.mouseDown(*roll, MouseButton::Left, 300, 150);
    roll->setVisible(false);
    form.mouseUp(*roll, MouseButton::Left, 300, 150);
    EXPECT_TRUE(sink.clicks.empty());
    EXPECT_FALSE(sunken(*roll));
}

TEST_F(SkinButton, WritingTheSkinIndexDoesNotRepaintReadingItDoes) {
    const int before = paints(*roll);
    roll->set(skin::kSkinIndex, 1);
    EXPECT_EQ(paints(*roll), before);
    EXPECT_EQ(roll->get(skin::kFace).skin, 0);
    EXPECT_EQ(roll->foreColor(), (Color{0, 0, 0}));
    skin::refresh(*roll);
    EXPECT_EQ(paints(*roll), before + 1);
    EXPECT_EQ(roll->get(skin::kFace).skin, 1);
    EXPECT_EQ(roll->foreColor(), skin::kSkin1Caption); // and it stays so
    roll->set(skin::kSkinIndex, 0);
    skin::refresh(*roll);
    EXPECT_EQ(roll->foreColor(), skin::kSkin1Caption);

    // A caption is shown at once, without a repaint of the picture.
    const int painted = paints(*roll);
    const QImage was = seen(*roll);
    roll->setCaption("Baci kockice");
    EXPECT_EQ(paints(*roll), painted);
    EXPECT_NE(seen(*roll), was);
}

TEST_F(SkinButton, EveryResizeRepaintsAtTheFixedHeight) {
    const int before = paints(*roll);
    roll->move(roll->left(), roll->top(), 1095, 600);
    EXPECT_EQ(roll->height(), 360);
    EXPECT_GT(paints(*roll), before);
    EXPECT_EQ(w(*roll)->size(), QSize(73, 24));
}

} // namespace
} // namespace vz::test
