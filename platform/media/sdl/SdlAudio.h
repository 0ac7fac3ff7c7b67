#pragma once

#include <expected>
#include <memory>
#include <string>

#include "platform/media/Audio.h"

namespace kav {

// The sound card through SDL_mixer, or why it could not be opened. Only this folder knows SDL.
std::expected<std::unique_ptr<AudioDevice>, std::string> openSdlAudio();

// The sound card when it opens, else a silent device (no card, CI, headless), with one log line saying why.
std::unique_ptr<AudioDevice> openAudio();

}  // namespace kav
