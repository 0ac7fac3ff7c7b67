#pragma once

#include <functional>
#include <string>

namespace kav {

class MainThreadQueue;

enum class DependencyStatus { Available, Unavailable };

// The crash reporter: it checks what it needs before it starts, and tags its reports with the user's id.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;
    // The answer arrives on the main thread, through `mainThread`.
    virtual void checkDependencies(MainThreadQueue& mainThread, std::function<void(DependencyStatus)> done) = 0;
    virtual void setUserId(const std::string& id) = 0;
};

// Stands in for the hosted reporter on this machine: everything it needs is here, so it answers "available" at the
// next frame. Reports themselves stay in the debug log.
class LocalCrashReporter final : public CrashReporter {
public:
    void checkDependencies(MainThreadQueue& mainThread, std::function<void(DependencyStatus)> done) override;
    void setUserId(const std::string& id) override { userId_ = id; }
    const std::string& userId() const { return userId_; }

private:
    std::string userId_;
};

}  // namespace kav
