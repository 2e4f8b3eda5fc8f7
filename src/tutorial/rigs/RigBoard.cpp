/*
 * Collects the pieces of a rig into columns by name, from column 0 up to the first one that has no
 * row 0.
 */
#include "tutorial/rigs/RigBoard.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"

RigBoard::RigBoard(const Object& parent) {
    for (int x = 0; parent.find(fmt::format("Jewel_{}_0", x)); ++x) {
        const std::string prefix = fmt::format("Jewel_{}_", x);
        List<Ref<Object>> pieces = parent.children();
        // The closing underscore keeps Jewel_1_ from also taking the pieces of column 11.
        pieces.removeIf([&](const Ref<Object>& child) { return !child->name.starts_with(prefix); });
        columns_.add(pieces);
        if (pieces.size() != rows()) fail("{}: column {} is not as high as the first", parent.path(), x);
    }
    // Columns are tested first, since rows() reads column 0, which an empty board does not have.
    if (columns() < 3 || rows() < 3) fail("{} must hold three columns and three rows of pieces", parent.path());
    spacing_ = glm::distance(columns_[0][0]->position(), columns_[0][1]->position());
}

List<GridPos> RigBoard::squares() const {
    List<GridPos> all;
    for (int x = 0; x < columns(); ++x)
        for (int y = 0; y < rows(); ++y) all.add({x, y});
    return all;
}

GridPos RigBoard::randomSquare(int margin) const {
    const int x = rng::range(margin, columns() - margin);
    return {x, rng::range(margin, rows() - margin)};
}
