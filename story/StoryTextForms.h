#pragma once

#include <string>
#include <string_view>

#include "platform/data/TextMap.h"

namespace kav {

// "@@word@@" becomes bold and "~~word~~" italic mark-up. Pairs are matched lazily within one line; a pair with
// nothing between is left as it is.
std::string replaceBoldItalicText(std::string_view sentence);

// Every "{name}" of `variables` in the text becomes the value with a capital first letter. The values were typed
// by players, so their own mark-up is escaped.
std::string replaceStoryVariables(std::string_view text, const TextMap& variables);

}  // namespace kav
