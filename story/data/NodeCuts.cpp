/*
 * Guesses places to split a large JSON text by searching for closing brackets at or after evenly
 * spaced targets and testing what follows each. The targets never go backwards and each search
 * starts no earlier than the previous cut's key, so the cuts come out in order and without
 * repeats.
 */
#include "story/data/NodeCuts.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace kav {
namespace {

// Bounds how far a wrong guess scans; a key of exactly 256 bytes is still accepted.
constexpr std::size_t kLongestKey = 256;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::size_t skipSpaces(std::string_view text, std::size_t at) {
    while (at < text.size() && isSpace(text[at])) ++at;
    return at;
}

// The cut whose list ends with the bracket at `bracket`, if what follows looks like the next entry.
std::optional<NodeCut> cutAfter(std::string_view text, std::size_t bracket) {
    const std::size_t comma = skipSpaces(text, bracket + 1);
    if (comma >= text.size() || text[comma] != ',') return std::nullopt;
    const std::size_t key = skipSpaces(text, comma + 1);
    if (key >= text.size() || text[key] != '"') return std::nullopt;
    std::size_t end = key + 1;
    while (end < text.size() && end - key <= kLongestKey && text[end] != '"') {
        const auto c = static_cast<unsigned char>(text[end]);
        if (c == '\\' || c < 0x20) return std::nullopt;
        ++end;
    }
    if (end == key + 1 || end >= text.size() || text[end] != '"') return std::nullopt;
    const std::size_t colon = skipSpaces(text, end + 1);
    if (colon >= text.size() || text[colon] != ':') return std::nullopt;
    const std::size_t list = skipSpaces(text, colon + 1);
    if (list >= text.size() || text[list] != '[') return std::nullopt;
    return NodeCut{comma, key};
}

std::optional<NodeCut> nextCut(std::string_view text, std::size_t from) {
    while (from < text.size()) {
        const void* found = std::memchr(text.data() + from, ']', text.size() - from);
        if (found == nullptr) return std::nullopt;
        const auto bracket = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
        if (const auto cut = cutAfter(text, bracket)) return cut;
        // A rejected bracket, such as one closing a nested list, moves the search on by one byte.
        from = bracket + 1;
    }
    return std::nullopt;
}

}  // namespace

std::vector<NodeCut> findNodeCuts(std::string_view text, std::size_t from, std::size_t count) {
    std::vector<NodeCut> cuts;
    // A count of 1 would divide by zero below.
    if (from >= text.size() || count < 2) return cuts;
    // The last cut leaves a short tail, the nodes' end and whatever follows them.
    const std::size_t span = text.size() - from;
    const std::size_t spread = span - span / 64;
    for (std::size_t index = 0; index < count; ++index) {
        // With a span of 6400 and 5 cuts, the spread is 6300 and the targets lie 1575 apart, at 0,
        // 1575, 3150, 4725 and 6300 past `from`.
        std::size_t target = from + spread / (count - 1) * index;
        if (!cuts.empty()) target = std::max(target, cuts.back().key);
        const auto cut = nextCut(text, target);
        // Later targets lie no earlier, so they would find nothing either.
        if (!cut) break;
        cuts.push_back(*cut);
    }
    return cuts;
}

}  // namespace kav
