/*
 * Stored progress texts are cut at their separator and read part by part, numbers leniently, so a
 * damaged text still gives a usable value.
 */
#include "story/data/ResumePoint.h"

#include "story/data/WholeNumbers.h"

#include <vector>

namespace kav {
namespace {

// Gives at least one part, even for an empty text, which is why parts[0] needs no check. The parts
// view the caller's text.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t at = 0;
    while (true) {
        const std::size_t next = text.find(separator, at);
        parts.push_back(text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
        if (next == std::string_view::npos) return parts;
        at = next + 1;
    }
}

}  // namespace

ResumePoint parseResumePoint(std::string_view text) {
    const std::vector<std::string_view> parts = split(text, '+');
    ResumePoint point;
    point.node = std::string(parts[0]);
    if (parts.size() >= 2) point.lineIndex = lenientInt(parts[1]);
    if (parts.size() >= 3) point.jumpIndexLimit = lenientInt(parts[2]);
    return point;
}

std::string resumePointText(const std::string& node, int lineIndex, int jumpIndexLimit) {
    return node + "+" + std::to_string(lineIndex) + "+" + std::to_string(jumpIndexLimit);
}

ScoreParts parseScoreParts(std::string_view text) {
    const std::vector<std::string_view> parts = split(text, '_');
    // "12_3" gives score 12, step 3 and zeros for the rest.
    const auto part = [&](std::size_t i) { return i < parts.size() ? lenientInt(parts[i]) : 0; };
    return {part(0), part(1), part(2), part(3), part(4)};
}

}  // namespace kav
