/*
 * Spawns xdg-open with the address as its single argument and waits for it to end; an address of
 * another scheme is turned away before anything is spawned.
 */
#include "platform/shell/DesktopWebPage.h"

#include <spawn.h>
#include <sys/wait.h>

#include "platform/log/Log.h"

extern char** environ;

namespace kav {

void openInDesktopBrowser(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::warning("refused to open a page that is not http or https");
        return;
    }
    // The address is one argument of its own; no shell sees it.
    std::string program = "xdg-open";
    char* arguments[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        Log::warning("no desktop opener (xdg-open) to show " + url);
        return;
    }
    int status = 0;
    // Reaps the opener, which would otherwise stay behind as a zombie process.
    waitpid(child, &status, 0);
}

}  // namespace kav
