/*
 * Checks the list of open times as plain text: parse reads "name:time" entries, record and expire
 * change them, and text writes them back in order.
 */
#include <gtest/gtest.h>

#include "core/ChapterOpenTimes.h"

namespace kav {
namespace {

TEST(ChapterOpenTimes, ARecordReplacesItsEntryInPlaceOrAppends) {
    ChapterOpenTimes times = ChapterOpenTimes::parse("STORY_A_1:100,STORY_B_2:200");
    times.record("STORY_B_2", 300);
    EXPECT_EQ(times.text(), "STORY_A_1:100,STORY_B_2:300");
    times.record("STORY_C_1", 400);
    EXPECT_EQ(times.text(), "STORY_A_1:100,STORY_B_2:300,STORY_C_1:400");
    // "STORY_A" is only the beginning of "STORY_A_1", so it gets an entry of its own at the end.
    times.record("STORY_A", 500);
    EXPECT_EQ(times.text(), "STORY_A_1:100,STORY_B_2:300,STORY_C_1:400,STORY_A:500") << "names match exactly";

    ChapterOpenTimes fresh = ChapterOpenTimes::parse("");
    EXPECT_TRUE(fresh.empty());
    fresh.record("STORY_A_1", 7);
    EXPECT_EQ(fresh.text(), "STORY_A_1:7");
}

TEST(ChapterOpenTimes, EntriesOlderThanTheTimeOutExpireAndOddOnesStay) {
    ChapterOpenTimes times = ChapterOpenTimes::parse("OLD_1:0,EDGE_1:1,ODD_1:soon,BARE,NEW_1:900");
    // At 1001 with a time-out of 1000: 0 is 1001 old (goes), 1 is exactly 1000 old (stays).
    EXPECT_EQ(times.expire(1001, 1000), std::vector<std::string>{"OLD_1"});
    EXPECT_EQ(times.text(), "EDGE_1:1,ODD_1:soon,BARE,NEW_1:900");

    // The ages are 10000 and 9995, both over 10, so both names come back in list order and nothing
    // remains.
    ChapterOpenTimes all = ChapterOpenTimes::parse("A_1:0,B_1:5");
    EXPECT_EQ(all.expire(10000, 10), (std::vector<std::string>{"A_1", "B_1"}));
    EXPECT_TRUE(all.empty());
}

}  // namespace
}  // namespace kav
