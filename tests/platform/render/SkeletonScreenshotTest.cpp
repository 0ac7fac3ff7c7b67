#include <gtest/gtest.h>

#include <memory>

#include "platform/media/SkeletonView.h"
#include "platform/render/Display.h"
#include "platform/ui/Image.h"
#include "tests/platform/media/SkeletonFixture.h"
#include "tests/platform/ui/UiFixture.h"

namespace kav::test {
namespace {

std::shared_ptr<const Picture> solidPicture(int width, int height, Color color) {
    Picture picture{width, height, {}};
    for (int i = 0; i < width * height; ++i) picture.rgba.insert(picture.rgba.end(), {color.r, color.g, color.b, 255});
    return std::make_shared<const Picture>(std::move(picture));
}

// The fixture character with a red base page and a blue costume page, standing on the bottom edge of a
// 400 x 600 node over a white backdrop. The canvas is drawn 1:1.
class SkeletonScreenshotTest : public UiFixture {
protected:
    SkeletonScreenshotTest() {
        auto atlas = fixtureAtlas();
        const auto attached = atlas.attachPages(
            {{"male.png", solidPicture(64, 68, kRed)}, {"male_suit.png", solidPicture(40, 60, kBlue)}});
        EXPECT_TRUE(attached) << attached.error();
        auto data = readSkeletonData(skeletonFixture("male.json"), atlas, 1.0f);
        EXPECT_TRUE(data) << data.error();
        Node& backdrop = box(scene.root(), "Backdrop", {0, 0, 1440, 1920});
        backdrop.add<Image>(Color::rgb(0xFFFFFF));
        character = &box(backdrop, "Character", {520, 800, 400, 600});
        view = &character->add<SkeletonView>(std::make_shared<const SkeletonData>(std::move(*data)),
                                             std::make_shared<const TextureAtlas>(std::move(atlas)));
    }

    struct Counts {
        int red = 0, blue = 0;
    };
    Counts shot(int top, int bottom) {
        frame();
        auto display = openOffscreen(1440, 1920);
        EXPECT_TRUE(display) << display.error();
        if (!display) return {};
        (*display)->present(scene);
        const Picture picture = (*display)->capture();
        Counts counts;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < picture.width; ++x) {
                const std::uint8_t* p = &picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4];
                if (p[0] > 200 && p[1] < 60 && p[2] < 60) ++counts.red;
                if (p[2] > 200 && p[0] < 60 && p[1] < 60) ++counts.blue;
            }
        return counts;
    }

    static constexpr Color kRed = Color::rgb(0xFF0000), kBlue = Color::rgb(0x0000FF);
    Node* character = nullptr;
    SkeletonView* view = nullptr;
};

// Body 60 x 60 (40 wide at scale 1.5) between 100 and 160 above the feet; the head 350 up, its eyes above it.
TEST_F(SkeletonScreenshotTest, DrawsThePosedSkinWhereTheBonesPutIt) {
    ASSERT_TRUE(view->setSkins({"base"}));
    const Counts body = shot(1240, 1300);
    EXPECT_GT(body.red, 55 * 55);
    EXPECT_LT(body.red, 62 * 62);
    EXPECT_GT(shot(1020, 1080).red, 20 * 20) << "the head";
    EXPECT_EQ(shot(0, 780).red, 0);

    ASSERT_TRUE(view->setSkins({"base", "suit"}));
    // The costume's body, 75 x 75, sits on the bone: 62 to 138 above the feet.
    const Counts suited = shot(1262, 1338);
    EXPECT_GT(suited.blue, 72 * 72);
    EXPECT_EQ(suited.red, 0);
}

TEST_F(SkeletonScreenshotTest, AMaskKeepsTheSkeletonInsideItsRect) {
    ASSERT_TRUE(view->setSkins({"base"}));
    character->rect = RectLayout::at({0, 0}, {400, 200}, {520, 1200}, {0, 0});
    EXPECT_GT(shot(800, 1200).red, 0) << "unmasked, the head shows above the rect";
    view->mask = true;
    EXPECT_EQ(shot(800, 1200).red, 0);
    EXPECT_GT(shot(1240, 1300).red, 55 * 55);
}

// Parts drawn at one size frame after frame are kept scaled from the second frame on; they must look the same.
TEST_F(SkeletonScreenshotTest, KeptScaledPartsLookLikeStretchedOnes) {
    ASSERT_TRUE(view->setSkins({"base", "suit"}));
    Node& photo = box(scene.root(), "Photo", {100, 100, 451, 333});
    Picture gradient{300, 200, {}};
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            gradient.rgba.insert(gradient.rgba.end(),
                                 {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 128, 255});
    photo.add<Image>().sprite = std::make_shared<const Sprite>(
        Sprite{"photo", std::make_shared<const Picture>(std::move(gradient)), {20, 10, 250, 180}, {0.5f, 0.5f}});
    photo.alpha = 0.6f;
    frame();
    auto display = openOffscreen(1440, 1920);
    ASSERT_TRUE(display) << display.error();
    std::vector<Picture> frames;
    for (int i = 0; i < 3; ++i) {
        (*display)->present(scene);
        frames.push_back((*display)->capture());
    }
    EXPECT_EQ(frames[0].rgba, frames[1].rgba);
    EXPECT_EQ(frames[0].rgba, frames[2].rgba);
}

}  // namespace
}  // namespace kav::test
