/*
 * Keeps the scheduled notifications in memory and mirrors them to a readable text file.
 * Scheduling, cancelling and delivering change the pending list first and then rewrite the whole
 * file from it. The file is output only: nothing here reads it back, so a new object starts with
 * no pending notifications.
 */
#include "platform/services/LocalNotifications.h"

#include <algorithm>
#include <ctime>
#include <sstream>
#include <utility>

#include "platform/data/Files.h"
#include "platform/log/Log.h"
#include "platform/sched/WallClock.h"

namespace kav {
namespace {

// The offset is added before the UTC conversion, so the text shows local time whatever time zone
// the process has. With an offset of 7200 seconds, 12:00:00 UTC is written as 14:00:00.
std::string localTimeText(std::chrono::system_clock::time_point time, std::chrono::seconds offset) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time + offset);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

// Each line of a text indented under its heading, so that a text with line breaks stays readable.
void writeIndented(std::ostream& out, const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) out << "    " << line << "\n";
}

}  // namespace

LocalNotifications::LocalNotifications(const WallClock& clock, std::filesystem::path listFile)
    : clock_(clock), listFile_(std::move(listFile)) {}

LocalNotifications::~LocalNotifications() = default;

void LocalNotifications::registerChannel(NotificationChannel channel) {
    // Registering an id again replaces the earlier channel, so an id is in the list once; the
    // replacement moves to the end.
    std::erase_if(channels_, [&](const NotificationChannel& known) { return known.id == channel.id; });
    channels_.push_back(std::move(channel));
}

std::optional<int> LocalNotifications::schedule(const std::string& channelId, std::chrono::seconds delay,
                                                std::string title, std::string text, std::string intentData) {
    const bool known = std::ranges::any_of(channels_, [&](const auto& channel) { return channel.id == channelId; });
    if (!known) {
        Log::warning("a notification for the unknown channel \"" + channelId + "\" was not scheduled");
        return std::nullopt;
    }
    // Numbers start at 1 and go on counting after a cancelAll, so none is given twice by the same
    // object.
    pending_.push_back({.number = ++lastNumber_,
                        .channelId = channelId,
                        .title = std::move(title),
                        .text = std::move(text),
                        .intentData = std::move(intentData),
                        .fireTime = clock_.utcNow() + delay});
    writeList();
    return lastNumber_;
}

void LocalNotifications::cancelAll() {
    if (desktop_) desktop_->closeAll();
    // With nothing pending the file is rewritten only if it is missing, so that a list saying
    // "(none)" exists even before the first schedule.
    if (pending_.empty() && std::filesystem::exists(listFile_)) return;
    pending_.clear();
    writeList();
}

void LocalNotifications::deliverDue() {
    if (pending_.empty()) return;
    const auto now = clock_.utcNow();
    // Entries still to come move to the front and the due ones form the returned tail, both in
    // their old order. With now at 10:00 and fire times 09:59, 10:05 and 10:00, 10:05 stays and
    // the other two are due: an equal time counts as due.
    const auto due = std::ranges::stable_partition(pending_, [&](const auto& entry) { return entry.fireTime > now; });
    if (due.empty()) return;
    for (const LocalNotification& notification : due)
        if (desktop_) desktop_->show(notification);
    // `due` refers to elements inside `pending_`, so they are shown before this erases them.
    // Without a desktop notifier they leave the list unshown.
    pending_.erase(due.begin(), due.end());
    writeList();
}

std::optional<std::string> LocalNotifications::takeOpened() { return std::exchange(opened_, std::nullopt); }

void LocalNotifications::writeList() const {
    std::ostringstream out;
    out << "# The game's scheduled notifications, soonest first (local times). A tap on one is played by\n"
           "#   kav --open-notification 'DATA'\n"
           "# with the DATA shown under it.\n";
    // Pointers are sorted instead of the entries, which leaves `pending_` in its own order; equal
    // fire times keep that order too.
    std::vector<const LocalNotification*> sorted;
    for (const auto& entry : pending_) sorted.push_back(&entry);
    std::ranges::stable_sort(sorted, {}, &LocalNotification::fireTime);
    if (sorted.empty()) out << "\n(none)\n";
    for (const LocalNotification* entry : sorted) {
        out << "\n#" << entry->number << " at " << localTimeText(entry->fireTime, clock_.localOffset())
            << " on channel \"" << entry->channelId << "\"\n";
        if (!entry->title.empty()) {
            out << "  title:\n";
            writeIndented(out, entry->title);
        }
        out << "  text:\n";
        writeIndented(out, entry->text);
        out << "  data: " << (entry->intentData.empty() ? "(none)" : entry->intentData) << "\n";
    }
    if (!writeFileAtomic(listFile_, out.str())) Log::warning("the list of scheduled notifications could not be written");
}

}  // namespace kav
