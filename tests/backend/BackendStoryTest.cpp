/*
 * Plays through a story as the client would: choices, name and looks, chance rewards, chapter
 * results and the first questions to a new player. The fixture writes a document for chapter 1
 * before the server is set up, and the tests then make claims through cloud scripts and compare
 * the player's record and wallet with what that document allows. A new player has 20 gems, 5000
 * cash and 3 tickets, the start of the sums below. Tables of steps mostly run on one player, so a
 * row builds on those before it.
 */
#include <functional>

#include "backend/AdReward.h"
#include "backend/PlayerStore.h"
#include "platform/data/Files.h"
#include "tests/backend/BackendFixture.h"

namespace kav::test {
namespace {

constexpr const char* kStory = "STORY_B_LIGHTHOUSE";

// Chapter 1 of the story as the backend reads it: record keys "ch_1_tea_node" (price 12), "ch_1_gift_node"
// (gift 3), "ch_1_flare_node" (price 30), "ch_1_face_node" (price 5), the free "ch_1_kept" ("save") and
// "ch_1_ch_1_again" (price 2: a next node that starts with "ch_" is prefixed all the same); three lines can score
// a skill point, one a good answer.
constexpr const char* kChapterOne = R"({"storyNodes": {
  "start": [{"type": "DECISIVE", "choices": [
      {"id": "ask", "value": "1", "nextNodeId": "why"},
      {"id": "tea", "value": "0", "price": 12, "nextNodeId": "tea_node"},
      {"id": "gift", "value": "0", "gemsGift": 3, "nextNodeId": "gift_node"}]}],
  "pricey": [{"type": "REGULAR"}, {"type": "DECISIVE", "choices": [
      {"id": "flare", "value": "2", "price": 30, "nextNodeId": "flare_node"},
      {"id": "wait", "value": "0", "nextNodeId": "dark"}]}],
  "looks": [{"type": "face", "choices": [
      {"id": "face_a", "value": "0", "nextNodeId": "next"},
      {"id": "face_b", "value": "1", "price": 5, "nextNodeId": "face_node"}]}],
  "keep": [{"type": "DECISIVE", "choices": [
      {"id": "keep_it", "value": "0", "action": "save", "nextNodeId": "kept"},
      {"id": "drop_it", "value": "0", "nextNodeId": "dropped"}]}],
  "again": [{"type": "DECISIVE", "choices": [
      {"id": "again", "value": "0", "price": 2, "nextNodeId": "ch_1_again"}]}]}})";

class BackendStory : public BackendFixture {
protected:
    // Runs before SetUp, so the content directory and the document are in place before the base
    // fixture is set up. Only chapter 1 gets a document, which the chapter result test relies on
    // when it reaches chapter 2.
    BackendStory() {
        settings.contentDirectory = folder.path() / "content";
        makeFolders(*settings.contentDirectory / "documents");
        writeFileAtomic(*settings.contentDirectory / "documents" / "STORY_B_LIGHTHOUSE_1.json", kChapterOne);
    }

    void SetUp() override {
        BackendFixture::SetUp();
        const Answer answer = login("story-player");
        ticket = answer.data().value("SessionTicket", "");
        playFabId = answer.data().value("PlayFabId", "");
    }

    // Builds an ordinary choice that claims no cost and no gift and, with blocType -1, asks for no
    // chance reward. The fields in "more" replace those of the same name, so a test states just
    // what differs.
    Json choice(const std::string& key, Json more = Json::object()) const {
        Json argument = {{"storyId", kStory}, {"choiceId", key}, {"gemsCost", 0},
                         {"gift", 0},         {"blocType", -1},  {"bonus", false}};
        argument.update(more);
        return argument;
    }

    Json player() const { return result(ticket, "getPlayer"); }

