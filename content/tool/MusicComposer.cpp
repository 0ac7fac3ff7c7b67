#include "content/tool/MusicComposer.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "content/tool/LayerOneEncoder.h"
#include "content/tool/SeededRandom.h"

namespace kav {
namespace {

constexpr double kSeconds = 8.0;
constexpr double kNoteSeconds = 0.5;
constexpr double kTurn = 2.0 * std::numbers::pi;
constexpr double kBandWidth = kSubbandRate / 2;  // 500 Hz per subband
// Semitones of a major pentatonic scale over two octaves.
constexpr int kScale[] = {0, 2, 4, 7, 9, 12, 14, 16};

struct Note {
    double frequency = 0;  // between 250 and 500 Hz, so the note lies in subband 0 and its octave in subband 1
};

std::vector<Note> melodyOf(std::string_view name) {
    SeededRandom random(name);
    const double root = 250.0 * std::pow(2.0, random.below(5) / 12.0);
    std::vector<Note> notes(static_cast<std::size_t>(kSeconds / kNoteSeconds));
    for (Note& note : notes) {
        const int step = kScale[random.below(static_cast<int>(std::size(kScale)))];
        note.frequency = root * std::pow(2.0, step / 12.0);
        while (note.frequency >= kBandWidth) note.frequency /= 2;
    }
    return notes;
}

// A subband sample carries a tone as a sine at its frequency measured within the band: from the band's lower edge
// in even subbands, from its upper edge in odd ones, whose spectrum the synthesis filter bank mirrors.
float bandSine(double frequency, int subband, double time) {
    const double offset = subband % 2 == 0 ? frequency - subband * kBandWidth : (subband + 1) * kBandWidth - frequency;
    return static_cast<float>(std::sin(kTurn * offset * time));
}

}  // namespace

std::string composeMusic(std::string_view name) {
    const std::vector<Note> notes = melodyOf(name);
    const int frameCount = static_cast<int>(kSeconds * kSubbandRate / kSamplesPerSubband);
    std::vector<SubbandFrame> frames(static_cast<std::size_t>(frameCount));
    for (int f = 0; f < frameCount; ++f) {
        for (int s = 0; s < kSamplesPerSubband; ++s) {
            const double time = (f * kSamplesPerSubband + s) / kSubbandRate;
            const auto index = std::min(static_cast<std::size_t>(time / kNoteSeconds), notes.size() - 1);
            const double intoNote = time - static_cast<double>(index) * kNoteSeconds;
            const double envelope = std::min(intoNote / 0.02, 1.0) * std::exp(-4.0 * intoNote);
            const double frequency = notes[index].frequency;
            frames[f][0][s] = static_cast<float>(0.45 * envelope) * bandSine(frequency, 0, time);
            frames[f][1][s] = static_cast<float>(0.15 * envelope) * bandSine(2 * frequency, 1, time);
        }
    }
    return encodeLayerOne(frames);
}

}  // namespace kav
