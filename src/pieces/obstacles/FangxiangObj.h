#pragma once

#include "board/MultiCell.h"

/// Fangxiang: a direction key, which slides to another board of a jigsaw set.
class FangxiangObj : public MultiCellObj {
public:
    Direction Type = Direction::None;
    bool Is_lock = false;
    /// A flying key is on its way to this lock.
    bool isselect = false;

    /// The arrows, each of three segments "1" to "3" with a light "L".
    Ref<Object> Up, Down, Left, Right;
    Ref<Object> Locked;

    /// Sends `effect`, the key of a piece that has broken, to one of the locks of the live board.
    static void CheckFangxiangLock(Ref<Object> effect);

    /// Takes direction and lock from its level entry (1 to 4 locked, 5 to 8 open), and shows them.
    void setState(int state);
    void Click();

    void onUpdate() override;

private:
    Ref<Object> arrow() const;
    void showState();
    Routine Unlock();

    /// The clock of the arrow's chasing light; below 0 between two flashes.
    float flashTime_ = -1;
};
