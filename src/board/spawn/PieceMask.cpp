#include "board/GribManager.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Fields.h"
#include "pieces/JewelObj.h"
#include "play/GameController.h"

/// Cuts a falling piece off where it overlaps a hole or the space above the board, so that it slides out from behind
/// the frame whatever the background is.
class PieceMask : public DrawScope {
public:
    void onCreate() override { piece_ = get<JewelObj>(); }

    void apply(DrawState& state) const override {
        if (!piece_ || piece_->jewel.is_Stable || !GribManager::cell->MaskParent->active()) return;

        const Vec2 place = object().localPosition();
        const GridPos lower(roundToInt(place.x), static_cast<int>(std::floor(place.y)));
        const bool hiddenBelow = isMasked(lower), hiddenAbove = isMasked(lower + GridPos(0, 1));
        if (hiddenBelow && hiddenAbove) {
            state.alpha = 0;
        } else if (hiddenBelow || hiddenAbove) {
            const float edge = lower.y + 0.5f;
            const Rect shown{{place.x - 2, hiddenBelow ? edge : edge - 2},
                             {place.x + 2, hiddenBelow ? edge + 2 : edge}};
            state.clipTo(transformed(object().parent()->worldMatrix(), shown));
        }
    }

private:
    static bool isMasked(GridPos pos) { return pos.y >= boardSize || controller().EmtpyPosList.contains(pos); }

    Ref<JewelObj> piece_;
};

COMPONENT(PieceMask) {}
