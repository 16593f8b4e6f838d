// walk_bench.cpp: how a token's walk behaves in the real window. It builds the Qt window,
// starts a game of two players and lets player 1 draw the card "Go to the airport" on field
// 37, which walks the token 39 fields round the board to field 36, with the real event pump
// and clock. It prints the processor time the program used during that walk as a share of
// one core, and the median and 99th-percentile duration of a step. A step should take 25 ms
// and a little more, and the program should sleep, not spin, while it waits.
#include "app/game_window.h"
#include "platform/fake/fakes.h"
#include "platform/qt/qt_platform.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double cpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// Hands every wait on to the real pump and notes each step's deadline: the walk waits until
// 25 ms after the step began, so each new deadline marks the start of a step.
struct StepPump : vz::EventPump {
    vz::EventPump& inner;
    std::vector<std::int64_t> deadlines;
    explicit StepPump(vz::EventPump& p) : inner(p) {}
    void waitUntil(std::int64_t deadline) override {
        if (deadlines.empty() || deadlines.back() != deadline) deadlines.push_back(deadline);
        inner.waitUntil(deadline);
    }
};

// Watches the walk timer: a walk begins when Timer1 is disabled and has arrived when its
// interval drops to 0.
struct WalkWatch : vz::FormObserver {
    struct Walk {
        Clock::time_point wallStart, wallEnd;
        double cpuStart = 0, cpuEnd = 0;
        std::int64_t counterEnd = 0;
        std::vector<std::int64_t> deadlines;
    };
    vz::Clock& counter;
    StepPump& pump;
    std::vector<Walk> walks;
    bool inWalk = false;
    std::function<void()> onWalkEnd;
    WalkWatch(vz::Clock& c, StepPump& p) : counter(c), pump(p) {}

    void propertyChanged(vz::Control& c, vz::Prop p) override {
        if (c.name() != "Timer1") return;
        if (p == vz::Prop::Enabled && !c.enabled()) {
            walks.emplace_back();
            pump.deadlines.clear();
            walks.back().cpuStart = cpuSeconds();
            walks.back().wallStart = Clock::now();
            inWalk = true;
        } else if (p == vz::Prop::Interval && c.interval() == 0 && inWalk) {
            Walk& w = walks.back();
            w.counterEnd = counter.counter();
            w.wallEnd = Clock::now();
            w.cpuEnd = cpuSeconds();
            w.deadlines = pump.deadlines;
            inWalk = false;
            if (onWalkEnd) onWalkEnd();
        }
    }
};

double percentile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    double at = q * static_cast<double>(v.size() - 1);
    auto lo = static_cast<std::size_t>(at);
    std::size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (at - static_cast<double>(lo));
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    vz::qt::QtPlatform services;
    vz::fake::ScriptedRandom dice; // the real clock and pump, but dice we choose
    StepPump pump(services.pump);
    vz::Platform platform = services.platform();
    platform.random = &dice;
    platform.pump = &pump;

    vz::GameWindow window(platform);
    vz::Form& form = window.form;
    vz::Vendaria& game = window.game;
    window.startUp();
    form.click(form.get("Odabir", 2));
    form.click(form.get("Pocetak"));
    QCoreApplication::processEvents();

    // Player 1 on field 33 throws 1 and 3 onto card field 37, where "Go to the airport" lies
    // on top of deck A: a walk of 4 fields, then one of 39.
    game.Position[1] = 33;
    int at = 1;
    while (game.DeckA[at] != 7)
        ++at;
    std::swap(game.DeckA[1], game.DeckA[at]);
    dice.pushDice(1, 3);

    WalkWatch watch(services.clock, pump);
    QEventLoop loop;
    watch.onWalkEnd = [&] {
        if (watch.walks.size() == 2) QTimer::singleShot(0, &loop, &QEventLoop::quit);
    };
    form.addObserver(&watch);
    form.click(form.get("Baci_kocke"));
    QTimer::singleShot(60000, &loop, &QEventLoop::quit); // never wait for ever
    loop.exec();
    form.removeObserver(&watch);

    if (watch.walks.size() < 2 || game.Position[1] != 36) {
        std::fprintf(stderr, "the walk did not take place (walks: %zu, field %d)\n", watch.walks.size(),
                     game.Position[1]);
        return 2;
    }
    const WalkWatch::Walk& w = watch.walks[1];
    // A step runs from its start to the start of the next one; the last step to the arrival.
    // The counter counts microseconds.
    const std::int64_t lead = static_cast<std::int64_t>(vz::kStepMicros) + game.StepTimer.overhead();
    std::vector<std::int64_t> starts;
    for (std::int64_t d : w.deadlines)
        starts.push_back(d - lead);
    starts.push_back(w.counterEnd);
    std::vector<double> steps;
    for (std::size_t i = 1; i < starts.size(); ++i)
        steps.push_back(static_cast<double>(starts[i] - starts[i - 1]) / 1000.0);
    const double wall = std::chrono::duration<double>(w.wallEnd - w.wallStart).count();
    const double cpu = w.cpuEnd - w.cpuStart;
    const double share = 100.0 * cpu / wall;
    const double median = percentile(steps, 0.5);
    const double p99 = percentile(steps, 0.99);

    std::printf("walk of 39 fields (37 -> 36), %zu steps, platform %s\n", steps.size(),
                qPrintable(QGuiApplication::platformName()));
    std::printf("wall time %.3f s, processor time %.3f s: %.2f %% of one core\n", wall, cpu, share);
    std::printf("step: median %.2f ms, 99th percentile %.2f ms, shortest %.2f ms, longest %.2f ms\n", median,
                p99, *std::min_element(steps.begin(), steps.end()),
                *std::max_element(steps.begin(), steps.end()));
    const bool ok = share <= 5.0 && median >= 25.0 && median <= 26.0;
    std::printf("%s (processor at most 5 %%, median step 25.0 to 26.0 ms)\n",
                ok ? "within the limits" : "OUTSIDE the limits");
    return ok ? 0 : 1;
}
