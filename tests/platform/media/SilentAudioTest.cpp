/*
 * Checks a silent audio backend that plays nothing audible but records what it was asked to do.
 * Table cases run a few calls on a fresh SilentAudio and compare three views of it: the ordered
 * event list, the current music and the looped sources. Two plain tests then cover the settings,
 * which are read back through getters, and the loading of clips from disk or from bytes. Clips
 * have to be loaded first, because events refer to them by the file name given at load time.
 */
#include "platform/media/SilentAudio.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace kav {
namespace {

using Kind = AudioEvent::Kind;

// Three loaded clips under fixed names, handed to each case so that the expected events can refer
// to menu.mp3, story.mp3 and tap.mp3.
struct Clips {
    AudioClip menu;
    AudioClip story;
    AudioClip tap;
};

// One row of the table. The events must match in number and order, music is nullopt when nothing
// should be playing, and looped maps a source name to the clip that still plays on it.
struct SilentCase {
    const char* name;
    std::function<void(SilentAudio&, const Clips&)> calls;
    std::vector<AudioEvent> events;
    std::optional<std::string> music;
    std::map<std::string, std::string> looped;
};

// GoogleTest finds this overload through the namespace of SilentCase and uses it when it prints a
// parameter; without it the struct, which holds a std::function, would show up as raw bytes.
void PrintTo(const SilentCase& c, std::ostream* out) { *out << c.name; }

class SilentAudioRecords : public ::testing::TestWithParam<SilentCase> {};

TEST_P(SilentAudioRecords, WhatWasAskedAndWhatStillPlays) {
    SilentAudio audio;
    // The optionals are dereferenced unchecked, so the bytes must not be empty: loadClipBytes
    // refuses empty bytes, as the last test shows. One character is enough, as the content is not
    // decoded here.
    const Clips clips{*audio.loadClipBytes("m", "menu.mp3"), *audio.loadClipBytes("s", "story.mp3"),
                      *audio.loadClipBytes("t", "tap.mp3")};
    GetParam().calls(audio, clips);
    EXPECT_EQ(audio.events(), GetParam().events);
    EXPECT_EQ(audio.music(), GetParam().music);
    EXPECT_EQ(audio.looped(), GetParam().looped);
}

// The lambda at the end turns the name of a case into the test's name, so names must be unique and
// made of letters, digits or underscores, or GoogleTest rejects the suite.
INSTANTIATE_TEST_SUITE_P(
    Calls, SilentAudioRecords,
    ::testing::Values(SilentCase{"MusicWithFadeIn",
                                 [](SilentAudio& a, const Clips& c) { a.playMusic(c.menu, 1.5); },
                                 {{Kind::PlayMusic, "menu.mp3", "", 1.5f}},
                                 "menu.mp3",
                                 {}},
                      SilentCase{"NewMusicReplacesTheOld",
                                 [](SilentAudio& a, const Clips& c) {
                                     a.playMusic(c.menu, 0);
                                     // Replacing the music adds just its own PlayMusic event;
                                     // there is no StopMusic for menu.mp3, so two calls give two
                                     // events.
                                     a.playMusic(c.story, 0);
                                 },
                                 {{Kind::PlayMusic, "menu.mp3", "", 0}, {Kind::PlayMusic, "story.mp3", "", 0}},
                                 "story.mp3",
                                 {}},
                      SilentCase{"FadeOutEndsTheMusic",
                                 [](SilentAudio& a, const Clips& c) {
                                     a.playMusic(c.menu, 0);
                                     // The music counts as ended at the call, not after the fade:
                                     // no time passes here, yet music() is nullopt. The event
                                     // still carries the name of the clip that was fading.
                                     a.fadeOutMusic(1);
                                 },
                                 {{Kind::PlayMusic, "menu.mp3", "", 0}, {Kind::FadeOutMusic, "menu.mp3", "", 1}},
                                 std::nullopt,
                                 {}},
                      SilentCase{"StopEndsTheMusic",
                                 [](SilentAudio& a, const Clips& c) {
                                     a.playMusic(c.story, 0);
                                     // The event names the clip that was stopped, so the name has
                                     // to be taken before the current music is cleared.
                                     a.stopMusic();
                                 },
                                 {{Kind::PlayMusic, "story.mp3", "", 0}, {Kind::StopMusic, "story.mp3", "", 0}},
                                 std::nullopt,
                                 {}},
                      SilentCase{"EffectVolumeIsClamped",
                                 [](SilentAudio& a, const Clips& c) {
                                     // The event holds the volume after clamping to 0..1: 1.4 is
                                     // recorded as 1, and -0.2 below as 0.
                                     a.playEffect(c.tap, 1.4f);
                                     a.playEffect(c.tap, -0.2f);
                                 },
                                 {{Kind::PlayEffect, "tap.mp3", "", 1}, {Kind::PlayEffect, "tap.mp3", "", 0}},
                                 std::nullopt,
                                 {}},
                      SilentCase{"LoopedSourceReplacedThenStopped",
                                 [](SilentAudio& a, const Clips& c) {
                                     a.playLooped("engine", c.tap, 0.5f);
                                     // A source plays one clip at a time, so story.mp3 takes over
                                     // "engine" from tap.mp3 without a StopLooped event in
                                     // between.
                                     a.playLooped("engine", c.story, 0.5f);
                                     a.playLooped("rain", c.menu, 0.25f);
                                     // The stop event reports story.mp3, the clip on the source at
                                     // that moment, not the tap.mp3 that started there. "rain" is
                                     // a separate source and stays in looped().
                                     a.stopLooped("engine");
                                 },
                                 {{Kind::PlayLooped, "tap.mp3", "engine", 0.5f},
                                  {Kind::PlayLooped, "story.mp3", "engine", 0.5f},
                                  {Kind::PlayLooped, "menu.mp3", "rain", 0.25f},
                                  {Kind::StopLooped, "story.mp3", "engine", 0}},
                                 std::nullopt,
                                 {{"rain", "menu.mp3"}}},
                      SilentCase{"StoppingEffectsKeepsLoopsAndMusic",
                                 [](SilentAudio& a, const Clips& c) {
                                     a.playMusic(c.menu, 0);
                                     a.playLooped("rain", c.tap, 1);
                                     // Stops one-shot effects as a group, so the event names no
                                     // clip or source; the music and the "rain" loop remain in the
                                     // final state.
                                     a.stopEffects();
                                     // Stopping a source that is not playing leaves no trace: four
                                     // calls, but three expected events.
                                     a.stopLooped("none");
                                 },
                                 {{Kind::PlayMusic, "menu.mp3", "", 0},
                                  {Kind::PlayLooped, "tap.mp3", "rain", 1},
                                  {Kind::StopEffects, "", "", 0}},
                                 "menu.mp3",
                                 {{"rain", "tap.mp3"}}},
                      SilentCase{"ReleasedClipPlaysNothingByName",
                                 [](SilentAudio& a, const Clips& c) {
                                     // After the release the clip no longer leads to a name.
                                     // Playing it is still recorded as a PlayEffect, with the name
                                     // left blank, rather than being dropped or failing.
                                     a.release(c.tap);
                                     a.playEffect(c.tap, 1);
                                 },
                                 {{Kind::PlayEffect, "", "", 1}},
                                 std::nullopt,
                                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SilentAudio, KeepsVolumePauseAndBufferSize) {
    SilentAudio audio;
    // Music volume is clamped like effect volume, but at the setter, so the getter returns 1 and
    // not 1.7.
    audio.setMusicVolume(1.7f);
    EXPECT_EQ(audio.musicVolume(), 1.0f);
    audio.setMusicVolume(0.2f);
    audio.pauseMusic(true);
    audio.setBufferSize(32);
    // Read after pausing on purpose: pausing is a state of its own and must not change the stored
    // volume.
    EXPECT_EQ(audio.musicVolume(), 0.2f);
    EXPECT_TRUE(audio.musicPaused());
    EXPECT_EQ(audio.bufferSize(), 32);
}

TEST(SilentAudio, LoadsFilesByNameAndRefusesWhatIsNotThere) {
    test::TempFolder folder;
    SilentAudio audio;
    // The clip takes the last part of the path as its name, so the temporary folder does not
    // appear in music() below.
    const auto clip = audio.loadClip(folder.write("theme.mp3", "bytes"));
    ASSERT_TRUE(clip.has_value());
    audio.playMusic(*clip, 0);
    EXPECT_EQ(audio.music(), "theme.mp3");
    // A missing file and empty bytes both come back as an empty optional, which callers must test
    // before they dereference it.
    EXPECT_FALSE(audio.loadClip(folder / "missing.mp3").has_value());
    EXPECT_FALSE(audio.loadClipBytes("", "empty.mp3").has_value());
}

}  // namespace
}  // namespace kav