    // Changes the player's stored record behind the server's back, as an older server would have left it.
    void editRecord(const std::function<void(Json&)>& edit) const {
        // Opens the same database file a second time, beside the server's own access to it. The
        // change has to be saved before the next script call reads the record.
        auto store = PlayerStore::open(folder.path() / "backend.sqlite3");
        ASSERT_TRUE(store) << store.error();
        auto account = store->find(playFabId);
        // Two things are checked: that the lookup itself worked, and that it found an account. A
        // failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(account && *account);
        edit((*account)->record);
        ASSERT_TRUE(store->save(**account));
    }
    std::int64_t gems() const { return player()["virtualCurrency"]["GM"].get<std::int64_t>(); }

    std::string ticket;
    std::string playFabId;
};

TEST_F(BackendStory, ChoicesCostWhatTheDocumentSays) {
    struct Step {
        const char* key;
        int claimedCost;
        int claimedGift;
        const char* status;
        int gemsAfter;
    };
    // The order matters, since the balance runs on from row to row: 20 - 12 = 8 for the tea, 8 + 3
    // = 11 with the gift, and 11 - 2 = 9 at the end. The flare at 30 is tried with 11 gems and
    // must change nothing.
    const Step steps[] = {
        {"ch_1_tea_node", 0, 0, "succeeded", 8},      // the document's price, whatever the claim
        {"ch_1_tea_node", 12, 0, "succeeded", 8},     // bought before: free
        {"ch_1_gift_node", 0, 100, "succeeded", 11},  // the document's gift
        {"ch_1_gift_node", 0, 3, "succeeded", 11},    // paid once
        {"ch_1_flare_node", 1, 0, "failed", 11},      // 30 is more than the player has
        {"ch_1_unknown", 50, 50, "succeeded", 11},    // unknown to the document: free
        {"ch_1_kept", 0, 0, "succeeded", 11},         // a free "save" choice
        {"ch_1_ch_1_again", 0, 0, "succeeded", 9},    // the key the client sends for the next node "ch_1_again"
    };
    for (const Step& step : steps) {
        const Json answer = result(ticket, "persistPlayerChoice",
                                   choice(step.key, {{"gemsCost", step.claimedCost}, {"gift", step.claimedGift}}));
        EXPECT_EQ(answer["status"], step.status) << step.key;
        EXPECT_EQ(gems(), step.gemsAfter) << step.key;
        const bool recorded = answer["status"] == "succeeded";
        // A choice that could not be paid for must not be recorded either, or it would count as
        // bought and be free the next time.
        EXPECT_EQ(player()["storyChoices"][kStory].contains(step.key), recorded) << step.key;
        if (recorded) {
            EXPECT_EQ(answer["storyChoices"][kStory][step.key], step.key);
        }
    }
}

TEST_F(BackendStory, RefusesChoicesItCannotPlace) {
    // In order: an unknown story, a story id that is a number, an empty choice id, an unknown
    // typeChoice, a name form with an empty name, and no argument at all. They are answered with
    // the status "failed", not with a script error.
    const Json refused[] = {
        choice("ch_1_ask", {{"storyId", "STORY_NOT_THERE"}}),
        choice("ch_1_ask", {{"storyId", 3}}),
        choice(""),
        choice("ch_1_ask", {{"typeChoice", "somethingElse"}}),
        {{"storyId", kStory}, {"choiceId", "playername"}, {"typeChoice", "characterName"}, {"infoToRegister", ""}},
        Json(),
    };
    for (const Json& argument : refused) EXPECT_EQ(result(ticket, "persistPlayerChoice", argument)["status"], "failed");
    // One check after all the refusals shows that none of them left an entry behind.
    EXPECT_EQ(player()["storyChoices"], Json::object());
}

class BackendStoryDefaultPrice : public BackendStory {
protected:
    // The base constructors have run by now and SetUp has not, so the title file is named in the
    // settings in time. The price is written as a string, and the server has to read a number from
    // it.
    BackendStoryDefaultPrice() {
        settings.titleDataFile = folder.write("title.json", R"({"config": {"defaultStoryGemsPrice": "3"}})");
    }
};

