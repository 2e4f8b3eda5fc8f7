#pragma once

#include <string>
#include <string_view>

#include "engine/base/List.h"

/// A character who enters the room.
struct DialogueEntrance {
    std::string name;
    /// From the room's `middle_x`.
    float offset = 0;
    /// `DialogueConfig::facingLeft`, or anything else for right.
    std::string facing;
};

/// A dialogue script. Element i of each list belongs to line i.
/// The dialogue player uses up `Appear` and `PosOffset` as it goes, so load a script afresh for each playing.
struct DialogueConfig {
    static constexpr const char* facingLeft = "左";
    static constexpr const char* narrator = "旁白";
    static constexpr const char* noAudio = "null";
    /// The `PosOffset` of a speaker who does not walk.
    static constexpr float stayPut = 9999;

    int Id = 0;
    List<std::string> Direction;
    /// The speaker's display name.
    List<std::string> NPC;
    /// Duibai: what is said.
    List<std::string> DuiBai;
    List<int> Animation;
    /// Where the speaker walks first, from the room's `middle_x`.
    List<float> PosOffset;
    List<int> Room;
    /// Empty when nobody enters.
    List<List<DialogueEntrance>> Appear;
    /// Display names; empty when nobody leaves.
    List<List<std::string>> Disappear;
    /// 1 when the line hands out a new task.
    List<int> GetNewMission;
    List<std::string> AudioName;
};

namespace DialogueConfigUtils {
/// Reads "Duihua" + `DialogueName`, the dialogue id as text. Throws `TableError`, also for a script without a line.
DialogueConfig DialogueLoad(std::string_view DialogueName);
}  // namespace DialogueConfigUtils
