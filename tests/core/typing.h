// typing.h: characters typed into a box one by one, as the mirrors let them in: each asks the
// model whether the key goes in (the full-box rule and the key filter), then hands it the box's
// new text. A backspace (8) takes the last character away.
#pragma once

#include "lang/utf8.h"
#include "ui/control.h"

#include <string>
#include <string_view>

namespace vz::test {

inline void typeChars(Form& form, Control& box, std::u32string_view chars) {
    for (char32_t ch : chars) {
        if (!form.keyAllowed(box, ch, false)) continue;
        std::string t = box.text();
        if (ch == 8)
            t.resize(utf8::withoutLastBytes(t));
        else
            utf8::append(t, ch);
        form.typeText(box, t);
    }
}

} // namespace vz::test
