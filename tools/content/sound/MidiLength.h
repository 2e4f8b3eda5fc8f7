#pragma once

#include <string_view>

namespace baking {

/// The seconds from the start of a standard MIDI file to the bar line that its last note reaches.
double midiLengthInWholeBars(std::string_view midi);

}  // namespace baking
