/*
 * Checks that scheduled notifications are shown when their time comes, and that a readable list of
 * the waiting ones is kept in a file. A clock moved by hand decides what is due, and a recording
 * notifier takes the place of the desktop.
 */
#include "platform/services/LocalNotifications.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/Files.h"
#include "platform/sched/WallClock.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace kav {
namespace {

using namespace std::chrono_literals;

// Kept apart from the notifier because the service takes ownership of that, while the tests still
// need to read the record.
struct ShownOnDesktop {
    std::vector<std::string> shown;
    int closings = 0;
};

class RecordingNotifier final : public DesktopNotifier {
public:
    explicit RecordingNotifier(ShownOnDesktop& record) : record_(record) {}
    void show(const LocalNotification& notification) override { record_.shown.push_back(notification.text); }
    void closeAll() override { ++record_.closings; }

private:
    ShownOnDesktop& record_;
};

struct LocalNotificationsTest : ::testing::Test {
    LocalNotificationsTest() {
        // Scheduling is refused for a channel that is not registered, so the tests need this one
        // first.
        service.registerChannel({.id = "default", .name = "Default Channel", .description = "Generic notifications"});
        service.setDesktopNotifier(std::make_unique<RecordingNotifier>(desktop));
    }
    // A file that cannot be read counts as an empty list.
    std::string list() { return readFile(folder.path() / "notifications.txt").value_or(""); }

    test::TempFolder folder;
    ManualWallClock clock{std::chrono::system_clock::time_point(1'770'000'000s), 1h};
    LocalNotifications service{clock, folder.path() / "notifications.txt"};
    ShownOnDesktop desktop;
};

TEST_F(LocalNotificationsTest, NotificationsShowWhenDueAndLeaveTheList) {
    // Scheduled in the reverse order of their due times, so the list has to sort them.
    service.schedule("default", 60s, "", "later", R"({"open_mining": "1"})");
    service.schedule("default", 10s, "", "two lines\nof text", "");
    // Each line of a text is indented by four spaces, including those after a line break.
    EXPECT_NE(list().find("    two lines\n    of text\n"), std::string::npos) << list();
    EXPECT_LT(list().find("two lines"), list().find("later")) << "soonest first";
    // One second short of the ten; the next step reaches the due time exactly, which is enough.
    clock.advance(9s);
    service.deliverDue();
    EXPECT_TRUE(desktop.shown.empty());
    clock.advance(1s);
    service.deliverDue();
    EXPECT_EQ(desktop.shown, std::vector<std::string>{"two lines\nof text"});
    ASSERT_EQ(service.pending().size(), 1u);
    // Delivery also rewrites the file: the shown text is gone, and the later one is still there
    // with its data.
    EXPECT_EQ(list().find("two lines"), std::string::npos);
    EXPECT_NE(list().find(R"(data: {"open_mining": "1"})"), std::string::npos);

    service.cancelAll();
    EXPECT_TRUE(service.pending().empty());
    // Exactly one, so delivering a notification must not close anything by itself.
    EXPECT_EQ(desktop.closings, 1) << "what was shown is taken away too";
    // An empty list is written out as such; the file is neither removed nor left as it was.
    EXPECT_NE(list().find("(none)"), std::string::npos);
}

TEST_F(LocalNotificationsTest, AnUnknownChannelSchedulesNothingAndTheOpeningDataIsHandedOutOnce) {
    test::LogCapture log;
    EXPECT_FALSE(service.schedule("promotions", 10s, "", "text", ""));
    EXPECT_TRUE(service.pending().empty());
    EXPECT_TRUE(log.contains("unknown channel"));

    // Nothing has opened the app yet, so there is nothing to take.
    EXPECT_FALSE(service.takeOpened());
    service.setOpenedWith(R"({"gem_reward": "20"})");
    EXPECT_EQ(service.takeOpened(), R"({"gem_reward": "20"})");
    // The first take emptied it, so the same data cannot be acted on twice.
    EXPECT_FALSE(service.takeOpened());
}

}  // namespace
}  // namespace kav
