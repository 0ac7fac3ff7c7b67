/*
 * Checks that command line arguments turn into launch options, or into an exact error text for the
 * first thing that is wrong.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/shell/LaunchOptions.h"

namespace kav {
namespace {

TEST(LaunchOptions, ReadsEveryFlag) {
    const std::vector<std::string> arguments{"--data-dir", "/tmp/d", "--headless", "--screenshot", "s.png",
                                             "--script",   "x.txt",  "--seed",     "4294967295",
                                             "--open-notification", R"({"open_mining": "1"})"};
    auto options = parseLaunchOptions(arguments);
    // An assertion and not an expectation, because the lines below read the value, which exists
    // only on success.
    ASSERT_TRUE(options);
    EXPECT_EQ(options->dataDirectory, "/tmp/d");
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->screenshot, "s.png");
    EXPECT_EQ(options->script, "x.txt");
    // The largest 32-bit unsigned number must come through whole; one more is refused in the test
    // below.
    EXPECT_EQ(options->seed, 4294967295u);
    EXPECT_EQ(options->openNotification, R"({"open_mining": "1"})");
    EXPECT_FALSE(options->help);
}

TEST(LaunchOptions, RefusesWhatItDoesNotKnow) {
    struct Case {
        std::vector<std::string> arguments;
        const char* error;
    };
    // The seed cases cover a number one past the range, a negative one, and digits followed by a
    // letter, which must not be read as 12.
    for (const Case& c : {Case{{"--fast"}, "unknown option --fast"}, Case{{"--script"}, "--script needs a value"},
                          Case{{"--data-dir", ""}, "--data-dir needs a value"},
                          Case{{"--seed", "4294967296"}, "--seed needs a whole number from 0 to 4294967295"},
                          Case{{"--seed", "-1"}, "--seed needs a whole number from 0 to 4294967295"},
                          Case{{"--seed", "12x"}, "--seed needs a whole number from 0 to 4294967295"}}) {
        auto options = parseLaunchOptions(c.arguments);
        // The error text can be read only when parsing failed, so a success has to stop the test
        // here.
        ASSERT_FALSE(options);
        EXPECT_EQ(options.error(), c.error);
    }
}

}  // namespace
}  // namespace kav
