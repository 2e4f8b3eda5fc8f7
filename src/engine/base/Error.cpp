/*
 * Throws the out-of-range error that names index and size.
 */
#include "engine/base/Error.h"

void failIndex(long index, long size) {
    fail("index {} is outside a list of {}", index, size);
}
