#pragma once

#include "engine/http/Http.h"
#include "engine/scene/Scenes.h"
#include "home/HomeFixture.h"

/// Runs the claim's script at home, leaves the home scene before the server answers, and returns the record as it was
/// saved once the answer has come.
inline Player claimThenLeave(Driver& game, const std::string& claim) {
    {
        const http::HeldReplies held("save");
        game.run(claim + "\nwait 0.5");
        scenes::loadText("Elsewhere", "<scene><Camera name='Camera'/></scene>");
        game.wait(0.5f);
    }
    game.wait(0.5f);
    return PlayerUtils::Load();
}
