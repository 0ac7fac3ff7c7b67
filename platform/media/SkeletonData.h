#pragma once

#include <expected>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/media/TextureAtlas.h"

namespace kav {

// Skeleton data of one character kind ("male.json", "female.json", "kid.json"): a JSON object
//
// {
//   "bones": [                                  any order; a bone without "parent" is a root
//     {"name": "root"},
//     {"name": "head", "parent": "root", "x": 0, "y": 150, "rotation": 0, "scaleX": 1, "scaleY": 1}
//   ],
//   "slots": [                                  draw order, back to front
//     {"name": "face", "bone": "head", "attachment": "calm"}     "attachment": shown at rest, absent or null: none
//   ],
//   "skins": {                                  skin name -> slot name -> attachment name -> attachment
//     "base": {"face": {"calm": {"region": "male_face_calm", "x": 0, "y": 10, "rotation": 0,
//                                "scaleX": 1, "scaleY": 1, "width": 120, "height": 140}}}
//   },
//   "animations": {                             animation name -> timelines
//     "idle": {"duration": 2,
//              "bones": {"head": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 4}],
//                                 "translate": [{"time": 0, "x": 0, "y": 0}],
//                                 "scale": [{"time": 0, "x": 1, "y": 1}]}},
//              "slots": {"face": {"attachment": [{"time": 0, "name": "smile"}, {"time": 1.5, "name": null}]}}}
//   }
// }
//
// Skeleton space has x to the right and y up; angles are in degrees, counter-clockwise. Numbers left out take
// the values shown above as 0 or 1 (scales 1, everything else 0). An attachment's "region" defaults to the
// attachment's name, its "width" and "height" to the region's size in pixels. Every length (bone and
// attachment x, y, attachment width and height, translate keys) is multiplied by the scale the file is read
// with; angles, scale factors and times are not. Bone keys are relative to the bone's rest pose: angles are
// added, translations added, scales multiplied; values between keys are linear. Attachment keys switch at
// their time (null hides the slot). Keys of a timeline have rising times within [0, duration].
struct BoneData {
    std::string name;
    int parent = -1;  // index into SkeletonData::bones, always lower than the bone's own; -1 for a root
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // empty: nothing at rest
};

struct AttachmentData {
    std::string region;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
};

// Slot name -> attachment name -> attachment.
using SkinData = std::map<std::string, std::map<std::string, AttachmentData, std::less<>>, std::less<>>;

struct AngleKey {
    float time = 0, angle = 0;
};

struct VectorKey {
    float time = 0, x = 0, y = 0;
};

struct AttachmentKey {
    float time = 0;
    std::string name;  // empty: hide the slot
};

struct BoneTimeline {
    int bone = 0;
    std::vector<AngleKey> rotate;
    std::vector<VectorKey> translate;
    std::vector<VectorKey> scale;
};

struct SlotTimeline {
    int slot = 0;
    std::vector<AttachmentKey> attachment;
};

struct AnimationData {
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
};

struct SkeletonData {
    std::vector<BoneData> bones;  // parents before their children, otherwise in file order
    std::vector<SlotData> slots;
    std::map<std::string, SkinData, std::less<>> skins;
    std::vector<AnimationData> animations;  // in file order

    int findBone(std::string_view name) const;  // -1 when absent
    int findSlot(std::string_view name) const;  // -1 when absent
    const AnimationData* findAnimation(std::string_view name) const;

    // One skin made of the named skins in order: for each slot, the attachments come from the last named skin
    // that has the slot. An unknown name is an error.
    std::expected<SkinData, std::string> combineSkins(std::span<const std::string> names) const;
};

// Reads and checks skeleton data whose attachments show regions of `atlas`, multiplying lengths by `scale`. The
// error names the first problem: a JSON or type error, a duplicate name, a slot on a missing bone, a missing or
// cyclic parent, an attachment naming no atlas region, an animation naming a missing bone, slot or attachment,
// or keys out of order.
std::expected<SkeletonData, std::string> readSkeletonData(std::string_view json, const TextureAtlas& atlas,
                                                          float scale);

}  // namespace kav
