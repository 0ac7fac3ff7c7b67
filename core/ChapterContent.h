#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/sched/Routine.h"

namespace kav {

class GameManager;

// The chapter archives in the data directory: download into a chapter folder, unpack, the open-time record and
// the expiry of folders not opened for a long time. Every name from outside is checked before it becomes a path.
class ChapterContent {
public:
    explicit ChapterContent(GameManager& game) : game_(game) {}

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

    GameManager& game_;
};

}  // namespace kav
