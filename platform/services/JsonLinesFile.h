#pragma once

#include <filesystem>
#include <fstream>

#include "platform/data/Json.h"

namespace kav {

class WallClock;

// An append-only file of JSON records, one a line, each stamped with the UTC time it was written. A line is flushed
// as soon as it is written, so a crash loses none; a file that cannot be written is reported once in the debug log
// and the records are dropped.
class JsonLinesFile {
public:
    JsonLinesFile(std::filesystem::path path, const WallClock& clock);
    void append(const Json& record);
    const std::filesystem::path& path() const { return path_; }

private:
    bool open();

    std::filesystem::path path_;
    const WallClock& clock_;
    std::ofstream stream_;
    bool failed_ = false;
};

}  // namespace kav
