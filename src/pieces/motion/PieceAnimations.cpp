/*
 * Plays short effects on a piece, either as a clip of its animator or as a routine that the piece
 * itself runs.
 */
#include "pieces/motion/PieceAnimations.h"

#include "engine/anim/Animator.h"
#include "match/Supporter.h"
#include "play/GameController.h"

namespace {

Routine reveal(Ref<JewelObj> piece) {
    co_await waitSeconds(0.6f);
    piece->at("show")->setActive(true);
    piece->at("render")->setActive(false);
}

// The steps are per frame, not per second: from full height it takes about ten frames down and
// four up.
Routine squashAndGrow(Ref<Object> object) {
    for (; object->localScale().y > 0.5f; co_await nextFrame())
        object->setLocalScale(object->localScale() - Vec3(0, 0.05f, 0));
    for (; object->localScale().y < 0.9f; co_await nextFrame())
        object->setLocalScale(object->localScale() + Vec3(0, 0.1f, 0));
    // Removes any overshoot and brings the width to 0.9 too.
    object->setLocalScale(Vec3(0.9f, 0.9f, 1));
}

}  // namespace

void PieceAnimations::Bounce(JewelObj& piece) {
    if (controller().GameState == PlayState::PLAYING && !Supporter::sp->isNomove) piece.play("bounce");
}

void PieceAnimations::ShowAnim(Ref<JewelObj> piece) {
    piece->start(reveal(piece));
}

void PieceAnimations::ExtrusionAnim(Ref<JewelObj> piece) {
    piece->start(squashAndGrow(piece->object()));
}

void PieceAnimations::JewelSuggesttion(JewelObj& piece) {
    piece.play("Suggesttion");
}

void PieceAnimations::JewelStopSuggesttion(JewelObj& piece) {
    // Another clip that has since taken over is not cut short.
    if (piece.at<Animator>("render")->currentState() == "Suggesttion") piece.play("Idle");
}
