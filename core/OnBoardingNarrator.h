#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Behaviour.h"

namespace kav {

class Node;

// The onboarding overlay as the game core and the panels drive it (the guide over the current panel): it speaks
// lines one a tap, offers choices that end the first-run onboarding, or steps aside on an "Arrows" line while the
// player acts on the panel beneath, until a caller moves it on.
class OnBoardingNarrator : public Behaviour {
public:
    // Speaks `lines` from the first; once the line index passes the last, `callback` runs and decides what follows
    // (the overlay stays shown).
    virtual void showLines(std::vector<std::string> lines, std::function<void()> callback) = 0;
    // The next line: the tap area, and the callers that end an "Arrows" line.
    virtual void nextLine() = 0;
    // The skip control: the tutorial ends, its highlights go and the starter offer opens.
    virtual void skipTutorial() = 0;

    Node* skipPanel = nullptr;  // the skip control
    Node* arrow = nullptr;      // the tutorial pointer a panel hands over; may be absent
};

}  // namespace kav
