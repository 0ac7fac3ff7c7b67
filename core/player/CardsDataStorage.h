#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/player/CardSerializedElement.h"
#include "platform/data/SpriteFolder.h"

namespace kav {

// The card pictures, in the order of the catalogue's `cardIndex` values.
struct CardsDataStorage {
    std::vector<CardSerializedElement> cardelements;
    // Where the pictures named by the table are decoded, each while a screen shows it.
    std::shared_ptr<const SpriteFolder> pictures;

    // The position a card's picture is shown from: the index itself inside the table, else the first picture;
    // none when the table is empty.
    std::optional<std::int32_t> pictureIndex(std::int32_t cardIndex) const {
        if (cardelements.empty()) return std::nullopt;
        return cardIndex >= 0 && static_cast<std::size_t>(cardIndex) < cardelements.size() ? cardIndex : 0;
    }
    // The picture shown for `cardIndex` by that rule; null when the table is empty.
    std::shared_ptr<const Sprite> cardImage(std::int32_t cardIndex) const {
        const auto index = pictureIndex(cardIndex);
        if (!index) return nullptr;
        const CardSerializedElement& element = cardelements[static_cast<std::size_t>(*index)];
        if (element.cardImage != nullptr || pictures == nullptr) return element.cardImage;
        return pictures->find(element.pictureName);
    }
};

}  // namespace kav
