/*
 * Flies tokens for collected pieces from the board to the goal panel and counts the goal when they
 * land. A Flight is taken out when the collection is reported and raises `CollectPlayCount`;
 * timers or a routine then move a token under the goal's slot, and an ending call lowers the count
 * again, clearing `Is_CollectPlay` at zero. The token is only show: the ending runs on its own
 * timer, even if the token was never made. Since the board may be replaced meanwhile, each stage
 * asks the Flight again whether its goal still exists.
 */
#include "play/effects/GoalFlights.h"

#include "board/JewelSpawner.h"
#include "core/RotationCtrl.h"
#include "core/sound/SoundController.h"
#include "core/timers/AnimationCurveTutor.h"
#include "core/timers/Func.h"
#include "core/timers/Ulti.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"
#include "match/Resolution.h"
#include "pieces/JewelObj.h"
#include "play/GameController.h"
#include "play/LevelGoals.h"
#include "play/TargetObj.h"
#include "play/effects/OneShot.h"
#include "play/effects/Tokens.h"

COMPONENT(GoalFlights) {}

namespace {

using Match = LevelGoals::Match;
using Token = GoalFlights::Token;

/// In pixels, since tokens fly under the goal panel.
constexpr float tokenBend = 3000;

/// One pending flight. The board may change while it lasts, and in a sequence its goal goes with the board.
class Flight {
public:
    // Only this constructor raises the count. The copies captured by timers do not, so whatever
    // the number of copies, exactly one of `endUnseen`, `arriveSilently` or `arrive` must run for
    // a flight. Without one `Is_CollectPlay` stays true; with two it can clear while another
    // flight is in the air.
    explicit Flight(int goal) : goal_(goal), board_(liveBoardRecord()) {
        controller().Is_CollectPlay = true;
        ++controller().CollectPlayCount;
    }

    bool hasGoal() const {
        // On a `is_JiemiMap` the goals outlast the board, so only the index is checked. Elsewhere
        // the board must be the one the flight began on; an expired record locks to null and does
        // not match a live one.
        const bool sameGoals = controller().is_JiemiMap || board_.lock() == liveBoardRecord();
        return sameGoals && goal_ < controller().Target.size();
    }

    /// A token under the goal's slot, over that square. Absent once the goal is gone.
    Ref<Object> token(const std::string& name, Vec2 square) const {
        if (!hasGoal()) return {};
        const Ref<Object> made = OneShot{name}.under(TargetObj::target->slot(goal_));
        // The token hangs under the panel but must appear over the board, so the square goes
        // through the effect layer to world space.
        made->setPosition(Vec2(EffectSpawner::effect->parent->toWorld(Vec3(square, 0))));
        return made;
    }

    /// Whether `token` can go on to the goal. If not, it is removed.
    bool carries(const Ref<Object>& token) const {
        if (!hasGoal()) destroy(token);
        return token && hasGoal();
    }

    /// In the space of a token.
    Vec2 destination() const {
        const TargetObj& panel = *TargetObj::target;
        // The icon's position in the space of the slot, which is the token's parent, so the result
        // can be used directly as a local target.
        return Vec2(panel.slot(goal_)->toLocal(panel.icon(goal_)->position()));
    }

    void endUnseen() const {
        if (--controller().CollectPlayCount < 1) controller().Is_CollectPlay = false;
    }

    void arriveSilently(Match match = Match::ByKind) const {
        // Comes before the goal check, so that a flight whose goal has gone still gives back its
        // count.
        endUnseen();
        if (!hasGoal()) return;
        controller().goals().TargetCountChange(goal_, match);
        OneShot{"GoalHit", 0.5f}.under(TargetObj::target->slot(goal_), destination());
    }

