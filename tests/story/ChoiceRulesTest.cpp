/*
 * Checks the rules applied to a line's choices and the text form of the pending character record.
 * lineBlockType turns a line into a block type, and the two reward functions take such a type with
 * a counter, a draw and a value. The key functions take the price that effectivePrice returns. The
 * record test goes both ways between text and fields.
 */
#include <gtest/gtest.h>

#include "story/ChoiceRules.h"
#include "story/PendingCharacterRecord.h"
#include "story/data/ChoicePricing.h"
#include "support/KeptText.h"

namespace kav {
namespace {

// Each choice carries a second condition that no record in these tests meets, with fail value "0".
// A plain choice("2") is still expected to count as 2, so that condition must not lower the value.
StoryChoiceSerialized choice(std::string value, int price = 0, std::string condition = "") {
    StoryChoiceSerialized c;
    c.id = test::kept("c" + value);
    c.value = test::kept(value);
    c.price = price;
    c.condition = test::kept(condition);
    c.conditionFailValue = "0";
    c.secondCondition = "never";
    c.secondConditionFailValue = "0";
    return c;
}

StoryLineSerialized line(std::vector<StoryChoiceSerialized> choices) {
    StoryLineSerialized l;
    l.choices = std::move(choices);
    return l;
}

TEST(ChoiceRules, TheFirstDecidingChoiceGivesTheBlockType) {
    const TextMap record{{"ch_2_lamp", "ch_2_lamp"}};
    struct Case {
        StoryLineSerialized line;
        int expected;
    };
    // In chapter 2, "lamp" is found as ch_2_lamp, so its value 1 holds and gives type 2; "key" is
    // not in the record, so the value falls to 0. A first choice of 2 wins over a priced one after
    // it, while a first 0 lets the price decide and gives 1.
    for (const Case& c :
         {Case{line({choice("0"), choice("0")}), 0}, Case{line({choice("0"), choice("0", 3)}), 1},
          Case{line({choice("2"), choice("0", 3)}), 2}, Case{line({choice("1", 0, "lamp"), choice("0", 3)}), 2},
          Case{line({choice("1", 0, "key"), choice("0")}), 0}, Case{line({choice("x")}), 0}})
        EXPECT_EQ(lineBlockType(c.line, record, 2), c.expected);
}

TEST(ChoiceRules, ChanceRewardsFollowTheCounterTheDrawAndTheValue) {
    const ChoiceRewardCounter used{1, 2, 2, 2}, fresh{1, 0, 1, 1};
    struct Case {
        int blockType;
        std::optional<ChoiceRewardCounter> counter;
        int draw, value;
        bool unrecorded;
        int recorded;
    };
    // Type 0 without a counter goes by the draw: 14 gives a reward, 15 none. Type 2 goes by the
    // value: draw 99 passes with value 1, draw 0 fails with value 0. The used counter stops the
    // reward for types 0, 1 and 2. The two functions part only at type 1, where the first says
    // false and the second still returns 1 unless the counter is used.
    for (const Case& c :
         {Case{0, std::nullopt, 14, 0, true, 0}, Case{0, std::nullopt, 15, 0, false, -1}, Case{0, fresh, 3, 0, true, 0},
          Case{0, used, 3, 0, false, -1}, Case{1, std::nullopt, 90, 0, false, 1}, Case{1, fresh, 90, 0, false, 1},
          Case{1, used, 0, 0, false, -1}, Case{2, fresh, 99, 1, true, 2}, Case{2, fresh, 0, 0, false, -1},
          Case{2, used, 0, 3, false, -1}, Case{2, std::nullopt, 50, 1, true, 2},
          Case{-1, std::nullopt, 0, 5, false, -1}}) {
        EXPECT_EQ(rewardForUnrecordedChoice(c.blockType, c.counter, c.draw, c.value), c.unrecorded)
            << c.blockType << " draw " << c.draw;
        EXPECT_EQ(blockTypeForRecordedChoice(c.blockType, c.counter, c.draw, c.value), c.recorded)
            << c.blockType << " draw " << c.draw;
    }
}

TEST(ChoiceRules, ASkillChoiceBeatsASmallerValue) {
    const StoryLineSerialized beats = line({choice("2"), choice("1")});
    EXPECT_TRUE(isSkillSuccess(beats, beats.choices[0]));
    EXPECT_FALSE(isSkillSuccess(beats, beats.choices[1])) << "nothing smaller than 1... except nothing";
    // Equal values are no success: another choice has to be strictly smaller.
    const StoryLineSerialized equal = line({choice("2"), choice("2")});
    EXPECT_FALSE(isSkillSuccess(equal, equal.choices[0]));
}

TEST(ChoiceRules, TheRecordKeyIsTheNextNodeForPricedGiftAndSavedChoices) {
    StoryChoiceSerialized priced, gift, saved, plain, prefixed;
    priced.id = "tea";
    priced.nextNodeId = "kitchen";
    priced.price = 3;
    gift.id = "gift";
    gift.nextNodeId = "garden";
    gift.gemsGift = 5;
    saved.id = "note";
    saved.nextNodeId = "desk";
    saved.action = "save";
    plain.id = "walk";
    plain.nextNodeId = "street";
    prefixed.id = "ch_1_key";
    struct Case {
        const StoryChoiceSerialized* choice;
        int defaultPrice;
        int price;
        const char* key;
        const char* badge;
    };
    // Every record key names the chapter it is made in; only the badge takes a "ch_" key as naming its own.
    for (const Case& c :
         {Case{&priced, 10, 10, "ch_2_kitchen", "ch_2_kitchen"}, Case{&priced, -1, 3, "ch_2_kitchen", "ch_2_kitchen"},
          Case{&gift, -1, 0, "ch_2_garden", "ch_2_garden"}, Case{&saved, -1, 0, "ch_2_desk", "ch_2_desk"},
          Case{&plain, 10, 0, "ch_2_walk", "ch_2_walk"}, Case{&prefixed, -1, 0, "ch_2_ch_1_key", "ch_1_key"}}) {
        const int price = effectivePrice(*c.choice, c.defaultPrice);
        EXPECT_EQ(price, c.price) << c.key;
        EXPECT_EQ(recordKey(*c.choice, 2, price), c.key);
        EXPECT_EQ(badgeKey(*c.choice, 2, price), c.badge);
    }
    StoryChoiceSerialized nameless;
    // With neither id nor next node the key is empty, not a bare "ch_2_" that all such choices
    // would share.
    EXPECT_EQ(recordKey(nameless, 2, 0), "");
    EXPECT_EQ(badgeKey(nameless, 2, 0), "");
}

TEST(PendingCharacterRecord, FieldsReadByPositionAndAPlusInsideTheJsonSurvives) {
    // The JSON holds a plus and a closing brace inside its strings, and neither may be taken as
    // the end of the field.
    const auto made = PendingCharacterRecord::parse(
        R"(PLAYERCHARACTER+{"PLAYER_CHARACTER":"a+b","x":"}"}+ch_1_player_f_01+none+none+female)");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->choices, R"({"PLAYER_CHARACTER":"a+b","x":"}"})");
    EXPECT_EQ(made->recordKey, "ch_1_player_f_01");
    EXPECT_FALSE(made->hasName);
    EXPECT_EQ(made->gender, "female");
    EXPECT_EQ(made->text(), R"(PLAYERCHARACTER+{"PLAYER_CHARACTER":"a+b","x":"}"}+ch_1_player_f_01+none+none+female)");

    const auto short_ = PendingCharacterRecord::parse("PLAYERCHARACTER+none+ch_1_x");
    ASSERT_TRUE(short_);
    EXPECT_EQ(short_->name, "none");
    EXPECT_EQ(short_->gender, "none") << "missing fields read as none";

    PendingCharacterRecord named = *short_;
    named.hasName = true;
    named.name = "Robin";
    // text(true) stops after the name and leaves the gender field off.
    EXPECT_EQ(named.text(true), "PLAYERCHARACTER+none+ch_1_x+CHARACTERNAME+Robin");
    EXPECT_EQ(PendingCharacterRecord::parse(named.text(true))->name, "Robin");
    // The first text lacks the PLAYERCHARACTER marker and the second never closes its JSON, so
    // neither is read as a record.
    EXPECT_FALSE(PendingCharacterRecord::parse("none+none+none+none+none+none"));
    EXPECT_FALSE(PendingCharacterRecord::parse("PLAYERCHARACTER+{\"open\":1"));
}

}  // namespace
}  // namespace kav
