// performance_timer.h: the stopwatch that paces the token's walk, over the platform's
// monotonic counter, with the cost of reading the counter measured and subtracted.
#pragma once

#include <cstdint>

namespace vz {

class Clock;

class PerformanceTimer {
  public:
    explicit PerformanceTimer(Clock* clock = nullptr);

    void StartTimer();
    void StopTimer();
    // Time between start and stop, less the counter's own overhead, in units of
    // 1/returnAccuracy seconds (1000000 gives microseconds); 0 while not stopped.
    double TimeElapsed(std::int32_t returnAccuracy) const;

    std::int64_t frequency() const { return frequency_; }
    std::int64_t overhead() const { return overhead_; }
    std::int64_t startCount() const { return start_; }

  private:
    Clock* clock_;
    std::int64_t frequency_ = 1;
    std::int64_t start_ = 0;
    std::int64_t stop_ = 0;
    std::int64_t overhead_ = 0;
};

} // namespace vz
