#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

/// The pictures that the home panels pick by number rather than by name: friends' avatars, the days of the sign-in
/// week, rewards, harvest rewards, coin packs and boosters. A name missing from the art leaves its entry empty, and is
/// logged as an error.
class HomeSprites : public Component {
public:
    List<Sprite> FriendHead;  ///< Avatars a friend may choose.
    List<Sprite> sevendays;   ///< The badges of the week's seven days.
    List<Sprite> propsp;      ///< Reward icons, by reward slot.
    /// ChengJu ShouCai: the rewards of the room harvest.
    List<Sprite> ChengJuShouCaiJLImage;
    List<Sprite> ShopCoinIcon;  ///< The coin packs, from the smallest.
    List<Sprite> DaoJuImage;    ///< Daoju: the boosters of the level pop-up.
    /// The close buttons of the long and the short panels.
    Sprite LSclose, FSclose;

    void onCreate() override { SetSprite(); }
    /// Rebinds everything from scratch, so a second call leaves what the first did.
    void SetSprite();
};
