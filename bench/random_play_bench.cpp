// random_play_bench.cpp: how many random-play events per second the core runs: the same
// random player as the stress test, on the fakes, with the invariant and progress checks
// after every event.
#include "../tests/core/random_player.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    long seeds = argc > 1 ? std::atol(argv[1]) : 100;
    long events = argc > 2 ? std::atol(argv[2]) : 5000;
    auto start = std::chrono::steady_clock::now();
    long failures = 0;
    for (long seed = 1; seed <= seeds; ++seed)
        if (auto f = vz::test::play(static_cast<std::uint64_t>(seed), events)) {
            ++failures;
            std::printf("seed %ld: %s\n", seed, f->problem.c_str());
        }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("random play: %ld events in %.2f s: %.0f events per second, %ld failures\n", seeds * events,
                seconds, seeds * events / seconds, failures);
    return failures ? 1 : 0;
}
