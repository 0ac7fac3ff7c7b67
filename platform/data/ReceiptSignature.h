#pragma once

#include <string>
#include <string_view>

namespace kav {

// The store's signature of a purchase's data, which the backend checks before it grants anything: HMAC-SHA256 of
// the data under the store's key, as lower-case hex.
std::string signReceiptData(std::string_view key, std::string_view data);
// True when `signature` is the signature of `data` under `key`; compared in constant time.
bool receiptSignatureMatches(std::string_view key, std::string_view data, std::string_view signature);

// The stand-in store's signing key, shared by the store and the backend that checks its receipts: the setting
// KAV_STORE_KEY, or its default when unset. Never logged or shown.
std::string storeSigningKey();

}  // namespace kav
