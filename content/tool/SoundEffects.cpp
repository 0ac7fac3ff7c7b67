/*
 * Synthesises the game's sound effects as arrays of samples and saves them as wave files. A Sketch
 * holds one clip under construction: drawEffect() picks the strokes for an effect, the strokes add
 * their samples to a shared buffer through draw(), and finish() scales and fades the sum. Noise
 * comes from a generator seeded with the effect's name, so a rebuild gives the same clips.
 * finish() belongs last, since it returns a copy of what has been drawn so far.
 */
#include "content/tool/SoundEffects.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "content/tool/SeededRandom.h"
#include "content/tool/WaveFile.h"
#include "platform/data/Files.h"

namespace kav {
namespace {

constexpr double kTurn = 2.0 * std::numbers::pi;
constexpr double kPeak = 0.45;  // clear over the music, and a few at once stay clear of clipping
// Length of a bell's rise and of the fade at the end of a finished clip.
constexpr double kEdgeSeconds = 0.004;
// Variants of a press or a pop differ a little in pitch, so that a run of them does not sound mechanical.
constexpr double kVariantPitch[] = {1.0, 1.059, 0.944};

// A pitch in semitones from A4 (440 Hz).
double note(double semitones) { return 440.0 * std::pow(2.0, semitones / 12.0); }

// A clip being drawn: each stroke adds its sound from a start time on, and the clip grows to hold it.
class Sketch {
public:
    // Every variant of an effect starts from the same seed and so draws the same noise; variants
    // differ through the pitch given to drawEffect().
    explicit Sketch(SFXList id) : random_(sfxName(id)) {}

    // A bell-like tone: a sine with two softer overtones that fade sooner, a quick rise and a long fall.
    void bell(double start, double frequency, double decay, double level = 1) {
        // Five decay times bring the main tone down to e^-5, under 1% of its level, so the cut at
        // the end is barely heard. A decay of 0.1 thus takes up half a second.
        draw(start, decay * 5, [&](double t) {
            const double rise = std::min(t / kEdgeSeconds, 1.0);
            const double body = std::sin(kTurn * frequency * t) * std::exp(-t / decay);
            const double second = 0.35 * std::sin(kTurn * 2 * frequency * t) * std::exp(-t / (decay * 0.5));
            const double third = 0.12 * std::sin(kTurn * 3.01 * frequency * t) * std::exp(-t / (decay * 0.3));
            return level * rise * (body + second + third);
        });
    }

    // A short knock: a sine that dies within milliseconds, over a breath of noise.
    void click(double start, double frequency, double level = 1) {
        draw(start, 0.045, [&](double t) {
            const double knock = std::sin(kTurn * frequency * t) * std::exp(-t / 0.007);
            const double breath = 0.4 * noise() * std::exp(-t / 0.0015);
            return level * (knock + breath);
        });
    }

    // A tone that glides from one pitch to another and swells and fades; `hollow` rounds it towards a square.
    void glide(double start, double length, double from, double to, double level = 1, bool hollow = false) {
        // The phase is summed sample by sample because the frequency keeps changing; this relies
        // on draw() calling the stroke once per sample, in order. The pitch moves by equal ratios,
        // so a glide from 300 to 1200 Hz passes 600 Hz halfway. Both ends must be above zero.
        double phase = 0;
        draw(start, length, [&](double t) {
            phase += kTurn * from * std::pow(to / from, t / length) / kEffectSampleRate;
            const double tone = hollow ? std::tanh(2.5 * std::sin(phase)) : std::sin(phase);
            return level * std::sin(std::numbers::pi * t / length) * tone;
        });
    }

    // Noise through a band that moves from one frequency to another: a whoosh, or a crash when it falls.
    void sweep(double start, double length, double from, double to, double level = 1) {
        // Two smoothing filters in a row: `low` keeps noise up to about 1.5 times the centre,
        // `lower` keeps what is under about half of it, and their difference is the band between.
        // Both carry over from sample to sample, so the order of calls matters here too.
        double low = 0, lower = 0;
        draw(start, length, [&](double t) {
            const double centre = from * std::pow(to / from, t / length);
            low += (1 - std::exp(-kTurn * centre * 1.5 / kEffectSampleRate)) * (noise() - low);
            lower += (1 - std::exp(-kTurn * centre * 0.5 / kEffectSampleRate)) * (low - lower);
            const double swell = std::pow(std::sin(std::numbers::pi * t / length), 2);
            // The factor of 3 and `level` set the balance against other strokes in the same clip;
            // finish() rescales the whole, so they do not change the loudness of a clip made of
            // one stroke.
            return level * 3 * swell * (low - lower);
        });
    }

