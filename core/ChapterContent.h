#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/sched/Routine.h"

namespace kav {

class Behaviour;
class Image;
class Runtime;

// The chapter archives in the data directory: download into a chapter folder, unpack, the open-time record and
// the expiry of folders not opened for a long time. Every name from outside is checked before it becomes a path.
class ChapterContent {
public:
    // The game manager's fields it reads and writes.
    struct Fields {
        const std::filesystem::path& folder;  // the data directory the chapter folders sit in
        bool& downloadDone;                   // the latest download has ended
        const bool& onboardingFinished;       // no onboarding narration runs; an unpack waits for it
        Image* const& loadingBar;
    };
    // What it calls on the game manager.
    struct Calls {
        std::function<void()> showNoNetwork;
        // A chapter is unpacked: the splash goes, and the story panel opens when `openStory`.
        std::function<void(bool openStory)> unpacked;
    };

    // The routines it starts belong to `owner`.
    ChapterContent(Runtime& runtime, Behaviour& owner, Fields fields, Calls calls)
        : runtime_(runtime), owner_(owner), fields_(fields), calls_(std::move(calls)) {}

    Routine DownloadStoryFile(std::string fileName, std::string link, std::string chapterFolderName);
    Routine decompressChapter(std::string chapterName, std::string chapterFolderName, bool goToStoryScene);
    std::string dateToString(const std::string& fileName);
    void deleteOldChapterFolders(bool deleteAllFiles);

    // What a download has received so far, 0..1; the progress watcher reads it.
    struct Progress {
        float value = 0;
    };
    // Fills the loading bar and opens the network popup when nothing arrives for TIMEOUT_DOWNLOAD steps.
    Routine showProgress(std::shared_ptr<const Progress> progress, int type, int downloadIndex, int downloadTotal);

private:
    std::int64_t nowMilliseconds() const;

    Runtime& runtime_;
    Behaviour& owner_;
    Fields fields_;
    Calls calls_;
};

}  // namespace kav
