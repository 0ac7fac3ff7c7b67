/*
 * Checks the plan that planChapterLoad makes from a story document, the chapter folder's path and
 * a listing of what that folder holds. The two builders give a chapter that can be played, and the
 * tests alter copies of it. The first test damages one thing per case and expects an error text
 * instead of a plan; the second compares whole plans, for a full chapter and for an empty one.
 */
#include <gtest/gtest.h>

#include "story/ChapterLoadPlan.h"

namespace kav {
namespace {

const std::filesystem::path kFolder = "/data/S_1/ch1";

StoryDataStorageSerialized document() {
    StoryDataStorageSerialized d;
    d.bgSprites = std::vector<std::string>{"room", "street"};
    d.bgMusic = std::vector<std::string>{"theme"};
    // Order matters here: player_f stands before player_f2, so the female variant expected below
    // is player_f. Between them, mia is female but no player variant.
    d.genders = std::vector<std::pair<std::string, std::string>>{
        {"player_f", "female"}, {"mia", "female"}, {"player_f2", "female"}, {"player_m", "male"}};
    return d;
}

ChapterFolderListing listing() {
    // Only two of these five files are pages. "x.png.txt" has ".png" inside but not at its end,
    // and stillFiles without a value stands for a chapter with no chs/ folder.
    return {.characterFolder = true,
            .atlas = true,
            .characterFiles = {"female.json", "textures.atlas.txt", "textures.png", "textures2.PNG", "x.png.txt"},
            .stillFiles = std::nullopt};
}

TEST(ChapterLoadPlan, AChapterThatCannotBePlayedSaysWhyBeforeAnythingLoads) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table must capture nothing.
        void (*damage)(StoryDataStorageSerialized&, ChapterFolderListing&);
        std::string expected;
    };
    const Case cases[] = {
        {"no bgSprites", [](auto& d, auto&) { d.bgSprites.reset(); },
         "the document has no bgSprites, bgMusic or genders"},
        {"no bgMusic", [](auto& d, auto&) { d.bgMusic.reset(); }, "the document has no bgSprites, bgMusic or genders"},
        {"no genders", [](auto& d, auto&) { d.genders.reset(); }, "the document has no bgSprites, bgMusic or genders"},
        {"a background out of the folder", [](auto& d, auto&) { d.bgSprites->push_back("../../secret"); },
         "the document names a file outside the chapter folder"},
        {"a piece of music out of the folder", [](auto& d, auto&) { d.bgMusic->push_back("/etc/x"); },
         "the document names a file outside the chapter folder"},
        {"no ch/ folder", [](auto&, auto& l) { l.characterFolder = false; },
         "the chapter has no ch/ folder or no ch/textures.atlas.txt"},
        {"no atlas", [](auto&, auto& l) { l.atlas = false; },
         "the chapter has no ch/ folder or no ch/textures.atlas.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh copies for each case, or one case's damage would carry into the next and could
        // hide its error.
        StoryDataStorageSerialized d = document();
        ChapterFolderListing l = listing();
        c.damage(d, l);
        const auto plan = planChapterLoad(d, kFolder, l);
        ASSERT_FALSE(plan.has_value());
        EXPECT_EQ(plan.error(), c.expected);
    }
}

TEST(ChapterLoadPlan, EveryNamedFileLoadsFromItsSubfolderAndEachKindGetsItsFirstPlayerVariant) {
    ChapterFolderListing l = listing();
    // "notes.txt" has no ".png" and is left out of the expected stills, while "ben.png.bak" is
    // kept as "ben".
    l.stillFiles = std::vector<std::string>{"anna.png", "notes.txt", "ben.png.bak"};
    const auto plan = planChapterLoad(document(), kFolder, l);
    ASSERT_TRUE(plan.has_value());
    const ChapterLoadPlan expected{
        .playerVariants = {{"player_f", "female"}, {"player_m", "male"}},
        .backgrounds = {{kFolder / "bg/room.jpg", "room"}, {kFolder / "bg/street.jpg", "street"}},
        .music = {{kFolder / "m/theme.mp3", "theme"}},
        // A still is named by what comes before its first ".png"; a page needs the extension, in any case.
        .stills =
            std::vector<ChapterFileLoad>{{kFolder / "chs/anna.png", "anna"}, {kFolder / "chs/ben.png.bak", "ben"}},
        .pages = {{kFolder / "ch/textures.png", "textures"}, {kFolder / "ch/textures2.PNG", "textures2"}},
    };
    EXPECT_EQ(*plan, expected);

    // Without a chs/ folder there is no still map at all; empty lists load nothing.
    StoryDataStorageSerialized bare = document();
    // clear() leaves the three lists present but empty; reset(), as in the test above, would give
    // an error instead of an empty plan.
    bare.bgSprites->clear();
    bare.bgMusic->clear();
    bare.genders->clear();
    ChapterFolderListing bareFolder;
    bareFolder.characterFolder = bareFolder.atlas = true;
    const auto empty = planChapterLoad(bare, kFolder, bareFolder);
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(*empty, ChapterLoadPlan{});
}

}  // namespace
}  // namespace kav
