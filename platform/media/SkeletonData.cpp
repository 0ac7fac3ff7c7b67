/*
 * Turns skeleton JSON into a checked SkeletonData, and looks up bones, slots, animations and
 * combined skins in the result. One Reader carries the atlas, the length scale and the first
 * problem through the parsing functions, which mostly record a problem and read on.
 * readSkeletonData works in a fixed order, since later parts are checked against earlier ones:
 * bones, slots that name bones, skins that name slots, rest attachments that must occur in a skin,
 * then animations that name bones, slots and attachments. A skeleton with a recorded problem is
 * dropped at the end and the error text returned in its place.
 */
#include "platform/media/SkeletonData.h"

#include <algorithm>
#include <ranges>
#include <set>
#include <utility>

#include "platform/data/Json.h"
#include "platform/media/QuotedName.h"

namespace kav {
namespace {

// Keeps the first problem found; readers go on with defaults after a problem so each stays a plain function,
// and the caller turns a problem into the error value.
class Reader {
public:
    // Holds the atlas by reference, so the atlas has to outlive the Reader. The finished
    // SkeletonData keeps region names, not pointers into the atlas.
    Reader(const TextureAtlas& atlas, float scale) : atlas_(atlas), scale_(scale) {}

    const TextureAtlas& atlas() const { return atlas_; }
    float scale() const { return scale_; }
    // An empty text stands for no problem, so a message given to fail must not be empty or the
    // failure would go unnoticed.
    bool failed() const { return !problem_.empty(); }
    const std::string& problem() const { return problem_; }
    // Later messages are dropped, so the order of the checks decides what is reported: a value of
    // the wrong type is named before any trouble that follows from its fallback.
    void fail(std::string message) {
        if (problem_.empty()) problem_ = std::move(message);
    }

    // nullptr when absent or null.
    const Json* member(const Json& object, std::string_view key) const {
        const auto found = object.find(key);
        // The pointer leads into the parsed document and lasts as long as that does. Treating null
        // like a missing key is what lets "name": null in an attachment key hide the slot.
        return found == object.end() || found->is_null() ? nullptr : &*found;
    }

    // A missing value takes `fallback` silently; one of the wrong type takes it too but records a
    // problem. A number written as text, such as "12", is of the wrong type.
    float number(const Json& object, std::string_view key, float fallback, std::string_view where) {
        const Json* value = member(object, key);
        if (!value) return fallback;
        if (!value->is_number()) {
            fail(std::string(where) + ": " + quotedName(key) + " is not a number");
            return fallback;
        }
        return value->get<float>();
    }

    // Returns the distance already scaled: 150 read at scale 0.5 gives 75. Angles, scale factors
    // and times go through number instead and stay as written.
    float length(const Json& object, std::string_view key, std::string_view where) {
        return number(object, key, 0, where) * scale_;
    }

    // Empty when absent or null.
    std::string text(const Json& object, std::string_view key, std::string_view where) {
        const Json* value = member(object, key);
        if (!value) return {};
        if (!value->is_string()) {
            fail(std::string(where) + ": " + quotedName(key) + " is not text");
            return {};
        }
        return value->get<std::string>();
    }

    // If "name" has the wrong type, text has already recorded that and the message here is
    // dropped. It is meant for a missing, null or empty name.
    std::string name(const Json& object, std::string_view where) {
        std::string result = text(object, "name", where);
        if (result.empty()) fail(std::string(where) + ": no \"name\"");
        return result;
    }

    // The member if it has the wanted kind; an empty value of that kind when absent.
    const Json& objectMember(const Json& object, std::string_view key, std::string_view where) {
        return kindMember(object, key, where, Json::value_t::object, "an object");
    }
    const Json& arrayMember(const Json& object, std::string_view key, std::string_view where) {
        return kindMember(object, key, where, Json::value_t::array, "a list");
    }

private:
    const Json& kindMember(const Json& object, std::string_view key, std::string_view where, Json::value_t kind,
                           const char* kindName) {
        // Static, so the reference returned for an absent member stays valid after the call and
        // callers can loop over it without testing for absence.
        static const Json emptyObject = Json::object();
        static const Json emptyArray = Json::array();
        const Json& empty = kind == Json::value_t::object ? emptyObject : emptyArray;
        const Json* value = member(object, key);
        if (!value) return empty;
        if (value->type() == kind) return *value;
        fail(std::string(where) + ": " + quotedName(key) + " is not " + kindName);
        return empty;
    }

