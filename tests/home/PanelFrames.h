// The panel table's judge of every frame (PanelTable.h).

#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/screen/PanelMotion.h"
#include "drive/monkey/Covers.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Frame.h"
#include "home/PanelRow.h"

/// Judges a row after every frame of a case, as a player sees it: its cover is up while the panel is open, and
/// only while it stands over the cover, what comes after it stands or a hand-over names it; it goes down at the
/// moment the close names, and an open during the close is honoured as the row says. Where two closes meet, the
/// first stands, so the moment is the first one's. Every cover up takes every tap, so that none reaches what lies
/// under it.
class PanelFrames {
public:
    explicit PanelFrames(const PanelRow& row) : row_(row) {}

    /// `before` are the covers up before the panel came: other panels hold them, and the row's may leave them up.
    void start(List<Ref<Object>> before) {
        before_ = std::move(before);
        scene_ = scenes::current();
        watching_ = true;
        forget();
    }
    void stop() { watching_ = false; }
    /// What the case is at, for the failures.
    void at(const char* moment) {
        moment_ = moment;
        failed_ = false;
        forget();
    }
    /// The first close of a case, which stands should another meet it: `byBackKey` where the back key asked for it.
    void closeAsked(bool byBackKey = false) {
        closeAsked_ = true;
        byBackKey_ = byBackKey && !row_.backCloses && row_.backReleaseAfter;
        reopen_.reset();
    }
    /// An open asked for while the panel is still up after a close: a reopen during its close.
    void openAsked() {
        reopen_.reset();
        if (closeAsked_ && shown(row_.panel)) reopen_ = Reopen{};
        // Opened afresh, it may come by way of other panels again.
        if (!shown(row_.panel)) seen_ = false;
        closeAsked_ = false;
    }
    /// Where the row says a reopen lets the close run on, it must have reached the hide by now.
    void expectReopenRanOn() {
        if (reopen_ && !row_.reopenCallsOff && !reopen_->ranOn)
            fail("the open during its close called the close off, though the row says it lets it run on");
    }

    void afterFrame() {
        if (!watching_) return;
        if (scenes::isLoading() || !inScene()) return forget();
        const Ref<Object> panel = of(row_.panel);
        const bool up = panel && panel->activeInTree(), closing = up && panels::isClosing(panel);
        const double now = frame::time();
        seen_ = seen_ || up;
        if (up && !closing) {
            closeSince_.reset();
            handOverSince_.reset();
            gapFell_.reset();
        }
        if (closing && !closeSince_) closeSince_ = now;
        if (wasUp_ && !up && handsOver()) handOverSince_ = now;
        if (shown(row_.next)) {
            // A gap is judged once it proves to be one: a close of it that leads nowhere may let the cover go.
            if (handOverSince_ && gapFell_)
                fail("the cover fell in the hand-over, " + std::to_string(frame::count() - *gapFell_) +
                     " frames before the next panel came");
            handOverSince_.reset();
            gapFell_.reset();
        }
        wasUp_ = up;
        if (reopen_) {
            if (row_.reopenCallsOff && !up)
                fail("the close went on to the hide after an open during it");
            else if (row_.reopenCallsOff && closing)
                fail("the panel is closing still after an open during it");
            if (!up) reopen_->ranOn = true;
        }
        if (row_.clearOf && up && !closing)
            for (const Ref<Object>& backdrop : row_.clearOf())
                if (backdrop->activeInTree()) fail(backdrop->path() + " dims it");
        judgeCover(up, closing, now);
        judgeTaps();
    }

private:
    struct Reopen {
        bool ranOn = false;
    };

    /// A hand-over's cover waits this long at most for the next panel.
    static constexpr double handOverSeconds = 3.5;

    Ref<Object> of(const std::function<Ref<Object>()>& find) const {
        return find && inScene() ? find() : Ref<Object>();
    }
    bool shown(const std::function<Ref<Object>()>& find) const {
        const Ref<Object> object = of(find);
        return object && object->activeInTree();
    }
    bool inScene() const { return scenes::current() == scene_; }
    /// The back key's own close leads nowhere.
    bool handsOver() const { return row_.handsOver && !byBackKey_; }

    void judgeCover(bool up, bool closing, double now) {
        // Until the panel comes, its cover is that of the panels on the way to it.
        const Ref<Object> cover = of(row_.cover);
        if (!seen_ || !cover || before_.contains(cover)) return;
        // Up until the moment the close names: the hide, or so many seconds on, which the timer list meets within a
        // frame either way of them.
        const std::optional<float> releaseAfter = byBackKey_ ? row_.backReleaseAfter : row_.releaseAfter;
        bool mustStay = closing && !releaseAfter, mayStay = mustStay;
        if (releaseAfter && closeSince_) {
            const double left = *closeSince_ + *releaseAfter - now, frameOff = 1.5 * frame::stepSeconds;
            mustStay = left > frameOff;
            mayStay = left > -frameOff;
        }
        const bool handingOver = handOverSince_ && now - *handOverSince_ < handOverSeconds && !shown(row_.next);
        const bool open = up && !closing, mustBeUp = open || mustStay;
        const bool coverUp = cover->activeInTree();
        if (handingOver && !coverUp && !gapFell_) gapFell_ = frame::count();
        if (mustBeUp && !coverUp)
            fail(open ? "the cover is down under the open panel" : "the cover fell before the moment its close names");
        else if (coverUp && !mustBeUp && !handingOver && !mayStay && !shown(row_.next))
            fail(closeSince_ ? "the cover is up past the moment its close names"
                             : "the cover is up with no panel on it");
    }

    /// The row's cover, while it is up, keeps every tap from what lies under it: over the whole screen, or, as a layer
    /// of the panel it lies in, over the whole of that panel, while a cover that was up before takes the taps around.
    void judgeTaps() {
        const Ref<Object> cover = of(row_.cover);
        if (!cover || !cover->activeInTree() || covers::takesEveryTap(*cover)) return;
        const bool around = before_.indexIf([&](const Ref<Object>& under) {
            return under && under != cover && covers::takesEveryTap(*under);
        }) >= 0;
        if (!around || !covers::takesEveryTapOnItsParent(*cover)) fail(cover->path() + " lets taps through");
    }

    void fail(const std::string& what) {
        if (failed_) return;
        failed_ = true;
        ADD_FAILURE() << moment_ << ": " << what << ", in frame " << frame::count();
    }

    void forget() {
        closeSince_.reset();
        handOverSince_.reset();
        gapFell_.reset();
        reopen_.reset();
        closeAsked_ = byBackKey_ = wasUp_ = seen_ = false;
    }

    const PanelRow& row_;
    List<Ref<Object>> before_;
    bool watching_ = false, failed_ = false, closeAsked_ = false, byBackKey_ = false, wasUp_ = false, seen_ = false;
    const char* moment_ = "";
    std::string scene_;
    std::optional<double> closeSince_, handOverSince_;
    std::optional<long> gapFell_;
    std::optional<Reopen> reopen_;
};