    void arrive(Match match = Match::ByKind) const {
        if (hasGoal()) sounds().QiPaoGUQi();
        arriveSilently(match);
    }

private:
    int goal_;
    // Weak, so that a pending flight does not keep a replaced board alive.
    std::weak_ptr<ChildMap> board_;
};

Sprite goalPicture(int kind) {
    return controller().goals().pictureOf(kind);
}

/// None where the template's own picture is to fly.
Sprite pictureOf(const Jewel& piece) {
    if (isAnyOf(piece.Type, PieceKind::Honey_egg, PieceKind::A_To_B_Satrt)) return goalPicture(codeOf(piece.Type));
    if (piece.Type != PieceKind::Jewel) return {};
    const List<Sprite>& colours = JewelSpawner::spawn->NoShadowJewel;
    if (piece.JewelType >= 0 && piece.JewelType < colours.size()) return colours[piece.JewelType];
    // A colour outside the list is logged, and the empty sprite returned is the same answer as for
    // a kind with no picture of its own.
    logs::info("{}---({}.0, {}.0)", piece.JewelType, piece.JewelPosition.x, piece.JewelPosition.y);
    return {};
}

void TargetMoveAnim(Flight flight, const Jewel& piece, Vec2 square, Ref<Object> start) {
    using enum PieceKind;
    if (const Ref<Object> token = flight.token(piece.Type == Basket ? "Collect_Jidanzai" : "Collect_Anim", square)) {
        setTokenPicture(*token, pictureOf(piece));
        if (start) token->setPosition(Vec2(start->position()));
        Func::PlayAnim(token, "Fly");
        flyOnArc(*token, flight.destination(), tokenBend)->ChangeObjScale({0.7f, 0.7f, 1}, 0.8f);
    }
    // Set whether or not a token was made, so the count is always given back. The kind is copied
    // because `piece` is a reference that does not last until the timer fires. Plain pieces match
    // by colour, the listed kinds by kind, and others end without touching a goal.
    TimeMgr::Wait(0.9f, [flight, kind = piece.Type] {
        if (kind == Jewel)
            flight.arrive(Match::ByColour);
        else if (isAnyOf(kind, Honey_egg, Soda, Pot, Qiqiu, Basket, A_To_B_Satrt))
            flight.arrive();
        else
            flight.endUnseen();
    });
}

// Grows a kernel from nothing in 0.3 s and sends it off at 0.8 s. It never ends the flight,
// because two kernels share one.
void popKernel(Flight flight, const std::string& name, Vec2 square) {
    const Ref<Object> token = flight.token(name, square);
    if (!token) return;
    token->setLocalScale(0);
    tween::scaleTo(token, Vec3(135), 0.3f);
    TimeMgr::Wait(0.8f, [flight, token] {
        if (!flight.carries(token)) return;
        for (const char* smoke : {"smoke01", "smoke02"}) token->at(smoke)->setActive(false);
        flyOnArc(*token, flight.destination(), tokenBend, 1.3f);
    });
}

void BaomihuaTargetMoveAnim(Flight flight, Vec2 square) {
    popKernel(flight, "Baomihua_Idle_01", square);
    TimeMgr::Wait(0.1f, [=] { popKernel(flight, "Baomihua_Idle_02", square); });
    // The single ending for both kernels, which leave at 0.8 s and 0.9 s. With the 0.55 s that
    // `BaomihuaTargetMove` waits after the burst, the goal is counted 2.15 s after it.
    TimeMgr::Wait(1.6f, [=] { flight.arrive(); });
}

void dressCellToken(const Ref<Object>& token, Token type) {
    const int plate = controller().PanZiType;
    token->require<RotationCtrl>()->setEnabled(false);
    setTokenPicture(*token, goalPicture(type == Token::Plate ? plate
                                        : type == Token::Ice ? codeOf(PieceKind::Ice)
                                                             : codeOf(PieceKind::JewelIce)));
    if (type == Token::Plate) {
        // Outside the main levels a plate keeps its template size and skips the animation call
        // below.
        if (!GameController::isMainLevel()) return;
        token->child(0)->setLocalScale(plate == GoalKind::Panzi_C ? 135 : 170);
    }
    Func::CallAnim(0, token, "Collect_Anim");
}

// The arguments are taken by value because the routine lives on after its caller returns.
Routine ObjTargetMoveAnim(Ref<GoalFlights> owner, Flight flight, Vec2 square, Token type) {
    const Ref<Object> token = flight.token("Collect_Anim", square);
    if (token) dressCellToken(token, type);
    const float hover = GameController::is_Bar ? 0.4f : 1;
    co_await waitSeconds(hover);

    // Asked again after the hover, during which the goal may have gone.
    if (flight.carries(token)) {
        token->require<Animator>()->setEnabled(false);
        Ulti::MoveTo(token, flight.destination(), 0.4f);
        const float shrink = type == Token::Plate ? 5 : type == Token::Ice ? 3.5f : 3;
        // The times are nested: the picture shrinks for 0.35 s, the move takes 0.4 s and the token
        // is removed at 0.5 s.
        if (GameController::isMainLevel()) owner->start(GoalFlights::JewelMoveSmall(token, 0.35f, shrink));
        destroy(token, 0.5f);
    }
    // Waited out even without a token, so the goal is counted 1.4 s after the start, or 0.8 s
    // where `is_Bar` holds.
    co_await waitSeconds(0.4f);
    flight.arrive();
}

void hatchChick(const Ref<Object>& token) {
    token->require<RotationCtrl>()->setEnabled(false);
    token->child(0)->require<SpriteRenderer>()->setEnabled(false);
    const Ref<Object> chick = OneShot{"TargetJi", 0, 0, Vec3(80)}.under(token);
    chick->setActive(false);
    TimeMgr::Wait(0.1f, [token, chick] {
        // The token can be removed during the 0.1 s, and the chick hangs under it.
        if (!token) return;
        chick->setActive(true);
        chick->child(0)->require<JiCtrl>()->SetNpcState(JiCtrl::StateList::Action3);
        Func::PlayAnim(token, "Collect_Anim");
    });
}

}  // namespace

