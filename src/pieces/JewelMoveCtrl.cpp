#include "pieces/JewelMoveCtrl.h"

#include <cmath>

#include "core/sound/SoundController.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"
#include "match/Resolution.h"
#include "match/Supporter.h"
#include "pieces/JewelObj.h"
#include "play/GameController.h"

namespace {

/// Seconds of hesitation before a step, for each of its rows.
constexpr float DropIntv = 0.036f;
/// Seconds before its end at which a straight step begins the landing animation.
constexpr float AniBeforePosed = 0.15f;
/// The exponent of a step's progress.
constexpr float Accr = 1.5f;
/// The exponent that makes long falls relatively quick.
constexpr float AccrRelaxByMultiDel = 0.35f;
/// A longer fall stretches the piece.
constexpr float shortFallRows = 3;

bool canBeDragged(const Jewel& jewel) {
    using enum PieceKind;
    return jewel.JewelType <= Colour::Six || isAnyOf(jewel.Type, Fall, Fall_B, Pot, Soda, JamBottle, Yaoshi, Guanzi);
}

}  // namespace

COMPONENT(JewelMoveCtrl) {}

void JewelMoveCtrl::onCreate() {
    script_ = get<JewelObj>();
    setEnabled(false);
}

void JewelMoveCtrl::SetNewMoveBehavior(List<PathStep> steps) {
    if (path_.empty()) {
        armed_ = true;
        step_ = 0;
        script_->setTouchable(false);
        script_->isMove = true;
        setIdle(false);
    } else if (path_.last().to == steps.last().to) {
        return;
    }
    path_.addAll(std::move(steps));
}

void JewelMoveCtrl::onUpdate() {
    if (path_.empty()) return setIdle(true);
    // A path begins on the frame after it was handed over.
    if (std::exchange(armed_, false)) return;

    if (step_ == path_.size()) return MoveBehaviorEnd();
    // A piece that a flask has thrown arrives before it falls.
    if (!moving_ && tween::isRunning(object())) return;
    if (!moving_) beginStep();
    advanceStep();
}

void JewelMoveCtrl::beginStep() {
    // A swap's slide may still be running, and would drag the piece back.
    if (const Ref<ClipPlayer> slide = get<ClipPlayer>()) slide->stop();
    from_ = object().localPosition();
    rows_ = std::max(0.f, from_.y - static_cast<float>(path_[step_].to.y));
    clock_ = -rows_ * DropIntv;
    duration_ = std::pow(rows_, AccrRelaxByMultiDel) * NoteDistance / lastSpeed;
    moving_ = true;
}

void JewelMoveCtrl::advanceStep() {
    const PathStep step = path_[step_];
    const float before = std::exchange(clock_, clock_ + frame::deltaTime());
    if (clock_ < 0) return;

    if (step.isStraight && script_->is(PieceKind::Jewel) && script_->jewel.isPlain()) squash(before);
    const float progress = clock_ < duration_ ? std::pow(clock_ / duration_, Accr) : 1;
    object().setLocalPosition(glm::mix(from_, Vec2(step.to), progress));
    if (clock_ < duration_) return;

    if (step.isStraight) lastSpeed = MaxSpeed;
    moving_ = false;
    ++step_;
    sounds().Follow();
}

/// Starts the animations whose moment has come since the clock stood at `before`.
void JewelMoveCtrl::squash(float before) {
    const auto isDue = [&](float moment) { return before < moment && moment <= clock_; };
    const bool isLong = rows_ > shortFallRows;
    if (isDue(0)) script_->play(isLong ? "DropVert_Start" : "Idle");
    if (isDue(std::max(duration_ - AniBeforePosed, frame::stepSeconds)))
        script_->play("DropVert_End", isLong ? 0.1f : 0);
}

void JewelMoveCtrl::MoveBehaviorEnd() {
    lastSpeed = FallSpeed;
    path_.clear();
    Supporter::sp->RefreshTime();

    JewelObj& piece = *script_;
    object().setLocalPosition(Vec3(Vec2(piece.square()), 0));
    piece.jewel.is_New = false;
    piece.jewel.is_Stable = true;
    piece.isMove = false;
    if (canBeDragged(piece.jewel) && !piece.isLeaving) piece.setTouchable(true);
    piece.queueMatchCheck();
    controller().resolution().CheckJewelStable();
}
