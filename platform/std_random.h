// std_random.h: the game's random source on the standard library alone, for every front end
// (the desktop and the web page): a 64-bit Mersenne Twister reseeded from the time at every
// new game, drawing uniformly in [0, 1).
#pragma once

#include "platform/platform.h"

#include <random>

namespace vz {

class StdRandom : public Random {
  public:
    void seedFromTime() override;
    double next() override { return dist_(engine_); }

  private:
    std::mt19937_64 engine_{1};
    std::uniform_real_distribution<double> dist_{0.0, 1.0};
};

} // namespace vz
