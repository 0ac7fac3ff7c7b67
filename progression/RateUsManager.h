#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/RateUsPopup.h"
#include "platform/services/InAppReview.h"

namespace kav {

class GameManager;
class Node;
class Runtime;

// The rate-us popup: rate now, later or never. Rating opens the platform's in-app review prompt when the
// backend's "appReviewed" says so, else the app's store page; a review that cannot be had falls back to the store
// page. The answers move the "SHOW_RATING" preference that the rate-us gate reads.
class RateUsManager : public RateUsPopup {
public:
    // The popup is made before the game manager and handed it next.
    void setGameManager(GameManager& game) { game_ = &game; }

    // Each showing asks the review prompt for a fresh token when ratings go through it.
    void init() override;
    void onMainClick();
    void onLater();
    void onClose();
    void onNever();
    void gotoRatings();
    // The store page of the running app.
    void directlyOpen();

private:
    Runtime& runtime();
    // Asks for a review token; a request still pending is dropped. `then` runs once the request has ended.
    void requestReview(std::function<void()> then = {});
    void launchReview();
    void launchWith(const ReviewToken& token);
    int today();

    GameManager* game_ = nullptr;
    std::optional<ReviewToken> token_;
    std::uint64_t request_ = 0;  // the request whose answer counts; an older one's is dropped
};

// The popup "RateUsPopup", built inactive: its message and the buttons Rate, Later and Never, and a close mark.
RateUsManager& buildRateUsPopup(Node& parent);

}  // namespace kav
