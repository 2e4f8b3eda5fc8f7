#include "platform/desktop/HostDialog.h"

#include <utility>

#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PlainText.h"
#include "engine/ui/Text.h"

COMPONENT(HostDialog) {
    FIELD(title);
    FIELD(body);
    FIELD(countdown);
    FIELD(icon);
    FIELD(buttons);
}

void HostDialog::open(const Question& question) {
    const Ref<Object> dialog = instantiate(loadTemplate("platform/HostDialog"));
    dialog->name = "Host";
    scenes::keep(*dialog);
    dialog->require<HostDialog>()->present(question);
}

void HostDialog::present(const Question& question) {
    title->text = question.title;
    body->text = outsideText(question.text);
    icon->sprite = Sprite::load(question.icon);
    for (int i = 0; i < question.choices.size(); ++i) {
        const Choice& choice = question.choices[i];
        if (i == 0 && question.countdownSeconds > 0) {
            start(countDown(question.countdownSeconds, choice));
            continue;
        }
        Object& button = *buttons[i];
        button.name = choice.name;
        button.setActive(true);
        button.at<Text>("Text")->text = choice.label;
        button.require<Button>()->onClick.addListener([this, choice] { choose(choice); });
    }
}

void HostDialog::choose(const Choice& choice) {
    if (std::exchange(answered_, true)) return;
    destroy(object());
    if (choice.action) choice.action();
}

Routine HostDialog::countDown(int seconds, Choice choice) {
    for (; seconds > 0; --seconds) {
        countdown->text = fmt::format("{} 秒后结束", seconds);
        co_await waitRealSeconds(1);
    }
    choose(choice);
}
