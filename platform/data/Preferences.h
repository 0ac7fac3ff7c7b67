#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace kav {

// A typed key-value store kept in one file, loaded once and written whole by save().
// File: {"version":1,"entries":{"<key>":{"int":5} | {"float":"0.1"} | {"text":"..."}}}; a float is
// kept as its shortest text, so every float (inf and nan too) reads back exactly.
// A missing file starts empty. A damaged one (cut short, say) starts with the entries read whole before the
// damage, with a warning, and is renamed to "<file>.damaged" so its contents are not lost. Text is saved as
// UTF-8; invalid bytes are replaced.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;

    explicit Preferences(std::filesystem::path file);

    // A key holds one type; reading it as another gives the fallback, as an absent key does.
    bool has(std::string_view key) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string fallback = {}) const;

    // Setting a key to a value of another type replaces it.
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string value);
    void deleteKey(std::string_view key);
    void deleteAll();

    // Replaces the file atomically (see writeFileAtomic), creating its folder if needed, mode 0600.
    // On failure logs, returns false, keeps the old file and stays dirty.
    bool save();
    // Changed since load or the last save; setting a key to the value it holds changes nothing.
    bool dirty() const { return dirty_; }

private:
    void load();
    void setDamagedFileAside() const;
    void set(std::string_view key, Value value);
    template <class T>
    const T* find(std::string_view key) const;

    std::filesystem::path file_;
    Entries entries_;
    bool dirty_ = false;
};

}  // namespace kav
