#include "platform/data/ReceiptSignature.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstdlib>

namespace kav {

namespace {
constexpr const char* kDefaultStoreKey = "kav-stand-in-store-7c41e09b5d2a";
}

std::string signReceiptData(std::string_view key, std::string_view data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
         data.size(), digest, &length);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0xF];
    }
    return hex;
}

bool receiptSignatureMatches(std::string_view key, std::string_view data, std::string_view signature) {
    const std::string expected = signReceiptData(key, data);
    return signature.size() == expected.size() && CRYPTO_memcmp(signature.data(), expected.data(), expected.size()) == 0;
}

std::string storeSigningKey() {
    const char* key = std::getenv("KAV_STORE_KEY");
    return key != nullptr && *key != '\0' ? key : kDefaultStoreKey;
}

}  // namespace kav
