/*
 * Draws the cut-out figures of a chapter and writes the atlas text and skeleton JSON that put them
 * together. buildCharacters runs one KindBuilder per kind, and all of them append to the same
 * CharacterFiles. Within a kind, faces are drawn first, then a set of body parts per look, and
 * addRegion packs each picture on a page and returns the region name that the skins refer to.
 * Colours, faces and poses come from generators seeded with the skin or animation name, not from
 * stored art.
 */
#include "content/tool/CharacterRig.h"

#include <algorithm>
#include <cmath>

#include "content/tool/AtlasPacker.h"
#include "content/tool/Canvas.h"
#include "content/tool/SeededRandom.h"
#include "platform/data/Json.h"

namespace kav {
namespace {

// Pages are square; the largest part, an adult body of 180 by 340 pixels, fits well within one.
constexpr int kPageSide = 1024;
constexpr Colour kClear{0, 0, 0, 0};
constexpr Colour kInk{45, 32, 32, 255};

// Pixel sizes of the parts of an adult figure; kids are drawn at kKidScale.
constexpr int kBodyW = 180, kBodyH = 340, kHeadW = 130, kHeadH = 150, kHairW = 150, kHairH = 90;
constexpr int kArmW = 56, kArmH = 240, kFaceW = 90, kFaceH = 56;
// Applied to the pictures and, through px(), to the joints, so that a kid's parts still meet. A
// kid's body is 135 by 255 pixels.
constexpr float kKidScale = 0.75f;

struct Look {
    Colour outfit, trim, skin, hair;
    bool longHair = false;
};

// The name is the seed, so two skins with one look name would get equal colours. The trim is the
// outfit's colour darkened towards black.
Look lookOf(const std::string& skinName) {
    SeededRandom random(skinName);
    const Colour outfit = colourFromHsv(random.unit(), random.between(0.4f, 0.8f), random.between(0.45f, 0.9f));
    return {outfit, mix(outfit, Colour{0, 0, 0, 255}, 0.4f),
            colourFromHsv(random.between(0.04f, 0.1f), random.between(0.3f, 0.6f), random.between(0.45f, 0.95f)),
            colourFromHsv(random.between(0.0f, 0.15f), 0.6f, random.between(0.1f, 0.7f)), random.below(2) == 0};
}

Picture drawBody(const Look& look, float s) {
    Picture p = blankPicture(static_cast<int>(kBodyW * s), static_cast<int>(kBodyH * s), kClear);
    const float w = static_cast<float>(p.width), h = static_cast<float>(p.height);
    // The legs pass the full picture height although they start at 55% of it; fillRect cuts off
    // what hangs over the bottom edge.
    fillRect(p, static_cast<int>(w * 0.22f), static_cast<int>(h * 0.55f), static_cast<int>(w * 0.25f), p.height,
             look.trim);
    fillRect(p, static_cast<int>(w * 0.53f), static_cast<int>(h * 0.55f), static_cast<int>(w * 0.25f), p.height,
             look.trim);
    // Painted after the legs, so that shoulders and torso cover their upper ends: the torso
    // reaches down to 62% of the height and the legs start at 55%.
    fillEllipse(p, w / 2, h * 0.2f, w / 2, h * 0.16f, look.outfit);
    fillRect(p, static_cast<int>(w * 0.12f), static_cast<int>(h * 0.2f), static_cast<int>(w * 0.76f),
             static_cast<int>(h * 0.42f), look.outfit);
    return p;
}

Picture drawHead(const Look& look, float s) {
    Picture p = blankPicture(static_cast<int>(kHeadW * s), static_cast<int>(kHeadH * s), kClear);
    const float w = static_cast<float>(p.width), h = static_cast<float>(p.height);
    // The ears go first. The face ellipse starts at 8% of the width, which is the centre of the
    // left ear, so it covers the inner half of each.
    fillEllipse(p, w * 0.08f, h * 0.5f, w * 0.08f, h * 0.1f, look.skin);
    fillEllipse(p, w * 0.92f, h * 0.5f, w * 0.08f, h * 0.1f, look.skin);
    fillEllipse(p, w / 2, h / 2, w * 0.42f, h * 0.48f, look.skin);
    return p;
}

Picture drawHair(const Look& look, float s) {
    Picture p = blankPicture(static_cast<int>(kHairW * s), static_cast<int>(kHairH * s), kClear);
    const float w = static_cast<float>(p.width), h = static_cast<float>(p.height);
    fillEllipse(p, w / 2, h * 0.6f, w * 0.48f, h * 0.4f, look.hair);
    // Long hair adds a strand down each side, from half the height to the bottom edge. The right
    // one is given too much width on purpose of simplicity, and fillRect trims it.
    if (look.longHair) {
        fillRect(p, 0, static_cast<int>(h * 0.5f), static_cast<int>(w * 0.14f), p.height, look.hair);
        fillRect(p, static_cast<int>(w * 0.86f), static_cast<int>(h * 0.5f), p.width, p.height, look.hair);
    }
    return p;
}

Picture drawArm(const Look& look, float s) {
    Picture p = blankPicture(static_cast<int>(kArmW * s), static_cast<int>(kArmH * s), kClear);
    const float w = static_cast<float>(p.width), h = static_cast<float>(p.height);
    fillRect(p, 0, 0, p.width, static_cast<int>(h * 0.78f), look.outfit);
    // The hand begins at 77% of the height and the sleeve ends at 78%, so no gap shows between
    // them.
    fillEllipse(p, w / 2, h * 0.88f, w * 0.45f, h * 0.11f, look.skin);
    return p;
}

Picture drawFace(const std::string& expression, float s) {
    SeededRandom random(expression);
    Picture p = blankPicture(static_cast<int>(kFaceW * s), static_cast<int>(kFaceH * s), kClear);
    const float w = static_cast<float>(p.width), h = static_cast<float>(p.height);
    // Drawn once and used for both eyes, which keeps them the same height.
    const float eyeHeight = h * random.between(0.06f, 0.14f);
    fillEllipse(p, w * 0.28f, h * 0.25f, w * 0.07f, eyeHeight, kInk);
    fillEllipse(p, w * 0.72f, h * 0.25f, w * 0.07f, eyeHeight, kInk);
    fillEllipse(p, w / 2, h * 0.75f, w * random.between(0.1f, 0.3f), h * random.between(0.04f, 0.2f), kInk);
    return p;
}

// Region names as addRegion returns them, with the kind in front. Both arms use the one arm
// region.
struct LookRegions {
    std::string body, head, hair, arm;
};

// The variants of a skin ("-AV0", "-AV1", ...) look alike, so they share their pictures.
std::string lookNameOf(const std::string& skin) {
    const std::size_t suffix = skin.rfind("-AV");
    // A name that ends in a bare "-AV" is kept whole. The digit test below would accept it, since
    // all_of is true for an empty range.
    if (suffix == std::string::npos || suffix + 3 == skin.size()) return skin;
    const bool digits = std::all_of(skin.begin() + static_cast<long>(suffix) + 3, skin.end(),
                                    [](char c) { return c >= '0' && c <= '9'; });
    // "player_m_red-AV2" becomes "player_m_red", while "player_m_red-AVx" stays as it is.
    return digits ? skin.substr(0, suffix) : skin;
}

// Copies whole rows of four bytes per pixel and replaces what is there, alpha included, without
// blending. Nothing is clipped, so the part must lie fully inside the page. At (10, 2) on a page
// 1024 wide the first row starts at byte (2 * 1024 + 10) * 4 = 8232.
void blit(Picture& page, const Picture& part, int atX, int atY) {
    for (int y = 0; y < part.height; ++y) {
        const auto* from = part.rgba.data() + static_cast<std::size_t>(y) * part.width * 4;
        auto* to = page.rgba.data() + (static_cast<std::size_t>(atY + y) * page.width + atX) * 4;
        std::copy(from, from + static_cast<std::size_t>(part.width) * 4, to);
    }
}

// Keeps one decimal, with halves going away from zero: 176.25 becomes 176.3 and -71.25 becomes
// -71.3.
float rounded(float value) { return std::round(value * 10.0f) / 10.0f; }

// Makes the skeleton of one kind. It has its own packer and pages, so two kinds never share a
// page, and it is meant for a single build(), as the face numbers start from 0 in each call.
class KindBuilder {
public:
    KindBuilder(CharacterFiles& files, const std::string& kind)
        : files_(files), kind_(kind), scale_(kind == "kid" ? kKidScale : 1.0f), packer_(kPageSide) {}

