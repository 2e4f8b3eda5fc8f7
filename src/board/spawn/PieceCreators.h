#pragma once

#include "board/Records.h"
#include "engine/scene/Component.h"

class JewelObj;
class ShaopingObj;

/// The pieces that appear during play. Each takes its square of the live board from whatever stood there.
class PieceCreators : public Component {
public:
    /// The special piece of a match, not yet touchable. `type` is its colour, `Colour::Magic` or `Colour::Six`.
    Ref<JewelObj> SpawnJewelPower(int type, Power power, GridPos pos);
    /// A drop target.
    Ref<JewelObj> FollowInstantiate(GridPos pos, PieceKind type);
    /// A balloon.
    Ref<JewelObj> QiqiuInstantiate(GridPos pos);
    Ref<JewelObj> MouseInstantiate(GridPos pos);

    // These hold play (`GameController::hold`) until they have finished.

    /// Foam takes over `jewel`.
    Ref<JewelObj> FoamInstantiate(Ref<JewelObj> jewel);
    /// `monster` casts darkness on `pos`.
    void DarkInstantiate(GridPos pos, Ref<JewelObj> monster);
    /// A flask throws its pieces out.
    void JewelInstantiateByShaoping(Ref<ShaopingObj> shaoping);
    /// The box `middle` turns random plain pieces into those of the piece codes.
    void MagicBoxInstantiate(List<int> Typelist, Ref<JewelObj> middle);

private:
    Routine DarkInstantiateAnim(GridPos pos, Ref<JewelObj> monster);
};
