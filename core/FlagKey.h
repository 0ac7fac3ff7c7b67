#pragma once

#include <string_view>

namespace kav {

// The name of one of the game manager's generic flags, whatever it holds: enough to ask whether it is on or to
// delete it.
struct FlagName {
    std::string_view name;
};

// A generic flag's name with the type of the value it holds: a flag is written and read as that type only.
template <class T>
struct FlagKey : FlagName {};

}  // namespace kav
