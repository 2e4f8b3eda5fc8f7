#pragma once

#include <functional>
#include <string>

class Driver;

/// Plays the level in progress as a player would, by drags and taps.
namespace bot {

struct Options {
    /// It stops after this many swaps, wherever the level stands.
    int maxMoves = 300;
    /// Off, a stored solution is ignored.
    bool followsSolution = true;
    /// Makes the worst move instead of the best.
    bool playsBadly = false;
    /// Prints what it does, as lines of a script.
    bool trace = false;
    /// Called before each swap.
    std::function<void()> beforeMove;
};

/// Guided moves come first, then those of the level's text `<name>_solution`, then the best by the bot's weights and
/// the goals; an all-clear board is played at random. It presses direction keys to find work. Returns whether the level
/// is won, once the last move is resolved. A hang, a refused swap or a broken board throws, and the error shows the
/// board.
bool play(Driver& game, const Options& options);

/// What is wrong with a board that should be at rest; empty for nothing.
std::string boardFault();

}  // namespace bot
