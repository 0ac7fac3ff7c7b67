/*
 * Turns a message type and its row amounts into the ad's bonus: factor picks the share, lineBonus
 * applies it to one row and AdBonus::of adds the rows up.
 */
#include "core/AdBonus.h"

namespace kav {

float AdBonus::factor(MessageType type) {
    // The multipliers 1.2, 1.5 and 0.5 less one, worked out in single precision as the backend does.
    constexpr float kTwentyPercent = 1.2f - 1.0f;
    using enum MessageType;
    switch (type) {
        case REAL_ESTATE_INCOME:
        case TRADING_WIN:
        case CRYPTO_CONVERSION: return kTwentyPercent;
        case INSTANT_TRADING_PROFIT: return 0.5f;
        case INSTANT_TRADING_LOSS:
        case TRADING_LOSS: return -0.5f;
        default: return -1.0f;
    }
}

std::int64_t AdBonus::lineBonus(MessageType type, std::int64_t amount) {
    return static_cast<std::int64_t>(factor(type) * static_cast<float>(amount));
}

AdBonus AdBonus::of(MessageType type, const std::vector<std::int64_t>& amounts) {
    AdBonus bonus;
    // Rows are truncated before they are added: three INSTANT_TRADING_PROFIT rows of 5 give 2 + 2
    // + 2 = 6, not 7.
    for (const std::int64_t amount : amounts) bonus.adsTotal += lineBonus(type, amount);
    // A lost row of 1000 has the bonus -500 and gives back 500.
    if (type == MessageType::TRADING_LOSS && !amounts.empty()) bonus.tradingLossReward = bonus.adsTotal + amounts.front();
    return bonus;
}

bool paysDiamonds(MessageType type) { return type == MessageType::CHAPTER_ADS || type == MessageType::ADS_CHOICES; }

}  // namespace kav
