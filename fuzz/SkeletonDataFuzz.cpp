// Skeleton data of a character kind, read against the atlas kept with the tests, then posed with every
// animation at a few times and every skin.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Files.h"
#include "platform/media/SkeletonData.h"
#include "platform/media/SkeletonPose.h"

namespace {

const kav::TextureAtlas& atlas() {
    static const kav::TextureAtlas atlas = [] {
        auto text = kav::readFile(std::string(KAV_FIXTURES_DIR) + "/skeleton/textures.atlas.txt");
        auto parsed = text ? kav::TextureAtlas::parse(*text) : std::unexpected(std::string("no atlas"));
        if (!parsed) std::abort();
        return std::move(*parsed);
    }();
    return atlas;
}

void pose(const kav::SkeletonData& data) {
    std::vector<std::string> skinNames;
    for (const auto& [name, skin] : data.skins) skinNames.push_back(name);
    auto skin = data.combineSkins(skinNames);
    if (!skin) std::abort();  // every name came from the data itself
    kav::poseQuads(data, *skin, {});
    for (const kav::AnimationData& animation : data.animations) {
        for (float time : {0.0f, animation.duration * 0.5f, animation.duration, animation.duration * 2.5f + 1}) {
            const kav::TrackEntry tracks[] = {{&animation, true, time}, {&animation, false, time}};
            kav::poseBones(data, tracks);
            kav::poseAttachments(data, tracks);
            kav::poseQuads(data, *skin, tracks);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    atlas();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view json(reinterpret_cast<const char*>(bytes), size);
    if (auto data = kav::readSkeletonData(json, atlas(), 0.5f)) pose(*data);
    return 0;
}
