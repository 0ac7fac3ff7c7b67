/*
 * Turns each reporting call into one JSON object whose "event" member names its kind, and passes
 * it to the subclass through record.
 */
#include "platform/services/CrashReporter.h"

#include "platform/sched/MainThreadQueue.h"

namespace kav {

void CrashReporter::setUserId(const std::string& id) { record({{"event", "user_id"}, {"user_id", id}}); }

void CrashReporter::setCustomKey(std::string_view key, std::string_view value) {
    record({{"event", "custom_key"}, {"key", key}, {"value", value}});
}

void CrashReporter::log(std::string_view message) { record({{"event", "log"}, {"message", message}}); }

void CrashReporter::recordNonFatal(std::string_view message) { record({{"event", "non_fatal"}, {"message", message}}); }

// Parameters that are not an object are replaced by an empty one, so readers of the records find
// an object in every analytics event.
void CrashReporter::logEvent(std::string_view name, const Json& parameters) {
    record(
        {{"event", "analytics"}, {"name", name}, {"parameters", parameters.is_object() ? parameters : Json::object()}});
}

void JsonLinesCrashReporter::checkDependencies(MainThreadQueue& mainThread,
                                               std::function<void(DependencyStatus)> done) {
    // Posting keeps `done` from running inside this call. The task captures only `done`, so it
    // does not depend on the reporter still being alive.
    mainThread.post([done = std::move(done)] { done(DependencyStatus::Available); });
}

}  // namespace kav
