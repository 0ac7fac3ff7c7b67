#include "online/ReceiptFields.h"

namespace kav::receipt {

Json object(std::string_view text) {
    auto parsed = parseJson(text);
    return parsed && parsed->is_object() ? std::move(*parsed) : Json::object();
}

std::string text(const Json& object, std::string_view name) {
    const Json* value = findMember(object, name);
    return value != nullptr && value->is_string() ? value->get<std::string>() : std::string();
}

std::int64_t integer(const Json& object, std::string_view name) {
    const Json* value = findMember(object, name);
    return value != nullptr ? readIntStrict(*value).value_or(0) : 0;
}

}  // namespace kav::receipt
