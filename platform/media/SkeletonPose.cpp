/*
 * Computes what a skeleton looks like at one moment: bone transforms, the attachment each slot
 * shows, and the quads to draw. For a bone property or a slot, topKeys picks the keys of the
 * highest track that has them, and the rest pose from SkeletonData applies where none has.
 * poseQuads joins the results of poseBones and poseAttachments with a skin. Nothing is kept
 * between calls; the caller advances the track times.
 */
#include "platform/media/SkeletonPose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kav {

namespace {

// `keys` points into a track's AnimationData, which must outlive this value. It is null when no
// track has such keys, and a list found by topKeys is not empty.
template <class Keys>
struct Keyed {
    const Keys* keys = nullptr;
    float time = 0;
};

// The keys of the highest track that `find` finds keys in, with that track's time.
template <class Keys, class Find>
Keyed<Keys> topKeys(PoseTracks tracks, Find find) {
    // Stops at the first track with keys, counted from the top, so tracks replace one another and
    // do not blend.
    for (auto track = tracks.rbegin(); track != tracks.rend(); ++track)
        if (track->animation)
            if (const Keys* keys = find(*track->animation); keys && !keys->empty()) return {keys, trackTime(*track)};
    return {};
}

// `owner` is a pointer to the member holding the index, so one search serves bone and slot
// timelines.
template <class Timeline, class Owner>
const Timeline* timelineOf(const std::vector<Timeline>& timelines, int index, Owner owner) {
    for (const Timeline& timeline : timelines)
        if (timeline.*owner == index) return &timeline;
    return nullptr;
}

// `member` picks one key list, so a bone can take its rotation from one track and its translation
// from another.
template <class Keys>
Keyed<Keys> boneKeys(PoseTracks tracks, int bone, Keys BoneTimeline::*member) {
    return topKeys<Keys>(tracks, [&](const AnimationData& animation) -> const Keys* {
        const BoneTimeline* timeline = timelineOf(animation.bones, bone, &BoneTimeline::bone);
        return timeline ? &(timeline->*member) : nullptr;
    });
}

// Linear between keys, held before the first and after the last; `value` reads a key's number or vector.
template <class Key, class Value>
auto keyAt(const std::vector<Key>& keys, float time, Value value) {
    // front() needs at least one key, which topKeys ensures by passing over empty lists.
    if (time <= keys.front().time) return value(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (time < keys[i].time) {
            const Key &a = keys[i - 1], &b = keys[i];
            // Angles 0 at time 0 and 4 at time 1 give 1 at time 0.25. Angles are plain numbers
            // here: halfway from 350 to 10 is 180, not 0.
            return value(a) + (value(b) - value(a)) * ((time - a.time) / (b.time - a.time));
        }
    return value(keys.back());
}

float angleOf(const AngleKey& key) { return key.angle; }
Vec2 vectorOf(const VectorKey& key) { return {key.x, key.y}; }

}  // namespace

Affine localTransform(float x, float y, float rotation, float scaleX, float scaleY) {
    const float radians = rotation * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians), sine = std::sin(radians);
    // The first pair is where the x axis goes, the second the y axis. Rotation 90 with scales 2
    // and 1 sends (1, 0) to about (0, 2), before x and y are added.
    return {cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY, x, y};
}

std::array<Vec2, 4> PoseQuad::corners() const {
    const float w = width / 2, h = height / 2;
    return {transform.apply({-w, -h}), transform.apply({w, -h}), transform.apply({w, h}), transform.apply({-w, h})};
}

float trackTime(const TrackEntry& entry) {
    const float duration = entry.animation ? entry.animation->duration : 0.0f;
    if (duration <= 0) return 0;
    // fmod keeps the sign, so a negative time is raised to 0 first. With duration 2, time 5
    // becomes 1 when looping and 2 when not; time 2 itself wraps to 0.
    if (entry.loop) return std::fmod(std::max(0.0f, entry.time), duration);
    return std::clamp(entry.time, 0.0f, duration);
}

std::vector<Affine> poseBones(const SkeletonData& data, PoseTracks tracks) {
    std::vector<Affine> world;
    world.reserve(data.bones.size());
    for (std::size_t i = 0; i < data.bones.size(); ++i) {
        const BoneData& bone = data.bones[i];
        const int index = static_cast<int>(i);
        float x = bone.x, y = bone.y, rotation = bone.rotation, scaleX = bone.scaleX, scaleY = bone.scaleY;
        if (const auto rotate = boneKeys(tracks, index, &BoneTimeline::rotate); rotate.keys)
            rotation += keyAt(*rotate.keys, rotate.time, angleOf);
        if (const auto move = boneKeys(tracks, index, &BoneTimeline::translate); move.keys) {
            const Vec2 offset = keyAt(*move.keys, move.time, vectorOf);
            x += offset.x;
            y += offset.y;
        }
        if (const auto scale = boneKeys(tracks, index, &BoneTimeline::scale); scale.keys) {
            const Vec2 factor = keyAt(*scale.keys, scale.time, vectorOf);
            scaleX *= factor.x;
            scaleY *= factor.y;
        }
        const Affine local = localTransform(x, y, rotation, scaleX, scaleY);
        // The right-hand map applies first, so `local` is taken into the parent's space. The
        // parent's entry exists already because parents come before children in data.bones.
        world.push_back(bone.parent < 0 ? local : world[static_cast<std::size_t>(bone.parent)] * local);
    }
    return world;
}

std::vector<std::string> poseAttachments(const SkeletonData& data, PoseTracks tracks) {
    std::vector<std::string> shown;
    shown.reserve(data.slots.size());
    for (std::size_t i = 0; i < data.slots.size(); ++i) {
        std::string name = data.slots[i].attachment;
        const int index = static_cast<int>(i);
        // The highest track with keys for the slot decides even before its first key, when the
        // rest attachment shows and not a lower track's.
        const auto keyed = topKeys<std::vector<AttachmentKey>>(tracks, [&](const AnimationData& animation) {
            const SlotTimeline* timeline = timelineOf(animation.slots, index, &SlotTimeline::slot);
            return timeline ? &timeline->attachment : nullptr;
        });
        // Before its first key a slot keeps its rest attachment; each key switches it from its time on.
        if (keyed.keys)
            for (const AttachmentKey& key : *keyed.keys)
                if (key.time <= keyed.time) name = key.name;
        shown.push_back(std::move(name));
    }
    return shown;
}

std::vector<PoseQuad> poseQuads(const SkeletonData& data, const SkinData& skin, PoseTracks tracks) {
    const std::vector<Affine> bones = poseBones(data, tracks);
    const std::vector<std::string> attachments = poseAttachments(data, tracks);
    std::vector<PoseQuad> quads;
    for (std::size_t i = 0; i < data.slots.size(); ++i) {
        // An empty name is a hidden slot. A slot or attachment the skin lacks is skipped below as
        // well, so quads can be fewer than slots.
        if (attachments[i].empty()) continue;
        const auto slot = skin.find(data.slots[i].name);
        if (slot == skin.end()) continue;
        const auto attachment = slot->second.find(attachments[i]);
        if (attachment == slot->second.end()) continue;
        const AttachmentData& a = attachment->second;
        quads.push_back({a.region, a.width, a.height,
                         bones[static_cast<std::size_t>(data.slots[i].bone)] *
                             localTransform(a.x, a.y, a.rotation, a.scaleX, a.scaleY)});
    }
    return quads;
}

}  // namespace kav
