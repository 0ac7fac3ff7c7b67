#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameFixture.h"
#include "core/utility/PreferenceKeys.h"
#include "platform/media/SilentAudio.h"
#include "platform/media/SkeletonView.h"
#include "platform/ui/Text.h"
#include "story/StorySerializedManager.h"

namespace kav::test {

inline constexpr const char* kPanel = "Game/MainPanel/StoriesPanel";
inline constexpr const char* kChapter = "STORY_X_0_1";

// The onboarding chapter, downloaded from the stand-in backend and opened the way the first start opens it.
struct StoryFixture : GameFixture {
    StoryFixture() {
        auto silent = std::make_unique<SilentAudio>();
        audio = silent.get();
        runtime.setAudio(std::move(silent));
    }

    static std::string at(std::string_view part) { return std::string(kPanel) + "/" + std::string(part); }

    StorySerializedManager* story() const {
        Node* panel = driver.find(kPanel);
        return panel ? panel->get<StorySerializedManager>() : nullptr;
    }

    void fetchChapter() {
        startGame();
        runtime.preferences().setInt(Utility::TUTORIAL_ON_GOING, 1);
        game().currentPlayer.currentStoryId = "STORY_X_0";
        ASSERT_FALSE(game().currentPlayer.storyOnBoardingLink.empty());
        ASSERT_TRUE(runToEnd(game().DownloadStoryFile(std::string(kChapter) + ".zip",
                                                      game().currentPlayer.storyOnBoardingLink, kChapter)));
    }

    // A new player's first run: the questionnaire, then the onboarding chapter.
    void openChapter() {
        backend->server().setNewPlayersStory("");
        onANewDevice();
        runtime.scene().build();
        driver.frames(1);
        answerQuestionnaire();
        ASSERT_TRUE(driver.framesUntil([this] { return story() && story()->buildDone; }));
        settle();
    }

    // A chapter of a story of the library, downloaded and opened as the chapter start would.
    void openLibraryChapter(const std::string& storyId) {
        startGame();
        runtime.preferences().deleteKey(Utility::TUTORIAL_ON_GOING);
        PlayerBean& player = game().currentPlayer;
        ASSERT_TRUE(player.storiesState && player.storiesState->contains(storyId));
        player.currentStoryId = storyId;
        const StoryState& state = player.storiesState->at(storyId);
        const std::string folder = storyId + "_" + std::to_string(state.chapterId);
        game().currentChapterName = state.chapterData.fileName;
        ASSERT_TRUE(runToEnd(
            game().DownloadStoryFile(state.chapterData.fileName + ".zip", state.chapterData.downloadLink, folder)));
        ASSERT_TRUE(runToEnd(game().decompressChapter(state.chapterData.fileName + ".zip", folder, true)));
        ASSERT_TRUE(driver.framesUntil([this] { return story() && story()->buildDone; }));
        settle();
    }

    // Taps on until the chapter stands at `line` of `node`; false when it does not get there.
    bool tapUntil(const std::string& node, int line) {
        for (int taps = 0; taps < 20; ++taps) {
            const StorySerializedManager* playing = story();
            if (playing == nullptr) return false;
            if (playing->currentNodeName == node && playing->currentLineIndex == line) return true;
            if (driver.tap(at("Center/NextLineButton")) != TapResult::Tapped) return false;
            settle();
        }
        return false;
    }

    // Waits for the backend's answer to what was just sent.
    void replied() {
        ASSERT_TRUE(driver.framesUntil([this] { return !driver.visible("Game/LoadingScreen"); }));
        settle();
    }

    // Lets the line's stage, its typing and the tap lock run out.
    void settle() { driver.advance(1.5); }

    void tapStory() {
        ASSERT_EQ(driver.tap(at("Center/NextLineButton")), TapResult::Tapped);
        settle();
    }

    void pick(const char* picker, const char* button) {
        ASSERT_EQ(driver.tap(at(std::string(picker) + "/" + button)), TapResult::Tapped) << picker << "/" << button;
        settle();
    }

    // Validates the option the picker shows and confirms it with a tap, as a line with several options asks.
    void chooseOption(const char* validate = "TextPanel/Validate") {
        pick("CharacterCustomization", validate);
        pick("CharacterCustomization", "TapButton");
    }

    void typeName(std::string_view text) {
        ASSERT_EQ(driver.tap(at("NameCustomization/NameField")), TapResult::Tapped);
        ASSERT_TRUE(driver.type(text));
    }

    std::string dialogue() const { return driver.text(at("Center/TextHolder/LineText")).value_or(""); }
    std::string narration() const { return driver.text(at("Center/SystemTextHolder/SystemLineText")).value_or(""); }
    std::string speaker() const { return driver.text(at("Center/TextHolder/TitleBand/Title")).value_or(""); }
    SkeletonView* character() const {
        Node* view = driver.find(at("Center/CharacterHolder/SkeletonHolder/Skeleton"));
        return view ? view->get<SkeletonView>() : nullptr;
    }

    SilentAudio* audio = nullptr;
};

}  // namespace kav::test
