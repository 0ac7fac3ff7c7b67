/*
 * Checks how numbered sound files become one effect container per id, first on small folders and
 * then in a running game. loadSoundEffects always gives back the full list, with empty clip lists
 * where files are absent, so callers can index it by id. Silent audio records what would be heard,
 * and the captured log shows what was reported.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameFixture.h"
#include "core/SoundEffectFiles.h"
#include "core/SoundManager.h"
#include "core/sound/SFXList.h"
#include "core/utility/PreferenceKeys.h"
#include "platform/media/SilentAudio.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace kav::test {
namespace {

// Keeps the order of the events, so the last name is the latest clip of that kind.
std::vector<std::string> clipNames(const SilentAudio& audio, AudioEvent::Kind kind) {
    std::vector<std::string> names;
    for (const AudioEvent& event : audio.events())
        if (event.kind == kind) names.push_back(event.clip);
    return names;
}

// One container per id, in order; the variants as numbered up to the first gap; one line for what is missing.
TEST(SoundEffectFilesTest, LoadsTheVariantsOfEveryIdInOrderAndNamesWhatIsMissing) {
    TempFolder folder;
    // Variant 3 is left out on purpose, to show that counting stops there: 1 and 2 load, 4 does
    // not.
    for (const char* file : {"CHOOSE_1.wav", "CHOOSE_2.wav", "CHOOSE_4.wav", "GEMS_REWARD_1.wav"})
        folder.write(file, "RIFF");
    // The silent device accepts these four bytes as a clip, so no real audio data is needed.
    SilentAudio audio;
    LogCapture log;
    const auto effects = loadSoundEffects(audio, folder.path());
    ASSERT_EQ(effects.size(), static_cast<std::size_t>(kSFXCount));
    EXPECT_EQ(effects[0].name, "CHOOSE");
    EXPECT_EQ(effects[0].audioClips.size(), 2u) << "the third variant is missing, so the fourth is not looked for";
    EXPECT_EQ(effects.back().name, "GEMS_REWARD");
    EXPECT_EQ(effects.back().audioClips.size(), 1u);
    EXPECT_TRUE(effects[1].audioClips.empty());
    // One line covers all ids without clips, however many there are.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.contains("without a clip")) << log.lines[0];
    EXPECT_TRUE(log.contains("VALIDATE, SWIPE")) << log.lines[0];
    EXPECT_FALSE(log.contains("CHOOSE")) << log.lines[0];

    releaseSoundEffects(audio, effects);
    // Loading still works after the release.
    EXPECT_TRUE(audio.loadClipBytes("x", "next").has_value());
}

TEST(SoundEffectFilesTest, AMissingFolderIsOneLineAndNoFolderIsSilence) {
    SilentAudio audio;
    LogCapture log;
    // An empty path means that no effects are wanted, so nothing is logged, unlike a named folder
    // that does not exist.
    const auto none = loadSoundEffects(audio, {});
    EXPECT_TRUE(log.lines.empty());
    const auto missing = loadSoundEffects(audio, "/no/such/folder");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.contains("no sound effects: /no/such/folder is not there"));
    for (const auto* effects : {&none, &missing}) {
        ASSERT_EQ(effects->size(), static_cast<std::size_t>(kSFXCount));
        EXPECT_TRUE(std::ranges::all_of(*effects, [](const auto& effect) { return effect.audioClips.empty(); }));
    }
}

// The game with the effects the content tool wrote for this build: every id has a clip and a press is heard.
struct GameSoundsTest : GameFixture, ::testing::Test {
    // The base class gets the folder before the game starts, because the effects are loaded during
    // the start.
    GameSoundsTest() : GameFixture(buildContentDirectory().value_or("") / "sounds") {}
    SilentAudio& audio() { return dynamic_cast<SilentAudio&>(runtime.audio()); }
};

TEST_F(GameSoundsTest, EveryEffectHasAClipAndAPressIsHeard) {
    // Set up before the start, so that complaints from loading are caught too.
    LogCapture log;
    startGame();
    ASSERT_TRUE(homeShown);
    ASSERT_NE(SoundManager::Instance, nullptr);
    const auto& effects = SoundManager::Instance->SoundFXClips;
    ASSERT_EQ(effects.size(), static_cast<std::size_t>(kSFXCount));
    for (int index = 0; index < kSFXCount; ++index)
        EXPECT_FALSE(effects[index].audioClips.empty()) << sfxName(static_cast<SFXList>(index));
    EXPECT_FALSE(log.contains("sound effect")) << "every clip loads";

    runtime.preferences().deleteKey(Utility::TUTORIAL_ON_GOING);
    ASSERT_EQ(driver.tap("Game/MainPanel/LibraryPanel/Lists/Content/New/Covers/Cells/STORY_B_LIGHTHOUSE"),
              TapResult::Tapped);
    const auto played = clipNames(audio(), AudioEvent::Kind::PlayEffect);
    // Calling back() on an empty vector is undefined, so the test must stop here if nothing was
    // played.
    ASSERT_FALSE(played.empty());
    // Only the prefix is compared, since the variant is picked at random.
    EXPECT_TRUE(played.back().starts_with("CHOOSE_")) << played.back();
}

}  // namespace
}  // namespace kav::test
