/*
 * Feeds argument lists to parseBackendOptions and checks the settings it returns or its refusal.
 */
#include "backend/BackendOptions.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

TEST(BackendOptions, ReadsTheCommandLine) {
    const auto options = parseBackendOptions(
        {"--port", "8123", "--data-dir", "/tmp/d", "--title-data", "/tmp/t.json", "--title-id", "DEV1"});
    ASSERT_TRUE(options) << options.error();
    EXPECT_FALSE(options->help);
    EXPECT_EQ(options->settings.port, 8123);
    EXPECT_EQ(options->settings.dataDirectory, "/tmp/d");
    EXPECT_EQ(options->settings.titleDataFile, std::filesystem::path("/tmp/t.json"));
    EXPECT_EQ(options->settings.titleId, "DEV1");
    // Without --title-id the title falls back to "KAV1", and port 0 is accepted.
    EXPECT_EQ(parseBackendOptions({"--port", "0", "--data-dir", "d"})->settings.titleId, "KAV1");
    // Help is accepted alone, without the port and data folder that are otherwise required.
    EXPECT_TRUE(parseBackendOptions({"--help"})->help);
}

TEST(BackendOptions, RefusesBadArguments) {
    // Port 80 fails for want of a data folder. 65536 is one above the highest port, "12ab" has
    // letters after its digits, and the last two lists lack a value or hold an unknown option.
    const std::vector<std::vector<std::string>> refused = {
        {},
        {"--port", "80"},
        {"--data-dir", "d"},
        {"--port", "65536", "--data-dir", "d"},
        {"--port", "-1", "--data-dir", "d"},
        {"--port", "12ab", "--data-dir", "d"},
        {"--port", "1", "--data-dir"},
        {"--port", "1", "--data-dir", "d", "--verbose"},
    };
    for (const auto& arguments : refused)
        EXPECT_FALSE(parseBackendOptions(arguments)) << ::testing::PrintToString(arguments);
}

}  // namespace
}  // namespace kav
