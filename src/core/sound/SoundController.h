#pragma once

#include <array>

#include "core/sound/VoicePlayer.h"

/// The game's one effect player: `sounds().Click()`. Effects overlap, and a missing clip plays nothing.
class SoundController : public VoicePlayer {
public:
    static inline Ref<SoundController> Sound;

    /// How long, in seconds, a guarded effect keeps others of its kind from sounding.
    float Interval = 0.01f;
    List<AudioClip> SoundClips, MissionClips;
    AudioClip JamCash, NoStep, UIOpen, UIClose, BuyThreeProp, GetCoin, _FurnitureClick, _FurnitureSelect, SixCrash,
        _AllClean, OK, ThreeCrash, FiveCrash, DragItem, FallItem, UseCoin, IncStar, GetEmil;

    void onCreate() override;
    void onUpdate() override;

    void SoundON() { audiosource->mute = false; }
    void SoundOFF() { audiosource->mute = true; }

    /// The sound of a move's cascade of that number, from 1. Each is higher than the last, up to the seventh.
    void combo(int count);

    // Buttons, the launch and the home scene.
    void Click() { once(Guard::Click, "Sound/Secene/click"); }
    void CarInPlay() { once(Guard::CarIn, "Sound/Secene/car01"); }
    void CarOutPlay() { once(Guard::CarOut, "Sound/Secene/car01"); }
    void BuyProp01() { once(Guard::BuyProp01, "Sound/Secene/buyprop01"); }  ///< A purchase is confirmed.
    void BuyProp02() { once(Guard::BuyProp02, "Sound/Secene/buyprop02"); }  ///< The boosters arrive.
    void Perform() { once(Guard::Perform, "Sound/Secene/perform"); }
    void ClickProp() { once(Guard::ClickProp, "Sound/Secene/clickprop"); }
    void DogWangWang() { once(Guard::Dog, "Sound/Secene/dogwangwang"); }
    void Dasao() { once(Guard::Dasao, "Sound/Secene/dasao"); }  ///< Cleaning a room.
    void StarCost() { play("Sound/Secene/starcost"); }
    void StarAdd() { play("Sound/Secene/starAdd"); }
    void Duihuakuang() { play("Sound/Secene/duihuakuang"); }  ///< A speech box.
    void FurnitureClick() { play("Sound/Secene/_FurnitureClick"); }
    void GoldAdd() { play("Sound/Secene/GetCoin"); }
    void GameStartBtnClick() { play("Sound/Secene/gamestart"); }
    void ClickErrer() { play(SoundClips, 15); }
    void GameStart() { play(SoundClips, 16); }
    void EnergyFull() { play(SoundClips, 20); }

    // Moves and their outcome.
    void Move() { play("Sound/Power/jewelMove"); }
    void Error() { play(SoundClips, 11); }
    void Follow();  ///< A falling piece lands.
    void JewelCrash() { play(SoundClips, 1); }
    void Create() { play("Sound/Power/creat"); }
    void StarIn() { play(SoundClips, 6); }
    void Merge() { play(SoundClips, 14); }
    void Filp() { play(SoundClips, 17); }
    void Collect() { play(SoundClips, 24); }
    void TipsMove() { play(SoundClips, 26); }
    void QiPaoGUQi() { once(Guard::Counter, "Sound/Secene/click"); }  ///< Something reaches a counter.
    void Win() { play(SoundClips, 4); }
    void WinStar() { play(SoundClips, 25); }
    void Lose() { play("Sound/Secene/Fail"); }
    void Jiesuanstart() { play(SoundClips, 28); }  ///< Jiesuan: the end-of-level bonus.
    void JiesuanEnd() { play(SoundClips, 29); }
    void Combo1() { combo(1); }
    void Combo2() { combo(2); }
    void Combo3() { combo(3); }
    void Combo4() { combo(4); }
    void Combo5() { combo(5); }
    void Combo6() { combo(6); }
    void Combo7() { combo(7); }

    // Special pieces and boosters. A `Middle` loops, unless one is looping already, until its `Finish` or `Stop`.
    void Fire() { once(Guard::Line, "Sound/Power/hv"); }
    void ThreeHV() { play("Sound/Power/threehv"); }
    void Line() { play(SoundClips, 13); }
    void LineBreak() { play(SoundClips, 27); }
    void Boom() { once(Guard::Boom, "Sound/Power/boom"); }
    void BigBoom() { play("Sound/Power/bigboom"); }
    void SupBoom() { play(SoundClips, 12); }
    void AllClean() { play("Sound/Power/allclean"); }
    void Gun() { once(Guard::Magic, "Sound/Power/magic"); }
    void MagicStart() { once(Guard::Magic, "Sound/Power/magicstart"); }
    void MagicMiddle() { startLoop("Sound/Power/magicmiddle"); }
    void MagicFinish() { finishLoop(Guard::Magic, "Sound/Power/magicfinish"); }
    void Six() { once(Guard::Six, "Sound/Power/six"); }
    void SixStart() { once(Guard::Six, "Sound/Power/sixstart"); }
    void SixMiddle() { startLoop("Sound/Power/sixmiddle"); }
    void SixFinish() { finishLoop(Guard::Six, "Sound/Power/sixfinish"); }
    void Chuizizadi() { once(Guard::Hammer, "Sound/Secene/chuizizadi"); }             ///< The hammer.
    void Leishenchuizadi() { once(Guard::Thunder, "Sound/Secene/leishenchuizadi"); }  ///< The thunder hammer.
    void Xichenqi() { once(Guard::Vacuum, "Sound/Secene/leishenchuizadi"); }          ///< The vacuum cleaner.

