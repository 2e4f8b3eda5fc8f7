#pragma once

#include <functional>
#include <optional>

#include "core/screen/Cover.h"
#include "engine/scene/Object.h"

/// The one place where panels open and close, with the backdrops they hold. A panel makes one call each way:
///
///     panels::open(panel, {.covers = {{home().Pause_UI}}});
///     panels::close(panel, {.seconds = 0.7f, .afterClose = next});
///
/// and every case of the two meeting is decided here:
///
/// - An open during its own close calls the close off: the panel is not hidden, its covers are not let go (even by
///   a release that was to come later), and neither `afterClose` nor `then` runs.
/// - A close during an open simply starts. A close during a close does nothing: the first one stands, with what was
///   to follow it, so a back key in the same frame as a tap on Close closes it once.
/// - A tap on a panel as it closes is answered as at any other time: what it opens holds its own covers.
/// - A panel shown again by a plain `setActive(true)` after it was hidden is open, not closing: the state follows
///   the object, whoever hid it.
/// - A hand-over (`then`) keeps the covers up from this panel's release until the next one opens over them,
///   counted in real time, so that a paused game cannot keep them up for ever.
///
/// A cover is up exactly while something holds it (`Cover`); nothing else turns a backdrop on or off, and nothing
/// else reads one to learn whether a panel is open: ask `anyOpen` or `top`.
namespace panels {

/// A backdrop a panel holds while it is open: the scene's shared dimmer, its own, or a part shown with it.
struct CoverHold {
    Ref<Object> backdrop;
    CoverLook look = {};
    /// The cover begins to answer taps this long after the open, as once the panel's buttons have come in.
    std::optional<float> tapsAfter = {};
};

struct Opening {
    List<CoverHold> covers = {};
    /// False for a panel that is simply shown, or that plays its own way in.
    bool plays = true;
    /// Runs `readyAfter` seconds after the open, once it has come in, unless it was closed, hidden or opened again
    /// meanwhile: as its buttons that listen only once it has unfolded.
    std::function<void()> ready = {};
    float readyAfter = 0;
};

struct Closing {
    /// From the start of "UIClose" to the hide.
    float seconds = 0.7f;
    /// When it lets go of its covers, counted from the close being asked for; by default as it is hidden. Past the
    /// hide, the covers stay up that much longer on their own.
    std::optional<float> releaseAfter = {};
    /// The covers stop answering taps as soon as the close is asked for.
    bool deafens = false;
    /// Runs as it is hidden.
    std::function<void()> afterClose = {};
    /// Opens what comes next: `thenAfter` seconds after the close is asked for, or right after `afterClose`. The
    /// covers stay up in between, and `thenAfter` plus a margin at most should the next panel never come.
    std::function<void()> then = {};
    std::optional<float> thenAfter = {};
    /// For a panel whose dimmer is a part of it, and so goes as it is hidden: what stands in for that dimmer from the
    /// hide until `then` opens the next panel over it, as the next one's cover.
    List<CoverHold> handsOverTo = {};
    /// False for a panel that plays its own way out; it is still hidden after `seconds`.
    bool plays = true;
};

/// Shows it, plays "UIOpen" and holds its covers. A close of it under way is called off.
void open(const Ref<Object>& panel, Opening how = {});
/// Plays "UIClose", lets go of the covers and hides it as `how` says.
void close(const Ref<Object>& panel, Closing how = {});
/// Hides it at once and lets go of whatever it holds, calling off any close of it; nothing follows.
void hide(const Ref<Object>& panel);
/// Shows a panel hidden for a moment again as it stands, holding the covers it was last opened with, and so do the
/// panels open inside it; nothing plays. For a panel that something else stood in for, such as a reward over a
/// level's pop-up.
void showAgain(const Ref<Object>& panel);

/// For what is no panel but dims the scene while it runs, such as a talk or a guide's mask: `holder` holds these
/// until `releaseCovers`, or until it is hidden.
void holdCovers(const Ref<Object>& holder, const List<CoverHold>& covers);
/// The same, `seconds` on: for a backdrop that shows only once a wait has lasted. A `releaseCovers` of `holder`
/// before then calls it off.
void holdCoversAfter(const Ref<Object>& holder, float seconds, const List<CoverHold>& covers);
void releaseCovers(const Ref<Object>& holder);
/// Whether the covers it holds answer taps, as while a guide points into it.
void letCoversTakeTaps(const Ref<Object>& holder, bool takesTaps);

/// Shown and not closing. A panel shown by hand counts as well: the answer follows the object.
bool isOpen(const Ref<Object>& panel);
/// From the start of a close until it is hidden or opened again.
bool isClosing(const Ref<Object>& panel);
/// Whether anything stands over the scene: a panel opened through `open` and not yet hidden (with a cover, or with a
/// dimmer that is a part of it), a cover held by anything else, or a hand-over between two. This is the question
/// every "is a panel open" asks.
bool anyOpen();
/// The same for a part of a panel, as a button of it: the panels it lies in do not stand over it.
bool anyOpenOver(const Ref<Object>& part);
/// The panel opened last through `open` that is still open; absent for none.
Ref<Object> top();

/// Forgets every panel and cover, as a fresh game has none; it is the owner's part of the clean-game reset.
void reset();

}  // namespace panels
