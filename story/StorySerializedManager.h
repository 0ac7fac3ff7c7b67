#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/BackGroundInfo.h"
#include "core/CloudScriptCallInfo.h"
#include "core/ResourceType.h"
#include "core/player/ChoiceRewardCounter.h"
#include "core/player/PlayerBean.h"
#include "core/player/StoryReward.h"
#include "platform/data/Json.h"
#include "platform/media/Audio.h"
#include "platform/media/SkeletonData.h"
#include "platform/media/TextureAtlas.h"
#include "platform/media/Tween.h"
#include "platform/sched/Routine.h"
#include "platform/sched/TaskHandle.h"
#include "platform/services/BackendRecords.h"
#include "platform/shell/InputHolds.h"
#include "platform/ui/Behaviour.h"
#include "story/LinePresentation.h"
#include "story/data/SpeakerResolution.h"
#include "story/data/StoryDataStorageSerialized.h"
#include "story/data/StoryLineType.h"

namespace kav {

class Button;
class GameManager;
class RoutineGroup;
class Image;
class Node;
class SkeletonView;
class StoryCharacterCustomization;
class StoryLineComponent;
class Text;
struct ChapterFileLoad;
struct ChapterLoadPlan;
struct StageChange;

// The panel parts the story player drives, made by the panel builder.
struct StoryPanelParts {
    Image* bgImage = nullptr;
    Image* darkBackground = nullptr;
    StoryLineComponent* center = nullptr;
    Text* scorText = nullptr;
    Button* exitButton = nullptr;
    Image* progressBar = nullptr;
    StoryCharacterCustomization* characterCustomization = nullptr;
    StoryCharacterCustomization* nameCustomization = nullptr;
};

// The player of a downloaded chapter: loads the chapter folder, resumes where the player left, plays its nodes
// line by line on the centre panel and keeps the stage (background, music, speaker) in step with the lines.
class StorySerializedManager : public Behaviour {
public:
    StorySerializedManager(GameManager& game, StoryPanelParts parts);
    ~StorySerializedManager() override;

    void awake() override;
    void start() override;
    void onDestroy() override;

    // Loading.
    Routine openChapter();
    Routine buildStoryFromPersistenceData(std::string folderName);
    Routine LoadTextureByWeb(std::string path, std::string texturName, int index, bool isCharacterTexture,
                             bool isStaticCharacters);
    Routine loadMusicAsync(std::string path, std::string musicTitle);
    Routine retryDownloadingChapter();

    // Playback.
    void showNode(std::string title, int jumpIndex, bool startNode, bool returnToCharacterScreen);
    Routine showFirstLine(StoryLineSerialized line, bool returnToCharacterScreen);
    Routine showStoryLine(StoryLineSerialized line, bool firstLine, bool returnToCharacterScreen);
    void nextLine();
    void previousLine();
    void backToCharacterSelection();
    void reset();
    void nextNode(const std::string& nodeTitle, int jumpIndex);
    std::string replaceVariablesAndFormsInText(const std::string& text);

    // The stage.
    void setupCharacter(SetupCharacter character);
    Routine setupCharacterAsync(SetupCharacter character);
    void moveBackground(int direction);
    void fadeInOutBg();
    void resizeBackground();

    // What a rewarded choice earned, for the analytics of the after-choice treatment.
    struct Earned {
        std::int64_t cash = 0;
        std::int64_t diamonds = 0;
    };

    // Choices.
    void makeChoice(int index);
    void sendChoiceMakingService(const StoryChoiceSerialized& choice, int index, const std::string& id, int blockType,
                                 bool rewardBonus);
    void afterMakeChoiceTrtmnts(const StoryChoiceSerialized& choice, int index, const std::optional<Earned>& earned);
    void finishBlockProgression(int blockType, bool skillSuccess, int price, const std::optional<Earned>& earned);
    void updateScore(int valueToAdd);
    void registerStories(int genderCode);

    // Choice rewards.
    void getChoiceReward(int rewardType, const StoryChoiceSerialized& choice, int index, int blockType);
    Routine showChoiceRewardCoroutine(Json resultMap, StoryChoiceSerialized choice, int index, int blockType,
                                      bool path);
    Routine afterChoiceWithGiftTreatment(int gemsReward, StoryChoiceSerialized choice, int index);
    Routine showFlyingRewad(Node& from, std::int64_t flyingValue, ResourceType type);

    // Names and looks.
    void validateName(const std::string& name, const std::string& nextNodeId, const std::string& idVariable,
                      bool isDefault);
    void validateCharactereChoice(int index, const std::string& key);
    void afterCharacterChoiceTrtmnt(const StoryChoiceSerialized& choice, int index,
                                    const std::optional<Earned>& earned);
    // Keeps the pre-made character of option `index`, shown as `characterName`, and goes on to its next node.
    void commitPlayerCharacter(int index, const std::string& characterName);

