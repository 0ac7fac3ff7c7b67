#include "platform/render/FrameFingerprint.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

namespace kav::test {
namespace {

// A picture, a label and a field: the window draws a frame again only when its fingerprint changed.
class FrameFingerprintTest : public UiFixture {
protected:
    FrameFingerprintTest() {
        Node& panel = box(scene.root(), "Panel", {0, 0, 1440, 1920});
        image = &panel.add<Image>(Color::rgb(0x204060));
        label = &box(panel, "Label", {100, 100, 800, 120}).add<Text>("Hello");
        field = &box(panel, "Field", {100, 400, 800, 120}).add<InputField>();
        frame();
    }

    std::string fingerprint() const { return frameFingerprint(scene, buildDrawList(scene)); }

    Image* image = nullptr;
    Text* label = nullptr;
    InputField* field = nullptr;
};

TEST_F(FrameFingerprintTest, AStillSceneKeepsItsFingerprintAndEveryChangeToWhatIsDrawnChangesIt) {
    frame();
    EXPECT_EQ(fingerprint(), fingerprint());
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes{
        {"a text typed on", [&] { label->text += "!"; }},
        {"a text's colour", [&] { label->color = Color::rgb(0xFF0000); }},
        {"a picture's tint", [&] { image->color.a = 128; }},
        {"a fill", [&] { image->fillAmount = 0.5f; }},
        {"a sprite", [&] { image->sprite = std::make_shared<const Sprite>(); }},
        {"a field's text", [&] { field->setText("Ada"); }},
        {"a node moved by a tween", [&] { label->node().rect.position.x += 1; }},
        {"a fade", [&] { label->node().alpha = 0.5f; }},
        {"a node hidden", [&] { field->node().setActive(false); }},
    };
    for (const Change& change : changes) {
        const std::string before = fingerprint();
        change.make();
        frame();
        EXPECT_NE(fingerprint(), before) << change.what;
    }
}

}  // namespace
}  // namespace kav::test
