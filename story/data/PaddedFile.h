#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace kav {

// A file's bytes mapped read-only, followed by zero bytes that may be read as well: what a reader that looks a
// little past the end (simdjson) needs, without copying the file. A file changed by someone else while it is
// mapped shows the change; one cut short may fault.
class PaddedFile {
public:
    // None when the file cannot be mapped (missing, not a regular file, empty): it is to be read another way.
    static std::optional<PaddedFile> map(const std::filesystem::path& path, std::size_t padding);

    PaddedFile(PaddedFile&& other) noexcept;
    PaddedFile& operator=(PaddedFile&& other) noexcept;
    ~PaddedFile();

    std::string_view text() const { return std::string_view(static_cast<const char*>(area_), size_); }
    std::size_t readable() const { return length_; }  // from the first byte, the padding included

private:
    PaddedFile(void* area, std::size_t size, std::size_t length) : area_(area), size_(size), length_(length) {}

    void* area_ = nullptr;
    std::size_t size_ = 0;
    std::size_t length_ = 0;
};

}  // namespace kav
