// performance_timer.cpp: the walk's stopwatch.
#include "game/performance_timer.h"

#include "platform/platform.h"

#include <cmath>

namespace vz {

// Without a clock, or with a frequency of 0 or less, the frequency becomes 1 and the overhead
// stays 0.
PerformanceTimer::PerformanceTimer(Clock* clock) : clock_(clock) {
    std::int64_t f = clock_ ? clock_->frequency() : 0;
    if (f <= 0) {
        frequency_ = 1;
    } else {
        frequency_ = f;
        // Two back-to-back readings, a thousand times: what one reading costs on average.
        std::int64_t total = 0;
        for (int i = 0; i < 1000; ++i) {
            start_ = clock_->counter();
            stop_ = clock_->counter();
            total += stop_ - start_;
        }
        // The average is rounded; for example, a total of 2500 gives 3.
        overhead_ = std::llround(static_cast<double>(total) / 1000.0);
    }
    // The calibration readings are cleared, so TimeElapsed gives 0 until StartTimer and StopTimer
    // have run.
    start_ = 0;
    stop_ = 0;
}

void PerformanceTimer::StartTimer() {
    start_ = clock_ ? clock_->counter() : 0;
    stop_ = 0;
}

void PerformanceTimer::StopTimer() {
    stop_ = clock_ ? clock_->counter() : 0;
}

double PerformanceTimer::TimeElapsed(std::int32_t returnAccuracy) const {
    // A stop value of 0 means not stopped. Without a clock it stays 0, so the result is always 0.
    // With a frequency of 10000000, a count difference of 250003 and an overhead of 3, a
    // returnAccuracy of 1000000 gives 25000.
    if (stop_ == 0) return 0;
    return static_cast<double>(stop_ - start_ - overhead_) / static_cast<double>(frequency_) *
           static_cast<double>(returnAccuracy);
}

} // namespace vz
