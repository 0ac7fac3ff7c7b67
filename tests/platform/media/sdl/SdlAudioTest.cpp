#include "platform/media/sdl/SdlAudio.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "content/tool/MusicComposer.h"
#include "content/tool/SoundEffects.h"
#include "content/tool/WaveFile.h"
#include "platform/media/SilentAudio.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace kav {
namespace {

// Chooses SDL's audio driver for one test, and puts the previous choice back.
class AudioDriver {
public:
    explicit AudioDriver(const char* driver) {
        if (const char* previous = std::getenv(kVariable)) previous_ = previous;
        ::setenv(kVariable, driver, 1);
    }
    ~AudioDriver() { previous_ ? ::setenv(kVariable, previous_->c_str(), 1) : ::unsetenv(kVariable); }
    AudioDriver(const AudioDriver&) = delete;
    AudioDriver& operator=(const AudioDriver&) = delete;

private:
    static constexpr const char* kVariable = "SDL_AUDIODRIVER";
    std::optional<std::string> previous_;
};

TEST(SdlAudio, PlaysComposedMusicAndEffectsOnTheDummyDriver) {
    AudioDriver driver("dummy");
    auto audio = openSdlAudio();
    if (!audio) GTEST_SKIP() << "no SDL audio even with the dummy driver: " << audio.error();
    test::TempFolder folder;
    test::LogCapture log;
    const auto composed = composeMusic("story");
    ASSERT_TRUE(composed.has_value()) << composed.error();
    const auto music = (*audio)->loadClip(folder.write("story.mp3", *composed));
    ASSERT_TRUE(music.has_value()) << music.error();

    (*audio)->setMusicVolume(0.2f);
    (*audio)->playMusic(*music, 1);
    (*audio)->pauseMusic(true);
    (*audio)->pauseMusic(false);
    (*audio)->playEffect(*music, 0.5f);
    (*audio)->playLooped("engine", *music, 0.5f);
    (*audio)->stopEffects();
    (*audio)->stopLooped("engine");
    (*audio)->fadeOutMusic(0.5);
    (*audio)->setBufferSize(32);
    (*audio)->playMusic(*music, 0.5);
    (*audio)->playEffect(*music, 1);
    (*audio)->stopMusic();
    (*audio)->release(*music);

    // An effect as the content tool writes it, several times at once.
    const auto effect =
        (*audio)->loadClipBytes(encodeWave(soundEffectVariants(SFXList::CHOOSE).front(), kEffectSampleRate), "c.wav");
    ASSERT_TRUE(effect.has_value()) << effect.error();
    for (int press = 0; press < 3; ++press) (*audio)->playEffect(*effect, 1);
    (*audio)->release(*effect);
    for (const auto& line : log.lines) ADD_FAILURE() << line;
}

TEST(SdlAudio, RefusesBytesThatAreNoAudio) {
    AudioDriver driver("dummy");
    auto audio = openSdlAudio();
    if (!audio) GTEST_SKIP() << "no SDL audio even with the dummy driver: " << audio.error();
    const auto clip = (*audio)->loadClipBytes("not audio at all", "broken.mp3");
    ASSERT_FALSE(clip.has_value());
    EXPECT_NE(clip.error().find("broken.mp3"), std::string::npos);
}

TEST(SdlAudio, FallsBackToSilenceWithOneLogLine) {
    AudioDriver driver("no-such-driver");
    test::LogCapture log;
    const auto audio = openAudio();
    EXPECT_NE(dynamic_cast<SilentAudio*>(audio.get()), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.contains("no sound: "));
}

}  // namespace
}  // namespace kav
