// std_random.cpp: seeding from the time.
#include "platform/std_random.h"

#include <chrono>
#include <cstdint>
#include <ctime>

namespace vz {

namespace {

// Milliseconds since the local midnight.
std::uint64_t msecsSinceMidnight() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    return static_cast<std::uint64_t>(((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000 + ms);
}

} // namespace

void StdRandom::seedFromTime() {
    // The time of day, to the microsecond, mixed with the steady clock: two new games in the
    // same second still get different seeds.
    auto wall = std::chrono::system_clock::now().time_since_epoch().count();
    auto steady = std::chrono::steady_clock::now().time_since_epoch().count();
    std::seed_seq seq{static_cast<std::uint64_t>(wall), static_cast<std::uint64_t>(steady),
                      msecsSinceMidnight()};
    engine_.seed(seq);
}

} // namespace vz
