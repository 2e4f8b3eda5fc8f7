#pragma once

#include "board/Grid.h"
#include "engine/scene/Component.h"

class JewelObj;

/// Gravity, refill and reshuffle. To arm a refill, set `DELAY` and enable it; `Resolution::dropjewel` does both.
class SpawnController : public Component {
public:
    static inline Ref<SpawnController> spawn;

    /// Seconds until the armed refill starts.
    float DELAY = 0;
    /// Leaves column `Ban_X` and its two neighbours alone.
    bool Is_Ban = false;
    int Ban_X = 0;
    /// The number of new pieces of each column in this refill, and the pieces themselves.
    std::array<int, boardSize> h{};
    List<List<Ref<JewelObj>>> NewJewelList;

    /// Whether the refill can still reach an empty cell.
    bool CheckIsEmpty() const;
    /// Stops play and reshuffles. `is_Pop`: for the shuffle booster, without the notice.
    void NomoremoveAnim(bool is_Pop);
    /// The middle of the area that has cells.
    GridPos GetMiddlePos() const;

    /// Reshuffles if, after a while, there is no move.
    Routine check();

    void onCreate() override;
    void onUpdate() override;

private:
    Routine DropAndSpawn();
    void Drop();
    void Spawn();
    /// One creation pass. They say whether they made a piece.
    bool spawnFromTop();
    bool spawnFromHats();
    void admit(Ref<JewelObj> piece, GridPos entry);
    void releaseNewPieces();
    bool isBanned(int x) const { return Is_Ban && std::abs(x - Ban_X) <= 1; }
    bool canRefill(int x) const;

    Routine ReSpawnGrib(bool is_Pop);

    bool reshuffling_ = false;
};
