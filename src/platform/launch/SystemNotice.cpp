/*
 * Shows the server's notices on tabs before the login is offered. deliver sends an empty reply to
 * NullSystemNotice and others to SystemNoticeOpen, which builds the tabs and selects the first.
 * Both paths lead to LoginChoice::offer, the second on closing; as offer acts once, reopening the
 * notices later does not restart the login.
 */
#include "platform/launch/SystemNotice.h"

#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/PlainText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "platform/DataBaseLoad.h"
#include "platform/launch/LoginChoice.h"

COMPONENT(SystemNotice) {
    FIELD(systemnotice);
    FIELD(content);
    FIELD(yeqianprefab);
    FIELD(message);
    FIELD(xiaolaba);
    HANDLER(SystemNoticeClose);
    HANDLER(GetSystemNotice);
}

namespace {

constexpr float viewHeight = 994;

}  // namespace

void SystemNotice::deliver(const List<SystemMessage>& messages) {
    // A reply that comes before LoadingDone is dropped, not kept for later.
    if (!DataBaseLoad::Data || !DataBaseLoad::Data->LoadingDone) return;
    if (messages.empty())
        DataBaseLoad::Data->notice().NullSystemNotice();
    else
        DataBaseLoad::Data->notice().SystemNoticeOpen(messages);
}

void SystemNotice::SystemNoticeOpen(const List<SystemMessage>& messages) {
    xiaolaba->setActive(true);
    systemnotice->setActive(true);
    // On reopening, old tabs left in the list would shift the new ones, and index i would no
    // longer find its own tab.
    for (const Ref<Object>& tab : messagebuttons_) destroyNow(tab);
    messagebuttons_.clear();

    for (int i = 0; i < messages.size(); ++i) {
        const Ref<Object> tab = instantiate(yeqianprefab, content);
        tab->name = toText(i);
        for (const Ref<Text>& title : tab->allInChildren<Text>()) title->text = outsideText(messages[i].title);
        // The listener outlives the messages argument, so it holds its own copy of the text.
        tab->at<Button>("Blue")->onClick.addListener([this, i, text = messages[i].message] { select(i, text); });
        messagebuttons_.add(tab);
    }
    // Needs at least one message, which deliver has made sure of.
    select(0, messages.first().message);
}

void SystemNotice::select(int tab, const std::string& text) {
    message->text = outsideText(text);
    Object& page = message->object();
    // Measured after the new text is set, since the page's size and the scrolling depend on it.
    const float height = message->preferredHeight();
    ScrollView& view = *page.parent()->require<ScrollView>();
    view.stopMovement();
    // Only a text that fills the view scrolls: a height of 1500 gives a page of 1500, while 600
    // gives a fixed page of 994.
    view.setEnabled(height >= viewHeight);
    page.setSize({page.size().x, std::max(height, viewHeight)});
    page.setAnchoredPosition({0, 0});

    for (int i = 0; i < messagebuttons_.size(); ++i) {
        // The click listener sits on "Blue", so the selected tab, showing "Yellow", offers nothing
        // to press.
        messagebuttons_[i]->at("Yellow")->setActive(i == tab);
        messagebuttons_[i]->at("Blue")->setActive(i != tab);
    }
}

void SystemNotice::SystemNoticeClose() {
    systemnotice->setActive(false);
    DataBaseLoad::Data->login().offer();
}

void SystemNotice::NullSystemNotice() {
    DataBaseLoad::Data->login().offer();
    xiaolaba->setActive(false);
}

void SystemNotice::GetSystemNotice() {
    Protocal::GetSystemNotice();
    // Does not wait for the reply, so a slow or lost one cannot hold up the login.
    DataBaseLoad::Data->login().offer();
}
