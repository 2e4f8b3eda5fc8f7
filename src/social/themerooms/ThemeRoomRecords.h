#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/List.h"
#include "engine/time/DateTime.h"

struct Plat;
struct RoomSkin;

/// ZhuTiWu: one theme-room offer of the server. Its nine jigsaw levels earn the room skin `SkinID`, which can also be
/// bought. `Level`, `Star` and `Reward` run in parallel, in play order.
struct ActivityZhuTiWuInfo {
    DateTime Endtime;
    /// The room skin's id, in decimal; also the name of its picture in the atlas "ZhuTiWu".
    std::string SkinID;
    /// The type-15 entry of the activity list that this offer belongs to; every request about it sends this.
    int ActivityID = 0;
    /// Rows of the jigsaw level set, from 1, as decimal texts.
    List<std::string> Level;
    /// How many stars each level's piece shows.
    List<std::string> Star;
    /// One reward item per level: "prop_count".
    List<std::string> Reward;
    /// Levels won, or passed by a purchase.
    List<std::string> FinishLevel;
    /// Levels whose reward was handed out. Kept as the server sends it; nothing reads it.
    List<std::string> GetReward;
    /// Plays left today.
    int Chance = 0;
    /// The level to play next and its place in `Level`, from 1; set by the page build.
    int LevelID = 0, doLevel = 0;
    /// The skin has been handed out for this offer.
    bool GetSkin = false;

    /// Whether `level` has been won, compared by value ("09" is 9).
    bool hasFinished(std::string_view level) const;
    /// The room-skin row of `SkinID`; null when the table has none.
    const RoomSkin* skin() const;
};

/// Pintu: the jigsaw pop-up's picture and plays. The pop-up mirrors the current offer: the server keeps no record of
/// its own for it, so each page build and each chance reply copy the offer in.
struct ActivityPintuInfo {
    /// Levels won and levels whose reward was claimed, by their number within the picture, from 1.
    List<int> finishlevel, levelreward;
    /// The skin has been handed out.
    bool getreward = false;
    /// The room-skin row, from 1, whose skin the picture shows.
    int furnitureID = 0;
    int chance = 0;
    DateTime Starttime, Endtime;
    bool Open = false;
    /// Today's share has earned its play. Forgotten at a restart.
    bool shared = false;
};

/// The jigsaw pop-up's piece rewards: entry b - 1 is the reward of piece b.
struct PintuReward {
    List<std::string> reward;
};

/// What the theme rooms know of the server, for the whole run. Nothing here is saved: the server holds it all.
struct ThemeRoomData {
    /// The type of the theme rooms' entries in the activity list.
    static constexpr int activityType = 15;

    /// The running offers, in the order of the last offer reply.
    static inline List<std::shared_ptr<ActivityZhuTiWuInfo>> _wuinfo;
    /// The offer of the last page build; null until a page has been built in this run.
    static inline std::shared_ptr<ActivityZhuTiWuInfo> ZhuTiWuing;
    static inline ActivityPintuInfo _Pintu;
    /// Absent until the first page build.
    static inline std::optional<PintuReward> _Pintureward;

    /// Chance: the plays of the day. The server keeps one count for all offers, so it is written to all of them
    /// and to the jigsaw pop-up. Every reply that names a count goes through here.
    static void setChance(int chance);
    /// The offer of that skin; null for none.
    static std::shared_ptr<ActivityZhuTiWuInfo> offerOfSkin(std::string_view skinId);
    /// The place, from 1, of jigsaw level `level` among the current offer's levels; the level itself when it has none.
    static int placeOf(int level);
    /// Copies the current offer into the jigsaw pop-up's records.
    static void mirrorCurrentOffer();
};

/// The room-skin row of that id; null when the table has none.
const RoomSkin* findRoomSkin(int id);
/// A new record of row `level`, from 1, of the jigsaw set, for the level pop-up; null when the set has none.
std::shared_ptr<Plat> jigsawLevel(int level);
