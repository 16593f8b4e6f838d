// A custom control drawn on the web mirror, as it may.
#include "controls/dice.h"
#include "ui/web/canvas.h"
#include <emscripten.h>
