/*
 * Checks the queue behind the message popup: one message at a time, in order, each with its own
 * actions. A test queues messages, closes them with taps and compares a log to which closeAct and
 * action write their names. The message on screen stays at the front of the queue until it has
 * closed, so the sizes checked here include it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/MessageFixture.h"
#include "support/LogCapture.h"

namespace kav::test {
namespace {

struct MessageQueueTest : MessageFixture {
    // A message left from the start would stand in front of the test's own and shift every title
    // and size.
    MessageQueueTest() { EXPECT_TRUE(game().messageQueue.empty()) << "the new player starts without popups"; }

    // Queues a plain message whose action and closeAct write to the log.
    void queue(const std::string& name) {
        MessageInfo info = message(MessageCategory::NORMAL, MessageType::PURCHASE, name);
        info.action = [this, name] { log += "action " + name + ";"; };
        game().showMessage(std::move(info));
        // Must follow showMessage: closeAct goes to the message queued last, even while another is
        // on screen.
        popup().closeAct = [this, name] { log += "close " + name + ";"; };
    }

    std::string log;
};

TEST_F(MessageQueueTest, MessagesShowOneAtATimeInOrder) {
    for (const char* name : {"A", "B", "C"}) queue(name);
    EXPECT_TRUE(shown());
    EXPECT_EQ(title(), "A");
    EXPECT_EQ(game().messageQueue.size(), 3u) << "a message leaves the queue after it closed";
    EXPECT_TRUE(game().anyShowingMessage);

    for (const char* name : {"A", "B", "C"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(title(), name);
        waitForLayout();
        EXPECT_EQ(title(), name) << "the next one waits for this one to close";
        tapAnywhere();
    }
    // For each message closeAct runs before the action, and both run before the next message's.
    EXPECT_EQ(log, "close A;action A;close B;action B;close C;action C;");
    EXPECT_FALSE(shown());
    EXPECT_TRUE(game().messageQueue.empty());
    EXPECT_FALSE(game().anyShowingMessage);
}

TEST_F(MessageQueueTest, TapsBeforeTheLayoutIsDoneDoNothingAndTheFirstOneAfterCloses) {
    queue("A");
    // The taps fall within about 0.15 s, before the layout ends; the 0.3 s below then carry the
    // popup past that point.
    for (int i = 0; i < 3; ++i) {
        tapAnywhere();
        driver.advance(0.05);
    }
    EXPECT_TRUE(shown());
    EXPECT_EQ(log, "");
    driver.advance(0.3);
    ASSERT_TRUE(popup().canClose);
    // The close runs closeAct at once; the action waits for the rewards, which land as the popup closes.
    runtime.scene().events().tap({40, 1880});
    EXPECT_EQ(log, "close A;");
    EXPECT_FALSE(shown());
    driver.frames(1);
    EXPECT_EQ(log, "close A;action A;");
    tapAnywhere();
    EXPECT_EQ(log, "close A;action A;") << "each action runs once";
}

TEST_F(MessageQueueTest, ActionsSetAfterQueueingBelongToThatMessage) {
    queue("A");
    // Queued while A is on screen: its actions must not replace A's.
    game().showMessage(message(MessageCategory::NORMAL, MessageType::PURCHASE, "B"));
    popup().closeAct = [this] { log += "close B;"; };
    popup().rvButtonAct = [this] { log += "bonus B;"; };
    // C gets no actions, so anything it ran on closing would have leaked from A or B.
    game().showMessage(message(MessageCategory::NORMAL, MessageType::PURCHASE, "C"));

    waitForLayout();
    tapAnywhere();
    EXPECT_EQ(log, "close A;action A;");
    EXPECT_EQ(title(), "B");
    // Taking the action also removes it, so the second call returns null.
    EXPECT_FALSE(popup().takeRvButtonAct() == nullptr) << "B's bonus action is B's";
    EXPECT_TRUE(popup().takeRvButtonAct() == nullptr) << "and it is handed out once";
    waitForLayout();
    tapAnywhere();
    EXPECT_EQ(title(), "C");
    waitForLayout();
    tapAnywhere();
    EXPECT_EQ(log, "close A;action A;close B;") << "C has no actions of its own";
    EXPECT_FALSE(shown());
}

TEST_F(MessageQueueTest, AMessageQueuedWhileAnotherClosesIsShownOnce) {
    struct Case {
        const char* name;
        bool fromAction;  // queued by the closed message's action, else between the close and the next frame
    };
    for (const Case& c : {Case{"between frames", false}, Case{"from the action", true}}) {
        SCOPED_TRACE(c.name);
        log.clear();
        MessageInfo first = message(MessageCategory::NORMAL, MessageType::PURCHASE, "A");
        // Here B joins the queue while A's action is still running, before A has been fully dealt
        // with.
        if (c.fromAction) first.action = [this] { queue("B"); };
        game().showMessage(std::move(first));
        waitForLayout();
        runtime.scene().events().tap({40, 1880});
        if (!c.fromAction) queue("B");
        driver.frames(1);
        EXPECT_EQ(title(), "B");
        EXPECT_TRUE(shown());
        // Just B is left: A has gone, and B was not added twice.
        EXPECT_EQ(game().messageQueue.size(), 1u);
        waitForLayout();
        tapAnywhere();
        // A writes nothing to the log, so these entries are B's and show that it closed once.
        EXPECT_EQ(log, "close B;action B;");
        EXPECT_FALSE(shown()) << "A is not shown again";
        EXPECT_TRUE(game().messageQueue.empty());
    }
}

TEST_F(MessageQueueTest, AnActionThatFailsDoesNotStopTheQueue) {
    MessageInfo failing = message(MessageCategory::NORMAL, MessageType::PURCHASE, "A");
    failing.action = [] { throw std::runtime_error("broken caller"); };
    game().showMessage(std::move(failing));
    queue("B");
    waitForLayout();
    // Created before the tap, so that it catches what is logged when the action throws.
    LogCapture logs;
    tapAnywhere();
    EXPECT_TRUE(logs.contains("broken caller"));
    EXPECT_EQ(title(), "B");
    // A left the queue although its action threw; otherwise it would block B.
    EXPECT_EQ(game().messageQueue.size(), 1u);
}

}  // namespace
}  // namespace kav::test
