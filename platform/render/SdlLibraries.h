#pragma once

#include <cstdint>
#include <expected>
#include <string>

namespace kav {

// Keeps SDL (with the given subsystems) and SDL_ttf initialised while any holder lives.
class SdlLibraries {
public:
    static std::expected<SdlLibraries, std::string> acquire(std::uint32_t subsystems);
    SdlLibraries(SdlLibraries&& other) noexcept;
    SdlLibraries& operator=(SdlLibraries&&) = delete;
    SdlLibraries(const SdlLibraries&) = delete;
    ~SdlLibraries();

private:
    explicit SdlLibraries(std::uint32_t subsystems) : subsystems_(subsystems) {}
    std::uint32_t subsystems_;
    bool held_ = true;
};

// The font file for regular or bold text.
std::string fontFile(bool bold);

}  // namespace kav
