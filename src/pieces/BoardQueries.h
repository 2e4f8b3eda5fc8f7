#pragma once

#include "engine/base/Random.h"
#include "pieces/JewelObj.h"

/// Searches of the live board that the obstacles share.
namespace BoardQueries {

/// The pieces of one kind, in the order in which obstacles act: from the top row down, each from the right.
Pieces piecesOfKind(PieceKind kind);

/// Draws one element and removes it from the list, which must not be empty.
template <class T>
T takeAny(List<T>& list) {
    const int index = rng::range(0, list.size());
    T taken = list[index];
    list.removeAt(index);
    return taken;
}

}  // namespace BoardQueries
