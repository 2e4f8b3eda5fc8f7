#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"

class Image;
class Text;

/// A panel of the stand-in host. It is marked as simulated, outlives scenes and takes all input while open.
class HostDialog : public Component {
public:
    struct Choice {
        /// The name of its button, by which a script can also choose it.
        std::string name;
        std::string label;
        std::function<void()> action;
    };
    struct Question {
        std::string title, icon, text;
        /// At most three, green, blue and grey in turn: where one answer is the safe one, it goes first.
        List<Choice> choices;
        /// With a countdown the first choice has no button, and is made when the time is up.
        int countdownSeconds = 0;
        /// The name of the choice that the back key makes, as a desktop's dialog takes its escape key; none if empty.
        std::string onBack;
        /// A line below the text that its length never pushes out, such as a price.
        std::string note;
    };

    Ref<Text> title, body, countdown, note;
    Ref<Image> icon;
    List<Ref<Object>> buttons;

    static void open(const Question& question);

    void onUpdate() override;

private:
    void present(const Question& question);
    void choose(const Choice& choice);
    Routine countDown(int seconds, Choice choice);

    std::optional<Choice> onBack_;
    long openedIn_ = 0;
    bool answered_ = false;
};
