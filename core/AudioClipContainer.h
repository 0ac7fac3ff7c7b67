#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/media/Audio.h"

namespace kav {

// The loaded variants of one sound effect; the sound manager keeps its effects as a list of these, indexed
// by sound id, and plays one variant at random.
struct AudioClipContainer {
    AudioClipContainer(std::string name, std::vector<AudioClip> audioClips)
        : name(std::move(name)), audioClips(std::move(audioClips)) {}

    std::string name;
    std::vector<AudioClip> audioClips;
};

}  // namespace kav
