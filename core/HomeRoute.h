#pragma once

#include <optional>
#include <string>

namespace kav {

// Where the game goes once the player is loaded.
struct HomeRoute {
    enum class Kind {
        FirstStoryDeeplink,  // no stories yet, a notification named the story to start with
        FirstChapter,        // no stories yet: the questionnaire, then the first chapter
        Questionnaire,       // the questionnaire once more, for a player who skipped it at the first run
        TutorialChapter,     // tutorial before step 3: back into the first chapter
        TutorialLibrary,     // tutorial: the library, with the arrow on `arrowFooterChild` when set
        Deeplink,            // the notification that opened the app decides
        Library,
    };
    Kind kind = Kind::Library;
    std::optional<int> arrowFooterChild;
    std::string storyId;  // for FirstStoryDeeplink
};

// What the routing reads: the player record, the stored tutorial state and the notification data.
struct HomeRouteInputs {
    bool hasStories = false;  // a stories map and a current story id other than ""
    bool tutorialOngoing = false;
    int onBoardingStep = -1;  // -1 when not stored
    bool hasNotificationData = false;
    std::optional<std::string> notificationStory;  // the "open_story" entry
    bool questionnaireSkipped = false;             // skipped at the first run, not asked again yet
};

HomeRoute chooseHomeRoute(const HomeRouteInputs& inputs);

}  // namespace kav
