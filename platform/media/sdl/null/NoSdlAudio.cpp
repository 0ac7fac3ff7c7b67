#include "platform/media/SilentAudio.h"
#include "platform/media/sdl/SdlAudio.h"

// Built without SDL: every device is silent.
namespace kav {

namespace {
const std::string kNoSdl = "this build has no SDL (configured with KAV_WITH_SDL=OFF)";
}

std::expected<std::unique_ptr<AudioDevice>, std::string> openSdlAudio() { return std::unexpected(kNoSdl); }

std::unique_ptr<AudioDevice> openAudio() { return silentAudioBecause(kNoSdl); }

}  // namespace kav
