// text_layout.h: where a text's lines begin and end, decided once for every mirror. A text
// breaks into paragraphs at its line breaks (CR LF or LF); a paragraph that wraps breaks into
// lines at the places Unicode's line breaking allows (after blanks, after a hyphen or a slash
// that a letter follows, never inside a word or a number), each line as long as fits. The surface
// only measures; these functions decide.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vz::text_layout {

// The paragraphs of a text: it breaks at every LF, the CR of a CR LF dropped.
std::vector<std::string> paragraphs(const std::string& text);

// The byte offsets in a paragraph where a new line may begin, in order (never 0).
std::vector<std::size_t> breaks(std::string_view paragraph);

// How far a run of text advances (logical pixels).
using Measure = std::function<double(std::string_view run)>;

// The lines of a paragraph in a box `width` wide: at each break as many pieces on a line as fit,
// the blanks before a break staying at the end of the line they follow; a piece wider than the
// box stands alone on its line, past the box's edge.
std::vector<std::string> wrap(const std::string& paragraph, double width, const Measure& measure);

// A line as it is drawn: without the blanks at its end.
std::string_view withoutTrailingBlanks(std::string_view line);

enum class Align { Left, Centre, Right };
// Where a line `lineWidth` wide starts in a box `boxWidth` wide.
double alignedX(Align a, double boxWidth, double lineWidth);

} // namespace vz::text_layout
