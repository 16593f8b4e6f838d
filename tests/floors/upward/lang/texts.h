// A floor including one below it, as it may.
#pragma once
#include "board/fields.h"