    // Bells one after another, `step` seconds apart.
    void arpeggio(double start, double step, std::initializer_list<double> semitones, double decay, double pitch = 1) {
        // A bell usually still rings when the next begins, and draw() adds the two together.
        // `pitch` multiplies the frequency, so it shifts all the notes by the same interval.
        for (const double semitone : semitones) {
            bell(start, note(semitone) * pitch, decay);
            start += step;
        }
    }

    // Peaks at kPeak, with its edges softened so that it starts and stops without a click.
    std::vector<float> finish() {
        // Taking the maximum of an empty range is undefined, so an empty sketch leaves early.
        if (samples_.empty()) return {};
        // The projection ranks samples by size but max() returns the sample itself, which may be
        // negative, hence the outer abs. With samples 0.5 and -2 the peak is 2 and the scale
        // 0.225.
        const double peak = std::abs(std::ranges::max(samples_, {}, [](double s) { return std::abs(s); }));
        // A clip of pure silence has no peak to divide by and stays silent.
        const double scale = peak > 0 ? kPeak / peak : 0;
        const auto edge = static_cast<std::size_t>(kEdgeSeconds * kEffectSampleRate);
        std::vector<float> out(samples_.size());
        for (std::size_t i = 0; i < out.size(); ++i) {
            // The start rises from 0 over a quarter of the edge, about 1 ms, which keeps knocks
            // sharp; the end falls over the full 4 ms.
            const double fade =
                std::min({1.0, 4.0 * static_cast<double>(i) / edge, static_cast<double>(out.size() - i) / edge});
            out[i] = static_cast<float>(samples_[i] * scale * fade);
        }
        return out;
    }

private:
    template <class Stroke>
    void draw(double start, double length, Stroke stroke) {
        const auto first = static_cast<std::size_t>(start * kEffectSampleRate);
        const auto count = static_cast<std::size_t>(length * kEffectSampleRate);
        // Grows the clip but never shortens it. New samples are zero, so a gap between strokes is
        // silent and overlapping strokes add up.
        if (samples_.size() < first + count) samples_.resize(first + count);
        for (std::size_t i = 0; i < count; ++i)
            samples_[first + i] += stroke(static_cast<double>(i) / kEffectSampleRate);
    }

    // Maps [0, 1) to [-1, 1). Each call advances the generator, so adding a noisy stroke changes
    // the noise of those drawn after it.
    double noise() { return 2.0 * random_.unit() - 1.0; }

