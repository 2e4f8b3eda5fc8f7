#pragma once

#include "engine/scene/Component.h"

class Toggle;

/// The launch scene's way into the game: its buttons, the channel's login and the resuming of a WeChat session.
class LoginChoice : public Component {
public:
    Ref<Object> StartButton;
    /// The row that only the channels with a WeChat login show.
    Ref<Object> Play;
    /// Denglu: the holders of the start button and of the WeChat button.
    Ref<Object> denglu, WXdenglu;
    /// Stands in for both while a session is resumed.
    Ref<Object> wxMask;
    Ref<Toggle> useragree;
    /// A tip, with its text at "Image/Text".
    Ref<Object> connecting;

    /// Only the first call does anything.
    void offer();

    /// Starts the game, once, if the choice is on offer and the agreement accepted.
    void SetLoadNexeScene();
    void SetLoadNexeSceneByWeixin();
    /// The switch-account button.
    void ChangeWeiXinID();

    /// Tishi: shows the tip for half a second. Nothing calls these two yet: the launch screen has no step that needs
    /// a tip.
    void connectTishiOpen(const std::string& str);
    void connectTishiClose();

private:
    void ShowWeixINIdMask();
    void resumeSession();
    void showMask(bool shown);

    enum class Stage { Loading, Offered, Leaving };
    Stage stage_ = Stage::Loading;
};
