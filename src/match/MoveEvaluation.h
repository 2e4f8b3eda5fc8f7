#pragma once

#include "board/Records.h"
#include "engine/scene/Ref.h"

class JewelObj;

namespace AI {

using GridIndex = GridPos;

/// A legal swap, and what the bot thinks of it.
struct SwitchOp {
    GridIndex m_grid0, m_grid1;
    int m_nPotentialValue = 0;

    /// Highest value first.
    static bool SortSwap(const SwitchOp& op1, const SwitchOp& op2) {
        return op1.m_nPotentialValue > op2.m_nPotentialValue;
    }
};

}  // namespace AI

/// The bot's fixed heuristic, on the live board. It looks one swap deep and follows no cascade.
namespace MoveEvaluation {

/// For each piece, the first swap that it can take part in.
List<AI::SwitchOp> GetALLJewelInfo();
/// The value of swapping two neighbours.
int GetJewelPower(Ref<JewelObj> jewel1, Ref<JewelObj> jewel2);
inline constexpr auto& GetPotentialValue = GetJewelPower;

// For other strategies: the value above consults none of these.

/// The drop targets, column by column.
List<Jewel> GetFallJewel();
/// Whether a plain piece, ice or a frozen piece serves an unmet goal. With no goals, every piece does.
bool IsInClearTarget(const Jewel& jewel);
/// No level has such a goal.
constexpr bool IsLineEnergyTarget(const Jewel&) {
    return false;
}
/// Whether a drop target stands in the piece's column, or higher than the piece; each test has its switch.
bool IsUnderFallJewel(const Jewel& jewel, bool bCompareCollumn, bool bCompareRow);

}  // namespace MoveEvaluation
