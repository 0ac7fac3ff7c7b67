#pragma once

#include "platform/ui/Component.h"

namespace kav {

class Button;
class Node;
class Text;

// One key of the word game's on-screen keyboard: its letter, and the marks it takes for a right and a wrong guess.
// Each key guesses once a game.
class KeyboardComponent : public Component {
public:
    void onClick();
    // Whether a finger could press the key now: it is on, shown and nothing covers it. The real keyboard
    // presses a key only then.
    bool reachable() const;

    Text* letter = nullptr;
    Node* green = nullptr;
    Node* red = nullptr;
    Button* button = nullptr;
};

}  // namespace kav
