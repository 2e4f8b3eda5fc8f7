/*
 * Sets off the board's visual effects, by a real swap or by direct calls to the EffectSpawner's
 * parts, and lets game time pass to see how they end. Effects run over many frames, so nearly
 * every check follows a wait or a step. CollectPlayCount tells how many goal tokens are still in
 * flight, and Is_CollectPlay must be false once they have landed. Each test enters a level first,
 * since the spawner, the controller and the goal panel are reached through it.
 */
#include "board/cells/CellObj.h"
#include "engine/ui/Text.h"
#include "pieces/JewelObj.h"
#include "play/PlayFixture.h"
#include "play/TargetObj.h"
#include "play/effects/BreakEffects.h"
#include "play/effects/EffectSpawner.h"
#include "play/effects/GoalFlights.h"
#include "play/effects/SpareEffects.h"
#include "play/effects/SpecialEffects.h"
#include "play/effects/WinEffects.h"
#include "support/BoardPlay.h"

class Effects : public PlayFixture {
protected:
    static EffectSpawner& spawner() { return *EffectSpawner::effect; }
    static std::string shownCount() { return TargetObj::target->countText(0)->text; }

    // Starts one flight through each of four entry points of GoalFlights, so the controller must
    // count 4 right afterwards.
    static void flyOneOfEach(int goal) {
        GoalFlights& flights = spawner().flights();
        flights.TargetMove(pieceAt(0, 0), {0, 0}, goal, {}, 0.2f);
        flights.BaomihuaTargetMove(pieceAt(0, 0), {1, 0}, goal, 0);
        flights.ObjTargetMove({2, 0}, GoalFlights::Token::Ice, goal);
        flights.TargetJiMove({3, 0}, goal);
    }
};

TEST_F(Effects, AMatchBurstsInItsColourAndIsCountedWhenItsTokensLand) {
    enter(twoMoves({{0, 10}}));
    // Taken before the match, to show later that landed tokens leave no objects behind in the
    // slot.
    const int slotChildren = TargetObj::target->slot(0)->childCount();
    game.run("swap 0 0 1 0\nuntil Fx_normalexp_0(Clone)#1\nwait 0.5");
    // A match of three sends off three tokens while the panel still reads 10. It drops to 10 - 3 =
    // 7 only when they have landed.
    EXPECT_EQ(controller().CollectPlayCount, 3);
    EXPECT_EQ(shownCount(), "10");

    game.wait(2);
    EXPECT_FALSE(controller().Is_CollectPlay);
    EXPECT_EQ(shownCount(), "7");
    EXPECT_EQ(TargetObj::target->slot(0)->childCount(), slotChildren);
}

TEST_F(Effects, AFlightEndsWhateverBecomesOfItsGoal) {
    enter(twoMoves({{0, 10}, {1, 10}}));
    // The goals vanish after all flights have ended, at once, or at two moments in mid-flight. In
    // each case the tokens must go and the count return to 0, or play would wait for them for
    // ever.
    for (const float goalLasts : {3.f, 0.f, 0.3f, 0.95f}) {
        // The pass before cleared the goals, so they are filled again from the level's own list.
        controller().Target = controller().GameInfo;
        flyOneOfEach(1);
        EXPECT_EQ(controller().CollectPlayCount, 4);
        game.wait(goalLasts);
        controller().Target.clear();
        // Breaking a pot with the goal list empty must neither fail nor start a flight that does
        // not end.
        spawner().breaks().PotBreaked({0, 0});
        game.run("wait 3\nexpect not Collect_Anim(Clone)\nexpect not Baomihua_Idle_02(Clone)");
        EXPECT_EQ(controller().CollectPlayCount, 0);
        EXPECT_FALSE(controller().Is_CollectPlay);
    }
}

TEST_F(Effects, ABrokenJamBottleSpreadsJamUnlessTheLevelIsWon) {
    enter(twoMoves());
    spawner().breaks().JamBottleBreaked({0, 0}, 0);
    spawner().breaks().JamBottleBreaked({3, 0}, 1);
    game.wait(0.5f);
    // Broken just before the win is set, with no frame in between, so its jam would be due only
    // after the win. Of the columns checked, only 0 and 1 hold jam, both from the first bottle;
    // the one broken with 1 at column 3 adds none.
    spawner().breaks().JamBottleBreaked({7, 0}, 0);
    controller().isWin = true;
    game.wait(0.5f);
    for (int x : {0, 1, 2, 3, 7}) EXPECT_EQ(liveBoard().cellIs({x, 0}, CellKind::Jam), x < 2) << x;
}

