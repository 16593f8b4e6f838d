// json.h: a text as a JSON string, for what the web mirror hands the page's scripts. Players'
// names pass through here, so every character the page could read otherwise is escaped.
#pragma once

#include <string>

namespace vz::web {

// The text's characters escaped for a JSON string, appended to `out`.
inline void appendEscaped(std::string& out, const std::string& s) {
    for (unsigned char ch : s) {
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += static_cast<char>(ch);
        } else if (ch < 0x20) {
            static const char* hex = "0123456789abcdef";
            out += "\\u00";
            out += hex[ch >> 4];
            out += hex[ch & 15];
        } else {
            out += static_cast<char>(ch);
        }
    }
}

inline std::string quoted(const std::string& s) {
    std::string out = "\"";
    appendEscaped(out, s);
    return out + "\"";
}

} // namespace vz::web
