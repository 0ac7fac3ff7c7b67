#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <vector>

#include "core/sound/SFXList.h"

namespace kav {

inline constexpr int kEffectSampleRate = 44100;

// The variants of one sound effect, drawn for its id (clicks for presses, chimes for rewards, whooshes for things
// that fly, falling tones for failures): one or more clips of samples from -1 to 1, none longer than 2.5 seconds.
// The same id always gives the same samples.
std::vector<std::vector<float>> soundEffectVariants(SFXList id);

// Writes every variant of every id into `folder` as a WAV file named by sfxFileName.
std::expected<void, std::string> writeSoundEffects(const std::filesystem::path& folder);

}  // namespace kav