    const TextureAtlas& atlas_;
    float scale_;
    std::string problem_;
};

// A bone whose parent is still a name, since the parent may come later in the list and has no
// index yet. `bone.parent` stays -1 until orderBones sets it.
struct LooseBone {
    BoneData bone;
    std::string parent;
};

std::vector<LooseBone> readLooseBones(Reader& reader, const Json& list) {
    std::vector<LooseBone> bones;
    std::set<std::string, std::less<>> names;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& item = list[i];
        const std::string where = "bones[" + std::to_string(i) + "]";
        if (!item.is_object()) {
            reader.fail(where + " is not an object");
            continue;
        }
        // The values are positional and must follow the member order of BoneData. Braced
        // initialisers are evaluated left to right, so that order also decides which of several
        // problems in one bone is reported.
        LooseBone loose{{reader.name(item, where), -1, reader.length(item, "x", where), reader.length(item, "y", where),
                         reader.number(item, "rotation", 0, where), reader.number(item, "scaleX", 1, where),
                         reader.number(item, "scaleY", 1, where)},
                        reader.text(item, "parent", where)};
        // insert reports false for a name already present. Names have to be unique because
        // parents, slots and timelines refer to bones by name.
        if (!names.insert(loose.bone.name).second)
            reader.fail("bone " + quotedName(loose.bone.name) + " is listed twice");
        bones.push_back(std::move(loose));
    }
    return bones;
}

// Each bone's parent as an index into `loose`, -1 for a root; empty after a missing parent.
std::vector<int> parentIndices(Reader& reader, const std::vector<LooseBone>& loose) {
    // The views point into the names held by `loose`, which must not change while the map is in
    // use. emplace keeps the first of two equal names; readLooseBones has recorded the duplicate
    // by then.
    std::map<std::string_view, int> indexOf;
    for (std::size_t i = 0; i < loose.size(); ++i) indexOf.emplace(loose[i].bone.name, static_cast<int>(i));
    std::vector<int> parents;
    for (const LooseBone& bone : loose) {
        if (bone.parent.empty()) {
            parents.push_back(-1);
            continue;
        }
        const auto parent = indexOf.find(bone.parent);
        if (parent == indexOf.end()) {
            reader.fail("bone " + quotedName(bone.bone.name) + ": parent " + quotedName(bone.parent) +
                        " does not exist");
            return {};
        }
        parents.push_back(parent->second);
    }
    return parents;
}

// Puts every bone after its parent: walks up from each bone to one already placed (or a root), then places the
// walked chain top down. Meeting a bone of the current walk again is a cycle.
std::vector<BoneData> orderBones(Reader& reader, const std::vector<LooseBone>& loose) {
    const std::vector<int> parents = parentIndices(reader, loose);
    // After a missing parent the list is empty and must not be indexed below. This also stops on
    // problems that readLooseBones recorded.
    if (reader.failed()) return {};
    // Maps a position in `loose` to the position in `ordered`, -1 while the bone is not placed.
    std::vector<int> placedAt(loose.size(), -1);
    // For each bone, the start of the last walk that passed it. loose.size() means not walked yet,
    // as no start reaches that value.
    std::vector<std::size_t> walkedIn(loose.size(), loose.size());
    std::vector<BoneData> ordered;
    for (std::size_t start = 0; start < loose.size(); ++start) {
        // With head (parent root) listed before root, `parents` is {1, -1}. The walk from 0
        // collects {0, 1}; reversed, it places root at 0 and head at 1 with parent 0. The walk
        // from 1 then collects nothing, because root is placed.
        std::vector<std::size_t> chain;
        for (int at = static_cast<int>(start); at >= 0 && placedAt[static_cast<std::size_t>(at)] < 0;
             at = parents[static_cast<std::size_t>(at)]) {
            const auto index = static_cast<std::size_t>(at);
            // With a under b and b under a, the walk from a passes a and b, then meets a marked
            // with the current start. Without this test the loop would not end, since bones are
            // placed after the walk, not during it.
            if (walkedIn[index] == start) {
                reader.fail("bone " + quotedName(loose[index].bone.name) + " is its own ancestor");
                return {};
            }
            walkedIn[index] = start;
            chain.push_back(index);
        }
        for (const std::size_t at : std::views::reverse(chain)) {
            BoneData bone = loose[at].bone;
            // The parent was placed by an earlier walk or just before in this chain, so placedAt
            // holds its final index, lower than the one this bone is about to get.
            if (parents[at] >= 0) bone.parent = placedAt[static_cast<std::size_t>(parents[at])];
            placedAt[at] = static_cast<int>(ordered.size());
            ordered.push_back(std::move(bone));
        }
    }
    return ordered;
}

// Needs skeleton.bones to be filled, as bone names become indices here. List order is kept because
// poseQuads draws in it.
std::vector<SlotData> readSlots(Reader& reader, const Json& list, const SkeletonData& skeleton) {
    std::vector<SlotData> slots;
    std::set<std::string, std::less<>> names;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& item = list[i];
        const std::string where = "slots[" + std::to_string(i) + "]";
        if (!item.is_object()) {
            reader.fail(where + " is not an object");
            continue;
        }
        SlotData slot{reader.name(item, where), 0, reader.text(item, "attachment", where)};
        const std::string boneName = reader.text(item, "bone", where);
        // A slot without "bone" looks up the empty name, which no accepted bone has, so it fails
        // like an unknown one.
        slot.bone = skeleton.findBone(boneName);
        if (slot.bone < 0)
            reader.fail("slot " + quotedName(slot.name) + ": bone " + quotedName(boneName) + " does not exist");
        if (!names.insert(slot.name).second) reader.fail("slot " + quotedName(slot.name) + " is listed twice");
        slots.push_back(std::move(slot));
    }
    return slots;
}

