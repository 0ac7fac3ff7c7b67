#pragma once

#include <expected>
#include <filesystem>
#include <string>

namespace kav {

// Builds the content the stand-in backend serves into `out`:
// - out/chapters/<story id>_<chapter number>.zip for every chapter folder stories/<story id>/<chapter number>/
//   that holds a "source.json" (see ChapterArchive.h);
// - out/documents/<story id>_<chapter number>.json, that "source.json" as it is, for the backend;
// - out/covers/<coverName> (400 x 520) and out/featured/<featuredCoverName> (1200 x 1000) PNG pictures for every
//   story of the catalogue (backend/data/catalogue.json), in the colours of stories/<story id>/story.json
//   ({"coverColor": "RRGGBB", "accentColor": "RRGGBB"}; colours drawn from the story id when the file is absent);
// - out/sounds/<SFXList id>_<variant>.wav, the game's sound effects (see SoundEffects.h);
// - out/rewards/ and out/cards/, the reward screens' pictures and one picture a card of the card table cards.json
//   beside the catalogue (see RewardArt.h).
// Stops at the first problem and says which file it is in.
std::expected<void, std::string> buildContent(const std::filesystem::path& stories,
                                              const std::filesystem::path& catalogue, const std::filesystem::path& out);

}  // namespace kav
