#include "platform/render/ErrorBox.h"

#include <SDL.h>

namespace kav {

namespace {

constexpr std::size_t kLineLength = 64;

// The box does not wrap its text: lines break at blanks (or inside a word longer than a line).
std::string wrapped(const std::string& text) {
    std::string out;
    std::size_t lineStart = 0;
    std::size_t lastBlank = std::string::npos;
    for (char c : text) {
        out += c;
        if (c == '\n') {
            lineStart = out.size();
            lastBlank = std::string::npos;
            continue;
        }
        if (c == ' ') lastBlank = out.size() - 1;
        if (out.size() - lineStart <= kLineLength) continue;
        if (lastBlank != std::string::npos && lastBlank > lineStart) {
            out[lastBlank] = '\n';
            lineStart = lastBlank + 1;
        } else {
            out.insert(out.size() - 1, 1, '\n');
            lineStart = out.size() - 1;
        }
        lastBlank = std::string::npos;
    }
    return out;
}

}  // namespace

bool showErrorBox(const std::string& title, const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), wrapped(message).c_str(), nullptr) == 0;
}

}  // namespace kav
