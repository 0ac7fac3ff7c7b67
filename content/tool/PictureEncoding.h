#pragma once

#include <memory>
#include <string>

#include "platform/data/Picture.h"

namespace kav {

// The content tool's picture files. Both encoders are deterministic: the same pixels give the same bytes.
std::string encodePng(const Picture& picture);
std::string encodeJpeg(const Picture& picture, int quality);

}  // namespace kav
