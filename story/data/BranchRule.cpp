/*
 * Decides where a line or choice leads by testing its conditions against the choice record. Both
 * kinds share one template, which reads their equally named fields.
 */
#include "story/data/BranchRule.h"

namespace kav {
namespace {

template <class Record>
Branch choose(const Record& record, const std::string& firstNode, std::string firstValue, const TextMap& choicesRecord,
              int chapterNumber) {
    if (conditionHolds(record.condition, choicesRecord, chapterNumber))
        return {firstNode, record.jumpIndex, std::move(firstValue)};
    // An empty second condition holds, so the third branch is reached only when both conditions
    // are set and neither is recorded.
    if (conditionHolds(record.secondCondition, choicesRecord, chapterNumber))
        return {record.conditionFailNodeId, record.conditionFailJumpIndex, record.conditionFailValue};
    return {record.secondConditionFailNodeId, record.secondConditionFailJumpIndex, record.secondConditionFailValue};
}

}  // namespace

bool conditionHolds(const std::string& condition, const TextMap& choicesRecord, int chapterNumber) {
    // In chapter 3 the condition "kiss" is met by "kiss" or by "ch_3_kiss".
    return condition.empty() || choicesRecord.contains(condition) ||
           choicesRecord.contains("ch_" + std::to_string(chapterNumber) + "_" + condition);
}

Branch chooseBranch(const StoryLineSerialized& line, const TextMap& choicesRecord, int chapterNumber) {
    // A line's branches carry no score: its fail values are not read.
    Branch branch = choose(line, line.nextNodeId.value_or(StoryText()), "", choicesRecord, chapterNumber);
    // The second and third branches bring the line's fail values along.
    branch.value.clear();
    return branch;
}

Branch chooseBranch(const StoryChoiceSerialized& choice, const TextMap& choicesRecord, int chapterNumber) {
    return choose(choice, choice.nextNodeId, choice.value, choicesRecord, chapterNumber);
}

}  // namespace kav
