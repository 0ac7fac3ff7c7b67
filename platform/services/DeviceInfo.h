#pragma once

#include <string>
#include <string_view>

namespace kav {

// This machine's identifier as the game uses it: 16 hexadecimal digits derived from the system's machine id, the
// same at every start; random for this run when the system has none.
std::string deviceUniqueIdentifier();

// What the game reads of the device it runs on.
struct DeviceDescription {
    std::string operatingSystem;  // the platform's own description, such as "Android OS 13 / API-33 (...)"
    int systemMemorySize = 0;     // in MB
};

// The phone a desktop run stands for: the same on every machine, so that a run plays the same everywhere.
DeviceDescription standInPhone();

// The Android major version in a device's operating-system description ("Android OS 13 / API-33 (...)" gives
// 13); -1 when the description is not Android's or names no version.
int androidMajorVersion(std::string_view operatingSystem);

}  // namespace kav