AttachmentData readAttachment(Reader& reader, const Json& item, const std::string& name, const std::string& where) {
    AttachmentData attachment{reader.text(item, "region", where),      reader.length(item, "x", where),
                              reader.length(item, "y", where),         reader.number(item, "rotation", 0, where),
                              reader.number(item, "scaleX", 1, where), reader.number(item, "scaleY", 1, where)};
    // The default is set before the lookup, so an attachment "smile" without "region" needs an
    // atlas region called "smile".
    if (attachment.region.empty()) attachment.region = name;
    const AtlasRegion* region = reader.atlas().findRegion(attachment.region);
    // Returns early because the default width and height below are read from the region.
    if (!region) {
        reader.fail(where + ": region " + quotedName(attachment.region) + " is not in the atlas");
        return attachment;
    }
    // The scale applies to a given size and to the region's own size alike: a region 120 wide read
    // at 0.5 yields a width of 60.
    attachment.width = reader.number(item, "width", static_cast<float>(region->bounds.width), where) * reader.scale();
    attachment.height =
        reader.number(item, "height", static_cast<float>(region->bounds.height), where) * reader.scale();
    return attachment;
}

SkinData readSkin(Reader& reader, const Json& object, const std::string& skinName, const SkeletonData& skeleton) {
    SkinData skin;
    for (const auto& [slotName, attachments] : object.items()) {
        const std::string slotWhere = "skin " + quotedName(skinName) + ", slot " + quotedName(slotName);
        if (skeleton.findSlot(slotName) < 0) reader.fail(slotWhere + " does not exist");
        if (!attachments.is_object()) {
            reader.fail(slotWhere + " is not an object");
            continue;
        }
        // Creates the slot's entry even when its object is empty. combineSkins copies such an
        // entry, which clears the attachments an earlier skin gave the slot.
        auto& slotAttachments = skin[slotName];
        for (const auto& [attachmentName, item] : attachments.items()) {
            const std::string where = slotWhere + ", attachment " + quotedName(attachmentName);
            if (!item.is_object()) {
                reader.fail(where + " is not an object");
                continue;
            }
            slotAttachments.emplace(attachmentName, readAttachment(reader, item, attachmentName, where));
        }
    }
    return skin;
}

// Whether some skin gives `slot` an attachment called `attachment`.
bool anySkinHas(const SkeletonData& skeleton, std::string_view slot, std::string_view attachment) {
    // One skin is enough. The skin in use may still lack the attachment, and poseQuads then draws
    // nothing for the slot.
    return std::ranges::any_of(skeleton.skins, [&](const auto& entry) {
        const auto found = entry.second.find(slot);
        return found != entry.second.end() && found->second.contains(attachment);
    });
}

