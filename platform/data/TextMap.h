#pragma once

#include <string>

#include "platform/data/OrderedMap.h"

namespace kav {

// Texts by key, in the order the reply or the document listed them.
using TextMap = OrderedMap<std::string, std::string>;

}  // namespace kav
