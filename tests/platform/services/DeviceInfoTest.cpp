/*
 * Checks how the Android version is read out of a system description, and that the answer to the
 * notification permission is kept in a file.
 */
#include "platform/services/DeviceInfo.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/services/NotificationPermission.h"
#include "support/TempFolder.h"

namespace kav {
namespace {

TEST(DeviceInfoTest, TheAndroidVersionIsTheMajorNumberOfAnAndroidDescription) {
    const struct {
        std::string description;
        // -1 stands for a description without a version. The API level must not be taken in its
        // place, so "Android OS / API-33" gives -1, not 33.
        int version;
    } cases[] = {
        {"Android OS 13 / API-33 (TP1A.220624.014/G991BXXU5DVHC)", 13},
        {"Android OS 10.0.1 / API-29", 10},
        {"  Android OS   12  /API-31", 12},
        {standInPhone().operatingSystem, 13},
        {"Linux 6.1.0-18-amd64", -1},
        {"Android OS / API-33", -1},
        {"Android OS thirteen / API-33", -1},
        {"", -1},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(androidMajorVersion(entry.description), entry.version) << entry.description;
}

TEST(DeviceInfoTest, TheNotificationPermissionTakesThePlayersAnswerAndOutlivesTheApp) {
    test::TempFolder folder;
    const auto file = folder.path() / "notification-permission";
    NotificationPermission permission(file);
    EXPECT_FALSE(permission.granted()) << "a fresh device has not granted it";
    permission.answerNext(PermissionAnswer::RefusedForGood);
    // Starts with a different answer from the expected one, so the check fails if the callback is
    // not called before request() returns.
    PermissionAnswer heard = PermissionAnswer::Granted;
    permission.request([&](PermissionAnswer answer) { heard = answer; });
    EXPECT_EQ(heard, PermissionAnswer::RefusedForGood);
    EXPECT_FALSE(permission.granted());
    // The set answer served one request only, so this one is granted in spite of the earlier
    // refusal.
    permission.request([&](PermissionAnswer answer) { heard = answer; });
    EXPECT_EQ(heard, PermissionAnswer::Granted);
    // A second object on the same file, made while the first still exists, so the grant must have
    // been written by now.
    EXPECT_TRUE(NotificationPermission(file).granted()) << "the next start still has it";
}

}  // namespace
}  // namespace kav
