#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/GameFixture.h"
#include "platform/shell/ScriptRunner.h"

namespace kav::test {
namespace {

// A new player's first run, played by a script from the first line of the onboarding chapter to the library.
struct OnboardingRun : GameFixture {
    // The scene at the script's end, or why the script failed.
    std::string play() {
        backend->server().setNewPlayersStory("");
        onANewDevice();
        runtime.scene().build();
        std::ifstream script(std::string(KAV_FIXTURES_DIR) + "/scripts/onboarding.txt");
        std::ostringstream errors;
        if (runScript(driver, script, errors) != 0) return errors.str();
        return driver.dump().dump(1);
    }
};

// Replies come over loopback at whatever speed, and taps meet tap locks and lines being staged: the same steps
// still end on the same scene, every time. In one process, so that twenty runs cost seconds, not a minute.
TEST(ScriptReplay, TheOnboardingPlaysTheSameWayEveryTime) {
    const std::string first = OnboardingRun().play();
    ASSERT_NE(first.find("\"Game/MainPanel/LibraryPanel\""), std::string::npos) << first;
    for (int run = 2; run <= 20; ++run) {
        const std::string scene = OnboardingRun().play();
        ASSERT_EQ(scene, first) << "run " << run;
    }
}

}  // namespace
}  // namespace kav::test
