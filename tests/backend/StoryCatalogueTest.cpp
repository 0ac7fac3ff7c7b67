/*
 * Checks how a player record written under an older story catalogue is brought up to a newer one.
 * catchUpWithCatalogue changes the record in place: known stories get their new chapter count,
 * finished ones with a new chapter are reopened, and unknown stories are added. The helpers build
 * the old states, and the test compares the record after the call with the updated catalogue.
 */
#include <gtest/gtest.h>

#include "backend/StoryCatalogue.h"

namespace kav::test {
namespace {

// The catalogue after an update: the lighthouse has a third chapter, the garden is a new story.
constexpr const char* kUpdatedCatalogue = R"({"onboardingLink": "/content/chapters/STORY_X_0_1.zip", "stories": [
  {"storyId": "STORY_B_LIGHTHOUSE", "storyTitle": "The Lighthouse Keeper", "coverName": "lighthouse.png",
   "featuredCoverName": "lighthouse_featured.png",
   "chapters": [{"title": "One"}, {"title": "Two"}, {"title": "Three", "description": "The keeper returns."}]},
  {"storyId": "STORY_C_BAKERY", "storyTitle": "Second Rise Bakery", "coverName": "bakery.png",
   "featuredCoverName": "bakery_featured.png", "chapters": [{"title": "One"}, {"title": "Two"}]},
  {"storyId": "STORY_D_GARDEN", "storyTitle": "The Night Garden", "coverName": "garden.png",
   "featuredCoverName": "garden_featured.png", "chapters": [{"title": "One"}]}]})";

// A lighthouse state from the time when the story had two chapters. A finished story stands one
// past its end, at chapter 3, while its file stays that of the last chapter: min(3, 2) gives
// "STORY_B_LIGHTHOUSE_2".
Json lighthouseAt(int chapterId, bool completed) {
    return {{"storyId", "STORY_B_LIGHTHOUSE"},
            {"chapterId", chapterId},
            {"chapterCount", 2},
            {"chapterUnlocked", true},
            {"storyCompleted", completed},
            {"chapterData", {{"fileName", "STORY_B_LIGHTHOUSE_" + std::to_string(std::min(chapterId, 2))}}}};
}

// Already agrees with the updated catalogue, which also has two bakery chapters, so catching up
// has nothing to change.
Json bakeryInLine() {
    return {{"storyId", "STORY_C_BAKERY"},
            {"chapterId", 2},
            {"chapterCount", 2},
            {"chapterUnlocked", true},
            {"storyCompleted", false},
            {"chapterData", {{"fileName", "STORY_C_BAKERY_2"}}}};
}

TEST(StoryCatalogueCatchUp, NewStoriesAndChaptersJoinARecordThatHadTheOldCatalogue) {
    const auto catalogue = StoryCatalogue::parse(kUpdatedCatalogue);
    ASSERT_TRUE(catalogue) << catalogue.error();
    struct Case {
        const char* what;
        Json lighthouse;
        int chapterId;
        const char* fileName;
        bool unlocked;
        bool completed;
    };
    // A finished player already stands at chapter 3, so the number stays; the file moves to the
    // new chapter, which is locked, and the story is no longer completed. A player in chapter 2
    // keeps chapter, file and unlocked state, and only the count goes from 2 to 3.
    const Case cases[] = {
        {"played to its end: goes on at the new chapter", lighthouseAt(3, true), 3, "STORY_B_LIGHTHOUSE_3", false,
         false},
        {"still in its second chapter: only counts the new one", lighthouseAt(2, false), 2, "STORY_B_LIGHTHOUSE_2",
         true, false},
    };
    for (const Case& c : cases) {
        // Built anew for each case, since the call changes it. The garden is missing, and only the
        // lighthouse is featured.
        Json record = {{"storiesState", {{"STORY_B_LIGHTHOUSE", c.lighthouse}, {"STORY_C_BAKERY", bakeryInLine()}}},
                       {"storiesFeaturedCover", Json::array({{{"storyId", "STORY_B_LIGHTHOUSE"}}})}};
        catchUpWithCatalogue(record, *catalogue);
        const Json& lighthouse = record["storiesState"]["STORY_B_LIGHTHOUSE"];
        EXPECT_EQ(lighthouse["chapterCount"], 3) << c.what;
        EXPECT_EQ(lighthouse["chapterId"], c.chapterId) << c.what;
        EXPECT_EQ(lighthouse["chapterData"]["fileName"], c.fileName) << c.what;
        EXPECT_EQ(lighthouse["chapterUnlocked"], c.unlocked) << c.what;
        EXPECT_EQ(lighthouse["storyCompleted"], c.completed) << c.what;
        EXPECT_EQ(record["storiesState"]["STORY_C_BAKERY"], bakeryInLine()) << "a story in line is left as it is";
        const Json& garden = record["storiesState"]["STORY_D_GARDEN"];
        EXPECT_EQ(garden["chapterId"], 1) << "a new story joins not started";
        EXPECT_EQ(garden["chapterCount"], 1);
        EXPECT_EQ(garden["chapterUnlocked"], false);
        // One entry before and one for the garden. The bakery was not featured and is not added,
        // although the catalogue has it.
        EXPECT_EQ(record["storiesFeaturedCover"].size(), 2u) << "only the story that joins is featured anew";
        // The new entry goes behind the existing ones.
        EXPECT_EQ(record["storiesFeaturedCover"][1]["storyId"], "STORY_D_GARDEN");
    }
}

}  // namespace
}  // namespace kav::test
