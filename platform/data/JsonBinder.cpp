/*
 * Copies named members of a JSON object into typed C++ fields and records those of the wrong type.
 * Each bindMember overload joins one shared template to the reader that decides which JSON its
 * field type takes. A binder passes each new problem to the log, to the open scopes of the thread
 * and to its own list. Scopes are chained through a thread-local pointer, so they must end in the
 * reverse order of their creation.
 */
#include "platform/data/JsonBinder.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "platform/log/Log.h"

namespace kav {
namespace {

template <class T, class Reader>
BindResult bindWith(const Json& object, std::string_view name, T& field, Reader read) {
    const Json* member = findMember(object, name);
    if (member == nullptr || member->is_null()) return BindResult::Absent;
    std::optional<T> value = read(*member);
    if (!value) return BindResult::WrongType;
    // Reached only after a successful read, which is how a field keeps its default on the two
    // other results.
    field = std::move(*value);
    return BindResult::Applied;
}

std::optional<int> readInt32(const Json& value) {
    // The range is checked in 64 bits before narrowing: 3000000000 reads well as int64 but is
    // refused here and so becomes WrongType.
    auto number = readIntLenient(value);
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<float> readFloat(const Json& value) {
    auto number = readNumber(value);
    // Casting a double outside the float range would be undefined, so 1e39 is refused first.
    if (!number || *number < -std::numeric_limits<float>::max() || *number > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(*number);
}

std::optional<std::string> readText(const Json& value) {
    if (value.is_string() || value.is_number() || value.is_boolean()) return jsonTextForm(value);
    return std::nullopt;
}

std::optional<Json> readNested(const Json& value) {
    if (value.is_string()) {
        auto parsed = parseJson(value.get_ref<const std::string&>());
        // Text holding {"a":1} becomes an object, while "12" or broken JSON stays the string it
        // was. A Json field therefore never ends as WrongType.
        if (parsed && (parsed->is_object() || parsed->is_array())) return std::move(*parsed);
    }
    return value;
}

}  // namespace

BindResult bindMember(const Json& object, std::string_view name, int& field) {
    return bindWith(object, name, field, readInt32);
}

BindResult bindMember(const Json& object, std::string_view name, std::int64_t& field) {
    return bindWith(object, name, field, readIntLenient);
}

BindResult bindMember(const Json& object, std::string_view name, double& field) {
    return bindWith(object, name, field, readNumber);
}

BindResult bindMember(const Json& object, std::string_view name, float& field) {
    return bindWith(object, name, field, readFloat);
}

BindResult bindMember(const Json& object, std::string_view name, bool& field) {
    return bindWith(object, name, field, readBoolLenient);
}

BindResult bindMember(const Json& object, std::string_view name, std::string& field) {
    return bindWith(object, name, field, readText);
}

BindResult bindMember(const Json& object, std::string_view name, Json& field) {
    return bindWith(object, name, field, readNested);
}

JsonBinder::JsonBinder(const Json& object, std::string recordName)
    : object_(object), recordName_(std::move(recordName)) {
    // This one problem stands for the whole record: findMember finds nothing in a non-object, so
    // later reads are Absent and add no more.
    if (!object_.is_object()) addProblem(recordName_ + ": expected object, got " + object_.type_name());
}

void JsonBinder::report(std::string_view member, std::string_view expectedType) {
    // The member must exist, since its JSON type goes into the text. read meets this, as WrongType
    // arises only for a member that was found.
    const Json* value = findMember(object_, member);
    addProblem(recordName_ + "." + std::string(member) + ": expected " + std::string(expectedType) + ", got " +
               value->type_name());
}

namespace {
// The innermost open scope of this thread, or nullptr when none is open.
thread_local BindProblemScope* activeScope = nullptr;
}  // namespace

BindProblemScope::BindProblemScope() : outer_(activeScope) { activeScope = this; }

BindProblemScope::~BindProblemScope() { activeScope = outer_; }

void JsonBinder::addProblem(std::string problem) {
    // Repeats are dropped per binder; two binders with the same record name can still each add the
    // same text to a scope.
    if (std::ranges::find(problems_, problem) != problems_.end()) return;
    Log::warning(problem);
    // Walks outward, so an outer scope also sees problems found inside an inner one.
    for (BindProblemScope* scope = activeScope; scope != nullptr; scope = scope->outer_)
        scope->problems_.push_back(problem);
    problems_.push_back(std::move(problem));
}

}  // namespace kav
