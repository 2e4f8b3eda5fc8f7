// ORCHARD_FUZZ_TARGET=levels orchard-fuzz CORPUS [LIBFUZZER OPTIONS]. A corpus folder that is not there yet is seeded.
#include <cstdint>
#include <cstdlib>

#include "engine/assets/Files.h"
#include "engine/base/Text.h"
#include "fuzz/FuzzTarget.h"

namespace {

// Set once by the initializer, which libFuzzer calls before it feeds the first input.
const FuzzTarget* target = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    const char* name = std::getenv("ORCHARD_FUZZ_TARGET");
    target = &FuzzTarget::named(name ? name : "");
    // Without a corpus argument the dash stands in, which the next line treats like an option:
    // nothing is seeded. A folder that exists is left as it is.
    const std::filesystem::path corpus = *count > 1 ? (*arguments)[1] : "-";
    if (corpus.string().starts_with('-') || exists(corpus)) return 0;
    int number = 0;
    for (const std::string& seed : target->seeds()) files::write(corpus / ("seed-" + toText(++number)), seed);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    target->feed({bytes, bytes + size});
    return 0;
}
