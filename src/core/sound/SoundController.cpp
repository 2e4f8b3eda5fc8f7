/*
 * Plays the game's effects through one audio source, as overlapping one-shots or as a single loop
 * for the long middle part of a clear. Guarded effects first ask pass(), which refuses a repeat
 * until its cooldown, counted down in onUpdate, has run out. The loop state lives in the source
 * itself, so startLoop, finishLoop and the hook for leaving a scene all read or reset the same
 * flag.
 */
#include "core/sound/SoundController.h"

#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"
#include "engine/ui/Control.h"
#include "play/GameController.h"

namespace {

constexpr int cascadeSounds = 7;

bool bonusIsSkipped() {
    return GameController::action && GameController::action->tiaoguo;
}

/// One-shots alone do not count: a clear's own start is still sounding when its loop is due.
bool isLooping(const AudioSource& source) {
    return source.loop && source.isPlaying();
}

void endLoop(AudioSource& source) {
    source.stop();
    // The flag must go with the loop: one-shots also count as playing, so with it still set
    // isLooping() would take the next one for a loop and startLoop() would refuse to begin.
    source.loop = false;
}

// The player outlives a level that is left in the middle of a clear.
const bool endsLoopWithScene = frame::addHook(frame::Phase::SceneLeft, [] {
    // The hook is registered at program start and may run before a player exists, hence the null
    // check. It tests the flag alone, so a loop that is not sounding at that moment is ended too.
    const Ref<SoundController>& player = SoundController::Sound;
    if (player && player->audiosource->loop) endLoop(*player->audiosource);
});

}  // namespace

SoundController& sounds() {
    if (!SoundController::Sound) AudioPlayer::createAll();
    return *SoundController::Sound;
}

void SoundController::onCreate() {
    // A surplus copy leaves here, before it touches the shared click handler.
    if (!takeOffice(Sound, audioKeys::sound)) return;
    // The handler goes through sounds() and captures no object, so it does not depend on this one
    // staying alive.
    Control::clickSound = [] { sounds().Click(); };
}

void SoundController::onUpdate() {
    for (float& cooldown : cooldowns_)
        if (cooldown > 0)
            cooldown -= frame::stepSeconds;  // Unscaled, or a paused level's buttons would click only once.
}

void SoundController::combo(int count) {
    // A count of 0 plays sound 1, and a count of 9 plays sound 7.
    play(fmt::format("Sound/SoapClean/{}", std::clamp(count, 1, cascadeSounds)));
}

void SoundController::Follow() {
    // pass() comes first, so a landing restarts the cooldown even when the bonus is being skipped
    // and nothing sounds.
    if (pass(Guard::Landing) && !bonusIsSkipped()) play("Sound/Power/jewelDrop");
}

void SoundController::PlayMissionAudio(std::string_view AudioName) {
    play(fmt::format("Sound/Mission/{}", AudioName));
}

AudioClip SoundController::named(std::string_view name) {
    return AudioClip::find(fmt::format("Sound/Secene/{}", name));
}

// With the default Interval of 0.01 and steps of 1/60 second, one update takes the cooldown below
// zero. Like effects in the same frame therefore merge into one, while the next frame may sound
// again. Effects that share a guard, such as Gun and MagicStart, also hold each other back.
bool SoundController::pass(Guard guard) {
    float& cooldown = cooldowns_[static_cast<int>(guard)];
    if (cooldown > 0) return false;
    cooldown = Interval;
    return true;
}

void SoundController::once(Guard guard, AudioClip clip) {
    if (pass(guard)) play(clip);
}

void SoundController::once(Guard guard, std::string_view path) {
    if (pass(guard)) play(path);
}

void SoundController::startLoop(std::string_view path) {
    // The source has room for one loop, so a second clear joins the one that is running, whichever
    // path it asked for. Setting the clip again would cut it off and start it over.
    if (isLooping(*audiosource)) return;
    audiosource->loop = true;
    audiosource->clip = AudioClip::find(path);
    audiosource->play();
}

void SoundController::finishLoop(Guard guard, std::string_view path) {
    // When several clears finish together, the first call ends the loop and the others return
    // here, so the closing sound is heard once.
    if (!pass(guard)) return;
    // The loop ends before the closing sound starts, because both use the same source and a later
    // stop() would act on that sound too. A skipped bonus still ends the loop and leaves out only
    // the sound.
    endLoop(*audiosource);
    if (!bonusIsSkipped()) play(path);
}

