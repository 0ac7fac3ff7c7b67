#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/ui/Behaviour.h"
#include "platform/ui/Geometry.h"

namespace kav {

class Image;
class Node;
class Text;

// The look of one kind of reward: its badge colour and the mark on it.
struct RewardIcon {
    Color color;
    std::string mark;
};

// One day of the loyalty calendar.
class LoyaltyRewardElement : public Behaviour {
public:
    Image* background = nullptr;
    Color grey;   // a day already claimed
    Color shiny;  // today
    std::array<RewardIcon, 4> elements{};  // by reward kind: 0 cash, 1 gems, 2 tickets, 3 card
    Image* Icon = nullptr;
    Text* IconMark = nullptr;
    Text* Number = nullptr;
    Text* Title = nullptr;
    Text* Claimed = nullptr;

    void awake() override;
    // `display`: above 0 a past day, 0 today, below 0 a day to come; `index` counts the days from 1.
    void init(int type, std::int32_t value, int display, int index);
};

// "Day", the cell template of the calendar, under `parent` and hidden.
Node& buildLoyaltyDayCell(Node& parent);

}  // namespace kav
