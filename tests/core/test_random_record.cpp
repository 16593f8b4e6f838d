// A record of random games, for proving that a change of the code's shape changes nothing the
// players see: every event, every change of the window's controls and, after each game's last
// event, the game's own state, written to one file. Two builds that play the same seeds must
// write the same bytes:
//   VENDARIA_RANDOM_RECORD=before.txt ./build/core_tests --gtest_filter='RandomPlay.RecordsItsGames'
// VENDARIA_RANDOM_SEEDS and VENDARIA_RANDOM_EVENTS size the run as for the random play (100
// seeds of 5000 events unless told).
#include "random_player.h"
#include "ui/trace.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace vz::test {
namespace {

template <class Array> void writeRow(std::FILE* out, const char* name, const Array& values) {
    std::fprintf(out, "%s", name);
    for (const auto& v : values)
        std::fprintf(out, " %lld", static_cast<long long>(v));
    std::fprintf(out, "\n");
}

void writeState(std::FILE* out, const Vendaria& v) {
    std::fprintf(out, "state players %d current %d started %d menu %d info %d dice %d doubles %d\n",
                 v.PlayerCount, v.CurrentPlayer, v.GameStarted, v.MenuPlayer, v.InfoField, v.DiceSum,
                 v.DoublesCount);
    writeRow(out, "owner", v.Owner);
    writeRow(out, "mortgaged", v.Mortgaged);
    writeRow(out, "buildings", v.Buildings);
    writeRow(out, "selectable", v.Selectable);
    writeRow(out, "position", v.Position);
    writeRow(out, "token-x", v.TokenX);
    writeRow(out, "token-y", v.TokenY);
    writeRow(out, "capital", v.Capital);
    writeRow(out, "cash", v.Cash);
    for (const auto& row : v.Debt)
        writeRow(out, "debt", row);
    writeRow(out, "jail-licence", v.JailLicence);
    writeRow(out, "jail-turns", v.JailTurns);
    writeRow(out, "bankrupt", v.Bankrupt);
    writeRow(out, "deck-a", v.DeckA);
    writeRow(out, "deck-b", v.DeckB);
    for (const std::string& name : v.FieldName)
        std::fprintf(out, "field-name \"%s\"\n", name.c_str());
}

TEST(RandomPlay, RecordsItsGames) {
    const char* path = std::getenv("VENDARIA_RANDOM_RECORD");
    if (!path || !*path) GTEST_SKIP() << "VENDARIA_RANDOM_RECORD names no file to write";
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(path, "w"), &std::fclose);
    ASSERT_TRUE(out) << "cannot write " << path;
    const long seeds = fromEnv("VENDARIA_RANDOM_SEEDS", 100);
    const long events = fromEnv("VENDARIA_RANDOM_EVENTS", 5000);
    for (long seed = 1; seed <= seeds; ++seed) {
        std::fprintf(out.get(), "seed %ld\n", seed);
        PlayedGame g(static_cast<std::uint64_t>(seed));
        TraceObserver trace(out.get());
        g.form.addObserver(&trace);
        EventSource source(static_cast<std::uint64_t>(seed));
        bool running = true;
        for (long i = 0; i < events && running; ++i) {
            const PlayEvent e = source.next(g);
            std::fprintf(out.get(), "> %s\n", e.describe().c_str());
            running = g.apply(e);
            if (running && g.ended() && source.next(g).type == PlayEvent::Tick) {
                writeState(out.get(), g.game);
                g.apply({PlayEvent::Click, "novaigra"});
            }
        }
        writeState(out.get(), g.game);
        g.form.removeObserver(&trace);
    }
}

} // namespace
} // namespace vz::test