TEST_F(Effects, BurstsAmongManyAtOnceLeaveOutTheirRings) {
    enter(twoMoves());
    BreakEffects& breaks = spawner().breaks();
    // Fills rows of nine squares in a single frame. Of the 24 bursts the first 20 keep their ring
    // and the other 4 use the crowded template; the number after # counts from 1.
    for (int n = 0; n < 24; ++n) breaks.JewelCash({n % 9, n / 9}, 0);
    game.step();
    EXPECT_TRUE(game.isShown("Fx_normalexp_0(Clone)#20"));
    EXPECT_FALSE(game.isShown("Fx_normalexp_0(Clone)#21"));
    EXPECT_TRUE(game.isShown("Fx_crowdexp_0(Clone)#4"));
    EXPECT_FALSE(game.isShown("Fx_crowdexp_0(Clone)#5"));
    // Once those have played, a burst has its ring again.
    game.wait(1);
    breaks.JewelCash({4, 4}, 0);
    game.step();
    EXPECT_TRUE(game.isShown("Fx_normalexp_0(Clone)"));
    EXPECT_FALSE(game.isShown("Fx_crowdexp_0(Clone)"));
}

// Templates are named in code, where the content check cannot see them.
TEST_F(Effects, EveryEffectHasItsTemplateAndClearsUpAfterItself) {
    enter(twoMoves());
    const Vec2 pos(1, 0);
    const Ref<JewelObj> piece = pieceAt(1, 0);
    // Some effects attach to the piece and not to the spawner's parent, so the piece's own
    // children are counted as well.
    const int pieceChildren = piece->object().childCount();

    BreakEffects& breaks = spawner().breaks();
    SpecialEffects& specials = spawner().specials();
    for (int colour = 0; colour <= Colour::Eighth; ++colour) {
        breaks.JewelCash(pos, colour);
        specials.AddPowerAnim(colour, pos);
    }
    for (int n = 0; n < 6; ++n) {
        breaks.ChainboxCash(pos, n, 0);
        breaks.ChainboxCash(pos, n, 1);
        breaks.PizzaBreaked(piece, n);
        breaks.SodaBreaked(pos, n);
        breaks.SoapCash(pos, n);
        // The lowest value passed is 1, so the first two rounds do the same.
        breaks.HonnyCash(pos, std::max(n, 1));
        specials.UsePropBoom(n, pos);
        specials.PopUseAnim(n + 4, pos, Power::BOOM);
        spawner().celebration().PraiseAnim(n);
    }
    // Effects with the same parameters are called through one list of member pointers; a new one
    // that takes only a position can be added here.
    for (const auto effect : {&BreakEffects::PotBreaked, &BreakEffects::JewellockBreaked, &BreakEffects::QiqiuBreaked,
                              &BreakEffects::FoamBreaked, &BreakEffects::DarkCrash, &BreakEffects::IceCrash,
                              &BreakEffects::LockCrash, &BreakEffects::GuanziBreak})
        (breaks.*effect)(pos);
    for (const auto effect : {&BreakEffects::BubbleSoapCash, &BreakEffects::JamCash, &BreakEffects::PinggaiCrash})
        (breaks.*effect)(pos, 1);
    // This effect hands its object back and does not remove it, so the test destroys it after a
    // second.
    destroy(breaks.YaoshiCollect(pos), 1);
    specials.MGE(pos, {5, 5});
    specials.MGENext(pos, {5, 5});
    specials.HechengLightning(pieceAt(0, 0), piece, 0.5f);
    specials.HechengEnd(pos);
    // Runs the effect for a life of 2, 1 and 0, with a frame in between so that each is carried
    // out separately.
    for (piece->jewel.JewelLife = 2; piece->jewel.JewelLife >= 0; --piece->jewel.JewelLife) {
        breaks.Chainbox_BCash(piece);
        game.step();
    }

    SpareEffects& spares = spawner().spares();
    for (const auto effect :
         {&SpareEffects::JewelLockCrash, &SpareEffects::boom, &SpareEffects::MiniStar, &SpareEffects::StarWinEffect})
        (spares.*effect)(pos);
    spares.ScoreEff(50, pos);
    spares.FireArrow(pos, true);
    spares.SupFireArrow(pos, true);
    spares.BonusTime_MGE(Object::create("Target"));
    for (int i = 0; i < 25; ++i) spares.EnergyStar();
    spawner().celebration().BonusTime();

    // The wait outlasts the longest effect. The 25 energy stars must have lit the first bar's star
    // but not the second's.
    game.run("wait 5.5\nexpect Bar1/Star\nexpect not Bar2/Star");
    EXPECT_EQ(spawner().parent->childCount(), 0);
    EXPECT_EQ(piece->object().childCount(), pieceChildren);
}
