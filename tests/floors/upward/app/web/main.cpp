// The page's front door, which may include every floor and the web side.
#include "game/rules.h"
#include "ui/web/canvas.h"
#include <emscripten.h>
