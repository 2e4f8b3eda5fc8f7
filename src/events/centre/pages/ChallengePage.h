#pragma once

#include "engine/base/Math.h"

struct ActivityObj;

/// How a centre page that leads to an activity of its own looks: its picture, and the word on its button.
struct ChallengeLook {
    const char* picture;
    const char* word;
    Vec2 wordSize;
    Vec3 wordPlace;
};

/// Clears the centre's page area and builds such a page there for the entry: its description, its help, and the
/// pulsing button, which runs `challenge`.
void showChallengePage(const ActivityObj& entry, const ChallengeLook& look, void (*challenge)());
