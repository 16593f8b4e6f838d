// locale.h: the English name of the user's language, read from the platform's locale service.
// Only the exact name "Croatian" makes a first start Croatian; anything else, an empty name
// included, leaves the game in English.
#pragma once

#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace vz::lang {

// One text item of a locale. The service is asked twice: first with no room, for the room the
// text needs with its closing zero, then with that much room. An empty text when the service
// does not know the locale or the item.
std::string LocaleText(Locale& service, std::uint32_t locale, int item);

// The English name of the language of the user's default locale ("Croatian"), or empty.
std::string UserLanguageName(Locale& service);

} // namespace vz::lang
