#pragma once

#include "engine/scene/Component.h"

class Text;

/// A new piece of furniture is held up until the player taps, and then goes to its place: `home().furnitureShow()`.
/// For a task this is its furniture stage, which ends by setting `TaskFlow::JiesuoJiajuEnd`.
class FurnitureShow : public Component {
public:
    /// Jiaju: furniture. The panel, the light behind the piece, and the caption.
    Ref<Object> JiajuGetEffect, halo;
    Ref<Text> JiajuGetText;

    /// The panel waits for a tap.
    bool is_JiajuGet = false;

    /// Jiesuo: unlocking. The furniture stage of task `level`.
    void MapJiesuo(int level);
    /// The same show for a piece that was bought (goumai).
    Routine JiajuGoumaiJiesuo(int ID);

private:
    Routine presentTaskFurniture(int level);
    // The house may build its pieces anew while one is shown, as when the preview of a room's skin ends: these end
    // with their piece, and `endShow` puts right what they leave.
    Routine unveilTaskPiece(Ref<Object> piece, std::string caption, int room);
    Routine unveilBoughtPiece(Ref<Object> piece);
    void endShow();
    void GetJiajuEffect(const Ref<Object>& piece, std::string caption);
    Routine awaitTap();
    void takeDownPanel();
    Routine JiajuAni(Ref<Object> piece);

    /// Fuzhi: the copy in the panel.
    Ref<Object> Fuzhijiaju;
    bool panelUp_ = false;
};