TEST_F(BackendStoryDefaultPrice, TheTitlePriceReplacesEveryPrice) {
    // The tea costs 3 and not 12, so 20 becomes 17; the flare costs 3 and not 30, so 17 becomes
    // 14. The free choice stays free, as the title's price takes the place of a price but does not
    // create one.
    for (const auto& [key, gemsAfter] : {std::pair{"ch_1_tea_node", 17}, {"ch_1_flare_node", 14}, {"ch_1_kept", 14}}) {
        EXPECT_EQ(result(ticket, "persistPlayerChoice", choice(key))["status"], "succeeded") << key;
        EXPECT_EQ(gems(), gemsAfter) << key;
    }
}

TEST_F(BackendStory, NameFormKeepsTheNameAndTheLooks) {
    const Json looks = {{"OUTFIT", "oilskin"}, {"characterIdChosen", "2"}};
    // With typeChoice "characterName" the text goes under the choice's id in
    // storyCharacterVariations, and the looks go into storyCharacterChoices. The gender is null
    // here, and the form must be accepted all the same.
    const Json answer = result(ticket, "persistPlayerChoice",
                               {{"storyId", kStory},
                                {"choiceId", "playername"},
                                {"typeChoice", "characterName"},
                                {"infoToRegister", "Mira"},
                                {"characterChoices", looks},
                                {"idChrctr", "ch_1_player_f_02"},
                                {"gender", nullptr}});
    EXPECT_EQ(answer["status"], "succeeded");
    EXPECT_EQ(answer["storyCharacterVariations"][kStory]["playername"], "Mira");
    EXPECT_EQ(answer["storyCharacterChoices"][kStory], looks);
    const std::string content = "http://127.0.0.1:" + std::to_string(port) + "/content/";
    EXPECT_EQ(answer["storiesState"][kStory]["chapterData"]["downloadLink"],
              content + "chapters/STORY_B_LIGHTHOUSE_1.zip");
    EXPECT_EQ(answer["storiesFeaturedCover"].size(), 2u);
    EXPECT_EQ(player()["storyCharacterVariations"][kStory]["playername"], "Mira");

    // Naming the character in a story does not count as choosing a display name; that flag is set
    // by its own script.
    EXPECT_EQ(player()["displayNameChosen"], false);
    result(ticket, "persistDisplayNameChoice");
    EXPECT_EQ(player()["displayNameChosen"], true);
}

TEST_F(BackendStory, LooksFormKeepsTheLooksAndChargesTheDocument) {
    const Json looks = {{"FACE", "face_b"}};
    // This form has no typeChoice, so it is handled as a choice with a price, and looks are kept
    // along with it. The claimed cost is 0, yet the document's 5 gems are taken.
    const Json answer = result(ticket, "persistPlayerChoice",
                               {{"storyId", kStory},
                                {"choiceId", "ch_1_face_node"},
                                {"gemsCost", 0},
                                {"characterChoices", looks},
                                {"blocType", 1}});
    EXPECT_EQ(answer["status"], "succeeded");
    EXPECT_TRUE(answer["storyChoices"][kStory].contains("ch_1_face_node"));
    EXPECT_EQ(answer["storyCharacterChoices"][kStory], looks);
    // The chance reward that comes with the choice may itself hold gems, so the sum adds whatever
    // the answer reports: 20 - 5 = 15 plus the reward.
    EXPECT_EQ(gems(), 20 - 5 + answer["choiceRewardResult"]["gemsReward"].get<int>());
    EXPECT_EQ(answer["choiceRewardResult"]["status"], "succeeded");
    // A blocType of 1 is counted under gemsChoices, and the other two counters stay at 0.
    EXPECT_EQ(answer["choiceRewardResult"]["choiceRewardCounter"],
              Json({{"chapterIndex", 1}, {"neutralChoices", 0}, {"skillChoices", 0}, {"gemsChoices", 1}}));
}

