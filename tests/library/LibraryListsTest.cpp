/*
 * Checks the library's story lists through the running game: which list a story falls into, the
 * order of the covers, how cover pictures are fetched, the mark for new chapters and the featured
 * carousel. Tests change the player's state, reopen the library so the lists are rebuilt from it,
 * then look up cells by path. A local picture server answers slowly or with 404, and its gate lets
 * a test hold a download open.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "content/tool/PictureEncoding.h"
#include "core/GameFixture.h"
#include "core/utility/PreferenceKeys.h"
#include "library/NewLibraryManager.h"
#include "library/StoryCoverScroller.h"
#include "library/StoryLists.h"
#include "platform/ui/Image.h"
#include "platform/ui/InertialScrollView.h"
#include "platform/ui/Node.h"
#include "platform/ui/RecyclingList.h"
#include "support/Loopback.h"
#include "support/TestPictures.h"

namespace kav::test {
namespace {

constexpr const char* kLibrary = "Game/MainPanel/LibraryPanel";
constexpr const char* kLists = "Game/MainPanel/LibraryPanel/Lists/Content";
// A cover has this color until its picture arrives, and keeps it if the fetch fails. With the
// picture it turns white; white also marks the carousel's current dot.
constexpr Color kPlaceholder = Color::rgb(0x828790);
constexpr Color kWhite = Color::rgb(0xFFFFFF);

struct LibraryListsTest : GameFixture, ::testing::Test {
    LibraryListsTest() {
        // Requests waiting at the gate are added to the fixture's own count of held calls, so the
        // driver sees both. This is set before startGame so that it covers the start as well.
        driver.setHeldCalls([this] { return heldCalls() + slow.waiting(); });
        startGame();
        runtime.preferences().deleteKey(Utility::TUTORIAL_ON_GOING);
        withLists();
    }
    // Releases a request still waiting at the gate. This body runs before the members are
    // destroyed, so no handler is left blocked while the server is torn down.
    ~LibraryListsTest() override { slow.open(); }

    static std::string at(std::string_view part) { return std::string(kLists) + "/" + std::string(part); }
    static std::string cell(std::string_view list, std::string_view storyId) {
        // For New and STORY_C_BAKERY the path ends in New/Covers/Cells/STORY_C_BAKERY, so a cell
        // is found under its list and its story id.
        return at(std::string(list) + "/Covers/Cells/" + std::string(storyId));
    }
    Image& cover(std::string_view list, std::string_view storyId) {
        return *driver.find(cell(list, storyId) + "/Cover")->get<Image>();
    }
    StoryCoverScroller& scroller(std::string_view list) {
        return *driver.find(at(std::string(list) + "/Covers"))->get<StoryCoverScroller>();
    }

    // The panel as the library shows it; builds the lists into a panel that does not build them itself.
    void withLists() {
        Node* panel = driver.find(kLibrary);
        ASSERT_NE(panel, nullptr);
        // A panel that already has Lists is left alone, so calling this again after reopen doesn't
        // add them twice. Otherwise the lists are added first and then filled.
        if (panel->child("Lists") != nullptr) return;
        addStoryLists(*panel, game());
        fillStoryLists(*NewLibraryManager::Instance, game());
    }
    // Shows the library again, as its footer tab does.
    void reopen() {
        // Marks the present panel so that the wait below can tell it from its replacement. Without
        // the mark, the old panel, already loaded, could satisfy the condition on the first frame.
        driver.find(kLibrary)->tag = "closed";
        game().showPrefab(PrefabType::LIBRARY);
        ASSERT_TRUE(driver.framesUntil([this] {
            const Node* panel = driver.find(kLibrary);
            return panel != nullptr && panel->tag != "closed" && panel->get<NewLibraryManager>()->IsLoaded &&
                   !driver.visible("Game/LoadingScreen");
        }));
        withLists();
    }
    // Scrolls the panel so that the list starts at its top.
    void scrollTo(std::string_view list) {
        auto* panelScroll = driver.find(std::string(kLibrary) + "/Lists")->get<InertialScrollView>();
        // A list's vertical position inside the content is the scroll offset that brings it to the
        // top, so its cells can be tapped.
        panelScroll->setScrollOffset({0, driver.find(at(list))->rect.position.y});
    }
    StoryState& addStory(const std::string& id, int chapterId, int chapterCount, const std::string& coverUrl) {
        StoryState& story = (*game().currentPlayer.storiesState)[id];
        // Starts from the lighthouse's state so that the fields not set below hold usable values.
        // An empty coverUrl therefore keeps the lighthouse's cover, and a story past chapter 1
        // counts as unlocked. The returned reference lets the caller change further fields, such
        // as storyCompleted.
        story = game().currentPlayer.storiesState->at("STORY_B_LIGHTHOUSE");
        story.storyId = id;
        story.chapterId = chapterId;
        story.chapterCount = chapterCount;
        story.chapterUnlocked = chapterId > 1;
        if (!coverUrl.empty()) story.coverUrl = coverUrl;
        return story;
    }

    // The counters are atomic because the handlers raise them on server threads while the test
    // reads them. They and the gate are declared before the server, so they are destroyed after
    // it.
    std::atomic<int> slowRequests = 0;
    std::atomic<int> goneRequests = 0;
    Gate slow;
    LoopbackServer pictures{[this](httplib::Server& server) {
        // One request per connection, so a connection isn't kept open for reuse after its
        // response.
        server.set_keep_alive_max_count(1);
        server.Get("/slow.png", [this](const httplib::Request&, httplib::Response& response) {
            // Counted before the gate, so the test can see that the request has arrived while its
            // answer is still held back.
            ++slowRequests;
            slow.pass();
            response.set_content(encodePng(solidPicture(400, 520, 30, 200, 30)), "image/png");
        });
        server.Get("/gone.png", [this](const httplib::Request&, httplib::Response& response) {
            ++goneRequests;
            response.status = 404;
        });
    }};
};

TEST_F(LibraryListsTest, EachListShowsItsStoriesAndOnlyListsWithAStoryShow) {
    ASSERT_EQ(game().currentPlayer.storiesState->size(), 2u);
    struct Shown {
        const char* list;
        bool visible;
    };
    // Both stories of the starting player are at chapter 1, so they appear under New and the lists
    // for later stages stay hidden.
    for (const Shown& shown : {Shown{"Featured", true}, Shown{"Continue", false}, Shown{"New", true},
                               Shown{"Completed", false}, Shown{"NeedContent", false}})
        EXPECT_EQ(driver.visible(at(shown.list)), shown.visible) << shown.list;
    EXPECT_TRUE(driver.visible(cell("New", "STORY_B_LIGHTHOUSE")));
    EXPECT_TRUE(driver.visible(cell("New", "STORY_C_BAKERY")));

    // Chapter 2 of 2, unlocked, puts the lighthouse under Continue. Chapter 3 of 2 is past the
    // end: with storyCompleted it goes to Completed, without it to NeedContent, where the story
    // with no chapters goes too.
    addStory("STORY_B_LIGHTHOUSE", 2, 2, "");
    addStory("STORY_D_DONE", 3, 2, "").storyCompleted = true;
    addStory("STORY_E_WAIT", 3, 2, "");
    addStory("STORY_F_EMPTY", 1, 0, "");  // nothing published yet
    game().currentPlayer.storiesFeaturedCover.clear();
    reopen();
    EXPECT_FALSE(driver.visible(at("Featured")));
    EXPECT_EQ(driver.find(at("Continue"))->rect.position.y, 0) << "the lists shown stack from the top";
    struct Case {
        const char* list;
        const char* storyId;
        bool opensPopup;
    };
    for (const Case& c : {Case{"Continue", "STORY_B_LIGHTHOUSE", true}, Case{"New", "STORY_C_BAKERY", true},
                          Case{"Completed", "STORY_D_DONE", false}, Case{"NeedContent", "STORY_E_WAIT", false},
                          Case{"NeedContent", "STORY_F_EMPTY", false}}) {
        SCOPED_TRACE(c.storyId);
        scrollTo(c.list);
        ASSERT_EQ(driver.tap(cell(c.list, c.storyId)), TapResult::Tapped);
        EXPECT_EQ(driver.visible(std::string(kLibrary) + "/StoryPopup"), c.opensPopup);
        if (c.opensPopup) {
            EXPECT_EQ(NewLibraryManager::Instance->popupStoryId, c.storyId);
        }
        // Hidden after every tap, so a popup left from one case can't be taken for the result of
        // the next.
        NewLibraryManager::Instance->storyPopup->setActive(false);
    }
}

TEST_F(LibraryListsTest, StoriesShowInTheOrderThePlayerResultListsThem) {
    Json result = playerResult();
    Json listed = Json::object();
    // The bakery goes in first although its id sorts after the lighthouse's, so lists sorted by id
    // would fail. Chapter 1, still locked, puts both stories under New.
    for (const char* id : {"STORY_C_BAKERY", "STORY_B_LIGHTHOUSE"}) {
        Json story = result["storiesState"][id];
        story.update(Json{{"chapterId", 1}, {"chapterUnlocked", false}});
        listed[id] = story;
    }
    result["storiesState"] = listed;
    game().getPlayerDataFromServer(result, "7F3A91C2D4E5B6A8");
    reopen();
    scrollTo("New");
    ASSERT_TRUE(driver.visible(cell("New", "STORY_C_BAKERY")));
    ASSERT_TRUE(driver.visible(cell("New", "STORY_B_LIGHTHOUSE")));
    EXPECT_LT(driver.find(cell("New", "STORY_C_BAKERY"))->canvasRect().x,
              driver.find(cell("New", "STORY_B_LIGHTHOUSE"))->canvasRect().x)
        << "the bakery, listed first, comes first";
}

TEST_F(LibraryListsTest, ACoverIsFetchedWhenItsCellShowsAndAFailedOneMayBeFetchedAgain) {
    addStory("STORY_G_SLOW", 1, 2, pictures.url("/slow.png"));
    addStory("STORY_H_GONE", 1, 2, pictures.url("/gone.png"));
    reopen();
    EXPECT_TRUE(cover("New", "STORY_C_BAKERY").sprite != nullptr) << "loaded with the featured pictures";
    EXPECT_EQ(cover("New", "STORY_G_SLOW").color, kPlaceholder);
    EXPECT_EQ(cover("New", "STORY_G_SLOW").sprite, nullptr);
    EXPECT_TRUE(driver.visible(cell("New", "STORY_G_SLOW") + "/Cover/Loading"));
    // The handler has counted the request but is held at the gate, so the slow fetch is under way
    // for the next steps.
    ASSERT_TRUE(driver.framesUntil([this] { return slowRequests == 1; }));

    // The gone cover's fetch fails: its loading mark goes. A later bind fetches it again; the slow one is still
    // under way and is not asked for twice.
    ASSERT_TRUE(driver.framesUntil([this] { return !driver.visible(cell("New", "STORY_H_GONE") + "/Cover/Loading"); }));
    EXPECT_EQ(cover("New", "STORY_H_GONE").color, kPlaceholder);
    // The failure by itself starts no second request; the rebind below brings the count to 2.
    EXPECT_EQ(goneRequests, 1);
    // Rebinds the cells in view. The failed cover is requested again, while the slow one is still
    // marked as being fetched and is left alone.
    scroller("New").myScroller->reloadData();
    ASSERT_TRUE(driver.framesUntil([this] { return goneRequests == 2; }));
    EXPECT_TRUE(scroller("New").fetching("STORY_G_SLOW"));

    slow.open();
    ASSERT_TRUE(driver.framesUntil([this] { return cover("New", "STORY_G_SLOW").sprite != nullptr; }));
    EXPECT_EQ(cover("New", "STORY_G_SLOW").color, kWhite);
    EXPECT_FALSE(driver.visible(cell("New", "STORY_G_SLOW") + "/Cover/Loading"));
    // Still 1 after two binds: the second joined the fetch under way, and its picture reached the
    // cell.
    EXPECT_EQ(slowRequests, 1);
}

TEST_F(LibraryListsTest, OpeningAStoryWithNewChaptersClearsItsMark) {
    // The mark is kept twice, as JSON in the preferences and as a map in the game. Both are set
    // here, and opening the story must clear both.
    runtime.preferences().setString(Utility::NEW_CONTENT_STORIES, R"({"STORY_B_LIGHTHOUSE":1})");
    game().newStoriesNotf = {{"STORY_B_LIGHTHOUSE", 1}};
    game().updateLibraryBadge();
    reopen();
    // The badge on the library's footer button is held by reference, so the same node is checked
    // before and after the tap.
    Node& badge = *game().footerButtons[0]->child(2);
    ASSERT_TRUE(badge.activeSelf());
    EXPECT_TRUE(driver.visible(cell("New", "STORY_B_LIGHTHOUSE") + "/Cover/NewContent"));
    EXPECT_FALSE(driver.visible(cell("New", "STORY_C_BAKERY") + "/Cover/NewContent"));

    ASSERT_EQ(driver.tap(cell("New", "STORY_B_LIGHTHOUSE")), TapResult::Tapped);
    EXPECT_TRUE(driver.visible(std::string(kLibrary) + "/StoryPopup"));
    EXPECT_FALSE(driver.visible(cell("New", "STORY_B_LIGHTHOUSE") + "/Cover/NewContent"));
    EXPECT_TRUE(game().newStoriesNotf.empty());
    EXPECT_EQ(runtime.preferences().getString(Utility::NEW_CONTENT_STORIES), "{}");
    EXPECT_FALSE(badge.activeSelf());
}

TEST_F(LibraryListsTest, TheCarouselGlidesToTheSwipedCoverAWhileAfterTheDrag) {
    Node& covers = *driver.find(at("Featured/Covers"));
    ASSERT_EQ(covers.child("Row")->childCount(), 2u);
    const auto& view = *covers.get<InertialScrollView>();
    // Gives the index of the first white dot, which stands for the current cover, or -1 if no dot
    // is white.
    const auto whiteDot = [&] {
        const Node& dots = *driver.find(at("Featured/Dots"));
        for (std::size_t i = 0; i < dots.childCount(); ++i)
            if (dots.child(i)->get<Image>()->color == kWhite) return static_cast<int>(i);
        return -1;
    };
    // A drag of 400 along x, held still before the finger lifts.
    const auto swipe = [&](float dx) {
        EventSystem& events = runtime.scene().events();
        const Vec2 from = covers.canvasRect().center();
        events.pointerDown(from);
        // Ten equal moves, a frame apart, bring the finger to dx. The extra frame without movement
        // lets the drag's speed die down, so the release adds no fling and the offset is exactly
        // the distance dragged.
        for (int i = 1; i <= 10; ++i) {
            events.pointerMove(from + Vec2{dx * static_cast<float>(i) / 10, 0});
            driver.frames(1);
        }
        driver.frames(1);
        events.pointerUp(from + Vec2{dx, 0});
    };
    EXPECT_EQ(whiteDot(), 0);

    // Moving the finger left raises the offset, so -400 gives +400.
    swipe(-400);
    EXPECT_FLOAT_EQ(view.scrollOffset().x, 400) << "the covers follow the finger";
    // The offset is unchanged after 2.4 seconds and has reached the second cover, near 822, by 6.4
    // seconds. The glide therefore has to start and finish between those two points.
    driver.advance(2.4);
    EXPECT_FLOAT_EQ(view.scrollOffset().x, 400) << "and rest while the carousel waits";
    driver.advance(4);
    EXPECT_NEAR(view.scrollOffset().x, 822, 2) << "then it glides to the next cover by itself";
    EXPECT_EQ(whiteDot(), 1);

    // During the tutorial it stays where the finger left it; the swipe counts once the tutorial is over.
    runtime.preferences().setInt(Utility::TUTORIAL_ON_GOING, 1);
    swipe(300);
    driver.advance(6);
    // 822 less the 300 dragged back is 522, and six seconds, enough for the glide before, don't
    // move it.
    EXPECT_NEAR(view.scrollOffset().x, 522, 2);
    runtime.preferences().deleteKey(Utility::TUTORIAL_ON_GOING);
    // With the key gone the pending swipe takes effect, and the carousel returns to the first
    // cover at offset 0.
    driver.advance(6);
    EXPECT_NEAR(view.scrollOffset().x, 0, 2);
    EXPECT_EQ(whiteDot(), 0);
}

}  // namespace
}  // namespace kav::test
