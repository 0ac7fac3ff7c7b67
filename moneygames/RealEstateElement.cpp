/*
 * Fills one property card from the catalogue entry and the player's record. bind must run first,
 * as init writes through the pointers it finds. Ownership decides which incomes are shown, and the
 * player's level decides whether the card looks locked.
 */
#include "moneygames/RealEstateElement.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/player/PlayerBean.h"
#include "core/utility/EconomyFormulas.h"
#include "core/utility/NumberFormat.h"
#include "moneygames/RealEstateData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

std::string upperCase(std::string text) {
    // The unsigned char matters: toupper is undefined for the negative values a plain char can
    // hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Switching the parent hides the whole block, not just the value in it.
Node& parentOf(const Text& text) { return *text.node().parent(); }

}  // namespace

// The paths must match the card's node names; a missing node would be dereferenced as null.
void RealEstateElement::bind() {
    Node& card = node();
    frame = card.find("Frame")->get<Image>();
    picture = card.find("Picture")->get<Image>();
    Title = card.find("Title")->get<Text>();
    dailyIncomeText = card.find("Income/Value")->get<Text>();
    nextLevelIncomeText = card.find("NextLevel/Value")->get<Text>();
    requiredLevelText = card.find("RequiredLevel/Text")->get<Text>();
}

void RealEstateElement::init(const RealEstateData& property, int position, std::shared_ptr<const Sprite> framePicture,
                             std::shared_ptr<const Sprite> propertyPicture, const PlayerBean& player) {
    index = position;
    Title->text = upperCase(property.title);
    // A picture shows in its own colours; without one the card keeps its flat placeholder.
    if (propertyPicture) {
        picture->sprite = std::move(propertyPicture);
        picture->color = Color::rgb(0xFFFFFF);
    }
    if (framePicture) {
        frame->sprite = std::move(framePicture);
        frame->color = Color::rgb(0xFFFFFF);
    }
    requiredLevelText->text = "LEVEL " + std::to_string(property.requiredLevel);
    // Holdings are keyed by the title as configured, not by the upper-case form on the card.
    const auto owned = player.realEstateInfo.assets.find(property.title);
    if (owned != player.realEstateInfo.assets.end()) {
        const std::int32_t level = owned->second.level;
        dailyIncomeText->text =
            Utility::reduceNumber(Utility::realEstateDailyRevenue(level, property.revenue), kEstateShownInFull);
        // For a property held at level 3, the line above shows the income of level 3 and this one
        // that of level 4. Amounts up to 9999 stand in full; 10000 is abbreviated.
        nextLevelIncomeText->text =
            Utility::reduceNumber(Utility::realEstateDailyRevenue(level + 1, property.revenue), kEstateShownInFull);
        parentOf(*nextLevelIncomeText).setActive(true);
    } else {
        dailyIncomeText->text = Utility::reduceNumber(property.revenue, kEstateShownInFull);
        parentOf(*nextLevelIncomeText).setActive(false);
    }
    // The required level itself is enough: with 10 required, level 9 is locked and level 10 is
    // open. The requirement and the daily income then swap, so just one of them shows.
    const bool locked = player.level < property.requiredLevel;
    picture->material = locked ? ImageMaterial::Grey : ImageMaterial::Normal;
    parentOf(*requiredLevelText).setActive(locked);
    parentOf(*dailyIncomeText).setActive(!locked);
}

}  // namespace kav
