/*
 * Repaints one window in either of two looks by walking two constant tables, one of sprites and
 * one of text edge colours. Both public functions run the same painter, and each row carries both
 * looks, so one look can be laid over the other and no listed element keeps anything of the
 * former.
 */
#include "levelmap/PopUpScheme.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

template <class Look>
struct Element {
    const char* path;
    Look blue, pink;
};

/// Sprites of the atlas "MainSceneTop".
constexpr Element<const char*> pictures[] = {
    {"type03/top", "Layer 9", "pinkLayer 10"},        {"type03/middle", "Layer 8", "pinkLayer 6"},
    {"type03/bottom", "Layer 12", "pinkLayer 11"},    {"../Back/Close", "Group 11", "x555"},
    {"Play/Play", "Group 55", "pinkbutton"},          {"LevelInformation", "Layer 2431", "Layer 1320"},
    {"LevelInformation/Image", "map4", "Layer 1323"}, {"LevelInformation/Image (1)", "map4", "Layer 1323"},
};

constexpr Element<unsigned> textEdges[] = {
    {"type03/top/Text", 0xa8301f, 0x5d2499},
    {"Play/Play/Text (2)", 0x2f7d1c, 0xa81f62},
    {"Play/Play/Cost/Text", 0x2f7d1c, 0xa81f62},
};

void paint(Object& window, bool isPink) {
    for (const auto& [path, blue, pink] : pictures)
        window.at<Image>(path)->sprite = Sprite::load(std::string("MainSceneTop/") + (isPink ? pink : blue));
    for (const auto& [path, blue, pink] : textEdges) {
        Text& label = *window.at<Text>(path);
        // Outline and shadow always share one colour, and the fill of the text is left as it is.
        label.outline = label.shadow = Color::hex(isPink ? pink : blue);
    }
}

}  // namespace

void SetPopUIColorBlue(Object& window) {
    paint(window, false);
}

void SetPopUIColorPink(Object& window) {
    paint(window, true);
}
