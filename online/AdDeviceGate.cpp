/*
 * Compares strictly: Android 7 to 10 need 2001 MB, later ones 1501.
 */
#include "online/AdDeviceGate.h"

namespace kav {

bool adsAllowedOnDevice(int systemMemoryMb, int androidVersion) {
    return systemMemoryMb > 1500 && androidVersion > 6 && (androidVersion > 10 || systemMemoryMb > 2000);
}

}  // namespace kav
