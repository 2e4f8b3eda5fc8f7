#pragma once

#include "engine/anim/Clip.h"
#include "engine/scene/Component.h"

/// Writes a clip's tracks into a subtree, and remembers the rest value of each number it has touched.
/// A number that someone else changes meanwhile takes that as its new rest value.
class Posing {
public:
    /// Finds the clip's targets. Throws, after binding all the others, if a track has none.
    void bind(Component& player, const Clip& clip);
    /// Below 1, `weight` blends from the pose at the time of binding.
    void write(float time, float weight = 1);
    /// Returns what earlier clips changed and this one does not to rest, by `weight`.
    void relaxOthers(float weight);
    void relaxAll();

private:
    struct Channel {
        Ref<Entity> owner;
        Track::Target target;
        int part = 0;
        void* field = nullptr;
        /// `readBack` is how `value` read just after it was stored: angles wrap, whole numbers round.
        float rest = 0, value = 0, readBack = 0, blendFrom = 0;
        Sprite restSprite, writtenSprite;
        const Track* track = nullptr;
        bool displaced = false;

        float read() const;
        void store(float number);
        void noticeChange();
        void moveTo(float goal, float weight);
        void show(Sprite sprite);
        void relax(float weight);
    };

    bool bindTrack(Component& player, Object& target, const Track& track);
    bool bindField(Component& component, const Track& track);
    void bindFade(Object& target, const Track& track);
    void attach(Entity& owner, Track::Target target, int part, void* field, const Track& track);

    List<Channel> channels_;
};
