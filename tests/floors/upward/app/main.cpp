// The front door, which may include every floor and both sides.
#include "game/rules.h"
#include "ui/qt/mirror.h"
