#pragma once

#include <string>
#include <string_view>

#include "online/PayloadData.h"

namespace kav {

// A Google Play receipt as the purchasing service hands it over.
struct GooglePurchase {
    kav::PayloadData PayloadData;  // read from `Payload`
    std::string Store;
    std::string TransactionID;
    std::string Payload;

    static GooglePurchase FromJson(std::string_view text);
};

}  // namespace kav
