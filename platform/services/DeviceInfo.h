#pragma once

#include <string>

namespace kav {

// This machine's identifier as the game uses it: 16 hexadecimal digits derived from the system's machine id, the
// same at every start; random for this run when the system has none.
std::string deviceUniqueIdentifier();

}  // namespace kav
