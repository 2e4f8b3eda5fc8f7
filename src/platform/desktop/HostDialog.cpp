#include "platform/desktop/HostDialog.h"

#include <utility>

#include "engine/base/Statics.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Frame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PlainText.h"
#include "engine/ui/Text.h"

COMPONENT(HostDialog) {
    FIELD(title);
    FIELD(body);
    FIELD(countdown);
    FIELD(note);
    FIELD(icon);
    FIELD(buttons);
}

void HostDialog::open(const Question& question) {
    const Ref<Object> dialog = instantiate(loadTemplate("platform/HostDialog"));
    dialog->name = "Host";
    scenes::keep(*dialog);
    dialog->require<HostDialog>()->present(question);
}

namespace {

/// Only the dialog opened last hears the back key, while it stands.
Ref<HostDialog> front;
const statics::Reset forgetFront(statics::Order::Features, statics::restore(front));

}  // namespace

void HostDialog::present(const Question& question) {
    front = this;
    openedIn_ = frame::count();
    title->text = question.title;
    body->text = outsideText(question.text);
    note->text = question.note;
    icon->sprite = Sprite::load(question.icon);
    for (int i = 0; i < question.choices.size(); ++i) {
        const Choice& choice = question.choices[i];
        if (i == 0 && question.countdownSeconds > 0) {
            // The counted choice keeps its place in the list but its button is never set up, so
            // the second choice still gets the second button.
            start(countDown(question.countdownSeconds, choice));
            continue;
        }
        Object& button = *buttons[i];
        button.name = choice.name;
        button.setActive(true);
        button.at<Text>("Text")->text = choice.label;
        button.require<Button>()->onClick.addListener([this, choice] { choose(choice); });
    }
    // An onBack that names no choice leaves onBack_ unset, and onUpdate then ignores the key.
    const int back = question.choices.indexIf([&](const Choice& choice) { return choice.name == question.onBack; });
    if (back >= 0) onBack_ = question.choices[back];
}

void HostDialog::onUpdate() {
    // The press that asked the question is not its answer.
    const bool inFront = !front || front == this;
    if (onBack_ && inFront && frame::count() != openedIn_ && input::rawBackPressed()) choose(*onBack_);
}

void HostDialog::choose(const Choice& choice) {
    // The first answer wins: a button pressed as the countdown ends must not run a second action.
    if (std::exchange(answered_, true)) return;
    destroy(object());
    if (choice.action) choice.action();
}

// Takes the choice by value, as the routine outlives the question that present was given. With 3
// seconds it shows 3, 2 and 1, then chooses.
Routine HostDialog::countDown(int seconds, Choice choice) {
    for (; seconds > 0; --seconds) {
        countdown->text = fmt::format("{} 秒后结束", seconds);
        co_await waitRealSeconds(1);
    }
    choose(choice);
}
