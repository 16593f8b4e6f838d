// The web mirror on the generic model and the browser, reaching into the Qt side.
#include "ui/web/canvas.h"
#include "ui/control.h"
#include "ui/qt/mirror.h"
#include <emscripten/html5.h>
