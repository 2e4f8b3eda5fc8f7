#include "play/screen/FilmPanel.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "play/GameController.h"

COMPONENT(FilmPanel) {
    FIELD(caption);
    FIELD(screen);
    HANDLER(CloseMoviePlayer);
}

void FilmPanel::OpenMoviePlayer(const std::string& content, const std::string& moviename) {
    caption->text = content;
    destroyChildren(screen);
    const Ref<Object> film = findTemplate("Ogv/" + moviename + ".ogv");
    screen->setActive(static_cast<bool>(film));
    if (film) instantiate(film, screen);
    controller().setEnabled(false);
    object().setActive(true);
}

void FilmPanel::CloseMoviePlayer() {
    object().setActive(false);
    controller().setEnabled(true);
}
