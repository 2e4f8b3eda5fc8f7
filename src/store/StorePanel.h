#pragma once

#include "engine/scene/Component.h"
#include "store/StoreCoinCbj.h"

class Text;

/// The store of either scene: `home().store()`, `Timer::timer->store()`. It sits on the object that is shown and
/// hidden.
///
/// It covers the whole screen, so the panel that sent the player here can stay open beneath it.
class StorePanel : public Component {
public:
    /// Huojia: the shelf. It gives way to `StoreLoading` while the phone's store starts up.
    Ref<Object> StoreHuoJiaContent, StoreLoading;
    /// Tishi: says that the store cannot be reached.
    Ref<Object> tishi;
    Ref<Text> coins;
    /// Dims the scene while the catalogue is slow to come.
    Ref<Object> backdrop;

    /// That of the scene; absent in a scene without one.
    static Ref<StorePanel> current();

    /// Asks for the catalogue, and opens on the answer; offline it opens at once. At home a guide or the click lock
    /// holds it back.
    void ShowStore();
    /// The home scene's store button; it also closes the level pop-up.
    void GotoShop();
    /// Fills the shelf and opens. It sorts `StoreCoins`.
    void ShowStoreOpen(List<Offer>& StoreCoins, const List<Offer>& StoreGiftBags);
    /// Opens with the shelf as it is.
    void open();
    /// The close button and the back key.
    void close();
    /// Closes at once.
    void StoreClose();
    void showLoading(bool loading);
    /// A tap on `backdrop`. The store still opens if the catalogue comes.
    void stopWaiting();

private:
    /// What holds `backdrop` during the wait.
    Ref<Object> waitHolder() const;
    void afterClose();
};
