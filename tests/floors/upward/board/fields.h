// The ground floor reaching up to the texts.
#pragma once
#include "lang/texts.h"
#include <array>
