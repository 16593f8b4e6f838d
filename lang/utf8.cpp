// utf8.cpp: the one UTF-8 reader and writer of the game.
#include "lang/utf8.h"

namespace vz::utf8 {

namespace {

// A continuation byte has the pattern 10xxxxxx, so only its top two bits are compared.
bool isContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

} // namespace

// Needs i < s.size(). The lead byte sets the length and the payload bits, then each continuation
// byte adds its low six bits. For example, C3 A7 gives (0x03 << 6) | 0x27 = U+00E7. Any failure
// answers U+FFFD with length 1, so the caller steps past just that byte.
Char decodeAt(std::string_view s, std::size_t i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) return {b0, 1, true};

    std::size_t len = 0;
    char32_t cp = 0;
    // The second byte of some leads has a narrower range: that rules out overlong forms,
    // surrogates and code points above U+10FFFF.
    unsigned char lo = 0x80, hi = 0xBF;
    // Leads 0xC0 and 0xC1 are left out because they could only begin overlong two-byte forms.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        cp = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        cp = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        return {kReplacement, 1, false};
    }
    // Written as a subtraction so that it cannot overflow, since i < s.size().
    if (len > s.size() - i) return {kReplacement, 1, false};

    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if (!isContinuation(b) || (k == 1 && (b < lo || b > hi))) return {kReplacement, 1, false};
        cp = (cp << 6) | (b & 0x3F);
    }
    return {cp, len, true};
}

void append(std::string& out, char32_t cp) {
    // Replacing first means the four-byte branch only ever sees values up to 0x10FFFF.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::size_t count(std::string_view s) {
    std::size_t n = 0;
    // Each step moves at least one byte, because decodeAt never answers a length of 0, so the loop
    // always ends.
    for (std::size_t i = 0; i < s.size(); i += decodeAt(s, i).len)
        ++n;
    return n;
}

std::size_t prefixBytes(std::string_view s, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t c = 0; c < n && i < s.size(); ++c)
        i += decodeAt(s, i).len;
    return i;
}

std::string left(std::string_view s, std::size_t n) {
    return std::string(s.substr(0, prefixBytes(s, n)));
}

// An empty text or a single character gives 0.
std::size_t withoutLastBytes(std::string_view s) {
    // Read from the front: only then is a damaged byte told from the tail of a character.
    std::size_t last = 0;
    for (std::size_t i = 0; i < s.size(); i += decodeAt(s, i).len)
        last = i;
    return last;
}

std::u32string decode(std::string_view s) {
    std::u32string out;
    // A text never has more code points than bytes, so this reserve is enough.
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const Char u = decodeAt(s, i);
        out += u.cp;
        i += u.len;
    }
    return out;
}

std::string encode(std::u32string_view text) {
    std::string out;
    // Each code point takes at least one byte, so this is the least the output needs.
    out.reserve(text.size());
    for (char32_t cp : text)
        append(out, cp);
    return out;
}

} // namespace vz::utf8
