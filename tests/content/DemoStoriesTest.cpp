#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/Files.h"
#include "platform/data/Json.h"
#include "story/data/ChapterDocumentReader.h"
#include "story/data/StoryLineType.h"

namespace kav {
namespace {

namespace fs = std::filesystem;

const fs::path kStories = fs::path(KAV_CONTENT_DIR) / "stories";

// Story id and chapter of every demo document.
const std::vector<std::pair<std::string, int>> kChapters = {
    {"STORY_X_0", 1},      {"STORY_B_LIGHTHOUSE", 1}, {"STORY_B_LIGHTHOUSE", 2},
    {"STORY_C_BAKERY", 1}, {"STORY_C_BAKERY", 2},
};

fs::path documentPath(const std::pair<std::string, int>& chapter) {
    return kStories / chapter.first / std::to_string(chapter.second) / "source.json";
}

StoryDataStorageSerialized readDocument(const std::pair<std::string, int>& chapter) {
    auto document = readChapterDocumentFile(documentPath(chapter));
    if (!document) ADD_FAILURE() << documentPath(chapter) << ": " << document.error();
    return document.value_or(StoryDataStorageSerialized{});
}

bool isKind(const std::string& text, StoryLineType kind) { return matchStoryLineType(text) == kind; }

bool isAnyKind(const std::string& text, std::initializer_list<StoryLineType> kinds) {
    return std::ranges::any_of(kinds, [&](StoryLineType kind) { return isKind(text, kind); });
}

bool endsChapter(const StoryLineSerialized& line) {
    return isAnyKind(line.type, {StoryLineType::EXIT_SUCCESS_, StoryLineType::EXIT_FAIL, StoryLineType::EXIT});
}

bool isDecision(const StoryLineSerialized& line) {
    return isAnyKind(line.type, {StoryLineType::DECISIVE, StoryLineType::DECISIVETHOUGHT});
}

// Lines whose choices are picked in the character or name pickers, which go on with the picked choice's
// first branch only.
bool isPicker(const StoryLineSerialized& line) {
    return isAnyKind(line.type,
                     {StoryLineType::FACE, StoryLineType::OUTFIT, StoryLineType::OUTFITTHOUGHT, StoryLineType::INPUT,
                      StoryLineType::PLAYER_CHARACTER, StoryLineType::PLAYER_CHARACTERTHOUGHT});
}

bool isPlayerId(const std::string& id) { return id.find("player") != std::string::npos; }

// A node change: the node (empty for "start") and the line it is entered at.
using Entry = std::pair<std::string, int>;

// The branches that the branch rule can take: the first always, the second when there is a condition
// to fail, the third when the second one has a condition too.
std::vector<Entry> branches(Entry first, const std::string& condition, Entry second, const std::string& secondCondition,
                            Entry third) {
    std::vector<Entry> taken = {std::move(first)};
    if (condition.empty()) return taken;
    taken.push_back(std::move(second));
    if (!secondCondition.empty()) taken.push_back(std::move(third));
    return taken;
}

std::vector<Entry> branchesOf(const StoryLineSerialized& line) {
    return branches({line.nextNodeId.value_or(StoryText()), line.jumpIndex}, line.condition,
                    {line.conditionFailNodeId, line.conditionFailJumpIndex}, line.secondCondition,
                    {line.secondConditionFailNodeId, line.secondConditionFailJumpIndex});
}

std::vector<Entry> branchesOf(const StoryChoiceSerialized& choice) {
    return branches({choice.nextNodeId, choice.jumpIndex}, choice.condition,
                    {choice.conditionFailNodeId, choice.conditionFailJumpIndex}, choice.secondCondition,
                    {choice.secondConditionFailNodeId, choice.secondConditionFailJumpIndex});
}

// Every node change that a line can make, or none when the line does not leave its node.
std::optional<std::vector<Entry>> changesOf(const StoryLineSerialized& line) {
    if (endsChapter(line)) return std::vector<Entry>{};
    std::vector<Entry> changes;
    if (isDecision(line)) {
        for (const auto& choice : line.choices) std::ranges::copy(branchesOf(choice), back_inserter(changes));
        return changes;
    }
    if (isPicker(line)) {
        // The name picker goes on with the first choice, whichever name is typed.
        const std::size_t offered = isKind(line.type, StoryLineType::INPUT) ? 1 : line.choices.size();
        for (const auto& choice : std::span(line.choices).first(std::min(offered, line.choices.size())))
            changes.emplace_back(choice.nextNodeId, choice.jumpIndex);
        return changes;
    }
    if (line.nextNodeId) return branchesOf(line);
    return std::nullopt;
}

std::string nodeName(const std::string& name) { return name.empty() ? "start" : name; }

using Nodes = std::map<std::string, std::vector<StoryLineSerialized>>;

// Plays a node from its entry line to the line that leaves it; running off the end goes to "start".
// Targets are normalised the way a node is entered: "" is "start", a jump past the end is line 0.
std::set<Entry> successorsOf(const Nodes& nodes, const Entry& entry) {
    const auto& lines = nodes.at(entry.first);
    std::vector<Entry> changes = {{"start", 0}};
    for (auto at = static_cast<std::size_t>(entry.second); at < lines.size(); ++at) {
        if (auto leaving = changesOf(lines[at])) {
            changes = std::move(*leaving);
            break;
        }
    }
    std::set<Entry> successors;
    for (auto [name, jump] : changes) {
        name = nodeName(name);
        const auto found = nodes.find(name);
        const bool inside = found != nodes.end() && jump >= 0 && jump < static_cast<int>(found->second.size());
        successors.emplace(name, inside ? jump : 0);
    }
    return successors;
}

// The node changes on the longest way from "start": the longest walk that never enters the same node at
// the same line twice. A change back to an entry already on the walk closes a loop (a hub node that the
// player comes back to) and ends the count there, so loops do not make the way endless; a jump into the
// middle of a node is an entry of its own, because the lines before it are not played.
int longestPathOf(const Nodes& nodes, const Entry& entry, std::set<Entry>& onWalk) {
    onWalk.insert(entry);
    int longest = 0;
    for (const Entry& next : successorsOf(nodes, entry)) {
        if (onWalk.contains(next) || !nodes.contains(next.first)) continue;
        longest = std::max(longest, 1 + longestPathOf(nodes, next, onWalk));
    }
    onWalk.erase(entry);
    return longest;
}

int longestPathOf(const Nodes& nodes) {
    if (!nodes.contains("start")) return 0;
    std::set<Entry> onWalk;
    return longestPathOf(nodes, {"start", 0}, onWalk);
}

class DemoChapterTest : public ::testing::TestWithParam<std::pair<std::string, int>> {};

TEST_P(DemoChapterTest, ReadsWithAStartNode) {
    const auto document = readChapterDocumentFile(documentPath(GetParam()));
    ASSERT_TRUE(document) << document.error();
    EXPECT_TRUE(document->storyNodes.contains("start"));
    EXPECT_TRUE(document->bgSprites && document->bgMusic && document->genders);
    EXPECT_GT(document->longestPath, 0);
}

TEST_P(DemoChapterTest, EveryBranchEntersAnExistingNodeInsideItsLines) {
    const auto document = readDocument(GetParam());
    auto expectInside = [&](const Entry& target, const std::string& where) {
        const auto node = document.storyNodes.find(nodeName(target.first));
        ASSERT_NE(node, document.storyNodes.end()) << where << " names no node: " << target.first;
        EXPECT_TRUE(target.second >= 0 && target.second < static_cast<int>(node->second.size()))
            << where << " jumps to line " << target.second << " of " << node->first;
    };
    for (const auto& [name, lines] : document.storyNodes) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto& line = lines[i];
            const std::string where = name + "[" + std::to_string(i) + "]";
            if (line.nextNodeId) {
                for (const Entry& target : branchesOf(line)) expectInside(target, where);
            }
            for (const auto& choice : line.choices) {
                for (const Entry& target : branchesOf(choice)) expectInside(target, where + " choice " + choice.id);
            }
        }
    }
}

