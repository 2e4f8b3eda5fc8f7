#pragma once

namespace baking {

/// The command line of `orchard-content`. Only a program that links the game, and so its checks, offers `check`.
int runContentTool(int argc, char** argv, bool offersCheck);

}  // namespace baking
