#pragma once

#include "board/JewelSpawner.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "play/PlayFixture.h"
#include "tutorial/BoardFinger.h"
#include "tutorial/PlayGuideCtrl.h"

class LessonFixture : public PlayFixture {
protected:
    static PlayGuideCtrl& guide() { return *PlayGuideCtrl::_guide; }

    static List<GridPos> markedSquares() {
        List<GridPos> squares;
        for (const Ref<Object>& mark : guide().markList)
            if (mark->name.starts_with("SquareMark")) squares.add(GridPos(mark->localPosition()));
        return squares;
    }

    /// Drags the way the finger slides, and waits for the board.
    void followFinger() {
        const Ref<finger> hand = game.find("Finger(Clone)")->require<finger>();
        levels::swap(game, hand->pos1, hand->pos2);
        levels::settle(game);
    }

    /// Taps where the button is, whether or not it listens.
    void tapOver(const Ref<Object>& button) {
        game.tapAt(Camera::main()->worldToScreen(Vec2(button->position())));
        game.wait(0.5f);
    }
};
