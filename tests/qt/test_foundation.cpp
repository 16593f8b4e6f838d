// The Qt mirror builds every control of the window where the model puts it, keeps the
// widgets in step, and turns clicks and typing into events on the model.
#include "window_fixture.h"

#include "platform/qt/qt_platform.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vz::test {
namespace {

class MirrorTest : public WindowFixture {
  protected:
    void SetUp() override { start(); }
    QWidget* w(std::string_view name, int index = -1) { return mirror().widget(name, index); }
    Control& c(std::string_view name, int index = -1) { return form().get(name, index); }
};

TEST_F(MirrorTest, EveryControlIsBuiltInItsParentAtItsPlace) {
    QWidget* win = mirror().window();
    EXPECT_EQ(win->size(), QSize(703, 703));
    EXPECT_TRUE(win->windowFlags() & Qt::FramelessWindowHint);
    int checked = 0;
    for (const auto& up : form().all()) {
        const Control& ctl = *up;
        if (ctl.kind() == Kind::Form || ctl.kind() == Kind::Timer) continue;
        SCOPED_TRACE(ctl.fullName());
        QWidget* widget = mirror().widget(ctl);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->parentWidget(), mirror().widget(*ctl.parent()));
        EXPECT_EQ(widget->geometry(), QRect(qRound(ctl.left() / 15), qRound(ctl.top() / 15),
                                            qRound(ctl.width() / 15), qRound(ctl.height() / 15)));
        EXPECT_EQ(widget->isVisibleTo(widget->parentWidget()), ctl.visible());
        ++checked;
    }
    EXPECT_GE(checked, 250);
    // A few places of the layout, in pixels.
    EXPECT_EQ(w("Podloga")->geometry(), QRect(78, 78, 547, 547));
    EXPECT_EQ(w("Picture1", 4)->geometry(), QRect(428, 198, 112, 67));
    EXPECT_EQ(w("Zastava", 2)->geometry(), QRect(97, 48, 41, 28));
    EXPECT_EQ(w("Objekti", 40)->geometry(), QRect(38, 77, 11, 41));
    // Stacking: the building strips lie above the centre area, the buttons above the dice panel.
    EXPECT_GT(win->children().indexOf(w("Objekti", 12)), win->children().indexOf(w("Podloga")));
    QWidget* centre = w("Podloga");
    EXPECT_GT(centre->children().indexOf(w("Baci_kocke")), centre->children().indexOf(w("Picture2")));
}

TEST_F(MirrorTest, WidgetsFollowTheModel) {
    const QImage before = w("Tekst_poruke")->grab().toImage();
    c("Tekst_poruke").setCaption(" Pay debts!");
    EXPECT_NE(w("Tekst_poruke")->grab().toImage(), before);
    c("Posao_podloga").setVisible(true);
    EXPECT_TRUE(w("Posao_podloga")->isVisible());
    c("Posao_op", 3).setEnabled(false);
    EXPECT_FALSE(w("Posao_op", 3)->isEnabled());
    c("Zastava", 2).setToolTip(game().FieldName[2]);
    EXPECT_EQ(w("Zastava", 2)->toolTip(), "Haiti       ");
    EXPECT_EQ(static_cast<QComboBox*>(w("Combo1"))->count(), 2);
    EXPECT_EQ(static_cast<QComboBox*>(w("Combo1"))->currentText(), "English");
    EXPECT_EQ(static_cast<QRadioButton*>(w("Odabir", 2))->text(), "2 players");
}

TEST_F(MirrorTest, ClicksAndTypingReachTheModel) {
    QTest::mouseClick(w("Odabir", 4), Qt::LeftButton);
    EXPECT_EQ(game().PlayerCount, 4);
    EXPECT_TRUE(w("Ime_ID", 4)->isVisible());
    EXPECT_FALSE(static_cast<QRadioButton*>(w("Odabir", 2))->isChecked());

    QLineEdit* name = static_cast<QLineEdit*>(w("Ime_ID", 1));
    name->clear();
    c("Ime_ID", 1).setText("");
    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(name, &focus);
    // Key events carrying the typed letter, as a keyboard layout with these letters sends them.
    for (QChar ch : QString::fromUtf8("Đurđica")) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(name, &press);
    }
    EXPECT_EQ(c("Ime_ID", 1).text(), "Đurđica");
    EXPECT_EQ(game().NameEditState, 2);

    QTest::mouseClick(w("pravila"), Qt::LeftButton);
    EXPECT_TRUE(c("pravila").value());

    // The setup panel's OK starts a game with the dealt capital on the panels.
    QWidget* ok = w("Pocetak");
    QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
    EXPECT_TRUE(w("Picture2")->isVisible());
    EXPECT_TRUE(w("Baci_kocke")->isVisible());
    EXPECT_FALSE(w("Picture3")->isVisible());
    EXPECT_EQ(c("Picture1", 1).get(player_panel::kPlayerName), " Đurđica");
    EXPECT_EQ(c("Picture1", 4).get(player_panel::kCapitalText), " 2500");
    EXPECT_TRUE(c("pravila").value()); // the rule stays chosen for the game

    // The help button shows the help panel, its OK hides it again.
    QTest::mouseClick(w("pomocic"), Qt::LeftButton, {}, w("pomocic")->rect().center());
    EXPECT_TRUE(w("Picture6")->isVisible());
    QTest::mouseClick(w("zatvok"), Qt::LeftButton, {}, w("zatvok")->rect().center());
    EXPECT_FALSE(w("Picture6")->isVisible());
}

