#pragma once

#include <expected>
#include <string>
#include <string_view>

namespace kav {

// A short tune drawn from its name, as MPEG Layer III audio (see Mp3Encoder.h): a few notes of a pentatonic
// scale, each with its octave, 8 seconds. The same name always gives the same bytes.
std::expected<std::string, std::string> composeMusic(std::string_view name);

}  // namespace kav
