#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Json.h"

namespace kav {

enum class BindResult { Applied, Absent, WrongType };

// Reads member `name` (see findMember) into `field`. A missing or null member is Absent; a member
// that cannot be read as the field's type is WrongType; either way the field keeps its value.
// Integers read leniently (a reply may carry 3.0 or "3"); an int must also fit in 32 bits.
// Floating fields take numbers or numeric text; a float must fit in float range.
// bool takes true/false, 0/1 and "true"/"false"; std::string takes text, numbers and booleans
// (in their jsonTextForm). A Json field takes any value, and a string holding an object or an array
// as JSON text is parsed, since replies often carry nested records that way.
BindResult bindMember(const Json& object, std::string_view name, int& field);
BindResult bindMember(const Json& object, std::string_view name, std::int64_t& field);
BindResult bindMember(const Json& object, std::string_view name, double& field);
BindResult bindMember(const Json& object, std::string_view name, float& field);
BindResult bindMember(const Json& object, std::string_view name, bool& field);
BindResult bindMember(const Json& object, std::string_view name, std::string& field);
BindResult bindMember(const Json& object, std::string_view name, Json& field);

// How a field type is called in problem reports.
template <class T>
constexpr std::string_view boundTypeName() {
    if constexpr (std::same_as<T, int>)
        return "int";
    else if constexpr (std::same_as<T, std::int64_t>)
        return "int64";
    else if constexpr (std::same_as<T, double>)
        return "double";
    else if constexpr (std::same_as<T, float>)
        return "float";
    else if constexpr (std::same_as<T, bool>)
        return "bool";
    else if constexpr (std::same_as<T, std::string>)
        return "string";
    else if constexpr (std::same_as<T, Json>)
        return "json";
    else
        static_assert(sizeof(T) == 0, "no bindMember for this field type");
}

// Fills one client record from a backend reply. A wrong-typed member is reported and logged once
// as "<record>.<member>: expected <type>, got <json type>" and does not stop the other fields.
// Holds a reference to `object`, which must outlive the binder.
class JsonBinder {
public:
    JsonBinder(const Json& object, std::string recordName);
    JsonBinder(Json&&, std::string) = delete;

    template <class T>
    JsonBinder& field(std::string_view name, T& target) {
        read(name, target);
        return *this;
    }

    // The same, for callers that act on the member only when it was applied.
    template <class T>
    bool read(std::string_view name, T& target) {
        const BindResult result = bindMember(object_, name, target);
        if (result == BindResult::WrongType) report(name, boundTypeName<T>());
        return result == BindResult::Applied;
    }

    const std::vector<std::string>& problems() const { return problems_; }
    // For members the binder cannot read itself, such as nested records: logs "expected <type>, got ...".
    void report(std::string_view member, std::string_view expectedType);

private:
    void addProblem(std::string problem);

    const Json& object_;
    std::string recordName_;
    std::vector<std::string> problems_;
};

// Collects the problems of every binder on this thread while it lives, those of nested records included, so
// that a reader of a whole reply can tell whether any part of it had the wrong shape. Scopes nest.
class BindProblemScope {
public:
    BindProblemScope();
    ~BindProblemScope();
    BindProblemScope(const BindProblemScope&) = delete;
    BindProblemScope& operator=(const BindProblemScope&) = delete;

    const std::vector<std::string>& problems() const { return problems_; }

private:
    friend class JsonBinder;
    BindProblemScope* outer_;
    std::vector<std::string> problems_;
};

}  // namespace kav
