/*
 * Checks the reporters that write analytics, attribution and crash records as one JSON object per
 * line, and the reading of their keys from the environment. Each file test works in a folder of
 * its own with a fixed clock, runs a reporter and reads the file back. The key tests also make
 * sure that the keys themselves reach neither the files nor the log.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sched/WallClock.h"
#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"
#include "platform/services/AttributionSettings.h"
#include "platform/services/CrashReporter.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace kav::test {
namespace {

// Expects each line to be a complete JSON value; the result of the parse is used without a check.
std::vector<Json> readLines(const std::filesystem::path& file) {
    std::vector<Json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(*parseJson(line));
    return lines;
}

// The raw text, for what parsing would hide, such as the way a number is written.
std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Initializing the analytics takes a listener; this one ignores what it is told.
struct NoListener final : RemoteConfigListener {
    void OnReceived(std::string_view) override {}
    void OnPrepareToChange() override {}
    void OnChanged(std::string_view, const Json&, std::string_view) override {}
};

// 2027-01-01T10:20:30.456Z
const ManualWallClock kClock{std::chrono::sys_days{std::chrono::year{2027} / 1 / 1} + std::chrono::hours(10) +
                             std::chrono::minutes(20) + std::chrono::milliseconds(30456)};

TEST(ReportingFilesTest, EachRecordIsOneStampedLineWithItsParametersTypedAndInOrder) {
    TempFolder folder;
    {
        // The block ends this writer before the second one is made on the same folder.
        JsonLinesAnalytics analytics(folder.path(), kClock);
        // The list and the huge number, 2^64 - 1 and so too large for a signed 64-bit integer, are
        // missing from the expected line; the parameters around them are kept.
        analytics.logEvent("choices", Json{{"option", 3},
                                           {"is_first", true},
                                           {"ratio", 1.5},
                                           {"whole", 2.0},
                                           {"story", "story_a"},
                                           {"list", Json::array({1})},
                                           {"huge", 18446744073709551615u},
                                           {"level", 4}});
        // More than 32 bits can hold, to show that the amount is not cut down on its way to the
        // file.
        analytics.currencyAccrual("cash", 5'000'000'000, "ad", CurrencyFlow::Bought);
    }
    // A second run goes on at the end of the same file.
    JsonLinesAnalytics again(folder.path(), kClock);
    again.progressionFinish("uplift", false, Json::object(), Json{{"cash", 7}}, std::nullopt);

    const std::string text = readText(folder / "analytics.jsonl");
    // Looks at the text because 2.0 and 2 can compare equal once parsed. It also shows that the
    // order was kept: sorted by name, "story" would stand between these two.
    EXPECT_NE(text.find(R"("ratio":1.5,"whole":2.0,)"), std::string::npos) << text;
    const auto lines = readLines(folder / "analytics.jsonl");
    // Two records from the first run and one from the second; a file started afresh would hold
    // just one.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (Json{{"time", "2027-01-01T10:20:30.456Z"},
                              {"event", "custom"},
                              {"name", "choices"},
                              {"parameters",
                               {{"option", 3},
                                {"is_first", true},
                                {"ratio", 1.5},
                                {"whole", 2.0},
                                {"story", "story_a"},
                                {"level", 4}}}}));
    EXPECT_EQ(lines[1]["amount"], 5'000'000'000);
    EXPECT_EQ(lines[1]["type"], 1);
    EXPECT_EQ(lines[2]["event"], "progression_finish");
    // A duration that was not given is left out, not written as null.
    EXPECT_FALSE(lines[2].contains("duration"));
}

TEST(ReportingFilesTest, AFileThatCannotBeWrittenIsReportedOnceAndTheRecordsAreDropped) {
    TempFolder folder;
    // A directory with the name of the report file makes opening it for writing fail.
    std::filesystem::create_directories(folder / "crash_reports.jsonl");
    // Starts before the reporter is made, so a message from its constructor would be counted too.
    LogCapture log;
    JsonLinesCrashReporter reporter(folder.path(), kClock);
    reporter.log("one");
    reporter.recordNonFatal("two");
    // Two records were lost, but the log must not grow with each of them.
    EXPECT_EQ(std::ranges::count_if(log.lines, [](const std::string& line) { return line.contains("cannot write"); }),
              1);
}

TEST(ReportingFilesTest, TheAttributionStartSaysWhetherItsKeysAreSetButNeverHoldsThem) {
    TempFolder folder;
    AttributionSettings settings;
    settings.appToken = "abcdef123456";
    settings.appSecretId = "secretid42";
    settings.appSecret = {11111, 22222, 33333, 44444};
    JsonLinesAttribution attribution(folder.path(), kClock, settings);
    AttributionStart start;
    start.externalDeviceId = "PLAYER1";
    attribution.start(start);
    NoListener listener;
    // A temporary that is gone at the end of the statement, before the file is read.
    JsonLinesAnalytics(folder.path(), kClock, "0f8fad5b-d9cb-469f-a165-70867728950e").initialize({}, listener);

    // Both files are searched as one text, since neither may hold any of the keys.
    const std::string text = readText(folder / "attribution.jsonl") + readText(folder / "analytics.jsonl");
    // Includes single numbers of the secret and just the first group of the analytics key, so a
    // partial copy would be found as well.
    for (const char* secret : {"abcdef123456", "secretid42", "11111", "44444", "0f8fad5b"})
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
    const auto lines = readLines(folder / "attribution.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    // The record says that a key is present as true or false, while the player's id is written in
    // full.
    EXPECT_EQ(lines[0]["has_app_token"], true);
    EXPECT_EQ(lines[0]["has_app_secret"], true);
    EXPECT_EQ(lines[0]["external_device_id"], "PLAYER1");
    EXPECT_EQ(readLines(folder / "analytics.jsonl")[0]["has_application_key"], true);
}

// Sets environment variables for one test and puts the old values back.
class Environment {
public:
    void set(const char* name, const char* value) {
        // Remembers whether the variable existed at all: an unset one has to be removed again
        // later, not set to an empty text.
        if (const char* old = std::getenv(name))
            saved_.emplace_back(name, old);
        else
            saved_.emplace_back(name, std::nullopt);
        ::setenv(name, value, 1);
    }
    // Runs however the test ends, so a failed check does not pass the values on to later tests.
    ~Environment() {
        for (const auto& [name, value] : saved_)
            value ? (void)::setenv(name.c_str(), value->c_str(), 1) : (void)::unsetenv(name.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(ReportingFilesTest, KeysComeFromTheEnvironmentAndMalformedOnesAreLeftEmptyWithoutBeingLogged) {
    {
        // Lives in a block of its own, so the old values are back before the malformed ones are
        // set.
        Environment environment;
        environment.set("KAV_ANALYTICS_KEY", "0f8fad5b-d9cb-469f-a165-70867728950e");
        environment.set("KAV_ATTRIBUTION_APP_TOKEN", "abcdef123456");
        // An id followed by four numbers, separated by colons. The last one, 2^32 - 1, is the
        // largest that fits into 32 bits.
        environment.set("KAV_ATTRIBUTION_APP_SECRET", "sid:1:2:3:4294967295");
        // Pairs of name and token, separated by commas; a name that is not listed, such as the one
        // checked last, stays empty.
        environment.set("KAV_ATTRIBUTION_EVENT_TOKENS", "aj_purchase=abc123,aj_episodes_3=zz99yy");
        const ReportingKeys keys = reportingKeysFromEnvironment();
        EXPECT_EQ(keys.analyticsKey, "0f8fad5b-d9cb-469f-a165-70867728950e");
        EXPECT_EQ(keys.attribution.appToken, "abcdef123456");
        EXPECT_EQ(keys.attribution.appSecretId, "sid");
        EXPECT_EQ(keys.attribution.appSecret, (std::array<std::uint32_t, 4>{1, 2, 3, 4294967295u}));
        EXPECT_EQ(keys.attribution.aj_purchase, "abc123");
        EXPECT_EQ(keys.attribution.aj_episodes_3, "zz99yy");
        EXPECT_TRUE(keys.attribution.aj_level_achieved.empty());
    }
    Environment environment;
    environment.set("KAV_ANALYTICS_KEY", "not-a-uuid-LEAKEDA");
    environment.set("KAV_ATTRIBUTION_APP_TOKEN", "LEAKEDB");
    // One number short, which leaves the id empty as well, though the id could be read on its own.
    environment.set("KAV_ATTRIBUTION_APP_SECRET", "LEAKEDC:1:2:3");
    // A malformed token, an unknown name and a good pair: the first two must not keep the third
    // from being read.
    environment.set("KAV_ATTRIBUTION_EVENT_TOKENS", "aj_purchase=LEAKEDD,aj_unknown=abc123,aj_level_achieved=lvl001");
    // Needed before the keys are read, as that is when the complaints are logged.
    LogCapture log;
    const ReportingKeys keys = reportingKeysFromEnvironment();
    EXPECT_TRUE(keys.analyticsKey.empty());
    EXPECT_TRUE(keys.attribution.appToken.empty());
    EXPECT_TRUE(keys.attribution.appSecretId.empty());
    EXPECT_TRUE(keys.attribution.aj_purchase.empty());
    EXPECT_EQ(keys.attribution.aj_level_achieved, "lvl001");
    // The message names the variable, which is enough to find the mistake without showing its
    // value.
    EXPECT_TRUE(log.contains("$KAV_ANALYTICS_KEY is not a UUID"));
    // The malformed values share this beginning, so one search covers them all.
    EXPECT_FALSE(log.contains("LEAKED"));
}

}  // namespace
}  // namespace kav::test
