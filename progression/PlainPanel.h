#pragma once

#include <string>

namespace kav {

class Node;

// A main panel in its plainest form, for screens whose full layout comes later: a dark page with a heading
// "Heading" and, under it in "Lines", rows of text one below the other.
Node& buildPlainPanel(Node& parent, std::string name, std::string title);

// Adds a row of text under the rows already in the panel's "Lines".
Node& addPlainLine(Node& panel, std::string name, std::string text);

}  // namespace kav
