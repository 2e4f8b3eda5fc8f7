#pragma once

#include "board/Board.h"

class LevelText;

// The maps of 81 entries. Each throws `LevelError`.

Grid<TxtCellObj> readCellMap(const LevelText& text);
Grid<TxtJewelObj> readPieceMap(const LevelText& text);
Grid<Hat> readHatMap(const LevelText& text);
