/*
 * Hands the command line to `runContentTool` and exits with its result.
 */
#include "content/Commands.h"

int main(int argc, char** argv) {
    return runContentTool(argc, argv, true);
}
