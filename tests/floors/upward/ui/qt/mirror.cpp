// The generic mirror reaching up to a custom control's widget.
#include "ui/qt/mirror.h"
#include "controls/qt/widget.h"
