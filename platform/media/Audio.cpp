/*
 * Reads a clip's file whole and hands the bytes to the device's own loadClipBytes under the file
 * name without folders; also limits volumes.
 */
#include "platform/media/Audio.h"

#include <algorithm>

#include "platform/data/Files.h"

namespace kav {

std::expected<AudioClip, std::string> AudioDevice::loadClip(const std::filesystem::path& file) {
    auto bytes = readFile(file);
    if (!bytes) return std::unexpected("cannot read " + file.string());
    return loadClipBytes(std::move(*bytes), file.filename().string());
}

float clampVolume(float volume) { return std::clamp(volume, 0.0f, 1.0f); }

}  // namespace kav
