/*
 * Fetches a chapter's archive, unpacks it and later removes chapter folders that have not been
 * opened for long. DownloadStoryFile runs showProgress beside itself; the two share a Progress
 * value and the downloadDone field, which ends the watcher. decompressChapter needs the archive
 * already in its folder and records an open time once it has unpacked it. deleteOldChapterFolders
 * goes by those records, which live in the preferences.
 */
#include "core/ChapterContent.h"

#include <cmath>

#include "core/ChapterOpenTimes.h"
#include "core/utility/PreferenceKeys.h"
#include "core/utility/TimeFormat.h"
#include "core/utility/UtilityValues.h"
#include "platform/data/Files.h"
#include "platform/data/SafePath.h"
#include "platform/data/ZipExtract.h"
#include "platform/log/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Behaviour.h"
#include "platform/ui/Image.h"

namespace kav {
namespace {

// Added for each frame without progress, so the stall limit in showProgress counts frames and not
// seconds: a limit of 5 would take about 5000 unchanged frames.
constexpr float kStallStep = 0.001f;

// One bad name refuses the whole set. Callers check before they build a path, because a name with
// path parts in it could lead out of the data directory.
bool safeNames(std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) {
        if (!isSafePathSegment(name)) {
            Log::error("refused a chapter name that is no plain file name");
            return false;
        }
    }
    return true;
}

// "STORY_1.zip" is the archive of the chapter "STORY_1"; only a trailing ".zip" is the archive's mark.
std::string withoutZip(const std::string& name) {
    return name.ends_with(".zip") ? name.substr(0, name.size() - 4) : name;
}

void emptyFolder(const std::filesystem::path& folder) {
    for (const std::string& entry : listFolder(folder)) removeTree(folder / entry);
}

}  // namespace

std::int64_t ChapterContent::nowMilliseconds() const {
    return std::llround(Utility::dateToMiliseconds(runtime_.wallClock()));
}

Routine ChapterContent::DownloadStoryFile(std::string fileName, std::string link, std::string chapterFolderName) {
    if (!safeNames({fileName, chapterFolderName})) co_return;
    const std::filesystem::path folder = fields_.folder / chapterFolderName;
    if (!makeFolders(folder)) {
        Log::error("cannot create the chapter folder " + chapterFolderName);
        co_return;
    }
    // The folder holds one chapter: an older one goes with its archive.
    emptyFolder(folder);
    Log::info("downloading story file");
    // The transfer's callback writes this and the watcher reads it; shared ownership keeps it
    // alive for whichever of them ends last.
    auto progress = std::make_shared<Progress>();
    DownloadRequest request;
    request.url = link;
    request.target = folder / fileName;
    // A download that gets nothing for this long has stalled and ends with an error.
    request.lowSpeedSeconds = std::max(1L, std::lround(Utility::TIMEOUT_DOWNLOAD));
    // Must be cleared before the watcher starts: a true left from an earlier download would end
    // its loop at once.
    fields_.downloadDone = false;
    HttpCall call = runtime_.http().download(std::move(request), [progress](float p) { progress->value = p; });
    owner_.startRoutine(showProgress(progress, 0, -1, -1), "download progress");
    co_await call.finished();
    // Set before the result is looked at, so that a failed download, whose progress may never
    // reach 1, ends the watcher too.
    fields_.downloadDone = true;
    if (!call.result()) {
        Log::warning("chapter download failed: " + call.result().error().message);
        co_return;
    }
    Log::info("download done");
}

Routine ChapterContent::showProgress(std::shared_ptr<const Progress> progress, int type, int downloadIndex,
                                     int downloadTotal) {
    float stall = 0;
    float lastSeen = 0;
    while (!fields_.downloadDone && progress->value < 1) {
        const float p = progress->value;
        // Exact comparison is enough here, as lastSeen is a plain copy of an earlier value. Any
        // change starts the stall count afresh.
        if (p != lastSeen) {
            lastSeen = p;
            stall = 0;
        } else {
            stall += kStallStep;
        }
        const bool series = type == 1 && downloadIndex != -1 && downloadTotal != -1;
        // In a series each download fills an equal part of the bar: index 1 of 4 at half way gives
        // 1/4 + 0.5/4 = 0.375. Without an index or a total the bar shows this download alone.
        fields_.loadingBar->fillAmount = series
                                             ? static_cast<float>(downloadIndex) / static_cast<float>(downloadTotal) +
                                                   std::max(p, 0.0f) / static_cast<float>(downloadTotal)
                                             : p;
        if (stall > Utility::TIMEOUT_DOWNLOAD) calls_.showNoNetwork();
        co_await Wait::nextFrame();
    }
    co_await Wait::nextFrame();
}

Routine ChapterContent::decompressChapter(std::string chapterName, std::string chapterFolderName, bool goToStoryScene) {
    const std::string fileName = withoutZip(chapterName);
    if (!safeNames({chapterName, chapterFolderName, fileName})) co_return;
    const std::filesystem::path folder = fields_.folder / chapterFolderName;
    const std::filesystem::path unpacked = folder / fileName;
    // A folder that is already there is used as it stands, with no second unpack and no new open
    // time.
    if (!folderExists(unpacked)) {
        // All or nothing: a failed unpack leaves no folder and no open time, so the chapter is fetched again.
        if (auto summary = extractZip(folder / chapterName, unpacked); summary)
            dateToString(chapterFolderName);
        else
            Log::warning("the chapter " + fileName + " could not be unpacked: " + summary.error());
    }
    co_await Wait::nextFrame();
    removeFile(folder / (fileName + ".zip"));
    // The field is a reference to the game manager's own flag, so each check sees its current
    // value.
    co_await Wait::until([this] { return fields_.onboardingFinished; });
    calls_.unpacked(goToStoryScene);
}

std::string ChapterContent::dateToString(const std::string& fileName) {
    Preferences& preferences = runtime_.preferences();
    // The clock is read once, so the stored time and the returned text are the same.
    const std::int64_t now = nowMilliseconds();
    const std::string time = std::to_string(now);
    ChapterOpenTimes times = ChapterOpenTimes::parse(preferences.getString(Utility::CHAPTERS_LAST_OPEN));
    times.record(fileName, now);
    preferences.setString(Utility::CHAPTERS_LAST_OPEN, times.text());
    Log::debug("registering the " + fileName + " in the date : " + time);
    return time;
}

void ChapterContent::deleteOldChapterFolders(bool deleteAllFiles) {
    if (deleteAllFiles) {
        // Only folders go; loose files in the data directory stay.
        for (const std::string& entry : listFolder(fields_.folder))
            if (folderExists(fields_.folder / entry)) removeTree(fields_.folder / entry);
        return;
    }
    Preferences& preferences = runtime_.preferences();
    ChapterOpenTimes times = ChapterOpenTimes::parse(preferences.getString(Utility::CHAPTERS_LAST_OPEN));
    if (times.empty()) return;
    for (const std::string& folder : times.expire(nowMilliseconds(), Utility::DELETE_CONTENT_TIMEOUT)) {
        // These names come from stored text, so each is checked again before anything is removed
        // under it.
        if (auto path = safeChildPath(fields_.folder, folder))
            removeTree(*path);
        else
            Log::warning("an expired chapter entry names no plain folder; nothing deleted for it");
    }
    // The shortened list has to be saved, or the same entries would expire again on the next call.
    if (times.empty())
        preferences.deleteKey(Utility::CHAPTERS_LAST_OPEN);
    else
        preferences.setString(Utility::CHAPTERS_LAST_OPEN, times.text());
}

}  // namespace kav
