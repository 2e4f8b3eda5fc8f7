#pragma once

#include <string>

#include "engine/scene/Component.h"

class Text;

/// Shows a short film before a level. Play waits until it is closed.
class FilmPanel : public Component {
public:
    Ref<Text> caption;
    Ref<Object> screen;

    /// A film is the animated template "Ogv/<moviename>.ogv". Without one, only the caption shows.
    void OpenMoviePlayer(const std::string& content, const std::string& moviename);
    void CloseMoviePlayer();
};
