#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameFixture.h"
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
        runtime.preferences().setInt("TutorialOngoing", 1);
        game().currentPlayer.currentStoryId = "STORY_X_0";
        ASSERT_FALSE(game().currentPlayer.storyOnBoardingLink.empty());
        ASSERT_TRUE(runToEnd(game().DownloadStoryFile(std::string(kChapter) + ".zip",
                                                      game().currentPlayer.storyOnBoardingLink, kChapter)));
    }

    void openChapter() {
        fetchChapter();
        ASSERT_TRUE(runToEnd(game().decompressChapter(std::string(kChapter) + ".zip", kChapter, true)));
        ASSERT_TRUE(driver.framesUntil([this] { return story() && story()->buildDone; }));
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
