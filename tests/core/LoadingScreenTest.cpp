/*
 * Checks how the loading overlay keeps its backdrop's opacity between calls and what it covers.
 * The first test runs sequences of show and hide calls on a fresh overlay and compares the final
 * alpha; the second taps through the overlay at a popup and at the home screen.
 */
#include "core/LoadingScreen.h"

#include <cstdint>
#include <vector>

#include "core/LifecyclePopups.h"
#include "core/LoadingSceenScript.h"
#include "core/OverlayFixture.h"

namespace kav::test {
namespace {

struct LoadingScreenTest : OverlayFixture {};

TEST_F(LoadingScreenTest, LookCarriesOverFromOneCallToTheNext) {
    struct Call {
        bool show;
        bool transparent;
    };
    struct Case {
        const char* name;
        std::vector<Call> calls;
        std::uint8_t alpha;
    };
    // The look depends on the earlier calls. An opaque show gives 255 and a later transparent show
    // leaves it there, but a transparent hide of the visible overlay brings it to 218, which the
    // next transparent show keeps. A hide of an already hidden overlay changes nothing.
    const Case cases[] = {
        {"a new overlay shown transparent", {{true, true}}, 218},
        {"shown opaque, then asked transparent: stays opaque", {{true, false}, {true, true}}, 255},
        {"shown transparent, then opaque", {{true, true}, {true, false}}, 255},
        {"hidden transparent, then shown transparent", {{false, true}, {true, true}}, 218},
        {"hidden opaque, then shown transparent", {{false, false}, {true, true}}, 255},
        {"shown opaque, hidden transparent, shown transparent", {{true, false}, {false, true}, {true, true}}, 218},
        {"hiding a hidden overlay keeps its look", {{false, false}, {false, true}, {true, true}}, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node& overlay = buildLoadingScreen(root());
        Image& bar = *overlay.child("LoadingBar")->get<Image>();
        Image& backdrop = *overlay.get<LoadingSceenScript>()->Background;
        const Color rgb = backdrop.color;
        for (const Call& call : c.calls) {
            // The bar is filled halfway before each call, so the zero below proves that showing
            // and hiding both reset it.
            bar.fillAmount = 0.5f;
            displayLoadingScreen(overlay, bar, call.show, call.transparent);
            EXPECT_EQ(bar.fillAmount, 0.0f);
            EXPECT_EQ(overlay.activeSelf(), call.show);
        }
        EXPECT_EQ(backdrop.color.a, c.alpha);
        // The old alpha is put into the new colour so that red, green and blue alone are compared.
        EXPECT_EQ((Color{backdrop.color.r, backdrop.color.g, backdrop.color.b, rgb.a}), rgb);
        overlay.destroy();
        driver.frames(1);
    }
}

TEST_F(LoadingScreenTest, CoversPanelsButNeverAPopup) {
    Node& overlay = buildLoadingScreen(root());
    int stays = 0;
    // Built before the overlay, so only the layers keep it above.
    buildQuitPopup(
        root(), [] {}, [&stays] { ++stays; })
        .setActive(true);
    // Moving the popup to the first place rules out sibling order as the reason its button can
    // still be tapped.
    root().child("QuitPopup")->setSiblingIndex(0);
    Image& bar = *overlay.child("LoadingBar")->get<Image>();

    displayLoadingScreen(overlay, bar, Overlay::SHOW, Overlay::TRANSPARENT);
    EXPECT_EQ(driver.tap("QuitPopup/Card/Buttons/StayButton"), TapResult::Tapped);
    EXPECT_EQ(stays, 1);
    // With the popup gone, the blocked tap on Play can be put down to the overlay itself.
    root().child("QuitPopup")->setActive(false);
    EXPECT_EQ(driver.tap("Home/Play"), TapResult::Blocked);

    displayLoadingScreen(overlay, bar, Overlay::HIDE, Overlay::TRANSPARENT);
    EXPECT_EQ(driver.tap("Home/Play"), TapResult::Tapped);
    // One press in total: the blocked tap did not reach the button later.
    EXPECT_EQ(playPresses, 1);
}

}  // namespace
}  // namespace kav::test
