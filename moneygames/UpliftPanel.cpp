/*
 * Builds the word game's page as a tree of nodes at fixed positions: header, miss views, board,
 * helps and keyboard, with the UpliftManager added at the end. Buttons of the header and the helps
 * look the manager up when pressed, so they can be wired before it exists. The manager finds its
 * views by name, picks some by child index and plays animator states by name, so names, order and
 * states here must change together with it.
 */
#include "moneygames/UpliftPanel.h"

#include <string>
#include <string_view>

#include "moneygames/KeyboardComponent.h"
#include "moneygames/UpliftManager.h"
#include "platform/data/SpriteFolder.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav {

std::string_view upliftQuotes();  // moneygames/data/upliftQuotes.txt: the game's quotes, one a line

namespace {

constexpr Color kPage = Color::rgb(0x14203A);
constexpr Color kCard = Color::rgb(0x22335A);
constexpr Color kBoard = Color::rgb(0xFBF6EE);
constexpr Color kBoardInk = Color::rgb(0x27324A);
constexpr Color kInk = Color::rgb(0xF4F1EA);
constexpr Color kMuted = Color::rgb(0x9FB0D0);
constexpr Color kGold = Color::rgb(0xF2C14E);
constexpr Color kHeart = Color::rgb(0xE5484D);
constexpr Color kKey = Color::rgb(0x33487A);
constexpr Color kRight = Color::rgb(0x2EB032);
constexpr Color kWrong = Color::rgb(0xC9383D);
constexpr Color kCutter = Color::rgb(0x3563E9);
constexpr Color kJoker = Color::rgb(0x8E44D9);
constexpr const char* kRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
constexpr float kKeyWidth = 126.0f;
constexpr float kKeyHeight = 170.0f;
constexpr float kKeyGap = 12.0f;
// Shorter than the manager's closing pause of 1.0 s, so the second play of a state finishes before
// the panel is left.
constexpr double kEndMotionSeconds = 0.8;

Text& addLabel(Node& parent, const char* name, const RectLayout& rect, float size, Color colour, std::string text) {
    Text& label = addText(parent, name, rect, size, colour);
    label.text = std::move(text);
    label.bold = true;
    return label;
}

Image& addGemIcon(Node& parent, const char* name, const RectLayout& rect, const SpriteFolder* pictures) {
    Node& icon = parent.addChild(name);
    icon.rect = rect;
    Image& image = icon.add<Image>(kGold);
    image.sprite = pictures != nullptr ? pictures->find("icon_gems") : nullptr;
    // Gold is the fill used without a picture; with one, white replaces it so that the gold does
    // not tint the sprite.
    if (image.sprite) image.color = Color::rgb(0xFFFFFF);
    image.preserveAspect = true;
    // The icon lies on the help's face and must not catch presses meant for the button there.
    image.raycastTarget = false;
    return image;
}

void buildHeader(Node& panel) {
    Node& header = panel.addChild("Header");
    header.rect = RectLayout::spanX(0, 1, 0, 140, 30);
    Node& exit = header.addChild("Exit");
    exit.rect = RectLayout::at({0, 0.5f}, {220, 110}, {60, 0}, {0, 0.5f});
    exit.add<Image>(kCard);
    addLabel(exit, "Label", RectLayout::fill(), 48, kInk, "< Back");
    // Captures the panel, as the manager is not there yet when the button is made.
    exit.add<Button>([&panel] { panel.get<UpliftManager>()->exit(); });
    addLabel(header, "Title", RectLayout::fill(300, 0, 300, 0), 68, kInk, "WORD OF THE DAY");
}

// One view for each number of misses left: that many hearts of three.
void buildAttempts(Node& panel) {
    Node& attempts = panel.addChild("Attempts");
    attempts.rect = RectLayout::at({0.5f, 0}, {1360, 100}, {0, 200}, {0.5f, 0});
    const char* names[] = {"Three", "Two", "One"};
    // Counting down makes "Three" child 0, "Two" child 1 and "One" child 2, the order in which
    // updateAttemptsBars() indexes them by misses.
    for (int left = 3; left >= 1; --left) {
        Node& view = attempts.addChild(names[3 - left]);
        view.rect = RectLayout::fill();
        std::string hearts;
        // With left = 2 this gives two full hearts and one hollow one.
        for (int i = 0; i < 3; ++i) hearts += i < left ? "\u2665" : "\u2661";
        // The hearts end at x = 600 and the label starts at 640, so the two texts meet around a
        // gap of 40 in the 1360 wide row.
        addLabel(view, "Hearts", RectLayout::fill(0, 0, 760, 0), 80, kHeart, hearts).horizontal = TextAlign::End;
        addLabel(view, "Label", RectLayout::fill(640, 0, 0, 0), 44, kMuted,
                 std::to_string(left) + (left == 1 ? " MISS LEFT" : " MISSES LEFT"))
            .horizontal = TextAlign::Start;
        // All three start hidden; the manager's start() lights the one that fits the misses.
        view.setActive(false);
    }
}

void buildBoard(Node& panel) {
    Node& board = panel.addChild("Board");
    board.rect = RectLayout::at({0.5f, 0}, {1360, 760}, {0, 320}, {0.5f, 0});
    board.add<Image>(kBoard).raycastTarget = false;
    Text& text = addText(board, "Text", RectLayout::fill(40, 40, 40, 40), 72, kBoardInk);
    // Words arrive with tags for spacing and colour, which would be printed as text without this.
    text.richText = true;
    auto& animator = board.add<Animator>();
    // The manager waits on these states by name; both boards' endings need theirs here.
    animator.addState("Board_Win", kEndMotionSeconds);
    animator.addState("Board_Lose", kEndMotionSeconds);
}

// A help's face, then its label and its gem icon (the second child, greyed with the face), then its price.
void buildHelp(Node& panel, Node& helps, const char* name, float x, Color face, const char* label, int price,
               void (UpliftManager::*use)(), const SpriteFolder* pictures) {
    Node& help = helps.addChild(name);
    help.rect = RectLayout::at({0.5f, 0}, {660, 150}, {x, 0}, {0.5f, 0});
    help.add<Image>(face);
    // The member pointer lets one builder serve both helps: the press finds the manager and calls
    // the method given.
    help.add<Button>([&panel, use] { (panel.get<UpliftManager>()->*use)(); });
    addLabel(help, "Label", RectLayout::fill(30, 0, 200, 0), 50, kInk, label).horizontal = TextAlign::Start;
    addGemIcon(help, "Gem", RectLayout::at({1, 0.5f}, {80, 80}, {-110, 0}, {1, 0.5f}), pictures);
    addLabel(help, "Price", RectLayout::at({1, 0.5f}, {90, 100}, {-20, 0}, {1, 0.5f}), 60, kGold,
             std::to_string(price));
}

void buildKey(Node& keyboard, char letter, Vec2 position) {
    Node& key = keyboard.addChild(std::string(1, letter));
    key.rect = RectLayout::at({0, 0}, {kKeyWidth, kKeyHeight}, position, {0, 0});
    key.add<Image>(kKey);
    auto& component = key.add<KeyboardComponent>();
    // The callback refers to the component, so the component is created first and has to stay at
    // the same address as long as the button.
    component.button = &key.add<Button>([&component] { component.onClick(); });
    // Each pass makes one hidden mark and stores it in the matching field. The string_view in the
    // last step makes the comparison go by text; two plain pointers would compare addresses.
    for (const auto& [mark, colour] : {std::pair{"Green", kRight}, std::pair{"Red", kWrong}}) {
        Node& image = key.addChild(mark);
        image.rect = RectLayout::fill();
        image.add<Image>(colour).raycastTarget = false;
        image.setActive(false);
        (mark == std::string_view("Green") ? component.green : component.red) = &image;
    }
    // A single capital, the form in which UpliftManager::update() looks for typed letters.
    component.letter = &addLabel(key, "Letter", RectLayout::fill(), 72, kInk, std::string(1, letter));
}

void buildKeyboard(Node& panel) {
    Node& keyboard = panel.addChild("Keyboard");
    // 1368 is the width of the longest row: 10 keys of 126 with 9 gaps of 12. A change of key size
    // or gap must change it here and in the centring below.
    keyboard.rect = RectLayout::at({0.5f, 0}, {1368, 3 * kKeyHeight + 2 * kKeyGap}, {0, 1310}, {0.5f, 0});
    auto& animator = keyboard.add<Animator>();
    animator.addState("Win_03", kEndMotionSeconds);
    animator.addState("Lose", kEndMotionSeconds);
    float y = 0;
    for (const std::string_view row : kRows) {
        // The last key has no gap after it. The row of 9 is 1230 wide and starts at x = 69; the
        // row of 7 is 954 wide and starts at 207.
        const float width = static_cast<float>(row.size()) * (kKeyWidth + kKeyGap) - kKeyGap;
        float x = (1368 - width) / 2;
        for (const char letter : row) {
            buildKey(keyboard, letter, {x, y});
            x += kKeyWidth + kKeyGap;
        }
        y += kKeyHeight + kKeyGap;
    }
}

}  // namespace

Node& buildUpliftPanel(Node& parent, GameManager& game, std::shared_ptr<const SpriteFolder> pictures) {
    Node& panel = parent.addChild("UpliftPanel");
    panel.rect = RectLayout::fill();
    panel.add<Image>(kPage);
    buildHeader(panel);
    buildAttempts(panel);
    buildBoard(panel);
    Node& helps = panel.addChild("Helps");
    helps.rect = RectLayout::at({0.5f, 0}, {1360, 150}, {0, 1120}, {0.5f, 0});
    // Helps 660 wide, centred at -350 and 350, fill the 1360 of the row with a gap of 40 between
    // them.
    buildHelp(panel, helps, "Cutter", -350, kCutter, "ONE LETTER", UpliftManager::cutterPrice,
              &UpliftManager::useCutter, pictures.get());
    buildHelp(panel, helps, "Joker", 350, kJoker, "ALL LETTERS", UpliftManager::jokerPrice, &UpliftManager::useJoker,
              pictures.get());
    buildKeyboard(panel);
    // Comes last because awake() looks up the views built above.
    panel.add<UpliftManager>(game, readQuotes(upliftQuotes()));
    return panel;
}

}  // namespace kav