    std::string build(const CharacterKindUsage& usage) {
        // Position i holds the region of "face" + i. The set is sorted, so "angry", "idle" and
        // "smile" become face0, face1 and face2.
        std::vector<std::string> faces;
        for (const std::string& animation : usage.animations)
            faces.push_back(addRegion("face" + std::to_string(faces.size()), drawFace(animation, scale_)));
        Json skins = Json::object();
        for (const std::string& skin : usage.skins) skins[skin] = skinJson(skin, faces);
        Json animations = Json::object();
        // Counts through the same sorted set as the first loop, which is what ties each animation
        // to its own face. Both loops must keep the same order.
        int face = 0;
        for (const std::string& animation : usage.animations)
            animations[animation] = animationJson(animation, "face" + std::to_string(face++));
        return dumpJson(
            Json{{"bones", bonesJson()}, {"slots", slotsJson()}, {"skins", skins}, {"animations", animations}});
    }

private:
    float px(float value) const { return rounded(value * scale_); }

    // Draws `part` on the kind's pages and names its region "<kind>_<name>".
    std::string addRegion(const std::string& name, const Picture& part) {
        const AtlasPacker::Place place = packer_.place(part.width, part.height);
        // Opens pages until the one the packer chose exists. The packer counts from 0 for each
        // kind, while files_.pages runs on over all kinds: if an earlier kind filled two pages,
        // this kind's page 0 is entry 2 there.
        while (static_cast<int>(pageIndex_.size()) <= place.page) {
            // The first page is "male.png"; the next finds one page present and becomes
            // "male_2.png".
            const std::string suffix = pageIndex_.empty() ? "" : "_" + std::to_string(pageIndex_.size() + 1);
            pageIndex_.push_back(static_cast<int>(files_.pages.size()));
            files_.pages.push_back({kind_ + suffix + ".png", blankPicture(kPageSide, kPageSide, kClear)});
            // The page line is written when the page is opened, so it stands before the first
            // region placed on that page.
            files_.atlasText += "page " + files_.pages.back().fileName + "\n";
        }
        blit(files_.pages[static_cast<std::size_t>(pageIndex_[static_cast<std::size_t>(place.page)])].picture, part,
             place.bounds.x, place.bounds.y);
        // The kinds share one atlas and each has a "face0", so the kind in front keeps the names
        // apart.
        const std::string region = kind_ + "_" + name;
        files_.atlasText += "region " + region + " " + std::to_string(place.bounds.x) + " " +
                            std::to_string(place.bounds.y) + " " + std::to_string(place.bounds.width) + " " +
                            std::to_string(place.bounds.height) + "\n";
        return region;
    }

