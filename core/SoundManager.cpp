/*
 * Plays music and effects through the runtime's audio device and keeps the volumes both are
 * derived from. Music requests end in playMusicById or startCrossFade: the first track starts at
 * once, a different one runs the FadeOut routine on the scheduler, frame by frame. currentClip
 * tells the two cases apart and iEnum holds the running fade. awake() has to run before sounds are
 * asked for, because it sets the base volumes the later ones are computed from.
 */
#include "core/SoundManager.h"

#include <algorithm>

#include "core/SoundEffectFiles.h"
#include "core/utility/PreferenceKeys.h"
#include "platform/shell/Runtime.h"

namespace kav {
namespace {

constexpr float kBaseMusicVolume = 0.2f;
constexpr float kQuietExternVolume = 0.1f;
// The menu track comes back a little above the base volume, whatever exact volume was asked.
constexpr float kMenuVolumeAdded = 0.1f;
// The fade-out ends once the music is this quiet.
constexpr float kSilentEnough = 0.01f;
constexpr int kShrunkBufferSamples = 32;

}  // namespace

SoundManager::SoundManager(Runtime& runtime) : SoundManager(runtime, runtime.random()()) {}

SoundManager::SoundManager(Runtime& runtime, std::uint32_t seed)
    : SingleInstance(this, "sound managers"), runtime_(runtime), random_(seed) {}

// The device is reached through runtime_, a reference, so the runtime has to outlive the manager.
SoundManager::~SoundManager() {
    // The effects are its own; a scene built again loads them again.
    releaseSoundEffects(audio(), SoundFXClips);
}

void SoundManager::awake() {
    setMusicVolume(kBaseMusicVolume);
    originalVolume = musicVolume;
    originalSfxVolume = sfxVolume;
    // Comes after the base volume is stored, so switched-off effects silence the source without
    // losing the level to return to.
    if (!sfxOn()) sfxVolume = 0;
    // GetSDKLevel() answers 0 here and the check needs a level above 0, so the buffer keeps its
    // size.
    if (shouldShrinkBuffer(GetSDKLevel())) audio().setBufferSize(kShrunkBufferSamples);
}

AudioDevice& SoundManager::audio() { return runtime_.audio(); }
bool SoundManager::musicOn() const { return runtime_.preferences().getInt(Utility::MUSIC_ON, 1) != 0; }
bool SoundManager::sfxOn() const { return runtime_.preferences().getInt(Utility::SFX_ON, 1) != 0; }

// `force` gets past the temporary mute only; the player's own switch still silences the effect.
// Ids out of range and effects without a clip are ignored.
void SoundManager::PlaySfx(SFXList sound_id, bool loop, float volumeAdded, bool force) {
    if (!sfxOn() || (tempSfxMuted && !force)) return;
    const auto index = static_cast<int>(sound_id);
    if (index < 0 || index >= std::ssize(SoundFXClips)) return;
    const std::vector<AudioClip>& variants = SoundFXClips[index].audioClips;
    if (variants.empty()) return;
    // Computed from the base each time, so the additions of successive calls do not pile up.
    sfxVolume = clampVolume(originalSfxVolume + volumeAdded);
    std::uniform_int_distribution<std::size_t> pick(0, variants.size() - 1);
    const AudioClip clip = variants.size() == 1 ? variants.front() : variants[pick(random_)];
    if (loop)
        audio().playLooped(sfxLoopSource, clip, sfxVolume);
    else
        audio().playEffect(clip, sfxVolume);
}

void SoundManager::PlayExternSfx(AudioClip clip) { audio().playEffect(clip, sfxVolume); }

void SoundManager::setSFXVolume(float v, bool forced) {
    if (sfxOn() || forced) sfxVolume = clampVolume(v);
}

void SoundManager::StopSimpleSfx() {
    audio().stopLooped(sfxLoopSource);
    audio().stopEffects();
}

void SoundManager::StopMiniGameLoopSfx() {
    if (sfxLoopedAudio) audio().stopLooped(*sfxLoopedAudio);
}

void SoundManager::StopLoopedAudioAdditive() {
    for (const std::string& source : sfxLoopedAudioAdditive) audio().stopLooped(source);
    sfxLoopedAudioAdditive.clear();
}

void SoundManager::StopMusic() {
    StopSimpleSfx();
    if (secondSFXaudio) audio().stopLooped(*secondSFXaudio);
    StopMiniGameLoopSfx();
    StopLoopedAudioAdditive();
}

void SoundManager::PlayMusic(MusicList sound_id, float volumeAdded, bool /*previous*/) {
    playMusicById(sound_id, originalVolume + volumeAdded, volumeAdded);
}

void SoundManager::PlayMusicWithExactVolume(MusicList sound_id, float volume, bool /*previous*/) {
    // The fade takes an addition to the base volume, not a level. With a base of 0.2, an exact 0.5
    // becomes 0.3, and FadeOut adds it up to 0.5 again.
    playMusicById(sound_id, volume, sound_id == MusicList::MENU ? kMenuVolumeAdded : volume - originalVolume);
}

// Does nothing until AppLoaded is set, or when the track asked for is already the current one, so
// screens may ask for their music repeatedly without restarting it.
void SoundManager::playMusicById(MusicList sound_id, float firstVolume, float fadeVolumeAdded) {
    const auto index = static_cast<int>(sound_id);
    if (!AppLoaded || index < 0 || index >= std::ssize(MusicClips)) return;
    const AudioClip clip = MusicClips[index];
    if (!currentClip) {
        setMusicVolume(musicOn() ? firstVolume : 0);
        startTrack(clip);
    } else if (*currentClip != clip) {
        startCrossFade(clip, fadeVolumeAdded);
    }
}

void SoundManager::PlayExternMusic(AudioClip clip, float volume) {
    if (std::ranges::find(quietExternMusic, clip) != quietExternMusic.end()) volume = kQuietExternVolume;
    startCrossFade(clip, volume);
}

void SoundManager::startCrossFade(AudioClip clip, float volumeAdded) {
    // Two fades at once would pull the one music volume both ways.
    iEnum.cancel();
    iEnum = runtime_.scheduler().start(FadeOut(clip, volumeAdded), "music cross-fade");
}

void SoundManager::startTrack(AudioClip clip) {
    audio().playMusic(clip, 0);
    currentClip = clip;
}

// The parameters are taken by value because the routine goes on over many frames, long after its
// caller has returned.
Routine SoundManager::FadeOut(AudioClip audioClip, float volumeAdded) {
    // With the music off the track still changes, silently, so currentClip stays right.
    if (!musicOn()) {
        audio().stopMusic();
        startTrack(audioClip);
        setMusicVolume(0);
        co_return;
    }
    setMusicVolume(originalVolume);
    // The step is a share of the starting volume, so the fade lasts equally long from any level:
    // from 0.2 with a deltaTime() of 0.1 it falls by 0.02 a frame and ends on the tenth.
    const float startVolume = musicVolume;
    while (musicVolume > kSilentEnough) {
        setMusicVolume(musicVolume - startVolume * static_cast<float>(runtime_.scheduler().deltaTime()));
        co_await Wait::nextFrame();
    }
    audio().stopMusic();
    startTrack(audioClip);
    // Above full volume the fade-in would never reach its target.
    const float target = clampVolume(originalVolume + volumeAdded);
    while (musicVolume < target) {
        // The player may switch the music off while it comes in.
        if (!musicOn()) {
            setMusicVolume(0);
            co_return;
        }
        const auto step = target * static_cast<float>(runtime_.scheduler().deltaTime());
        // The cap makes the last step land exactly on the target, which ends the loop.
        setMusicVolume(std::min(musicVolume + step, target));
        co_await Wait::nextFrame();
    }
}

void SoundManager::StopAmbiance() {
    audio().stopMusic();
    currentClip.reset();
    // A fade left running would start its own track after the stop.
    iEnum.cancel();
}

void SoundManager::pauseAmbianceMusic(bool pause) { audio().pauseMusic(pause); }

void SoundManager::setMusicVolume(float v) {
    musicVolume = clampVolume(v);
    audio().setMusicVolume(musicVolume);
}

}  // namespace kav
