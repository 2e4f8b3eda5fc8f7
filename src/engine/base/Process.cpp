/*
 * Flushes the C streams by hand, as `_Exit` does not.
 */
#include "engine/base/Process.h"

#include <cstdio>
#include <cstdlib>

void endProcess(int status) {
    std::fflush(nullptr);
    std::_Exit(status);
}