    Json bonesJson() const {
        // The offsets are adult pixels set by hand to suit the part sizes; 170, for one, is half
        // of kBodyH. Changing a size at the top means adjusting them here. For a kid the head's
        // 235 becomes 176.3.
        return Json::array({Json{{"name", "root"}}, Json{{"name", "body"}, {"parent", "root"}, {"y", px(170)}},
                            Json{{"name", "head"}, {"parent", "body"}, {"y", px(235)}},
                            Json{{"name", "arm_left"}, {"parent", "body"}, {"x", px(-95)}, {"y", px(130)}},
                            Json{{"name", "arm_right"}, {"parent", "body"}, {"x", px(95)}, {"y", px(130)}}});
    }

    static Json slotsJson() {
        // The attachment names must match the keys that skinJson writes for the same slot. "face0"
        // exists once the kind has an animation, and addSkin puts in "idle" for that.
        const auto slot = [](const char* name, const char* bone, const char* attachment) {
            return Json{{"name", name}, {"bone", bone}, {"attachment", attachment}};
        };
        return Json::array({slot("arm_left", "arm_left", "arm"), slot("body", "body", "body"),
                            slot("head", "head", "head"), slot("hair", "head", "hair"), slot("face", "head", "face0"),
                            slot("arm_right", "arm_right", "arm")});
    }

