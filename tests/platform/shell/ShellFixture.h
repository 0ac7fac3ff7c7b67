#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/shell/Driver.h"
#include "platform/shell/Runtime.h"
#include "support/TempFolder.h"

namespace kav::test {

// A runtime on a manual clock in a fresh data folder, with a driver to play it.
struct ShellFixture {
    ShellFixture()
        : clock(new ManualClock),
          wallClock(new ManualWallClock),
          runtime(std::unique_ptr<Clock>(clock), std::unique_ptr<WallClock>(wallClock), folder.path()),
          driver(runtime, *clock) {
        runtime.openWebPage = [this](const std::string& url) { openedPages.push_back(url); };
    }

    TempFolder folder;
    ManualClock* clock;
    ManualWallClock* wallClock;
    Runtime runtime;
    Driver driver;
    std::vector<std::string> openedPages;
};

}  // namespace kav::test
