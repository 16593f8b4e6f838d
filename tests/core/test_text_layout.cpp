// Where a text's lines break, decided once for both mirrors: at its line breaks, and where it
// wraps, at the places Unicode's line breaking allows (after blanks, after a hyphen or a slash a
// letter follows), never inside a word, a number or a Croatian letter's bytes. The measure here
// gives every character the same width, so that each case reads as columns.
#include "ui/text_layout.h"

#include "lang/utf8.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vz::test {
namespace {

using namespace text_layout;

// Ten pixels a character, blanks too.
double measure(std::string_view run) {
    return 10.0 * static_cast<double>(utf8::count(run));
}

TEST(TextLayout, ParagraphsBreakAtLfAndCrLf) {
    EXPECT_EQ(paragraphs("one"), std::vector<std::string>{"one"});
    EXPECT_EQ(paragraphs("one\r\ntwo\nthree"), (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(paragraphs("end\r\n"), (std::vector<std::string>{"end", ""}));
    EXPECT_EQ(paragraphs("a\rb"), std::vector<std::string>{"a\rb"}); // a lone CR is no line break
}

TEST(TextLayout, WrapsWhereUnicodeAllowsAsManyPiecesAsFit) {
    struct Case {
        const char* text;
        double width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // Blanks stay at the end of the line they follow.
        {"Roll the dices", 80, {"Roll the ", "dices"}},
        {"Roll the dices", 140, {"Roll the dices"}},
        // A text that opens with a blank keeps it on its first line.
        {" Pay debts!", 50, {" Pay ", "debts!"}},
        // After a hyphen a letter may begin the next line, a digit may not.
        {"Herceg-Novi", 80, {"Herceg-", "Novi"}},
        {"Rent-250", 50, {"Rent-250"}},
        // After a slash too, but not inside a number.
        {"either/or more", 80, {"either/", "or more"}},
        {"pay 1/2 now", 60, {"pay ", "1/2 ", "now"}},
        // Never before punctuation, even after a blank, nor after an opening bracket.
        {"word !", 50, {"word !"}},
        {"(note) said", 60, {"(note) ", "said"}},
        // Croatian letters are letters: counted as characters, never split.
        {"Đurđica Šćepan Željko", 80, {"Đurđica ", "Šćepan ", "Željko"}},
        {"Čedomir-Ćiro", 80, {"Čedomir-", "Ćiro"}},
        // A piece wider than the box stands alone, past the edge.
        {"Sveučilište", 40, {"Sveučilište"}},
        {"a Sveučilište b", 40, {"a ", "Sveučilište ", "b"}},
        // A line that fits to the pixel holds.
        {"ab of", 49, {"ab ", "of"}},
        {"ab of", 50, {"ab of"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.text) + " in " + std::to_string(k.width));
        EXPECT_EQ(wrap(k.text, k.width, measure), k.lines);
    }
}

TEST(TextLayout, LinesAlignInTheirBox) {
    EXPECT_EQ(alignedX(Align::Left, 100, 40), 0);
    EXPECT_EQ(alignedX(Align::Centre, 100, 41), 29.5);
    EXPECT_EQ(alignedX(Align::Right, 100, 40), 60);
    EXPECT_EQ(alignedX(Align::Centre, 30, 40), -5); // wider than the box: overhangs both sides
    EXPECT_EQ(withoutTrailingBlanks("dices  "), "dices");
    EXPECT_EQ(withoutTrailingBlanks("   "), "");
}

} // namespace
} // namespace vz::test
