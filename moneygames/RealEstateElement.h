#pragma once

#include <memory>

#include "platform/ui/Component.h"

namespace kav {

class Image;
class Text;
struct PlayerBean;
struct RealEstateData;
struct Sprite;

// One property's card in the real-estate carousel: its title, picture and frame, its daily income (at the owned
// level, or the base revenue), the next level's income while owned, and the level it needs while the player is
// below it (the picture grey).
class RealEstateElement : public Component {
public:
    Text* Title = nullptr;
    Text* dailyIncomeText = nullptr;
    Text* nextLevelIncomeText = nullptr;
    Text* requiredLevelText = nullptr;
    Image* frame = nullptr;
    Image* picture = nullptr;
    int index = 0;

    // Finds the texts and pictures among the card's children (see buildRealEstatePanel).
    void bind();
    void init(const RealEstateData& property, int position, std::shared_ptr<const Sprite> framePicture,
              std::shared_ptr<const Sprite> propertyPicture, const PlayerBean& player);
};

}  // namespace kav
