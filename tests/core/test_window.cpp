// The window's own handling: the stored language, the title strip drag, the close and
// minimise buttons, the home-page link and the painted board.
#include "game_fixture.h"

namespace vz::test {
namespace {

using WindowHandling = GameFixture;

TEST_F(WindowHandling, StoredLanguageChoosesTheListEntryAndOddValuesMeanEnglish) {
    struct Case {
        std::optional<std::string> stored;
        std::string locale;
        int expected;
        std::string storedAfter;
    };
    const Case cases[] = {
        {std::nullopt, "Croatian", 1, "1"},
        {std::nullopt, "English", 0, "0"},
        {std::nullopt, "", 0, "0"},         // the locale service answered nothing
        {std::nullopt, "croatian", 0, "0"}, // only the exact English name selects Croatian
        {"1", "English", 1, "1"},
        {"0", "Croatian", 0, "0"},
        {" 1 ", "English", 1, "1"},
        // Values the game never writes: English.
        {"2", "English", 0, "0"},
        {"-7", "English", 0, "0"},
        {"99999999999999999999999", "English", 0, "0"},
        {"", "Croatian", 0, "0"},
        {"Hrvatski", "English", 0, "0"},
        {std::string("\x01\xff\xfe\0x", 5), "English", 0, "0"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.stored.value_or("<absent>") + " / " + k.locale);
        fake::FakePlatform f;
        if (k.stored) f.settings.values["Settings/LangM"] = *k.stored;
        f.locale.language = k.locale;
        GameModel m(f.platform());
        m.game.StartUp();
        EXPECT_EQ(m.game.LanguageIndex(), k.expected);
        EXPECT_EQ(f.settings.values["Settings/LangM"], k.storedAfter);
        EXPECT_EQ(f.locale.asked, k.stored ? 0 : 1);
        EXPECT_EQ(m.form.get("novaigra").caption(), k.expected ? "Nova igra" : "New Game");
    }
}

TEST_F(WindowHandling, FailingSettingsStoreAndBrowserAreSkipped) {
    fakes.settings.failReads = true;
    fakes.settings.failWrites = true;
    fakes.browser.fail = true;
    fakes.locale.language = "Croatian";
    startUp();
    EXPECT_EQ(g().LanguageIndex(), 0); // a store that cannot be read means English
    EXPECT_EQ(fakes.locale.asked, 0);
    form.selectListItem(c("Combo1"), 1); // the unsaved choice still holds for this run
    EXPECT_EQ(c("Baci_kocke").caption(), "Baci kockice");
    click("Label1");
    EXPECT_EQ(c("Label1").foreColor(), kVisitedLink);
    click("Pocetak");
    EXPECT_TRUE(c("Picture2").visible());
}

TEST_F(WindowHandling, TheTitleStripAndItsButtonsStartOnTheScreen) {
    // Screens in logical pixels, as the window system gives them at the screen's scaling.
    struct Case {
        const char* what;
        double width, height; // the whole screen
        ScreenArea available; // pixels; empty: the whole screen
        double left, top;     // where the window starts, twips
    };
    const Case cases[] = {
        // The window fits: the place the rules give, centred and 390 twips above the centre.
        {"1024 x 768, or 2048 x 1536 at 200 %", 1024, 768, {}, 2407.5, 97.5},
        {"1920 x 1080", 1920, 1080, {}, 9127.5, 2437.5},
        {"1920 x 1080, panel at the top", 1920, 1080, {0, 32, 1920, 1048}, 9127.5, 2437.5},
        // Too low: the strip comes down to the top of the screen, and no further.
        {"1024 x 768 at 150 %", 683, 512, {}, -150, -1176},
        {"1366 x 768 at 150 %", 911, 512, {}, 1560, -1176},
        {"1280 x 720 at 150 %", 853, 480, {}, 1125, -1176},
        {"640 x 480", 640, 480, {}, -472.5, -1176},
        {"1024 x 768 at 150 %, panel at the top", 683, 512, {0, 27, 683, 485}, -150, -771},
        {"640 x 480, dock on the left", 640, 480, {64, 0, 576, 480}, -206, -1176},
        // Narrower than the strip: the minimise and close buttons are what must be reached.
        {"800 x 600 at 200 %", 400, 300, {}, -2301, -1176},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        fake::FakePlatform f;
        f.screen.w = k.width * 15;
        f.screen.h = k.height * 15;
        if (k.available.width > 0)
            f.screen.available = ScreenArea{k.available.left * 15, k.available.top * 15,
                                            k.available.width * 15, k.available.height * 15};
        GameModel m(f.platform());
        m.game.StartUp();
        EXPECT_DOUBLE_EQ(f.window.l, k.left);
        EXPECT_DOUBLE_EQ(f.window.t, k.top);
        // Whatever the screen, the close and minimise buttons lie inside the usable area.
        const ScreenArea a = f.screen.availableTwips();
        for (const char* button : {"clos", "min"}) {
            const Control& b = m.form.get(button);
            const double x = f.window.l + b.parent()->left() + b.left();
            const double y = f.window.t + b.parent()->top() + b.top();
            EXPECT_GE(x, a.left) << button;
            EXPECT_GE(y, a.top) << button;
            EXPECT_LE(x + b.width(), a.left + a.width) << button;
            EXPECT_LE(y + b.height(), a.top + a.height) << button;
        }
    }
}

TEST_F(WindowHandling, HomePageLinkTurnsPurpleAndOpensTheBrowser) {
    startUp();
    EXPECT_EQ(c("Label1").foreColor(), kBlue);
    click("Label1");
    EXPECT_EQ(c("Label1").foreColor(), kVisitedLink);
    ASSERT_EQ(fakes.browser.opened.size(), 1u);
    EXPECT_EQ(fakes.browser.opened[0], kHomePage);
}

// A drag as the window system reports it when the mouse moves quickly: each movement's place on
// the desktop is where the pointer was, but its place on the strip was taken where the window
// stood when the movement was made, before the movements ahead of it had moved the window on.
TEST_F(WindowHandling, TitleStripDragMovesTheWindowByTheMouseDistance) {
    startUp();
    for (const char* grip : {"Heading", "um"}) {
        SCOPED_TRACE(grip);
        Control& strip = grip == std::string("Heading") ? c("Heading", 0) : c("um");
        const double l0 = fakes.window.l, t0 = fakes.window.t;
        const double onFormX = strip.parent()->left() + strip.left();
        const double onFormY = strip.parent()->top() + strip.top();
        // The pointer moves to (dx, dy) from the grabbed point; the report on the strip is
        // measured from where the window stood at (stoodL, stoodT).
        auto move = [&](double dx, double dy, double stoodL, double stoodT) {
            fakes.window.mouse = {l0 + onFormX + 300 + dx, t0 + onFormY + 60 + dy};
            form.mouseMove(strip, MouseButton::Left, fakes.window.mouse.x - stoodL - onFormX,
                           fakes.window.mouse.y - stoodT - onFormY);
        };
        fakes.window.mouse = {l0 + onFormX + 300, t0 + onFormY + 60};
        form.mouseDown(strip, MouseButton::Left, 300, 60);
        EXPECT_TRUE(g().Dragging);
        // Three movements made back to back, all while the window still stood at the press.
        const double quick[][2] = {{150, 100}, {300, 130}, {-700, 40}}; // the last far outside the strip
        for (const auto& d : quick) {
            move(d[0], d[1], l0, t0);
            EXPECT_DOUBLE_EQ(fakes.window.l, l0 + d[0]);
            EXPECT_DOUBLE_EQ(fakes.window.t, t0 + d[1]);
        }
        // A slow one, made after the window had followed.
        move(-1000, 30, fakes.window.l, fakes.window.t);
        form.mouseUp(strip, MouseButton::Left, 0, 0);
        EXPECT_FALSE(g().Dragging);
        EXPECT_DOUBLE_EQ(fakes.window.l, l0 - 1000);
        EXPECT_DOUBLE_EQ(fakes.window.t, t0 + 30);
        move(900, 900, fakes.window.l, fakes.window.t); // no drag after the release
        EXPECT_DOUBLE_EQ(fakes.window.l, l0 - 1000);
        EXPECT_DOUBLE_EQ(fakes.window.t, t0 + 30);
    }
    // Right button, and the end pieces, start nothing.
    const double l0 = fakes.window.l;
    form.mouseDown(c("Heading", 1), MouseButton::Right, 10, 10);
    form.mouseDown(c("ul"), MouseButton::Left, 10, 10);
    fakes.window.mouse = {l0 + 5000, 5000};
    form.mouseMove(c("Heading", 1), MouseButton::Right, 500, 500);
    EXPECT_FALSE(g().Dragging);
    EXPECT_DOUBLE_EQ(fakes.window.l, l0);
}

TEST_F(WindowHandling, AReleaseOfAnyButtonEndsTheDrag) {
    startUp();
    for (MouseButton other : {MouseButton::Right, MouseButton::Middle}) {
        for (const char* grip : {"Heading", "um"}) {
            SCOPED_TRACE(grip);
            Control& strip = grip == std::string("Heading") ? c("Heading", 0) : c("um");
            form.mouseDown(strip, MouseButton::Left, 300, 60);
            form.mouseDown(strip, other, 320, 60); // a click of another button in the middle of the drag
            form.mouseUp(strip, other, 320, 60);
            EXPECT_FALSE(g().Dragging);
            // The left button is still held, but the window no longer follows it.
            const double l = fakes.window.l, t = fakes.window.t;
            fakes.window.mouse = {l + 900, t + 300};
            form.mouseMove(strip, MouseButton::Left, 900, 300);
            EXPECT_DOUBLE_EQ(fakes.window.l, l);
            EXPECT_DOUBLE_EQ(fakes.window.t, t);
            form.mouseUp(strip, MouseButton::Left, 900, 300);
        }
    }
}

TEST_F(WindowHandling, WhereTheSystemPlacesWindowsTheDragIsHandedToIt) {
    fakes.window.placesItself = false;
    startUp();
    double l0 = fakes.window.l;
    form.mouseDown(c("um"), MouseButton::Left, 100, 100);
    form.mouseMove(c("um"), MouseButton::Left, 400, 100);
    EXPECT_EQ(fakes.window.systemMoves, 1);
    EXPECT_DOUBLE_EQ(fakes.window.l, l0);
}

TEST_F(WindowHandling, CloseAndMinimiseButtons) {
    startUp();
    click("min");
    EXPECT_TRUE(fakes.window.minimised);
    try {
        click("clos");
        FAIL() << "the program should have ended";
    } catch (const fake::ProgramEnded& e) {
        EXPECT_EQ(e.code, 0);
    }
    EXPECT_THROW(form.closeRequest(), fake::ProgramEnded);
}

TEST_F(WindowHandling, BoardIsPaintedForTheLanguageAndSwitchingBackLeavesNoOverlay) {
    fakes.locale.language = "Croatian";
    startUp();
    auto overlays = [&] {
        int n = 0;
        for (const PaintOp& op : form.surface())
            n += op.picture.index >= 4;
        return n;
    };
    EXPECT_EQ(overlays(), 4);
    const PaintOp& last = form.surface().back();
    EXPECT_EQ(last.picture.index, 4);
    EXPECT_TRUE(last.transparentKey && last.pixels);
    EXPECT_DOUBLE_EQ(last.width, 702);
    form.selectListItem(c("Combo1"), 0);
    EXPECT_EQ(overlays(), 0);
    EXPECT_EQ(form.surface().size(), 4u); // four English strips, nothing under them kept
    form.selectListItem(c("Combo1"), 1);
    EXPECT_EQ(overlays(), 4);
    EXPECT_EQ(form.surface().size(), 8u);
}

} // namespace
} // namespace vz::test
