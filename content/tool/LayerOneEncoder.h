#pragma once

#include <array>
#include <span>
#include <string>

namespace kav {

// MPEG-1 audio, Layer I: mono, 32 kHz, 64 kbit/s, no CRC. At that rate every frame is exactly 96 bytes and
// carries 12 samples of each of the 32 subbands (384 output samples, 12 ms).
inline constexpr int kLayerOneSampleRate = 32000;
inline constexpr int kLayerOneFrameBytes = 96;
inline constexpr int kSubbands = 32;
inline constexpr int kSamplesPerSubband = 12;
inline constexpr double kSubbandRate = static_cast<double>(kLayerOneSampleRate) / kSubbands;  // 1000 Hz

// One frame of subband samples, [subband][sample], in output units (1 is full scale; values are clamped to
// [-2, 2], the largest scale factor).
using SubbandFrame = std::array<std::array<float, kSamplesPerSubband>, kSubbands>;

// The frames back to back. A subband that is silent for a frame gets no bits; the frame's bits are shared
// evenly among the others (at most 15 bits a sample), and what is left over is padded with zeros.
std::string encodeLayerOne(std::span<const SubbandFrame> frames);

}  // namespace kav
