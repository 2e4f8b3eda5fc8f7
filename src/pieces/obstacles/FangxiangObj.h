#pragma once

#include "board/MultiCell.h"

/// Fangxiang: a direction key, which slides to another board of a jigsaw set.
class FangxiangObj : public MultiCellObj {
public:
    Direction Type = Direction::None;
    bool Is_lock = false;

    /// Takes direction and lock from its level entry (1 to 4 locked, 5 to 8 open), and shows them.
    void setState(int state);
    void Click();
};
