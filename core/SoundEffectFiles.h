#pragma once

#include <filesystem>
#include <vector>

#include "core/AudioClipContainer.h"
#include "platform/media/Audio.h"

namespace kav {

// The sound manager's effects from a folder the content tool wrote (see sfxFileName): one container per id of
// SFXList, in order, with the variants that load. What is missing or does not load is logged, in one line each
// for the folder, the ids without a clip and a clip that fails; no folder (an empty path) gives empty containers.
std::vector<AudioClipContainer> loadSoundEffects(AudioDevice& audio, const std::filesystem::path& folder);

// Gives the clips back to the device.
void releaseSoundEffects(AudioDevice& audio, const std::vector<AudioClipContainer>& effects);

}  // namespace kav
