/*
 * Tests music and effect playback on a silent device that records events, volumes and looped
 * sources. Each test makes a manager with two tracks and three effects, gives it calls and lets
 * time pass through the driver, because fades advance with the frames. A change of track fades the
 * old one out for about a second, swaps the clip and fades the new one in for another. The stored
 * switches are set directly in the preferences, some before creation and some in the middle of a
 * fade.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/SoundManager.h"
#include "core/utility/PreferenceKeys.h"
#include "platform/media/SilentAudio.h"
#include "platform/shell/ShellFixture.h"
#include "platform/ui/Node.h"

namespace kav::test {
namespace {

// A full fade over 0.2 takes 60 such steps, about 0.0033 each. The tolerances below are counted in
// them.
constexpr float kStep = 0.2f / 60;  // one frame of a fade at the base volume

struct SoundManagerTest : ShellFixture, ::testing::Test {
    SoundManagerTest() {
        auto device = std::make_unique<SilentAudio>();
        // Taken before the move, since the runtime owns the device afterwards and the tests go on
        // reading its records.
        audio = device.get();
        runtime.setAudio(std::move(device));
    }

    // A manager as the game scene makes it, with two tracks and three effects: one variant, none, three.
    SoundManager& make() {
        SoundManager& sound = runtime.scene().root().addChild("Sound").add<SoundManager>(runtime, 7u);
        // Without this, requests for music do nothing, as one test below shows.
        sound.AppLoaded = true;
        // The position is the id: MENU is the first track and STORY the second. The effects below
        // follow SFXList in the same way.
        sound.MusicClips = {clip("menu"), clip("story")};
        sound.SoundFXClips = {{"choose", {clip("choose")}},
                              {"validate", {}},
                              {"swipe", {clip("swipe-a"), clip("swipe-b"), clip("swipe-c")}}};
        return sound;
    }
    // Throws if the clip does not load, so a broken setup fails at once.
    AudioClip clip(const char* name) { return audio->loadClipBytes("x", name).value(); }
    void setSwitch(const char* key, int value) { runtime.preferences().setInt(key, value); }

    // The clips played once, in order.
    std::vector<std::string> effects() const {
        std::vector<std::string> played;
        for (const AudioEvent& e : audio->events())
            if (e.kind == AudioEvent::Kind::PlayEffect) played.push_back(e.clip);
        return played;
    }
    long musicStarts() const {
        // Counts starts and not volume changes, so a track that is merely faded adds nothing.
        return std::ranges::count(audio->events(), AudioEvent::Kind::PlayMusic, &AudioEvent::kind);
    }

    SilentAudio* audio = nullptr;
};

TEST_F(SoundManagerTest, CreationSetsTheInstanceAndTheBaseVolumes) {
    // Set before creation: the effect volume in use begins at 0, while the original volume keeps 1
    // for later.
    setSwitch(Utility::SFX_ON, 0);
    SoundManager& sound = make();
    EXPECT_EQ(SoundManager::Instance, &sound);
    EXPECT_FLOAT_EQ(sound.originalVolume, 0.2f);
    EXPECT_FLOAT_EQ(audio->musicVolume(), 0.2f);
    EXPECT_FLOAT_EQ(sound.originalSfxVolume, 1.0f);
    EXPECT_FLOAT_EQ(sound.sfxVolume, 0.0f);
    // This machine has no system level, so the mixing buffer is left alone.
    EXPECT_EQ(audio->bufferSize(), 0);
    // Only 29 and 30 shrink the buffer. Level 0 is what a machine without a system level would
    // give, and 31 is just past the range.
    for (auto [level, shrink] : {std::pair{0, false}, {29, true}, {30, true}, {31, false}})
        EXPECT_EQ(SoundManager::shouldShrinkBuffer(level), shrink) << level;
    sound.node().destroy();
    // Destruction is carried out by the flush, and the instance pointer is cleared with it.
    runtime.scene().flushDestroyed();
    EXPECT_EQ(SoundManager::Instance, nullptr);
}

TEST_F(SoundManagerTest, AnEffectPlaysItsOnlyVariantOrARandomOneOfThree) {
    SoundManager& sound = make();
    for (int i = 0; i < 10; ++i) sound.PlaySfx(SFXList::CHOOSE);
    EXPECT_EQ(effects(), std::vector<std::string>(10, "choose"));
    for (int i = 0; i < 30; ++i) sound.PlaySfx(SFXList::SWIPE);
    const std::vector<std::string> played = effects();
    // The first ten entries are the CHOOSE plays and are skipped. With 30 draws it is very
    // unlikely that one of three variants never comes up.
    EXPECT_EQ(std::set(played.begin() + 10, played.end()), (std::set<std::string>{"swipe-a", "swipe-b", "swipe-c"}));

    sound.PlaySfx(SFXList::CHOOSE, true, -0.25f);
    EXPECT_EQ(audio->looped().at(SoundManager::sfxLoopSource), "choose");
    // The third argument is added to the base volume: 1.0 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(audio->events().back().amount, 0.75f);
}

TEST_F(SoundManagerTest, TheEffectSwitchSilencesEvenForcedPlaysAndTheTemporaryMuteYieldsToForce) {
    struct Case {
        int sfxOn;
        bool tempMuted;
        bool force;
        bool plays;
    };
    for (const Case& c : {Case{1, false, false, true}, Case{0, false, false, false}, Case{0, false, true, false},
                          Case{1, true, false, false}, Case{1, true, true, true}}) {
        setSwitch(Utility::SFX_ON, c.sfxOn);
        SoundManager& sound = make();
        sound.tempSfxMuted = c.tempMuted;
        // The device outlives the managers of all cases and keeps their events, so only the
        // difference counts.
        const std::size_t before = effects().size();
        sound.PlaySfx(SFXList::CHOOSE, false, 0, c.force);
        EXPECT_EQ(effects().size() - before, c.plays ? 1u : 0u) << c.sfxOn << c.tempMuted << c.force;
        // Each case needs a manager of its own, created after the switch was set.
        sound.node().destroy();
        runtime.scene().flushDestroyed();
    }
}

TEST_F(SoundManagerTest, IdsOutsideTheListsAndMusicBeforeTheAppIsLoadedDoNothing) {
    SoundManager& sound = make();
    sound.PlaySfx(static_cast<SFXList>(-1));
    sound.PlaySfx(SFXList::VALIDATE);  // no variants
    // A valid id, but its place lies beyond the three effects that make() put in the list.
    sound.PlaySfx(SFXList::GEMS_REWARD);
    sound.PlayMusic(MusicList::NONE);
    // Index 2 is one past the last of the two tracks.
    sound.PlayMusic(static_cast<MusicList>(2));
    sound.AppLoaded = false;
    sound.PlayMusic(MusicList::MENU);
    EXPECT_TRUE(audio->events().empty());
    EXPECT_FALSE(sound.currentClip);
}

TEST_F(SoundManagerTest, TheFirstTrackStartsAtOnceAtItsVolumeAndTheSameTrackStartsOnce) {
    SoundManager& sound = make();
    // The second argument is added to the base: 0.2 + 0.1 = 0.3. The repeated call below neither
    // restarts the track nor takes the volume back to 0.2.
    sound.PlayMusic(MusicList::MENU, 0.1f);
    sound.PlayMusic(MusicList::MENU);
    driver.advance(2);
    EXPECT_EQ(musicStarts(), 1);
    EXPECT_EQ(audio->music(), "menu");
    EXPECT_FLOAT_EQ(audio->musicVolume(), 0.3f);

    // Forgets the current track, so the next one starts directly instead of fading.
    sound.StopAmbiance();
    // Here the value is the volume itself and nothing is added to it.
    sound.PlayMusicWithExactVolume(MusicList::STORY, 0.5f);
    EXPECT_EQ(audio->music(), "story");
    EXPECT_FLOAT_EQ(audio->musicVolume(), 0.5f);

    sound.StopAmbiance();
    setSwitch(Utility::MUSIC_ON, 0);
    sound.PlayMusic(MusicList::MENU);
    // With the switch off the track is still started, at volume 0.
    EXPECT_EQ(audio->music(), "menu");
    EXPECT_FLOAT_EQ(audio->musicVolume(), 0.0f);
}

TEST_F(SoundManagerTest, AnotherTrackFadesOutSwapsAndFadesIn) {
    SoundManager& sound = make();
    sound.PlayMusic(MusicList::MENU);
    sound.PlayMusic(MusicList::STORY);
    driver.advance(0.5);
    EXPECT_EQ(audio->music(), "menu");
    // Halfway through the fade-out: 0.2 - 0.5 * 0.2 = 0.1, with two frames of tolerance.
    EXPECT_NEAR(audio->musicVolume(), 0.1f, 2 * kStep);
    // 1.2 seconds in all, just past the swap. The next step reaches 2.5, beyond the end of the
    // fade-in.
    driver.advance(0.7);
    EXPECT_EQ(audio->music(), "story");
    driver.advance(1.3);
    EXPECT_FLOAT_EQ(audio->musicVolume(), 0.2f);
    EXPECT_FALSE(sound.iEnum.active());
}

TEST_F(SoundManagerTest, AnotherIdMidFadeStopsThatFadeAndRestartsFromTheBaseVolume) {
    SoundManager& sound = make();
    sound.PlayMusic(MusicList::MENU);
    sound.PlayMusic(MusicList::STORY);
    driver.advance(1.5);  // the story track is coming in
    ASSERT_EQ(audio->music(), "story");
    // Half faded in, the volume is near 0.1. It must be clearly below the base for the jump back
    // to be seen.
    ASSERT_LT(audio->musicVolume(), 0.15f);
    sound.PlayMusic(MusicList::MENU);
    // The new fade-out begins at 0.2 and not at the volume reached. The tolerance allows for one
    // step already taken.
    EXPECT_NEAR(audio->musicVolume(), 0.2f, 1.5f * kStep);
    driver.advance(3);
    EXPECT_EQ(audio->music(), "menu");
    EXPECT_FLOAT_EQ(audio->musicVolume(), 0.2f);
    EXPECT_FALSE(sound.iEnum.active());
}

TEST_F(SoundManagerTest, WithMusicOffAFadeSwapsAtOnceAndStaysSilent) {
    SoundManager& sound = make();
    sound.PlayMusic(MusicList::MENU);
    setSwitch(Utility::MUSIC_ON, 0);
    sound.PlayMusic(MusicList::STORY);
    // No time has passed since the call, so the swap cannot have come from a fade.
    EXPECT_EQ(audio->music(), "story");
    EXPECT_FLOAT_EQ(audio->musicVolume(), 0.0f);
    EXPECT_FALSE(sound.iEnum.active());
}

TEST_F(SoundManagerTest, MusicSwitchedOffWhileATrackComesInMutesAndEndsTheFade) {
    SoundManager& sound = make();
    sound.PlayMusic(MusicList::MENU);
    sound.PlayMusic(MusicList::STORY);
    driver.advance(1.5);
    setSwitch(Utility::MUSIC_ON, 0);
    // One frame is enough, because the running fade looks at the switch as it goes on.
    driver.frames(1);
    EXPECT_FLOAT_EQ(audio->musicVolume(), 0.0f);
    EXPECT_FALSE(sound.iEnum.active());
}

TEST_F(SoundManagerTest, AFadeEndsAtItsTargetClampedToFullVolume) {
    struct Case {
        MusicList from, to;
        // A negative value selects the other method: 0.2 + 5 is far above full volume and must end
        // at 1.0.
        float exact;  // < 0: PlayMusic with volumeAdded 5
        float ending;
    };
    // The menu track comes back a little above the base volume, not at the exact volume asked.
    for (const Case& c :
         {Case{MusicList::STORY, MusicList::MENU, 0.5f, 0.3f}, Case{MusicList::MENU, MusicList::STORY, 0.5f, 0.5f},
          Case{MusicList::MENU, MusicList::STORY, -1, 1.0f}}) {
        SoundManager& sound = make();
        sound.PlayMusic(c.from);
        if (c.exact < 0)
            sound.PlayMusic(c.to, 5);
        else
            sound.PlayMusicWithExactVolume(c.to, c.exact);
        // Longer than both halves of a fade together, so the volume read next is the final one.
        driver.advance(3);
        EXPECT_FLOAT_EQ(audio->musicVolume(), c.ending) << c.exact;
        EXPECT_FALSE(sound.iEnum.active()) << c.exact;
        sound.node().destroy();
        runtime.scene().flushDestroyed();
    }
}

TEST_F(SoundManagerTest, ExternMusicReplacesARunningFadeAndQuietTracksPlayLow) {
    SoundManager& sound = make();
    const AudioClip lounge = clip("lounge");
    // Clips in this list end at 0.3 here, although 0.6 is asked for below.
    sound.quietExternMusic = {lounge};
    sound.PlayMusic(MusicList::MENU);
    sound.PlayMusic(MusicList::STORY);
    // The menu track is still fading out, so the story has not started. The two starts counted at
    // the end are the menu and the lounge.
    driver.advance(0.5);
    sound.PlayExternMusic(lounge, 0.6f);
    driver.advance(3);
    EXPECT_EQ(audio->music(), "lounge");
    EXPECT_FLOAT_EQ(audio->musicVolume(), 0.3f);
    EXPECT_EQ(musicStarts(), 2);  // the story track never came in
}

TEST_F(SoundManagerTest, StopMusicStopsEveryEffectAndTheMusicGoesOn) {
    SoundManager& sound = make();
    sound.PlayMusic(MusicList::MENU);
    sound.PlaySfx(SFXList::CHOOSE, true);
    // Starts four more loops on the device. The fields below tell the manager their names, so that
    // it can find and stop them.
    for (const char* source : {"second", "minigame", "extra-1", "extra-2"}) audio->playLooped(source, clip("loop"), 1);
    sound.secondSFXaudio = "second";
    sound.sfxLoopedAudio = "minigame";
    sound.sfxLoopedAudioAdditive = {"extra-1", "extra-2"};
    sound.StopMusic();
    EXPECT_TRUE(audio->looped().empty());
    // The list is emptied along with the loops, so stopped sources are not kept on it.
    EXPECT_TRUE(sound.sfxLoopedAudioAdditive.empty());
    EXPECT_EQ(std::ranges::count(audio->events(), AudioEvent::Kind::StopEffects, &AudioEvent::kind), 1);
    EXPECT_EQ(audio->music(), "menu");
}

TEST_F(SoundManagerTest, StopAmbianceEndsTheFadeAndTheNextTrackStartsAtOnce) {
    SoundManager& sound = make();
    sound.PlayMusic(MusicList::MENU);
    sound.PlayMusic(MusicList::STORY);
    driver.advance(0.5);
    sound.StopAmbiance();
    // The device reports no track at all, which differs from a track playing at volume 0.
    EXPECT_FALSE(audio->music());
    EXPECT_FALSE(sound.currentClip);
    EXPECT_FALSE(sound.iEnum.active());
    // This was the target of the stopped fade. It starts at once because the manager no longer has
    // a current clip.
    sound.PlayMusic(MusicList::STORY);
    EXPECT_EQ(audio->music(), "story");
    EXPECT_FLOAT_EQ(audio->musicVolume(), 0.2f);
}

}  // namespace
}  // namespace kav::test
