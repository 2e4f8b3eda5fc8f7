#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

/// The new room skin is held up over the house until the player taps: `inScene<SkinShow>()`. It borrows the
/// furniture show's panel; its own object is the theme-room banner `GetZhuTiWuImage`.
class SkinShow : public Component {
public:
    /// Which show runs: a theme-room skin, or the newcomer's.
    static inline bool PintuSkinGet = false, MengxinSkinGet = false;
    /// The banner over the panel.
    Ref<Object> GetZhuTiWuImage;

    /// Shows skin `SkinID`; `pintu` for a theme-room skin, whose closing tap reopens the carousel. Returns the
    /// seconds until the panel takes taps. `is_while` is always true: the white cover comes first.
    static float PintuGetSkinEffect(bool is_while, const std::string& SkinID, bool pintu);
    /// Runs `then` once no show is running, at once when none is; a scene change drops it.
    static void afterShow(std::function<void()> then);

private:
    Routine present(std::string skinId, bool pintu);
    void finish();

    Ref<Object> picture_;
    bool running_ = false;
    List<std::function<void()>> waiting_;
    /// The furniture panel's hint, which the show words for itself.
    std::string hint_;
};
