/*
 * Encodes a whole mono signal in one LAME session and returns the bytes in memory. The order is
 * fixed: settings, lame_init_params, samples, flush. A failure at any step returns a message
 * instead of audio.
 */
#include "content/tool/Mp3Encoder.h"

#include <lame/lame.h>

#include <memory>
#include <vector>

namespace kav {
namespace {

constexpr int kBitrate = 64;
// LAME's own quality scale: 2 is near its best, and a few seconds of tune encode at once.
constexpr int kQuality = 2;

// Lets unique_ptr close the LAME handle on every return path, the early errors included.
struct LameCloser {
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};

// The worst case LAME documents for a call: 1.25 x the samples + 7200 bytes.
std::size_t outputRoom(std::size_t samples) { return samples + samples / 4 + 7200; }

}  // namespace

std::expected<std::string, std::string> encodeMp3(std::span<const float> samples, int sampleRate) {
    std::unique_ptr<lame_global_flags, LameCloser> lame(lame_init());
    if (!lame) return std::unexpected("LAME could not start");
    lame_set_in_samplerate(lame.get(), sampleRate);
    lame_set_out_samplerate(lame.get(), sampleRate);
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_brate(lame.get(), kBitrate);
    lame_set_quality(lame.get(), kQuality);
    // Without this LAME puts an information frame ahead of the audio.
    lame_set_bWriteVbrTag(lame.get(), 0);
    // The settings above take effect here, so they must all be made before this call.
    if (lame_init_params(lame.get()) < 0) return std::unexpected("LAME refused its settings");

    std::vector<unsigned char> out(outputRoom(samples.size()));
    const int written =
        lame_encode_buffer_ieee_float(lame.get(), samples.data(), samples.data(), static_cast<int>(samples.size()),
                                      out.data(), static_cast<int>(out.size()));
    if (written < 0) return std::unexpected("LAME could not encode (" + std::to_string(written) + ")");
    // LAME holds back samples until the flush. Its bytes go right after those already written, in
    // what remains of the same buffer.
    const int flushed = lame_encode_flush(lame.get(), out.data() + written, static_cast<int>(out.size()) - written);
    if (flushed < 0) return std::unexpected("LAME could not finish (" + std::to_string(flushed) + ")");
    return std::string(out.begin(), out.begin() + written + flushed);
}

}  // namespace kav
