/*
 * Turns an avatar number into a sprite by using it as an index into a table of names, so
 * reordering the names changes the picture behind each number. Numbers such as -1 or 15 fall back
 * to entry 0.
 */
#include "core/settings/Heads.h"

Sprite headPicture(int head) {
    constexpr std::string_view names[headPictureCount] = {"Group 14397", "Group 14398", "Group 14399", "Group 14400",
                                                          "Group 14401", "Group 14402", "Group 14403", "Group 14404",
                                                          "Group 14405", "Group 14406", "Group 14407", "Group 14408",
                                                          "Layer 812",   "Layer 812-1", "Layer 815"};
    return Sprite::load("MainSceneTop/" + std::string(names[head >= 0 && head < headPictureCount ? head : 0]));
}
