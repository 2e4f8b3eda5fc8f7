#pragma once

#include "engine/scene/Component.h"

struct HarvestClaim;
struct ShouCaiObj;
enum class AdvertType;

/// Shoucai: the harvest section of the achievement cards, beside `AchievementsPanel` on its panel. A claimed room
/// grows one reward at a time; collecting it may be doubled by an advert (tiers 1 to 5), and one growing room of
/// tier 7 or more may be collected at once after another advert.
class RoomHarvest : public Component {
public:
    /// The room that carries the collect-now advert; -1 for none.
    static inline int GGLiJiRoomId = -1;
    /// The highest tier that may be doubled, and the lowest that may be collected at once.
    static constexpr int highestDoubledTier = 5, lowestCollectNowTier = 7;

    /// The card whose collection waits on the double offer, and the offer while it shows.
    Ref<Object> chengjiuSB, GGshuangbeiObj;

    /// Draws the tier of the room's next harvest from its weights in the table "ShouCai"; 1, with a warning, for a
    /// room without a positive weight.
    static int ChengJuShouCaiType(int Roomid);
    /// Starts the harvests of claimed rooms that the server does not list.
    static void CheckChengJu();
    /// The room of the claim of that number, from 1.
    static int roomOfClaim(int claim);
    /// After the doubling or the collect-now advert has been watched: collects for the room that asked for it.
    static void afterAdvert(AdvertType type);

    /// First step of opening the panel: moves the collect-now advert to another room once its own has ripened.
    void PickCollectNowRoom();
    /// Fills the harvest section of a claimed card.
    void fillHarvest(const Ref<Object>& card, int room);
    /// Shows the double offer on the room's card, if the card is still there.
    void ChengJiuJiangShuangBei(HarvestClaim claim);
    /// Takes the double offer away without collecting.
    void dismissOffer();

private:
    void collect(int room, const ShouCaiObj& harvest);
    void collectNow(int room);
};
