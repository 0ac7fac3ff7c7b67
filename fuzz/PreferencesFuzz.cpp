// A preferences file left by a crash or edited by hand, loaded, changed and saved again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz/QuietLog.h"
#include "fuzz/ScratchFolder.h"
#include "platform/data/Preferences.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kav::fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const kav::fuzz::ScratchFolder folder;
    const auto file = folder.path() / "preferences.json";
    std::ofstream(file, std::ios::binary).write(input.data(), static_cast<std::streamsize>(input.size()));

    kav::Preferences preferences(file);
    preferences.getInt("SOUND");
    preferences.getFloat("MUSIC_VOLUME");
    preferences.getString("customId");
    preferences.setString("typed", std::string(input));
    preferences.setFloat("volume", static_cast<float>(size) / 7.0f);
    if (!preferences.save()) std::abort();

    // What was saved loads back as it was.
    const kav::Preferences reloaded(file);
    if (!reloaded.has("typed") || reloaded.getFloat("volume") != static_cast<float>(size) / 7.0f) std::abort();
    return 0;
}