void GoalFlights::TargetMove(Ref<JewelObj> tmp, Vec2 jewelPos, int i, Ref<Object> start, float waittime) {
    // `Flight(i)` is built as the timer is set, so the collection counts as pending during
    // `waittime` too. The jewel is copied, since the piece may have changed or gone by then.
    TimeMgr::Wait(waittime, [flight = Flight(i), piece = tmp->jewel, jewelPos, start] {
        TargetMoveAnim(flight, piece, jewelPos, start);
    });
}

void GoalFlights::BaomihuaTargetMove(Ref<JewelObj>, Vec2 jewelPos, int i, float waittime) {
    TimeMgr::Wait(waittime, [flight = Flight(i), jewelPos] {
        OneShot{"SG_01", 2, 0, Vec3(0.3f)}.at(jewelPos);
        OneShot{"Baomihua_Baozha", 1.5f}.at(jewelPos);
        TimeMgr::Wait(0.55f, [=] { BaomihuaTargetMoveAnim(flight, jewelPos); });
    });
}

void GoalFlights::ObjTargetMove(Vec2 jewelPos, Token type, int i) {
    start(ObjTargetMoveAnim(this, Flight(i), jewelPos, type));
}

void GoalFlights::TargetJiMove(Vec2 jewelPos, int i) {
    const Flight flight(i);
    sounds().JiGet();
    const Ref<Object> token = flight.token("Collect_Anim", jewelPos);
    if (token) hatchChick(token);

    TimeMgr::Wait(1.1f, [flight, token] {
        // Runs before the goal check, so the pieces drop even when the chick has nowhere left to
        // fly.
        controller().resolution().dropjewel();
        if (!flight.carries(token)) return;
        sounds().JiFly();
        token->require<Animator>()->setEnabled(false);
        OneShot{"FallFly"}.under(token);
        flyOnArc(*token, flight.destination(), 0);
        tween::scaleTo(token, Vec3(0.7f), 0.8f);
    });
    // Measured from the call, so the chick has 0.9 s in the air. The silent ending leaves out the
    // usual arrival sound.
    TimeMgr::Wait(2, [flight] { flight.arriveSilently(); });
}

Routine GoalFlights::JewelMoveSmall(Ref<Object> obj, float time, float scale) {
    const Ref<Object> picture = obj->child(0);
    // `picture` is tested every frame because the token may be destroyed between two of them. The
    // step is per frame, not per second: at 60 frames a second, 0.35 s is about 21 steps, so a
    // size of 135 with `scale` 5 ends near 30.
    for (; picture && time > 0 && picture->localScale().x > 0; time -= frame::deltaTime()) {
        picture->setLocalScale(picture->localScale() - Vec3(scale, scale, 0));
        co_await nextFrame();
    }
}
