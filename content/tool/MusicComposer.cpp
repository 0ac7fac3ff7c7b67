/*
 * Turns a name into a tune: the name seeds the notes, the notes become samples, and encodeMp3
 * packs them. The root is drawn before the steps, so changing the order or number of draws changes
 * every tune.
 */
#include "content/tool/MusicComposer.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "content/tool/Mp3Encoder.h"
#include "content/tool/SeededRandom.h"

namespace kav {
namespace {

constexpr double kSeconds = 8.0;
constexpr double kNoteSeconds = 0.5;
constexpr int kSampleRate = 32000;
constexpr double kTurn = 2.0 * std::numbers::pi;
// Semitones of a major pentatonic scale over two octaves.
constexpr int kScale[] = {0, 2, 4, 7, 9, 12, 14, 16};

struct Note {
    double frequency = 0;  // between 250 and 500 Hz
};

// Yields 8 / 0.5 = 16 notes. Each is folded down by octaves to stay under 500 Hz: a root of 250
// with step 16 gives 630, which becomes 315.
std::vector<Note> melodyOf(std::string_view name) {
    SeededRandom random(name);
    const double root = 250.0 * std::pow(2.0, random.below(5) / 12.0);
    std::vector<Note> notes(static_cast<std::size_t>(kSeconds / kNoteSeconds));
    for (Note& note : notes) {
        const int step = kScale[random.below(static_cast<int>(std::size(kScale)))];
        note.frequency = root * std::pow(2.0, step / 12.0);
        while (note.frequency >= 500.0) note.frequency /= 2;
    }
    return notes;
}

}  // namespace

std::expected<std::string, std::string> composeMusic(std::string_view name) {
    const std::vector<Note> notes = melodyOf(name);
    std::vector<float> samples(static_cast<std::size_t>(kSeconds * kSampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        // The minimum keeps the index on the last note should the division round up at the very
        // end.
        const auto index = std::min(static_cast<std::size_t>(time / kNoteSeconds), notes.size() - 1);
        const double intoNote = time - static_cast<double>(index) * kNoteSeconds;
        // A quick rise and a bell-like decay; the octave above gives the tone some body.
        const double envelope = std::min(intoNote / 0.02, 1.0) * std::exp(-4.0 * intoNote);
        // The phase restarts with each note, where the envelope is zero, so notes join without a
        // click. The two sines together stay within 0.6.
        const double phase = kTurn * notes[index].frequency * intoNote;
        samples[i] = static_cast<float>(envelope * (0.45 * std::sin(phase) + 0.15 * std::sin(2 * phase)));
    }
    return encodeMp3(samples, kSampleRate);
}

}  // namespace kav
