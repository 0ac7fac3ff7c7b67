/*
 * Builds the splash panel from a logo file freshly written to a temporary folder, then from a path
 * where no file exists, and checks the nodes and pixels that result.
 */
#include "core/SplashPanel.h"

#include "content/tool/GameLogo.h"
#include "core/OverlayFixture.h"
#include "platform/ui/Text.h"
#include "support/TempFolder.h"

namespace kav::test {
namespace {

// The splash shows the mark the content tool draws, as a picture, and leaves "Loading..." to the overlay.
TEST_F(OverlayFixture, TheSplashShowsTheDrawnLogoAndNoLabelledBox) {
    TempFolder folder;
    ASSERT_TRUE(writeGameLogo(folder / "logo.png"));
    Node& splash = buildSplashPanel(root(), folder / "logo.png");
    const Image* logo = splash.child("Logo")->get<Image>();
    ASSERT_TRUE(logo->sprite && logo->sprite->picture);
    const Picture& picture = *logo->sprite->picture;
    EXPECT_EQ(picture.width, kLogoSize);
    EXPECT_EQ(picture.rgba[3], 0) << "a clear ground around the badge";
    // Pixels lie row by row at four bytes each with alpha last, so this indexes the alpha of the
    // centre pixel, while rgba[3] is that of the very first one.
    EXPECT_EQ(picture.rgba[(static_cast<std::size_t>(kLogoSize / 2) * kLogoSize + kLogoSize / 2) * 4 + 3], 255);
    for (const auto& child : splash.children()) {
        if (const Text* text = child->get<Text>()) {
            EXPECT_NE(text->text, "Loading...");
        }
    }

    Node& bare = buildSplashPanel(root(), folder / "missing.png");
    EXPECT_EQ(bare.child("Logo"), nullptr) << "no box where the picture is missing";
}

}  // namespace
}  // namespace kav::test
