#pragma once

#include "drive/Driver.h"

/// Taps once wherever the story waits for the player: a line of dialogue, its skip button, or a new piece of furniture.
/// Otherwise lets a moment pass.
void tapStoryOn(Driver& game, bool skip);
/// Opens the task panel, unless it is open, and taps the button of its first task.
void startNextTask(Driver& game);
/// Taps on until the story gives the screen back.
void playStoryOut(Driver& game, bool skip);
