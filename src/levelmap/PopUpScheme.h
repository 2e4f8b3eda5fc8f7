#pragma once

class Object;

/// Paint the level pop-up's window: "blue" is its everyday look, pink that of hard and jigsaw levels.
void SetPopUIColorBlue(Object& window);
void SetPopUIColorPink(Object& window);
