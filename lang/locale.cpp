// locale.cpp: the user's language from the platform's locale service.
#include "lang/locale.h"

namespace vz::lang {

std::string LocaleText(Locale& service, std::uint32_t locale, int item) {
    const int needed = service.localeInfo(locale, item, {});
    if (needed <= 0) return {};
    std::string room(static_cast<std::size_t>(needed), ' ');
    int written = service.localeInfo(locale, item, room);
    // A second answer of 0 means the copy failed; the room then keeps what it held, and the
    // first answer still gives its length. Either way the closing zero is not part of the text.
    if (written <= 0 || written > needed) written = needed;
    room.resize(static_cast<std::size_t>(written - 1));
    return room;
}

std::string UserLanguageName(Locale& service) {
    return LocaleText(service, service.userDefaultLocale(), Locale::kEnglishLanguageName);
}

} // namespace vz::lang
