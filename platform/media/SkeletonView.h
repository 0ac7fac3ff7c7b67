#pragma once

#include <array>
#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/media/SkeletonData.h"
#include "platform/media/SkeletonPose.h"
#include "platform/media/TextureAtlas.h"
#include "platform/ui/Behaviour.h"

namespace kav {

// A skeletal character drawn in its node: skeleton space has its origin at the middle of the node rect's bottom
// edge, y up, one unit a canvas unit. Tracks 0 and 1 advance by the scheduler's frame time.
class SkeletonView : public Behaviour {
public:
    static constexpr int kTracks = 2;

    SkeletonView(std::shared_ptr<const SkeletonData> data, std::shared_ptr<const TextureAtlas> atlas);

    // The skins worn, combined in order; an unknown name is an error and keeps the skins worn.
    std::expected<void, std::string> setSkins(std::vector<std::string> names);
    const std::vector<std::string>& skins() const { return skinNames_; }
    bool hasSkin(std::string_view name) const;

    // Starts `name` from its beginning on `track` (0 or 1); an unknown animation or track is an error.
    std::expected<void, std::string> setAnimation(int track, std::string_view name, bool loop);
    void clearTrack(int track);
    // The animation playing on `track`, empty when none.
    std::string_view trackAnimation(int track) const;
    // Back to the setup pose: both tracks are cleared.
    void setToSetupPose();

    // Whether nothing outside the node rect is drawn.
    bool mask = false;

    const SkeletonData& data() const { return *data_; }
    const TextureAtlas& atlas() const { return *atlas_; }
    std::vector<PoseQuad> quads() const;

    void update() override;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::shared_ptr<const TextureAtlas> atlas_;
    std::vector<std::string> skinNames_;
    SkinData skin_;
    std::array<TrackEntry, kTracks> tracks_{};
};

}  // namespace kav