TEST_P(DemoChapterTest, NamesOnlyItsOwnCharactersPicturesAndMusic) {
    const auto document = readDocument(GetParam());
    std::set<std::string> characters;
    for (const auto& [id, kind] : document.genders.value_or(std::vector<std::pair<std::string, std::string>>{})) {
        characters.insert(id);
        EXPECT_TRUE(kind == "male" || kind == "female" || kind == "kid") << id << " is " << kind;
    }
    const auto backgrounds = document.bgSprites.value_or(std::vector<std::string>{});
    const auto music = document.bgMusic.value_or(std::vector<std::string>{});
    auto listed = [](const std::vector<std::string>& names, const std::string& name) {
        return name.empty() || std::ranges::find(names, name) != names.end();
    };
    for (const auto& [name, lines] : document.storyNodes) {
        for (const auto& line : lines) {
            const std::string& id = line.characterId;
            EXPECT_TRUE(id.empty() || id == "silhouette" || isPlayerId(id) || characters.contains(id))
                << name << ": " << id;
            EXPECT_TRUE(listed(backgrounds, line.bgId)) << name << ": " << line.bgId;
            EXPECT_TRUE(listed(music, line.musicId)) << name << ": " << line.musicId;
            EXPECT_TRUE(line.type.empty() || matchStoryLineType(line.type)) << name << ": " << line.type;
            EXPECT_TRUE(line.subType.empty() || matchStoryLineType(line.subType)) << name << ": " << line.subType;
        }
    }
    for (const auto& rule : document.storyCharacterConditions) {
        const std::string id = rule.characterId.value_or("");
        EXPECT_TRUE(id.empty() || isPlayerId(id) || characters.contains(id)) << id;
    }
}

