#pragma once

#include "drive/Driver.h"

/// Loads the home scene without the launch, and waits until it is built.
void enterHome(Driver& game);
/// Stores a player who has passed every level before `level`, done the first `tasksDone` tasks and seen the comic.
void storePlayerAt(int level, int tasksDone);
void waitForHome(Driver& game);
