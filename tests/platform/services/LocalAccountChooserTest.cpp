/*
 * Checks the sign-in that stands in for a platform account chooser: it asks an injected function
 * for a code, or gives an answer set beforehand. Answers travel through the main thread queue,
 * which the fixture drains by hand.
 */
#include "platform/services/LocalAccountChooser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/sched/MainThreadQueue.h"

namespace kav {
namespace {

using Outcome = SignInResult::Outcome;

struct LocalAccountChooserTest : ::testing::Test {
    // Signs in and returns the answer once the main thread has run; the answer never comes inside signIn().
    SignInResult signIn(LocalAccountChooser& chooser) {
        // Optional, so that no answer yet can be told from an answer with default values.
        std::optional<SignInResult> answer;
        chooser.signIn([&](SignInResult result) { answer = std::move(result); });
        // The result may only be queued at this point; it is delivered by the drain that follows.
        EXPECT_FALSE(answer.has_value());
        queue.drain();
        EXPECT_TRUE(answer.has_value());
        return answer.value_or(SignInResult{});
    }

    // Declared before the chooser, which is built with it.
    MainThreadQueue queue;
    std::vector<std::string> askedFor;
    // Plays the identity service. The code carries the number of requests so far, so it also shows
    // how often the service was asked.
    LocalAccountChooser chooser{queue, [this](const std::string& account) {
                                    askedFor.push_back(account);
                                    return "code-" + std::to_string(askedFor.size());
                                }};
};

TEST_F(LocalAccountChooserTest, TheLocalAccountSignsInWithAFreshCodeEachTime) {
    const SignInResult first = signIn(chooser);
    const SignInResult second = signIn(chooser);
    EXPECT_EQ(first.outcome, Outcome::Success);
    EXPECT_EQ(first.authCode, "code-1");
    EXPECT_EQ(second.authCode, "code-2");
    EXPECT_EQ(askedFor, (std::vector<std::string>{"local", "local"}));
}

TEST_F(LocalAccountChooserTest, WithoutAnIdentityServiceThereIsNoAccount) {
    // Without a service the sign-in must still answer, and through the queue as well, since the
    // helper checks for that.
    LocalAccountChooser alone(queue, nullptr);
    const SignInResult result = signIn(alone);
    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_EQ(result.message, "no platform sign-in on this machine");
    EXPECT_TRUE(result.authCode.empty());
}

TEST_F(LocalAccountChooserTest, ASetAnswerComesOnceInsteadOfTheAccount) {
    const SignInResult answers[] = {
        {Outcome::Cancelled, "", "the player closed the chooser"},
        {Outcome::Failed, "", "network unavailable"},
        {Outcome::Success, "chosen-code", ""},
    };
    for (const SignInResult& answer : answers) {
        // Joins both texts because either may be empty; together they tell the rows apart.
        SCOPED_TRACE(answer.message + answer.authCode);
        // Set anew in each round, as one sign-in uses it up.
        chooser.answerNext(answer);
        const SignInResult set = signIn(chooser);
        EXPECT_EQ(set.outcome, answer.outcome);
        EXPECT_EQ(set.authCode, answer.authCode);
        EXPECT_EQ(set.message, answer.message);
        EXPECT_TRUE(askedFor.empty());
    }
    // With no answer set the account is used again, and "code-1" confirms that the service was not
    // asked during the three rounds.
    EXPECT_EQ(signIn(chooser).authCode, "code-1");
}

}  // namespace
}  // namespace kav
