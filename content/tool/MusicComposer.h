#pragma once

#include <string>
#include <string_view>

namespace kav {

// A short tune drawn from its name, as MPEG-1 Layer I audio (see LayerOneEncoder.h): a few notes of a
// pentatonic scale, each with its octave, about 8 seconds. The same name always gives the same bytes.
std::string composeMusic(std::string_view name);

}  // namespace kav
