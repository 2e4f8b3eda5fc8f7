#pragma once

#include "engine/scene/Component.h"
#include "net/protocal/VersionServer.h"

class Text;

/// The launch scene's notices, one on each tab. Every way out of it leads to the login choice.
class SystemNotice : public Component {
public:
    Ref<Object> systemnotice;
    /// The row of tabs, and yeqian: the template of one.
    Ref<Object> content, yeqianprefab;
    /// Its parent is the scroll view.
    Ref<Text> message;
    /// Xiao laba: the megaphone that opens the notices again.
    Ref<Object> xiaolaba;

    /// For the server's reply; it does nothing once the launch scene is gone. An empty list is no notice.
    static void deliver(const List<SystemMessage>& messages);

    void SystemNoticeOpen(const List<SystemMessage>& messages);
    void SystemNoticeClose();
    void NullSystemNotice();
    /// The megaphone's button.
    void GetSystemNotice();

private:
    void select(int tab, const std::string& text);

    List<Ref<Object>> messagebuttons_;
};
