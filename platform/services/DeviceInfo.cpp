/*
 * Gives the game its device identifier, a fixed phone description and the Android version read
 * from such a description. The identifier is a hash of the first machine id file with content, or
 * a random number when there is none.
 */
#include "platform/services/DeviceInfo.h"

#include <charconv>
#include <cstdint>
#include <random>

#include "platform/data/Files.h"

namespace kav {
namespace {

// FNV-1a: stable across runs and builds, unlike std::hash. The machine id itself is not passed on.
std::uint64_t fingerprint(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        // Without the cast a negative char would be sign-extended, and the hash would differ
        // between platforms with signed and unsigned char.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string hex16(std::uint64_t value) {
    constexpr const char* kHex = "0123456789abcdef";
    std::string text(16, '0');
    // Fills from the right, four bits at a time, so leading zeros stay: 255 gives
    // "00000000000000ff".
    for (int i = 15; i >= 0; --i, value >>= 4) text[static_cast<std::size_t>(i)] = kHex[value & 0xF];
    return text;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string deviceUniqueIdentifier() {
    for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        // The prefix is part of the hashed text, so changing it would give every machine a new
        // identifier.
        if (auto id = readFile(file); id && !id->empty()) return hex16(fingerprint("kav device " + *id));
    }
    // Two draws fill the upper and lower 32 bits. Being static, the value is drawn once and stays
    // the same for the whole run.
    static const std::string perRun = hex16(std::random_device{}() * 4294967296ull + std::random_device{}());
    return perRun;
}

DeviceDescription standInPhone() { return {.operatingSystem = "Android OS 13 / API-33 (desktop stand-in)", .systemMemorySize = 4096}; }

int androidMajorVersion(std::string_view operatingSystem) {
    if (operatingSystem.find("Android") == std::string_view::npos) return -1;
    // "Android OS 8.1.0 / API-27" is cut to "Android OS 8.1.0 ", loses the ten characters of
    // "Android OS", is trimmed to "8.1.0" and then cut at the dot to "8".
    std::string head(operatingSystem.substr(0, operatingSystem.find('/')));
    if (const auto os = head.find("Android OS"); os != std::string::npos) head.erase(os, 10);
    const std::string_view version = trimmed(head);
    const std::string_view major = trimmed(version.substr(0, version.find('.')));
    int value = 0;
    const auto [end, error] = std::from_chars(major.data(), major.data() + major.size(), value);
    // The whole part must be a number: "13beta" or an empty part gives -1.
    if (error != std::errc() || end != major.data() + major.size()) return -1;
    return value;
}

}  // namespace kav
