#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace kav {

// The name of one of the game manager's generic flags, whatever it holds: enough to ask whether it is on or to
// delete it.
struct FlagName {
    std::string_view name;
};

// A generic flag's name with the type of the value it holds: a flag is written and read as that type only.
template <class T>
struct FlagKey : FlagName {};

// The generic flags by name; a flag is on when present.
using GenericFlags = std::map<std::string, std::any, std::less<>>;

template <class T>
void setFlag(GenericFlags& flags, FlagKey<T> key, std::type_identity_t<T> value) {
    flags[std::string(key.name)] = std::move(value);
}

}  // namespace kav
