#pragma once

namespace kav {

// Whether a device may show ads: enough memory for its Android version, never before Android 7.
bool adsAllowedOnDevice(int systemMemoryMb, int androidVersion);

}  // namespace kav
