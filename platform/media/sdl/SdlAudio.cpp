/*
 * Plays music and sound effects through SDL_mixer behind the AudioDevice interface. A clip is
 * opened as music when it is loaded and decoded as an effect when it is first played as one; both
 * read the encoded bytes held in clips_. Effects and loops share one set of mixing channels, and
 * looped_ records which channel each loop source holds, so that loops can be stopped by name and
 * spared by stopEffects(). openSdlAudio() brings up SDL and the mixer before it makes the device,
 * whose destructor takes them down again; openAudio() falls back to a silent device.
 */
#include "platform/media/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/log/Log.h"
#include "platform/media/SilentAudio.h"

namespace kav {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kDefaultBufferSize = 2048;
constexpr int kMixingChannels = 16;
// SDL_mixer counts fade steps in whole milliseconds of buffer: with fewer samples a step is 0 ms and no fade starts.
constexpr int kSmallestBufferSize = 64;

struct MusicDeleter {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

// The encoded bytes stay with the clip: the music decoder reads them while it plays.
struct LoadedClip {
    // Declared first so that it is destroyed last: the music and the effect are freed while the
    // bytes are still there.
    std::string bytes;
    std::string name;
    std::unique_ptr<Mix_Music, MusicDeleter> music;
    std::unique_ptr<Mix_Chunk, ChunkDeleter> effect;
};

// Scales to the mixer's whole steps, where MIX_MAX_VOLUME is 128: a clamped volume of 0.5 becomes
// 64.
int mixerVolume(float volume) { return static_cast<int>(std::lround(clampVolume(volume) * MIX_MAX_VOLUME)); }

// Rounds to whole milliseconds, so 0.25 s becomes 250; zero and negative times become 0.
int milliseconds(double seconds) { return seconds > 0 ? static_cast<int>(std::lround(seconds * 1000)) : 0; }

// The reader copies nothing, so the string must neither change nor move while the reader is in
// use. The loaders are called with 1 as their last argument, which makes them close the reader.
SDL_RWops* readerOf(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

std::expected<void, std::string> openMixer(int bufferSize) {
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, bufferSize) != 0)
        return std::unexpected(std::string(Mix_GetError()));
    // Needed after every open, as closing the mixer drops its channels and a new one starts with
    // SDL_mixer's default number.
    Mix_AllocateChannels(kMixingChannels);
    return {};
}

class SdlAudio final : public AudioDevice {
public:
    explicit SdlAudio(int bufferSize) : bufferSize_(bufferSize) {}
    // The order matters: playback stops first, then the clips are freed while the mixer is still
    // open, and only then do the mixer and the audio subsystem close. Left to the member's own
    // destructor, the clips would be freed after Mix_Quit().
    ~SdlAudio() override {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        clips_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    std::expected<AudioClip, std::string> loadClipBytes(std::string bytes, std::string_view name) override {
        const AudioClip clip{nextId_++};
        // The bytes are put into their map node before a reader is opened on them, because the
        // reader keeps a bare pointer and a map node stays put while other clips come and go.
        LoadedClip& loaded = clips_[clip.id];
        loaded.bytes = std::move(bytes);
        loaded.name = std::string(name);
        loaded.music.reset(Mix_LoadMUS_RW(readerOf(loaded.bytes), 1));
        if (!loaded.music) {
            clips_.erase(clip.id);
            return std::unexpected(std::string(name) + ": " + Mix_GetError());
        }
        return clip;
    }

    // Freeing an effect halts the channels that play it, looped ones too.
    void release(AudioClip clip) override {
        const LoadedClip* loaded = find(clip);
        if (!loaded) return;
        // Done before the clip is erased, while its chunk can still be compared. An entry left
        // behind would make a later stopLooped() halt a channel that may by then play another
        // sound.
        std::erase_if(looped_, [&](const auto& source) {
            return loaded->effect && Mix_GetChunk(source.second) == loaded->effect.get();
        });
        clips_.erase(clip.id);
    }

    void playMusic(AudioClip clip, double fadeInSeconds) override {
        LoadedClip* loaded = find(clip);
        if (!loaded) return;
        // The -1 repeats the music until it is stopped or replaced.
        if (Mix_FadeInMusic(loaded->music.get(), -1, milliseconds(fadeInSeconds)) != 0)
            Log::warning("music " + loaded->name + " did not start: " + Mix_GetError());
    }
    void fadeOutMusic(double seconds) override {
        // A result of 0 means that no fade was started, so the music is halted at once instead of
        // playing on.
        if (Mix_FadeOutMusic(milliseconds(seconds)) == 0) Mix_HaltMusic();
    }
    void stopMusic() override { Mix_HaltMusic(); }
    void pauseMusic(bool paused) override {
        if (paused)
            Mix_PauseMusic();
        else
            Mix_ResumeMusic();
    }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }

