/*
 * Pays for the win as soon as the screen starts, then plays a timed sequence that clears the
 * board, walks the character to the stage, shows the star and brings out the buttons. The steps
 * are separate timers set in onStart and don't wait for each other, so a change to one duration
 * has to be matched in the start times of the others. Paying first means that an interrupted
 * sequence costs the player nothing, and that the later steps see the new Unlocklevel. showButtons
 * sets is_end, without which the exits do nothing.
 */
#include "play/win/WinUI.h"

#include "board/JewelSpawner.h"
#include "board/cells/CellObj.h"
#include "core/DataLoader.h"
#include "core/player/PLayerInfo.h"
#include "core/sound/SoundController.h"
#include "core/timers/Func.h"
#include "core/timers/Ulti.h"
#include "engine/anim/Figure.h"
#include "engine/anim/Tween.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "events/milestones/AfterWinTrack.h"
#include "platform/DataBaseLoad.h"
#include "play/GameController.h"
#include "play/PlayCharacters.h"
#include "play/Timer.h"
#include "play/effects/EffectSpawner.h"
#include "play/win/CoinCountUp.h"
#include "play/win/WinRewards.h"
#include "social/cash/RedPacket.h"

COMPONENT(WinUI) {
    FIELD(Star);
    FIELD(StarShow);
    FIELD(GoldIcon);
    FIELD(Tips);
    FIELD(Gold);
    FIELD(fenxiangSoap);
    FIELD(HongBaoFather);
    FIELD(firework);
    FIELD(counters);
    FIELD(perch);
    OPTIONAL_FIELD(Stargold);
    OPTIONAL_FIELD(StarBack);
    HANDLER(Next);
    HANDLER(Back);
    HANDLER(Share);
}

namespace {

constexpr float walkSeconds = 2.3f;

Figure& character() {
    return *controller().NPC->require<Figure>();
}

/// The pieces go at once, and the cells in a wave from the left.
void foldBoardAway() {
    EffectSpawner::effect->parent->setActive(false);
    JewelSpawner::spawn->JewelParent->setActive(false);
    for (GridPos pos : allSquares) {
        const Ref<CellObj> cell = liveBoard().GribCellObj(pos);
        if (!cell) continue;
        // Each column starts 0.1 s after the one to its left: x = 3 waits 0.3 s.
        Func::CallAnim(0.1f * pos.x, cell->object(), "Missing");
        // These children are switched off at once and don't take part in the wave.
        for (const char* name : {"Fx_cut(Clone)", "Lvdai_z(Clone)", "Lvdai(Clone)", "Maozi(Clone)"})
            if (const Ref<Object> child = cell->find(name)) child->setActive(false);
    }
    Func::DelayedSetable(1.1f, Timer::timer->MapDouDong, false);
}

}  // namespace

int WinUI::getGameScore(int playerscore, float gametime) {
    // The sign of the time is ignored and its fraction dropped: a score of 1000 with -12.7 s gives
    // 1000 + 12 * 500 = 7000.
    return playerscore + static_cast<int>(std::abs(gametime)) * 500;
}

int WinUI::starsFor(int score) {
    return score >= 80000 ? 3 : score >= 60000 ? 2 : 1;
}

bool WinUI::offersAdvertBonus() {
    // The server's switch is needed in any case. Beyond it, the player must have unlocked more
    // than level 6, or is_triple must be set.
    return DataBaseLoad::IsGGshuangbei &&
           (DataLoader::player.Unlocklevel > firstHomecoming || DataBaseLoad::_baninfo.is_triple != 0);
}

void WinUI::onStart() {
    GameController& game = controller();
    game.SkipTheSettlement->setActive(false);
    if (!game.Is_AI) PLayerInfo::Info->Score = game.Score;
    playerScore = getGameScore(game.Score, Timer::timer->GameTime);
    for (const Ref<Object>& page : object().parent()->children())
        if (page != Ref(&object())) page->setActive(false);
    Gold->text = toText(game.GoldGet);
    WinRewards::grant(game.GoldGet);

    // Playing time, not nominal length: an animation of 2 s at timeScale 2 takes 1 s, which puts
    // the star at 4.6 s and the buttons at 6.5 s.
    const float exitLength = character().animationLength(codeOf(PlayRuleCtrl::StateList::exit)) / character().timeScale;
    TimeMgr::Wait(1, [this] { clearStage(); });
    TimeMgr::Wait(2, [this] { walkToStage(); });
    // Starts as the walk ends, at 2 + 2.3 = 4.3 s.
    TimeMgr::Wait(2 + walkSeconds, [] { character().play("shengli"); });
    TimeMgr::Wait(3.6f + exitLength, [this] { revealStar(); });
    TimeMgr::Wait(5.5f + exitLength, [this] { showButtons(); });
}

// Shows nothing, despite its name: it returns the badge that holds the coin number.
Ref<Object> WinUI::showSoap() const {
    return Gold->object().parent();
}

