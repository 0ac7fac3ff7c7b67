#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace kav {

// A place where a large document's map of nodes may be cut, so that its parts are read at once on several
// threads: the comma after one entry and the opening quote of the next entry's key.
struct NodeCut {
    std::size_t comma = 0;
    std::size_t key = 0;
};

// Up to `count` cuts after `from`, spread evenly from there to shortly before the end, found by the look of the text alone: a list's closing bracket, a comma, a
// key without escapes and the opening bracket of a list. The look cannot tell the depth, or whether the map is the
// one of the nodes: the reader confirms each cut it meets, and a cut it does not meet spoils the parts.
std::vector<NodeCut> findNodeCuts(std::string_view text, std::size_t from, std::size_t count);

}  // namespace kav
