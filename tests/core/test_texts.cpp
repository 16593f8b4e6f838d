// The game's texts in both languages, and the helpers that count and cut them by characters.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board/board_data.h"
#include "lang/text_util.h"
#include "lang/texts.h"
#include "lang/utf8.h"

namespace vz::lang {
namespace {

// Language indexes as text() takes them; any other index reads as Croatian, as tested below.
constexpr int kEn = 0;
constexpr int kHr = 1;

// Texts where a slip is easy: a lost leading blank, a blank too many, a Croatian letter typed
// without its mark.
struct TextCase {
    // The id and its expected strings, compared byte for byte with blanks included.
    Txt id;
    const char* en;
    const char* hr;
};

TEST(Texts, FixedTextsInBothLanguages) {
    const std::vector<TextCase> cases = {
        {Txt::RollTheDices, " Roll the dices to start a game!", " Bacite kockice za početak igranja!"},
        {Txt::PayDebts, " Pay debts!", " Prethodno netko od igrača mora vratiti dug!"},
        {Txt::ThreeDoubles, " To the jail! A player threw 3 times the same dices!",
         " U zatvor! Igrač je 3 puta za redom bacio duple kocke!"},
        // The walk and the landing word the bonus differently in English only.
        {Txt::GoBonusWalk, " You've got 200 for the going through the 'Go' from the bank.",
         " Za prolazak kroz 'Naprijed' dobivate 200 od banke."},
        {Txt::GoBonusLanding, " You've passed through the 'Go' and have got 200 from the bank.",
         " Za prolazak kroz 'Naprijed' dobivate 200 od banke."},
        {Txt::PropertyTax, " Pay 200 for the property tax.", " Plaćate porez na imovinu u iznosu 200."},
        {Txt::CapHelp, "Help", "Pomoć"},
        {Txt::CapThreePlayers, "3 players", "3 igrača"},
        {Txt::CapClassicRules, "Classic rules", "Klasična pravila"},
        {Txt::CapCash, " Cash", " Gotovina"},
        {Txt::CapFacility, " Facility", " Sredstvo"},
        {Txt::CapForFour, " for 4", " za 4"},
        {Txt::CapRentTwoHouses, " 2 houses", " 2 kuće"},
        {Txt::CapHotelCost, " Hotel", " Hotel"},
        {Txt::CapCountryRents, "Rents in a country:", "Rente u državi:"},
        {Txt::CapUnmortgage, "Unmortgage", "Skini hipoteku"},
        {Txt::TipMenu, "Player's menu", "Igračev meni"},
        {Txt::CapUtilityRule, "Rent for a current or water 20, for both 100!",
         "Renta za struju ili vodu 20, a za oboje 100!"},
        {Txt::TitleBy, "Vendaria ZUR v5.26  by ", "Vendaria ZUR v5.26  by "},
    };
    // Tracing by the English text names the failing case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.en);
        EXPECT_EQ(text(c.id, kEn), c.en);
        EXPECT_EQ(text(c.id, kHr), c.hr);
    }
}

TEST(Texts, EveryIdHasTextAndAnyOtherIndexIsCroatian) {
    // Walks every id below Txt::Count.
    for (int i = 0; i < static_cast<int>(Txt::Count); ++i) {
        const auto id = static_cast<Txt>(i);
        EXPECT_FALSE(text(id, kEn).empty()) << i;
        EXPECT_FALSE(text(id, kHr).empty()) << i;
        // The language list holds only 0 and 1, but a stored index can be anything.
        EXPECT_EQ(&text(id, -1), &text(id, kHr)) << i;
        // As with -1, 7 must give back the very stored Croatian string: addresses, not only
        // contents, are compared.
        EXPECT_EQ(&text(id, 7), &text(id, kHr)) << i;
    }
    // Ids at or past Count and negative ones give an empty text.
    EXPECT_EQ(text(Txt::Count, kEn), "");
    EXPECT_EQ(text(static_cast<Txt>(-3), kHr), "");
}

TEST(Texts, CardsOfBothDecks) {
    // Sets keep distinct texts, so cards sharing a text show up as a smaller count.
    std::set<std::string> english, croatian;
    for (char deck : {'A', 'B'})
        for (int k = 1; k <= 14; ++k) {
            // Each card must be more than one byte and open with exactly one blank; the second
            // byte is checked in English only.
            const std::string& en = cardText(deck, k, kEn);
            const std::string& hr = cardText(deck, k, kHr);
            ASSERT_GT(en.size(), 1u) << deck << k;
            ASSERT_GT(hr.size(), 1u) << deck << k;
            EXPECT_EQ(en[0], ' ') << deck << k;
            EXPECT_EQ(hr[0], ' ') << deck << k;
            EXPECT_NE(en[1], ' ') << deck << k;
            english.insert(en);
            croatian.insert(hr);
        }
    // A14 and B7 are the same card in both languages; A5 and B14 share only their English text,
    // A8/B11 and A12/B9 only their Croatian text.
    EXPECT_EQ(english.size(), 26u);
    // Of 28 cards, three pairs repeat in Croatian, leaving 25 texts; English has two such pairs,
    // leaving 26.
    EXPECT_EQ(croatian.size(), 25u);

    // A12 and B9 differ in English by one "the", which is why they count apart there.
    EXPECT_EQ(cardText('A', 12, kEn), " You've got the license for a free exit from the jail.");
    EXPECT_EQ(cardText('B', 9, kEn), " You've got the license for free exit from the jail.");
    EXPECT_EQ(cardText('A', 12, kHr), cardText('B', 9, kHr));
    EXPECT_EQ(cardText('A', 1, kHr), " Kazna od 15 zbog vožnje bez dozvole.");
    EXPECT_EQ(cardText('B', 8, kHr), " Dobili ste 100 kao nasljedstvo od daljnjeg rođaka.");
    EXPECT_EQ(cardText('B', 14, kEn), cardText('A', 5, kEn));
    EXPECT_NE(cardText('B', 14, kHr), cardText('A', 5, kHr));

    // Card 0, card 15, an unknown deck and a lower-case deck letter all give an empty text.
    EXPECT_EQ(cardText('A', 0, kEn), "");
    EXPECT_EQ(cardText('B', 15, kHr), "");
    EXPECT_EQ(cardText('C', 1, kEn), "");
    EXPECT_EQ(cardText('a', 1, kEn), "");
}

TEST(Texts, FieldNames) {
    std::set<std::string> english, croatian;
    // Fields run 1..40; only ownable ones have a name.
    for (int f = 1; f <= 40; ++f) {
        if (!board::isOwnable(f)) {
            EXPECT_EQ(fieldName(f, kEn), "") << f;
            EXPECT_EQ(fieldName(f, kHr), "") << f;
            continue;
        }
        // Names are looked up trimmed and stored in 12-character cells.
        EXPECT_EQ(trimBlanks(fieldName(f, kEn)), fieldName(f, kEn)) << f;
        // Counted in characters, not bytes: "Zračna luka" is 11 characters in 12 bytes, and the
        // cap of 11 leaves at least one blank in a 12-character cell.
        EXPECT_LE(utf8::count(fieldName(f, kHr)), 11u) << f;
        english.insert(fieldName(f, kEn));
        croatian.insert(fieldName(f, kHr));
    }
    // All 28 ownable fields have distinct names in each language.
    EXPECT_EQ(english.size(), 28u);
    EXPECT_EQ(croatian.size(), 28u);

    EXPECT_EQ(fieldName(2, kHr), "Haiti");
    EXPECT_EQ(fieldName(6, kHr), "Auto put");
    EXPECT_EQ(fieldName(14, kHr), "Švedska");
    EXPECT_EQ(fieldName(28, kHr), "Španjolska");
    EXPECT_EQ(fieldName(36, kEn), "Airport");
    // Language 5 falls back to Croatian, as with the other texts.
    EXPECT_EQ(fieldName(36, 5), "Zračna luka");
    EXPECT_EQ(fieldName(40, kEn), "Croatia");
    // 0, 41 and -1 lie off the board and give empty names.
    EXPECT_EQ(fieldName(0, kEn), "");
    EXPECT_EQ(fieldName(41, kHr), "");
    EXPECT_EQ(fieldName(-1, kEn), "");
}

TEST(Texts, ComposedMessages) {
    // The panel name begins with a blank; the message must not show two.
    EXPECT_EQ(countryRent(kEn, 16, " Player 2"), " Pay a rent of 16 to the player Player 2.");
    // Blanks on both sides of the name are trimmed: " Ana " becomes "Ana" before the full stop.
    EXPECT_EQ(countryRent(kHr, 1000, " Ana "), " Plaćate rentu od 1000 igraču Ana.");
    // Only the leading blank of " Player 1" goes, so the English reads "Player Player 1".
    EXPECT_EQ(transportRent(kEn, " Player 1", 25, 1), " Player Player 1 has charged 25 for 1 facilities.");
    EXPECT_EQ(transportRent(kHr, "Ivo", 200, 4), " Igrač Ivo naplaćuje 200 za 4 sredstva.");
    EXPECT_EQ(utilityRent(kEn, 100, " Ana"), " Pay 100 for the water and/or electricity to the player Ana.");
    EXPECT_EQ(utilityRent(kHr, 20, " Ana"), " Plaćate 20 vodu i/ili struju igraču Ana.");
    EXPECT_EQ(mustLeaveJail(kEn, " Player 1"), " Player Player 1 has to go out from the jail!");
    EXPECT_EQ(mustLeaveJail(kHr, " Đurđica"), " Igrač Đurđica prvo mora izaći iz zatvora!");
    // Default names carry no leading blank; the panel's form has one.
    EXPECT_EQ(defaultPlayerName(kEn, 3), "Player 3");
    EXPECT_EQ(defaultPlayerName(kHr, 4), "Igrač 4");
    EXPECT_EQ(panelDefaultName(3), " Player 3");
}

TEST(Texts, HelpTextHasFourParagraphs) {
    for (int lang : {kEn, kHr}) {
        SCOPED_TRACE(lang);
        const std::string& help = helpText(lang);
        std::vector<std::string> paragraphs;
        std::size_t from = 0;
        // Each piece runs from `from` to the next CRLF, and the search restarts two bytes past it.
        for (std::size_t at; (at = help.find("\r\n", from)) != std::string::npos; from = at + 2)
            paragraphs.push_back(help.substr(from, at - from));
        // Whatever follows the last CRLF is the fourth paragraph.
        paragraphs.push_back(help.substr(from));
        ASSERT_EQ(paragraphs.size(), 4u);

        // No stray line break of either kind inside a paragraph.
        for (const auto& p : paragraphs)
            EXPECT_EQ(p.find_first_of("\r\n"), std::string::npos);
        // The first three paragraphs open with exactly three blanks; the last opens with none.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(paragraphs[i].substr(0, 3), "   ");
            EXPECT_NE(paragraphs[i][3], ' ');
        }
        EXPECT_NE(paragraphs[3][0], ' ');
    }
    const std::string& en = helpText(kEn);
    const std::string& hr = helpText(kHr);
    // Pieces 3 and 4 run on in one paragraph with exactly one blank between them.
    EXPECT_NE(en.find("choose to buy property. If you want to buy other player's property"),
              std::string::npos);
    EXPECT_NE(hr.find("izaberite kupnju terena. Ako želite kupiti teren"), std::string::npos);
    // rfind finds the last break, so the substring is the final paragraph with its CRLF in front.
    EXPECT_EQ(en.substr(en.rfind("\r\n")),
              "\r\nYou can't play Vendaria ZUR against the computer or over the network.");
    EXPECT_EQ(hr.substr(hr.rfind("\r\n")),
              "\r\nNe možete igrati Vendaria ZUR protiv računala ili preko mreže.");
    EXPECT_EQ(en.substr(0, 50), "   Vendaria ZUR is a freeware dice game on a board");
    // An out-of-range language gives the same Croatian help string, compared by address.
    EXPECT_EQ(&helpText(-1), &hr);
}

