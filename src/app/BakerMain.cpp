/*
 * Hands the command line to `baking::runContentTool` and exits with its result.
 */
#include "content/Commands.h"

int main(int argc, char** argv) {
    return baking::runContentTool(argc, argv, false);
}
