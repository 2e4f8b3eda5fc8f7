#include "core/DataLoader.h"
#include "drive/Command.h"
#include "drive/Targets.h"
#include "drive/journey/Traveller.h"
#include "engine/render/Screen.h"

namespace {

const Player& player() {
    return DataLoader::player;
}

void play(Driver& game, const Arguments& words) {
    const int level = words.integer(0);
    Traveller(game).playUntil([level] { return player().Unlocklevel > level; });
    game.print(fmt::format("level {}, {} tasks done, {} stars, {} coins", player().Unlocklevel,
                           player().CurMission.size(), player().star, player().soap));
}

void earn(Driver& game, const Arguments& words) {
    Traveller(game).playUntil([coins = words.integer(0)] { return player().soap >= coins; });
}

/// Drags a list until the target is well in view: a row below the middle comes up, and a tab off either side comes in
/// along its own strip.
void scrollTo(Driver& game, const Arguments& words) {
    constexpr int mostDrags = 30;
    const Vec2 size = screen::size();
    const Ref<Object> target = game.find(words.rest());
    const auto place = [&] { return targets::screenPosition(*target); };
    // A tab beside the strip's window is hidden or covered there, even on a screen wide enough to show it; a row below
    // a list's window, in the lower part of the screen, is for the upward drags.
    const auto outside = [&](Vec2 at) {
        if (at.x < size.x * 0.15f || at.x > size.x * 0.85f) return true;
        try {
            targets::pointToTap(*target);
            return false;
        } catch (const Error&) {
            return at.y > size.y * 0.45f;
        }
    };
    if (outside(place())) {
        for (int drags = 0; outside(place()) && drags < mostDrags; ++drags) {
            const Vec2 before = place();
            const float way = before.x > size.x / 2 ? -1.f : 1.f;
            // From near the middle of the strip, where a wide screen still has it.
            game.drag({size.x * (0.5f - 0.1f * way), before.y}, {size.x * (0.5f + 0.25f * way), before.y}, 0.5f);
            game.wait(0.5f);
            if (std::abs(place().x - before.x) < 1) break;
        }
        return;
    }
    const Vec2 low = size * Vec2(0.5f, 0.3f), high = size * Vec2(0.5f, 0.45f);
    float height = place().y;
    for (int drags = 0; height < low.y && drags < mostDrags; ++drags) {
        game.drag(low, high, 1);
        game.wait(1);
        const float before = std::exchange(height, place().y);
        if (height < before + 1) break;
    }
}

/// Runs the rest of the line, and waits for the purse to show its price or its yield.
void expectCoins(Driver& game, const Arguments& words) {
    const int wanted = player().soap + words.integer(0);
    game.run(words.rest(1), "coins");
    game.waitUntil([&] { return player().soap == wanted; }, fmt::format("a purse of {} coins", wanted));
}

const DriverCommand commands[] = {
    {"play LEVEL", "plays on as a player would until LEVEL is won and the stars are spent; ends at home", play},
    {"earn COINS", "like play, until the player has that many coins", earn},
    {"lose", "plays on badly until a level is lost; ends at the offer to continue",
     [](Driver& game, const Arguments&) { Traveller(game).loseALevel(); }},
    {"win", "plays the open level as a player would, who continues or starts again when it is lost, until it is won",
     [](Driver& game, const Arguments&) { Traveller(game).winThisLevel(); }},
    {"scroll PATH", "drags a list until that row, or that tab, is well in view", scrollTo},
    {"coins CHANGE LINE", "runs the line, which must change the player's coins by that much", expectCoins},
};

}  // namespace
