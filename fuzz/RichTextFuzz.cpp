// Rich-text lines come from chapter documents; escaped text comes from the player.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/ui/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    kav::parseRichText(input);
    // Whatever the player types shows as typed.
    std::string shown;
    for (const kav::RichRun& run : kav::parseRichText(kav::escapeRichText(input))) {
        if (run.isSprite()) std::abort();
        shown += run.text;
    }
    if (shown != input) std::abort();
    return 0;
}
