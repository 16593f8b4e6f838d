// pieces.h: the small pictures of Vendaria ZUR: dice, marks, buildings, tokens, title strip,
// button skin, cursor and icon.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace artgen {

struct NamedImage {
    QString name; // file name without ".png" and without the scale suffix
    QImage image;
};

// Every small picture drawn at `scale` (1 or 2).
std::vector<NamedImage> makePieces(int scale);

} // namespace artgen
