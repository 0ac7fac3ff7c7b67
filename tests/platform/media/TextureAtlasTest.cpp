/*
 * Covers the text atlas from parsing to sprites. Parsing gives pages and regions without pictures;
 * attachPages then checks the pictures against the regions and links them, after which sprite()
 * can cut out a region by name. Errors from parsing carry a line number, while errors from
 * attaching name the page or region.
 */
#include "platform/media/TextureAtlas.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/media/SkeletonFixture.h"

namespace kav {
namespace {

TEST(TextureAtlas, ReadsPagesAndTheRegionsBelowEach) {
    const TextureAtlas atlas = test::fixtureAtlas();
    ASSERT_EQ(atlas.pages().size(), 2u);
    EXPECT_EQ(atlas.pages()[0].name, "male.png");
    EXPECT_EQ(atlas.pages()[1].name, "male_suit.png");
    ASSERT_EQ(atlas.regions().size(), 5u);

    const AtlasRegion* eyes = atlas.findRegion("male_eyes_open");
    ASSERT_NE(eyes, nullptr);
    // The region keeps the index of the page statement it stood under, so regions of different
    // pages share one list and one set of names.
    EXPECT_EQ(eyes->page, 0);
    EXPECT_EQ(eyes->bounds.x, 0);
    EXPECT_EQ(eyes->bounds.y, 60);
    EXPECT_EQ(eyes->bounds.width, 16);
    EXPECT_EQ(eyes->bounds.height, 8);
    EXPECT_EQ(atlas.findRegion("suit_body")->page, 1);
    // An unknown region gives null, so the direct dereference in the line before relies on the
    // fixture having suit_body.
    EXPECT_EQ(atlas.findRegion("male_hat"), nullptr);
}

TEST(TextureAtlas, RefusesBadLinesNamingTheLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"region head 0 0 4 4\n", "atlas line 1: region \"head\" comes before any page"},
        {"page a.png\n\npage a.png\n", "atlas line 3: page \"a.png\" is listed twice"},
        {"page a.png\nregion r 0 0 1 1\npage b.png\nregion r 0 0 1 1\n", "atlas line 4: region \"r\" is listed twice"},
        {"page a.png\nregion r 0 0 x 1\n", "line 2: region \"r\": \"x\" is not a whole number"},
        {"page a.png\nregion r 0 0 1.5 1\n", "\"1.5\" is not a whole number"},
        {"page a.png\nregion r -1 0 1 1\n", "region \"r\": negative position"},
        {"page a.png\nregion r 0 0 0 1\n", "region \"r\": empty size"},
        {"page a.png\nregion r 0 0 1\n", "expected: region <name> <x> <y> <width> <height>"},
        {"page\n", "expected: page <file name>"},
        {"page a.png\nrotate r\n", "atlas line 2: unknown statement \"rotate\""},
    };
    for (const auto& c : cases) {
        const auto atlas = TextureAtlas::parse(c.text);
        ASSERT_FALSE(atlas) << c.text;
        EXPECT_NE(atlas.error().find(c.error), std::string::npos) << c.text << " -> " << atlas.error();
    }
}

TEST(TextureAtlas, AttachedPagesGiveRegionSprites) {
    TextureAtlas atlas = test::fixtureAtlas();
    const TextureAtlas::PictureMap pages = test::fixturePages();
    // Has to come before sprite(), because a freshly parsed atlas has no pictures to hand out.
    ASSERT_TRUE(atlas.attachPages(pages));
    // Compares the shared pointers, so the atlas must hold the very picture from the map and not a
    // copy of its pixels.
    EXPECT_EQ(atlas.pages()[1].picture, pages.at("male_suit.png"));

    const auto sprite = atlas.sprite("male_head");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name, "male_head");
    EXPECT_EQ(sprite->picture, pages.at("male.png"));
    EXPECT_EQ(sprite->pixels.x, 40);
    EXPECT_EQ(sprite->pixels.width, 24);
    // The pivot is a fraction of the sprite's size, here its centre.
    EXPECT_EQ(sprite->pivot, (Vec2{0.5f, 0.5f}));
    EXPECT_FALSE(atlas.sprite("male_hat"));
}

TEST(TextureAtlas, AttachingRefusesAMissingPageOrARegionOutsideItsPage) {
    // "male_head" starts at x 40 and is 24 wide, so it ends at 64: it just fits a page 64 wide and
    // fails at 63. In the same way "suit_body" needs the full height of 60 and fails at 59.
    const struct {
        const char* name;
        TextureAtlas::PictureMap pages;
        const char* error;
    } cases[] = {
        {"missing page", {{"male.png", test::blankPicture(64, 68)}}, "atlas page \"male_suit.png\" has no picture"},
        {"page too narrow",
         {{"male.png", test::blankPicture(63, 68)}, {"male_suit.png", test::blankPicture(40, 60)}},
         "atlas region \"male_head\" reaches outside its page \"male.png\" (63x68)"},
        {"page too short",
         {{"male.png", test::blankPicture(64, 68)}, {"male_suit.png", test::blankPicture(40, 59)}},
         "atlas region \"suit_body\" reaches outside its page \"male_suit.png\" (40x59)"},
    };
    for (const auto& c : cases) {
        TextureAtlas atlas = test::fixtureAtlas();
        const auto attached = atlas.attachPages(c.pages);
        ASSERT_FALSE(attached) << c.name;
        EXPECT_EQ(attached.error(), c.error) << c.name;
        // In the first and last case male.png itself is fine, yet it stays unattached. The pages
        // therefore have to be checked together before any picture is stored.
        EXPECT_EQ(atlas.pages()[0].picture, nullptr) << c.name << ": a failed attach changes nothing";
    }
}

}  // namespace
}  // namespace kav
