/*
 * Checks when preferences are written to disk: at the end of a frame, and once more at shutdown
 * after the scene is gone.
 */
#include <gtest/gtest.h>

#include "platform/data/Preferences.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Behaviour.h"
#include "support/TempFolder.h"

namespace kav::test {
namespace {

class RemembersOnDestroy : public Behaviour {
public:
    explicit RemembersOnDestroy(Preferences& preferences) : preferences_(preferences) {}
    // Writes as late as possible, while the scene is being taken down, so the preferences must
    // outlive the scene.
    void onDestroy() override { preferences_.setString("LAST_WORDS", "goodbye"); }

private:
    Preferences& preferences_;
};

std::unique_ptr<Runtime> makeRuntime(const TempFolder& folder) {
    return std::make_unique<Runtime>(std::make_unique<ManualClock>(), std::make_unique<ManualWallClock>(),
                                     folder.path());
}

TEST(Runtime, PreferencesReachTheDiskAtTheEndOfTheFrameAndAtShutdown) {
    TempFolder folder;
    auto runtime = makeRuntime(folder);
    runtime->scene().root().addChild("Keeper").add<RemembersOnDestroy>(runtime->preferences());
    runtime->preferences().setInt("MUSIC_ON", 1);
    runtime->frame();
    // A new Preferences object reads the file itself, so a value held only in memory would not
    // pass.
    EXPECT_EQ(Preferences(folder / "preferences.json").getInt("MUSIC_ON"), 1);

    // No frame follows the write in onDestroy, so shutdown has to destroy the scene first and save
    // afterwards, or "goodbye" is lost.
    runtime.reset();
    EXPECT_EQ(Preferences(folder / "preferences.json").getString("LAST_WORDS"), "goodbye");
}

}  // namespace
}  // namespace kav::test
