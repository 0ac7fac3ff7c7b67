#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/data/Json.h"
#include "platform/services/JsonLinesFile.h"

namespace kav {

class MainThreadQueue;

enum class DependencyStatus { Available, Unavailable };

// The crash reporter: it checks what it needs before it starts, tags its reports with the user's id and custom
// keys, keeps log lines and non-fatal errors for the next report, and sends its platform's few analytics events.
// Each call is one record; where records go is the subclass's.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;
    // The answer arrives on the main thread, through `mainThread`.
    virtual void checkDependencies(MainThreadQueue& mainThread, std::function<void(DependencyStatus)> done) = 0;

    void setUserId(const std::string& id);
    void setCustomKey(std::string_view key, std::string_view value);
    void log(std::string_view message);
    void recordNonFatal(std::string_view message);
    // An event of the platform's own analytics; parameters keep their order.
    void logEvent(std::string_view name, const Json& parameters = Json::object());

protected:
    virtual void record(const Json& record) = 0;
};

// Stands in for the hosted reporter on this machine: everything it needs is here, so it answers "available" at the
// next frame; every record is a line of "crash_reports.jsonl" in the data folder.
class JsonLinesCrashReporter final : public CrashReporter {
public:
    JsonLinesCrashReporter(const std::filesystem::path& dataDirectory, const WallClock& clock)
        : file_(dataDirectory / "crash_reports.jsonl", clock) {}
    void checkDependencies(MainThreadQueue& mainThread, std::function<void(DependencyStatus)> done) override;

private:
    void record(const Json& record) override { file_.append(record); }

    JsonLinesFile file_;
};

}  // namespace kav
