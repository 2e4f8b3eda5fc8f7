#pragma once

#include <string>

#include "engine/scene/Component.h"

struct ActivityObj;

/// The tour dog's page in the activity centre, and the pop-up for a trip that brought nothing home. The server's
/// replies (net/protocal/TourDog.h) choose its state; the dog itself is TourDogActivity.
class TourDogPage : public Component {
public:
    enum State {
        /// At home, with trips left.
        Ready = 1,
        /// No trip left, and an advert can buy one.
        Advert,
        /// Back with a reward to collect.
        Back,
        /// Away until `TourDogBackTime`.
        OnTour,
        /// Tired: no trip left and none to be had.
        Tired,
    };

    /// The template of the page, and the pop-up of a trip without a reward.
    Ref<Object> huodonguiprefab07, norewardui;

    /// Holds `guideSeen` once the level-13 guide has shown the dog's tab.
    static constexpr const char* guideKey = "tourdog";
    static constexpr int guideSeen = 2;

    /// The tour dog's activity has begun, as its last state reply said.
    static inline bool is_tourdog = false;

    /// The page's keeper in this scene, if it is at home.
    static Ref<TourDogPage> current();
    /// The quiet state query for every listed tour dog: red dots and the return time.
    static void askAll();
    /// Opens the activity centre on the tour dog's tab, if it is listed. `time` is the centre's click guard.
    static void openInCentre(float time);
    /// Once ever, when the home world is quiet and the tour dog has begun: shows the player the dog's tab.
    static void guideOnce();

    /// A reply may rebuild the page: the centre shows the dog's tab, or is closed.
    bool mayBuild() const;
    /// Builds the page in the centre's page area, in that state. `liuwan`: the dog left earlier, so it is not seen
    /// walking off.
    void tourDogOpen(int status, bool liuwan, const ActivityObj& tourdog);
    void tourDogChangeState(int state, const Ref<Object>& HD01, const Ref<Object>& Dog, bool liuwan);
    /// What a collected trip brought: the reward pop-up, which grants nothing more, or the no-reward pop-up.
    void showCollected(const std::string& prop);
    void noRewardUIOpen();
    void noRewardUIClose();
    /// The red dots of a dog that waits with a reward: the activity button's, the tab's and the pet icon's.
    void lightRewardDots(bool on);
};
