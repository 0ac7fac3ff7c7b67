/*
 * Sorts decision lines into reward types and decides from the type, the counter and a draw whether
 * a choice may earn a reward.
 */
#include "story/ChoiceRules.h"

#include <algorithm>

#include "story/data/BranchRule.h"
#include "story/data/ResumePoint.h"
#include "story/data/WholeNumbers.h"

namespace kav {
namespace {

constexpr int kRewardsPerKind = 2;
constexpr int kNeutralChance = 15;

}  // namespace

// Order matters: a free choice of value 1 ahead of a priced one gives 2, not 1. A conditional
// choice is judged by the value of the branch the record selects.
int lineBlockType(const StoryLineSerialized& line, const TextMap& choicesRecord, int chapterIndex) {
    for (const StoryChoiceSerialized& choice : line.choices) {
        if (choice.price > 0) return 1;
        if (choice.condition.empty()) {
            if (lenientInt(choice.value) > 0) return 2;
            continue;
        }
        const Branch branch = chooseBranch(choice, choicesRecord, chapterIndex);
        if (lenientInt(branch.value) >= 1) return 2;
    }
    return 0;
}

bool rewardForUnrecordedChoice(int blockType, const std::optional<ChoiceRewardCounter>& counter, int draw, int value) {
    switch (blockType) {
        // Draws 0 to 14 pass; a missing counter means no rewards have been used up yet.
        case 0: return (!counter || counter->neutralChoices < kRewardsPerKind) && draw < kNeutralChance;
        case 2: return (!counter || counter->skillChoices < kRewardsPerKind) && value >= 1;
        default: return false;
    }
}

// Neutral and skill lines share the unrecorded rule; a premium line needs only room in its
// counter, whatever the draw.
int blockTypeForRecordedChoice(int blockType, const std::optional<ChoiceRewardCounter>& counter, int draw, int value) {
    switch (blockType) {
        case 0: return rewardForUnrecordedChoice(0, counter, draw, value) ? 0 : -1;
        case 1: return !counter || counter->gemsChoices < kRewardsPerKind ? 1 : -1;
        case 2: return rewardForUnrecordedChoice(2, counter, draw, value) ? 2 : -1;
        default: return -1;
    }
}

// With values 2 and 0 only the 2 succeeds; with 1 and 1 neither does.
bool isSkillSuccess(const StoryLineSerialized& line, const StoryChoiceSerialized& choice) {
    const int value = lenientInt(choice.value);
    if (value < 1) return false;
    return std::ranges::any_of(line.choices, [&](const StoryChoiceSerialized& other) {
        return &other != &choice && lenientInt(other.value) < value;
    });
}

}  // namespace kav
