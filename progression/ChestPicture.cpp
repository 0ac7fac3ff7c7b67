/*
 * Builds a chest out of plain coloured rectangles and moves it by code. The builder hangs a glow,
 * a body and a lid under one node and registers two states on its animator; play() then asks that
 * animator for a state and runs one tween that writes the offsets of body and lid and the glow's
 * opacity. The tween takes its length from the same constants as the animator states, so both end
 * together.
 */
#include "progression/ChestPicture.h"

#include <cmath>
#include <numbers>
#include <algorithm>
#include <cstdint>

#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"

namespace kav {
namespace {

constexpr double kIdleLength = 1.2;
constexpr double kClaimableLength = 1.0;
constexpr float kIdleDip = 10.0f;
constexpr float kHop = 36.0f;
constexpr float kLidLift = 26.0f;
constexpr Color kWood = Color::rgb(0x9A5B2E);
constexpr Color kWoodDark = Color::rgb(0x6E3D1C);
constexpr Color kGold = Color::rgb(0xF2C14E);
constexpr Color kGoldDark = Color::rgb(0xB9852A);
// Alpha 0: the glow is invisible until play() raises it.
constexpr Color kGlow = Color::rgb(0xFFE8A3, 0);

// A shape in unit coordinates of the chest (0..1 across, 0..1 down).
Node& shape(Node& parent, const char* name, float x, float y, float w, float h, Color color) {
    Node& node = parent.addChild(name);
    node.rect = RectLayout::fill();
    node.rect.anchorMin = {x, y};
    node.rect.anchorMax = {x + w, y + h};
    auto& image = node.add<Image>(color);
    image.raycastTarget = false;
    return node;
}

}  // namespace

void ChestPicture::play(std::string_view state) {
    // A state the animator turns down leaves the current motion and pose untouched.
    if (!animator_.play(state)) return;
    const bool claimable = state == "claimableChest";
    Image& glow = *glow_.get<Image>();
    const float lift = claimable ? kLidLift : 0.0f;
    motion_ = runTween(
        node().scene().scheduler(), claimable ? kClaimableLength : kIdleLength,
        [this, claimable, lift, &glow](float t) {
            const float wave = std::sin(t * std::numbers::pi_v<float>);
            body_.rect.position.y = claimable ? -kHop * wave : kIdleDip * wave;
            // The lid follows the body and, when claimable, rises a further 26 units within the
            // first half. At t = 0.25 the body is at about -25.5 and the lid at -38.5; at t = 1
            // the body is back at 0 and the lid stays up at -26. The idle move has no lift, so its
            // first step shuts a chest left open.
            lid_.rect.position.y = body_.rect.position.y - lift * (claimable ? std::min(1.0f, 2 * t) : 0.0f);
            glow.color.a = static_cast<std::uint8_t>(claimable ? 120 * std::min(1.0f, 2 * t) : 0);
        },
        {}, TweenTarget{this, "motion"});
}

Node& buildChestPicture(Node& parent, const RectLayout& rect) {
    Node& chest = parent.addChild("Chest");
    chest.rect = rect;
    Node& glow = shape(chest, "Glow", 0.08f, -0.05f, 0.84f, 1.05f, kGlow);
    glow.get<Image>()->fillMethod = FillMethod::Radial;
    // Body and lid are separate full-size nodes, so play() can shift all the shapes of one by
    // changing a single offset.
    Node& body = chest.addChild("Body");
    body.rect = RectLayout::fill();
    shape(body, "Box", 0.05f, 0.45f, 0.9f, 0.5f, kWood);
    shape(body, "Shade", 0.05f, 0.85f, 0.9f, 0.1f, kWoodDark);
    shape(body, "BandLeft", 0.18f, 0.45f, 0.1f, 0.5f, kGoldDark);
    shape(body, "BandRight", 0.72f, 0.45f, 0.1f, 0.5f, kGoldDark);
    Node& lid = chest.addChild("Lid");
    lid.rect = RectLayout::fill();
    shape(lid, "Top", 0.02f, 0.18f, 0.96f, 0.3f, kWoodDark);
    shape(lid, "Rim", 0.02f, 0.4f, 0.96f, 0.07f, kGold);
    shape(lid, "BandLeft", 0.18f, 0.18f, 0.1f, 0.3f, kGold);
    shape(lid, "BandRight", 0.72f, 0.18f, 0.1f, 0.3f, kGold);
    shape(lid, "Lock", 0.42f, 0.36f, 0.16f, 0.2f, kGold);
    shape(lid, "Keyhole", 0.48f, 0.42f, 0.04f, 0.08f, kWoodDark);
    auto& animator = chest.add<Animator>();
    animator.addState("idleChest", kIdleLength);
    animator.addState("claimableChest", kClaimableLength);
    chest.add<ChestPicture>(animator, body, lid, glow);
    return chest;
}

}  // namespace kav
