// The desktop's front door, which assembles the Qt side, reaching into the web side.
#include "ui/qt/mirror.h"
#include "ui/web/canvas.h"
