#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/media/Audio.h"
#include "platform/media/Easing.h"
#include "platform/media/Tween.h"
#include "platform/sched/Routine.h"
#include "platform/sched/TaskHandle.h"
#include "platform/ui/Behaviour.h"
#include "story/data/StoryDataStorage.h"

namespace kav {

class Button;
class Image;
class Node;
class SkeletonView;
class StoryCharacterCustomization;
class StoryLineComponent;

// The screen parts the built-in player drives, made by its screen builder.
struct BuiltInStoryParts {
    Image* bgImage = nullptr;
    StoryLineComponent* right = nullptr;
    StoryLineComponent* left = nullptr;
    StoryLineComponent* center = nullptr;
    StoryCharacterCustomization* characterCustomization = nullptr;
    StoryCharacterCustomization* nameCustomization = nullptr;
    Button* tapButton = nullptr;
    Button* backButton = nullptr;
    Image* progressBar = nullptr;
};

// The player of a story built into the game: its nodes line by line on three dialogue panels, backgrounds and music
// by index, a skeletal speaker, the face, outfit and name pickers and choices that lead on by node index. Score and
// choices stay in memory; nothing is sent or stored. Indices the story gets wrong are skipped, or clamped where a
// line must be shown.
class StoryManager : public Behaviour {
public:
    StoryManager(StoryDataStorage story, BuiltInStoryParts parts);

    // Parks the side panels off screen and the centre panel in the middle.
    void awake() override;
    // The story begins with its first node.
    void start() override;

    void startStory();
    void nextLine();
    void previousLine();
    void makeChoice(int index);
    void validateCharactereChoice(int index, const std::string& key);
    void validateName(const std::string& name, int nextNodeId);
    void nextNode(int nodeIndex, int jumpIndex);
    void showNode(int index, int jumpIndex);
    // The built-in story has no end of its own to report.
    void exit() {}

    // Panel moves, all over `time` with `easeType`.
    void showRight();
    void hideRight();
    void showLeft();
    void hideLeft();
    void showCenter();
    void hideCenter();
    // Hides whichever panel is current.
    void hidePrevious();
    static void setChildrenAlpha(Node& t, float alpha);
    // The speaker's title and the line's typed text on `panel`.
    static void showText(StoryLineComponent& panel, const std::string& title, const std::string& text);

    // The line on screen, or null past the story's end.
    const StoryLine* currentLine() const;

    StoryDataStorage storyData;
    Image* bgImage = nullptr;
    StoryLineComponent* right = nullptr;
    StoryLineComponent* left = nullptr;
    StoryLineComponent* center = nullptr;
    StoryCharacterCustomization* characterCustomization = nullptr;
    StoryCharacterCustomization* nameCustomization = nullptr;
    float width = 0;   // half the visible width, in stage units
    float hight = 5;   // half the visible height: the stage is ten units high
    float aspRatio = 0;
    float xfrom = 0;   // x of a side panel parked off screen
    float time = 0.5f;
    float xTo = 0.65f;
    Ease easeType = Ease::CubicIn;
    int currentNodeIndex = -1;
    int currentLineIndex = -1;
    const StoryNode* currentNode = nullptr;
    std::map<std::string, std::string> playerCharacterChoices;  // "FACE" and "OUTFIT"
    std::string playerName;
    int currentChacacterId = -1;
    std::string currentExpression;
    StoryLineComponent* currentPanel = nullptr;
    int score = 0;
    std::map<std::string, std::string> choicesRecord;  // lower-cased id -> id
    Button* tapButton = nullptr;
    Button* backButton = nullptr;
    Image* progressBar = nullptr;
    // The clip this player started, so a line that names it again lets it play on.
    std::optional<AudioClip> bgMusicPlaying;

private:
    Routine showLine(int nodeIndex, int lineIndex);
    void playLineMusic(const StoryLine& line);
    void showBackground(int bgId);
    void showLineText(const StoryLine& line, bool withChoices);
    void setupCharacter(StoryLineComponent& panel, int characterId, const std::string& expression);
    Routine dressPlayerCharacter(StoryLineComponent* panel);
    void addToScore(const StoryChoice& choice);
    void record(const StoryChoice& choice);
    // The node after the current one for a negative index.
    int nodeOrFollowing(int nodeIndex) const;
    // canvas units in one stage unit
    float unit() const;
    void moveSide(StoryLineComponent& panel, float toUnits, float fromAlpha, float toAlpha, bool hideAtEnd);

    Tween rightMove_;
    Tween leftMove_;
    Tween centerScale_;
    TaskHandle lineRoutine_;
    TaskHandle dressRoutine_;
};

}  // namespace kav
