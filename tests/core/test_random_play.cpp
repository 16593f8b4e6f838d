// Random play: seeded random sequences of real user events over whole games for two,
// three and four players under both building rules. After every event the game's
// invariants hold and the game can still move on.
//
// The size of the run comes from VENDARIA_RANDOM_EVENTS (events per seed) and
// VENDARIA_RANDOM_SEEDS, its first seed from VENDARIA_RANDOM_FIRST_SEED (1 unless given, so
// that every build plays the same games); a run of a million events or more on games never
// played before, by hand:
//   export VENDARIA_RANDOM_FIRST_SEED=$(date +%s) VENDARIA_RANDOM_SEEDS=200 VENDARIA_RANDOM_EVENTS=5000
//   ./build/core_tests --gtest_filter='RandomPlay.*'
// A printed failure, saved to a file, is played again event by event with
//   VENDARIA_RANDOM_REPLAY=file ./build/core_tests --gtest_filter='RandomPlay.ReplaysAFailureSavedToAFile'
#include "random_player.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace vz::test {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr long kSeeds = 10;
#else
constexpr long kSeeds = 100;
#endif

TEST(RandomPlay, NoSequenceOfEventsBreaksTheGameOrLeavesItStuck) {
    const long first = fromEnv("VENDARIA_RANDOM_FIRST_SEED", 1);
    const long seeds = fromEnv("VENDARIA_RANDOM_SEEDS", kSeeds);
    const long events = fromEnv("VENDARIA_RANDOM_EVENTS", 5000);
    for (long seed = first; seed < first + seeds; ++seed) {
        if (auto failure = play(static_cast<std::uint64_t>(seed), events)) {
            std::string lines;
            for (const PlayEvent& e : failure->events)
                lines += "  " + e.describe() + "\n";
            FAIL() << "# the run's first seed: VENDARIA_RANDOM_FIRST_SEED=" << first << "\n"
                   << "seed " << failure->seed << ": " << failure->problem << "\n# reproduced by these "
                   << failure->events.size() << " events; saved to a file from the line above on, they play "
                   << "again with VENDARIA_RANDOM_REPLAY=file\n"
                   << lines;
        }
    }
}

TEST(RandomPlay, TheRandomPlayerReachesTheEndOfGames) {
    // The stress test only proves something if its games really run to the end.
    int ended = 0, rolls = 0;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        PlayedGame g(seed);
        EventSource source(seed);
        for (int i = 0; i < 4000; ++i) {
            PlayEvent e = source.next(g);
            rolls += e.control == "Baci_kocke";
            g.apply(e);
            if (g.ended()) {
                ++ended;
                g.apply({PlayEvent::Click, "novaigra"});
            }
        }
    }
    EXPECT_GT(rolls, 100);
    EXPECT_GT(ended, 0);
}

TEST(RandomPlay, AFailureShrinksToTheEventsThatMatter) {
    // A made-up failure: the menu of player 2 shown. The shortened list still shows it.
    std::vector<PlayEvent> events;
    PlayedGame g(7);
    EventSource source(7);
    bool shown = false;
    for (int i = 0; i < 3000 && !shown; ++i) {
        PlayEvent e = source.next(g);
        events.push_back(e);
        g.apply(e);
        shown = g.game.MenuPlayer == 2 && g.form.get("Posao_podloga").visible();
    }
    ASSERT_TRUE(shown);
    auto fails = [](const std::vector<PlayEvent>& list) {
        PlayedGame h(7);
        for (const PlayEvent& e : list)
            h.apply(e);
        return h.game.MenuPlayer == 2 && h.form.get("Posao_podloga").visible();
    };
    ASSERT_TRUE(fails(events));
    std::vector<PlayEvent> list = shorten(events, fails);
    EXPECT_TRUE(fails(list));
    EXPECT_LT(list.size(), events.size());
    EXPECT_LE(list.size(), 12u); // start, roll, a walk's ticks, the panel click
}

