#pragma once

#include <string_view>

#include "engine/scene/Component.h"

struct ActivityObj;

/// The gourmet festival at home: its page in the activity centre, and its pop-up, a track of ten plates with a ring on
/// the player's plate. Drawing the pop-up claims the plates the player has passed; the server pays them once.
class GourmetFestival : public Component {
public:
    /// The unlock gate: the festival is for players past this level.
    static constexpr int gate = 39;

    /// The pop-up, with "Image/Food" (the plates, each with "full" and "empty"), "Image/guangquan" (the ring) and
    /// "Image/backgroud/remainstep/step" (the steps to the next plate).
    Ref<Object> GourmetFestivalTanChuUI;
    /// The page in the centre, made anew from "Prefabs/huodonguiprefab08" each time.
    Ref<Object> huodonguiprefab08;
    /// Where the ring stands on each plate, the last for a finished track; where each plate's preview opens.
    List<Vec2> GuangquanPos, JiangliPos;
    /// The previews of a plate's reward, each with a list "Mask/content", and the catcher that closes them.
    Ref<Object> JiangliFestivalLeft, JiangliFestivalRight, PauseUIFestivalJiangli;
    /// One line of a preview: an image and a count "num".
    Ref<Object> Catepropprefab;

    /// The festival has begun, as its last state reply said.
    static inline bool is_heartbeat = false;

    static Ref<GourmetFestival> current();

    void GourmetFestivalOpen(const ActivityObj& cate);
    /// Draws the pop-up and claims what is due; shows it only once a day by itself. True when it showed.
    bool GourmetFestivalTanChu();
    /// Draws the pop-up and shows it, as the page's button does.
    void showPopUp();
    void GourmetFestivalTanChuClose();

private:
    void showPreview(int plate, std::string_view reward);
    void closePreview();
};
