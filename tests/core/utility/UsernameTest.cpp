/*
 * Checks that checkUsername trims the name, tries its rules in a fixed order and returns the
 * message of the first one broken, or nullopt for a valid name. Each outcome is also logged, which
 * the second test reads back.
 */
#include "core/utility/Username.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/LogCapture.h"

namespace kav::Utility {
namespace {

TEST(Username, FirstBrokenRuleGivesTheMessage) {
    const std::string length = "Number of characters must be between 3 and 15";
    const std::string start = "Must start with a letter or number";
    const std::string consecutive = "Cannot contain two consecutive symbols";
    const std::string alphanumeric = "Only alphanumeric and _ are allowed";
    const std::string end = "Cannot end with a symbol";
    const std::string letter = "Must have at least one alphabet";
    struct Case {
        std::string name;
        std::optional<std::string> error;
    };
    // Names that break several rules pin the order. a__ has consecutive symbols and also ends with
    // one, and gets the earlier message; the empty name stops at the length rule. Length counts
    // characters rather than bytes, so the accented name of 1 + 14 characters passes that rule and
    // fails the alphanumeric one.
    const Case cases[] = {
        {"ab", length},
        {"  ab  ", length},  // trimmed first
        {"abcdefghijklmnop", length},
        {"", length},
        {"_abc", start},
        {"-abc", start},
        {"ab__c", consecutive},
        {"a__", consecutive},  // before the end rule
        {"a-bc", alphanumeric},
        {"ab c", alphanumeric},
        {"a\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
         "\xC3\xA9",
         alphanumeric},  // 15 characters in 29 bytes
        {"abc_", end},
        {"1234", letter},
        {"1_2_3", letter},
        {"  Player_1  ", std::nullopt},
        {"abc", std::nullopt},
        {"a_b", std::nullopt},
        {"9lives", std::nullopt},
        {"abcdefghijklmno", std::nullopt},
    };
    // checkUsername logs on every call, so a capture is held for the whole loop.
    const test::LogCapture quiet;
    for (const Case& c : cases) EXPECT_EQ(checkUsername(c.name), c.error) << '"' << c.name << '"';
}

TEST(Username, LogsTheOutcome) {
    test::LogCapture log;
    checkUsername("ab");
    // A valid name is logged too, with none in place of a message.
    checkUsername("Player_1");
    EXPECT_TRUE(log.contains("Error : Number of characters must be between 3 and 15"));
    EXPECT_TRUE(log.contains("Error : none"));
}

}  // namespace
}  // namespace kav::Utility
