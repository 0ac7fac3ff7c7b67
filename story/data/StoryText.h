#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kav {

class ChapterText;

// A text of a story record: a view of the chapter's text, which the record keeps alive (see ChapterText). It reads
// as a std::string_view, and becomes a std::string (a copy) where one is wanted. Only a ChapterText or a string
// literal makes one, so a record cannot be handed a text that goes before the record does.
class StoryText : public std::string_view {
public:
    constexpr StoryText() = default;
    // A literal lives as long as the program.
    template <std::size_t N>
    consteval StoryText(const char (&literal)[N]) : std::string_view(literal, N - 1) {}

    operator std::string() const { return std::string(data(), size()); }

private:
    friend class ChapterText;
    explicit StoryText(std::string_view kept) : std::string_view(kept) {}
};

// Joined with other text as a std::string is.
inline std::string operator+(std::string left, const StoryText& right) { return left.append(right); }
inline std::string operator+(const StoryText& left, std::string_view right) { return std::string(left).append(right); }

}  // namespace kav
