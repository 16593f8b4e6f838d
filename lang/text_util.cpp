// text_util.cpp: number texts, blank trimming and character-wise handling of UTF-8 texts.
#include "lang/text_util.h"

namespace vz::lang {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// One character read from a UTF-8 text: its code point and how many bytes it takes.
// A byte that does not start a well-formed sequence is one character of one byte.
struct Unit {
    char32_t cp;
    std::size_t len;
    bool valid;
};

bool isContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

Unit decodeAt(std::string_view s, std::size_t i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) return {b0, 1, true};

    std::size_t len = 0;
    char32_t cp = 0;
    // The second byte of some leads has a narrower range: that rules out overlong forms,
    // surrogates and code points above U+10FFFF.
    unsigned char lo = 0x80, hi = 0xBF;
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
    if (len > s.size() - i) return {kReplacement, 1, false};

    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if (!isContinuation(b) || (k == 1 && (b < lo || b > hi))) return {kReplacement, 1, false};
        cp = (cp << 6) | (b & 0x3F);
    }
    return {cp, len, true};
}

void appendUtf8(std::string& out, char32_t cp) {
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

bool isControlChar(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029;
}

// Byte length of the first n characters.
std::size_t bytesOfChars(std::string_view s, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t c = 0; c < n && i < s.size(); ++c)
        i += decodeAt(s, i).len;
    return i;
}

} // namespace

std::string numberText(long long v) {
    // std::to_string already writes the minus sign; a positive amount or 0 gets the blank in its place.
    return v < 0 ? std::to_string(v) : " " + std::to_string(v);
}

std::string trimBlanks(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(' ');
    return std::string(s.substr(first, last - first + 1));
}

std::size_t charCount(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < utf8.size(); i += decodeAt(utf8, i).len)
        ++count;
    return count;
}

std::string leftChars(std::string_view utf8, std::size_t n) {
    return std::string(utf8.substr(0, bytesOfChars(utf8, n)));
}

std::string withoutControlChars(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const Unit u = decodeAt(utf8, i);
        if (!u.valid || !isControlChar(u.cp)) out.append(utf8.substr(i, u.len));
        i += u.len;
    }
    return out;
}

std::string padTo12(std::string_view name) {
    constexpr std::size_t kCell = 12;
    std::string cell = leftChars(name, kCell);
    cell.append(kCell - charCount(cell), ' ');
    return cell;
}

std::u32string toU32(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const Unit u = decodeAt(utf8, i);
        out += u.cp;
        i += u.len;
    }
    return out;
}

std::string toUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text)
        appendUtf8(out, cp);
    return out;
}

} // namespace vz::lang
