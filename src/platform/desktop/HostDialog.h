#pragma once

#include <functional>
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
        /// At most three.
        List<Choice> choices;
        /// With a countdown the first choice has no button, and is made when the time is up.
        int countdownSeconds = 0;
    };

    Ref<Text> title, body, countdown;
    Ref<Image> icon;
    List<Ref<Object>> buttons;

    static void open(const Question& question);

private:
    void present(const Question& question);
    void choose(const Choice& choice);
    Routine countDown(int seconds, Choice choice);

    bool answered_ = false;
};
