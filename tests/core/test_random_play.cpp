// Random play: seeded random sequences of real user events over whole games for two,
// three and four players under both building rules. After every event the game's
// invariants hold and the game can still move on.
//
// The size of the run comes from VENDARIA_RANDOM_EVENTS (events per seed) and
// VENDARIA_RANDOM_SEEDS; a run of a million events or more by hand:
//   VENDARIA_RANDOM_SEEDS=200 VENDARIA_RANDOM_EVENTS=5000 ./build/core_tests --gtest_filter='RandomPlay.*'
#include "random_player.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace vz::test {
namespace {

long fromEnv(const char* name, long fallback) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    long n = std::strtol(v, nullptr, 10);
    return n > 0 ? n : fallback;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr long kSeeds = 10;
#else
constexpr long kSeeds = 100;
#endif

TEST(RandomPlay, NoSequenceOfEventsBreaksTheGameOrLeavesItStuck) {
    long seeds = fromEnv("VENDARIA_RANDOM_SEEDS", kSeeds);
    long events = fromEnv("VENDARIA_RANDOM_EVENTS", 5000);
    for (long seed = 1; seed <= seeds; ++seed) {
        if (auto failure = play(static_cast<std::uint64_t>(seed), events)) {
            std::string lines;
            for (const PlayEvent& e : failure->events) lines += "  " + e.describe() + "\n";
            FAIL() << "seed " << failure->seed << ": " << failure->problem << "\nreproduced by these "
                   << failure->events.size() << " events:\n"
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
        shown = g.game->MenuPlayer == 2 && g.form.get("Posao_podloga").visible();
    }
    ASSERT_TRUE(shown);
    auto fails = [](const std::vector<PlayEvent>& list) {
        PlayedGame h(7);
        for (const PlayEvent& e : list) h.apply(e);
        return h.game->MenuPlayer == 2 && h.form.get("Posao_podloga").visible();
    };
    ASSERT_TRUE(fails(events));
    std::vector<PlayEvent> list = shorten(events, fails);
    EXPECT_TRUE(fails(list));
    EXPECT_LT(list.size(), events.size());
    EXPECT_LE(list.size(), 12u); // start, roll, a walk's ticks, the panel click
}

} // namespace
} // namespace vz::test
