#pragma once

#include "engine/scene/Component.h"

class Text;

/// The win screen. Showing its object pays, saves and starts the victory sequence, which ends with the buttons.
class WinUI : public Component {
public:
    /// The star that was won, and its entrance.
    Ref<Object> Star, StarShow;
    /// The heap of coins that stands there until the star comes.
    Ref<Object> GoldIcon;
    /// Holds "Buttons/Back", "Buttons/Next" and the advert button "Share".
    Ref<Object> Tips;
    /// The coins won: the number on the vacuum cleaner's badge, which this screen takes over.
    Ref<Text> Gold;
    /// Fenxiang: the badge of the advert bonus.
    Ref<Object> fenxiangSoap;
    Ref<Object> HongBaoFather;
    Ref<Object> firework;
    /// What of the head-up display makes way: the steps and goals, and the character's place beside them.
    Ref<Object> counters, perch;
    /// A row of lit and unlit stars for `StarAnimation`; the scene has none.
    List<Ref<Object>> Stargold, StarBack;

    /// The buttons have appeared; one of them has been taken.
    bool is_end = false, is_finish = false;
    int playerScore = 0;

    static int getGameScore(int playerscore, float gametime);
    /// The rating of a score, from 1 to 3. A win earns at most one star, whatever the score, so the screen never
    /// asks for it.
    static int starsFor(int score);
    /// Whether "Next" is followed by an advert once the player has unlocked that level.
    static bool hasInterstitial(int unlockedLevel);
    /// Whether the server lets the screen offer double coins for an advert.
    static bool offersAdvertBonus();

    void Next();
    void Back();
    /// Asks for the advert that doubles the coins.
    void Share();
    /// That advert has been watched: pays the coins once more, and shows them beside those won.
    void ShowGuangGaoReward();
    void OpenXianJinHongBao();
    /// Lights the first `star` stars one by one. The screen shows the one star that a win earns by `Star`, so
    /// nothing starts it.
    Routine StarAnimation(int star);

    void onStart() override;

private:
    /// Values of `Player::Unlocklevel` at which a newcomer is sent home, to see what has opened there.
    static constexpr int firstHomecoming = 6, secondHomecoming = 10;

    Ref<Object> showSoap() const;
    Ref<Object> button(std::string_view name) const;
    /// The advert's offer to double the coins, in the middle of the row of buttons.
    void showDoubleOffer(bool shown);
    void pointAt(std::string_view name);

    void clearStage();
    void walkToStage();
    void revealStar();
    void showButtons();
    void chooseButtons(int unlocked);

    Routine leave(void (WinUI::*exit)());
    float endAni();
    void gotonext();
    void goHome();
};
