/*
 * Finds the clip files of each sound effect id in a folder, loads them, and later gives the clips
 * back. The list holds an entry for each id even when nothing loads, because SoundManager uses the
 * id as an index into it.
 */
#include "core/SoundEffectFiles.h"

#include "core/sound/SFXList.h"
#include "platform/data/Files.h"
#include "platform/log/Log.h"

namespace kav {
namespace {

// More variants than any effect has; the search for the next file stops at the first gap anyway.
constexpr int kMostVariants = 16;

}  // namespace

std::vector<AudioClipContainer> loadSoundEffects(AudioDevice& audio, const std::filesystem::path& folder) {
    std::vector<AudioClipContainer> effects;
    effects.reserve(kSFXCount);
    const bool present = !folder.empty() && folderExists(folder);
    if (!folder.empty() && !present) Log::warning("no sound effects: " + folder.string() + " is not there");
    std::string without;
    for (int index = 0; index < kSFXCount; ++index) {
        const auto id = static_cast<SFXList>(index);
        std::vector<AudioClip> clips;
        // Variants are numbered from 1: with files 1, 2 and 4 present, only 1 and 2 load. A file
        // that exists but fails to load is logged and the search goes on.
        for (int variant = 1; present && variant <= kMostVariants; ++variant) {
            const std::filesystem::path file = folder / sfxFileName(id, variant);
            if (!fileExists(file)) break;
            if (auto clip = audio.loadClip(file))
                clips.push_back(*clip);
            else
                Log::warning("sound effect not loaded: " + clip.error());
        }
        if (present && clips.empty()) without += (without.empty() ? "" : ", ") + std::string(sfxName(id));
        effects.emplace_back(std::string(sfxName(id)), std::move(clips));
    }
    if (!without.empty()) Log::warning("sound effects without a clip in " + folder.string() + ": " + without);
    return effects;
}

// The containers keep their clip values, so they must not be played or released again afterwards.
void releaseSoundEffects(AudioDevice& audio, const std::vector<AudioClipContainer>& effects) {
    for (const AudioClipContainer& effect : effects)
        for (const AudioClip clip : effect.audioClips) audio.release(clip);
}

}  // namespace kav
