// picture_stores.cpp: the table of the picture stores' names, and the artwork files they name.
#include "window/picture_stores.h"

#include <cstddef>
#include <iterator>

namespace vz {

namespace {

// One row per Store, placed at its enumerator's value, so storeNames can index the table directly
// by the enum; row 0 means no picture and has an empty file stem.
constexpr StoreNames kStores[] = {
    {Store::None, "None", ""},
    {Store::DieFace, "Zuta_kocka", "zuta_kocka_"},
    {Store::OwnerMark, "Vlasnik_im", "vlasnik_im_"},
    {Store::MortgageMark, "Hipot_im", "hipot_im_"},
    {Store::RowBuildings, "Objekti_h", "objekti_h_"},
    {Store::ColumnBuildings, "Objekti_v", "objekti_v_"},
    {Store::Token, "Token", "token_"},
    {Store::BoardArt, "Dio", "dio_"},
    {Store::Title, "Title", "title_"},
};

constexpr bool inStoreOrder() {
    for (std::size_t i = 0; i < std::size(kStores); ++i)
        if (static_cast<std::size_t>(kStores[i].store) != i) return false;
    return true;
}
// Checked when compiling: adding, dropping or reordering a row out of enum order fails the build.
static_assert(inStoreOrder(), "one row per store, in the order of the enum");

constexpr const char* kTitlePieces[] = {"ul", "um", "ur", "min", "clos"}; // by TitlePiece

} // namespace

const StoreNames& storeNames(Store s) {
    const auto i = static_cast<std::size_t>(s);
    // A value beyond the table falls back to the None row, so the name is "None" and the stem is
    // empty.
    return i < std::size(kStores) ? kStores[i] : kStores[0];
}

const char* titlePieceName(int piece) {
    return piece >= 0 && piece < static_cast<int>(std::size(kTitlePieces)) ? kTitlePieces[piece] : "";
}

std::string pictureFile(const Picture& p) {
    if (p.empty()) return {};
    const std::string stem = storeNames(p.store).fileStem;
    if (p.store == Store::Title) {
        // An index outside the five pieces gives no file at all, rather than a bare "title_" stem.
        const std::string piece = titlePieceName(p.index);
        return piece.empty() ? std::string() : stem + piece;
    }
    // Index 0 of the building strips is the empty picture.
    if ((p.store == Store::RowBuildings || p.store == Store::ColumnBuildings) && p.index == 0) return {};
    // Every other store appends the index in decimal: DieFace with index 3 gives "zuta_kocka_3",
    // BoardArt 0 gives "dio_0".
    return stem + std::to_string(p.index);
}

void namePictures() {
    // The store's control name and pictureFile are handed over together, so the model names a
    // picture by the same table.
    setPictureNames({[](Store s) { return std::string(storeNames(s).name); }, pictureFile});
}

} // namespace vz
