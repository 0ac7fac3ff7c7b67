#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace kav {

// A clip loaded into an audio device; valid on that device until released.
struct AudioClip {
    int id = 0;
    friend bool operator==(AudioClip, AudioClip) = default;
};

// What the game asks of the sound hardware: one music channel (looping, with fades), short effects that each
// take a free channel, and looped effects on named sources. Volumes run from 0 to 1; values outside are clamped.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Loads MPEG audio (or any format the device decodes); the name is kept for logs and tests.
    virtual std::expected<AudioClip, std::string> loadClipBytes(std::string bytes, std::string_view name) = 0;
    std::expected<AudioClip, std::string> loadClip(const std::filesystem::path& file);
    virtual void release(AudioClip clip) = 0;

    // Replaces what the music channel plays and loops the clip, rising from silence when fadeInSeconds > 0.
    virtual void playMusic(AudioClip clip, double fadeInSeconds) = 0;
    // Lowers the music to silence over the time, then stops it.
    virtual void fadeOutMusic(double seconds) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic(bool paused) = 0;
    virtual void setMusicVolume(float volume) = 0;

    // Plays the clip once on a free channel, over whatever else plays.
    virtual void playEffect(AudioClip clip, float volume) = 0;
    // Loops the clip on the named source, replacing what that source played.
    virtual void playLooped(const std::string& source, AudioClip clip, float volume) = 0;
    virtual void stopLooped(const std::string& source) = 0;
    // Stops every effect that plays once; looped sources go on.
    virtual void stopEffects() = 0;

    // Samples per mixing buffer: smaller answers sooner and costs more work.
    virtual void setBufferSize(int samples) = 0;
};

float clampVolume(float volume);

}  // namespace kav