TEST(TextUtil, NumberText) {
    // Non-negative numbers get a blank where a minus would go, so " 3500" and "-5" take a sign
    // column alike.
    EXPECT_EQ(numberText(3500), " 3500");
    EXPECT_EQ(numberText(0), " 0");
    EXPECT_EQ(numberText(-5), "-5");
    // The smallest 64-bit value prints all its digits; negating it would overflow a long long.
    EXPECT_EQ(numberText(-9223372036854775807LL - 1), "-9223372036854775808");
}

TEST(TextUtil, TrimBlanksOnlyAtTheEnds) {
    EXPECT_EQ(trimBlanks("  Ana Marija  "), "Ana Marija");
    EXPECT_EQ(trimBlanks("   "), "");
    EXPECT_EQ(trimBlanks(""), "");
    // Only spaces count as blanks: a leading tab stays.
    EXPECT_EQ(trimBlanks("\tAna "), "\tAna");
}

TEST(TextUtil, CroatianLettersCountAsOneCharacter) {
    EXPECT_EQ(utf8::count("Đurđica"), 7u);
    // Each of čćđšž ČĆĐŠŽ is two bytes, so the 21-byte string counts 11.
    EXPECT_EQ(utf8::count("čćđšž ČĆĐŠŽ"), 11u);
    EXPECT_EQ(utf8::count(""), 0u);

    // left cuts after whole characters: 4 of "Đurđica" is the 6 bytes "Đurđ", and asking for more
    // than there are returns the whole text.
    EXPECT_EQ(utf8::left("Đurđica", 4), "Đurđ");
    EXPECT_EQ(utf8::left("Đurđica", 1), "Đ");
    EXPECT_EQ(utf8::left("Đurđica", 0), "");
    EXPECT_EQ(utf8::left("Đurđica", 50), "Đurđica");

    // padTo12 pads with blanks to 12 characters: "Zračna luka" is 11 characters in 12 bytes, so
    // one blank gives 12 characters in 13 bytes.
    const std::string airport = padTo12("Zračna luka");
    EXPECT_EQ(airport, "Zračna luka ");
    EXPECT_EQ(utf8::count(airport), 12u);
    EXPECT_EQ(airport.size(), 13u);
    EXPECT_EQ(padTo12(""), std::string(12, ' '));
    // Longer text is cut to 12 characters: "Španjolska " is 11, plus "č".
    EXPECT_EQ(padTo12("Španjolska čćđšž"), "Španjolska č");

    // Round trip through 32-bit code points with 2-, 3- and 4-byte sequences (č, €, 𝄞).
    const std::u32string wide = utf8::decode("Njemačka €𝄞");
    EXPECT_EQ(wide, U"Njemačka €𝄞");
    EXPECT_EQ(utf8::encode(wide), "Njemačka €𝄞");
}

