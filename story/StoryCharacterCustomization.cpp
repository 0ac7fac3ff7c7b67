#include "story/StoryCharacterCustomization.h"

#include "core/GameManager.h"
#include "core/utility/Username.h"
#include "core/utility/UtilityValues.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "story/ChoicePricing.h"
#include "story/StoryLineType.h"
#include "story/StorySerializedManager.h"

namespace kav {
namespace {

constexpr Color kPanel = Color::rgb(0x1E1A2E, 235);
constexpr Color kInk = Color::rgb(0xF4F1EA);
constexpr Color kAction = Color::rgb(0x6C4AB6);
constexpr Color kWarning = Color::rgb(0xFF8A80);
constexpr int kStoreGemsCategory = 1;

Text& addText(Node& parent, std::string name, RectLayout rect, float size, Color colour = kInk) {
    Node& node = parent.addChild(std::move(name));
    node.rect = rect;
    return node.add<Text>("", size, colour);
}

Button& addButton(Node& parent, std::string name, RectLayout rect, std::string label, Text** labelText = nullptr) {
    Node& node = parent.addChild(std::move(name));
    node.rect = rect;
    node.add<Image>(kAction);
    Text& text = addText(node, "Label", RectLayout::fill(), 52);
    text.text = std::move(label);
    text.bold = true;
    if (labelText != nullptr) *labelText = &text;
    return node.add<Button>();
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

bool StoryCharacterCustomization::isNameLine() const { return matchStoryLineType(line_.type) == StoryLineType::INPUT; }

void StoryCharacterCustomization::init(const StoryLineSerialized& line, std::shared_ptr<const SkeletonData>,
                                       const std::string&, bool) {
    line_ = line;
    if (manager->backButton != nullptr) manager->backButton->node().setActive(false);
    node().setActive(true);
    message->text.clear();
    if (isNameLine()) {
        title->text = "Choose your name";
        nameField->setText(manager->playerName);
        return;
    }
    showOption(0);
}

void StoryCharacterCustomization::showOption(int index) {
    const int count = static_cast<int>(line_.choices.size());
    if (count == 0) return;
    option_ = std::clamp(index, 0, count - 1);
    const StoryChoiceSerialized& choice = line_.choices[static_cast<std::size_t>(option_)];
    title->text = choice.title;
    description->text = choice.description;
    const int price = effectivePrice(choice, Utility::DEFAULT_GEMS_PRICE);
    validateText->text = (choice.button.empty() ? std::string("Choose") : choice.button) +
                         (price > 0 ? "  \u25C6 " + std::to_string(price) : std::string());
    previousButton->node().setActive(option_ > 0);
    nextButton->node().setActive(option_ < count - 1);
}

void StoryCharacterCustomization::validateChoice() {
    if (line_.choices.empty()) return;
    const StoryLineType kind = matchStoryLineType(line_.type).value_or(StoryLineType::REGULAR);
    if (kind == StoryLineType::PLAYER_CHARACTER || kind == StoryLineType::PLAYER_CHARACTERTHOUGHT) {
        node().setActive(false);
        manager->commitPlayerCharacter(option_);
        return;
    }
    const StoryChoiceSerialized& choice = line_.choices[static_cast<std::size_t>(option_)];
    GameManager& game = *GameManager::Instance;
    if (!manager->choiceOwned(choice) &&
        game.currentPlayer.gems < effectivePrice(choice, Utility::DEFAULT_GEMS_PRICE)) {
        game.addOrUpdateFlag("fromStory", true);
        game.goToStore(kStoreGemsCategory);
        return;
    }
    node().setActive(false);
    manager->validateCharactereChoice(option_, kind == StoryLineType::FACE ? "FACE" : "OUTFIT");
}

void StoryCharacterCustomization::validateName() {
    if (line_.choices.empty()) return;
    const std::string name = trimmed(nameField->text);
    if (const std::optional<std::string> problem = Utility::checkUsername(name)) {
        message->text = *problem;
        return;
    }
    node().setActive(false);
    const StoryChoiceSerialized& first = line_.choices.front();
    manager->validateName(name, first.nextNodeId, first.input, false);
}

StoryCharacterCustomization& buildStoryPicker(Node& parent, bool forNames) {
    Node& panel = parent.addChild(forNames ? "NameCustomization" : "CharacterCustomization");
    panel.rect = RectLayout::spanX(0.04f, 0.96f, 1, 760, -40);
    panel.rect.pivot = {0.5f, 1};
    panel.add<Image>(kPanel);
    auto& picker = panel.add<StoryCharacterCustomization>();
    picker.title = &addText(panel, "Title", RectLayout::spanX(0.1f, 0.9f, 0, 90, 40), 60);
    picker.title->bold = true;
    picker.description = &addText(panel, "Description", RectLayout::spanX(0.06f, 0.94f, 0, 200, 150), 44);
    picker.message = &addText(panel, "Message", RectLayout::spanX(0.06f, 0.94f, 0, 80, 360), 40, kWarning);
    picker.previousButton = &addButton(panel, "Previous", RectLayout::at({0, 0}, {120, 120}, {30, 30}, {0, 0}), "<");
    picker.previousButton->addListener([&picker] { picker.showOption(picker.option() - 1); });
    picker.nextButton = &addButton(panel, "Next", RectLayout::at({1, 0}, {120, 120}, {-30, 30}, {1, 0}), ">");
    picker.nextButton->addListener([&picker] { picker.showOption(picker.option() + 1); });
    picker.validateButton =
        &addButton(panel, "Validate", RectLayout::spanX(0.2f, 0.8f, 1, 130, -170), "Choose", &picker.validateText);
    Node& field = panel.addChild("NameField");
    field.rect = RectLayout::spanX(0.1f, 0.9f, 0, 120, 200);
    field.add<Image>(Color::rgb(0xFBF8F1));
    picker.nameField = &field.add<InputField>();
    picker.nameField->placeholder = "Your name";
    picker.nameField->characterLimit = 15;
    if (forNames) {
        picker.description->node().setActive(false);
        picker.previousButton->node().setActive(false);
        picker.nextButton->node().setActive(false);
        picker.validateText->text = "Sign";
        picker.validateButton->addListener([&picker] { picker.validateName(); });
    } else {
        field.setActive(false);
        picker.validateButton->addListener([&picker] { picker.validateChoice(); });
    }
    panel.setActive(false);
    return picker;
}

}  // namespace kav
