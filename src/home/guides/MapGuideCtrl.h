#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "home/guides/GuideTips.h"

class Image;
class OpeningComic;

/// The home scene's tutorial. A guide dims the screen, marks one control, and locks the others until `GuideEnd`.
/// The shared means are in MapGuideCtrl.cpp, and the guides in FirstGuides.cpp and FeatureGuides.cpp.
class MapGuideCtrl : public Component {
public:
    static inline Ref<MapGuideCtrl> _guide;

    /// Templates: a tapping and a pinching finger, the arrows that point up and down, and the highlights.
    Ref<Object> FingerTouch, FingerMove, Arrow_u, Arrow_d, SquareMark, CircularMark;
    /// The dimming mask.
    Ref<Image> AllMark;
    /// Duihua: the tip box. Mingming: the naming dialog.
    Ref<Object> Duihua, Mingming;
    Ref<OpeningComic> comic;

    /// A guide is running.
    bool is_start = false;
    /// Its step.
    int index = 0;
    /// Seconds before the frame's work begins.
    float time = 0;
    /// The room-skin step of level 31 is due.
    bool is_roomskin = false;
    /// 1 while the pet is being named.
    int NameType = 0;
    List<SceneGuide> TipsList;
    /// The highlights, and the arrows and fingers, that are on show.
    List<Ref<Object>> MarkList, ArrowList;

    void onCreate() override;
    void onEnable() override;
    /// The frame's work, which `MapScene` calls: starts the guide that the player's progress asks for.
    void OnUpdate();
    /// Starts the guides that other features ask for.
    void CheckGuide();

    /// Ends any guide, and switches back on whatever it switched off.
    void GuideEnd();
    /// Only takes away what is seen of it.
    void DestroyAllList();
    void CheckMissionIn() { is_start = false; }
    /// Shows `Arrow_u` or `Arrow_d` until either of those. Its tip bobs from `position` 100 towards its target.
    Ref<Object> addArrow(const Ref<Object>& shape, const Ref<Object>& parent, Vec2 position);

    // The first levels and tasks.

    /// Only while the level button would take the tap, for the guide locks all else.
    void StartMapGuide();
    /// An arrow over the level pop-up's start button.
    void pointAtStartButton();
    /// Lets a tap on the mask end the running guide.
    void endOnMaskTap();
    /// Both point at the first row of the task panel; the former is a guide, and dims the rest.
    void StartMissionGuide();
    void ShowMissionGuide();
    void AutoShowMissionUI();
    /// The zoom guides: out to the whole house, and then (suoxiao) back into its first room.
    void StartSceneKuoda();
    void StartSceneSuoxiao();

    // Boosters (props) and the pet.

    /// Points at a slot of the level pop-up: 1 the bombs, 2 the five-match magic, 3 the six-match magic.
    void StartMapPropGuide(int type);
    /// `key` is the number of the guide's preference: 1, 3 or 5.
    void PropGuideEnd(int key);
    /// Takes a booster guide down without ending it for good: its pop-up went, and opening it again starts it anew.
    void dropPropGuide();
    /// Type 1 names the pet.
    void StarNameGuide(int type);
    void ConfirmNameRight();
    /// Whether a name is free of forbidden words.
    static bool Checkname(std::string_view name);

    // Steps that a scene may bind to its buttons and clips. Jiesuo: unlocking. Jiaju: furniture.

    void StartUnlockGuide();
    void StartSelectSkinGuide();
    void StartJiesuoRoomSkin(int step);
    void StartRoomkin();
    /// This arrow outlasts the guides.
    void StartAddMapArrow();
    /// Also disables the tutorial.
    void StartJiajuBuy();

private:
    void begin(int step = 0);
    void showMask(bool blocksTaps = false);
    void showTip(int row);
    void showTip(const SceneGuide& tip);
    Ref<Object> addMark(const Ref<Object>& shape, const Ref<Object>& parent, Vec2 size, Vec2 position = Vec2(0));
    Ref<Object> addPointer(const Ref<Object>& shape, const Ref<Object>& parent, Vec2 position);
    void lock(const Ref<Component>& control);
    /// Locks every button and collider on and under `root`, except those within `spared`.
    void lockAll(const Ref<Object>& root, const Ref<Object>& spared = {});
    void unlockAll();

    void startFirstMissionGuide();
    void checkZoomGuide();
    void checkActivities();
    /// Once, at the level after the theme rooms open to the player: marks the carousel shown today and holds taps a
    /// moment.
    void promptThemeRoomsOnce();
    void stepThemeRoomGuide();
    void stepNewcomerSkinGuide();
    void askForLongPress(int room, std::function<void()> explain);

    List<Ref<Component>> locked_;
    /// The map guide's mask and arrow are on show.
    bool showsMapGuide_ = false;
    /// The zoom-in guide is on show, which has no mask.
    bool showsZoomGuide_ = false;
    /// A booster guide points at a slot of the level pop-up.
    bool showsPropGuide_ = false;
    /// The activities have been looked through, and their icons shown.
    bool huodongicon = false;
};
