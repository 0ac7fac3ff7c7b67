#include "online/OtherCardManager.h"

#include "core/GameManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"

namespace kav {

void OtherCardManager::init(const CardInfo& info, MyCardInfo owned) {
    const CardsDataStorage& pictures = game_.cardsDataStorage;
    // A card the picture table does not hold keeps the empty look rather than another card's picture.
    const bool known = info.cardIndex >= 0 && static_cast<std::size_t>(info.cardIndex) < pictures.cardelements.size();
    if (!known) return;
    cardInfo = info;
    myCardInfo = owned;
    defaultContainer->setActive(true);
    emptyContainer->setActive(false);
    cardImage->sprite = pictures.cardImage(info.cardIndex);
}

}  // namespace kav