// clang-format off
COMPONENT(SoundController) {
    // The entries shared with the base players come from the base's own describe(), so only this
    // class's fields and handlers are listed here.
    VoicePlayer::describe(type, self);
    FIELD(Interval); FIELD(SoundClips); FIELD(MissionClips); FIELD(JamCash); FIELD(NoStep); FIELD(UIOpen);
    FIELD(UIClose); FIELD(BuyThreeProp); FIELD(GetCoin); FIELD(_FurnitureClick); FIELD(_FurnitureSelect);
    FIELD(SixCrash); FIELD(_AllClean); FIELD(OK); FIELD(ThreeCrash); FIELD(FiveCrash); FIELD(DragItem);
    FIELD(FallItem); FIELD(UseCoin); FIELD(IncStar); FIELD(GetEmil);

    HANDLER(SoundON); HANDLER(SoundOFF); HANDLER(Click); HANDLER(CarInPlay); HANDLER(CarOutPlay); HANDLER(BuyProp01);
    HANDLER(BuyProp02); HANDLER(Perform); HANDLER(ClickProp); HANDLER(DogWangWang); HANDLER(Dasao); HANDLER(StarCost);
    HANDLER(StarAdd); HANDLER(Duihuakuang); HANDLER(FurnitureClick); HANDLER(GoldAdd); HANDLER(GameStartBtnClick);
    HANDLER(ClickErrer); HANDLER(GameStart); HANDLER(EnergyFull); HANDLER(Move); HANDLER(Error); HANDLER(Follow);
    HANDLER(JewelCrash); HANDLER(Create); HANDLER(StarIn); HANDLER(Merge); HANDLER(Filp); HANDLER(Collect);
    HANDLER(TipsMove); HANDLER(QiPaoGUQi); HANDLER(Win); HANDLER(WinStar); HANDLER(Lose); HANDLER(Jiesuanstart);
    // Each of these fixes the number that combo() takes; combo() itself is not registered as a
    // handler.
    HANDLER(JiesuanEnd); HANDLER(Combo1); HANDLER(Combo2); HANDLER(Combo3); HANDLER(Combo4); HANDLER(Combo5);
    HANDLER(Combo6); HANDLER(Combo7); HANDLER(Fire); HANDLER(ThreeHV); HANDLER(Line); HANDLER(LineBreak);
    HANDLER(Boom); HANDLER(BigBoom); HANDLER(SupBoom); HANDLER(AllClean); HANDLER(Gun); HANDLER(MagicStart);
    HANDLER(MagicMiddle); HANDLER(MagicFinish); HANDLER(Six); HANDLER(SixStart); HANDLER(SixMiddle);
    HANDLER(SixFinish); HANDLER(Chuizizadi); HANDLER(Leishenchuizadi); HANDLER(Xichenqi); HANDLER(DestoryMesh);
    HANDLER(Icebreak); HANDLER(Ice); HANDLER(Soda); HANDLER(CookieBreak); HANDLER(StepQiqiuBreak);
    HANDLER(Guojiangping); HANDLER(Guojiang); HANDLER(JamClean); HANDLER(SoapClean); HANDLER(SoapliquidClean);
    HANDLER(HoneyBreak); HANDLER(Paomo); HANDLER(Qiqiubreak); HANDLER(Pizza); HANDLER(Lanzi);
    HANDLER(Shiningballbegion); HANDLER(Shiningballend); HANDLER(JiGet); HANDLER(JiFly); HANDLER(DarknessCreate);
    HANDLER(DarknessClean); HANDLER(Mission_Bubble); HANDLER(Mission_SoapWater); HANDLER(Mission_Collect);
    HANDLER(Mission_Realign); HANDLER(Mission_AllCleant); HANDLER(PlayNoStep); HANDLER(PlayUIOpen);
    HANDLER(PlayUIClose); HANDLER(PlayBuyThreeProp); HANDLER(PlayGetCoin); HANDLER(Play_FurnitureClick);
    HANDLER(Play_FurnitureSelect); HANDLER(PlaySixCrash); HANDLER(Play_AllClean); HANDLER(PlayOK);
    HANDLER(PlayThreeCrash); HANDLER(PlayFiveCrash); HANDLER(PlayDragItem); HANDLER(PlayFallItem);
    HANDLER(PlayUseCoin); HANDLER(PlayIncStar); HANDLER(PlayGetEmil); HANDLER(PlayMagicboxAudioByName);
    HANDLER(PlayChainAudioByName); HANDLER(PlayChainEnd); HANDLER(PlayChain_BAudioByName); HANDLER(PlayChain_BEnd);
    HANDLER(PlayMissionAudio);
}
// clang-format on
