#include "content/tool/LayerOneEncoder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kav {
namespace {

constexpr int kFrameBits = kLayerOneFrameBytes * 8;
constexpr int kHeaderBits = 32;
constexpr int kAllocationBits = 4;
constexpr int kScaleFactorBits = 6;
constexpr int kMaxSampleBits = 15;
constexpr int kScaleFactors = 63;
// sync 0xFFF, ID 1 (MPEG-1), layer "11" (Layer I), protection bit 1 (no CRC); bitrate index 2 (64 kbit/s),
// sampling frequency index 2 (32 kHz), no padding, no private bit; mode 3 (single channel), no emphasis.
constexpr std::uint32_t kHeader = 0xFFFF28C0;

class BitWriter {
public:
    explicit BitWriter(std::string& out) : out_(out) {}

    void write(std::uint32_t value, int bits) {
        for (int bit = bits - 1; bit >= 0; --bit) {
            current_ = static_cast<std::uint8_t>(current_ << 1 | ((value >> bit) & 1u));
            if (++filled_ == 8) {
                out_.push_back(static_cast<char>(current_));
                current_ = 0, filled_ = 0;
            }
        }
    }

private:
    std::string& out_;
    std::uint8_t current_ = 0;
    int filled_ = 0;
};

float scaleFactor(int index) { return 2.0f * std::pow(2.0f, -static_cast<float>(index) / 3.0f); }

// The smallest scale factor (largest index) that still covers `peak`.
int scaleFactorIndexFor(float peak) {
    int index = 0;
    while (index + 1 < kScaleFactors && scaleFactor(index + 1) >= peak) ++index;
    return index;
}

// Layer I codes are offset binary over 2^bits - 1 levels: code k decodes to (2k - (levels - 1)) / levels of
// the scale factor, and the all-ones code is never used.
std::uint32_t quantise(float fraction, int bits) {
    const int levels = (1 << bits) - 1;
    const long code = std::lround((fraction * levels + (levels - 1)) / 2.0f);
    return static_cast<std::uint32_t>(std::clamp<long>(code, 0, levels - 1));
}

void encodeFrame(const SubbandFrame& frame, BitWriter& bits) {
    std::array<float, kSubbands> peaks{};
    int used = 0;
    for (int sb = 0; sb < kSubbands; ++sb) {
        for (const float sample : frame[sb]) peaks[sb] = std::max(peaks[sb], std::min(std::fabs(sample), 2.0f));
        if (peaks[sb] > 0) ++used;
    }
    const int budget = kFrameBits - kHeaderBits - kSubbands * kAllocationBits;
    const int sampleBits =
        used == 0 ? 0 : std::min(kMaxSampleBits, (budget / used - kScaleFactorBits) / kSamplesPerSubband);
    const auto bitsOf = [&](int sb) { return peaks[sb] > 0 && sampleBits >= 2 ? sampleBits : 0; };

    bits.write(kHeader, kHeaderBits);
    for (int sb = 0; sb < kSubbands; ++sb) bits.write(bitsOf(sb) == 0 ? 0 : bitsOf(sb) - 1, kAllocationBits);
    int written = kHeaderBits + kSubbands * kAllocationBits;
    std::array<int, kSubbands> scaleIndex{};
    for (int sb = 0; sb < kSubbands; ++sb) {
        if (bitsOf(sb) == 0) continue;
        scaleIndex[sb] = scaleFactorIndexFor(peaks[sb]);
        bits.write(static_cast<std::uint32_t>(scaleIndex[sb]), kScaleFactorBits);
        written += kScaleFactorBits;
    }
    for (int s = 0; s < kSamplesPerSubband; ++s) {
        for (int sb = 0; sb < kSubbands; ++sb) {
            if (bitsOf(sb) == 0) continue;
            bits.write(quantise(frame[sb][s] / scaleFactor(scaleIndex[sb]), bitsOf(sb)), bitsOf(sb));
            written += bitsOf(sb);
        }
    }
    for (; written < kFrameBits; ++written) bits.write(0, 1);
}

}  // namespace

std::string encodeLayerOne(std::span<const SubbandFrame> frames) {
    std::string out;
    out.reserve(frames.size() * kLayerOneFrameBytes);
    BitWriter bits(out);
    for (const SubbandFrame& frame : frames) encodeFrame(frame, bits);
    return out;
}

}  // namespace kav
