#pragma once

#include <functional>

#include "engine/scene/Component.h"

/// The home scene's small messages.
class HomeNotices : public Component {
public:
    /// Tishi: a passing line of text.
    Ref<Object> levelTishi;
    /// Says that a room is locked.
    Ref<Object> roomunlock_;
    /// Asks before a gift of energy is claimed on a full bar.
    Ref<Object> tiShiKuang;
    Ref<Object> NoStar, QuitUI;
    /// Explains stars; the hint to tap on joins it after a moment.
    Ref<Object> clickStar, clickContinue;
    /// Says that the service has closed.
    Ref<Object> finishtest;
    /// Lianwang: being online. One says that there is no network, the other that the server did not answer.
    Ref<Object> lianwangtishi, FailConnect;
    /// The picture album's page. No button leads to it while the album is empty.
    Ref<Object> Illustration_UI;

    void onStart() override;
    void onUpdate() override;

    /// One of the messages that cover the screen is up.
    bool needsAnswer() const;
    void showTip(std::string_view text, float seconds = 1);
    /// Tells the player which level opens an activity.
    void showGate(int gate);
    void ShowRoomUnlock();
    /// "Yes" runs `de`. The box leaves by itself after three seconds.
    void HeartLimit(std::function<void()> de);
    void answerHeartLimit(bool yes);

    /// Shows the stars' tip; a tap anywhere closes it once it has been read for a second.
    void ClickStar();
    void CloseStar();
    /// The back key closes the tip as a tap on it would.
    void closeStarByBack();
    void BuyFurnitureLackOfStarOpen();
    void BuyFurnitureLackOfStarClose();
    void IllustrationUIShow();
    void IllustrationUIClose();
    /// The home's own question before quitting, which nothing opens: the settings' quit button and the back key
    /// ask the host's question, the game's one, and a "yes" here would ask that one again.
    void ExitOK() { QuitUI->setActive(true); }
    void cancelExit() { QuitUI->setActive(false); }
    void finishtestopen();
    void finishtestclose();
    void Nolianwang();
    void closelianwang();
    /// The map takes no taps while it shows.
    void FailConnectShow();
    void FailConnectHide();

private:
    /// Whether a tap on the stars' tip lets it go, with the hint that says so.
    void letStarGo(bool onTap);

    float levelTishiTime = 0, heartLimitTime_ = 0, starReadingLeft_ = 0;
    std::function<void()> claim_;
};
