/*
 * Carries out the player's answer to the rating popup and picks between the in-app review prompt
 * and the store page. When APP_REVIEWED is not zero, init fetches a token ahead of the tap, and
 * gotoRatings later spends it through launchReview. A token that cannot be had or a prompt that
 * fails ends in directlyOpen. The review callbacks capture this, so the manager has to outlive its
 * requests, and setGameManager has to come before any other call.
 */
#include "progression/RateUsManager.h"

#include <string>
#include <utility>

#include "core/GameManager.h"
#include "core/PopupLayout.h"
#include "core/RateUsGate.h"
#include "core/SoundManager.h"
#include "core/utility/StorePage.h"
#include "core/utility/UtilityValues.h"
#include "platform/log/Log.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

void playSfx(SFXList id) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySfx(id);
}

}  // namespace

Runtime& RateUsManager::runtime() { return game_->runtime(); }

// The day number turns at midnight UTC, whatever the device's time zone, and starts again with
// each year.
int RateUsManager::today() { return utcDayOfYear(runtime().wallClock().utcNow()); }

void RateUsManager::init() {
    // With APP_REVIEWED at zero no token is fetched, since gotoRatings then goes straight to the
    // store page.
    if (Utility::APP_REVIEWED != 0) requestReview();
}

void RateUsManager::onMainClick() {
    playSfx(SFXList::VALIDATE);
    stopAskingForRating(runtime().preferences());
    game_->setRateUsPopupVisiblity(false);
    gotoRatings();
}

void RateUsManager::onLater() {
    playSfx(SFXList::DELETE);
    game_->setRateUsPopupVisiblity(false);
    postponeRating(runtime().preferences(), today());
}

void RateUsManager::onClose() { onLater(); }

void RateUsManager::onNever() {
    playSfx(SFXList::DELETE);
    stopAskingForRating(runtime().preferences());
    game_->setRateUsPopupVisiblity(false);
}

void RateUsManager::gotoRatings() {
    if (Utility::APP_REVIEWED == 0)
        runtime().openWebPage(Utility::storePage(Utility::APP_PACKAGE_ID));
    else
        launchReview();
}

void RateUsManager::directlyOpen() { runtime().openWebPage(Utility::storePage(Utility::APP_PACKAGE_ID)); }

void RateUsManager::requestReview(std::function<void()> then) {
    const std::uint64_t request = ++request_;
    runtime().review().requestReviewFlow(
        [this, request, then = std::move(then)](std::expected<ReviewToken, std::string> answer) {
            // If request 2 starts while request 1 is pending, answer 1 finds request_ at 2 and
            // leaves: its token is not kept and its `then` does not run.
            if (request != request_) return;
            if (answer)
                token_ = std::move(*answer);
            else
                Log::error("initReview " + answer.error());
            // Runs after a failure too; launchReview relies on that to reach the store page when
            // no token came.
            if (then) then();
        });
}

void RateUsManager::launchReview() {
    if (token_) {
        // The exchange empties token_ before the launch, so a token serves one prompt and the next
        // rating asks for a new one.
        launchWith(*std::exchange(token_, std::nullopt));
        return;
    }
    // A tap that comes before init's answer also lands here: this request replaces the pending
    // one, and its own answer decides what opens.
    requestReview([this] {
        if (token_)
            launchWith(*std::exchange(token_, std::nullopt));
        else
            directlyOpen();
    });
}

void RateUsManager::launchWith(const ReviewToken& token) {
    runtime().review().launchReviewFlow(token, [this](std::optional<std::string> error) {
        if (!error) return;
        Log::error("launchReview " + *error);
        directlyOpen();
    });
}

RateUsManager& buildRateUsPopup(Node& parent) {
    Node& popup = buildPopup(parent, {.name = "RateUsPopup",
                                      .message = "Enjoying the game?\nA rating helps other players find their next "
                                                 "story. It only takes a moment.",
                                      .buttons = {{"Rate", "RATE US", nullptr, true},
                                                  {"Later", "LATER", nullptr, false},
                                                  {"Never", "NEVER", nullptr, false}}});
    auto& manager = popup.add<RateUsManager>();
    // The indices follow the order of `.buttons` above: 0 Rate, 1 Later, 2 Never. Reordering that
    // list means changing these too.
    popupButton(popup, 0).addListener([&manager] { manager.onMainClick(); });
    popupButton(popup, 1).addListener([&manager] { manager.onLater(); });
    popupButton(popup, 2).addListener([&manager] { manager.onNever(); });
    Node& mark = popupCard(popup).addChild("Close");
    mark.rect = RectLayout::at({1.0f, 0.0f}, {110, 110}, {-30, 50}, {1.0f, 0.0f});
    mark.add<Image>(Color::rgb(0x8A94A6));
    Node& glyph = mark.addChild("Label");
    glyph.rect = RectLayout::fill();
    glyph.add<Text>("X", 56.0f, Color::rgb(0xFFFFFF)).bold = true;
    mark.add<Button>([&manager] { manager.onClose(); });
    return manager;
}

}  // namespace kav