// A chapter resumed in the middle of a node shows the nearest background above its line in that node only, so the
// first line of every node names the picture the node is played on.
TEST_P(DemoChapterTest, EveryNodeNamesItsBackgroundOnItsFirstLine) {
    const auto document = readDocument(GetParam());
    for (const auto& [name, lines] : document.storyNodes) {
        EXPECT_TRUE(lines.empty() || !lines.front().bgId.empty()) << name << " starts without a background";
    }
}

TEST_P(DemoChapterTest, LongestPathCountsTheNodeChangesOfTheLongestWay) {
    const auto document = readDocument(GetParam());
    EXPECT_EQ(document.longestPath, longestPathOf(document.storyNodes));
}

// A chapter with a success ending fails at a plain EXIT line (or an EXIT_FAIL one). An exit line ends the chapter
// at once and its text is never shown, so the last words are a line of their own before it.
TEST_P(DemoChapterTest, EndsWithSuccessAndTheFirstChapterOfAStoryCanFail) {
    const auto document = readDocument(GetParam());
    auto hasKind = [&](StoryLineType kind) {
        return std::ranges::any_of(document.storyNodes, [&](const auto& node) {
            return !node.second.empty() && isKind(node.second.back().type, kind);
        });
    };
    EXPECT_TRUE(hasKind(StoryLineType::EXIT_SUCCESS_));
    const bool storyFirstChapter = GetParam().second == 1 && GetParam().first != "STORY_X_0";
    EXPECT_TRUE(!storyFirstChapter || hasKind(StoryLineType::EXIT) || hasKind(StoryLineType::EXIT_FAIL));
    for (const auto& [name, lines] : document.storyNodes) {
        for (const auto& line : lines) {
            if (!endsChapter(line)) continue;
            EXPECT_TRUE(line.text.empty()) << name << ": an exit line's text is never read: " << line.text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DemoStories, DemoChapterTest, ::testing::ValuesIn(kChapters),
                         [](const auto& info) { return info.param.first + "_" + std::to_string(info.param.second); });

TEST(DemoStoriesTest, EveryChapterFolderIsListed) {
    std::set<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(kStories)) {
        if (entry.path().filename() == "source.json") found.insert(entry.path());
    }
    std::set<fs::path> listed;
    for (const auto& chapter : kChapters) listed.insert(documentPath(chapter));
    EXPECT_EQ(found, listed);
}

TEST(DemoStoriesTest, EveryStoryHasItsColours) {
    std::set<std::string> stories;
    for (const auto& chapter : kChapters) stories.insert(chapter.first);
    for (const auto& story : stories) {
        const auto json = parseJson(readFile(kStories / story / "story.json").value_or(""));
        ASSERT_TRUE(json) << story << ": " << json.error();
        for (const char* key : {"coverColor", "accentColor"}) {
            const Json* colour = findMember(*json, key);
            ASSERT_TRUE(colour && colour->is_string()) << story << " " << key;
            const auto text = colour->get<std::string>();
            EXPECT_TRUE(text.size() == 6 &&
                        std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c) != 0; }))
                << story << " " << key;
        }
    }
}

TEST(DemoStoriesTest, StoriesHaveSkinRules) {
    for (const std::string story : {"STORY_B_LIGHTHOUSE", "STORY_C_BAKERY"}) {
        bool anyRule = false;
        for (int chapter : {1, 2}) anyRule |= !readDocument({story, chapter}).storyCharacterConditions.empty();
        EXPECT_TRUE(anyRule) << story;
    }
}

struct Sighting {
    const StoryLineSerialized& line;
    const StoryChoiceSerialized* choice;  // null for the line itself
};

bool hasThreeBranches(const std::string& condition, const std::string& failNode, const std::string& secondCondition,
                      const std::string& secondFailNode) {
    return !condition.empty() && !failNode.empty() && !secondCondition.empty() && !secondFailNode.empty();
}

