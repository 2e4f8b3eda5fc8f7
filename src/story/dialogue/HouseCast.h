#pragma once

#include "engine/scene/Component.h"

/// Who lives in the house and where they stand: `home().cast()`. The lists of people (`NpcList`, whose entry 0 is
/// `TalkNpc`) and of pets (`PetList`) are the home controller's.
class HouseCast : public Component {
public:
    static constexpr const char* petCode = "QDV";
    static constexpr float personScale = 48, petScale = 28;

    /// The parent of all characters; each is named by its code.
    Ref<Object> NpcTra;
    /// The unseen member of every dialogue.
    Ref<Object> TalkNpc;
    /// A child for each room, holding its three places to stand.
    Ref<Object> RoomPos;
    /// By room id - 1: the middle of the line that characters walk on, and its left and right ends.
    List<Vec2> RoomMidPos, RoomSize;
    /// Everyone who has been shown.
    List<Ref<Object>> NpcAct;

    /// Creates, hidden, whoever the story has brought in.
    void NPCCreate();
    void ShowNpc();
    /// Both hide by scale, and leave the characters active.
    void hidePeople();
    void hideEveryone();

    /// Scatters everyone over the open rooms.
    void SetNpcPos();
    /// Scatters those who are inactive, keeping them out of a room.
    void SetNpcPos(int BanRoomID);
    /// After a story scene: those who took part stay, and the others come back in other rooms.
    void resumeIdling();

    /// The code of a display name; empty for a stranger.
    static std::string codeOf(std::string_view displayName);
    /// Absent for someone who has not joined yet.
    Ref<Object> characterNamed(std::string_view displayName) const;

private:
    void scatter(const List<Ref<Object>>& characters, int bannedRoom);
};
