#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/media/Audio.h"

namespace kav {

// One thing a SilentAudio was asked to do. `clip` is the clip's name, `source` the looped source's name,
// `amount` the volume of a play or the seconds of a fade.
struct AudioEvent {
    enum class Kind { PlayMusic, FadeOutMusic, StopMusic, PlayEffect, PlayLooped, StopLooped, StopEffects };
    Kind kind;
    std::string clip;
    std::string source;
    float amount = 0;
    friend bool operator==(const AudioEvent&, const AudioEvent&) = default;
};

// An audio device that plays nothing and remembers what it was asked: for tests, and for machines without sound.
class SilentAudio final : public AudioDevice {
public:
    std::expected<AudioClip, std::string> loadClipBytes(std::string bytes, std::string_view name) override;
    void release(AudioClip clip) override;

    void playMusic(AudioClip clip, double fadeInSeconds) override;
    void fadeOutMusic(double seconds) override;
    void stopMusic() override;
    void pauseMusic(bool paused) override { musicPaused_ = paused; }
    void setMusicVolume(float volume) override { musicVolume_ = clampVolume(volume); }

    void playEffect(AudioClip clip, float volume) override;
    void playLooped(const std::string& source, AudioClip clip, float volume) override;
    void stopLooped(const std::string& source) override;
    void stopEffects() override;

    void setBufferSize(int samples) override { bufferSize_ = samples; }

    const std::vector<AudioEvent>& events() const { return events_; }
    // The name of the clip on the music channel, until it is stopped.
    const std::optional<std::string>& music() const { return music_; }
    float musicVolume() const { return musicVolume_; }
    bool musicPaused() const { return musicPaused_; }
    // Looped source name -> clip name, for the sources that play.
    const std::map<std::string, std::string>& looped() const { return looped_; }
    int bufferSize() const { return bufferSize_; }

private:
    std::string nameOf(AudioClip clip) const;
    void record(AudioEvent::Kind kind, std::string clip, std::string source, float amount);

    std::map<int, std::string> clips_;
    int nextId_ = 1;
    std::vector<AudioEvent> events_;
    std::optional<std::string> music_;
    float musicVolume_ = 1;
    bool musicPaused_ = false;
    std::map<std::string, std::string> looped_;
    int bufferSize_ = 0;
};

// A SilentAudio for a machine where no sound could be opened; logs the reason once.
std::unique_ptr<AudioDevice> silentAudioBecause(std::string_view reason);

}  // namespace kav
