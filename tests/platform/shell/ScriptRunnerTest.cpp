/*
 * Runs short text scripts through runScript against the built game scene and checks the return
 * value, the error text and what the steps left behind. A script is read from a string stream and
 * played by the fixture's driver, while failures are written to `errors`, which keeps its text
 * between runs. One test follows a script to its `quit`, the other goes through a table of scripts
 * that stop at a bad step.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "core/GameFixture.h"
#include "platform/data/Files.h"
#include "platform/data/Json.h"
#include "platform/shell/ScriptRunner.h"

namespace kav::test {
namespace {

struct ScriptRunnerTest : GameFixture, ::testing::Test {
    ScriptRunnerTest() { runtime.scene().build(); }

    int run(const std::string& script, double waitSeconds = Driver::waitSeconds) {
        std::istringstream in(script);
        return runScript(driver, in, errors, waitSeconds);
    }

    std::ostringstream errors;
};

TEST_F(ScriptRunnerTest, DumpWritesTheSceneAsJson) {
    const auto file = folder / "scene.json";
    // The comment and the blank line count as no step. `tap Nowhere` names a missing node, so a
    // result of 0 also shows that nothing after `quit` runs.
    ASSERT_EQ(
        run("# the home panel\n\nwaitfor Game/MainPanel/LibraryPanel\ndump " + file.string() + "\nquit\ntap Nowhere\n"),
        0)
        << errors.str();
    const auto text = readFile(file);
    ASSERT_TRUE(text);
    const auto nodes = parseJson(*text);
    ASSERT_TRUE(nodes && nodes->is_array());
    bool sawHeading = false;
    for (const Json& node : *nodes)
        sawHeading = sawHeading || (node["path"] == "Game/MainPanel/LibraryPanel/Heading" && node["text"] == "Library");
    EXPECT_TRUE(sawHeading);
}

TEST_F(ScriptRunnerTest, AFailingStepStopsTheRunAndNamesItsLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    const auto after = folder / "after.json";
    for (const Case& c :
         {Case{"wait 0.1\ntap Game/Nowhere\ndump AFTER\n", "line 2: tap Game/Nowhere: Game/Nowhere is not found"},
          Case{"type Ada\n", "line 1: type Ada: no input field has the focus"},
          Case{"wait soon\n", "line 1: wait soon: expected a number of seconds"},
          Case{"wait -1\n", "line 1: wait -1: expected a number of seconds"},
          Case{"\n\njump\n", "line 3: jump: unknown step"}, Case{"tap\n", "line 1: tap: expected a path"}}) {
        errors.str("");
        // The folder is known only at run time, so the table holds the marker AFTER and the path
        // is put in here.
        std::string script = c.script;
        if (const auto marker = script.find("AFTER"); marker != std::string::npos)
            script.replace(marker, 5, after.string());
        EXPECT_EQ(run(script, 0.2), 1) << c.script;
        EXPECT_EQ(errors.str(), std::string(c.message) + "\n");
    }
    EXPECT_FALSE(fileExists(after)) << "steps after a failure must not run";
}

}  // namespace
}  // namespace kav::test