bool marked(const std::string& text, const std::string& marker) {
    const auto open = text.find(marker);
    return open != std::string::npos && text.find(marker, open + marker.size() + 1) != std::string::npos;
}

// What the documents must show at least once between them, each told by one test of a line or a choice.
const std::vector<std::pair<std::string, std::function<bool(const Sighting&)>>> kForms = {
    {"free choice with a value",
     [](const Sighting& s) { return s.choice && s.choice->price == 0 && !s.choice->value.empty(); }},
    {"premium choice", [](const Sighting& s) { return s.choice && s.choice->price > 0; }},
    {"gift choice", [](const Sighting& s) { return s.choice && s.choice->gemsGift > 0; }},
    {"save choice", [](const Sighting& s) { return s.choice && s.choice->action == "save"; }},
    {"choice giving a name", [](const Sighting& s) { return s.choice && !s.choice->playername.empty(); }},
    {"name input", [](const Sighting& s) { return s.choice && s.choice->input == "playername"; }},
    {"choice with three branches",
     [](const Sighting& s) {
         return s.choice &&
                hasThreeBranches(s.choice->condition, s.choice->conditionFailNodeId, s.choice->secondCondition,
                                 s.choice->secondConditionFailNodeId) &&
                !s.choice->conditionFailValue.empty() && !s.choice->secondConditionFailValue.empty();
     }},
    {"line with three branches",
     [](const Sighting& s) {
         return !s.choice && s.line.nextNodeId &&
                hasThreeBranches(s.line.condition, s.line.conditionFailNodeId, s.line.secondCondition,
                                 s.line.secondConditionFailNodeId);
     }},
    {"fail branch into the middle of a node",
     [](const Sighting& s) {
         return s.choice ? s.choice->conditionFailJumpIndex > 0 : s.line.conditionFailJumpIndex > 0;
     }},
    {"choice jumping into the middle of a node", [](const Sighting& s) { return s.choice && s.choice->jumpIndex > 0; }},
    {"line jumping into the middle of a node",
     [](const Sighting& s) { return !s.choice && s.line.nextNodeId && s.line.jumpIndex > 0; }},
    {"line back to start", [](const Sighting& s) { return !s.choice && s.line.nextNodeId == ""; }},
    {"line going on to the next line",
     [](const Sighting& s) { return !s.choice && !s.line.nextNodeId && s.line.choices.empty(); }},
    {"sub-type", [](const Sighting& s) { return !s.choice && !s.line.subType.empty(); }},
    {"still speaker picture", [](const Sighting& s) { return !s.choice && !s.line.staticCharacter.empty(); }},
    {"silhouette speaker", [](const Sighting& s) { return !s.choice && s.line.characterId == "silhouette"; }},
    {"name placeholder", [](const Sighting& s) { return s.line.text.find("{playername}") != std::string::npos; }},
    {"bold mark-up", [](const Sighting& s) { return marked(s.choice ? s.choice->text : s.line.text, "@@"); }},
    {"italic mark-up", [](const Sighting& s) { return marked(s.choice ? s.choice->text : s.line.text, "~~"); }},
    {"kind in lower or mixed case",
     [](const Sighting& s) {
         return !s.choice && matchStoryLineType(s.line.type) &&
                s.line.type != storyLineTypeName(*matchStoryLineType(s.line.type));
     }},
};

TEST(DemoStoriesTest, TogetherUseEveryLineKindAndEveryChoiceForm) {
    std::vector<StoryDataStorageSerialized> documents;
    for (const auto& chapter : kChapters) documents.push_back(readDocument(chapter));

    std::set<StoryLineType> kinds;
    std::set<std::string> forms;
    auto see = [&](const Sighting& sighting) {
        for (const auto& [name, holds] : kForms) {
            if (holds(sighting)) forms.insert(name);
        }
    };
    for (const auto& document : documents) {
        for (const auto& [name, lines] : document.storyNodes) {
            for (const auto& line : lines) {
                if (auto kind = matchStoryLineType(line.type)) kinds.insert(*kind);
                see({line, nullptr});
                for (const auto& choice : line.choices) see({line, &choice});
            }
        }
    }
    for (int value = 0; value <= static_cast<int>(StoryLineType::GHOST); ++value) {
        const auto kind = static_cast<StoryLineType>(value);
        EXPECT_TRUE(kinds.contains(kind)) << storyLineTypeName(kind);
    }
    for (const auto& [name, holds] : kForms) EXPECT_TRUE(forms.contains(name)) << name;
}

}  // namespace
}  // namespace kav
