#pragma once

#include <expected>
#include <filesystem>
#include <string>

#include "platform/data/Picture.h"

namespace kav {

// The reward screens' pictures. `rewards` gets chest.png, bag.png, glow.png, the reward-card backgrounds
// (card_cash, card_gems, card_tickets, card_rarity_0 to card_rarity_3), the currency pictures (reward_cash,
// reward_gems, reward_tickets) and the bar icons (icon_cash, icon_gems, icon_tickets, icon_socialpoints);
// `cards` gets card_<cardIndex>.png for every card of the card table (`cardTable`, {"cards": [{"itemName",
// "type", "cardIndex"}, ...]}), lettered with its name. Stops at the first problem and says which file it is in.
std::expected<void, std::string> writeRewardPictures(const std::filesystem::path& cardTable,
                                                     const std::filesystem::path& rewards,
                                                     const std::filesystem::path& cards);

// The ether sign, two stacked diamonds of teal, centred on (cx, cy) in a w by h box.
void drawEther(Picture& p, float cx, float cy, float w, float h);

// One card's picture: its kind's colours and emblem ("Good", "Experience", "Donation"), with its name below.
Picture drawCardPicture(const std::string& name, const std::string& type);

}  // namespace kav
