#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/data/Sprite.h"
#include "platform/ui/Component.h"
#include "platform/ui/Geometry.h"

namespace kav {

enum class TextAlign { Start, Center, End };

// A label drawn inside its node's rect. Font size is in canvas units.
class Text : public Component {
public:
    Text() = default;
    explicit Text(std::string text, float fontSize = 48.0f, Color color = {0, 0, 0, 255})
        : text(std::move(text)), fontSize(fontSize), color(color) {}

    std::string text;
    float fontSize = 48.0f;
    Color color{0, 0, 0, 255};
    TextAlign horizontal = TextAlign::Center;
    TextAlign vertical = TextAlign::Center;
    bool bold = false;
    bool wrap = true;
    bool richText = false;       // `text` holds mark-up (see RichText.h)
    // The pictures of the mark-up's "<sprite index=N>", by N; an index without one shows its placeholder.
    std::vector<std::shared_ptr<const Sprite>> inlineSprites;
    bool raycastTarget = false;  // labels let taps through to what they label

    bool isRaycastTarget() const override { return raycastTarget; }
};

class Node;
struct RectLayout;

// A new child of `parent` laid out by `rect` that shows empty text of that size and colour.
Text& addText(Node& parent, std::string name, const RectLayout& rect, float fontSize, Color color);

}  // namespace kav
