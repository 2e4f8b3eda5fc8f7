/*
 * Runs boxes that shake when hit, open once in the move and switch between two states with
 * different contents. A hit goes to NeedToShow, which marks the box; CheckMagicbox later opens the
 * marked boxes through ShowMagic, and ChangeTimes clears the mark and counts the move. The flags
 * is_Use and is_show carry a box through this cycle, and Effect_BoxObj shows one look at a time.
 */
#include "pieces/obstacles/MagicBoxObj.h"

#include "board/JewelSpawner.h"
#include "board/spawn/PieceCreators.h"
#include "core/sound/SoundController.h"
#include "core/timers/TimeMgr.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "pieces/AfterMoveSequence.h"
#include "pieces/BoardQueries.h"
#include "play/GameController.h"
#include "play/effects/EffectSpawner.h"

namespace {

constexpr float burstSeconds = 0.3f, openSeconds = 0.5f;

/// Percents that sum to less than 100 leave some draws empty.
List<int> draw(const List<MagicBoxObj::Option>& options, int count) {
    List<int> codes;
    for (int i = 0; i < count; ++i) {
        int roll = rng::range(0, 100);
        // Each percent is taken off the roll until it falls below 0. With options of 30 and 50, a
        // roll of 45 gives 15, then -35, so the second is drawn; a roll of 85 ends at 5 and draws
        // nothing.
        const int index = options.indexIf([&](MagicBoxObj::Option option) { return (roll -= option.percent) < 0; });
        if (index >= 0) codes.add(options[index].code);
    }
    return codes;
}

}  // namespace

COMPONENT(Effect_BoxObj) {
    FIELD(Normal1);
    FIELD(Normal2);
    FIELD(Normal1_e);
    FIELD(Normal2_e);
    FIELD(Normal1_change);
    FIELD(Normal2_change);
    FIELD(Normal1_doudong);
    FIELD(Normal2_doudong);
}

void Effect_BoxObj::Hide() {
    for (const Ref<Object>& look : object().children()) look->setActive(false);
}

void Effect_BoxObj::show(int type, const Ref<Object>& inStateA, const Ref<Object>& inStateB) {
    // All looks go off first, so whichever was showing need not be known.
    Hide();
    (type == 1 ? inStateA : inStateB)->setActive(true);
}

COMPONENT(MagicBoxObj) {}

List<Ref<MagicBoxObj>> MagicBoxObj::all() {
    List<Ref<MagicBoxObj>> boxes;
    for (const Ref<JewelObj>& piece : BoardQueries::piecesOfKind(PieceKind::MagicBox))
        boxes.add(piece->object().require<MagicBoxObj>());
    return boxes;
}

List<MagicBoxObj::Option> MagicBoxObj::parseOptions(const std::string& text) {
    List<Option> options;
    for (const std::string& pair : split(text, ',')) {
        const List<std::string> halves = split(pair, ':');
        options.add({parseInt(halves[0]), parseInt(halves[1])});
    }
    return options;
}

void MagicBoxObj::InstantiateMagicBoxEffect(const List<std::string>& info) {
    // Part 1 is the number of moves between changes, part 2 the draws, part 3 the first state;
    // anything but "a" means state b.
    MaxChangeTimes = Times = parseInt(info[1]);
    Count = parseInt(info[2]);
    status = info[3] == "a" ? 1 : 2;
    A_type = parseOptions(info[firstListPart]);
    B_type = parseOptions(info[secondListPart]);

    const Ref<Object> visual = instantiate(loadTemplate(EffectSpawner::path + "effect_box"), object());
    _effectbox = visual->require<Effect_BoxObj>();
    _effectbox->End(status);
}

void MagicBoxObj::NeedToShow() {
    // Further hits in the same move change nothing, as the mark stays until ChangeTimes.
    if (std::exchange(is_Use, true)) return;
    is_show = false;
    sounds().PlayMagicboxAudioByName("magicboxstart");
    _effectbox->Doudong(status);
}

void MagicBoxObj::ShowMagic() {
    if (std::exchange(is_show, true)) return;
    const List<int> codes = draw(status == 1 ? A_type : B_type, Count);
    // If every draw came out empty, the box stops shaking and goes back to rest, but still counts
    // as opened.
    if (codes.empty()) return _effectbox->End(status);

    sounds().PlayMagicboxAudioByName("magicboxshow");
    _effectbox->Explode(status);
    JewelSpawner::spawn->creators().MagicBoxInstantiate(codes, get<JewelObj>());
}

void MagicBoxObj::ChangeTimes() {
    is_Use = false;
    // With a setting of 3, the third move brings the count to 0 and switches the state.
    if (--Times != 0) return;
    Times = MaxChangeTimes;
    status = status == 1 ? 2 : 1;

    if (!is_show) return _effectbox->Change(status);
    // A box that has opened may still show its burst, so the change of look waits 0.3 seconds. The
    // state itself has already changed.
    TimeMgr::Wait(burstSeconds, [this] {
        if (_effectbox) _effectbox->Change(status);
    });
}

void AfterMoveSequence::CheckMagicbox() {
    for (const Ref<MagicBoxObj>& box : MagicBoxObj::all()) {
        if (!box->is_Use || box->is_show) continue;
        box->ShowMagic();
        // One hold and one release for each box that opens, so the two stay balanced with several
        // boxes.
        controller().hold();
        TimeMgr::Wait(openSeconds, [] { controller().release(); });
    }
}

void AfterMoveSequence::restMagicBoxes() {
    for (const Ref<MagicBoxObj>& box : MagicBoxObj::all()) box->_effectbox->End(box->status);
}