// Two chance rewards of each kind per chapter, whether asked for alone or with a recorded choice.
TEST_F(BackendStory, ChanceRewardsAreCountedPerKind) {
    result(ticket, "persistPlayerChoice", choice("ch_1_ask"));  // makes the story current
    struct Step {
        const char* key;  // with persistPlayerChoice; nullptr: getChoiceReward
        int blocType;
        bool granted;
    };
    // Kind 0 is used up by one reward asked for alone and one that came with "ch_1_a", so the next
    // two tries get nothing. Kind 2 still has its own two. Kind 1 is refused without a choice, and
    // also with "ch_1_c", which the document does not know and which is therefore not a paid
    // choice.
    const Step steps[] = {
        {nullptr, 0, true},   {"ch_1_a", 0, true},  {nullptr, 0, false}, {"ch_1_b", 0, false},
        {nullptr, 2, true},   {nullptr, 2, true},   {nullptr, 2, false}, {nullptr, 1, false},
        {nullptr, -1, false}, {"ch_1_c", 1, false},  // premium only for a paid choice
    };
    for (const Step& step : steps) {
        const std::int64_t cashBefore = player()["virtualCurrency"]["CS"];
        Json reward;
        if (step.key) {
            reward = result(ticket, "persistPlayerChoice", choice(step.key, {{"blocType", step.blocType}}));
            // The answer may carry no reward at all; it then becomes null here, and the checks
            // below read null as not granted.
            reward = reward.value("choiceRewardResult", Json());
        } else {
            reward = result(ticket, "getChoiceReward", {{"blocType", step.blocType}});
            // A refused request still succeeds as a call. What tells the two apart is the
            // counter's chapterIndex, which is 1 for a granted reward, and the cash.
            EXPECT_EQ(reward["status"], "succeeded");
        }
        const int chapter = reward.is_null() ? 0 : reward["choiceRewardCounter"]["chapterIndex"].get<int>();
        EXPECT_EQ(chapter == 1, step.granted) << (step.key ? step.key : "") << " " << step.blocType;
        const std::int64_t cash = reward.is_null() ? 0 : reward["cashReward"].get<std::int64_t>();
        // A granted reward holds some cash, whatever else is in it, and a refused one holds none.
        EXPECT_EQ(step.granted, cash > 0);
        EXPECT_EQ(player()["virtualCurrency"]["CS"], cashBefore + cash);
    }
}

