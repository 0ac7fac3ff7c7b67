#pragma once

#include <functional>

namespace kav {

class Image;
class Node;
class Text;

// The strip at the top of every home panel: level and its progress, social points, cash, gems and tickets
// with their plus buttons, the ticket recharge countdown and the leaderboard button.
struct TopBar {
    static constexpr float height = 190.0f;  // the main panel starts below it

    Node* infoContainer = nullptr;  // the whole bar; hidden while a story plays
    Text* level = nullptr;
    Text* socialPoints = nullptr;
    Image* spBar = nullptr;  // fill 0..1: progress inside the current level
    Text* cash = nullptr;
    Text* gems = nullptr;
    Text* ticket = nullptr;
    Node* ticketInfoContainer = nullptr;
    Node* ticketTimerContainer = nullptr;  // shown while tickets are below the maximum
    Image* ticketsTimerImage = nullptr;
    Text* ticketsTimerText = nullptr;
    Node* trophee = nullptr;      // the leaderboard button; its third child is its "new" mark
    Node* gemsPlus = nullptr;     // the shop's way in for gems
    Node* ticketsPlus = nullptr;  // and for tickets
};

TopBar buildTopBar(Node& parent);

}  // namespace kav
