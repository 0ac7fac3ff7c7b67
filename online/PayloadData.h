#pragma once

#include <string>
#include <string_view>

#include "online/JsonData.h"

namespace kav {

// The payload of a Google Play receipt: the signed purchase data as text, its signature, and that data read.
struct PayloadData {
    kav::JsonData JsonData;  // read from `json`
    std::string signature;
    std::string json;

    static PayloadData FromJson(std::string_view text);
};

}  // namespace kav
