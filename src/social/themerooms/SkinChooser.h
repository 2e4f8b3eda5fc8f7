#pragma once

#include "engine/scene/Component.h"

struct RoomSkin;

/// Putting a skin on a room: the carousel's "YiLing", and the room's chooser that a long press on its furniture opens:
/// `inScene<SkinChooser>()`. Its object is the chooser `SkinTanKuang`, with the cells under "kuang".
class SkinChooser : public Component {
public:
    /// One cell of the chooser.
    Ref<Object> GeZi;
    /// The room the chooser shows.
    int RoomID = 0;
    /// The apply's tip shows.
    bool zhutiwuanniu = false;

    /// 0: the room of the skin is not furnished; 1: it can wear the skin; 2: it wears it.
    static int CheckRoom(int SkinID);
    /// YiLing: puts the current offer's skin on its room, or says why not.
    void ZhuangBan();
    void UseZhuTiWuSkin(const RoomSkin& skin);
    /// Opens the chooser of a room.
    void ChangeRoomSkinTanChu(int RoomID);
    /// btn01, and every way out.
    void closeChooser();
    /// btn02: puts the selected cell's skin on the room.
    void useSelected();

private:
    void select(const Ref<Object>& cell);
    void showTip(const char* text);

    /// The cell selected in this opening; none until one is tapped.
    Ref<Object> selected_;
};