    SeededRandom random_;
    std::vector<double> samples_;
};

// An effect with more than one variant must use `p` in drawEffect(), or its clips come out
// identical. The count may not exceed the three entries of kVariantPitch.
int variantCount(SFXList id) {
    switch (id) {
        case SFXList::CHOOSE:
        case SFXList::BUTTON:
        case SFXList::TAP: return 3;
        case SFXList::SWIPE:
        case SFXList::DELETE:
        case SFXList::SELECT_BOX:
        case SFXList::REWARD_OTHERS_TO_HUD:
        case SFXList::REWARD_COINS_TO_HUD:
        case SFXList::REWARD_TO_BOX:
        case SFXList::ACTIVITY_POP:
        case SFXList::COINS:
        case SFXList::GAME_BUTTON:
        case SFXList::GAME_DEBRIS_CRASH:
        case SFXList::GAME_JUMP:
        case SFXList::STAR:
        case SFXList::WATER_POP: return 2;
        default: return 1;
    }
}

// `p` scales every pitch of the variant.
void drawEffect(SFXList id, double p, Sketch& s) {
    using enum SFXList;
    // There is no default: an id without a case draws nothing, and finish() then returns an empty
    // clip.
    switch (id) {
        case CHOOSE: s.click(0, 1200 * p); break;
        case VALIDATE: s.arpeggio(0, 0.07, {3, 10}, 0.06); break;
        case SWIPE: s.sweep(0, 0.22, 600 * p, 3500 * p); break;
        case DELETE: s.glide(0, 0.12, 700 * p, 350 * p); break;
        case NOTIFICATION_CONVERSATION: s.arpeggio(0, 0.09, {5, 10}, 0.07); break;
        case SELECT_BOX: s.click(0, 900 * p); break;
        case SCENARIO_NEGATIVE: s.arpeggio(0, 0.15, {-2, -6}, 0.12); break;
        // Semitones 3, 7 and 10 above A4 are C, E and G, a major chord, and 15, 19 and 22 are the
        // same notes an octave up; many of the cheerful effects are built from these.
        case SCENARIO_POSITIVE: s.arpeggio(0, 0.1, {3, 7, 10}, 0.1); break;
        case GIFT_MOOD_HAPPY:
            s.glide(0, 0.18, 500, 900);
            s.bell(0.15, note(15), 0.12);
            break;
        case GIFT_MOOD_FROWN: s.glide(0, 0.35, 420, 300, 1, true); break;
        case GIFT_MOOD_NORMAL: s.bell(0, note(0), 0.12); break;
        case SCENARIO_SUCCESS:
            s.arpeggio(0, 0.11, {3, 7, 10}, 0.1);
            // Falls where a fourth note of the arpeggio would, at 3 * 0.11 s, but rings longer to
            // close the phrase.
            s.bell(0.33, note(15), 0.25);
            break;
        case SCENARIO_FAIL: s.arpeggio(0, 0.2, {-2, -4, -7, -11}, 0.14); break;
        case TIMER: s.click(0, 1800, 0.8); break;
        case TIMER_RED:
            s.click(0, 2200);
            s.click(0.07, 2200);
            break;
        case DATE_CUT:
            s.sweep(0, 0.25, 4000, 800);
            s.click(0.2, 300);
            break;
        case NEW_CARD:
            s.sweep(0, 0.3, 800, 4000);
            s.arpeggio(0.25, 0.08, {15, 19}, 0.12);
            break;
        case RECAP_APPEAR:
            s.glide(0, 0.12, 300, 900);
            s.bell(0.1, note(10), 0.1);
            break;
        case RECAP_APPEAR_GOAL:
            s.glide(0, 0.12, 300, 900);
            s.arpeggio(0.1, 0.1, {10, 15}, 0.12);
            break;
        case REWARD_OTHERS_TO_HUD: s.sweep(0, 0.35, 1000 * p, 5000 * p); break;
        case REWARD_COINS_TO_HUD:
            s.sweep(0, 0.3, 1500 * p, 5000 * p);
            s.bell(0.25, note(22) * p, 0.08);
            break;
        case REWARD_TO_BOX:
            s.sweep(0, 0.25, 3000 * p, 900 * p);
            s.click(0.22, 500 * p);
            break;
        case REWARD_ARRIVE: s.arpeggio(0, 0.06, {15, 22}, 0.1); break;
        case ACTIVITY_POP: s.glide(0, 0.08, 400 * p, 1400 * p); break;
        case CARD_UPGRADE:
            s.arpeggio(0, 0.07, {3, 7, 10, 15}, 0.1);
            s.sweep(0.2, 0.4, 2000, 6000, 0.5);
            break;
        case BUY:
            s.click(0, 2500);
            s.arpeggio(0.04, 0.06, {19, 24}, 0.09);
            break;
        case LEVELUP:
            s.arpeggio(0, 0.08, {3, 7, 10, 15, 19}, 0.1);
            s.bell(0.4, note(22), 0.3);
            break;
        case LOADING_TRANSITION_IN: s.sweep(0, 0.45, 300, 3000); break;
        case LOADING_TRANSITION_OUT: s.sweep(0, 0.45, 3000, 300); break;
        case LOADING_TRANSITION_REG: s.sweep(0, 0.35, 800, 1600); break;
        case PROMOTION_SEASON:
            s.arpeggio(0, 0.12, {-2, 3, 7}, 0.1);
            // Starts one step after the last bell and ends at 0.66 s, so the closing bell at 0.6 s
            // enters on its fading end, at the pitch it has reached.
            s.glide(0.36, 0.3, note(10), note(15), 0.7);
            s.bell(0.6, note(15), 0.25);
            break;
        case JAUGE_FULL:
            s.glide(0, 0.3, 300, 1200);
            s.bell(0.28, note(15), 0.15);
            break;
        case NUMBER_INCREASING:
            // Eight clicks climb by an eighth of an octave each, from 1000 to about 1834 Hz. At
            // 0.055 s apart they do not overlap, as a click lasts 0.045 s.
            for (int tick = 0; tick < 8; ++tick) s.click(tick * 0.055, 1000 * std::pow(2.0, tick / 8.0), 0.8);
            break;
        case CHEERS:
            s.sweep(0, 0.9, 500, 2500, 0.8);
            s.arpeggio(0.1, 0.15, {7, 12, 15}, 0.12);
            break;
        case ACHIEVEMENT: s.arpeggio(0, 0.12, {3, 10, 15, 19}, 0.15); break;
        case BONUS_WIN: s.arpeggio(0, 0.06, {3, 7, 10, 15, 19, 22}, 0.09); break;
        case BUTTON: s.click(0, 1000 * p); break;
        case COINS: s.arpeggio(0, 0.07, {24, 27}, 0.08, p); break;
        case COLLECT: s.arpeggio(0, 0.05, {12, 19}, 0.09); break;
        case DEFEAT_2: s.glide(0, 0.8, 400, 150, 1, true); break;
        case DEFEAT:
            s.arpeggio(0, 0.25, {-5, -7, -9}, 0.18);
            // Picks up the pitch of the last bell, -9, one step later and slides down from it.
            s.glide(0.75, 0.45, note(-9), note(-14), 0.6);
            break;
        case DING: s.bell(0, note(15), 0.2); break;
        case ERROR:
            // Equal ends make a steady tone: two low buzzes, the second a little lower, with 0.04
            // s of silence between.
            s.glide(0, 0.12, 220, 220, 1, true);
            s.glide(0.16, 0.14, 196, 196, 1, true);
            break;
        case GAME_BOMB:
            s.sweep(0, 0.7, 900, 80);
            s.glide(0, 0.5, 120, 40);
            break;
        case GAME_BUTTON: s.click(0, 700 * p); break;
        case GAME_DEBRIS_CRASH:
            s.sweep(0, 0.5, 3000 * p, 400 * p);
            for (int knock = 0; knock < 5; ++knock) s.click(0.05 + knock * 0.07, (300 + 150 * knock) * p, 0.6);
            break;
        case GAME_JUMP: s.glide(0, 0.2, 300 * p, 800 * p, 0.8, true); break;
        case HINT: s.arpeggio(0, 0.12, {10, 15}, 0.12); break;
        case NOTIFICATION_2: s.arpeggio(0, 0.1, {12, 7}, 0.08); break;
        case NOTIFICATION: s.arpeggio(0, 0.1, {7, 12}, 0.08); break;
        case POSITIVE_FINAL_2: s.arpeggio(0, 0.12, {7, 10, 14, 19}, 0.14); break;
        case POSITIVE_FINAL_LONG:
            s.arpeggio(0, 0.12, {3, 7, 10, 15, 19}, 0.12);
            // Three bells at the same moment form a chord, at a lower level because their samples
            // add up.
            for (const double semitone : {15.0, 19.0, 22.0}) s.bell(0.65, note(semitone), 0.35, 0.6);
            break;
        case POSITIVE_FINAL: s.arpeggio(0, 0.12, {3, 7, 10, 15}, 0.14); break;
        case SCORES:
            for (int tick = 0; tick < 5; ++tick) s.click(tick * 0.06, 1400 + 200 * tick, 0.7);
            s.bell(0.3, note(19), 0.12);
            break;
        case STAR:
            s.bell(0, note(27) * p, 0.12);
            s.bell(0.03, note(34) * p, 0.08, 0.5);
            break;
        case TAP: s.click(0, 1500 * p, 0.7); break;
        case WATER_POP: s.glide(0, 0.1, 300 * p, 1000 * p); break;
        case CASH_REWARD:
            s.click(0, 2500);
            s.arpeggio(0.03, 0.07, {19, 24, 27}, 0.09);
            break;
        case GEMS_REWARD: s.arpeggio(0, 0.05, {27, 31, 34}, 0.1); break;
    }
}

}  // namespace

std::vector<std::vector<float>> soundEffectVariants(SFXList id) {
    std::vector<std::vector<float>> variants;
    for (int variant = 0; variant < variantCount(id); ++variant) {
        Sketch sketch(id);
        // The multipliers are 1, then about one semitone up and one down. A fresh Sketch per
        // variant keeps one clip's samples out of the next.
        drawEffect(id, kVariantPitch[variant], sketch);
        variants.push_back(sketch.finish());
    }
    return variants;
}

std::expected<void, std::string> writeSoundEffects(const std::filesystem::path& folder) {
    if (!makeFolders(folder)) return std::unexpected(folder.string() + ": cannot be made");
    for (int index = 0; index < kSFXCount; ++index) {
        // Relies on the ids running from 0 to kSFXCount - 1 without gaps.
        const auto id = static_cast<SFXList>(index);
        const auto variants = soundEffectVariants(id);
        for (std::size_t variant = 0; variant < variants.size(); ++variant) {
            // Variants count from 0 here but from 1 in the file names.
            const auto file = folder / sfxFileName(id, static_cast<int>(variant) + 1);
            if (!writeFileAtomic(file, encodeWave(variants[variant], kEffectSampleRate)))
                return std::unexpected(file.string() + ": cannot be written");
        }
    }
    return {};
}

}  // namespace kav
