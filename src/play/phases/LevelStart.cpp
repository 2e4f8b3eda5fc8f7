/*
 * Prepares a level in stages. Creation sets an empty live board, the music, the background and a
 * hidden character; `begin` applies the rules of the level's set and starts the routine that
 * builds the map. `AfterInsMap` then shows the goals and the controls, and after a delay the
 * loading cover is lifted and the controller enabled.
 */
#include "play/phases/LevelStart.h"

#include "board/GribManager.h"
#include "board/JewelSpawner.h"
#include "boosters/BoosterBar.h"
#include "core/DataLoader.h"
#include "core/player/PLayerInfo.h"
#include "core/sound/MusicController.h"
#include "core/timers/TimeMgr.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "match/Supporter.h"
#include "multiboard/LongBoard.h"
#include "play/GameController.h"
#include "play/LevelGoals.h"
#include "play/PlayCharacters.h"
#include "play/effects/EffectSpawner.h"
#include "play/screen/FilmPanel.h"
#include "play/screen/PlayScreen.h"
#include "tutorial/AIGame.h"
#include "tutorial/PlayGuideCtrl.h"

COMPONENT(LevelStart) {
    FIELD(Up);
    FIELD(Down);
    FIELD(NpcPos);
}

namespace {

const std::string characterFolder = "EffectPref/Play/RuleList/";
/// Stands in when the level names no character, or one that does not exist.
const std::string heroine = "QWA";

constexpr int lastLevelWithoutSettings = 5;
constexpr float longBoardRowSeconds = 0.01f, longBoardRest = 0.5f;

/// A hammer given once, on the level that teaches it.
struct FreeHammer {
    int level;
    int lesson;
    // A pointer to a member lets each row name the `Player` counter it raises.
    int Player::* stock;
};
constexpr FreeHammer freeHammers[] = {
    {15, 2, &Player::SingleBoom},
    {23, 4, &Player::CRBoom},
    {32, 6, &Player::SplitBoom},
};
constexpr int hammerGiven = 3;

void giveFreeHammer(int level) {
    for (const FreeHammer& gift : freeHammers) {
        const std::string key = SaveKeys::numbered(SaveKeys::PropGUIDE_DATA, gift.lesson);
        // Any stored value but 0 blocks the gift, so replaying level 15 doesn't raise `SingleBoom`
        // again.
        if (gift.level != level || prefs::getInt(key) != 0) continue;
        prefs::setInt(key, hammerGiven);
        ++(DataLoader::player.*gift.stock);
        PlayerUtils::playerSave(DataLoader::player);
    }
}

void startMusic() {
    if (music().MusicState != MusicController::playMusic) return;
    music().InstantiateMusic();
    music().BG_play_one();
    // Leaving the `playMusic` state makes the next level skip this function and keep the running
    // track.
    music().MusicState = MusicController::keepMusic;
}

Sprite background(int half) {
    // Each scene owns two consecutive pictures: scene 3 uses 6 for the upper half and 7 for the
    // lower.
    return Sprite::findResource(fmt::format("SP/PlayBackground/{}", 2 * GameController::SceneIndex + half));
}

/// The film goes by the player's progress, not by the level being played.
void playFilmIfDue() {
    if (!GameController::isMainLevel() || AIGame::IsRunning()) return;
    for (const NewPlayerMovie& film : DataLoader::MyMovie) {
        if (film.level != DataLoader::player.Unlocklevel) continue;
        if (!film.name.empty()) inScene<FilmPanel>().OpenMoviePlayer(film.content, film.name);
        // The first entry for the unlocked level settles the matter, even when it has no name and
        // so plays nothing.
        return;
    }
}

void revealBoard() {
    GameController& game = controller();
    PlayScene::_play->Initialization();
    game.Loading->setActive(false);
    // The controller is enabled only after the screen is initialised, so its updates don't run on
    // a half-prepared scene.
    game.setEnabled(true);
    playFilmIfDue();
}

}  // namespace

void LevelStart::onCreate() {
    setLiveBoard(std::make_shared<ChildMap>());
    if (PLayerInfo::MapPlayer) startMusic();
    Up->sprite = background(0);
    Down->sprite = background(1);
    // A half whose picture wasn't found is switched off instead of being drawn without a sprite.
    for (const Ref<Image>& half : {Up, Down}) half->setEnabled(static_cast<bool>(half->sprite));
    createCharacter();
}

void LevelStart::createCharacter() {
    Ref<Object> original = findTemplate(characterFolder + GameController::RuleName);
    if (!original) original = loadTemplate(characterFolder + heroine);

    // The character is stored in the controller, through which the intro later switches it on.
    const Ref<Object> character = controller().NPC = instantiate(original, NpcPos->parent());
    character->setLocalPosition(NpcPos->localPosition());
    character->setLocalScale(NpcPos->localScale());
    character->child(0)->setActive(false);
    character->require<PlayRuleCtrl>()->SetLurraState(PlayRuleCtrl::StateList::enter);
    // It enters only when the intro asks for it, so the state is set here and the whole object
    // then hidden.
    character->setActive(false);
}

void LevelStart::begin() {
    EffectSpawner::effect->SetGold(controller().GoldGet);
    const std::shared_ptr<Plat> level = PLayerInfo::MapPlayer;
    // Without a chosen level no map is built; only the gold display has been refreshed by then.
    if (!level) return;

    if (AIGame::IsRunning()) {
        // An `AIGame` run gets no hints, and by this branch no free hammer either.
        Supporter::sp->setEnabled(false);
    } else if (level->Scene == Plat::mainSet) {
        if (GameController::isMainLevel()) giveFreeHammer(level->Level);
        if (level->Level <= lastLevelWithoutSettings && PlayGuideCtrl::_guide)
            PlayGuideCtrl::_guide->SettingBtn->setActive(false);
    }
    GribManager::cell->start(GribManager::cell->GribMapCreate(level->Name));
}

void LevelStart::AfterInsMap() {
    GameController& game = controller();
    game.NoSelect->setActive(false);
    game.goals().ShowTarget();
    game.UI->setActive(true);
    game.boosterBar().CheckTimelimitProp();

    // A long board runs to its far end behind the cover, so that the intro can scroll back over all of it.
    float delay = 0;
    if (GribManager::cell->isLongMap) {
        const int rows = game.LongMapCount * boardSize;
        JewelSpawner::spawn->longBoard().moveWholeJewel(longBoardRowSeconds, rows);
        // The delay covers the whole run plus a rest: 20 rows take 20 * 0.01 + 0.5 = 0.7 s. An
        // ordinary board keeps a delay of 0.
        delay = static_cast<float>(rows) * longBoardRowSeconds + longBoardRest;
    }
    TimeMgr::Wait(delay, revealBoard);
}
