#pragma once

#include <optional>
#include <vector>

#include "moneygames/ScrollLayoutInfo.h"
#include "platform/media/Tween.h"
#include "platform/sched/TaskHandle.h"
#include "platform/ui/Behaviour.h"

namespace kav {

class Image;
class InertialScrollView;
class Node;
class RealEstateManager;

// The real-estate cards in a horizontal carousel. The player drags the row freely; a while after the finger lifts
// the row glides until the card nearest the centre marker stands in the middle, that card zoomed and the others
// shrunk, a pop marking a newly centred card; the panel's action area follows the centred card. The arrows glide
// to the next or previous card the same way.
class RealEstateScrollSnap : public Behaviour {
public:
    explicit RealEstateScrollSnap(RealEstateManager& manager) : manager_(manager) {}

    Node* panel = nullptr;                    // the moving row that holds the cards
    InertialScrollView* container = nullptr;  // the scroll view that drags it
    std::vector<Image*> elements;             // the cards, left to right
    Node* center = nullptr;                   // the centre marker
    bool ready = false;
    std::vector<float> distance;  // per card, from the centre marker this frame
    bool dragging = false;
    int bttnDistance = 0;  // from one card to the next
    int minButtonIndex = 0;
    bool autoScroll = false;  // glide to `jobindex` instead of the nearest card
    int jobindex = 0;
    ScrollLayoutInfo normalLayout;
    bool firstGlide = true;  // the next glide ignores the tolerance once
    bool stopWainting = false;
    int tolerance = 0;
    float scrollingVelocity = 0.9f;
    float scrollCoefficient = 0.3f;  // the wait after a drag, seconds
    float scrollSpeed = 2;           // share of the remaining gap covered per second
    bool zoomed = true;              // `zoomedIndex` has been announced
    int zoomedIndex = 0;

    // The layout in use; normalLayout until another is chosen.
    const ScrollLayoutInfo& layoutInfo();

    // Lays the cards out side by side, the first one centred; with no card the carousel never gets ready.
    void init();
    void startDrag();
    void stopDrag();
    // The arrows: glide to the card at `index` (kept inside the row).
    void glideToCard(int index);
    // The card the row is gliding to, or the centred one.
    int targetCard() const { return autoScroll ? jobindex : minButtonIndex; }

    // Lays the cards out on the carousel's first frame.
    void start() override;
    void update() override;

private:
    void LeprToButton(int target);
    void zoomTo(std::size_t card, float scale);

    RealEstateManager& manager_;
    std::optional<ScrollLayoutInfo> layoutInfo_;
    TaskHandle wait_;
    std::vector<Tween> zooms_;
    std::vector<float> zoomTargets_;
};

}  // namespace kav