    // Obstacles.
    void DestoryMesh() { once(Guard::Mesh, "Sound/Secene/destorymesh"); }  ///< A lock cover.
    void Icebreak() { once(Guard::IceLayer, "Sound/Secene/icebreak"); }
    void Ice() { once(Guard::Ice, slot(SoundClips, 2)); }
    void Soda() { once(Guard::Soda, "Sound/Secene/soda"); }
    void CookieBreak() { once(Guard::Cookie, "Sound/Secene/CookieBreak"); }
    void StepQiqiuBreak() { once(Guard::Cap, "Sound/Secene/stepqiqiu"); }           ///< A bottle cap.
    void Guojiangping() { once(Guard::JamBottle, "Sound/Secene/jambottombreak"); }  ///< A jam bottle.
    void Guojiang() { once(Guard::JamShow, "Sound/Secene/jamshow"); }               ///< Its jam shows.
    void JamClean() { once(Guard::JamClean, JamCash); }
    void SoapClean() { play(SoundClips, 3); }
    void SoapliquidClean() { once(Guard::SoapWater, slot(SoundClips, 30)); }
    void HoneyBreak() { once(Guard::Honey, "Sound/Secene/honeybreak"); }
    void Paomo() { once(Guard::Foam, "Sound/Secene/paomo"); }               ///< Foam.
    void Qiqiubreak() { once(Guard::Balloon, "Sound/Secene/qiqiubreak"); }  ///< A balloon.
    void Pizza() { once(Guard::Pizza, "Sound/Secene/pizza"); }
    void Lanzi() { once(Guard::Basket, "Sound/Secene/lanzi"); }  ///< A basket.
    void Shiningballbegion() { once(Guard::BallBegin, "Sound/Secene/shiningballbegion"); }
    void Shiningballend() { once(Guard::BallEnd, "Sound/Secene/shiningballend"); }
    void JiGet() { once(Guard::HenGet, "Sound/Secene/henlayegg"); }  ///< Ji: the hen.
    void JiFly() { once(Guard::HenFly, "Sound/Secene/henfly"); }
    void DarknessCreate() { play(SoundClips, 21); }
    void DarknessClean() { play(SoundClips, 22); }

    // Announcements of a level's target.
    void Mission_Bubble() { play(MissionClips, 0); }
    void Mission_SoapWater() { play(MissionClips, 1); }
    void Mission_Collect() { play(MissionClips, 2); }
    void Mission_Realign() { play(MissionClips, 3); }
    void Mission_AllCleant() { play(MissionClips, 4); }

    // For buttons and clips to call.
    void PlayNoStep() { play(NoStep); }
    void PlayUIOpen() { play(UIOpen); }
    void PlayUIClose() { play(UIClose); }
    void PlayBuyThreeProp() { play(BuyThreeProp); }
    void PlayGetCoin() { play(GetCoin); }
    void Play_FurnitureClick() { play(_FurnitureClick); }
    void Play_FurnitureSelect() { play(_FurnitureSelect); }
    void PlaySixCrash() { play(SixCrash); }
    void Play_AllClean() { play(_AllClean); }
    void PlayOK() { play(OK); }
    void PlayThreeCrash() { play(ThreeCrash); }
    void PlayFiveCrash() { play(FiveCrash); }
    void PlayDragItem() { play(DragItem); }
    void PlayFallItem() { play(FallItem); }
    void PlayUseCoin() { play(UseCoin); }
    void PlayIncStar() { play(IncStar); }
    void PlayGetEmil() { play(GetEmil); }

    // Clips of "Sound/Secene" by name.
    void PlayMagicboxAudioByName(std::string_view AudioName) { once(Guard::MagicBox, named(AudioName)); }
    void PlayChainAudioByName(std::string_view AudioName) { once(Guard::Chain, named(AudioName)); }
    void PlayChainEnd(std::string_view AudioName) { play(named(AudioName)); }
    void PlayChain_BAudioByName(std::string_view AudioName) { once(Guard::ChainB, named(AudioName)); }
    void PlayChain_BEnd(std::string_view AudioName) { play(named(AudioName)); }
    /// A dialogue line's voice, from "Sound/Mission".
    void PlayMissionAudio(std::string_view AudioName);

private:
    /// The cooldowns that keep a burst of like events to one sound.
    // clang-format off
    enum class Guard {
        Click, CarIn, CarOut, BuyProp01, BuyProp02, Perform, ClickProp, Dog, Dasao, Counter, Line, Boom, Magic, Six,
        Hammer, Thunder, Vacuum, Mesh, IceLayer, Ice, Soda, Cookie, Cap, JamBottle, JamShow, JamClean, SoapWater,
        Honey, Foam, Balloon, Pizza, Basket, BallBegin, BallEnd, HenGet, HenFly, Landing, MagicBox, Chain, ChainB,
        Count
    };
    // clang-format on

    static AudioClip named(std::string_view name);
    /// False while the guard is cooling down; otherwise restarts it.
    bool pass(Guard guard);
    void once(Guard guard, AudioClip clip);
    void once(Guard guard, std::string_view path);
    void startLoop(std::string_view path);
    void finishLoop(Guard guard, std::string_view path);

    std::array<float, static_cast<int>(Guard::Count)> cooldowns_{};
};

/// The effect player, which is made on first use if no scene has brought it.
SoundController& sounds();
