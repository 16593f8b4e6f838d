// text_util.cpp: number texts, blank trimming, name cells and the control-character filter,
// reading UTF-8 through the one reader in lang/utf8.h.
#include "lang/text_util.h"

#include "lang/utf8.h"

namespace vz::lang {

std::string numberText(long long v) {
    // std::to_string already writes the minus sign; a positive amount or 0 gets the blank in its place.
    return v < 0 ? std::to_string(v) : " " + std::to_string(v);
}

std::string panelAmount(long long v) {
    return " " + numberText(v);
}

std::string trimBlanks(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(' ');
    return std::string(s.substr(first, last - first + 1));
}

namespace {
bool isControlChar(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029 ||
           // The bidirectional controls: a name that carries one would turn the message it
           // stands in around past its own end, so that a rent of 25 reads 52.
           (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069) || cp == 0x200E || cp == 0x200F ||
           cp == 0x061C;
}
} // namespace

std::string withoutControlChars(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const utf8::Char u = utf8::decodeAt(text, i);
        if (!u.valid || !isControlChar(u.cp)) out.append(text.substr(i, u.len));
        i += u.len;
    }
    return out;
}

std::string padTo12(std::string_view name) {
    constexpr std::size_t kCell = 12;
    std::string cell = utf8::left(name, kCell);
    cell.append(kCell - utf8::count(cell), ' ');
    return cell;
}

} // namespace vz::lang
