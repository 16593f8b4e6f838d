// trace.h: a written record of the model. Every property change as one line
// ("Picture2.PrvaKockaa=DieFace(3)"), and every player event as one line
// ("click Baci_kocke"), so a run can be followed from outside (the end-to-end test) and a
// failing random game can be printed as the events that reproduce it.
#pragma once

#include "ui/control.h"

#include <cstdio>
#include <string>

namespace vz {

const char* propName(Prop p);
std::string propValue(const Control& c, Prop p);
std::string pictureText(const Picture& p);

class TraceObserver : public FormObserver {
  public:
    explicit TraceObserver(std::FILE* out) : out_(out) {}
    void propertyChanged(Control& c, Prop p) override;

  private:
    std::FILE* out_;
};

} // namespace vz
