// text_util.h: small helpers for the texts the game shows. Amounts are written as number texts,
// names are kept in 12-character cells, counted in characters by the one UTF-8 reader (utf8.h).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vz::lang {

// An amount as the panels and messages show it: one blank and the digits, or "-" and the digits
// when negative (3500 -> " 3500", -5 -> "-5", 0 -> " 0").
std::string numberText(long long v);

// An amount in a framed label of an information panel: one blank, then its number text
// (200 -> "  200").
std::string panelAmount(long long v);

// The text without the blanks at both ends; inner blanks and other white space stay.
std::string trimBlanks(std::string_view s);

// A field name in its cell: left-aligned and filled with blanks to exactly 12 characters, cut to
// 12 characters if longer.
std::string padTo12(std::string_view name);

// The text without control characters: the C0 controls below U+0020 (line feed, tab, ...),
// DEL, the C1 controls U+0080..U+009F, the line and paragraph separators U+2028, U+2029, and the
// bidirectional controls: the embeddings and overrides U+202A..U+202E, the isolates
// U+2066..U+2069 and the marks U+200E, U+200F, U+061C. A one-line box keeps what remains, so a
// pasted text of several lines becomes one line, and a name cannot change the direction of the
// message around it; right-to-left letters themselves stay.
// Bytes of a damaged sequence are kept as they are.
std::string withoutControlChars(std::string_view utf8);

} // namespace vz::lang
