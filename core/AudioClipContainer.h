#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kav {

// A named list of sound clips (by file name); the sound manager keeps its effects as a list of these, indexed
// by sound id.
struct AudioClipContainer {
    AudioClipContainer(std::string name, std::vector<std::string> audioClips)
        : name(std::move(name)), audioClips(std::move(audioClips)) {}

    std::string name;
    std::vector<std::string> audioClips;
};

}  // namespace kav