TEST_F(MirrorTest, TitleStripDragAndTheLanguageList) {
    QWidget* strip = w("um");
    fakes.window.mouse = {5000, 3000};
    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(20, 10));
    QMouseEvent move(QEvent::MouseMove, QPointF(50, 30), strip->mapToGlobal(QPointF(50, 30)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    fakes.window.mouse = {5000 + 30 * 15, 3000 + 20 * 15};
    QApplication::sendEvent(strip, &move);
    QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(50, 30));
    EXPECT_FALSE(game().titleStrip.Dragging);
    EXPECT_DOUBLE_EQ(fakes.window.l, 2407.5 + 30 * 15);
    EXPECT_DOUBLE_EQ(fakes.window.t, 97.5 + 20 * 15);

    auto* list = static_cast<QComboBox*>(w("Combo1"));
    list->activated(1); // as a player's choice in the list
    EXPECT_EQ(c("Combo1").listIndex(), 1);
    EXPECT_EQ(static_cast<QRadioButton*>(w("Odabir", 3))->text(), QString::fromUtf8("3 igrača"));
    EXPECT_EQ(fakes.settings.values["Settings/LangM"], "1");
}

// Qt's own window service takes the pointer's place on the desktop from each mouse event, so a
// drag keeps up with movements that arrive back to back, each measured on the strip from where
// the window stood before the ones ahead of it moved it.
TEST(QtWindowDrag, FollowsThePointerOnTheDesktopWhateverThePlaceOnTheStripSays) {
    fake::FakePlatform fakes;
    qt::QtWindow qtWindow;
    Platform platform = fakes.platform();
    platform.window = &qtWindow;
    qt::registerFonts();
    GameWindow window(platform);
    window.startUp();
    QWidget* top = window.mirror.window();
    QWidget* strip = window.mirror.widget("um");
    const QPoint start = top->pos();
    const QPointF grab(20, 10);
    const QPointF grabOnDesktop = strip->mapToGlobal(grab);
    QMouseEvent press(QEvent::MouseButtonPress, grab, grabOnDesktop, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(strip, &press);
    for (const QPointF d : {QPointF(40, 30), QPointF(95, 45), QPointF(150, -20)}) {
        QMouseEvent move(QEvent::MouseMove, grab + d, grabOnDesktop + d, Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(strip, &move);
        EXPECT_EQ(top->pos(), start + d.toPoint());
    }
    QMouseEvent release(QEvent::MouseButtonRelease, grab, grabOnDesktop, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(strip, &release);
    EXPECT_FALSE(window.game.titleStrip.Dragging);
    EXPECT_EQ(top->pos(), start + QPoint(150, -20));
}

TEST_F(MirrorTest, APastedNameArrivesAsOneLineCutAfterTheBreaksAreGone) {
    const struct {
        const char* pasted;
        const char* kept;
    } cases[] = {
        {"12\n34\n56", "123456"},
        {"Ana\r\nMarija", "AnaMarij"},
        {"\tIvo\u2028", "Ivo"},
    };
    QLineEdit* name = static_cast<QLineEdit*>(w("Ime_ID", 1));
    name->setFocus();
    for (const auto& k : cases) {
        SCOPED_TRACE(k.pasted);
        name->selectAll();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(k.pasted));
        QTest::keySequence(name, QKeySequence::Paste);
        EXPECT_EQ(c("Ime_ID", 1).text(), k.kept);
        EXPECT_EQ(name->text(), QString::fromUtf8(k.kept));
    }
}

TEST_F(MirrorTest, AFullBoxTakesNoMoreLetters) {
    c("Posao_podloga").setVisible(true);
    const struct {
        const char* box;
        int index;
        const char* full;
    } cases[] = {{"Ime_ID", 1, "Đurđica!"}, {"Cifra", -1, "12345"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.box);
        auto* box = static_cast<QLineEdit*>(w(k.box, k.index));
        c(k.box, k.index).setText(k.full);
        box->setFocus();
        box->setCursorPosition(2); // in the middle, too
        QTest::keyClicks(box, "7x");
        EXPECT_EQ(c(k.box, k.index).text(), k.full);
        EXPECT_EQ(box->text(), QString::fromUtf8(k.full));
        // A selection is replaced as usual.
        box->selectAll();
        QTest::keyClicks(box, "7");
        EXPECT_EQ(c(k.box, k.index).text(), "7");
    }
}

TEST_F(MirrorTest, ARightClickDuringATitleStripDragEndsIt) {
    QWidget* strip = w("um");
    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(20, 10));
    ASSERT_TRUE(game().titleStrip.Dragging);
    QTest::mousePress(strip, Qt::RightButton, {}, QPoint(22, 10));
    QTest::mouseRelease(strip, Qt::RightButton, {}, QPoint(22, 10));
    EXPECT_FALSE(game().titleStrip.Dragging);
    const double left = fakes.window.l;
    QMouseEvent move(QEvent::MouseMove, QPointF(80, 30), strip->mapToGlobal(QPointF(80, 30)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(strip, &move);
    EXPECT_DOUBLE_EQ(fakes.window.l, left); // the left button is still down, but nothing follows it
    QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(80, 30));
}

} // namespace
} // namespace vz::test
