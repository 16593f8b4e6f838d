// board.h: the painted board of Vendaria ZUR: the four strips of fields and the Croatian name labels.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <array>

namespace artgen {

enum class Language { English, Croatian };

// The artwork stores Dio(0)..Dio(7) at one scale (1 for normal screens, 2 for high-density ones).
struct BoardArt {
    std::array<QImage, 8> dio;
};

BoardArt makeBoardArt(int scale);

// The window surface as the game paints it: the strips, and for Croatian the labels copied over
// them with the key colour left out. Pass the other pictures to see them in place.
QImage composeWindow(const BoardArt& art, Language language, int scale);

// Every pixel where the English and the Croatian board differ must lie under a label; lists the
// places where it does not (empty when the labels cover all that changes).
QStringList uncoveredDifferences(int scale);

// The Croatian words chosen for the fields without a name in the game's tables, for the record.
QStringList labelWords();

} // namespace artgen
