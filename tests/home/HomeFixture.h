#pragma once

#include <gtest/gtest.h>

#include "core/DataLoader.h"
#include "drive/Home.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"

/// An object's rectangle in the world, turned or not.
inline Rect worldRect(const Ref<Object>& object) {
    const Rect local = object->rect();
    const Vec2 a(object->toWorld(Vec3(local.min, 0))), b(object->toWorld(Vec3(local.max, 0)));
    return {glm::min(a, b), glm::max(a, b)};
}

/// A player past the early guides, with the first tasks done.
class HomeFixture : public testing::Test {
protected:
    explicit HomeFixture(DriverOptions options = {}) : game(std::move(options)) { storePlayerAt(18, 7); }

    /// Comes home with whatever the test has done to `player`.
    void enter() {
        PlayerUtils::playerSave(player);
        enterHome(game);
        game.wait(1);
    }

    Driver game;
    Player& player = DataLoader::player;
};
