/*
 * Turns the breaking of a piece or layer into a short-lived template on the board, usually with a
 * sound. The methods build a OneShot, which spawns through `EffectSpawner::effect`, so that handle
 * must be set first. Later stages run from `TimeMgr::Wait` with positions captured by value, since
 * the broken piece may be gone by then. The jam bottle and the bottle cap reach beyond show, to
 * the board's cells and the step counter, and check for a won game before doing so. The only state
 * kept between calls is the list of recent bursts.
 */
#include "play/effects/BreakEffects.h"

#include "board/cells/CellRules.h"
#include "board/spawn/MaterialsPool.h"
#include "core/sound/SoundController.h"
#include "core/timers/Func.h"
#include "core/timers/Ulti.h"
#include "engine/base/Text.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"
#include "engine/ui/Text.h"
#include "pieces/JewelObj.h"
#include "play/GameController.h"
#include "play/effects/OneShot.h"
#include "play/effects/Tokens.h"

COMPONENT(BreakEffects) {}

namespace {

constexpr int oneLayerOfJam = 19;
constexpr int thickestIceHit = 4;
// Integer division: a board of 9 would give 4, the index of its centre column.
constexpr int middleColumn = boardSize / 2;

/// What a layer shows as it comes off.
void splash(std::string name, Vec2 pos, float lifetime = 1.5f) {
    OneShot{std::move(name), lifetime, 0, {2, 1.65f, 1}}.at(pos);
}

// The trail starts on the board and is then moved under the step counter, which makes 0 the
// counter's own origin and the place to fly to. It lands after 0.3 s; the number is refreshed at
// 0.5 s, so the counter reacts after the hit.
void flyToStepCounter(Vec2 pos) {
    const Ref<Object> trail = OneShot{"tuowei2", 1.5f}.at(pos);
    trail->setParent(EffectSpawner::effect->Step->object());
    trail->setLocalScale(200);
    Ulti::MoveTo(trail, Vec2(0), 0.3f);
    TimeMgr::Wait(0.5f, [] { EffectSpawner::effect->StepDoudong(); });
}

}  // namespace

void BreakEffects::JewelCash(Vec2 pos, int colour) {
    constexpr float burstLife = 0.62f;
    // Past this many at once, the bursts' rings only cover one another, and a software rasteriser pays for each.
    constexpr std::size_t ringedBursts = 20;
    const double now = frame::time();
    // Finished bursts go before the new one is counted, which also keeps the list short. A burst
    // begun at 10.0 is dropped from 10.62 on.
    std::erase_if(bursts_, [&](double began) { return now - began >= burstLife; });
    bursts_.push_back(now);
    // The count includes this burst: with 19 still playing it is the 20th and gets the normal
    // template, with 20 still playing it gets the crowd one. The colour completes the name, so
    // colour 3 gives "Fx_normalexp_3".
    const char* kind = bursts_.size() > ringedBursts ? "Fx_crowdexp_" : "Fx_normalexp_";
    OneShot{kind + toText(colour), burstLife, -0.2f}.at(pos);
}

void BreakEffects::BubbleSoapCash(Vec2 pos, int) {
    splash("Fx_normalexp_trans", pos);
    sounds().SoapliquidClean();
}

void BreakEffects::HonnyCash(Vec2 pos, int type) {
    splash("Fx_Honny" + toText(type), pos);
    sounds().SoapliquidClean();
}

void BreakEffects::SoapCash(Vec2 pos, int layers) {
    splash(layers == 2 ? "Fx_soap2" : "Fx_soap", pos);
    sounds().SoapliquidClean();
}

void BreakEffects::JamCash(Vec2 pos, int) {
    splash("Fx_Jam", pos);
    sounds().JamClean();
}

void BreakEffects::PizzaBreaked(Ref<JewelObj> jewel, int life) {
    // Plays for any life, even one outside 0 to 4, for which no template is shown. Life 4 shows
    // "Ice_First", lives 0 to 3 show "Ice_One".
    sounds().Pizza();
    if (life < 0 || life > thickestIceHit) return;
    OneShot{life == thickestIceHit ? "Ice_First" : "Ice_One", 3}.at(jewel->square());
}

void BreakEffects::SodaBreaked(Vec2 pos, int life) {
    OneShot{life != 0 ? "Fx_Cookit2" : "Fx_Cookit", 2, -1}.at(pos);
    sounds().CookieBreak();
}

void BreakEffects::JamBottleBreaked(Vec2 pos, int life) {
    sounds().Guojiangping();
    OneShot{life != 0 ? "Fx_Cookit2" : "JamBottomBreakedpre", 0.5f, -1}.at(pos);
    TimeMgr::Wait(0.2f, [pos] { OneShot{"JamShowpre", 0.5f, -1}.at(pos); });
    if (life != 0) return;
    TimeMgr::Wait(0.4f, [pos] {
        // Tested when the timer fires, not when it is set, because the game can be won during the
        // 0.4 s and a won board must get no new jam.
        if (controller().isWin) return;
        sounds().Guojiang();
        CellRules::InsJamCell(pos, oneLayerOfJam);
    });
}

