/*
 * Builds a WAV file in memory as a 44-byte header followed by the samples. Each number goes
 * through appendLittleEndian, so the bytes come out in RIFF's order whatever the machine's own is.
 */
#include "content/tool/WaveFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kav {
namespace {

void appendLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

}  // namespace

std::string encodeWave(std::span<const float> samples, int sampleRate) {
    constexpr std::uint32_t kBytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // RIFF's size leaves out its first 8 bytes, hence 44 - 8 = 36; one sample makes it 38.
    appendLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    appendLittleEndian(out, 16, 4);  // the format chunk's size
    appendLittleEndian(out, 1, 2);   // PCM
    appendLittleEndian(out, 1, 2);   // one channel
    appendLittleEndian(out, static_cast<std::uint32_t>(sampleRate), 4);
    // Bytes per second: 44100 samples of 2 bytes give 88200.
    appendLittleEndian(out, static_cast<std::uint32_t>(sampleRate) * kBytesPerSample, 4);
    appendLittleEndian(out, kBytesPerSample, 2);
    appendLittleEndian(out, 16, 2);  // bits per sample
    out += "data";
    appendLittleEndian(out, dataBytes, 4);
    for (const float sample : samples) {
        // Clamping comes first so that the product fits 16 bits. 0.5 gives 16383.5, rounded to
        // 16384, and -1 gives -32767.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
        appendLittleEndian(out, static_cast<std::uint16_t>(value), 2);
    }
    return out;
}

}  // namespace kav
