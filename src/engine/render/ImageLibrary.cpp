/*
 * Gives SharedLibrary a callback that opens the one instance, otherwise opened on first use.
 */
#include "engine/render/ImageLibrary.h"

namespace {

const bool listed = SharedLibrary::list([] { imageLibrary(); });

}  // namespace

const ImageLibrary& imageLibrary() {
    static const ImageLibrary opened;
    return opened;
}