TEST_F(BackendStory, ChapterResultAdvancesAndCapsTheClaims) {
    // Bought before the first result so that the record holds one paid choice. The claim of 50 is
    // then cut to that number, and the gems start at 20 - 12 = 8.
    result(ticket, "persistPlayerChoice", choice("ch_1_tea_node"));  // the one paid choice: 8 gems left
    struct Step {
        int claimed;  // choiceGemsNumber, choiceSkill and goodAnswers
        int cash, gems, tickets;
        int chapterId;
        bool completed;
        const char* currentStoryId;
    };
    // A claim of -5 must not take anything away: the second result pays the plain 500. After the
    // first row the wallet is 6050 cash, 10 gems and 3 tickets, after the second 6550, 11 and 4.
    const Step steps[] = {
        // capped at 1 paid choice, 3 skill lines, 1 look: 500 + 3 * 150 + 1 * 100
        {50, 1050, 2, 0, 2, false, kStory},
        // chapter 2 has no document, so nothing counts; the story ends with a ticket, one chapter past its count
        {-5, 500, 1, 1, 3, true, ""},
    };
    std::int64_t cash = 5000, gems = 8, tickets = 3;
    for (const Step& step : steps) {
        const Json reward = result(ticket, "getStoryResult",
                                   {{"choiceGemsNumber", step.claimed},
                                    {"choiceSkill", step.claimed},
                                    {"goodAnswers", step.claimed},
                                    {"characterChoices", {{"OUTFIT", "oilskin"}}},
                                    {"currentStoryId", kStory}});
        // These fields have to be in the answer in both cases, also when the story has just ended.
        for (const char* key : {"gems", "tickets", "cash", "level", "card", "storiesState", "chaptersCompleted",
                                "goalAchievedInfo", "currentStoryId", "deleteSharedStoryId", "storyChoices",
                                "storyCharacterVariations", "storyCharacterChoices"})
            EXPECT_TRUE(reward.contains(key)) << key;
        EXPECT_EQ(reward["cash"], step.cash);
        EXPECT_EQ(reward["gems"], step.gems);
        EXPECT_EQ(reward["tickets"], step.tickets);
        EXPECT_EQ(reward["currentStoryId"], step.currentStoryId);
        const Json& state = reward["storiesState"][kStory];
        EXPECT_EQ(state["chapterId"], step.chapterId);
        EXPECT_EQ(state["storyCompleted"], step.completed);
        EXPECT_EQ(state["chapterUnlocked"], false);
        // The link names chapter 2 both times. After the first result that is the next chapter;
        // after the second, chapterId is 3, which the story does not have, and the link stays at
        // the last one.
        EXPECT_TRUE(state["chapterData"]["downloadLink"].get<std::string>().ends_with("/content/chapters/" +
                                                                                      std::string(kStory) + "_2.zip"));
        EXPECT_EQ(reward["storyChoices"][kStory]["ch_1_tea_node"], "ch_1_tea_node");
        EXPECT_EQ(reward["storyCharacterChoices"][kStory]["OUTFIT"], "oilskin");
        cash += step.cash, gems += step.gems, tickets += step.tickets;
        const Json wallet = player()["virtualCurrency"];
        // Compares the whole wallet, so a currency added or left out by mistake shows up as well
        // as a wrong amount.
        EXPECT_EQ(wallet, Json({{"CS", cash}, {"GM", gems}, {"TK", tickets}}));
    }
    EXPECT_EQ(player()["chaptersCompleted"], 2);
    // The end-of-chapter video pays the server's diamonds for the last finished chapter, once.
    const Json chapterAd = {{"type", "GM"}, {"value", 99}, {"infoType", 10}};
    // The ad claims a value of 99, but the server pays its own amount. This comes after the
    // results above, because a finished chapter is what it pays for.
    EXPECT_EQ(result(ticket, "rewardPlayerViaRV", chapterAd)["rewardValue"], kAdRewardDiamonds);
    EXPECT_EQ(result(ticket, "rewardPlayerViaRV", chapterAd)["status"], "nothingToReward");
    gems += kAdRewardDiamonds;
    const Answer finished = script(ticket, "getStoryResult", {{"currentStoryId", kStory}});
    EXPECT_TRUE(finished.data().contains("Error")) << "a finished story has no chapter left";
    EXPECT_EQ(result(ticket, "unlockChapter", {{"currentStoryId", kStory}})["status"], "failed")
        << "nor one to sell";
    // Neither the refused result nor the refused unlock has moved any money.
    EXPECT_EQ(player()["virtualCurrency"], Json({{"CS", cash}, {"GM", gems}, {"TK", tickets}}));
    EXPECT_TRUE(script(ticket, "getStoryResult", {{"currentStoryId", "STORY_NOT_THERE"}}).data().contains("Error"));
}

TEST_F(BackendStory, FailingRelocksTheChapter) {
    // The chapter is unlocked by editing the record directly, which keeps payment out of this
    // test.
    editRecord([](Json& record) { record["storiesState"][kStory]["chapterUnlocked"] = true; });
    EXPECT_EQ(player()["storiesState"][kStory]["chapterUnlocked"], true);
    EXPECT_EQ(result(ticket, "failStory", {{"currentStoryId", kStory}})["status"], "succeeded");
    // Failing takes back the unlocking but leaves the player at the same chapter.
    EXPECT_EQ(player()["storiesState"][kStory]["chapterId"], 1);
    EXPECT_EQ(player()["storiesState"][kStory]["chapterUnlocked"], false);
}

