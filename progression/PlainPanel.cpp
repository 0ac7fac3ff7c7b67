/*
 * Builds a one-colour page with a bold heading and appends rows to it. buildPlainPanel has to run
 * first, because addPlainLine looks up the "Lines" node by name and uses it without a null check.
 */
#include "progression/PlainPanel.h"

#include <utility>

#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

constexpr float kWidth = 1320.0f;
constexpr float kHeadingHeight = 140.0f;
constexpr float kLinesTop = 200.0f;
constexpr float kLineHeight = 150.0f;
constexpr float kLineGap = 24.0f;
constexpr Color kPageColor = Color::rgb(0x14203A);
constexpr Color kLineColor = Color::rgb(0x2C3E66);
constexpr Color kInkColor = Color::rgb(0xF4F1EA);

}  // namespace

Node& buildPlainPanel(Node& parent, std::string name, std::string title) {
    Node& panel = parent.addChild(std::move(name));
    panel.rect = RectLayout::fill();
    panel.add<Image>(kPageColor);
    Node& heading = panel.addChild("Heading");
    heading.rect = RectLayout::at({0.5f, 0}, {kWidth, kHeadingHeight}, {0, 40}, {0.5f, 0});
    auto& headingText = heading.add<Text>(std::move(title), 72, kInkColor);
    headingText.bold = true;
    headingText.horizontal = TextAlign::Start;
    // "Lines" covers the whole panel, so row offsets count from the panel's top: the heading ends
    // at 40 + 140 = 180 and the first row starts at 200.
    panel.addChild("Lines").rect = RectLayout::fill();
    return panel;
}

Node& addPlainLine(Node& panel, std::string name, std::string text) {
    Node& lines = *panel.child("Lines");
    // Counted before the new child is added, so the third row gets index 2 and sits at 200 + 2 *
    // (150 + 24) = 548.
    const auto index = static_cast<float>(lines.childCount());
    Node& line = lines.addChild(std::move(name));
    line.rect =
        RectLayout::at({0.5f, 0}, {kWidth, kLineHeight}, {0, kLinesTop + index * (kLineHeight + kLineGap)}, {0.5f, 0});
    line.add<Image>(kLineColor);
    Node& label = line.addChild("Text");
    label.rect = RectLayout::fill(40, 0, 40, 0);
    label.add<Text>(std::move(text), 48, kInkColor).horizontal = TextAlign::Start;
    return line;
}

}  // namespace kav
