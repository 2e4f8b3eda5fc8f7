#pragma once

#include "engine/scene/Component.h"

/// Dian: shows one, two and three dots in turn.
class LoadAnim : public Component {
public:
    List<Ref<Object>> DianList;

    void onUpdate() override;

private:
    int index_ = 0;
    float time_ = 0;
};

/// Grows the text of its object to three dots, then empties it.
class DianLoad : public Component {
public:
    void onFixedStep() override;

private:
    float dianTime_ = 0;
};

/// A spinner that turns in steps.
class storeloading : public Component {
public:
    /// Zongshu: the frames to a step.
    int zongshu = 8;

    void onUpdate() override;

private:
    int frame_ = 0;
};

/// Only makes itself known.
class UnlockController : public Component {
public:
    static inline Ref<UnlockController> UnLockInfo;

    void onCreate() override { UnLockInfo = this; }
};
