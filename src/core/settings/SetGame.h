#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Component.h"

class Animator;
class Text;

/// The home scene's settings panel. Its close button is "Back/Close", beside it.
class SetGame : public Component {
public:
    /// The panel's ornament, which moves while the panel is open.
    Ref<Animator> anim;
    Ref<Text> playerid;
    /// The home scene's backdrop, and its bottom bar with the settings button "Set_up".
    Ref<Object> Pause_UI, bottomIcon;

    /// While the home scene's click lock runs, it only fills the player's card.
    void OpenAnim();
    void CloseAnim();
    /// Closes it on the way to the gift-code dialog, which keeps the backdrop.
    void Closetcdk();
    /// The same for a dialog that `next` opens `nextAfter` seconds after the close starts: the backdrop stays up
    /// between, for it to hold. Should the settings open again first, it does not come.
    void closeTowards(std::function<void()> next, float nextAfter);

private:
    void open();
    /// Lets go of the backdrop, deaf meanwhile, that long after the close starts; by default as it is hidden.
    void close(std::optional<float> releaseAfter, std::function<void()> next = {}, float nextAfter = 0);
    void showChannelButtons() const;
    void fillCard() const;
    Ref<Object> back() const { return at("../Back"); }
};
