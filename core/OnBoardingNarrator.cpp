/*
 * Steps a list of spoken lines through one text, one tap at a time, and builds the overlay that
 * shows them. showLines puts up the first line, the button over the overlay calls next, and the
 * tap after the last line runs the stored action. The overlay is built inactive and this code
 * never activates it, so that is left to the caller.
 */
#include "core/OnBoardingNarrator.h"

#include <utility>

#include "core/SortingOrders.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

constexpr Color kInk = Color::rgb(0xF4F1EA);

}  // namespace

// An empty list blanks the text and goes straight on to next, so the action runs at once without a
// tap.
void OnBoardingNarrator::showLines(std::vector<std::string> lines, std::function<void()> afterLines) {
    lines_ = std::move(lines);
    afterLines_ = std::move(afterLines);
    shown_ = 0;
    lineText->text = lines_.empty() ? "" : lines_.front();
    if (lines_.empty()) next();
}

void OnBoardingNarrator::next() {
    // With three lines, two taps move shown_ to 1 and 2; the third finds 3 < 3 false and ends the
    // narration.
    if (shown_ + 1 < lines_.size()) {
        lineText->text = lines_[++shown_];
        return;
    }
    // Spent before it runs: the action may start another narration.
    std::function<void()> after = std::exchange(afterLines_, {});
    // Cleared before the action runs: cleared afterwards, it would wipe the lines of a narration
    // the action has just started.
    lines_.clear();
    if (after) after();
}

Node& buildOnBoardingNarrator(Node& parent) {
    Node& overlay = parent.addChild("OnBoarding");
    overlay.rect = RectLayout::fill();
    overlay.sortingOrder = SortingOrders::narrator;
    overlay.add<Image>(Color::rgb(0x000000, 140));
    auto& narrator = overlay.add<OnBoardingNarrator>();
    overlay.add<Button>([&narrator] { narrator.next(); });
    Node& bubble = overlay.addChild("Bubble");
    bubble.rect = RectLayout::at({0.5f, 1}, {1320, 460}, {0, -230}, {0.5f, 1});
    bubble.add<Image>(Color::rgb(0x1B2A49));
    Node& man = bubble.addChild("Man");
    man.rect = RectLayout::at({0, 0.5f}, {220, 220}, {30, 0}, {0, 0.5f});
    man.add<Image>(Color::rgb(0xE2A93B));
    Node& face = man.addChild("Face");
    face.rect = RectLayout::fill();
    face.add<Text>("\u201C", 200, Color::rgb(0x1B2A49)).bold = true;
    Node& line = bubble.addChild("Line");
    line.rect = RectLayout::fill(290, 40, 40, 100);
    narrator.lineText = &line.add<Text>("", 46, kInk);
    narrator.lineText->horizontal = TextAlign::Start;
    Node& hint = bubble.addChild("Hint");
    hint.rect = RectLayout::fill(290, 380, 40, 24);
    auto& hintText = hint.add<Text>("TAP TO CONTINUE", 34, Color::rgb(0x9FB0D0));
    hintText.horizontal = TextAlign::End;
    overlay.setActive(false);
    return overlay;
}

}  // namespace kav
