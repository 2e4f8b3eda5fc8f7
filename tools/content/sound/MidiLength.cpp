/*
 * Reads a MIDI file just far enough to tell how long it lasts in whole bars. The constructor walks
 * the tracks one after another, and all of them write to the same fields: the tick of the last
 * note event, the tempo changes and the length of a bar. seconds() rounds that tick to a bar line
 * and adds up the time under each tempo up to there.
 */
#include "content/sound/MidiLength.h"

#include <cmath>
#include <map>

#include "engine/base/Error.h"

namespace baking {
namespace {

class MidiReader {
public:
    explicit MidiReader(std::string_view bytes) : bytes_(bytes) {
        // The header's tag, its size and the format take 10 bytes; the track count and the ticks
        // per quarter note follow.
        at_ = 10;
        const long tracks = number(2);
        ticksPerQuarter_ = number(2);
        for (long i = 0; i < tracks; ++i) readTrack();
    }

    double seconds() const {
        // A note may be let go a moment after its bar line.
        constexpr double slack = 0.05;
        const double ticksPerBar = quartersPerBar_ * ticksPerQuarter_;
        // At 480 ticks to a quarter, a 4/4 bar has 1920. A last note at 3900 is 2.03 bars in, less
        // the slack 1.98, so the end is 3840; at 500000 microseconds a quarter that makes 4
        // seconds.
        const double end = std::ceil(lastNoteTick_ / ticksPerBar - slack) * ticksPerBar;
        double microseconds = 0;
        for (auto tempo = tempos_.begin(); tempo != tempos_.end() && tempo->first < end; ++tempo) {
            const auto next = std::next(tempo);
            const double until = next == tempos_.end() ? end : std::min<double>(next->first, end);
            microseconds += (until - tempo->first) / ticksPerQuarter_ * tempo->second;
        }
        return microseconds / 1e6;
    }

private:
    static constexpr int metaEvent = 0xff, setTempo = 0x51, timeSignature = 0x58;
    static constexpr int noteOff = 0x8, noteOn = 0x9, programChange = 0xc, channelPressure = 0xd, systemMessage = 0xf;

    long number(int size) {
        if (at_ + size > bytes_.size()) fail("the MIDI file is cut short");
        long value = 0;
        while (size-- > 0) value = value << 8 | static_cast<unsigned char>(bytes_[at_++]);
        return value;
    }

    long variableNumber() {
        long value = 0;
        // Each byte gives seven bits, and a set top bit says that another byte follows: 0x81 0x00
        // is 128.
        for (long byte = 0x80; byte & 0x80;) value = value << 7 | ((byte = number(1)) & 0x7f);
        return value;
    }

    void readTrack() {
        at_ += 4;
        const std::size_t size = number(4), end = at_ + size;
        for (long tick = 0, status = 0; at_ < end;) {
            tick += variableNumber();
            // An event without a status byte repeats the last one.
            if (const long byte = number(1); byte & 0x80)
                status = byte;
            else
                --at_;
            const long kind = status >> 4;
            if (kind == systemMessage)
                readSystemMessage(status == metaEvent ? number(1) : 0, tick);
            else
                at_ += kind == programChange || kind == channelPressure ? 1 : 2;
            if (kind == noteOn || kind == noteOff) lastNoteTick_ = std::max(lastNoteTick_, tick);
        }
    }

    void readSystemMessage(long type, long tick) {
        const std::size_t size = variableNumber(), end = at_ + size;
        if (type == setTempo) tempos_[tick] = number(3);
        if (type == timeSignature) {
            const long beats = number(1);
            // The lower figure is stored as a power of two: 6/8 comes as 6 and 3, which gives 4 *
            // 6 / 8 = 3 quarters.
            quartersPerBar_ = 4.0 * beats / std::exp2(number(1));
        }
        // Passes over whatever was not read, so that the next event is found after a message of
        // any type.
        at_ = end;
    }

    std::string_view bytes_;
    std::size_t at_ = 0;
    long ticksPerQuarter_ = 0, lastNoteTick_ = 0;
    double quartersPerBar_ = 4;
    /// Microseconds to a quarter note, from each tick on.
    std::map<long, long> tempos_{{0, 500000}};
};

}  // namespace

double midiLengthInWholeBars(std::string_view midi) {
    return MidiReader(midi).seconds();
}

}  // namespace baking
