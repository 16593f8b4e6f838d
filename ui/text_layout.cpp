// text_layout.cpp: paragraphs, the places a line may break, and word wrap.
#include "ui/text_layout.h"

#include "lang/utf8.h"

#include <cstdint>

namespace vz::text_layout {

namespace {

// Unicode's line breaking classes of the characters a game's text holds: Latin letters with
// every Croatian one, digits, punctuation, the dashes, the blanks and the joiners. Anything else
// counts as a letter (AL), and the characters of scripts written without blanks as ideographs
// (ID), between which a line may break.
enum Class : std::uint8_t {
    OP,
    CL,
    CP,
    QU,
    GL,
    NS,
    EX,
    SY,
    IS,
    PR,
    PO,
    NU,
    AL,
    ID,
    IN,
    HY,
    BA,
    BB,
    B2,
    ZW,
    CM,
    WJ,
    SP
};

Class classOf(char32_t c) {
    switch (c) {
    case U' ':
        return SP;
    case U'(':
    case U'[':
    case U'{':
    case 0xA1: // ¡
    case 0xBF: // ¿
    case 0x201A:
    case 0x201E: // ‚ „ open a quotation in Croatian
        return OP;
    case U')':
    case U']':
        return CP;
    case U'}':
    case 0x3001:
    case 0x3002:
        return CL;
    case U'"':
    case U'\'':
    case 0xAB:
    case 0xBB:
    case 0x2018:
    case 0x2019:
    case 0x201B:
    case 0x201C:
    case 0x201D:
    case 0x201F:
    case 0x2039:
    case 0x203A:
        return QU;
    case 0xA0:
    case 0x2007:
    case 0x2011:
    case 0x202F:
    case 0x034F:
        return GL;
    case U'!':
    case U'?':
        return EX;
    case U'/':
        return SY;
    case U',':
    case U'.':
    case U':':
    case U';':
        return IS;
    case U'$':
    case U'+':
    case U'\\':
    case 0xA3:
    case 0xA5:
    case 0xB1:
    case 0x20AC:
        return PR;
    case U'%':
    case 0xA2:
    case 0xB0:
    case 0x2030:
        return PO;
    case U'-':
        return HY;
    case U'\t':
    case U'|':
    case 0xAD:
    case 0x2010:
    case 0x2012:
    case 0x2013:
        return BA;
    case 0xB4:
        return BB;
    case 0x2014:
        return B2;
    case 0x2024:
    case 0x2025:
    case 0x2026:
        return IN;
    case 0x200B:
        return ZW;
    case 0x2060:
    case 0xFEFF:
        return WJ;
    case 0x200D:
        return CM;
    default:
        break;
    }
    if (c >= U'0' && c <= U'9') return NU;
    if ((c >= 0x300 && c <= 0x36F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x20D0 && c <= 0x20FF) ||
        (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFE20 && c <= 0xFE2F))
        return CM;
    if ((c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
        (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x20000 && c <= 0x3FFFF))
        return ID;
    return AL;
}

// What may happen between two classes, spaces between them or not (Unicode's pair table):
// a direct break, a break only after blanks, or none at all.
enum Opportunity : std::uint8_t { Direct, Indirect, Prohibited };

constexpr Opportunity D = Direct, I = Indirect, P = Prohibited;

// Rows: the class before; columns: the class after, both in the order of `Class` up to WJ.
constexpr Opportunity kPairs[WJ + 1][WJ + 1] = {
    //       OP CL CP QU GL NS EX SY IS PR PO NU AL ID IN HY BA BB B2 ZW CM WJ
    /* OP */ {P, P, P, P, P, P, P, P, P, P, P, P, P, P, P, P, P, P, P, P, P, P},
    /* CL */ {D, P, P, I, I, P, P, P, P, I, I, D, D, D, D, I, I, D, D, P, P, P},
    /* CP */ {D, P, P, I, I, P, P, P, P, I, I, I, I, D, D, I, I, D, D, P, P, P},
    /* QU */ {P, P, P, I, I, I, P, P, P, I, I, I, I, I, I, I, I, I, I, P, P, P},
    /* GL */ {I, P, P, I, I, I, P, P, P, I, I, I, I, I, I, I, I, I, I, P, P, P},
    /* NS */ {D, P, P, I, I, I, P, P, P, D, D, D, D, D, D, I, I, D, D, P, P, P},
    /* EX */ {D, P, P, I, I, I, P, P, P, D, D, D, D, D, I, I, I, D, D, P, P, P},
    /* SY */ {D, P, P, I, I, I, P, P, P, D, D, I, D, D, D, I, I, D, D, P, P, P},
    /* IS */ {D, P, P, I, I, I, P, P, P, D, D, I, I, D, D, I, I, D, D, P, P, P},
    /* PR */ {I, P, P, I, I, I, P, P, P, D, D, I, I, I, D, I, I, D, D, P, P, P},
    /* PO */ {I, P, P, I, I, I, P, P, P, D, D, I, I, D, D, I, I, D, D, P, P, P},
    /* NU */ {I, P, P, I, I, I, P, P, P, I, I, I, I, D, I, I, I, D, D, P, P, P},
    /* AL */ {I, P, P, I, I, I, P, P, P, I, I, I, I, D, I, I, I, D, D, P, P, P},
    /* ID */ {D, P, P, I, I, I, P, P, P, D, I, D, D, D, I, I, I, D, D, P, P, P},
    /* IN */ {D, P, P, I, I, I, P, P, P, D, D, D, D, D, I, I, I, D, D, P, P, P},
    /* HY */ {D, P, P, I, D, I, P, P, P, D, D, I, D, D, D, I, I, D, D, P, P, P},
    /* BA */ {D, P, P, I, D, I, P, P, P, D, D, D, D, D, D, I, I, D, D, P, P, P},
    /* BB */ {I, P, P, I, I, I, P, P, P, I, I, I, I, I, I, I, I, I, I, P, P, P},
    /* B2 */ {D, P, P, I, I, I, P, P, P, D, D, D, D, D, D, I, I, D, P, P, P, P},
    /* ZW */ {D, D, D, D, D, D, D, D, D, D, D, D, D, D, D, D, D, D, D, P, D, D},
    /* CM */ {I, P, P, I, I, I, P, P, P, I, I, I, I, D, I, I, I, D, D, P, P, P},
    /* WJ */ {I, P, P, I, I, I, P, P, P, I, I, I, I, I, I, I, I, I, I, P, P, P},
};

} // namespace

std::vector<std::string> paragraphs(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        std::string p = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (end != std::string::npos && !p.empty() && p.back() == '\r') p.pop_back();
        out.push_back(std::move(p));
        if (end == std::string::npos) return out;
        start = end + 1;
    }
}

std::vector<std::size_t> breaks(std::string_view paragraph) {
    std::vector<std::size_t> out;
    if (paragraph.empty()) return out;
    std::size_t at = 0;
    utf8::Char first = utf8::decodeAt(paragraph, 0);
    at = first.len;
    // A line never breaks at the text's start, nor right after blanks that open it.
    Class before = classOf(first.cp);
    if (before == SP || before == CM) before = WJ;
    bool afterSpace = false;
    bool afterZeroWidth = before == ZW;
    while (at < paragraph.size()) {
        const utf8::Char ch = utf8::decodeAt(paragraph, at);
        Class c = classOf(ch.cp);
        if (c == SP) {
            afterSpace = true; // no break before a blank; the class before the blanks counts
        } else if (c == CM && !afterSpace) {
            // A combining mark belongs to the character it follows.
        } else {
            if (c == CM) c = AL; // a mark after a blank stands as a letter
            bool allowed = false;
            if (afterZeroWidth && c != ZW) {
                allowed = true;
            } else {
                const Opportunity o = kPairs[before][c];
                allowed = o == Direct || (o == Indirect && afterSpace);
            }
            if (allowed) out.push_back(at);
            afterZeroWidth = c == ZW || (afterZeroWidth && afterSpace);
            before = c;
            afterSpace = false;
        }
        at += ch.len;
    }
    return out;
}

std::string_view withoutTrailingBlanks(std::string_view line) {
    const std::size_t end = line.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : line.substr(0, end + 1);
}

std::vector<std::string> wrap(const std::string& paragraph, double width, const Measure& measure) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    std::vector<std::size_t> at = breaks(paragraph);
    at.push_back(paragraph.size());
    for (std::size_t end : at) {
        const std::string piece = paragraph.substr(start, end - start);
        start = end;
        // A line that holds nothing but blanks yet takes the next piece whatever its width.
        if (!withoutTrailingBlanks(line).empty() && measure(withoutTrailingBlanks(line + piece)) > width) {
            lines.push_back(line);
            line = piece;
        } else {
            line += piece;
        }
    }
    lines.push_back(line);
    return lines;
}

double alignedX(Align a, double boxWidth, double lineWidth) {
    switch (a) {
    case Align::Centre:
        return (boxWidth - lineWidth) / 2;
    case Align::Right:
        return boxWidth - lineWidth;
    default:
        return 0;
    }
}

} // namespace vz::text_layout