    // A skin shows the body, head, hair and arms of its look; the faces are the same in every skin.
    Json skinJson(const std::string& skin, const std::vector<std::string>& faces) {
        const LookRegions& regions = regionsOf(lookNameOf(skin));
        const auto attachment = [](const std::string& region, float y) { return Json{{"region", region}, {"y", y}}; };
        Json faceSlot = Json::object();
        // Each skin lists all faces, because an animation switches the face by name whatever skin
        // is worn.
        for (std::size_t i = 0; i < faces.size(); ++i)
            faceSlot["face" + std::to_string(i)] = attachment(faces[i], px(-12));
        return Json{{"arm_left", {{"arm", attachment(regions.arm, px(-105))}}},
                    {"body", {{"body", attachment(regions.body, 0)}}},
                    {"head", {{"head", attachment(regions.head, 0)}}},
                    {"hair", {{"hair", attachment(regions.hair, px(55))}}},
                    {"face", faceSlot},
                    {"arm_right", {{"arm", attachment(regions.arm, px(-105))}}}};
    }

    // The regions of a look, drawn the first time a skin asks for it.
    const LookRegions& regionsOf(const std::string& lookName) {
        // The skins "hat" and "hat-AV0" to "hat-AV2" share the look "hat", so four skins cost four
        // pictures instead of sixteen.
        if (const auto found = looks_.find(lookName); found != looks_.end()) return found->second;
        const Look look = lookOf(lookName);
        // The count of looks so far is a free number, as the new look joins the map only after its
        // parts are drawn.
        const std::string prefix = "look" + std::to_string(looks_.size()) + "_";
        LookRegions regions{
            addRegion(prefix + "body", drawBody(look, scale_)), addRegion(prefix + "head", drawHead(look, scale_)),
            addRegion(prefix + "hair", drawHair(look, scale_)), addRegion(prefix + "arm", drawArm(look, scale_))};
        return looks_.emplace(lookName, std::move(regions)).first->second;
    }

    // "idle" breathes; every other animation tilts the head, lifts an arm and shows its own face.
    Json animationJson(const std::string& name, const std::string& face) const {
        if (name == "idle") {
            // The body rises by 6 pixels (4.5 for a kid) after one second and is back after two,
            // so the end matches the start.
            return Json{{"duration", 2},
                        {"bones",
                         {{"body",
                           {{"translate",
                             Json::array({Json{{"time", 0}}, Json{{"time", 1}, {"y", px(6)}}, Json{{"time", 2}}})}}}}}};
        }
        // Seeded by the name alone, so an expression has the same timing and angles for every
        // kind. The draws run duration, head, arm; a new one in between would change those after
        // it.
        SeededRandom random(name);
        const float duration = rounded(random.between(1.0f, 2.0f));
        // Swings from rest to the angle and back. The middle key is rounded too: a duration of 1.5
        // puts it at 0.8, not 0.75.
        const auto swing = [duration](float angle) {
            return Json{
                {"rotate", Json::array({Json{{"time", 0}}, Json{{"time", rounded(duration / 2)}, {"angle", angle}},
                                        Json{{"time", duration}}})}};
        };
        return Json{{"duration", duration},
                    {"bones",
                     {{"head", swing(rounded(random.between(-12.0f, 12.0f)))},
                      {"arm_right", swing(rounded(random.between(10.0f, 60.0f)))}}},
                    {"slots", {{"face", {{"attachment", Json::array({Json{{"time", 0}, {"name", face}}})}}}}}};
    }

    CharacterFiles& files_;
    std::string kind_;
    float scale_;
    AtlasPacker packer_;
    std::vector<int> pageIndex_;  // the kind's pages in files_.pages
    std::map<std::string, LookRegions> looks_;
};

}  // namespace

CharacterFiles buildCharacters(const std::map<std::string, CharacterKindUsage>& kinds) {
    CharacterFiles files;
    // The map is sorted, so the pages of "female" come before those of "kid" and "male".
    for (const auto& [kind, usage] : kinds) files.skeletons[kind] = KindBuilder(files, kind).build(usage);
    return files;
}

}  // namespace kav