Ref<Object> WinUI::button(std::string_view name) const {
    return Tips->child(0)->at(name);
}

// Two buttons take 2 * 440 + 50 = 930 and three 3 * 310 + 2 * 25 = 980, so the row stays about as
// wide. Only "Share" is shown or hidden here; the other two are just resized, so a call after
// chooseButtons keeps its choice.
void WinUI::showDoubleOffer(bool shown) {
    // Three buttons share the row that two fill alone.
    constexpr float alone = 440, shared = 310, aloneSpacing = 50, sharedSpacing = 25;
    button("Share")->setActive(shown);
    for (const char* name : {"Back", "Share", "Next"}) {
        const Ref<Object> each = button(name);
        each->setSize({shown ? shared : alone, each->size().y});
    }
    Tips->child(0)->require<RowLayout>()->spacing = Vec2(shown ? sharedSpacing : aloneSpacing);
}

void WinUI::pointAt(std::string_view name) {
    // Shown as well as pointed at, because OpenXianJinHongBao hides "Back" until the packet is
    // taken.
    button(name)->setActive(true);
    button(name)->at("Arrow")->setActive(true);
}

void WinUI::clearStage() {
    GameController& game = controller();
    // One star for a main level, matching what WinRewards has added, so the counter starts from
    // the number before the win.
    CoinCountUp::showCounters(game.GoldGet, GameController::isMainLevel() ? 1 : 0);
    counters->setActive(false);
    foldBoardAway();

    // Moved out before Xichenqi is switched off, as a child of it would vanish too.
    showSoap()->setParent(game.Xichenqi->parent());
    game.Xichenqi->setActive(false);
    tween::moveTo(showSoap(), at("BadgePlace")->position(), 0.8f, {.ease = Ease::InOutCubic});

    // Disabled so that it doesn't compete with the animations this screen plays on the same
    // character.
    game.NPC->require<PlayRuleCtrl>()->setEnabled(false);
    game.NPC->setLocalRotation(Vec3(0));
    character().play("huxi", true);
}

void WinUI::walkToStage() {
    GameController& game = controller();
    tween::scaleTo(perch, Vec3(0), 0.4f, {.ease = Ease::InBack});
    // The heap appears 2.3 * 0.7 = 1.61 s into the walk.
    Func::DelayedSetable(walkSeconds * 0.7f, GoldIcon, true);
    character().play("walk");
    Ulti::MoveTo(game.NPC, Vec2(game.NpcTargetPos->localPosition()), walkSeconds);
    tween::scaleTo(game.NPC, {120, 120, 1}, walkSeconds, {.ease = Ease::InSine});
    if (GameController::isMainLevel()) Timer::timer->afterWinTrack().ShowAfterWin();
}

void WinUI::revealStar() {
    // Other levels win no star, so their heap of coins stays.
    if (!GameController::isMainLevel()) return;
    GoldIcon->setActive(false);
    StarShow->setActive(true);
    sounds().WinStar();
}

void WinUI::showButtons() {
    is_end = true;
    Tips->setActive(true);
    showDoubleOffer(offersAdvertBonus());
    if (GameController::isMainLevel()) {
        StarShow->setActive(false);
        Star->setActive(true);
        button("Back")->at<Text>("Text")->text = "返回家园";
        chooseButtons(DataLoader::player.Unlocklevel);
    } else {
        // "Next" leads on through the main levels, so after any other level the way out is "Back".
        button("Next")->setActive(false);
    }
}

void WinUI::chooseButtons(int unlocked) {
    // At 5 there is only "Next", with an arrow; at 6 and 10 only "Back"; at 7 both. Past the last
    // row of MyData there is no level to go on to, and "Back" remains.
    const bool goesOn = !isAnyOf(unlocked, firstHomecoming, secondHomecoming) && unlocked <= DataLoader::MyData.size();
    button("Next")->setActive(goesOn);
    button("Back")->setActive(!goesOn || unlocked > firstHomecoming);
    if (goesOn && unlocked < firstHomecoming) pointAt("Next");
    if (unlocked != firstHomecoming) return;
    if (RedPacket::waits())
        OpenXianJinHongBao();
    else
        pointAt("Back");
}

void WinUI::OpenXianJinHongBao() {
    // Hidden while the packet is open, so that the player takes it before going home.
    button("Back")->setActive(false);
    const Ref<RedPacket> packet = RedPacket::show(HongBaoFather);
    packet->onTaken = [this, packet] {
        packet->object().setActive(false);
        pointAt("Back");
    };
}

// `star` must not exceed the length of either list. Three stars take 0.6 + 3 * 0.4 = 1.8 s.
Routine WinUI::StarAnimation(int star) {
    co_await waitSeconds(0.6f);
    for (int i = 0; i < star; ++i) {
        Stargold[i]->setActive(true);
        StarBack[i]->setActive(false);
        sounds().WinStar();
        co_await waitSeconds(0.4f);
    }
}
