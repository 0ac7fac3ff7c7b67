#pragma once

#include <expected>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/Json.h"

namespace kav {

// The title's shared key-value data. Each value is kept as JSON text, the form clients receive.
class TitleData {
public:
    // From `file` when given, else the built-in default. A value that is already a string is taken as
    // that text; any other value becomes its JSON text.
    static std::expected<TitleData, std::string> load(const std::optional<std::filesystem::path>& file);

    // {"Data": {key: text}} for the asked keys that exist; every key when `keys` is empty.
    Json answer(const std::vector<std::string>& keys) const;

private:
    std::map<std::string, std::string> texts_;
};

}  // namespace kav
