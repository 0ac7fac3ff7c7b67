#pragma once

#include <cstdint>
#include <optional>

#include "core/MissingResourcesOffer.h"
#include "core/Wallet.h"

namespace kav {

class Button;
class Image;
class Node;
class Text;

// The spending gate's popup (see MissingResourcesOffer). Only the client copy of the record changes: the caller's
// own cloud script settles the action with the backend. Tickets are never added or taken here; a caller short of a
// ticket unlocks with the backend itself.
class MissingResourcesManager : public MissingResourcesOffer {
public:
    // The wallet the offers are paid from; the popup is made before the game manager and handed it next.
    void setWallet(Wallet wallet) { wallet_ = wallet; }

    void init(std::int64_t cashValue, std::int64_t ticketValue, std::int32_t level, bool sub, bool subGems) override;
    void close() override;

    Text* resourceText = nullptr;  // the missing amount
    Text* gemsText = nullptr;      // the gem price
    Image* cashIcon = nullptr;
    Image* ticketIcon = nullptr;
    Button* buyButton = nullptr;
    std::int64_t cash = 0;    // cash shortfall of the offer
    std::int64_t ticket = 0;  // ticket shortfall of the offer
    std::int32_t gems = 0;    // gem price of the offer
    Text* descriptionText = nullptr;
    // Set by a cash offer and kept until the next one: the cash the price buys, the player's cash once the
    // action is paid, and the change that takes the player's cash there.
    std::int64_t amountBought = 0;
    std::int64_t finalBalance = 0;
    std::int64_t delta = 0;

private:
    void reset();
    void priceCash(std::int32_t level);
    void showOffer();
    void buy(bool sub, bool subGems);
    void pay(bool sub, bool subGems);

    std::optional<Wallet> wallet_;
};

// "MissingResourcesPopup", built inactive at SortingOrders::popup, its backdrop taking every tap behind it; the
// MissingResourcesManager sits on the returned node. Children by index:
//   MissingResourcesPopup
//     [0] Card
//           [0] Header
//           [1] Message   [0] Text, the question
//           [2] Buttons   [0] CloseButton  [1] BuyButton
//           [3] Offer     Missing: CashIcon, TicketIcon, Amount; Price: GemIcon, Gems
Node& buildMissingResourcesPopup(Node& parent);

}  // namespace kav
