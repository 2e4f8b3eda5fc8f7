/*
 * Shows a caption with an animated film in place of play: opening switches the game controller
 * off, and closing switches it on again.
 */
#include "play/screen/FilmPanel.h"

#include "core/screen/PanelMotion.h"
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
    // The film of an earlier opening goes first, so that two never share the screen.
    destroyChildren(screen);
    const Ref<Object> film = findTemplate("Ogv/" + moviename + ".ogv");
    screen->setActive(static_cast<bool>(film));
    if (film) instantiate(film, screen);
    controller().setEnabled(false);
    panels::open(Ref(&object()), {.plays = false});
}

void FilmPanel::CloseMoviePlayer() {
    panels::hide(Ref(&object()));
    controller().setEnabled(true);
}