    void playEffect(AudioClip clip, float volume) override { play(clip, volume, 0); }

    void playLooped(const std::string& source, AudioClip clip, float volume) override {
        // A source holds at most one channel. The old loop ends before the new one is tried, so
        // when the new one cannot start, the source is left silent and has no entry.
        stopLooped(source);
        if (const int channel = play(clip, volume, -1); channel >= 0) looped_[source] = channel;
    }
    void stopLooped(const std::string& source) override {
        const auto playing = looped_.find(source);
        if (playing == looped_.end()) return;
        Mix_HaltChannel(playing->second);
        looped_.erase(playing);
    }
    void stopEffects() override {
        for (int channel = 0; channel < kMixingChannels; ++channel)
            if (!isLooped(channel)) Mix_HaltChannel(channel);
    }

    // Reopening keeps the clips (the rate and format stay the same) but ends what plays.
    void setBufferSize(int requested) override {
        // A request for 10 samples becomes 64. Comparing the raised value with the current size
        // avoids cutting off the sound for a change that has no effect.
        const int samples = std::max(requested, kSmallestBufferSize);
        if (samples == bufferSize_) return;
        // Closing the mixer ends the loops, so their channel numbers mean nothing afterwards.
        looped_.clear();
        Mix_CloseAudio();
        // bufferSize_ still holds the last size that opened, which is the one to return to when
        // the new size is refused.
        if (auto opened = openMixer(samples); !opened) {
            Log::warning("audio buffer of " + std::to_string(samples) + " samples refused: " + opened.error());
            if (auto reopened = openMixer(bufferSize_); !reopened) Log::error("audio lost: " + reopened.error());
            return;
        }
        bufferSize_ = samples;
    }

private:
    LoadedClip* find(AudioClip clip) {
        const auto found = clips_.find(clip.id);
        return found == clips_.end() ? nullptr : &found->second;
    }

    bool isLooped(int channel) const {
        for (const auto& [source, looped] : looped_)
            if (looped == channel) return true;
        return false;
    }

    // Plays on a free channel at the volume; the channel, or -1 when nothing could play.
    int play(AudioClip clip, float volume, int loops) {
        LoadedClip* loaded = find(clip);
        if (!loaded) return -1;
        // The decoded effect is kept for later plays. If decoding fails, the pointer stays null
        // and the next play tries again.
        if (!loaded->effect) loaded->effect.reset(Mix_LoadWAV_RW(readerOf(loaded->bytes), 1));
        const int channel = loaded->effect ? Mix_GroupAvailable(-1) : -1;
        if (channel < 0) {
            Log::warning("effect " + loaded->name +
                         " did not play: " + (loaded->effect ? "no free channel" : Mix_GetError()));
            return -1;
        }
        // A channel keeps the volume of its last sound, so it is set for each play, before the
        // sound starts.
        Mix_Volume(channel, mixerVolume(volume));
        return Mix_PlayChannel(channel, loaded->effect.get(), loops);
    }

    std::map<int, LoadedClip> clips_;
    // Ids count up and are not handed out again after a release, so a stale clip finds nothing
    // instead of another clip's sound.
    int nextId_ = 1;
    std::map<std::string, int> looped_;
    int bufferSize_;
};

}  // namespace

std::expected<std::unique_ptr<AudioDevice>, std::string> openSdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::unexpected(std::string(SDL_GetError()));
    Mix_Init(MIX_INIT_MP3);
    // A failure here undoes the two initialisations above, since no device exists yet whose
    // destructor would do it.
    if (auto opened = openMixer(kDefaultBufferSize); !opened) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::unexpected(opened.error());
    }
    return std::make_unique<SdlAudio>(kDefaultBufferSize);
}

std::unique_ptr<AudioDevice> openAudio() {
    auto device = openSdlAudio();
    if (!device) return silentAudioBecause(device.error());
    return std::move(*device);
}

}  // namespace kav
