/*
 * Keeps the playback state of one skeletal character: the combined skin and, for each track, an
 * animation pointer, a loop flag and a time. The setters change that state, update() moves the
 * time on, and quads() works out the pose from it on each call, so no pose is cached here. The
 * track entries point into the skeleton data, which data_ keeps alive.
 */
#include "platform/media/SkeletonView.h"

#include "platform/ui/Scene.h"

namespace kav {

namespace {

bool validTrack(int track) { return track >= 0 && track < SkeletonView::kTracks; }

}  // namespace

SkeletonView::SkeletonView(std::shared_ptr<const SkeletonData> data, std::shared_ptr<const TextureAtlas> atlas)
    : data_(std::move(data)), atlas_(std::move(atlas)) {}

std::expected<void, std::string> SkeletonView::setSkins(std::vector<std::string> names) {
    auto combined = data_->combineSkins(names);
    if (!combined) return std::unexpected(combined.error());
    // Reached only once the combining has succeeded, so skin_ and skinNames_ change together or
    // not at all.
    skin_ = std::move(*combined);
    skinNames_ = std::move(names);
    return {};
}

bool SkeletonView::hasSkin(std::string_view name) const { return data_->skins.contains(name); }

std::expected<void, std::string> SkeletonView::setAnimation(int track, std::string_view name, bool loop) {
    if (!validTrack(track)) return std::unexpected("no track " + std::to_string(track));
    const AnimationData* animation = data_->findAnimation(name);
    if (!animation) return std::unexpected("no animation \"" + std::string(name) + "\"");
    tracks_[static_cast<std::size_t>(track)] = {animation, loop, 0.0f};
    return {};
}

void SkeletonView::clearTrack(int track) {
    if (validTrack(track)) tracks_[static_cast<std::size_t>(track)] = {};
}

std::string_view SkeletonView::trackAnimation(int track) const {
    if (!validTrack(track)) return {};
    const AnimationData* animation = tracks_[static_cast<std::size_t>(track)].animation;
    return animation ? std::string_view(animation->name) : std::string_view();
}

void SkeletonView::setToSetupPose() { tracks_ = {}; }

std::vector<PoseQuad> SkeletonView::quads() const { return poseQuads(*data_, skin_, tracks_); }

void SkeletonView::update() {
    const auto step = static_cast<float>(scene().scheduler().deltaTime());
    // Time only grows, past an animation's end and on looped tracks too; nothing here wraps or
    // clamps it.
    for (TrackEntry& track : tracks_)
        if (track.animation) track.time += step;
}

}  // namespace kav
