#pragma once

#include <string>

#include "platform/ui/Behaviour.h"

namespace kav {

class Button;
class GameManager;
class Image;
class Node;
class Text;

// A card of one story that a layout places for a fixed story: its next episode, its progress and a Play button
// that starts the episode as the library's does.
class StoryElementManager : public Behaviour {
public:
    explicit StoryElementManager(GameManager& game) : game_(game) {}

    Node* ticketIcon = nullptr;
    Image* progressImage = nullptr;
    Text* progressText = nullptr;
    Image* storyPosterImage = nullptr;
    Text* playButtonText = nullptr;
    Node* ComingSnBtnText = nullptr;
    Button* playButton = nullptr;
    Text* descriptionText = nullptr;
    std::string storyId;
    std::string ppath;

    void start() override;
    void setup();
    void playStory();
    void startChapter();
    void verifyUnlockingChapter();

private:
    GameManager& game_;
};

// A story card for `storyId` inside `parent`.
StoryElementManager& buildStoryCard(Node& parent, std::string storyId, GameManager& game);

}  // namespace kav
