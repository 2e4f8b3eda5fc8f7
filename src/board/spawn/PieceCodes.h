#pragma once

#include "board/Records.h"

/// What the piece codes of a level file mean.
namespace PieceCodes {

/// In place of a colour: the builder draws one.
inline constexpr int drawnColour = -1;

/// The record that a piece of this code starts with; a blank one for a code without a meaning.
Jewel recordOf(int code);

}  // namespace PieceCodes
