/*
 * Poses a hand-built arm and compares bone positions, chosen attachments and quad corners with
 * values that can be worked out on paper. Data flows from arm() through tracksOf, which turns
 * short play lists into track entries, into poseBones or poseQuads. Quads also need a combined
 * skin, because an animation key names an attachment and the skin decides which region that is.
 * The arm lies along x at rest, so a rotation or a stretch shows up directly in the coordinates of
 * the hand.
 */
#include "platform/media/SkeletonPose.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

namespace kav {
namespace {

// A two-bone arm: shoulder at the origin, elbow 100 along it, hand 50 beyond the elbow; the hand holds a slot.
SkeletonData arm() {
    SkeletonData data;
    // Each entry gives a name, the parent's index and an x offset in the parent's space, so the
    // hand rests at 100 + 50 = 150.
    data.bones = {{"shoulder", -1}, {"elbow", 0, 100}, {"hand", 1, 50}};
    data.slots = {{"sleeve", 1, "cuff"}, {"hand", 2, "fist"}};
    const AngleKey lift0{0, 0}, lift1{1, 90};
    // Each animation has a name, a duration, bone timelines and slot timelines. A bone timeline is
    // an index followed by rotate, translate and scale keys: "raise" turns bone 0 from 0 to 90
    // degrees, while "grow" doubles its x scale from time 0. In "wave", slot 1 shows "open" from 0
    // and has an empty name from 0.5.
    data.animations = {
        {"raise", 1, {{0, {lift0, lift1}, {}, {}}}, {}},   {"bend", 1, {{1, {{0, 90}}, {}, {}}}, {}},
        {"flip", 1, {{0, {{0, 180}}, {}, {}}}, {}},        {"grow", 1, {{0, {}, {}, {{0, 2, 1}}}}, {}},
        {"wave", 1, {}, {{1, {{0, "open"}, {0.5f, ""}}}}}, {"late", 1, {}, {{1, {{0.5f, "open"}}}}},
        {"point", 1, {}, {{1, {{0, "point"}}}}},
    };
    auto region = [](std::string name, float x = 0) {
        AttachmentData a;
        a.region = std::move(name);
        a.x = x;
        a.width = 20;
        a.height = 10;
        return a;
    };
    data.skins["base"] = {
        {"sleeve", {{"cuff", region("base_cuff")}}},
        {"hand", {{"fist", region("base_fist", 10)}, {"open", region("base_open")}, {"point", region("base_point")}}}};
    // The glove has just a fist and no sleeve, so one skin can test both a slot it lacks and an
    // attachment it lacks within its own slot.
    data.skins["glove"] = {{"hand", {{"fist", region("glove_fist", 10)}}}};
    return data;
}

struct Play {
    std::string animation;
    bool loop;
    float time;
};

// Track 0 then track 1; an empty name leaves the track free.
std::vector<TrackEntry> tracksOf(const SkeletonData& data, const std::vector<Play>& plays) {
    std::vector<TrackEntry> tracks;
    // The position in the list is the track number. A name without an animation gives a null
    // pointer, which is what the pose functions take as a free track, so the entry must still be
    // pushed to keep later tracks in place.
    for (const Play& play : plays) tracks.push_back({data.findAnimation(play.animation), play.loop, play.time});
    return tracks;
}

TEST(SkeletonPose, BonesFollowTheirParentsAndTheTracks) {
    // Half-way through "raise" the arm stands at 45 degrees, so both coordinates are 150 x 0.7071,
    // about 106.07.
    const float diagonal = 150 * std::numbers::sqrt2_v<float> / 2;
    // "bend" puts the hand at (100, 50), and "grow" on the parent then doubles x to give (200,
    // 50). "flip" over "raise" sets the shoulder to 180 degrees and yields (-150, 0); adding the
    // two to 270 would give (0, -150). "raise" with "bend" key different bones, so both count: the
    // elbow is at (0, 100) and the forearm points to 180 degrees, ending at (-50, 100).
    const struct {
        const char* what;
        std::vector<Play> plays;
        Vec2 hand;
    } cases[] = {
        {"setup pose", {}, {150, 0}},
        {"elbow rotation carries the hand", {{"bend", false, 0}}, {100, 50}},
        {"keys are linear between times", {{"raise", false, 0.5f}}, {diagonal, diagonal}},
        {"a looping track wraps its time", {{"raise", true, 1.5f}}, {diagonal, diagonal}},
        {"a once track holds its last key", {{"raise", false, 5}}, {0, 150}},
        {"scale stretches the children", {{"grow", false, 0}}, {300, 0}},
        {"parent scale applies after child rotation", {{"grow", false, 0}, {"bend", false, 0}}, {200, 50}},
        {"track 1 replaces track 0 on the bone it keys", {{"raise", false, 1}, {"flip", false, 0}}, {-150, 0}},
        {"track 1 leaves other bones to track 0", {{"raise", false, 1}, {"bend", false, 0}}, {-50, 100}},
        {"a free track 0 under track 1", {{"", false, 0}, {"bend", false, 0}}, {100, 50}},
    };
    const SkeletonData data = arm();
    for (const auto& c : cases) {
        const auto tracks = tracksOf(data, c.plays);
        // The result is in bone order, and index 2 is the hand, whose transform includes those of
        // the shoulder and the elbow.
        const Affine hand = poseBones(data, tracks)[2];
        EXPECT_NEAR(hand.x, c.hand.x, 1e-3) << c.what;
        EXPECT_NEAR(hand.y, c.hand.y, 1e-3) << c.what;
    }
}

TEST(SkeletonPose, AttachmentsComeFromTheSkinsAndTheKeys) {
    // Attachment keys hold until the next one instead of blending: "wave" at 0.25 shows "open",
    // and at 0.75 the slot is hidden. With base and glove together, "open" finds nothing, because
    // the glove's hand slot replaced base's as a whole and has no such entry.
    const struct {
        const char* what;
        std::vector<std::string> skins;
        std::vector<Play> plays;
        std::vector<std::string> regions;
    } cases[] = {
        {"rest attachments", {"base"}, {}, {"base_cuff", "base_fist"}},
        {"a key switches the attachment", {"base"}, {{"wave", false, 0.25f}}, {"base_cuff", "base_open"}},
        {"an empty key hides the slot", {"base"}, {{"wave", false, 0.75f}}, {"base_cuff"}},
        {"before its first key the slot rests", {"base"}, {{"late", false, 0.2f}}, {"base_cuff", "base_fist"}},
        {"track 1 keys override track 0's",
         {"base"},
         {{"wave", false, 0.25f}, {"point", false, 0}},
         {"base_cuff", "base_point"}},
        {"the later skin wins its slots", {"base", "glove"}, {}, {"base_cuff", "glove_fist"}},
        {"the later skin's slot has no such attachment", {"base", "glove"}, {{"wave", false, 0.25f}}, {"base_cuff"}},
        {"the earlier skin keeps slots the later lacks", {"glove", "base"}, {}, {"base_cuff", "base_fist"}},
    };
    const SkeletonData data = arm();
    for (const auto& c : cases) {
        const auto skin = data.combineSkins(c.skins);
        ASSERT_TRUE(skin) << skin.error();
        std::vector<std::string> regions;
        // Regions are gathered in draw order. A hidden slot yields no quad at all, so the list
        // gets shorter rather than holding a blank entry.
        for (const PoseQuad& quad : poseQuads(data, *skin, tracksOf(data, c.plays))) regions.push_back(quad.region);
        EXPECT_EQ(regions, c.regions) << c.what;
    }
}

TEST(SkeletonPose, QuadsSitOnTheirBonesWithTheAttachmentOffset) {
    const SkeletonData data = arm();
    const auto skin = data.combineSkins(std::vector<std::string>{"base"});
    ASSERT_TRUE(skin);
    const std::vector<TrackEntry> tracks = tracksOf(data, {{"raise", false, 1}});
    const auto quads = poseQuads(data, *skin, tracks);
    // The sleeve comes first and the hand second, which is why quads[1] below is the fist.
    ASSERT_EQ(quads.size(), 2u);
    // The arm points up: the fist's centre lies 160 up, its 20 units of width along the arm.
    const auto corners = quads[1].corners();
    // The corner (-10, -5) turned by 90 degrees becomes (5, -10), and added to the centre (0, 160)
    // it gives (5, 150). The order goes round the quad, so swapped corners fail even when the
    // outline is right.
    const Vec2 expected[] = {{5, 150}, {5, 170}, {-5, 170}, {-5, 150}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        EXPECT_NEAR(corners[i].x, expected[i].x, 1e-3) << i;
        EXPECT_NEAR(corners[i].y, expected[i].y, 1e-3) << i;
    }
}

}  // namespace
}  // namespace kav
