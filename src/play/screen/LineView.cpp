/*
 * Switches between playing and studying the board. Both buttons end in `setStudying`, which sets
 * every switch from one flag, so that leaving undoes what entering did.
 */
#include "play/screen/LineView.h"

#include "board/GribManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "match/Supporter.h"
#include "match/SwapInput.h"
#include "play/GameController.h"
#include "play/LevelGoals.h"
#include "tutorial/FingerCtrl.h"

COMPONENT(LineView) {
    FIELD(NormalMode_btn_l);
    FIELD(NormalMode_btn_r);
    HANDLER(UseLineMode);
    HANDLER(UseNormalMode);
}

namespace {

constexpr float hintAfter = 2;

}  // namespace

void LineView::UseLineMode() {
    // Leaving the view clears `Is_stop` and starts the machine, which is only right from a board at rest.
    GameController& game = controller();
    if (game.GameState != PlayState::PLAYING || game.Is_stop || !game.enabled()) return;

    setStudying(true);
    game.input().clearSelection();
    Supporter::sp->SP_DELAY = hintAfter;
    // The suggestion is stopped here because the supporter is switched off just before, and a hint
    // under way would otherwise stay on the board.
    Supporter::sp->StopSuggestionAnim();
    FingerCtrl::showGuidedLine();
}

void LineView::UseNormalMode() {
    setStudying(false);
}

void LineView::setStudying(bool studying) {
    GameController& game = controller();
    game.isNeedToGetSupporter = !studying;
    game.Is_stop = studying;
    game.setEnabled(!studying);
    Supporter::sp->setEnabled(!studying);
    GribManager::cell->MaskParent->setActive(!studying);
    game.LineMode_btn->setActive(!studying);
    for (const Ref<Object>& shown : {game.NoSelect, NormalMode_btn_l, NormalMode_btn_r}) shown->setActive(studying);

    // Only this mode has a pattern to show. While studying, the large map is filled completely and
    // stands in for the small one; leaving empties it again.
    if (game.GameType != GameMode::Map) return;
    game.goals().map->object().setActive(studying);
    game.goals().map->fillAmount = studying ? 1 : 0;
    game.goals().littlemap->setActive(!studying);
}
