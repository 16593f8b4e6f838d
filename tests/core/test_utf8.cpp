// Damaged UTF-8: the name boxes and the texts count it the same way, one character for every
// byte that does not begin a well-formed sequence, so a pasted name is cut where the panel's
// twelve-character cell expects it.
#include "typing.h"

#include "lang/utf8.h"
#include "ui/control.h"

#include <gtest/gtest.h>
#include <string>

namespace vz {
namespace {

struct Damaged {
    const char* what;
    std::string bytes;
    std::size_t chars;
};

const Damaged kDamaged[] = {
    {"overlong two-byte zero", "\xC0\x80Z", 3},
    {"overlong three-byte slash", "\xE0\x80\xAF!", 4},
    {"lone continuation bytes",
     "a\x80\xBF"
     "b",
     4},
    {"lead cut off at the end",
     "\xC5\xA0"
     "a\xC5",
     3},
    {"four-byte lead cut off", "x\xF0\x9F\x98", 4},
    {"lead followed by a letter",
     "\xE2"
     "ab",
     3},
    {"surrogate", "\xED\xA0\x80", 3},
    {"above U+10FFFF", "\xF4\x90\x80\x80", 4},
    {"bytes no sequence starts with", "\xFF\xFE\xF8", 3},
    {"well-formed, for contrast", "\xC4\x90\xE2\x82\xAC\xF0\x9D\x84\x9E", 3},
};

TEST(Utf8, DamagedTextsCountAndCutAlikeInTextsAndNameBoxes) {
    Form form;
    Control& box = form.add("Ime_ID", 1, Kind::TextBox, &form.root());
    for (const Damaged& d : kDamaged) {
        SCOPED_TRACE(d.what);
        EXPECT_EQ(utf8::count(d.bytes), d.chars);
        EXPECT_EQ(utf8::decode(d.bytes).size(), d.chars);
        for (std::size_t n = 1; n <= d.chars + 1; ++n) {
            box.setMaxLength(static_cast<int>(n));
            box.setText(d.bytes);
            EXPECT_EQ(box.text(), utf8::left(d.bytes, n)) << n;
            EXPECT_EQ(utf8::count(box.text()), std::min(n, d.chars)) << n;
        }
        // Backspace takes away one character, never half of one or two of them.
        box.setMaxLength(0);
        box.setText(d.bytes);
        test::typeChars(form, box, U"\b");
        EXPECT_EQ(box.text(), utf8::left(d.bytes, d.chars - 1));
    }
}

TEST(Utf8, WritingReplacesWhatUtf8CannotCarry) {
    std::string out;
    for (char32_t cp :
         {U'a', char32_t(0x110), char32_t(0xD800), char32_t(0x20AC), char32_t(0x1D11E), char32_t(0x110000)})
        utf8::append(out, cp);
    EXPECT_EQ(out, "a\xC4\x90\xEF\xBF\xBD\xE2\x82\xAC\xF0\x9D\x84\x9E\xEF\xBF\xBD");
    EXPECT_EQ(utf8::count(out), 6u);
}

} // namespace
} // namespace vz
