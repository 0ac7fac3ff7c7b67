/*
 * Checks how a line is typed out step by step and which target a choice or a line leads to. Both
 * are pure functions, compared with literal results.
 */
#include <gtest/gtest.h>

#include "story/Typewriter.h"
#include "story/data/BranchRule.h"

namespace kav {
namespace {

TEST(Typewriter, TwoCharactersAStepAndNeverHalfACharacter) {
    using Steps = std::vector<std::string>;
    // Each step adds two characters and the whole text comes once more at the end: "Hello" shows
    // 2, 4, 5 and again 5 characters.
    EXPECT_EQ(typewriterSteps("Hello", 2), (Steps{"He", "Hell", "Hello", "Hello"}));
    EXPECT_EQ(typewriterSteps("", 2), (Steps{""}));
    EXPECT_EQ(typewriterSteps("Ab", 2), (Steps{"Ab", "Ab"}));
    // "é" and "☀" are several bytes each.
    EXPECT_EQ(typewriterSteps("é☀x", 2), (Steps{"é☀", "é☀x", "é☀x"}));
    EXPECT_EQ(typewriterSteps("<b>", 2), (Steps{"<b", "<b>", "<b>"})) << "mark-up is typed like text";
}

TEST(BranchRule, TheFirstBranchWhoseConditionHoldsIsTaken) {
    StoryChoiceSerialized choice;
    choice.nextNodeId = "harbour";
    choice.jumpIndex = 2;
    choice.value = "3";
    choice.condition = "lamp";
    choice.conditionFailNodeId = "stairs";
    choice.conditionFailJumpIndex = 1;
    choice.conditionFailValue = "1";
    choice.secondCondition = "ch_1_key";
    choice.secondConditionFailNodeId = "";
    choice.secondConditionFailJumpIndex = 4;
    choice.secondConditionFailValue = "-2";
    struct Case {
        TextMap record;
        Branch expected;
    };
    // With 2 as the last argument, "lamp" is met by "lamp" or "ch_2_lamp" but not by "ch_1_lamp",
    // while "ch_1_key" is matched as it stands. If only the second condition holds, the first fail
    // target is taken; if neither does, the second.
    for (const Case& c : {Case{{{"lamp", "1"}}, {"harbour", 2, "3"}}, Case{{{"ch_2_lamp", "1"}}, {"harbour", 2, "3"}},
                          Case{{{"ch_1_key", "1"}}, {"stairs", 1, "1"}}, Case{{}, {"", 4, "-2"}},
                          Case{{{"ch_1_lamp", "1"}}, {"", 4, "-2"}}})
        EXPECT_EQ(chooseBranch(choice, c.record, 2), c.expected) << c.expected.node;

    StoryLineSerialized line;
    line.nextNodeId = StoryText("");
    line.jumpIndex = 3;
    line.conditionFailValue = "9";
    EXPECT_EQ(chooseBranch(line, {}, 1), (Branch{"", 3, ""})) << "an empty next node is \"start\"; no score on lines";
}

}  // namespace
}  // namespace kav