    // The chapter's end.
    void finishStory();
    void failStory();
    void exit();

    // The chance draw, a whole number from 0 to 100; tests give their own.
    std::function<int()> drawPercent;

    bool hasSuccessExit() const;
    // "storyId: ..., storyChapter: ..., currentNodeName: ..., Exception details: " + what, after `stage`.
    std::string failureText(std::string_view stage, std::string_view what) const;
    // Whether the player bought or took this choice of the story before.
    bool choiceOwned(const StoryChoiceSerialized& choice) const;
    // The stage is ten units high, whatever the screen's shape: one unit in canvas units.
    float worldUnit() const;
    // The player's story variables and character picks: the player record's own maps for this story.
    TextMap& playerVariables();
    TextMap& playerCharacterChoices();

    // Loaded chapter.
    StoryDataStorageSerialized storyData;
    std::string ppath;
    StoryLineComponent* center = nullptr;
    Text* scorText = nullptr;
    Button* exitButton = nullptr;
    int chapterIndex = 0;
    std::map<std::string, BackGroundInfo> backgroundsMap;
    std::optional<std::map<std::string, Sprite>> staticImagesMap;
    std::map<std::string, AudioClip> musicBackgroundsMap;
    std::map<std::string, std::shared_ptr<const SkeletonData>> charactersMap;
    std::shared_ptr<const TextureAtlas> characterAtlas;
    std::vector<std::shared_ptr<const Picture>> characterTextures;
    int score = 0;
    int step = 0;
    int gems = 0;
    int currentLineIndex = 0;
    std::string playerName;
    TextMap choicesRecord;
    TextMap playerCharacterCondition;
    TextMap otherCharacterCondition;
    Image* progressBar = nullptr;
    int characterIdChosen = 0;
    std::string playerCharacterId;
    std::vector<std::pair<std::string, std::string>> playerCharacterIdByGender;
    bool buildDone = false;
    int currentJumpIndexLimit = 0;
    bool isTutorial = false;
    bool successExit = false;

    // Playback state.
    Image* bgImage = nullptr;
    bool backgroundResized = false;
    std::string currentNodeTitle;
    std::vector<StoryLineSerialized> currentNode;
    std::string currentNodeName;
    StoryLineComponent* currentPanel = nullptr;
    Button* backButton = nullptr;
    bool clickPermitted = true;
    std::string lastSkinName;
    std::string characterId = "-1";
    std::string oldcharacterTitle;
    bool isPremumBlock = false;
    std::string pcOutfitPrefix;
    std::string pcOutfitAlternativePrefix;
    std::int64_t dtdGemsSpent = 0;
    StoryCharacterCustomization* characterCustomization = nullptr;
    StoryCharacterCustomization* nameCustomization = nullptr;
    std::optional<AudioClip> bgMusicPlaying;
    TaskHandle textAnimationCoroutine;

