// A custom control's widget on the generic mirror, as it may.
#pragma once
#include "ui/qt/mirror.h"
