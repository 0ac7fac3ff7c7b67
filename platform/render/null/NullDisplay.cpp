/*
 * Answers each request for a window, an offscreen display, a PNG, an error box or a text picture
 * with an immediate failure, ignoring the arguments. Callers therefore take their ordinary error
 * path.
 */
#include "platform/render/Display.h"
#include "platform/render/ErrorBox.h"
#include "platform/render/TextPicture.h"

// Built without SDL: no window and no pictures, only the headless game.
namespace kav {

namespace {
const std::string kNoSdl = "this build has no SDL (configured with KAV_WITH_SDL=OFF)";
}

std::expected<std::unique_ptr<Display>, std::string> openWindow(const std::string&, int, int) {
    return std::unexpected(kNoSdl);
}
std::expected<std::unique_ptr<Display>, std::string> openOffscreen(int, int) { return std::unexpected(kNoSdl); }
std::expected<void, std::string> savePng(const Picture&, const std::filesystem::path&) {
    return std::unexpected(kNoSdl);
}
// A bool has no room for a reason, so kNoSdl is not reported here.
bool showErrorBox(const std::string&, const std::string&) { return false; }
std::expected<Picture, std::string> renderTextPicture(const std::string&, int, bool, Color, int) {
    return std::unexpected(kNoSdl);
}

}  // namespace kav
