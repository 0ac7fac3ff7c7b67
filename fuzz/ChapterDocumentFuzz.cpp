// A chapter document ("source.json") as a chapter archive brings it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "story/data/ChapterDocumentReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    kav::readChapterDocument(std::string_view(reinterpret_cast<const char*>(bytes), size));
    return 0;
}