// Apart from readSlots because slots are read before skins, when the attachments are not yet
// known.
void checkRestAttachments(Reader& reader, const SkeletonData& skeleton) {
    for (const SlotData& slot : skeleton.slots)
        if (!slot.attachment.empty() && !anySkinHas(skeleton, slot.name, slot.attachment))
            reader.fail("slot " + quotedName(slot.name) + ": attachment " + quotedName(slot.attachment) +
                        " is in no skin");
}

// A list of key objects, each checked for a rising time within [0, duration] and read by `readKey`.
template <class Key, class ReadKey>
std::vector<Key> readKeys(Reader& reader, const Json& owner, std::string_view kind, float duration,
                          const std::string& where, ReadKey readKey) {
    const std::string listWhere = where + ", " + std::string(kind);
    // A missing list gives no keys, which topKeys treats like a missing timeline, so a lower
    // track's keys can apply.
    const Json& list = reader.arrayMember(owner, kind, where);
    std::vector<Key> keys;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string keyWhere = listWhere + " key " + std::to_string(i);
        if (!list[i].is_object()) {
            reader.fail(keyWhere + " is not an object");
            continue;
        }
        // readKey fills in the value and leaves the time at 0; the time, which the key types
        // share, is set here.
        Key key = readKey(list[i], keyWhere);
        key.time = reader.number(list[i], "time", 0, keyWhere);
        // Both ends are allowed, so with duration 2 a key at 2 passes. With the default duration
        // of 0, the one time accepted is 0.
        if (key.time < 0 || key.time > duration) reader.fail(keyWhere + ": time is outside the animation");
        // Equal times are refused too, since keyAt divides by the gap between neighbouring keys:
        // times 0, 1, 1 fail at key 2. The comparison is between floats, so times that round to
        // the same float count as equal.
        if (!keys.empty() && key.time <= keys.back().time) reader.fail(keyWhere + ": time does not rise");
        keys.push_back(std::move(key));
    }
    return keys;
}

BoneTimeline readBoneTimeline(Reader& reader, const Json& object, int bone, float duration, const std::string& where) {
    // Builds a key reader for translate or scale. The returned lambda copies `isLength` and
    // `fallback` because it runs after this call's parameters are gone.
    const auto vectorKey = [&](bool isLength, float fallback) {
        return [&reader, isLength, fallback](const Json& item, const std::string& keyWhere) {
            const float factor = isLength ? reader.scale() : 1.0f;
            return VectorKey{0, reader.number(item, "x", fallback, keyWhere) * factor,
                             reader.number(item, "y", fallback, keyWhere) * factor};
        };
    };
    // The fallbacks leave the rest pose unchanged: 0 for an added translation, 1 for a multiplied
    // scale. A scale key with just "x": 2 becomes (2, 1).
    return BoneTimeline{bone,
                        readKeys<AngleKey>(reader, object, "rotate", duration, where,
                                           [&](const Json& item, const std::string& keyWhere) {
                                               return AngleKey{0, reader.number(item, "angle", 0, keyWhere)};
                                           }),
                        readKeys<VectorKey>(reader, object, "translate", duration, where, vectorKey(true, 0)),
                        readKeys<VectorKey>(reader, object, "scale", duration, where, vectorKey(false, 1))};
}

SlotTimeline readSlotTimeline(Reader& reader, const Json& object, const SkeletonData& skeleton, int slot,
                              float duration, const std::string& where) {
    // `slot` must be a valid index; readAnimation gets here after findSlot has succeeded.
    const std::string& slotName = skeleton.slots[static_cast<std::size_t>(slot)].name;
    return SlotTimeline{
        slot, readKeys<AttachmentKey>(
                  reader, object, "attachment", duration, where, [&](const Json& item, const std::string& keyWhere) {
                      AttachmentKey key{0, reader.text(item, "name", keyWhere)};
                      // An empty name, from null or a missing "name", hides the slot and so is not
                      // looked up in the skins.
                      if (!key.name.empty() && !anySkinHas(skeleton, slotName, key.name))
                          reader.fail(keyWhere + ": attachment " + quotedName(key.name) + " is in no skin");
                      return key;
                  })};
}

