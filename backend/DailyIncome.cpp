/*
 * Recomputes the total from its two sources instead of adding to the old one, so repeated calls
 * cannot count income twice.
 */
#include "backend/DailyIncome.h"

#include "backend/CryptoFacility.h"
#include "backend/StoryRecord.h"

namespace kav {

void refreshDailyIncome(Json& record) {
    const Json* estate = findMember(record, "realEstateInfo");
    record["dailyIncome"] = miningDailyIncome(record) + (estate ? integerMember(*estate, "totalDailyRevenue") : 0);
}

}  // namespace kav
