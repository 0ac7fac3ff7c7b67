/*
 * Runs findNodeCuts over short JSON fragments and one long generated text. The first test fixes
 * which spellings count as a cut and that the returned offsets point at the comma and at the key's
 * opening quote. The second checks the number, order and spread of the cuts.
 */
#include "story/data/NodeCuts.h"

#include <gtest/gtest.h>

#include <string>

namespace kav {
namespace {

// Only a list's end, a comma, a plain key and a list's start look like the place between two nodes.
TEST(NodeCuts, OnlyTheLookOfTheNextNodeIsACut) {
    const struct {
        std::string text;
        bool cut;
    } cases[] = {
        {R"([1],"b":[2])", true},
        {"[1] ,\n  \"b\" :\t[2]", true},
        {R"([1],"b":"x")", false},
        {R"([1],"":[2])", false},
        {R"([1],"a\"b":[2])", false},
        {R"([1]"b":[2])", false},
        {R"([1],"b"[2])", false},
        {"[1],\"b\x01\":[2]", false},
    };
    for (const auto& c : cases) {
        const auto cuts = findNodeCuts(c.text, 0, 2);
        EXPECT_EQ(cuts.size(), c.cut ? 1u : 0u) << c.text;
        // A missing cut is already reported by the size check, so this only keeps cuts[0] from
        // being read out of an empty list.
        if (c.cut && !cuts.empty()) {
            EXPECT_EQ(c.text[cuts[0].comma], ',') << c.text;
            EXPECT_EQ(c.text[cuts[0].key], '"') << c.text;
        }
    }
}

TEST(NodeCuts, CutsSpreadOverTheTextInOrderAndNeverTwiceAtOnePlace) {
    std::string text = "{";
    for (int i = 0; i < 100; ++i) text += "\"n" + std::to_string(i) + "\":[" + std::string(50, ' ') + "],";
    const auto cuts = findNodeCuts(text, 0, 5);
    ASSERT_EQ(cuts.size(), 5u);
    for (std::size_t i = 1; i < cuts.size(); ++i) EXPECT_GT(cuts[i].key, cuts[i - 1].key);
    // The text is 5891 characters long, so the first key must lie before 589 and the last after
    // 5301.
    EXPECT_LT(cuts.front().key, text.size() / 10);
    EXPECT_GT(cuts.back().key, text.size() * 9 / 10);
    EXPECT_TRUE(findNodeCuts("[1],\"b\":[2]", 0, 1).empty()) << "one cut makes no parts";
}

}  // namespace
}  // namespace kav