TEST(RandomPlay, EveryEventReadsBackFromItsLine) {
    // The events of random games, and texts that need escaping in a line.
    std::vector<PlayEvent> events = {
        {PlayEvent::Type, "Cifra", -1, "say \"hi\" \\ now"},
        {PlayEvent::Paste, "Ime_ID", 3, "\xff\xfe\x01\x7f\t\n\b"},
        {PlayEvent::Key, "Cifra", -1, "\b"},
        {PlayEvent::Type, "Ime_ID", 1, ""},
        {PlayEvent::Type, "Ime_ID", 2, "Đurđica ½ ٣"},
        {PlayEvent::Type, "Ime_ID", 2, "\xC0\x80Z\xE2\x82"}, // damaged UTF-8 stays as it was
        {PlayEvent::Select, "Combo1", -1, {}, -1},
        {PlayEvent::Drag, "um", 0, {}, -300},
    };
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        PlayedGame g(seed);
        EventSource source(seed);
        for (int i = 0; i < 3000; ++i) {
            events.push_back(source.next(g));
            g.apply(events.back());
        }
    }
    for (const PlayEvent& e : events) {
        const std::string line = e.describe();
        SCOPED_TRACE(line);
        EXPECT_EQ(line.find('\n'), std::string::npos);
        const auto back = PlayEvent::parse("  " + line + " ");
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, e);
    }
    // Lines that are no event.
    for (const char* line : {"", "click", "jump Cifra", "click Picture1(", "click Picture1(x)",
                             "type Cifra 12", "type Cifra \"12", "type Cifra \"\\q\"", "type Cifra \"\\x4\"",
                             "select Combo1", "click Pocetak now"})
        EXPECT_EQ(PlayEvent::parse(line), std::nullopt) << line;
}

TEST(RandomPlay, AScriptIsTheSeedAndTheEventsOfAPrintedFailure) {
    std::istringstream text("seed 17: the game is stuck\n"
                            "# reproduced by these 2 events\n"
                            "\n"
                            "  click Odabir(3)\n"
                            "  type Ime_ID(1) \"A\\\"b\"\n");
    auto script = readScript(text);
    ASSERT_TRUE(std::holds_alternative<Script>(script)) << std::get<std::string>(script);
    EXPECT_EQ(std::get<Script>(script).seed, 17u);
    EXPECT_EQ(
        std::get<Script>(script).events,
        (std::vector<PlayEvent>{{PlayEvent::Click, "Odabir", 3}, {PlayEvent::Type, "Ime_ID", 1, "A\"b"}}));

    std::istringstream broken("seed 2\nclick Pocetak\nclik Baci_kocke\n");
    auto error = readScript(broken);
    ASSERT_TRUE(std::holds_alternative<std::string>(error));
    EXPECT_EQ(std::get<std::string>(error), "line 3 is not an event: clik Baci_kocke");
}

// Plays a saved failure again, checking the game after every event as the random run does.
TEST(RandomPlay, ReplaysAFailureSavedToAFile) {
    const char* path = std::getenv("VENDARIA_RANDOM_REPLAY");
    if (!path || !*path) GTEST_SKIP() << "VENDARIA_RANDOM_REPLAY names no file to replay";
    std::ifstream file(path);
    ASSERT_TRUE(file) << "cannot read " << path;
    auto read = readScript(file);
    ASSERT_TRUE(std::holds_alternative<Script>(read)) << path << ": " << std::get<std::string>(read);
    const Script& script = std::get<Script>(read);
    PlayedGame g(script.seed);
    for (std::size_t i = 0; i < script.events.size(); ++i) {
        const PlayEvent& e = script.events[i];
        if (!g.apply(e)) return; // the program ended
        if (auto problem = g.problem())
            FAIL() << "after event " << i + 1 << ", " << e.describe() << ": " << *problem;
    }
}

} // namespace
} // namespace vz::test