AnimationData readAnimation(Reader& reader, const Json& object, const std::string& name, const SkeletonData& skeleton) {
    const std::string where = "animation " + quotedName(name);
    // The duration is read before the timelines, as readKeys checks key times against it.
    AnimationData animation{name, reader.number(object, "duration", 0, where), {}, {}};
    if (animation.duration < 0) reader.fail(where + ": negative duration");
    for (const auto& [boneName, timeline] : reader.objectMember(object, "bones", where).items()) {
        const std::string timelineWhere = where + ", bone " + quotedName(boneName);
        const int bone = skeleton.findBone(boneName);
        // A timeline for an unknown bone is left out, so the indices stored in animation.bones
        // refer to bones that exist.
        if (bone < 0)
            reader.fail(timelineWhere + " does not exist");
        else if (!timeline.is_object())
            reader.fail(timelineWhere + " is not an object");
        else
            animation.bones.push_back(readBoneTimeline(reader, timeline, bone, animation.duration, timelineWhere));
    }
    for (const auto& [slotName, timeline] : reader.objectMember(object, "slots", where).items()) {
        const std::string timelineWhere = where + ", slot " + quotedName(slotName);
        const int slot = skeleton.findSlot(slotName);
        if (slot < 0)
            reader.fail(timelineWhere + " does not exist");
        else if (!timeline.is_object())
            reader.fail(timelineWhere + " is not an object");
        else
            animation.slots.push_back(
                readSlotTimeline(reader, timeline, skeleton, slot, animation.duration, timelineWhere));
    }
    return animation;
}

// Linear search for the first item whose `name` matches, -1 when there is none. readSkeletonData
// refuses duplicate bone and slot names, so there the first match is the only one.
template <class Item>
int indexByName(const std::vector<Item>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Item::name);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

}  // namespace

int SkeletonData::findBone(std::string_view name) const { return indexByName(bones, name); }

int SkeletonData::findSlot(std::string_view name) const { return indexByName(slots, name); }

const AnimationData* SkeletonData::findAnimation(std::string_view name) const {
    const int index = indexByName(animations, name);
    // The pointer leads into `animations`, so adding to or destroying that vector can leave it
    // dangling.
    return index < 0 ? nullptr : &animations[static_cast<std::size_t>(index)];
}

std::expected<SkinData, std::string> SkeletonData::combineSkins(std::span<const std::string> names) const {
    // An empty list of names gives an empty skin, not an error.
    SkinData combined;
    for (const std::string& name : names) {
        const auto skin = skins.find(name);
        if (skin == skins.end()) return std::unexpected("skin " + quotedName(name) + " does not exist");
        // Replaces the slot's whole attachment map instead of merging: if the first skin has calm
        // and smile for face and the second has calm, the result has the second's calm and no
        // smile.
        for (const auto& [slot, attachments] : skin->second) combined.insert_or_assign(slot, attachments);
    }
    return combined;
}

std::expected<SkeletonData, std::string> readSkeletonData(std::string_view json, const TextureAtlas& atlas,
                                                          float scale) {
    const auto document = parseJson(json);
    if (!document) return std::unexpected("skeleton: " + document.error());
    if (!document->is_object()) return std::unexpected(std::string("skeleton: not a JSON object"));
    Reader reader(atlas, scale);
    SkeletonData skeleton;
    // Results are stored step by step because findBone, findSlot and anySkinHas search what
    // `skeleton` already holds. Moving a step up would make valid names look missing.
    skeleton.bones = orderBones(reader, readLooseBones(reader, reader.arrayMember(*document, "bones", "top level")));
    skeleton.slots = readSlots(reader, reader.arrayMember(*document, "slots", "top level"), skeleton);
    for (const auto& [name, skin] : reader.objectMember(*document, "skins", "top level").items()) {
        if (skin.is_object())
            skeleton.skins.emplace(name, readSkin(reader, skin, name, skeleton));
        else
            reader.fail("skin " + quotedName(name) + " is not an object");
    }
    // Has to follow the whole loop over the skins, since an attachment may occur in the last one.
    checkRestAttachments(reader, skeleton);
    for (const auto& [name, animation] : reader.objectMember(*document, "animations", "top level").items()) {
        if (animation.is_object())
            skeleton.animations.push_back(readAnimation(reader, animation, name, skeleton));
        else
            reader.fail("animation " + quotedName(name) + " is not an object");
    }
    if (reader.failed()) return std::unexpected("skeleton: " + reader.problem());
    return skeleton;
}

}  // namespace kav
