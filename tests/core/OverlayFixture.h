#pragma once

#include <gtest/gtest.h>

#include "platform/shell/ShellFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"

namespace kav::test {

// A runtime showing one panel, "Home", with a button "Home/Play" near the top of the screen that counts its
// presses: what an overlay or popup must keep the player from reaching.
struct OverlayFixture : ShellFixture, ::testing::Test {
    OverlayFixture() {
        Node& home = root().addChild("Home");
        home.rect = RectLayout::fill();
        home.add<Image>(Color::rgb(0xFFFFFF));
        Node& play = home.addChild("Play");
        play.rect = RectLayout::at({0.5f, 0.1f}, {400, 150});
        play.add<Image>(Color::rgb(0x00AA00));
        play.add<Button>([this] { ++playPresses; });
    }

    Node& root() { return runtime.scene().root(); }

    int playPresses = 0;
};

}  // namespace kav::test
