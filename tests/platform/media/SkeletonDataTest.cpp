/*
 * Feeds the skeleton reader a small JSON character with its atlas and checks the resulting tables
 * of bones, slots, skins and animations. The reading tests go through readFixture and look at
 * order, indices, unit scaling and timelines, while the skin test exercises the merging of skins
 * on the parsed data. The failure tests take the same valid document, spoil one spot in it and
 * compare the error text. Names in the JSON become indices into the bone and slot lists, so
 * several checks compare an index with findBone or findSlot.
 */
#include "platform/media/SkeletonData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/data/Json.h"
#include "platform/media/SkeletonFixture.h"

namespace kav {
namespace {

// Turns 100 units of the skeleton file into 1, so the body's y of 100 reads back as 1 and the
// head's 250 as 2.5.
constexpr float kChapterScale = 0.01f;

// Returns a value, so it cannot use ASSERT, which returns void. On a failed read it reports the
// error and hands back an empty skeleton; the size assertions in the callers then stop before
// anything is indexed.
SkeletonData readFixture(float scale = kChapterScale) {
    auto skeleton = readSkeletonData(test::skeletonFixture("male.json"), test::fixtureAtlas(), scale);
    EXPECT_TRUE(skeleton) << skeleton.error();
    return skeleton ? *skeleton : SkeletonData{};
}

TEST(SkeletonData, ReadsBonesParentsFirstAndSlotsInDrawOrder) {
    const SkeletonData skeleton = readFixture();
    ASSERT_EQ(skeleton.bones.size(), 3u);
    // The fixture lists its bones in the opposite order (the error cases below reach root as
    // bones[2]), so this order is the reader's own work. With parents first, one forward pass can
    // pose the skeleton.
    EXPECT_EQ(skeleton.bones[0].name, "root");
    EXPECT_EQ(skeleton.bones[1].name, "body");
    EXPECT_EQ(skeleton.bones[2].name, "head");
    // Parents are indices into the sorted list, and -1 marks a bone without a parent.
    EXPECT_EQ(skeleton.bones[0].parent, -1);
    EXPECT_EQ(skeleton.bones[1].parent, 0);
    EXPECT_EQ(skeleton.bones[2].parent, 1);
    EXPECT_FLOAT_EQ(skeleton.bones[1].scaleX, 1.5f);
    EXPECT_FLOAT_EQ(skeleton.bones[1].scaleY, 1.0f);
    EXPECT_FLOAT_EQ(skeleton.bones[2].rotation, 5.0f);

    ASSERT_EQ(skeleton.slots.size(), 3u);
    EXPECT_EQ(skeleton.slots[2].name, "eyes");
    EXPECT_EQ(skeleton.slots[2].bone, skeleton.findBone("head"));
    EXPECT_EQ(skeleton.slots[2].attachment, "open");
    // An unknown name gives -1 instead of an error, so a result must be tested before it is used
    // as an index.
    EXPECT_EQ(skeleton.findSlot("tail"), -1);
}

TEST(SkeletonData, ScalesLengthsButNotAnglesScalesOrTimes) {
    // Runs at scale 1 and at 0.01. A length that missed the scale, or an angle that wrongly took
    // it, would pass the first round and fail the second.
    for (const float scale : {1.0f, kChapterScale}) {
        SCOPED_TRACE(scale);
        const SkeletonData skeleton = readFixture(scale);
        ASSERT_EQ(skeleton.bones.size(), 3u);
        EXPECT_FLOAT_EQ(skeleton.bones[1].y, 100 * scale);
        EXPECT_FLOAT_EQ(skeleton.bones[2].y, 250 * scale);
        EXPECT_FLOAT_EQ(skeleton.bones[2].rotation, 5.0f);

        const AttachmentData& body = skeleton.skins.at("base").at("body").at("body");
        EXPECT_FLOAT_EQ(body.y, 30 * scale);
        EXPECT_FLOAT_EQ(body.width, 40 * scale) << "the region's size when none is given";
        EXPECT_FLOAT_EQ(body.height, 60 * scale);
        const AttachmentData& suit = skeleton.skins.at("suit").at("body").at("body");
        // 50 by 75 is larger than the 40 by 60 page that holds this region, so the size cannot be
        // the region's own, unlike the body above.
        EXPECT_FLOAT_EQ(suit.width, 50 * scale);
        EXPECT_FLOAT_EQ(suit.height, 75 * scale);

        const AnimationData* idle = skeleton.findAnimation("idle");
        ASSERT_NE(idle, nullptr);
        ASSERT_EQ(idle->bones.size(), 2u);
        const BoneTimeline& bodyKeys = idle->bones[0];
        // Timelines refer to their bone by its index in the sorted list, not by its position in
        // the file.
        EXPECT_EQ(bodyKeys.bone, skeleton.findBone("body"));
        ASSERT_EQ(bodyKeys.translate.size(), 3u);
        // The same key has its time left at 1 while its y of 20 is scaled, giving 0.2 at the
        // chapter scale.
        EXPECT_FLOAT_EQ(bodyKeys.translate[1].time, 1.0f);
        EXPECT_FLOAT_EQ(bodyKeys.translate[1].y, 20 * scale);
        ASSERT_EQ(bodyKeys.scale.size(), 3u);
        // A scale key without a value must mean 1; a default of 0, as would suit a translation,
        // would collapse the bone.
        EXPECT_FLOAT_EQ(bodyKeys.scale[0].x, 1.0f) << "scale keys default to 1";
        EXPECT_FLOAT_EQ(bodyKeys.scale[1].x, 1.02f);
        EXPECT_FLOAT_EQ(idle->bones[1].rotate[1].angle, -3.0f);
    }
}

TEST(SkeletonData, ReadsExpressionKeysOfSlots) {
    const SkeletonData skeleton = readFixture();
    ASSERT_EQ(skeleton.animations.size(), 2u);
    EXPECT_EQ(skeleton.animations[0].name, "idle");
    const AnimationData* blink = skeleton.findAnimation("blink");
    ASSERT_NE(blink, nullptr);
    EXPECT_FLOAT_EQ(blink->duration, 0.3f);
    ASSERT_EQ(blink->slots.size(), 1u);
    EXPECT_EQ(blink->slots[0].slot, skeleton.findSlot("eyes"));
    ASSERT_EQ(blink->slots[0].attachment.size(), 2u);
    EXPECT_EQ(blink->slots[0].attachment[0].name, "closed");
    // Attachment keys switch at their time: "closed" comes first and the second key follows at
    // 0.2, inside the duration of 0.3.
    EXPECT_FLOAT_EQ(blink->slots[0].attachment[1].time, 0.2f);
    // Unlike the index lookups, findAnimation returns a pointer, and null for an unknown name.
    EXPECT_EQ(skeleton.findAnimation("wave"), nullptr);
}

TEST(SkeletonData, CombinedSkinsTakeEachSlotFromTheLastSkinThatHasIt) {
    const SkeletonData skeleton = readFixture();
    const std::vector<std::string> suitOverBase{"base", "suit"};
    const auto combined = skeleton.combineSkins(suitOverBase);
    ASSERT_TRUE(combined) << combined.error();
    // Both skins fill the body slot and the suit comes last, so its region wins. The head still
    // comes from base, which means that a later skin replaces the slots it has and leaves the
    // others alone.
    EXPECT_EQ(combined->at("body").at("body").region, "suit_body");
    EXPECT_EQ(combined->at("head").at("head").region, "male_head");
    EXPECT_EQ(combined->at("eyes").size(), 2u);

    const std::vector<std::string> baseOverSuit{"suit", "base"};
    // The same two skins in the other order give the other body, so the order of the list is the
    // priority.
    EXPECT_EQ(skeleton.combineSkins(baseOverSuit)->at("body").at("body").region, "male_body");

    const std::vector<std::string> unknown{"base", "hat"};
    // One unknown name fails the whole combination; there is no partial result with just "base".
    const auto failed = skeleton.combineSkins(unknown);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error(), "skin \"hat\" does not exist");
}

// Each case holds an edit that breaks the valid document in one way and a piece of the message it
// must cause. The edits index the JSON in file order, where bones[0] is head, bones[1] is body and
// bones[2] is root. For the cycle, giving root the parent head closes the loop root, head, body,
// root.
TEST(SkeletonData, EachCheckFailsWithAClearMessage) {
    const struct {
        const char* name;
        std::function<void(Json&)> spoil;
        const char* error;
    } cases[] = {
        {"slot on a missing bone", [](Json& d) { d["slots"][0]["bone"] = "tail"; },
         "slot \"body\": bone \"tail\" does not exist"},
        {"missing parent", [](Json& d) { d["bones"][1]["parent"] = "hips"; },
         "bone \"body\": parent \"hips\" does not exist"},
        {"cycle", [](Json& d) { d["bones"][2]["parent"] = "head"; }, "is its own ancestor"},
        {"own parent", [](Json& d) { d["bones"][2]["parent"] = "root"; }, "bone \"root\" is its own ancestor"},
        {"duplicate bone",
         [](Json& d) {
             // The name alone is enough to trigger this: the duplicate is refused whatever else
             // the second entry says.
             d["bones"].push_back({{"name", "head"}});
         },
         "bone \"head\" is listed twice"},
        {"duplicate slot",
         [](Json& d) {
             d["slots"].push_back({{"name", "eyes"}, {"bone", "head"}});
         },
         "slot \"eyes\" is listed twice"},
        {"bone without name", [](Json& d) { d["bones"][2].erase("name"); }, "bones[2]: no \"name\""},
        {"number of the wrong type", [](Json& d) { d["bones"][0]["x"] = "left"; }, "bones[0]: \"x\" is not a number"},
        {"list of the wrong type", [](Json& d) { d["slots"] = Json::object(); }, "\"slots\" is not a list"},
        {"region not in the atlas", [](Json& d) { d["skins"]["base"]["head"]["head"]["region"] = "male_hat"; },
         "skin \"base\", slot \"head\", attachment \"head\": region \"male_hat\" is not in the atlas"},
        {"region by attachment name",
         [](Json& d) {
             // The entry gives no region, so the attachment's own name is looked up in the atlas,
             // and the message speaks of "hat".
             d["skins"]["suit"]["head"] = {{"hat", Json::object()}};
         },
         "region \"hat\" is not in the atlas"},
        {"skin on a missing slot", [](Json& d) { d["skins"]["suit"]["cape"] = Json::object(); },
         "skin \"suit\", slot \"cape\" does not exist"},
        {"rest attachment in no skin", [](Json& d) { d["slots"][2]["attachment"] = "wink"; },
         "slot \"eyes\": attachment \"wink\" is in no skin"},
        {"animation on a missing bone", [](Json& d) { d["animations"]["idle"]["bones"]["tail"] = Json::object(); },
         "animation \"idle\", bone \"tail\" does not exist"},
        {"animation on a missing slot", [](Json& d) { d["animations"]["blink"]["slots"]["mouth"] = Json::object(); },
         "animation \"blink\", slot \"mouth\" does not exist"},
        {"animation key with an attachment in no skin",
         [](Json& d) { d["animations"]["blink"]["slots"]["eyes"]["attachment"][1]["name"] = "wink"; },
         "animation \"blink\", slot \"eyes\", attachment key 1: attachment \"wink\" is in no skin"},
        {"keys out of order", [](Json& d) { d["animations"]["blink"]["slots"]["eyes"]["attachment"][1]["time"] = 0; },
         "attachment key 1: time does not rise"},
        {"key after the end", [](Json& d) { d["animations"]["idle"]["bones"]["head"]["rotate"][2]["time"] = 2.5; },
         "animation \"idle\", bone \"head\", rotate key 2: time is outside the animation"},
        {"negative duration", [](Json& d) { d["animations"]["blink"]["duration"] = -1; },
         "animation \"blink\": negative duration"},
    };
    const TextureAtlas atlas = test::fixtureAtlas();
    for (const auto& c : cases) {
        // Parsed anew for each case, since the edit changes the document in place and would
        // otherwise spoil the cases after it.
        Json document = *parseJson(test::skeletonFixture("male.json"));
        c.spoil(document);
        const auto skeleton = readSkeletonData(dumpJson(document), atlas, kChapterScale);
        ASSERT_FALSE(skeleton) << c.name;
        // A substring search, as several cases list just the telling part of the message. The
        // prefix that marks the source of the error is checked separately below.
        EXPECT_NE(skeleton.error().find(c.error), std::string::npos) << c.name << ": " << skeleton.error();
        EXPECT_TRUE(skeleton.error().starts_with("skeleton: ")) << c.name;
    }
}

TEST(SkeletonData, RefusesTextThatIsNoJsonObject) {
    const TextureAtlas atlas = test::fixtureAtlas();
    // Text cut off in the middle and text that is valid JSON but a list at the top must both come
    // back as errors, not as a skeleton without bones.
    for (const char* text : {"{\"bones\": [", "[]", ""}) {
        const auto skeleton = readSkeletonData(text, atlas, kChapterScale);
        ASSERT_FALSE(skeleton) << text;
        EXPECT_TRUE(skeleton.error().starts_with("skeleton: ")) << skeleton.error();
    }
}

}  // namespace
}  // namespace kav
