#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/Object.h"

/// A backdrop that several panels share, such as the home's `Pause_UI`, or a panel's own dimmer. It is up exactly
/// while some panel holds it. This is the mechanism under the owner of panels' motion, and only that owner uses it:
/// a panel never touches a `Cover`, but names its backdrops as it opens and asks what is open through `panels::`
/// (PanelMotion.h), which holds and lets go of them for it.
///
/// A hold belongs to its holder's object and lapses by itself once that object is destroyed or is no longer active
/// in the tree, so neither a panel that closes nor a delayed hold that lands after its panel went can leave the
/// cover up, and one panel's release never takes down another's. The holder must be active by the end of the frame
/// in which it holds. Nothing else turns a backdrop that has a `Cover` on or off.
///
/// The latest hold decides how the cover looks and whether it takes taps (a tap on it is the back key); when it is
/// released, the one before it decides again.
/// What a hold asks of the cover while it is the latest.
struct CoverLook {
    /// False lets the cover swallow taps without answering them, as while a panel's own buttons are still coming in.
    bool takesTaps = true;
    /// Another tint for the backdrop's image, such as a clear one that lets the house show through.
    std::optional<Color> tint;
};

class Cover {
public:
    using Look = CoverLook;

    /// The owner of that backdrop, made on first use. It goes with the backdrop.
    static Cover& of(const Ref<Object>& backdrop);
    /// Whether some cover with a holder is up; `panels::anyOpen` asks it.
    static bool anyHeld();
    /// Lets go of every hold of `holder`, or changes its wish, on whichever covers it holds.
    static void releaseEverywhere(const Ref<Object>& holder);
    /// Ends the gaps that `from`'s close left for a panel to come, as when `from` opens again and calls it off.
    static void endBridgesFrom(const Ref<Object>& from);
    static void letTakeTapsEverywhere(const Ref<Object>& holder, bool takesTaps);
    /// Forgets every cover, as a fresh game has none (`panels::reset`).
    static void forgetAll();

    /// A second hold of the same holder replaces the first and comes to the front. It ends a gap (`bridge`): the
    /// cover has a panel again.
    void hold(const Ref<Object>& holder, Look look = Look());
    /// Holds it with no panel for a moment: for the gap between the close of `from` and the next one's open, which
    /// then holds it for itself. It lapses by itself after `seconds` of real time, whether or not the next panel
    /// came and whatever the time scale. It swallows taps without answering them.
    void bridge(float seconds, Look look = Look(), Ref<Object> from = {});
    /// Lets go of this holder's hold; holds of others stay. Releasing what is not held does nothing.
    void release(const Ref<Object>& holder);
    /// Changes the wish of this holder's hold, if it holds the cover.
    void letTakeTaps(const Ref<Object>& holder, bool takesTaps);

    bool held();
    bool heldBy(const Ref<Object>& holder);
    /// Whether a tap on it would be answered, as its front hold wants.
    bool takesTaps();
    const Ref<Object>& backdrop() const { return backdrop_; }

    /// Drops lapsed holds and shows the backdrop as the holds say. It runs by itself at the end of every frame,
    /// `frameEnds`; call it to see the outcome at once.
    void settle(bool frameEnds = false);

    explicit Cover(Ref<Object> backdrop);

private:
    struct Hold {
        Ref<Object> holder;
        Look look;
        long since;
        /// When a bridge lapses, in real time; a panel's hold has none.
        std::optional<double> until;
        /// The panel whose close left the gap that a bridge spans.
        Ref<Object> from = {};
    };

    void dropLapsed(bool frameEnds);
    void apply(const Look& look);

    Ref<Object> backdrop_;
    List<Hold> holds_;
    std::optional<Color> ownTint_;
    /// What was last applied, so that a look is put on once rather than every frame.
    std::optional<Look> applied_;
};