// A player whose record predates a story gets it at the next visit, and keeps it.
TEST_F(BackendStory, AStoryAddedAfterThePlayerBeganJoinsAtTheNextVisit) {
    // Takes away both traces of the story: its state by name, and its cover by position, 1 being
    // the second of two.
    editRecord([](Json& record) {
        record["storiesState"].erase("STORY_C_BAKERY");
        record["storiesFeaturedCover"].erase(1);
    });
    const Json first = player();
    ASSERT_TRUE(first["storiesState"].contains("STORY_C_BAKERY"));
    EXPECT_EQ(first["storiesState"]["STORY_C_BAKERY"]["chapterId"], 1);
    EXPECT_EQ(first["storiesFeaturedCover"].size(), 2u);
    // Had the first visit merely filled in the answer without saving it, this second one would
    // have to build the state again.
    EXPECT_EQ(player()["storiesState"], first["storiesState"]) << "kept, not made again";
}

TEST_F(BackendStory, FirstPlayerDataSetsTheSexAndAnswersTheStories) {
    // A 1 means "female", and both 0 and 2 end up as "male". The same player answers three times
    // outside the game, and each time the later answer replaces the earlier one.
    for (const auto& [sexChosen, playerSex] : {std::pair{1, "female"}, {0, "male"}, {2, "male"}}) {
        const Json answer = result(ticket, "completeFirstPlayerData",
                                   {{"age", 0},
                                    {"sexChosen", sexChosen},
                                    {"skip", false},
                                    {"inGame", false},
                                    {"getStoryRewardsByChest", nullptr}});
        EXPECT_EQ(answer["status"], "successful");
        EXPECT_EQ(answer["storiesState"].size(), 2u);
        EXPECT_TRUE(answer["storiesState"][kStory]["coverUrl"].get<std::string>().starts_with("http://127.0.0.1:"));
        EXPECT_EQ(answer["currentStoryId"], "STORY_B_LIGHTHOUSE") << "a new player begins with the catalogue's first";
        EXPECT_EQ(answer["storiesFeaturedCover"].size(), 2u);
        EXPECT_EQ(player()["playerSex"], playerSex) << sexChosen;
    }
}

TEST_F(BackendStory, ASecondAnswerInTheGameKeepsTheSexOnlyAndChestRewardsStay) {
    struct Case {
        bool skip;
        bool inGame;
        Json byChest;
        const char* playerSex;
        bool stories;  // the answer carries the stories
        bool chest;    // the player is on chest rewards afterwards
    };
    // The rows share one player, and their order matters. In the third, inGame is true, so the
    // chest wish is ignored and the flag stays off; in the fourth it is accepted; in the fifth the
    // wish is false, yet the flag stays on. Put after the fourth row, the third could no longer
    // show that a wish made in the game is ignored.
    const Case cases[] = {
        {true, false, false, "skipped", true, false},
        {true, true, false, "skipped_2", false, false},
        {false, true, true, "female", false, false},
        {false, false, true, "female", true, true},
        {false, false, false, "female", true, true},
    };
    for (const Case& c : cases) {
        const Json answer = result(ticket, "completeFirstPlayerData",
                                   {{"age", 0},
                                    {"sexChosen", 1},
                                    {"skip", c.skip},
                                    {"inGame", c.inGame},
                                    {"getStoryRewardsByChest", c.byChest}});
        SCOPED_TRACE(c.playerSex);
        EXPECT_EQ(answer["status"], "successful");
        // An answer given in the game goes without the stories, skipped or not; outside the game
        // it carries them.
        EXPECT_EQ(answer.contains("storiesState"), c.stories);
        EXPECT_EQ(player()["playerSex"], c.playerSex);
        // A record without the field counts as not being on chest rewards.
        EXPECT_EQ(player().value("getStoryRewardsByChest", false), c.chest);
    }
}

}  // namespace
}  // namespace kav::test
