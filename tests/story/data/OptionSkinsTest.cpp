/*
 * Checks two lookups with tables of cases: optionSkins, which turns a line type, a choice id and
 * the chosen character into skin names, and playerCharacterOf, which finds the pair a choice id
 * belongs to. Skin existence comes from a small fixed set, so the fallback between prefixes can be
 * tested without any assets.
 */
#include "story/data/OptionSkins.h"

#include <gtest/gtest.h>

#include <set>

namespace kav {
namespace {

TEST(OptionSkins, EachLineTypeDressesItsOption) {
    const std::set<std::string> known = {"PC_OUTFIT-outfit2-AV2", "PC_FACEOUTFIT-coat-AV0", "PC_OUTFIT-coat-AV-1"};
    // The set has no transparent comparison, so the view is copied into a string for the lookup.
    const auto hasSkin = [&known](std::string_view name) { return known.contains(std::string(name)); };
    struct Case {
        StoryLineType type;
        std::string choiceId;
        int characterIdChosen;
        std::vector<std::string> skins;
    };
    // The AV number is the chosen character minus one: 3 gives AV2, and 0 gives AV-1. Line types
    // that dress nothing expect an empty list.
    const Case cases[] = {
        {StoryLineType::FACE, "face_bright", 2, {"face_bright", "Outfits/Outfit_Default"}},
        {StoryLineType::OUTFIT, "outfit2", 3, {"PC_OUTFIT-outfit2-AV2"}},
        {StoryLineType::OUTFITTHOUGHT, "outfit2", 3, {"PC_OUTFIT-outfit2-AV2"}},
        {StoryLineType::OUTFIT, "coat", 1, {"PC_FACEOUTFIT-coat-AV0"}},    // the other prefix when the first is missing
        {StoryLineType::OUTFIT, "coat", 0, {"PC_OUTFIT-coat-AV-1"}},       // no pre-made character chosen
        {StoryLineType::OUTFIT, "scarf", 2, {"PC_FACEOUTFIT-scarf-AV1"}},  // neither: the error names the last tried
        {StoryLineType::PLAYER_CHARACTER, "player_f_02", 0, {"player_f_02"}},
        {StoryLineType::PLAYER_CHARACTERTHOUGHT, "player_m_01", 1, {"player_m_01"}},
        {StoryLineType::INPUT, "playername", 1, {}},
        {StoryLineType::REGULAR, "x", 1, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(optionSkins(c.type, c.choiceId, c.characterIdChosen, hasSkin), c.skins)
            << storyLineTypeName(c.type) << " " << c.choiceId;
}

TEST(OptionSkins, AnOptionShowsTheLastPlayerCharacterItsIdNames) {
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"player_f", "female"}, {"player_m", "male"}, {"player_f_kid", "kid"}};
    struct Case {
        std::string choiceId;
        // Index into the pairs above, not a name; nullopt when no pair's first text occurs in the
        // id.
        std::optional<std::size_t> pair;
    };
    const Case cases[] = {
        {"player_f_01", 0},
        {"player_m_02", 1},
        {"player_f_kid_03", 2},  // "player_f" is in it too: the later pair wins
        {"the_player_m", 1},     // contained anywhere, not only at the start
        {"face_bright", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(playerCharacterOf(c.choiceId, pairs), c.pair) << c.choiceId;
    // Without pairs even a well-formed id finds nothing.
    EXPECT_EQ(playerCharacterOf("player_f_01", {}), std::nullopt);
}

}  // namespace
}  // namespace kav
