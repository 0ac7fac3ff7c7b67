#pragma once

#include <string>
#include <vector>

#include "platform/sched/TaskHandle.h"
#include "platform/ui/Behaviour.h"
#include "platform/ui/PointerEvent.h"

namespace kav {

class GameManager;
class Image;
struct Sprite;
class InertialScrollView;
class Node;
class Preferences;
class ScrollView;

// The featured stories at the top of the library: large covers side by side. A swipe chooses the next or
// previous cover; a while after the drag the carousel glides to the chosen one; page dots mark it; a tap opens
// the chosen cover's story.
class FeaturedCoverScrollSnap : public Behaviour {
public:
    explicit FeaturedCoverScrollSnap(GameManager& game) : game_(game) {}

    InertialScrollView* container = nullptr;  // the carousel's scroll view
    Node* content = nullptr;                  // holds the covers
    Node* circleContainer = nullptr;          // the page dots, one a cover
    ScrollView* verticalScroll = nullptr;     // the panel's scroll, which takes the vertical drags of the covers
    std::vector<Image*> elements;             // the covers, in order
    std::vector<std::string> storyIds;        // the story of each cover

    bool ready = false;
    bool dragging = false;
    int bttnDistance = 0;  // from one cover to the next
    int minButtonIndex = 0;
    int coverIndex = 0;  // the chosen cover
    bool swipeBegan = false;
    float firstPositionX = 0;
    float secondPositionX = 0;
    float xTolerance = 120;  // the shortest swipe that changes the cover
    bool clickStarted = false;
    int spacing = 60;
    float normalScale = 0.75f;
    bool firstGlide = true;
    bool stopWainting = false;  // the wait after a drag is over
    int tolerance = 2;          // the glide stops this close to its cover
    float scrollingVelocity = 0.9f;
    float scrollCoefficient = 2.5f;  // the wait after a drag, seconds
    float scrollSpeed = 2;
    bool zoomed = true;
    int zoomedIndex = 0;

    // Makes one cover a featured story whose picture is loaded, in the player's featured order.
    void init();
    void update() override;

    void onClickDown(const PointerEvent& event);
    void onClickUp(const PointerEvent& event);
    void onClick();
    void OnDragBegin();
    void OnDragEnd();
    // The dot of the cover at `index` white, the others dark.
    void manageWhiteFeatureCircles(int index);

private:
    void addCover(const std::string& storyId, const Sprite& picture, bool tutorialArrow);
    void addDot(int index, int count);
    void glideTo(float target);
    void openChosenCover();
    Preferences& preferences() const;
    bool tutorialOngoing() const;
    // The tutorial's last step ends on the first featured cover.
    bool tutorialOnFeatured() const;
    bool opensPopup(const std::string& storyId) const;

    GameManager& game_;

    TaskHandle wait_;
    TaskHandle clickEnd_;
};

}  // namespace kav
