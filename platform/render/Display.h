#pragma once

#include <expected>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/data/Picture.h"
#include "platform/ui/Geometry.h"

namespace kav {

class Scene;

// Where frames go: a window a person looks at, or pixels in memory. Nothing outside render/ knows SDL.
class Display {
public:
    virtual ~Display() = default;

    // The pixel size the canvas is mapped onto.
    virtual Vec2 size() const = 0;
    // Hands pending mouse, keyboard and window events to the scene; false once the person closed the window.
    virtual bool pollInput(Scene& scene) = 0;
    virtual void present(const Scene& scene) = 0;
    // The pixels of the last present().
    virtual Picture capture() = 0;
};

std::expected<std::unique_ptr<Display>, std::string> openWindow(const std::string& title, int width, int height);
std::expected<std::unique_ptr<Display>, std::string> openOffscreen(int width, int height);

std::expected<void, std::string> savePng(const Picture& picture, const std::filesystem::path& file);

}  // namespace kav
