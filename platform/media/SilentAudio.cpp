/*
 * Stands in for a sound device without playing anything: it remembers the names of loaded clips
 * and which music and loops are on, and appends an event for each play or stop request it records.
 * Clips are looked up by id when played, so one played after release() is recorded with an empty
 * name.
 */
#include "platform/media/SilentAudio.h"

#include "platform/log/Log.h"

namespace kav {

std::expected<AudioClip, std::string> SilentAudio::loadClipBytes(std::string bytes, std::string_view name) {
    // Empty data is the only content refused; the bytes are neither decoded nor kept.
    if (bytes.empty()) return std::unexpected("no audio in " + std::string(name));
    const AudioClip clip{nextId_++};
    clips_[clip.id] = std::string(name);
    return clip;
}

void SilentAudio::release(AudioClip clip) { clips_.erase(clip.id); }

void SilentAudio::playMusic(AudioClip clip, double fadeInSeconds) {
    music_ = nameOf(clip);
    musicPaused_ = false;
    record(AudioEvent::Kind::PlayMusic, *music_, "", static_cast<float>(fadeInSeconds));
}

void SilentAudio::fadeOutMusic(double seconds) {
    // Recorded before the reset, which drops the name. The music counts as over at once, not after
    // `seconds`.
    record(AudioEvent::Kind::FadeOutMusic, music_.value_or(""), "", static_cast<float>(seconds));
    music_.reset();
}

void SilentAudio::stopMusic() {
    record(AudioEvent::Kind::StopMusic, music_.value_or(""), "", 0);
    music_.reset();
}

void SilentAudio::playEffect(AudioClip clip, float volume) {
    record(AudioEvent::Kind::PlayEffect, nameOf(clip), "", clampVolume(volume));
}

void SilentAudio::playLooped(const std::string& source, AudioClip clip, float volume) {
    looped_[source] = nameOf(clip);
    record(AudioEvent::Kind::PlayLooped, looped_[source], source, clampVolume(volume));
}

void SilentAudio::stopLooped(const std::string& source) {
    const auto playing = looped_.find(source);
    // A source that plays nothing leaves no event, unlike stopMusic(), which records one even
    // without music.
    if (playing == looped_.end()) return;
    record(AudioEvent::Kind::StopLooped, playing->second, source, 0);
    looped_.erase(playing);
}

// Leaves looped_ alone, as looped sources go on.
void SilentAudio::stopEffects() { record(AudioEvent::Kind::StopEffects, "", "", 0); }

std::string SilentAudio::nameOf(AudioClip clip) const {
    const auto found = clips_.find(clip.id);
    return found == clips_.end() ? "" : found->second;
}

void SilentAudio::record(AudioEvent::Kind kind, std::string clip, std::string source, float amount) {
    events_.push_back({kind, std::move(clip), std::move(source), amount});
}

// Gives callers a working device when there is no sound, with the reason left in the log as a
// warning.
std::unique_ptr<AudioDevice> silentAudioBecause(std::string_view reason) {
    Log::warning("no sound: " + std::string(reason));
    return std::make_unique<SilentAudio>();
}

}  // namespace kav
