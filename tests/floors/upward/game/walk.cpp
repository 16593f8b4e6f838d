// The rules waiting on the browser themselves.
#include "window/layout.h"
#include <emscripten.h>
