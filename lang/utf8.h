// utf8.h: reading and writing UTF-8, one character at a time. Names and texts are kept in
// UTF-8 and counted in characters; a text can arrive damaged (a paste, a settings file), so
// every reader of the window's texts takes the same view of it: a byte that does not begin a
// well-formed sequence is one character of its own, read as U+FFFD. That covers lone
// continuation bytes, cut-off sequences, overlong forms, surrogates and code points past
// U+10FFFF.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vz::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// One character read from a text: its code point and how many bytes it takes.
struct Char {
    char32_t cp;
    std::size_t len; // 1 for a damaged byte
    bool valid;
};

// The character that starts at byte `at` (which must lie inside the text).
Char decodeAt(std::string_view s, std::size_t at);

// Appends the code point; one that UTF-8 cannot carry (a surrogate, or above U+10FFFF) is
// written as U+FFFD.
void append(std::string& out, char32_t cp);

// The number of characters.
std::size_t count(std::string_view s);
// The byte length of the first n characters (the whole text when it has fewer).
std::size_t prefixBytes(std::string_view s, std::size_t n);
// The first n characters (the whole text when it has fewer). A well-formed character is never
// split; the bytes of a damaged sequence are characters of their own.
std::string left(std::string_view s, std::size_t n);
// The byte length of the text without its last character.
std::size_t withoutLastBytes(std::string_view s);

// The whole text as code points, a damaged byte as U+FFFD; and back, a code point that UTF-8
// cannot carry as U+FFFD.
std::u32string decode(std::string_view s);
std::string encode(std::u32string_view text);

} // namespace vz::utf8
