// The game manager's counters on the top bar and the spending gate.
#include <charconv>
#include <cmath>

#include "core/Extensions.h"
#include "core/GameFlags.h"
#include "core/GameManager.h"
#include "core/MissingResourcesOffer.h"
#include "core/Wallet.h"
#include "core/utility/EconomyFormulas.h"
#include "core/utility/NumberFormat.h"
#include "core/utility/UtilityValues.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

constexpr double kCounterSeconds = 0.4;
constexpr double kSocialPointsSeconds = 0.8;
// After the count has ended: a level reached on the way opens one panel, for the level the count ended on.
constexpr double kLevelUpAfterSeconds = 0.9;
constexpr std::int64_t kShownInFull = 99999;

std::optional<std::int64_t> shownNumber(const Text& label) {
    std::int64_t value = 0;
    const std::string& text = label.text;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::int64_t between(std::int64_t from, std::int64_t to, float progress) {
    return from + std::llround(static_cast<double>(to - from) * progress);
}

float levelProgress(std::int64_t shown, std::int64_t low, std::int64_t high) {
    if (high <= low) return 0.0f;
    return static_cast<float>(std::clamp(static_cast<double>(shown - low) / static_cast<double>(high - low), 0.0, 1.0));
}

}  // namespace

void GameManager::consumeResources(ResourceType type, std::int64_t value) {
    switch (type) {
        case ResourceType::TICKETS:
            currentPlayer.tickets += static_cast<std::int32_t>(value);
            animateCounter(*ticket, currentPlayer.tickets);
            // A full balance has nothing to count down to; the backend sets the next countdown once one is spent.
            if (currentPlayer.tickets >= Utility::TICKET_MAX_VALUE) setTicketRecharge(-1);
            showTicketTimer(currentPlayer.tickets < Utility::TICKET_MAX_VALUE);
            break;
        case ResourceType::GEMS:
            currentPlayer.gems += static_cast<std::int32_t>(value);
            animateCounter(*gems, currentPlayer.gems);
            break;
        case ResourceType::CASH:
            currentPlayer.cash += value;
            animateCounter(*cash, currentPlayer.cash);
            break;
        case ResourceType::SOCIAL_POINTS: addSocialPoints(value); break;
        case ResourceType::CRYPTO: break;
    }
}

// Counts from what the label shows to the record's value; a newer count on the same label replaces this one, so
// the label always ends at the record.
void GameManager::animateCounter(Text& label, std::int64_t to) {
    const std::int64_t from = shownNumber(label).value_or(to);
    counterTweens_[&label] = runTween(scene().scheduler(), kCounterSeconds, [&label, from, to](float progress) {
        label.text = std::to_string(between(from, to, progress));
    });
}

void GameManager::addSocialPoints(std::int64_t value) {
    // A gain during a running count adds to its target; the count goes on from where it stands.
    const std::int64_t from = socialPointsTarget_ ? socialPointsShown_ : currentPlayer.socialPoints;
    socialPointsTarget_ = socialPointsTarget_.value_or(currentPlayer.socialPoints) + value;
    const std::int64_t to = *socialPointsTarget_;
    counterTweens_[socialPoints] = runTween(
        scene().scheduler(), kSocialPointsSeconds,
        [this, from, to](float progress) { showSocialPointsStep(between(from, to, progress)); },
        [this] { finishSocialPoints(); });
    Extensions::Invoke(
        *this,
        [this] {
            if (isFlagOn(LEVELUP_ANIMATION)) showLevelupScreen();
        },
        kLevelUpAfterSeconds);
}

void GameManager::showSocialPointsStep(std::int64_t shown) {
    socialPointsShown_ = shown;
    std::int64_t current = Utility::levelBoundaries(currentPlayer.level);
    // One level a step at most; a count that lags behind catches up at the end.
    if (shown >= current) {
        ++currentPlayer.level;
        level->text = std::to_string(currentPlayer.level);
        addOrUpdateFlag(LEVELUP_ANIMATION, 1);
        current = Utility::levelBoundaries(currentPlayer.level);
    }
    socialPoints->text = std::to_string(shown) + "/" + std::to_string(current);
    spBar->fillAmount = levelProgress(shown, Utility::levelBoundaries(currentPlayer.level - 1), current);
}

void GameManager::finishSocialPoints() {
    const std::int64_t to = *socialPointsTarget_;
    socialPointsTarget_.reset();
    while (to >= Utility::levelBoundaries(currentPlayer.level)) {
        ++currentPlayer.level;
        addOrUpdateFlag(LEVELUP_ANIMATION, 1);
    }
    level->text = std::to_string(currentPlayer.level);
    currentPlayer.socialPoints = static_cast<std::int32_t>(to);
    const std::int64_t low = Utility::levelBoundaries(currentPlayer.level - 1);
    const std::int64_t high = Utility::levelBoundaries(currentPlayer.level);
    socialPoints->text = Utility::reduceNumber(to, kShownInFull) + "/" + Utility::reduceNumber(high, kShownInFull);
    spBar->fillAmount = levelProgress(to, low, high);
}

Routine GameManager::showMissingResources(std::int32_t cashValue, std::int32_t ticketValue, bool sub, bool subGems) {
    co_await showMissingResources(static_cast<std::int64_t>(cashValue), ticketValue, sub, subGems);
}

ValueRoutine<bool> GameManager::payForChapter() {
    co_await showMissingResources(std::int32_t{0}, 1, false, true);
    co_return missingResourcesManager->success;
}

Routine GameManager::showMissingResources(std::int64_t cashValue, std::int32_t ticketValue, bool sub, bool subGems) {
    MissingResourcesOffer& popup = *missingResourcesManager;
    // Nothing of an earlier gate is left for this caller to spend or report.
    deleteFlag(VIRTUAL_CURRENCY_TRANSACTION);
    popup.cashToConsume = 0;
    popup.gemsToConsume = 0;
    popup.success = false;
    if (currentPlayer.cash >= cashValue && currentPlayer.tickets >= ticketValue) {
        popup.success = true;
        if (sub) {
            if (cashValue > 0) consumeResources(ResourceType::CASH, -cashValue);
            if (ticketValue > 0) consumeResources(ResourceType::TICKETS, -ticketValue);
        } else if (cashValue > 0) {
            popup.cashToConsume = cashValue;
        }
        co_return;
    }
    popup.node().setActive(true);
    popup.init(cashValue - currentPlayer.cash, ticketValue - currentPlayer.tickets, currentPlayer.level, sub, subGems);
    while (!popup.done) co_await Wait::nextFrame();
    popup.node().setActive(false);
}

}  // namespace kav
