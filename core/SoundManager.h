#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/AudioClipContainer.h"
#include "core/MusicList.h"
#include "core/sound/SFXList.h"
#include "platform/media/Audio.h"
#include "platform/sched/Routine.h"
#include "platform/sched/TaskHandle.h"
#include "platform/ui/Behaviour.h"
#include "platform/ui/SingleInstance.h"

namespace kav {

class Runtime;

// The game's one audio manager: menu and story music by id with a cross-fade between tracks, short effects
// by id (a random variant each time), and the looped sources of the mini-games. The player's switches
// "MUSIC_ON" and "SFX_ON" (1 when absent) are read on every play.
class SoundManager : public Behaviour, public SingleInstance<SoundManager> {
public:

    // The looped source the effects play on when asked to loop.
    static constexpr const char* sfxLoopSource = "SFX";

    // The seed picks the effect variants; tests pass their own.
    // Variants are drawn from the runtime's random source, or from `seed` where a test gives one.
    explicit SoundManager(Runtime& runtime);
    SoundManager(Runtime& runtime, std::uint32_t seed);
    ~SoundManager() override;

    void awake() override;

    void PlaySfx(SFXList sound_id, bool loop = false, float volumeAdded = 0, bool force = false);
    void PlayExternSfx(AudioClip clip);
    void setSFXVolume(float v, bool forced = false);
    void StopSimpleSfx();
    void StopMiniGameLoopSfx();
    void StopLoopedAudioAdditive();
    // Stops every effect; the music goes on.
    void StopMusic();

    // The last flag of the music calls is kept for their callers and changes nothing.
    void PlayMusic(MusicList sound_id, float volumeAdded = 0, bool previous = false);
    // The new track ends at `volume`, except the menu track, which ends a little above the base volume.
    void PlayMusicWithExactVolume(MusicList sound_id, float volume, bool previous = false);
    void PlayExternMusic(AudioClip clip, float volume);
    void PlayPreviousMusic() {}
    void StopAmbiance();
    void pauseAmbianceMusic(bool pause);
    void setMusicVolume(float v);
    void muteMusicVolume() { setMusicVolume(0); }

    // The platform's system level where it has one; this desktop build has none and answers 0.
    static int GetSDKLevel() { return 0; }
    // Older systems of that platform answer late with the default mixing buffer.
    static bool shouldShrinkBuffer(int sdkLevel) { return sdkLevel > 0 && sdkLevel <= 30; }

    std::optional<AudioClip> currentClip;
    // Looped sources of the device, by name, that the mini-games play on; stopped here.
    std::optional<std::string> secondSFXaudio;
    std::optional<std::string> sfxLoopedAudio;
    std::vector<std::string> sfxLoopedAudioAdditive;
    std::vector<AudioClip> MusicClips;             // by MusicList id
    std::vector<AudioClipContainer> SoundFXClips;  // by SFXList id; their clips are released with the manager
    // External tracks that play at a low fixed volume whatever the caller asks; none by default.
    std::vector<AudioClip> quietExternMusic;
    float originalVolume = 0;
    float originalSfxVolume = 0;
    float musicVolume = 0;
    // The effect source's volume; the scene's value is taken as the base at creation.
    float sfxVolume = 1;
    TaskHandle iEnum;  // the cross-fade in progress
    bool tempSfxMuted = false;
    bool AppLoaded = false;

private:
    AudioDevice& audio();
    bool musicOn() const;
    bool sfxOn() const;
    void playMusicById(MusicList sound_id, float firstVolume, float fadeVolumeAdded);
    void startCrossFade(AudioClip clip, float volumeAdded);
    void startTrack(AudioClip clip);
    Routine FadeOut(AudioClip audioClip, float volumeAdded);

    Runtime& runtime_;
    std::mt19937 random_;
};

}  // namespace kav