void BreakEffects::PotBreaked(Vec2 pos) {
    // Popcorn that is still wanted bursts as part of its flight.
    for (const Goal& goal : controller().Target)
        if (goal.kind == codeOf(PieceKind::Pot) && goal.count > 0) return;
    // `GoalFlights::BaomihuaTargetMove` shows this same template, so a pot that is still a goal
    // would burst twice without the return above.
    OneShot{"Baomihua_Baozha", 1.5f}.at(pos);
}

void BreakEffects::JewellockBreaked(Vec2 pos) {
    OneShot{"JewellockBreakedpre", 1, -1}.at(pos);
    sounds().DestoryMesh();
}

void BreakEffects::QiqiuBreaked(Vec2 pos) {
    OneShot{"QiqiuBreakedpre", 1, -1, Vec3(0.7f)}.at(pos);
    sounds().Qiqiubreak();
}

void BreakEffects::FoamBreaked(Vec2 pos) {
    OneShot{"FoamBreakedpre", 1, -1, Vec3(1.5f)}.at(pos);
    sounds().HoneyBreak();
}

void BreakEffects::DarkCrash(Vec2 pos) {
    OneShot{"Fx_night", 1.5f}.at(pos);
}

void BreakEffects::IceCrash(Vec2 pos) {
    OneShot{"IceBreak", 0.5f}.at(pos);
    sounds().Icebreak();
}

void BreakEffects::LockCrash(Vec2 pos) {
    OneShot{"Lock", 0.5f}.at(pos);
}

void BreakEffects::PinggaiCrash(Vec2 pos, int) {
    OneShot{"Qiqiu_Die", 5}.at(pos);
    sounds().StepQiqiuBreak();
    if (controller().GameState != PlayState::WIN) flyToStepCounter(pos);
}

Ref<Object> BreakEffects::YaoshiCollect(Vec2 pos) {
    // Lifetime 0 means that no timer removes the key; that is left to whoever receives it. The
    // "SG_01" below hangs under the key and has no timer either.
    const Ref<Object> key = OneShot{"Collect_Anim", 0, -1}.at(pos);
    setTokenPicture(*key, Sprite::load("Jewels/key"), 0.5f);
    key->child(0)->setLocalScale(2);
    Func::CallAnim(0, key, "Collect_Anim");
    OneShot{"SG_01"}.under(key);
    return key;
}

void BreakEffects::GuanziBreak(Vec2 pos) {
    const Ref<Object> jar = OneShot{"guanzi", 0, -1}.at(pos);
    setTokenPicture(*jar, Sprite::load("Jewels/Guanzi"));
    // Throws the jar towards the nearer side edge, the middle column counting as right. With a
    // middle column of 4, a jar at (2, 6) ends at (0, 1) with a bend of -5.
    const float side = pos.x < middleColumn ? -1 : 1;
    flyOnArc(*jar, pos + Vec2(2 * side, -5), 5 * side, 2);
}

void BreakEffects::ChainboxCash(Vec2 pos, int colour, int life) {
    if (life >= 1) {
        sounds().PlayChainAudioByName("chaincash");
        splash("Fx_chainbox" + toText(colour), pos, 2);
    } else {
        sounds().PlayChainEnd("chainend");
        OneShot{"Fx_chainboxend" + toText(colour), 2}.at(pos);
    }
}

void BreakEffects::Chainbox_BCash(Ref<JewelObj> obj) {
    const int life = obj->jewel.JewelLife;
    const bool holds = life == 1 || life == 2;
    // Both possible overlays are cleared first, so a piece never carries the one of an earlier
    // life beside the new one.
    destroy(obj->find("Chainbox_B3"));
    destroy(obj->find("Chainbox_B2"));
    // The overlay stands in for the piece's own picture, which comes back once no layer holds.
    obj->render->object().setActive(!holds);
    if (holds) {
        sounds().PlayChain_BAudioByName("huacash");
        // Life 2 gives "Chainbox_B3" with material 1, life 1 gives "Chainbox_B2" with material 0.
        const std::string stage = "Chainbox_B" + toText(life + 1);
        const Ref<Object> overlay = OneShot{stage, 0, -1}.under(obj->object());
        // A spawned copy is otherwise named with a "(Clone)" suffix, and the `find` calls above
        // would miss it on the next hit.
        overlay->name = stage;
        setTokenPicture(*overlay, pieceMaterials().Chain_BMaterial[life - 1].sprite);
    } else {
        sounds().PlayChain_BEnd("huaend");
        OneShot{"Chainbox_B1", 2}.at(obj->square());
    }
}
