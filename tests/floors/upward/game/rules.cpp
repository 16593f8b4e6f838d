// The rules reaching into the Qt side.
#include "ui/qt/mirror.h"
#include "window/layout.h"
