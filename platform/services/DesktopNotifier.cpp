/*
 * Shows notifications through libnotify. openDesktopNotifier hands out a notifier only once a
 * session bus, the library and a notification server have all been found; otherwise the caller
 * gets null. The notifier owns a reference to each notification it has shown, so that closeAll can
 * take it down later, and its destructor ends the library's process-wide session.
 */
#include "platform/services/DesktopNotifier.h"

#include <libnotify/notify.h>

#include <cstdlib>
#include <vector>

#include "platform/log/Log.h"

namespace kav {
namespace {

constexpr const char* kAppName = "kav";

class LibnotifyNotifier final : public DesktopNotifier {
public:
    // Releases the references without closing anything, so notifications stay on screen unless
    // closeAll ran first. The objects go before notify_uninit, while the library is still set up.
    ~LibnotifyNotifier() override {
        for (NotifyNotification* shown : shown_) g_object_unref(shown);
        notify_uninit();
    }

    void show(const LocalNotification& notification) override {
        // Without a title the text is the whole notification: it goes in the summary, which every service shows.
        const bool titled = !notification.title.empty();
        const std::string& summary = titled ? notification.title : notification.text;
        // An empty title with the text "Energy full" gives the summary "Energy full" and no body.
        NotifyNotification* shown =
            notify_notification_new(summary.c_str(), titled ? notification.text.c_str() : nullptr, nullptr);
        GError* error = nullptr;
        if (!notify_notification_show(shown, &error)) {
            Log::warning(std::string("a notification could not be shown: ") + (error ? error->message : "no reason"));
            if (error) g_error_free(error);
            // A notification that failed to show is released here and not kept, so closeAll meets
            // only shown ones.
            g_object_unref(shown);
            return;
        }
        shown_.push_back(shown);
    }

    void closeAll() override {
        for (NotifyNotification* shown : shown_) {
            // The null error argument means a failed close is ignored; the reference is released
            // either way.
            notify_notification_close(shown, nullptr);
            g_object_unref(shown);
        }
        shown_.clear();
    }

private:
    std::vector<NotifyNotification*> shown_;
};

}  // namespace

std::unique_ptr<DesktopNotifier> openDesktopNotifier() {
    // Without a session bus libnotify would try to start one; there is nobody to show notifications to then.
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr) {
        Log::info("no session bus: notifications are only listed in the data folder");
        return nullptr;
    }
    if (!notify_init(kAppName)) {
        Log::info("no desktop notification service: notifications are only listed in the data folder");
        return nullptr;
    }
    char* name = nullptr;
    // A successful notify_init does not prove that a server is there to show anything; this call
    // needs an answer from one.
    if (!notify_get_server_info(&name, nullptr, nullptr, nullptr)) {
        // No notifier will exist to undo the notify_init above, so it is undone here.
        notify_uninit();
        Log::info("no desktop notification service: notifications are only listed in the data folder");
        return nullptr;
    }
    g_free(name);
    return std::make_unique<LibnotifyNotifier>();
}

}  // namespace kav
