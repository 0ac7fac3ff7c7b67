/*
 * Offers to sell the player the cash or tickets an action lacks, for gems. init clears the last
 * offer, prices the new one and binds the buy button to it. A tap on buy either pays or, when the
 * gems fall short, closes the popup and opens the store. The outcome is left in fields: done says
 * the offer is over, success says it was paid, and the two consume amounts hold what the caller
 * still has to take.
 */
#include "progression/MissingResourcesManager.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "core/PopupLayout.h"
#include "core/ResourceType.h"
#include "core/utility/EconomyFormulas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

// These positions must match the order of the buttons passed to buildPopup.
constexpr std::size_t kCloseIndex = 0;
constexpr std::size_t kBuyIndex = 1;
constexpr const char* kQuestion = "DO YOU WANT TO BUY THE MISSING";
constexpr Vec2 kIconSize{120, 120};
constexpr Color kInkColor = Color::rgb(0x1F2430);
constexpr Color kGlyphColor = Color::rgb(0xFFFFFF);

Image& addIcon(Node& parent, const char* name, float x, const char* glyph, Color color) {
    Node& icon = parent.addChild(name);
    icon.rect = RectLayout::at({0, 0.5f}, kIconSize, {x, 0}, {0, 0.5f});
    auto& image = icon.add<Image>(color);
    Node& label = icon.addChild("Glyph");
    label.rect = RectLayout::fill();
    label.add<Text>(glyph, 64, kGlyphColor).bold = true;
    return image;
}

Text& addAmount(Node& parent, const char* name, float left) {
    Node& amount = parent.addChild(name);
    amount.rect = RectLayout::fill(left, 0, 0, 0);
    auto& text = amount.add<Text>("0", 72, kInkColor);
    text.bold = true;
    text.wrap = false;
    text.horizontal = TextAlign::Start;
    return text;
}

// The missing resources on the left, their gem price on the right; icon colours match the top bar's counters.
void buildOffer(Node& card, MissingResourcesManager& manager) {
    Node& offer = card.addChild("Offer");
    offer.rect = RectLayout::at({0.5f, 0}, {1120, 200}, {0, 280}, {0.5f, 0});

    Node& missing = offer.addChild("Missing");
    missing.rect = RectLayout::at({0, 0.5f}, {560, 160}, {}, {0, 0.5f});
    manager.cashIcon = &addIcon(missing, "CashIcon", 0, "$", Color::rgb(0x3FB56B));
    manager.ticketIcon = &addIcon(missing, "TicketIcon", 140, "T", Color::rgb(0xE5484D));
    // Starts clear of both icons, which take up 0 to 120 and 140 to 260.
    manager.resourceText = &addAmount(missing, "Amount", 290);

    Node& price = offer.addChild("Price");
    price.rect = RectLayout::at({1, 0.5f}, {420, 160}, {}, {1, 0.5f});
    addIcon(price, "GemIcon", 0, "\u25C6", Color::rgb(0x8E5CE6));
    manager.gemsText = &addAmount(price, "Gems", 150);
}

