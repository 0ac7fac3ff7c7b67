#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/BackGroundInfo.h"
#include "core/KAVMonoBehaviour.h"
#include "core/player/StoryState.h"
#include "library/testtool/TestStory.h"
#include "library/testtool/TestToolSettings.h"
#include "platform/data/Sprite.h"
#include "platform/sched/Routine.h"

namespace kav {

class Image;
class Node;
class Runtime;
class ScrollView;
class Text;
class TestStoryCoverScroller;

// The views of the story test tool, made by its screen builder.
struct TestToolParts {
    TestStoryCoverScroller* newStoryScroller = nullptr;
    ScrollView* globalScroll = nullptr;
    Node* newStoryContainer = nullptr;
    Node* storyPopup = nullptr;
    Image* popImage = nullptr;
    Node* gridContent = nullptr;
    Text* chapterLink = nullptr;  // what the last chapter button tapped names
    Text* status = nullptr;       // what the tool is doing, or why it could not
};

// The story test tool: every story prepared for testing on the backend, fetched through the server interface as
// the fixed test player with the developer key, with its cover (cached like the library's) and its chapters.
class TestStoriesManager : public KAVMonoBehaviour {
public:
    static TestStoriesManager* Instance;

    TestStoriesManager(Runtime& runtime, TestToolSettings settings, TestToolParts parts);
    ~TestStoriesManager() override;

    void awake() override;
    // The stories, then their covers, then the list.
    void start() override;

    void showStoryPop(const std::string& storyID);
    void closeStoryPop();
    // Names the chapter's archive; the tool neither downloads nor plays it.
    void showChapterPop(int index);

    // The loaded cover of a story, or null.
    const Sprite* coverOf(const std::string& storyId) const;
    // The story's title, or its id when it has none.
    std::string titleOf(const std::string& storyId) const;

    TestStoryCoverScroller* newStoryScroller = nullptr;
    ScrollView* globalScroll = nullptr;
    Node* newStoryContainer = nullptr;
    std::map<std::string, TestStory> allStories;
    std::map<std::string, BackGroundInfo> allCovers;
    std::filesystem::path ppath;
    std::vector<StoryState> allStoryStates;
    Node* storyPopup = nullptr;
    Image* popImage = nullptr;
    Node* gridContent = nullptr;
    Text* chapterLink = nullptr;
    Text* status = nullptr;
    std::string currentStoryId;

private:
    Routine startTool();
    Routine fetchStories();
    Routine fetchCover(std::string storyId, TestStory story);
    void loadCover(const std::string& storyId, const TestStory& story);

    Runtime& runtime_;
    TestToolSettings settings_;
};

}  // namespace kav
