#include "Midi.h"

#include <algorithm>
#include <set>

namespace Cook {
namespace {

/// Reads a MIDI file's numbers, and throws at its end.
struct MidiReader {
    int Fixed(int size) {
        int value = 0;
        while (size-- > 0) value = value << 8 | static_cast<unsigned char>(bytes.at(at++));
        return value;
    }

    int Variable() {
        for (int value = 0;;) {
            const int byte = Fixed(1);
            value = value << 7 | (byte & 0x7f);
            if (byte < 0x80) return value;
        }
    }

    /// Returns the ticks that the track lasts, and adds the tempos that it sets.
    int Track(std::set<int>& tempos) {
        constexpr int meta = 0xff, setTempo = 0x51, endOfTrack = 0x2f, programChange = 0xc0;
        at += 8;
        for (int ticks = 0;;) {
            ticks += Variable();
            const int status = Fixed(1);
            if (status != meta) {
                at += (status & 0xe0) == programChange ? 1 : 2;
                continue;
            }
            const int type = Fixed(1);
            const int size = Variable();
            if (type == endOfTrack) return ticks;
            if (type == setTempo) {
                tempos.insert(Fixed(size));
            } else {
                at += size;
            }
        }
    }

    std::string bytes;
    std::size_t at = 0;
};

}  // namespace

double MidiLength(const Path& file) {
    MidiReader reader{.bytes = ReadFile(file), .at = 10};
    const int tracks = reader.Fixed(2);
    const int ticksPerEighth = reader.Fixed(2) / 2;
    std::set<int> tempos;  // microseconds to a quarter note
    int ticks = 0;
    for (int track = 0; track < tracks; ++track) ticks = std::max(ticks, reader.Track(tempos));
    if (tempos.size() != 1) throw std::runtime_error("a loop or an intro must keep one tempo");

    const int eighths = ticks / ticksPerEighth;  // abc2midi adds a few ticks to each track
    if (eighths == 0) throw std::runtime_error("a loop or an intro must be longer than this");
    return eighths * (*tempos.begin() / 2e6);
}

}  // namespace Cook
