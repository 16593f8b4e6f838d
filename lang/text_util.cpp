// text_util.cpp: placeholder, replaced by the texts branch.
#include "lang/text_util.h"

namespace vz::lang {

std::string numberText(long long v) { return (v < 0 ? "-" + std::to_string(-v) : " " + std::to_string(v)); }
std::string trimBlanks(std::string_view s) {
    auto b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    auto e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}
std::size_t charCount(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}
std::string leftChars(std::string_view s, std::size_t n) {
    std::size_t i = 0, k = 0;
    while (i < s.size()) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (k == n) break;
            ++k;
        }
        ++i;
    }
    return std::string(s.substr(0, i));
}
std::string padTo12(std::string_view name) {
    std::string r = leftChars(name, 12);
    r.append(12 - charCount(r), ' ');
    return r;
}
std::u32string toU32(std::string_view) { return {}; }
std::string toUtf8(std::u32string_view) { return {}; }

} // namespace vz::lang
