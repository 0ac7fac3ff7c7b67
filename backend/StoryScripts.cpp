#include "backend/StoryScripts.h"

#include <algorithm>

#include "backend/AdReward.h"
#include "backend/CardRewards.h"
#include "backend/ContentFiles.h"
#include "backend/PlayerGoals.h"
#include "backend/StoryRecord.h"
#include "backend/Wallet.h"

namespace kav {
namespace {

// A finished chapter pays a base and a point for each skill and good answer it could have given; a paid
// choice gives a gem back, and the last chapter of a story a ticket.
constexpr std::int64_t kChapterCash = 500;
constexpr std::int64_t kCashPerSkill = 150;
constexpr std::int64_t kCashPerGoodAnswer = 100;
constexpr std::int64_t kChapterGems = 1;
constexpr std::int64_t kStoryTickets = 1;
constexpr std::int64_t kTicketInDiamonds = 4;

struct ChapterCounts {
    std::int64_t paidChoices = 0;
    std::int64_t skillChoices = 0;
    std::int64_t goodAnswers = 0;
};

std::int64_t countArgument(const Json& argument, std::string_view name, int most) {
    const Json* member = findMember(argument, name);
    return std::clamp<std::int64_t>(member ? readIntLenient(*member).value_or(0) : 0, 0, most);
}

const CatalogueStory* catalogueStory(const StoryCatalogue& catalogue, const std::string& storyId) {
    const auto found = std::ranges::find(catalogue.stories(), storyId, &CatalogueStory::storyId);
    return found == catalogue.stories().end() ? nullptr : &*found;
}

// What the client claims for the chapter, capped by what its document could give: the paid choices by those
// recorded in it. Without a document nothing counts.
ChapterCounts cappedCounts(ScriptCall& call, const std::string& storyId, int chapter) {
    const ChapterChoices* choices = call.documents.chapter(storyId, chapter);
    if (!choices) return {};
    const Json recorded = recordMap(call.player.record, "storyChoices")[storyId];
    return {countArgument(call.argument, "choiceGemsNumber", choices->pricedAmong(recorded)),
            countArgument(call.argument, "choiceSkill", choices->skillLines()),
            countArgument(call.argument, "goodAnswers", choices->characterLines())};
}

// The story moves on to its next chapter, locked until it is paid for. After its last one the chapter is one past
// the count: nothing is left to play, and the last chapter's data stays for the library to describe it.
void advance(Json& state, const CatalogueStory& story, int chapter, std::int64_t nowMs) {
    const int chapters = static_cast<int>(story.chapters.size());
    state["chapterId"] = chapter + 1;
    if (chapter < chapters) state["chapterData"] = chapterData(story, chapter + 1);
    state["storyCompleted"] = chapter >= chapters;
    state["chapterCount"] = chapters;
    state["chapterUnlocked"] = false;
    state["lastTimeRead"] = nowMs;
}

// Finishes the chapter the player is at in "currentStoryId" and answers the chapter's reward, already credited: the
// cash, gems and tickets above and the chapter's card with its social points (CardRewards.h).
ScriptResult getStoryResult(ScriptCall& call) {
    Json& record = call.player.record;
    const std::string storyId = textMember(call.argument, "currentStoryId");
    const CatalogueStory* story = catalogueStory(call.catalogue, storyId);
    Json* state = storyState(record, storyId);
    if (!story || !state) return std::unexpected("getStoryResult: the player has no story \"" + storyId + "\"");
    const int chapter = chapterOf(*state);
    if (chapter < 1 || chapter > static_cast<int>(story->chapters.size()))
        return std::unexpected("getStoryResult: " + storyId + " has no chapter to finish");
    const ChapterCounts counts = cappedCounts(call, storyId, chapter);
    advance(*state, *story, chapter, call.nowMs);
    const bool storyFinished = (*state)["storyCompleted"] == true;

    const std::int64_t cash =
        kChapterCash + kCashPerSkill * counts.skillChoices + kCashPerGoodAnswer * counts.goodAnswers;
    const std::int64_t gems = kChapterGems + counts.paidChoices;
    const std::int64_t tickets = storyFinished ? kStoryTickets : 0;
    earn(record, "CS", cash);
    earn(record, "GM", gems);
    earn(record, "TK", tickets);
    if (auto looks = textMap(findMember(call.argument, "characterChoices")))
        storyMap(record, "storyCharacterChoices", storyId) = std::move(*looks);
    const std::int64_t chaptersCompleted = integerMember(record, "chaptersCompleted") + 1;
    record["chaptersCompleted"] = chaptersCompleted;
    record["currentStoryId"] = storyId;
    Json card = rewardCard(record, tableCard(call.cards, chaptersCompleted), call.cards);
    const auto& goals = goalTable();
    const bool goalReached = goals && advanceGoal(record, *goals, "chapter", 1);

    Json reward = {{"gems", gems},
                   {"tickets", tickets},
                   {"cash", cash},
                   {"level", record["level"]},
                   {"card", std::move(card)},
                   {"storiesState", recordMap(record, "storiesState")},
                   {"chaptersCompleted", record["chaptersCompleted"]},
                   {"goalAchievedInfo", goalReached ? "chapter" : ""},
                   {"currentStoryId", storyFinished ? "" : storyId},
                   {"deleteSharedStoryId", false},
                   {"storyChoices", recordMap(record, "storyChoices")},
                   {"storyCharacterVariations", recordMap(record, "storyCharacterVariations")},
                   {"storyCharacterChoices", recordMap(record, "storyCharacterChoices")}};
    makeContentAddressesAbsolute(reward, call.contentBase);
    offerAdBonus(record, AdBonusKind::ChapterEnd, {kAdRewardDiamonds});
    return reward;
}

// The chapter must be unlocked again before it is replayed.
ScriptResult failStory(ScriptCall& call) {
    Json* state = storyState(call.player.record, textMember(call.argument, "currentStoryId"));
    if (!state) return Json{{"status", "failed"}};
    (*state)["chapterUnlocked"] = false;
    return Json{{"status", "succeeded"}};
}

// The chapter the player is at, paid when it must be: a ticket, or without one the four diamonds the game took for
// it. The client's "Amount" is not read: a chapter costs one ticket.
ScriptResult unlockChapter(ScriptCall& call) {
    Json& record = call.player.record;
    Json* state = storyState(record, textMember(call.argument, "currentStoryId"));
    if (!state) return Json{{"status", "failed"}};
    const Json* unlocked = findMember(*state, "chapterUnlocked");
    if (!hasChapterLeft(*state)) return Json{{"status", "failed"}};
    const Json* payant = findMember(*state, "allChaptersPayant");
    const bool paid = !(unlocked && *unlocked == true) && (chapterOf(*state) != 1 || (payant && *payant == true));
    if (paid) {
        if (balance(record, "TK") >= 1)
            spend(record, "TK", 1, call.nowMs);
        else if (balance(record, "GM") >= kTicketInDiamonds)
            spend(record, "GM", kTicketInDiamonds, call.nowMs);
        else
            return Json{{"status", "failed"}};
    }
    (*state)["chapterUnlocked"] = true;
    (*state)["lastTimeRead"] = call.nowMs;
    return Json{
        {"status", "succeeded"},
        {"lastTimeRead", call.nowMs},
        {"playerData",
         {{"Balance", balance(record, "TK")}, {"VirtualCurrencyRechargeTimes", rechargeTimes(record, call.nowMs)}}}};
}

// The onboarding's answer about the player, and the stories the player starts with. Asked again in the game of a
// player who skipped it, the answer is only kept: the stories are the player's already.
ScriptResult completeFirstPlayerData(ScriptCall& call) {
    Json& record = call.player.record;
    const Json* sex = findMember(call.argument, "sexChosen");
    const Json* skip = findMember(call.argument, "skip");
    const Json* inGame = findMember(call.argument, "inGame");
    const bool again = inGame && *inGame == true;
    const bool female = sex && readIntLenient(*sex) == 1;
    const bool skipped = skip && *skip == true;
    record["playerSex"] = skipped ? (again ? "skipped_2" : "skipped") : female ? "female" : "male";
    if (again) return Json{{"status", "successful"}};
    // The split test may put a player on chest rewards; a player the settings put there stays.
    if (const Json* chest = findMember(call.argument, "getStoryRewardsByChest"); chest && *chest == true)
        record["getStoryRewardsByChest"] = true;
    // The player begins with the story a link named, or else the catalogue's first.
    const std::string asked = textMember(call.argument, "story");
    if (!asked.empty() && storyState(record, asked) != nullptr)
        record["currentStoryId"] = asked;
    else if (textMember(record, "currentStoryId").empty() && !call.catalogue.stories().empty())
        record["currentStoryId"] = call.catalogue.stories().front().storyId;
    const Json* covers = findMember(record, "storiesFeaturedCover");
    Json result = {{"status", "successful"},
                   {"storiesState", recordMap(record, "storiesState")},
                   {"currentStoryId", textMember(record, "currentStoryId")},
                   {"storiesFeaturedCover", covers && covers->is_array() ? *covers : Json::array()}};
    makeContentAddressesAbsolute(result, call.contentBase);
    return result;
}

}  // namespace

void addStoryScripts(ScriptRegistry& registry) {
    registry.add("completeFirstPlayerData", completeFirstPlayerData);
    registry.add("getStoryResult", getStoryResult);
    registry.add("failStory", failStory);
    registry.add("unlockChapter", unlockChapter);
}

}  // namespace kav
