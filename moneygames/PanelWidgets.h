#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Geometry.h"

namespace kav {

class Image;
class Node;
class Text;
struct RectLayout;
struct Sprite;

// The parts the money games' panels are built of.

// A bold text child.
Text& addLabel(Node& parent, const char* name, const RectLayout& rect, float size, Color colour, std::string text = {});
// A picture child that takes no finger: the sprite kept to its proportions, or a flat `colour` without one.
Image& addPicture(Node& parent, const char* name, const RectLayout& rect, std::shared_ptr<const Sprite> sprite,
                  Color colour);
// The panel's "Header": its "Back" button on the left (on `card`, in `ink`), and its "Title".
void addHeader(Node& panel, const char* title, Color card, Color ink, std::function<void()> back);

}  // namespace kav
