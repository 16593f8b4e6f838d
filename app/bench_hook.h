// bench_hook.h: for measuring start-up from outside. With VENDARIA_REPORT_SHOWN=1 the
// program prints "shown" on its standard output when its window has been painted for the
// first time; with VENDARIA_REPORT_SHOWN=2 it also quits then. The benchmark's minimal
// window does the same, so the two start-ups are measured alike.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace vz {

class FirstShowReporter : public QObject {
  public:
    FirstShowReporter(QObject* parent, bool quit) : QObject(parent), quit_(quit) {}

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && !done_) {
            done_ = true;
            std::puts("shown");
            std::fflush(stdout);
            if (quit_) QTimer::singleShot(0, [] { QCoreApplication::quit(); });
        }
        return QObject::eventFilter(o, e);
    }

  private:
    bool quit_;
    bool done_ = false;
};

inline void reportFirstShow(QWidget* window) {
    int mode = qEnvironmentVariableIntValue("VENDARIA_REPORT_SHOWN");
    if (mode != 1 && mode != 2) return;
    window->installEventFilter(new FirstShowReporter(window, mode == 2));
}

} // namespace vz
