#pragma once

#include <span>
#include <string>

namespace kav {

// A RIFF WAVE file of 16-bit PCM, one channel; samples run from -1 to 1 and are clamped.
std::string encodeWave(std::span<const float> samples, int sampleRate);

}  // namespace kav
