// The short animations of one piece. None of them changes the board.

#include "core/sound/SoundController.h"
#include "engine/anim/Animator.h"
#include "engine/time/Frame.h"
#include "match/Supporter.h"
#include "pieces/JewelObj.h"

namespace {

/// How far the piece is drawn from its square, along `way`.
float offsetOf(const JewelObj& piece, Vec2 way) {
    return glm::dot(Vec2(piece.object().localPosition()) - Vec2(piece.square()), way);
}

void shift(JewelObj& piece, Vec2 by) {
    piece.object().setLocalPosition(Vec2(piece.object().localPosition()) + by);
}

/// A piece that has begun to fall is its driver's to place.
void returnToSquare(JewelObj& piece) {
    if (piece.jewel.is_Stable && !piece.isLeaving) piece.object().setLocalPosition(Vec2(piece.square()));
}

/// A quarter square toward the wall and back, one test and at most one step a frame.
Routine nudge(Ref<JewelObj> piece, Vec2 way) {
    constexpr float reach = 0.25f, speed = 2;
    // Both turns lie a hundredth of a square toward the top right, so a nudge down or left ends a step past its cell.
    const float lean = 0.01f * (way.x + way.y);
    const GridPos square = piece->square();
    for (; piece->square() == square && offsetOf(*piece, way) <= reach + lean; co_await nextFrame())
        shift(*piece, way * speed * frame::deltaTime());
    co_await nextFrame();
    for (; piece->square() == square && offsetOf(*piece, way) >= lean; co_await nextFrame())
        shift(*piece, -way * speed * frame::deltaTime());
    returnToSquare(*piece);
}

/// One leg of the wobble: out (`sign` 1) until past `limit`, squashing, or back (-1) until within it.
Routine swing(Ref<JewelObj> piece, Vec2 way, float sign, float limit) {
    constexpr float speed = 0.8f;
    const Vec3 squash = way.x != 0 ? Vec3(-1, 1, 0) : Vec3(1, -1, 0);
    const GridPos square = piece->square();
    while (!piece->is_stopTips && sign * (offsetOf(*piece, way) - limit) <= 0) {
        const float distance = sign * speed * frame::deltaTime();
        shift(*piece, way * distance);
        piece->object().setLocalScale(piece->object().localScale() + squash * distance / 3.f);
        co_await nextFrame();
        if (piece->square() != square) piece->is_stopTips = true;
    }
}

Routine JewelSupportAnim(Ref<JewelObj> piece, Direction direction) {
    const Vec2 way = stepOf(direction);
    // Every limit lies a little toward the top right.
    const float lean = 0.01f * (way.x + way.y);
    float back = direction == Direction::Up ? 0.05f : lean;

    sounds().TipsMove();
    piece->is_stopTips = false;
    for (float reach = 0.18f; reach > 0.1f; reach -= 0.03f) {
        co_await swing(piece, way, 1, reach + lean);
        co_await swing(piece, way, -1, std::exchange(back, lean));
    }
    returnToSquare(*piece);
    piece->object().setLocalScale(1);
}

}  // namespace

void JewelObj::play(std::string_view state, float blend) {
    const Ref<Animator> animator = at<Animator>("render");
    animator->setEnabled(true);
    animator->crossFade(state, blend);
}

void JewelObj::MoveByLink(Direction direction) {
    // Two nudges side by side can pull the piece both ways at once and hold it off its cell for good.
    stopRoutine("nudge");
    start("nudge", nudge(this, stepOf(direction)));
}

void JewelObj::SetBackAnimation(Ref<JewelObj> other) {
    if (Supporter::sp->isNomove) return;
    // The two have exchanged their squares, but are still drawn on the old ones.
    switch (directionTo(other->square(), square())) {
    case Direction::Left:
        return play("MoveBack_Left");
    case Direction::Up:
        return play("MoveBack_Up");
    case Direction::Down:
        return play("MoveBack_Down");
    default:
        return play("MoveBack_Right");
    }
}

void JewelObj::JewelDisable() {
    play("Disable");
}

void JewelObj::JewelEnable() {
    play("Enable");
}

void JewelObj::SupportAnim(Direction direction) {
    stopRoutine("wobble");
    start("wobble", JewelSupportAnim(this, direction));
}

void JewelObj::JewelSupportAnimStop() {
    is_stopTips = true;
}
