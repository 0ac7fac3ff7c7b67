#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kav {

class Node;

// Panels are built in code: a prefab is a function that builds a subtree under a parent and returns its top.
class PrefabRegistry {
public:
    using Builder = std::function<Node&(Node& parent)>;

    void add(std::string name, Builder builder);
    bool contains(std::string_view name) const;
    // Null (and a logged error) for an unknown name or a builder that failed.
    Node* instantiate(std::string_view name, Node& parent) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, Builder, std::less<>> builders_;
};

}  // namespace kav
