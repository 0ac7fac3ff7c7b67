#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kav {

// What a typing line shows step by step: `perStep` more characters each step, the rest at the end, then the whole
// text. Characters are code points, so a step never cuts a UTF-8 sequence in two.
std::vector<std::string> typewriterSteps(std::string_view text, int perStep);

}  // namespace kav
