// A chapter document ("source.json") as a chapter archive brings it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "story/data/ChapterDocumentReader.h"

namespace {

// Reads every byte of a record's text, so the sanitizer sees a text that outlives what it views.
std::size_t touch(std::string_view text) {
    std::size_t sum = 0;
    for (const char c : text) sum += static_cast<unsigned char>(c);
    return sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // Copies of the lines outlive the document they were read from, as the player's do.
    decltype(kav::StoryDataStorageSerialized::storyNodes) nodes;
    {
        const auto document = kav::readChapterDocument(std::string_view(reinterpret_cast<const char*>(bytes), size));
        if (!document) return 0;
        nodes = document->storyNodes;
    }
    volatile std::size_t sum = 0;
    for (const auto& [name, lines] : nodes)
        for (const kav::StoryLineSerialized& line : lines) {
            sum = sum + touch(line.text) + touch(line.type) + touch(line.nextNodeId.value_or(kav::StoryText()));
            for (const kav::StoryChoiceSerialized& choice : line.choices)
                sum = sum + touch(choice.id) + touch(choice.value) + touch(choice.text);
        }
    return 0;
}
