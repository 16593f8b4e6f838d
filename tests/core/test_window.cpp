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
        {std::nullopt, "", 0, "0"},        // the locale service answered nothing
        {std::nullopt, "croatian", 0, "0"}, // only the exact English name selects Croatian
        {"1", "English", 1, "1"},
        {"0", "Croatian", 0, "0"},
        {" 1 ", "English", 1, "1"},
        // Values the game never writes: English.
        {"-1", "Croatian", 0, "0"},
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
        Form form;
        BuildWindow(form);
        Vendaria v(form, f.platform());
        v.StartUp();
        EXPECT_EQ(v.LanguageIndex(), k.expected);
        EXPECT_EQ(f.settings.values["Settings/LangM"], k.storedAfter);
        EXPECT_EQ(f.locale.asked, k.stored ? 0 : 1);
        EXPECT_EQ(form.get("novaigra").caption(), k.expected ? "Nova igra" : "New Game");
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

TEST_F(WindowHandling, HomePageLinkTurnsPurpleAndOpensTheBrowser) {
    startUp();
    EXPECT_EQ(c("Label1").foreColor(), kBlue);
    click("Label1");
    EXPECT_EQ(c("Label1").foreColor(), kVisitedLink);
    ASSERT_EQ(fakes.browser.opened.size(), 1u);
    EXPECT_EQ(fakes.browser.opened[0], kHomePage);
}

TEST_F(WindowHandling, TitleStripDragMovesTheWindowByTheMouseDistance) {
    startUp();
    double l0 = fakes.window.l, t0 = fakes.window.t;
    for (const char* grip : {"Heading", "um"}) {
        Control& strip = grip == std::string("Heading") ? c("Heading", 0) : c("um");
        form.mouseDown(strip, MouseButton::Left, 300, 60);
        EXPECT_TRUE(g().Dragging);
        // The window follows; the grabbed point stays under the pointer, so each report
        // is again relative to the moved strip.
        form.mouseMove(strip, MouseButton::Left, 450, 160);
        form.mouseMove(strip, MouseButton::Left, 300 - 1000, 60 + 30); // far outside the strip
        form.mouseUp(strip, MouseButton::Left, 0, 0);
        EXPECT_FALSE(g().Dragging);
        EXPECT_DOUBLE_EQ(fakes.window.l, l0 + 150 - 1000);
        EXPECT_DOUBLE_EQ(fakes.window.t, t0 + 100 + 30);
        form.mouseMove(strip, MouseButton{}, 900, 900); // no drag after the release
        EXPECT_DOUBLE_EQ(fakes.window.l, l0 + 150 - 1000);
        l0 = fakes.window.l;
        t0 = fakes.window.t;
    }
    // Right button, and the end pieces, start nothing.
    form.mouseDown(c("Heading", 1), MouseButton::Right, 10, 10);
    form.mouseDown(c("ul"), MouseButton::Left, 10, 10);
    form.mouseMove(c("Heading", 1), MouseButton::Right, 500, 500);
    EXPECT_FALSE(g().Dragging);
    EXPECT_DOUBLE_EQ(fakes.window.l, l0);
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
        for (const PaintOp& op : form.surface()) n += op.picture.index >= 4;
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
