// trace.h: a written record of the model. Every property change as one line
// ("Picture2.Prva_kockaa=Zuta_kocka(3)"), and every player event as one line
// ("click Baci_kocke"), so a run can be followed from outside (the end-to-end test) and a
// failing random game can be printed as the events that reproduce it.
#pragma once

#include "ui/control.h"

#include <cstdio>
#include <string>

namespace vz {

// A property's name and its value as text; a custom kind's own are named by its table of keys.
const char* propName(const Control& c, Prop p);
std::string propValue(const Control& c, Prop p);

class TraceObserver : public FormObserver {
  public:
    explicit TraceObserver(std::FILE* out) : out_(out) {}
    void propertyChanged(Control& c, Prop p) override;

  private:
    std::FILE* out_;
};

} // namespace vz
