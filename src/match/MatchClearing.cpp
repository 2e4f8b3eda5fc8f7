/*
 * Carries out one match on the live board. The pieces are collected and freed from their
 * protection first; then a match of three is destroyed, while a larger one is merged into a
 * special piece or, for the eighth colour, set off on the spot. The flights are staggered by
 * giving each piece its own waiting time before it is destroyed or merged.
 */
#include "match/MatchClearing.h"

#include "core/sound/SoundController.h"
#include "match/Matcher.h"
#include "match/Resolution.h"
#include "match/clears/BombClears.h"
#include "match/clears/SpecialCreation.h"
#include "pieces/obstacles/Lawn.h"
#include "play/GameController.h"
#include "social/museum/MuseumMissions.h"

namespace {

/// Seconds between the flights of one match's pieces to their goal.
constexpr float flightGap = 0.1f;

void DestroyJewel(const Pieces& list, float time) {
    for (int i = 0; i < list.size(); ++i) {
        const Ref<JewelObj>& piece = list[i];
        if (!piece) continue;
        Jewel& jewel = piece->jewel;
        // Bombs and colour clearers are marked before they are destroyed, and `Matcher::canMatch`
        // refuses a marked piece, so they cannot join another match while they go off.
        if (isJewel(jewel.Type) && (jewel.JewelPower == Power::BOOM || isColourClearer(jewel.JewelPower)))
            jewel.is_DestroyAnim = true;
        // The wait follows the place in the list: the first piece waits 0.1 s and the third 0.3 s,
        // and an absent entry leaves a pause.
        piece->WaitTime = flightGap * (i + 1);
        piece->Destroy(1, false, time, true, false);
    }
}

/// False when a piece has the eighth colour.
bool checkjeweltype(const Pieces& list) {
    return list.indexIf([](const auto& piece) { return piece && piece->jewel.JewelType == Colour::Eighth; }) < 0;
}

int colourOfSpecial(const MatchingGraphInfo& match) {
    // The two colour clearers have colour codes of their own; every other special keeps the colour
    // of its match.
    if (match.power == Power::MAGIC) return Colour::Magic;
    return match.power == Power::SIX ? Colour::Six : match.jewelType;
}

void mergeIntoSpecial(const Pieces& list, const MatchingGraphInfo& match) {
    const GridPos middle = match.middlePos;
    const Jewel* onMiddle = liveBoard().jewelAt(middle);
    const bool keepsBomb = onMiddle && onMiddle->JewelPower == Power::BOOM;
    // A bomb on the middle square is not replaced by the new special, which goes to a neighbouring
    // square if one will do.
    const GridPos target = keepsBomb ? MatchClearing::GetNewPos(list, middle) : middle;

    int merged = 0;
    for (const Ref<JewelObj>& piece : list) {
        // The piece on the target square does not fly, since the special appears there. Only
        // flying pieces raise `merged`, so unlike in `DestroyJewel` a skipped entry leaves no
        // pause.
        if (!piece || piece->square() == target) continue;
        piece->WaitTime = flightGap * ++merged;
        piece->ReGroup(middle, match.power, list.size());
    }
    sounds().Create();
    SpecialCreation& specials = controller().specials();
    if (match.power != Power::BOOM || list.size() != 4) specials.JewelCrash(target, colourOfSpecial(match));
    specials.SpawnJewelPower(colourOfSpecial(match), match.power, target);
    if (match.power == Power::BOOM || match.power == Power::S_BOOM)
        MuseumMissions::count(MissionDeed::SpecialMade, MuseumMissions::bomb);
    else if (isColourClearer(match.power))
        MuseumMissions::count(MissionDeed::SpecialMade, MuseumMissions::colourClearer);
}

/// A straight match gives every piece its power; a bent one makes the pieces around its middle line clearers.
void fireEveryPiece(const Pieces& list, const MatchingGraphInfo& match) {
    // A span with x = 0 means a column, so every x must agree; otherwise every y must. Squares
    // (2,1) to (2,4) give the span (0,3) and are straight; adding (3,2) makes the match bent.
    const GridPos span = match.allPos.last() - match.allPos.first();
    const auto leavesLine = [&](GridPos square) {
        return span.x == 0 ? square.x != match.allPos.first().x : square.y != match.allPos.first().y;
    };
    const bool straight = match.allPos.indexIf(leavesLine) < 0;

    for (const Ref<JewelObj>& piece : list) {
        if (!piece) continue;
        const GridPos apart = glm::abs(piece->square() - match.middlePos);
        if (straight)
            piece->jewel.JewelPower = match.power;
        else if (apart.x <= 1 && apart.y <= 1)
            piece->jewel.JewelPower = apart.x == apart.y ? Power::ROW_LIGHTING : Power::COLLUMN_LIGHTING;
    }
    // A second loop, so that every piece has its new power before the first one is destroyed.
    for (const Ref<JewelObj>& piece : list)
        if (piece) piece->Destroy(1, false, 0, true, false);
}

/// A large match of the eighth colour makes no special, but fires at once.
void ReGroup(const Pieces& list, const MatchingGraphInfo& match) {
    if (match.power == Power::None || checkjeweltype(list))
        mergeIntoSpecial(list, match);
    else if (isColourClearer(match.power))
        controller().bombs().AllClear(match.middlePos);
    else if (match.power == Power::BOOM)
        controller().bombs().PBoom_Seven(match.middlePos.x, match.middlePos.y);
    else
        fireEveryPiece(list, match);
}

}  // namespace

void MatchClearing::clear(const MatchingGraphInfo& match) {
    Pieces list;
    for (GridPos square : match.allPos) {
        list.add(liveBoard().JewelGribScript(square));
        // A swap marks the pieces of its matches with this flag in `Resolution::JewelProcess`; the
        // mark ends here, before they are cleared.
        if (list.last()) list.last()->is_Indestroy = false;
    }
    if (Lawn::CheckIsCaoPing(match.allPos)) Lawn::PuCaoPing(match.allPos);

    if (list.size() == Matcher::smallestMatch) {
        DestroyJewel(list, match.fTime);
        controller().resolution().dropjewelLate();
    } else
        ReGroup(list, match);
}

// Tries right, left, down and up, and takes the first that fits. For a bomb on (4,4) in a row
// match from (3,4) to (6,4), the piece on (5,4) is in the list, so the special goes there. A
// neighbour holding a piece from outside the match is passed over.
GridPos MatchClearing::GetNewPos(const Pieces& list, GridPos pos) {
    const Board& board = liveBoard();
    for (Direction side : {Direction::Right, Direction::Left, Direction::Down, Direction::Up}) {
        const GridPos next = pos + stepOf(side);
        if (!board.canHoldPiece(next)) continue;
        const Ref<JewelObj>& piece = board.JewelGribScript(next);
        if (!piece || list.contains(piece)) return next;
    }
    return pos;
}
