/*
 * Shared inputs for the skeleton and atlas tests: the fixture files, read from the folder named by
 * KAV_FIXTURES_DIR, and blank pictures to attach as pages.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/data/Files.h"
#include "platform/media/TextureAtlas.h"

namespace kav::test {

// The small character of tests/fixtures/skeleton/.
inline std::string skeletonFixture(const std::string& name) {
    // An unreadable file does not fail here; the caller gets an empty text.
    return readFile(std::string(KAV_FIXTURES_DIR) + "/skeleton/" + name).value_or("");
}

// Four bytes per pixel, zero-filled by the vector, so a 64 by 68 page holds 17408 bytes.
inline std::shared_ptr<const Picture> blankPicture(int width, int height) {
    return std::make_shared<const Picture>(
        Picture{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4))});
}

// Page sizes that hold every region of the fixture atlas exactly.
inline TextureAtlas::PictureMap fixturePages() {
    return {{"male.png", blankPicture(64, 68)}, {"male_suit.png", blankPicture(40, 60)}};
}

inline TextureAtlas fixtureAtlas() {
    auto atlas = TextureAtlas::parse(skeletonFixture("textures.atlas.txt"));
    EXPECT_TRUE(atlas) << atlas.error();
    return atlas ? *atlas : TextureAtlas{};
}

}  // namespace kav::test
