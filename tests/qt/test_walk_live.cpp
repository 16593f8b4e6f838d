// A real walk in the real window: the Qt event pump waits out each step in the event loop,
// so the window stays responsive while a token walks — the title strip drags the window,
// a click on an owner mark shows the field's information — and the walk is not disturbed.
#include "app/game_window.h"
#include "platform/fake/fakes.h"
#include "platform/qt/qt_platform.h"

#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace vz::test {
namespace {

TEST(LiveWalk, TheWindowAnswersWhileATokenWalks) {
    fake::FakePlatform fakes;
    qt::QtClock clock;
    qt::QtEventPump pump(clock);
    qt::QtWindow qtWindow;
    Platform platform = fakes.platform();
    platform.clock = &clock; // real time, the real event loop and window; the rest stays fake
    platform.pump = &pump;
    platform.window = &qtWindow;

    GameWindow window(platform);
    window.startUp();
    Form& form = window.form;
    Vendaria& game = window.game;
    qt::Mirror& mirror = window.mirror;
    form.click(form.get("Pocetak"));
    ASSERT_TRUE(form.get("Picture2").visible());

    // The first player already owns Brazil, whose owner mark is clicked during the walk.
    game.Owner[4] = 1;
    fakes.random.pushDice(2, 4);
    QWidget* roll = mirror.widget("Baci_kocke");
    QTest::mouseClick(roll, Qt::LeftButton, {}, roll->rect().center());
    ASSERT_NE(form.get("Timer1").interval(), 0);

    bool infoDuringWalk = false, dragDuringWalk = false;
    const int left0 = mirror.window()->x();
    // A player acts while the token is on its way: first a click on an owner mark, on a
    // later tick a drag of the title strip. Each waits until the walk is really under way,
    // so the test does not depend on how fast the machine is.
    int done = 0;
    QTimer player;
    QObject::connect(&player, &QTimer::timeout, [&] {
        if (!game.walking) return;
        if (done == 0) {
            QWidget* mark = mirror.widget("Vlasnik", 4);
            QTest::mouseClick(mark, Qt::LeftButton, {}, mark->rect().center());
            infoDuringWalk = game.walking && form.get("Info_terena").visible() && game.InfoField == 4;
        } else if (done == 1) {
            QWidget* strip = mirror.widget("um");
            QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(20, 10));
            QMouseEvent move(QEvent::MouseMove, QPointF(60, 10), strip->mapToGlobal(QPointF(60, 10)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(strip, &move);
            QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(60, 10));
            dragDuringWalk = game.walking && mirror.window()->x() == left0 + 40;
        }
        ++done;
    });
    player.start(60);

    ASSERT_TRUE(QTest::qWaitFor([&] { return form.get("Timer1").interval() == 0 && !game.walking; }, 10000));
    EXPECT_TRUE(infoDuringWalk);
    EXPECT_TRUE(dragDuringWalk);
    EXPECT_EQ(game.Position[1], 7);
    EXPECT_EQ(form.get("Igracx", 0).left(), game.SlotX[1][7]);
    EXPECT_EQ(form.get("Igracx", 0).top(), game.SlotY[1][7]);
    EXPECT_TRUE(form.get("Slijedeci").visible());
}

} // namespace
} // namespace vz::test