TEST(TextUtil, DamagedUtf8NeitherCrashesNorOverreads) {
    // A lone continuation byte, a lead byte cut off at the end, an overlong form and a surrogate.
    const std::string lone = "a\x80"
                             "b";
    const std::string cut = std::string("Ša") + "\xC5";
    const std::string cut4 = "x\xF0\x9F\x98";
    const std::string overlong = "\xC0\xAF";
    const std::string surrogate = "\xED\xA0\x80";

    // Each byte that starts no complete valid sequence counts as one character: the three bytes
    // left of a cut 4-byte sequence count 3, the overlong pair 2, the encoded surrogate 3.
    EXPECT_EQ(utf8::count(lone), 3u);
    EXPECT_EQ(utf8::count(cut), 3u);
    EXPECT_EQ(utf8::count(cut4), 4u);
    EXPECT_EQ(utf8::count(overlong), 2u);
    EXPECT_EQ(utf8::count(surrogate), 3u);

    // left counts the same way, so a cut lead byte is a character of its own and padTo12 still
    // reaches 12.
    EXPECT_EQ(utf8::left(cut, 2), "Ša");
    EXPECT_EQ(utf8::left(cut, 3), cut);
    EXPECT_EQ(utf8::left(cut4, 2), "x\xF0");
    EXPECT_EQ(utf8::count(padTo12(cut4)), 12u);

    // Each such character decodes to U+FFFD.
    EXPECT_EQ(utf8::decode(lone), U"a\uFFFDb");
    EXPECT_EQ(utf8::decode(cut), U"Ša\uFFFD");
    EXPECT_EQ(utf8::decode(surrogate), U"\uFFFD\uFFFD\uFFFD");
    // Encoding turns a surrogate or a value past 0x10FFFF into U+FFFD, the three bytes EF BF BD.
    EXPECT_EQ(utf8::encode(std::u32string{U'a', char32_t(0xD800), char32_t(0x110000)}),
              "a\xEF\xBF\xBD\xEF\xBF\xBD");
    // Dropping control characters leaves damaged bytes alone, even those that look like
    // the tail of a C1 control: only a whole encoded control goes.
    EXPECT_EQ(withoutControlChars("\xC2\n\x85\xC2\x85x\xE2\x80"), "\xC2\x85x\xE2\x80");
}

} // namespace
} // namespace vz::lang