// Player cash for the record's 32-bit field. Held cash is below the cost, so it fits unless a 64-bit cost lies
// past that range; then it saturates.
std::int32_t recordedCash(std::int64_t playerCash) {
    // A balance of 3,000,000,000 is recorded as 2,147,483,647. Only the upper end is limited,
    // which is enough because pay passes positive amounts only.
    return static_cast<std::int32_t>(std::min<std::int64_t>(playerCash, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// The wallet must have been set before, as it is read without a check. Cash has to be priced
// before tickets: priceCash assigns the gem price, and the ticket price is added to it.
void MissingResourcesManager::init(std::int64_t cashValue, std::int64_t ticketValue, std::int32_t level, bool sub,
                                   bool subGems) {
    reset();
    cash = cashValue;
    ticket = ticketValue;
    if (cash > 0) priceCash(level);
    if (ticket > 0) gems += Utility::convertTicketToDiamonds(static_cast<std::int32_t>(ticket));
    buyButton->addListener([this, sub, subGems] { buy(sub, subGems); });
    showOffer();
}

void MissingResourcesManager::reset() {
    ticket = 0;
    cash = 0;
    gems = 0;
    done = false;
    success = false;
    gemsToConsume = 0;
    cashToConsume = 0;
    // The buy listener carries the flags of one offer. Left in place, it would run beside the next
    // offer's listener and one tap would pay twice.
    buyButton->removeAllListeners();
    cashIcon->node().setActive(false);
    ticketIcon->node().setActive(false);
}

// The gem price is turned back into cash, since that amount may differ from the shortfall. Say the
// player holds 400, is short 900 and the gems buy 1000: finalBalance is 100, the surplus, and
// delta is -300. With only 50 held, delta would be +50.
void MissingResourcesManager::priceCash(std::int32_t level) {
    gems = Utility::convertCashToDiamonds(level, cash, wallet_->dailyIncome());
    amountBought = Utility::convertDiamondsToCash(gems, level, wallet_->dailyIncome());
    finalBalance = amountBought - cash;
    delta = finalBalance - wallet_->cash();
}

void MissingResourcesManager::showOffer() {
    // With both short, the tickets take the text: the gem price covers both either way.
    if (cash > 0) {
        cashIcon->node().setActive(true);
        resourceText->text = std::to_string(cash);
    }
    if (ticket > 0) {
        ticketIcon->node().setActive(true);
        resourceText->text = std::to_string(ticket);
    }
    gemsText->text = std::to_string(gems);
    descriptionText->text = kQuestion;
}

void MissingResourcesManager::buy(bool sub, bool subGems) {
    // Holding exactly the price is enough. On the way to the store success stays false, so the
    // offer ends unpaid.
    if (wallet_->gems() < gems) {
        close();
        wallet_->goToStore();
        return;
    }
    pay(sub, subGems);
    // Set last, so whoever waits for done finds success and the consume amounts already filled in.
    done = true;
}

// Each flag decides who changes the wallet: when true it happens here, when false the amount is
// left for the caller. The consume amounts are sums to take away, so a delta of -300 becomes a
// cashToConsume of 300.
void MissingResourcesManager::pay(bool sub, bool subGems) {
    VirtualCurrencyTransaction transaction;
    if (cash > 0) {
        // Read before the wallet changes, so the record holds the balance from before the
        // purchase. A balance of zero leaves the key out.
        if (wallet_->cash() > 0) transaction["cash"] = recordedCash(wallet_->cash());
        if (sub)
            wallet_->change(ResourceType::CASH, delta);
        else
            cashToConsume = -delta;
    }
    if (subGems)
        wallet_->change(ResourceType::GEMS, -std::int64_t{gems});
    else
        gemsToConsume = gems;
    // The full gem price is recorded whichever side takes the gems.
    transaction["diamonds"] = gems;
    wallet_->keepTransaction(std::move(transaction));
    success = true;
}

// Ends the offer without touching success, so done with success false means the player did not
// buy.
void MissingResourcesManager::close() {
    done = true;
    node().setActive(false);
}

Node& buildMissingResourcesPopup(Node& parent) {
    Node& popup =
        buildPopup(parent, {.name = "MissingResourcesPopup",
                            .message = kQuestion,
                            .buttons = {{"CloseButton", "Close", nullptr, false}, {"BuyButton", "Buy", nullptr}}});
    auto& manager = popup.add<MissingResourcesManager>();
    manager.descriptionText = &popupMessage(popup);
    manager.buyButton = &popupButton(popup, kBuyIndex);
    // Bound once for the popup's lifetime, unlike the buy button, whose listener init replaces for
    // each offer.
    popupButton(popup, kCloseIndex).addListener([&manager] { manager.close(); });
    Node& card = popupCard(popup);
    // The question takes the top of the card, leaving the middle to the offer.
    card.child("Message")->rect = RectLayout::fill(80, 80, 80, 560);
    buildOffer(card, manager);
    return popup;
}

}  // namespace kav
