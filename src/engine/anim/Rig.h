#pragma once

#include "engine/anim/Clip.h"

/// A cut-out skeleton in one of its skins, read from content/rigs. It lasts as long as the program.
struct Rig {
    struct Pose {
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1};
        Color color;
        Sprite sprite;
        bool active = true;
    };
    struct Bone {
        std::string name;
        /// An earlier bone, or -1.
        int parent = -1;
        float z = 0;
        Pose rest;
    };
    struct Animation {
        Clip clip;
        /// The bone of each track.
        std::vector<int> bones;
    };

    /// An empty skin means the first. Throws if either does not exist; faults in the file are logged.
    static const Rig& load(std::string_view name, std::string_view skin);
    /// For tests.
    static Rig fromText(std::string_view xml, std::string_view skin = {});

    /// -1 for none.
    int findBone(std::string_view name) const;
    int findAnimation(std::string_view name) const;
    /// Every bone's pose in its parent. Animation -1 is the rest pose.
    std::vector<Pose> poseAt(int animation, float time) const;

    float pixelsPerUnit = 100;
    List<Bone> bones;
    /// Back to front.
    List<int> paintOrder;
    List<Animation> animations;
};
