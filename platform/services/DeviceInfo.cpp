#include "platform/services/DeviceInfo.h"

#include <cstdint>
#include <random>

#include "platform/data/Files.h"

namespace kav {
namespace {

// FNV-1a: stable across runs and builds, unlike std::hash. The machine id itself is not passed on.
std::uint64_t fingerprint(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string hex16(std::uint64_t value) {
    constexpr const char* kHex = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, value >>= 4) text[static_cast<std::size_t>(i)] = kHex[value & 0xF];
    return text;
}

}  // namespace

std::string deviceUniqueIdentifier() {
    for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        if (auto id = readFile(file); id && !id->empty()) return hex16(fingerprint("kav device " + *id));
    }
    static const std::string perRun = hex16(std::random_device{}() * 4294967296ull + std::random_device{}());
    return perRun;
}

}  // namespace kav
