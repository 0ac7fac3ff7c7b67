#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "platform/media/SkeletonData.h"
#include "platform/ui/Geometry.h"

namespace kav {

// A 2D affine map in skeleton space: (u, v) -> (a u + c v + x, b u + d v + y).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, x = 0, y = 0;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + x, b * p.x + d * p.y + y}; }
    friend Affine operator*(const Affine& l, const Affine& r) {
        return {l.a * r.a + l.c * r.b, l.b * r.a + l.d * r.b,       l.a * r.c + l.c * r.d,
                l.b * r.c + l.d * r.d, l.a * r.x + l.c * r.y + l.x, l.b * r.x + l.d * r.y + l.y};
    }
};

// Translate, then rotate (degrees, counter-clockwise), then scale: the local map of a bone or attachment.
Affine localTransform(float x, float y, float rotation, float scaleX, float scaleY);

// One animation on a track. `time` counts from the start; a looping track wraps it by the duration, another
// holds the last frame.
struct TrackEntry {
    const AnimationData* animation = nullptr;
    bool loop = false;
    float time = 0;
};

// The tracks of a pose, lowest first: a higher track's timeline replaces a lower track's timeline of the same
// kind on the same bone (rotate, translate, scale) or slot (attachment). No tracks: the setup pose.
using PoseTracks = std::span<const TrackEntry>;

// One attachment as drawn: a region `width` x `height` centred on the origin of `transform`, which maps it into
// skeleton space (y up).
struct PoseQuad {
    std::string region;
    float width = 0, height = 0;
    Affine transform;

    std::array<Vec2, 4> corners() const;  // bottom-left, bottom-right, top-right, top-left
};

float trackTime(const TrackEntry& entry);

// World transforms of the bones, in the order of SkeletonData::bones.
std::vector<Affine> poseBones(const SkeletonData& data, PoseTracks tracks);

// The attachment name shown by each slot (empty: none), in the order of SkeletonData::slots.
std::vector<std::string> poseAttachments(const SkeletonData& data, PoseTracks tracks);

// The quads in draw order, back to front; a slot whose attachment the skin lacks draws nothing.
std::vector<PoseQuad> poseQuads(const SkeletonData& data, const SkinData& skin, PoseTracks tracks);

}  // namespace kav
