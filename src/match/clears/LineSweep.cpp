#include "match/clears/LineSweep.h"

#include "board/cells/CellObj.h"
#include "core/timers/TimeMgr.h"
#include "pieces/obstacles/Lawn.h"
#include "play/GameController.h"
#include "play/effects/EffectSpawner.h"

namespace {

/// The origin counts to the forward side.
enum class Side { Forward, Back };
constexpr std::array<Side, 2> bothSides = {Side::Forward, Side::Back};

class RunningSweep : private LineSweep {
public:
    explicit RunningSweep(const LineSweep& order) : LineSweep(order) { is_PuCaoPing |= Strikes::isLawn(origin); }

    /// Chooses the pieces and lights the squares.
    Pieces gather() {
        List<GridPos> lit;
        for (const Side side : bothSides) {
            for (GridPos pos : squaresOn(side)) {
                if (flashes(pos, side)) lit.add(pos);
                if (!takePiece(pos, side)) break;
            }
        }
        EffectSpawner::effect->CellLight(lit);
        return jeweldes_;
    }

    void strike() {
        // The last piece of an earlier fall may have landed since, and found the board still full.
        controller().unsettle();
        if (const Ref<JewelObj> middle = liveBoard().JewelGribScript(origin); Is_middle && middle)
            jeweldes_.remove(middle);
        List<GridPos> allpos;
        for (const Side side : bothSides) allpos.addAll(newLawnOn(side));
        Lawn::PuCaoPing(allpos);

        for (const Ref<JewelObj>& piece : jeweldes_) Strikes::hit(piece, damage, is_drop);
        clearers_.fire();

        if (is_ban) return;
        controller().Is_Combination = false;
        if (is_drop) Strikes::releaseRefill();
    }

private:
    List<GridPos> squaresOn(Side side) const {
        const GridPos forward = stepOf(isHori ? Direction::Right : Direction::Up);
        const GridPos step = side == Side::Forward ? forward : -forward;
        List<GridPos> squares;
        for (GridPos pos = side == Side::Forward ? origin : origin + step; onBoard(pos); pos += step) squares.add(pos);
        return squares;
    }

    /// Each of the four half lines has a rule of its own.
    bool flashes(GridPos pos, Side side) const {
        const Ref<CellObj>& cell = liveBoard().GribCellObj(pos);
        if (!cell) return false;
        const bool kindAllows = cell->cell.Type != CellKind::Airwall;
        const bool childAllows = cell->ChildType != codeOf(CellKind::Airwall);
        if (side == Side::Forward) return isHori ? childAllows : kindAllows;
        return kindAllows && (isHori || childAllows);
    }

    /// False when a jar ends this side.
    bool takePiece(GridPos pos, Side side) {
        const Ref<JewelObj> piece = liveBoard().JewelGribScript(pos);
        if (!piece || piece->jewel.is_DestroyAnim) return true;
        if (pos == origin && !Is_middle) disarm(piece->jewel);
        if (Strikes::isBareClearer(*piece)) {
            if (isHori || !piece->jewel.is_NewInit) clearers_.claim(piece);
            return true;
        }
        if (!isBlastKind(piece->jewel.Type)) return true;

        jeweldes_.add(piece);
        if (!piece->is(PieceKind::Guanzi)) return true;
        if (pos == origin || side == Side::Back) jeweldes_.add(piece);  // There a jar takes two hits.
        return pos == origin;
    }

    /// The piece on the origin must not fire this same line again.
    void disarm(Jewel& jewel) const {
        const Power own = isHori ? Power::ROW_LIGHTING : Power::COLLUMN_LIGHTING;
        if (jewel.JewelPower == own && isJewel(jewel.Type) && !jewel.is_NewInit && !jewel.has_destroy)
            jewel.JewelPower = Power::None;
    }

    /// The line picks lawn up from an open lawn square, and carries it on as far as a jar.
    List<GridPos> newLawnOn(Side side) const {
        List<GridPos> squares;
        bool carriesLawn = is_PuCaoPing;
        for (GridPos pos : squaresOn(side)) {
            const Jewel* jewel = liveBoard().jewelAt(pos);
            if (jewel && jewel->Type == PieceKind::Guanzi) break;
            if (!carriesLawn)
                carriesLawn = Strikes::isLawn(pos) && (!jewel || jewel->Type == PieceKind::Jewel);
            else if (liveBoard().cellAt(pos) && Lawn::CheckItCouldPuCP(pos))
                squares.add(pos);
        }
        return squares;
    }

    Pieces jeweldes_;
    CaughtClearers clearers_;
};

}  // namespace

Pieces LineSweep::fire(float fTime) const {
    controller().unsettle();
    const auto sweep = std::make_shared<RunningSweep>(*this);
    TimeMgr::Wait(fTime, [sweep] { sweep->strike(); });
    return sweep->gather();
}
