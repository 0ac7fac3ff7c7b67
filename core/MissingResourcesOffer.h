#pragma once

#include <cstdint>

#include "platform/ui/Behaviour.h"

namespace kav {

// The popup that sells a cash or ticket shortfall for gems, as the spending gate drives it: the gate shows it,
// calls init and waits for `done`; the caller goes on only when `success` is set, and spends `cashToConsume` and
// `gemsToConsume` itself when it asked for them not to be spent here.
class MissingResourcesOffer : public Behaviour {
public:
    // Starts an offer from a clean state. A shortfall of 0 or less is not missing. `sub`: take the cash side of
    // the payment here; `subGems`: take the gems here.
    virtual void init(std::int64_t cashValue, std::int64_t ticketValue, std::int32_t level, bool sub,
                      bool subGems) = 0;
    // The close button: answers the offer without buying; `success` stays as it is.
    virtual void close() = 0;

    bool done = false;
    bool success = false;
    std::int64_t gemsToConsume = 0;
    std::int64_t cashToConsume = 0;
};

}  // namespace kav