    // Stage state.
    std::string currentCharacterName;
    SkeletonView* currentAnimation = nullptr;
    float kidSkeleTonYposition = -5.0f;
    float skeleTonYposition = -6.43f;
    Image* darkBackground = nullptr;
    bool characterChanging = false;

private:
    // The chapter played: S and C of the resume and score keys.
    std::string storyKey() const;
    std::string resumeKey() const;
    std::string scoreKey() const;
    const StoryState* storyState() const;
    std::string currentStoryId() const;
    std::string chapterFolderName() const;
    // A build that cannot go on: logged after `stage`, and the content error popup offers to fetch the chapter again.
    void failBuild(std::string_view stage, std::string_view what);
    void startLoads(const ChapterLoadPlan& plan, RoutineGroup& pages, RoutineGroup& backgroundsAndMusic);
    // The characters' atlas on the loaded pages, and the skeletons on it; why not, when they cannot be read.
    std::optional<std::string> takeCharacters(const std::filesystem::path& folder,
                                              const std::vector<ChapterFileLoad>& pageLoads,
                                              const std::optional<std::string>& atlasText);
    bool lastLineIsNameInput() const;
    void applyBackButtonRule();
    void setTapHints();
    // The steps of a line, in the order it plays them.
    void storeResumePoint(const StoryLineSerialized& line);
    void resetPanel(const StoryLineSerialized& line);
    void endChapter(bool fails);
    // Sets the stage for the line's speaker and gives the title it shows; none when the line cannot be staged.
    std::optional<std::string> stageSpeaker(const StoryLineSerialized& line, bool decision, bool backgroundFaded);
    void showLineText(const StoryLineSerialized& line, const LinePresentation& shown);
    void showLineMarks(const LinePresentation& shown);
    void endLine(const StoryLineSerialized& line, LineEnding ending, bool returnToCharacterScreen);
    void continueAction(const StoryLineSerialized& line);
    void restartProgress();
    void pickerAction(const StoryLineSerialized& line);
    // What the "choices" event tells of one resolved choice, exit or tap.
    struct ChoiceEvent {
        int option = 1;
        int spent = 0;
        int balance = 0;
        Earned earned = {};
        std::string nextBlock = {};
        bool premium = false;
        bool outfit = false;
        bool skill = false;
        bool nextBlockFirst = false;  // exits and character choices give the next block before the block's kind
    };
    void logChoicesEvent(const ChoiceEvent& event);
    void sendChoicesEvent(const std::string& nextBlock, bool exit);
    std::string storyType() const;
    void applyCharacterConditions();
    void showBackground(const std::string& bgId);
    void playLineMusic(const StoryLineSerialized& line);
    void setPlaying(StoryLineComponent& panel, bool shown);
    // The steps of the stage routine, in the order it takes them.
    void leaveStage(const std::string& characterName, const StageChange& change);
    void showStill(const std::string& characterName, bool replaces);
    void showSilhouette(const std::string& skin);
    void placeSkeleton(const std::shared_ptr<const SkeletonData>& data, bool kid);
    void hideSilhouettes();
    void enterStage(bool fromLeft);
    void dressSkeleton(SkeletonView& view, const SetupCharacter& c, const StageChange& change);
    void playEntrance(bool fromLeft);
    // The skin of `view` that shows `skin` of `characterName`; a missing one falls back, reported once.
    std::string skinToWear(const SkeletonView& view, const std::string& characterName, std::string skin);
    std::shared_ptr<const SkeletonData> skeletonOfKind(const std::string& kind) const;
    std::string genderOf(const std::string& characterName) const;
    std::shared_ptr<const SkeletonData> skeletonOf(const std::string& characterName) const;
    SpeakerContext speakerContext() const;
    void playLine(StoryLineSerialized line);
    void lockTaps();
    void releaseClipsAndPictures();
    const StoryChoiceSerialized* currentChoice(int index) const;
    const StoryLineSerialized* currentLine() const;
    int draw() const;
    // The story's chance-reward counter when it is this chapter's; otherwise a fresh one is stored and nullopt says so.
    std::optional<ChoiceRewardCounter> chapterRewardCounter();
    bool storyChoicesHold(const std::string& key) const;
    void choiceFailed(const CloudScriptResult& result, bool answered);
    void replaceStoryChoices(const Json& reply);
    void chargeChoice(int price);
    // The analytics payment of the choice at `index` of the current node.
    void reportChoicePayment(int index, int price);
    void storeScore();
    Json commonParameters() const;
    static std::optional<ChoiceRewardCounter> readRewardCounter(const Json& reply);
    // Starts the reward presentation when the reply grants one; false when it does not.
    bool presentChoiceReward(const Json& reply, const StoryChoiceSerialized& choice, int index, int blockType,
                             bool path);
    // Offers to boost a reward with a video; false, and the caller goes on at once, when no offer is made.
    bool offerBoost(int blockType, std::function<void()> continuation);
    std::string pendingRecordKey() const;
    // A reply to a call made while the chapter played; dropped when the panel is gone by the time it comes.
    CloudScriptAction whilePlaying(std::function<void(const CloudScriptResult&)> handler);
    std::function<void()> fetchNewStoriesCovers();
    void logNameEvents(const std::string& nextNodeId, bool isDefault);
    void logCharacterSelection(const StoryChoiceSerialized& choice, int index, const std::string& characterName);
    void persistNamedCharacter(const std::string& name, const std::string& recordKey);
    void onStoryResult(const CloudScriptResult& result);
    // The reward moves the player on to another story: it takes over the old one's cover and state.
    void adoptNextStory(StoryReward& reward, const std::string& oldId);
    void finishTutorial();

    GameManager& game_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::optional<std::string> playedStoryId_;
    std::optional<std::string> damagedPage_;  // why a texture page of the chapter could not be read
    Tween backgroundSlide_;
    Tween overlayFade_;
    Tween entranceSlide_;
    TaskHandle opening_;
    TaskHandle lineRoutine_;
    TaskHandle stageRoutine_;
    TaskHandle tapLock_;
    InputHolds::Hold tapHold_;  // tells a script to wait while the lock drops taps
    std::vector<Tween> punches_;
    bool choiceResolving_ = false;
    std::set<std::string> missingSkins_;  // reported already
};

}  // namespace kav
