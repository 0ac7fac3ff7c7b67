/*
 * Builds the fixture's stories once into a temporary folder and checks the files that come out:
 * the unpacked chapter, pictures, skeletons, music and sound effects. The suite's setup runs
 * buildContent and unpacks one chapter archive, and the tests then read the results through two
 * shared static paths, so a failed setup leaves them nothing to check. Expected values come from
 * literal sizes and names, from decoding the output, or from drawing or building the same thing
 * again and comparing bytes. The last test stands apart: it feeds small bad documents to
 * buildChapterArchive and needs none of the built content.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "content/tool/ChapterArchive.h"
#include "content/tool/ContentArt.h"
#include "content/tool/ContentBuild.h"
#include "content/tool/MiningArt.h"
#include "content/tool/PictureEncoding.h"
#include "content/tool/RewardArt.h"
#include "content/tool/SoundEffects.h"
#include "platform/data/Files.h"
#include "platform/data/PictureDecoding.h"
#include "platform/data/ZipExtract.h"
#include "platform/media/SkeletonData.h"
#include "platform/media/TextureAtlas.h"
#include "support/TempFolder.h"

namespace kav {
namespace {

namespace fs = std::filesystem;

const fs::path kFixture = fs::path(KAV_FIXTURES_DIR) / "content";
// Serves two tests: the archive must carry this document unchanged, and a second build from it
// must repeat the archive's entries.
const fs::path kChapterSource = kFixture / "stories" / "STORY_T_FIXTURE" / "1" / "source.json";

// The fixture's content, built once for the suite, and its one chapter unpacked.
class ContentToolTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        out = fs::temp_directory_path() / ("kav-ContentToolTest-" + std::to_string(::getpid()));
        // Lies inside the output folder, so removing that one folder clears the unpacked chapter
        // as well.
        chapter = out / "unpacked";
        // Process ids come round again, and a leftover file could satisfy an existence check or
        // break a check that a file is absent.
        fs::remove_all(out);
        const auto built = buildContent(kFixture / "stories", kFixture / "catalogue.json", out);
        // A failed assertion returns from this function, so nothing is unpacked from a build that
        // did not finish.
        ASSERT_TRUE(built) << built.error();
        const auto unpacked = extractZip(out / "chapters" / "STORY_T_FIXTURE_1.zip", chapter);
        ASSERT_TRUE(unpacked) << unpacked.error();
    }

    static void TearDownTestSuite() { fs::remove_all(out); }

    // Records a failure and hands back a default Picture when the file does not decode, so a test
    // goes on to its other files. The message is evaluated only on failure, which is why error()
    // is not called on a result that holds a picture.
    static Picture picture(const fs::path& file) {
        auto decoded = loadPicture(file);
        EXPECT_TRUE(decoded) << decoded.error();
        return decoded.value_or(Picture{});
    }

    // Static because the suite's setup is static and GoogleTest makes a new fixture object for
    // each test; the paths have to outlive those objects.
    static inline fs::path out;
    static inline fs::path chapter;
};

TEST_F(ContentToolTest, ArchiveHoldsEveryFileTheDocumentNames) {
    EXPECT_EQ(readFile(chapter / "source.json"), readFile(kChapterSource));
    for (const char* file : {"bg/harbour.jpg", "bg/night_street.jpg", "m/theme.mp3", "chs/keeper.png",
                             "ch/textures.atlas.txt", "ch/male.json", "ch/female.json", "ch/kid.json"})
        EXPECT_TRUE(fileExists(chapter / file)) << file;
}

// The reward screens' pictures, and one picture a card of the table in its cardIndex order.
TEST_F(ContentToolTest, DrawsTheRewardPicturesAndEveryCardInIndexOrder) {
    for (const char* name : {"chest", "bag", "glow", "card_rarity_3", "reward_gems", "icon_socialpoints",
                             "header_purchase", "header_bonus", "reward_social_points", "reward_crypto",
                             "particle_cash", "particle_crypto", "icon_real_estate", "icon_ether"})
        EXPECT_GT(picture(out / "rewards" / (std::string(name) + ".png")).width, 0) << name;
    // Drawing and encoding the card again must give the same bytes, which ties the index in the
    // file name to the title and kind of that card and needs both steps to be deterministic.
    EXPECT_EQ(readFile(out / "cards" / "card_0.png"), encodePng(drawCardPicture("River Cleanup", "Donation")));
    EXPECT_EQ(readFile(out / "cards" / "card_1.png"), encodePng(drawCardPicture("Brass Compass", "Good")));
    // The numbering starts at 0 and the two cards above use 0 and 1, so a file numbered 2 would be
    // one too many.
    EXPECT_FALSE(fileExists(out / "cards" / "card_2.png"));
}

// The mining panel's facility at every level it can reach, each a step on from the one before, and its coin.
TEST_F(ContentToolTest, DrawsTheMiningFacilityAtEveryLevel) {
    // Starts without a value, so at level 1 the comparison below fails only if the file gave no
    // bytes.
    std::optional<std::string> previous;
    for (int level = 1; level <= kMiningFacilityLevels; ++level) {
        const fs::path file = out / "rewards" / ("mining_facility_" + std::to_string(level) + ".png");
        const Picture drawn = picture(file);
        EXPECT_EQ(drawn.width, 700) << level;
        EXPECT_EQ(drawn.height, 480) << level;
        const std::optional<std::string> bytes = readFile(file);
        EXPECT_NE(bytes, previous) << level;
        previous = bytes;
    }
    // The number is written out, not derived from kMiningFacilityLevels: raising the constant to
    // 16 or more makes this line contradict the loop and has to be matched here.
    EXPECT_FALSE(fileExists(out / "rewards" / "mining_facility_16.png"));
    EXPECT_EQ(picture(out / "rewards" / "mining_ether.png").width, 256);
}

// A cover carries its story's title, lettered on its lowest band.
TEST_F(ContentToolTest, ACoverCarriesItsTitle) {
    const Colour cover{0x1F, 0x4E, 0x79, 255}, accent{0xF4, 0xD3, 0x5E, 255};
    const Picture titled = drawCover("STORY_T_FIXTURE", cover, accent, 400, 520, "The Keeper");
    const Picture bare = drawCover("STORY_T_FIXTURE", cover, accent, 400, 520, "");
    // The band is the lowest sixth of the height in whole rows: 520 / 6 is 86, so it starts at row
    // 434.
    const int bandTop = 520 - 520 / 6;
    int lettering = 0;
    // Starts at the first byte of row 434 (434 * 400 * 4 = 694400) and steps one four-byte pixel
    // at a time. Only red and green are compared, so a pixel that differs in blue alone is not
    // counted.
    for (std::size_t i = static_cast<std::size_t>(bandTop) * 400 * 4; i < titled.rgba.size(); i += 4)
        if (titled.rgba[i] != bare.rgba[i] || titled.rgba[i + 1] != bare.rgba[i + 1]) ++lettering;
    EXPECT_GT(lettering, 500) << "letters on the title band";
    // The 694400 bytes above the band must match. This form of std::equal takes its length from
    // the first range only, so both covers have to be drawn at the same size.
    EXPECT_TRUE(std::equal(titled.rgba.begin(), titled.rgba.begin() + static_cast<std::ptrdiff_t>(bandTop) * 400 * 4,
                           bare.rgba.begin()))
        << "and nowhere else";
}

TEST_F(ContentToolTest, PicturesDecodeAtTheirSizes) {
    struct Case {
        fs::path file;
        int width, height;
    };
    const std::vector<Case> cases{{chapter / "bg/harbour.jpg", 1920, 2048},
                                  {chapter / "bg/night_street.jpg", 1920, 2048},
                                  {chapter / "chs/keeper.png", 754, 2275},
                                  {out / "covers/fixture.png", 400, 520},
                                  {out / "featured/fixture_featured.png", 1200, 1000},
                                  {out / "covers/plain.png", 400, 520},
                                  {out / "featured/plain_featured.png", 1200, 1000}};
    for (const Case& c : cases) {
        const Picture decoded = picture(c.file);
        EXPECT_EQ(decoded.width, c.width) << c.file;
        EXPECT_EQ(decoded.height, c.height) << c.file;
    }
    // Both backgrounds have the same size, so the checks above could not tell if one picture had
    // been written under both names.
    EXPECT_NE(readFile(chapter / "bg/harbour.jpg"), readFile(chapter / "bg/night_street.jpg"));
}

TEST_F(ContentToolTest, SkeletonsHaveTheSkinsAndAnimationsOfTheLines) {
    auto atlas = TextureAtlas::parse(readFile(chapter / "ch/textures.atlas.txt").value_or(""));
    ASSERT_TRUE(atlas) << atlas.error();
    TextureAtlas::PictureMap pages;
    // The atlas text only names its pages; each is loaded from the folder of the atlas and keyed
    // by that name, so attachPages can match them up.
    for (const AtlasPage& page : atlas->pages())
        pages.emplace(page.name, std::make_shared<const Picture>(picture(chapter / "ch" / page.name)));
    const auto attached = atlas->attachPages(pages);
    ASSERT_TRUE(attached) << attached.error();

    struct Case {
        const char* kind;
        std::vector<std::string> skins, animations;
    };
    const std::vector<Case> cases{{"male",
                                   {"player_m_normal", "player_m_casual", "player_m_casual-AV0", "player_m_dress"},
                                   {"idle", "normal", "worried"}},
                                  {"female",
                                   {"anna_red", "anna_coat", "anna_normal", "player_f_casual-AV2", "player_f_dress"},
                                   {"idle", "smile", "normal"}},
                                  {"kid", {"tom_normal"}, {"idle", "surprised"}}};
    for (const Case& c : cases) {
        const auto skeleton =
            readSkeletonData(readFile(chapter / "ch" / (std::string(c.kind) + ".json")).value_or(""), *atlas, 0.01f);
        ASSERT_TRUE(skeleton) << c.kind << ": " << skeleton.error();
        for (const std::string& skin : c.skins) EXPECT_TRUE(skeleton->skins.contains(skin)) << c.kind << " " << skin;
        for (const std::string& animation : c.animations)
            EXPECT_NE(skeleton->findAnimation(animation), nullptr) << c.kind << " " << animation;
    }
}

// Chapter 2 of the fixture's second story has no pickers: the looks picked in chapter 1 are made for it too.
TEST_F(ContentToolTest, EveryChapterOfAStoryHasTheSkinsItsPickersCanChoose) {
    // Unpacked below the suite's output folder, so the suite's teardown removes it too.
    const fs::path later = out / "looks-2";
    ASSERT_TRUE(extractZip(out / "chapters" / "STORY_T_LOOKS_2.zip", later));
    auto atlas = TextureAtlas::parse(readFile(later / "ch/textures.atlas.txt").value_or(""));
    ASSERT_TRUE(atlas) << atlas.error();
    // Naming the type of the first pair lets the list's element type be deduced; the second pair
    // is converted to it.
    for (const auto& [kind, player] : {std::pair{"male", "player_m"}, {"female", "player_f"}}) {
        const auto skeleton =
            readSkeletonData(readFile(later / "ch" / (std::string(kind) + ".json")).value_or(""), *atlas, 0.01f);
        ASSERT_TRUE(skeleton) << kind << ": " << skeleton.error();
        // Both skeletons must hold the looks of both players. Only the third name depends on the
        // kind: "player_m_player_f_02" for male, "player_f_player_f_02" for female.
        for (const std::string& skin : {std::string("player_m_01"), std::string("player_f_02-AV1"),
                                        std::string(player) + "_player_f_02", std::string("PC_OUTFIT-oilskin-AV0")})
            EXPECT_TRUE(skeleton->skins.contains(skin)) << kind << " " << skin;
    }
}

// Frame after frame of MPEG-1 Layer III, mono, 64 kbit/s at 32 kHz (288 bytes, 289 with padding, 1152 samples),
// from the first byte to the last: no tag in front.
TEST_F(ContentToolTest, MusicIsWholeLayerThreeFrames) {
    const std::string bytes = readFile(chapter / "m/theme.mp3").value_or("");
    ASSERT_FALSE(bytes.empty());
    std::size_t frames = 0;
    std::size_t at = 0;
    // Four bytes are needed to read a header. A shorter tail ends the loop and is then caught by
    // the comparison with the file size.
    while (at + 4 <= bytes.size()) {
        // The cast matters where char is signed: 0xFF would otherwise compare as -1.
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
        // Sync, MPEG-1, Layer III, no CRC; bitrate index 5, 32 kHz; single channel.
        ASSERT_EQ(byte(0), 0xFF) << "frame at " << at;
        ASSERT_EQ(byte(1), 0xFB) << "frame at " << at;
        // The mask drops the two lowest bits, padding and private, so padded and unpadded frames
        // both pass.
        ASSERT_EQ(byte(2) & 0xFC, 0x58) << "frame at " << at;
        ASSERT_EQ(byte(3) & 0xC0, 0xC0) << "frame at " << at;
        // Padding is bit 1 of the third byte: 0x58 steps 288 bytes, 0x5A steps 289. A wrong step
        // lands off the next header and fails the asserts above.
        at += 288 + ((byte(2) >> 1) & 1);
        ++frames;
    }
    // A last frame that is cut short carries the position past the end, and stray bytes after it
    // leave the position before the end.
    EXPECT_EQ(at, bytes.size());
    const double seconds = static_cast<double>(frames) * 1152 / 32000;
    // One frame lasts 1152 / 32000 = 0.036 s, so the two bounds admit 220 to 236 frames.
    EXPECT_GE(seconds, 7.9);
    EXPECT_LE(seconds, 8.5);
}

// Every id of SFXList has its first variant and maybe more, each a short 16-bit mono WAV that is heard (a peak
// well above silence, none at full scale), starts and ends at silence, and sounds like no other.
TEST_F(ContentToolTest, EverySoundEffectIsAShortCleanWaveOfItsOwn) {
    // Joins two little-endian bytes into a signed sample: 0x38 0xFF becomes 0xFF38, which is -200.
    // Without the unsigned casts a low byte above 0x7F would be sign-extended and overwrite the
    // high one.
    const auto sample = [](const std::string& bytes, std::size_t at) {
        return static_cast<std::int16_t>(static_cast<unsigned char>(bytes[at]) |
                                         static_cast<unsigned char>(bytes[at + 1]) << 8);
    };
    // Spans all ids and variants, so a wave is compared with those of other effects as well as its
    // own variants.
    std::set<std::string> seen;
    for (int index = 0; index < kSFXCount; ++index) {
        const auto id = static_cast<SFXList>(index);
        EXPECT_TRUE(fileExists(out / "sounds" / sfxFileName(id, 1))) << sfxName(id);
        // Variants are numbered from 1 without gaps, because the walk stops at the first number
        // that has no file. If variant 1 is missing the body never runs, and the check above
        // reports it.
        for (int variant = 1; fileExists(out / "sounds" / sfxFileName(id, variant)); ++variant) {
            const std::string file = sfxFileName(id, variant);
            const std::string bytes = readFile(out / "sounds" / file).value_or("");
            // Asserted before the rest: the header takes 44 bytes, and the substr calls and sample
            // reads below rely on there being that much and more.
            ASSERT_GT(bytes.size(), 44u) << file;
            EXPECT_EQ(bytes.substr(0, 4), "RIFF") << file;
            EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ") << file;
            // The explicit length keeps the zero bytes, at which a plain C string would end.
            // Format 1 and channel count 1 are two little-endian bytes each.
            EXPECT_EQ(bytes.substr(20, 4), std::string("\x01\x00\x01\x00", 4)) << file << ": PCM, one channel";
            // The literal is split because "\x00" directly followed by "da" would be read as one
            // longer hex escape. Finding "data" here also proves that the samples start at byte
            // 44.
            EXPECT_EQ(bytes.substr(34, 6), std::string("\x10\x00"
                                                       "data",
                                                       6))
                << file << ": 16 bits";
            const std::size_t samples = (bytes.size() - 44) / 2;
            const double seconds = static_cast<double>(samples) / kEffectSampleRate;
            EXPECT_GE(seconds, 0.03) << file;
            EXPECT_LE(seconds, 2.5) << file;
            int peak = 0;
            for (std::size_t at = 44; at + 1 < bytes.size(); at += 2)
                peak = std::max(peak, std::abs(sample(bytes, at)));
            EXPECT_GT(peak, 3000) << file;
            EXPECT_LT(peak, 32000) << file;
            EXPECT_LT(std::abs(sample(bytes, 44)), 200) << file;
            EXPECT_LT(std::abs(sample(bytes, bytes.size() - 2)), 200) << file;
            // Only the bytes after the header are compared; insert reports false when the same
            // samples were seen before.
            EXPECT_TRUE(seen.insert(bytes.substr(44)).second) << file << " sounds like another effect";
        }
    }
}

// A second build of the same document gives the bytes of the first, entry by entry.
TEST_F(ContentToolTest, SameSourceGivesSameBytes) {
    const auto entries = chapterEntries(kChapterSource);
    ASSERT_TRUE(entries) << entries.error();
    // Comparing inside EXPECT_TRUE prints the entry's name on failure instead of two binary files.
    // An entry missing from the archive counts as different.
    for (const ZipEntry& entry : *entries) EXPECT_TRUE(readFile(chapter / entry.name) == entry.bytes) << entry.name;
}

TEST(ContentTool, BadDocumentsFailWithTheFileAndTheProblem) {
    struct Case {
        const char* document;
        const char* problem;
    };
    // In turn: a path length that is a string, a background that climbs out of its folder, and a
    // character picture with a slash in its name.
    const std::vector<Case> cases{
        {R"({"bgSprites": [], "bgMusic": [], "longestPath": "x", "storyNodes": {}})", "longestPath"},
        {R"({"bgSprites": ["../up"], "bgMusic": [], "longestPath": 1, "storyNodes": {}})", "\"../up\" is no file name"},
        {R"({"bgSprites": [], "bgMusic": [], "longestPath": 1, "storyNodes": {"start": [{"staticCharacter": "a/b"}]}})",
         "\"a/b\" is no file name"}};
    test::TempFolder temp;
    for (const Case& c : cases) {
        const fs::path file = temp.write("source.json", c.document);
        const auto built = buildChapterArchive(file, temp / "chapter.zip");
        ASSERT_FALSE(built) << c.document;
        // The message has to hold the full path as well as the problem, so that a build over many
        // chapters points to the one at fault.
        EXPECT_NE(built.error().find(file.string()), std::string::npos) << built.error();
        EXPECT_NE(built.error().find(c.problem), std::string::npos) << built.error();
        // A refused document must leave no archive behind, not even a partial one.
        EXPECT_FALSE(fileExists(temp / "chapter.zip"));
    }
}

}  // namespace
}  // namespace kav
