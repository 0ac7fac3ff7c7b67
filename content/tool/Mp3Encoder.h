#pragma once

#include <expected>
#include <span>
#include <string>

namespace kav {

// MPEG-1 Layer III through LAME: mono, constant 64 kbit/s, no tags, so that the same samples always give the
// same bytes. Samples run from -1 to 1.
std::expected<std::string, std::string> encodeMp3(std::span<const float> samples, int sampleRate);

}  // namespace kav
