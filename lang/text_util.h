// text_util.h: small text helpers shared by the rules and the texts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vz::lang {

std::string numberText(long long v);
std::string trimBlanks(std::string_view s);
std::size_t charCount(std::string_view utf8);
std::string leftChars(std::string_view utf8, std::size_t n);
std::string padTo12(std::string_view name);
std::u32string toU32(std::string_view utf8);
std::string toUtf8(std::u32string_view s);

} // namespace vz::lang
