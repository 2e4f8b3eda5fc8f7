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

}  // namespace MoveEvaluation
