/*
 * Checks how JsonBinder copies the members of a backend reply into typed fields. Each field call
 * looks its member up without regard to letter case, converts it if the type allows, and otherwise
 * leaves the field as it was and records a problem. The binder returns itself from field, so calls
 * are chained, and the problems are read afterwards. The last tests call bindMember directly,
 * where the outcome is a BindResult: applied, absent or wrong type.
 */
#include "platform/data/JsonBinder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "support/LogCapture.h"

namespace kav {
namespace {

Json parsed(std::string_view text) {
    auto result = parseJson(text);
    EXPECT_TRUE(result.has_value()) << text;
    // A text that does not parse is recorded as a failure and gives null, so the test can go on
    // without an exception.
    return result.value_or(Json{});
}

// The defaults are values the replies do not send, such as -1 and "unset", so a field left alone
// can be told from one set to zero or empty.
struct Profile {
    int level = -1;
    std::int64_t coins = -1;
    double rate = -1;
    float scale = -1;
    bool premium = false;
    std::string name = "unset";
    Json extra;
};

TEST(JsonBinder, AppliesMembersWhateverTheirLetterCase) {
    // The coins are the largest 64-bit integer: a detour through double would round them to
    // 9223372036854775808. The fractions are exact in binary, so they can be compared with plain
    // equality.
    Json reply = parsed(R"({"LEVEL":7,"Coins":9223372036854775807,"rate":0.25,"sCaLe":1.5,
                            "Premium":true,"NAME":"Ann","Extra":[1,2]})");
    Profile profile;
    JsonBinder binder(reply, "Profile");
    binder.field("level", profile.level)
        .field("coins", profile.coins)
        .field("rate", profile.rate)
        .field("scale", profile.scale)
        .field("premium", profile.premium)
        .field("name", profile.name)
        .field("extra", profile.extra);
    EXPECT_TRUE(binder.problems().empty());
    EXPECT_EQ(profile.level, 7);
    EXPECT_EQ(profile.coins, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(profile.rate, 0.25);
    EXPECT_EQ(profile.scale, 1.5f);
    EXPECT_TRUE(profile.premium);
    EXPECT_EQ(profile.name, "Ann");
    EXPECT_EQ(profile.extra, parsed("[1,2]"));
}

TEST(JsonBinder, AbsentAndNullMembersLeaveFieldsAlone) {
    // Two ways of having no value: level is present but null, name and extra are missing. Neither
    // is a problem.
    Json reply = parsed(R"({"level":null,"other":1})");
    Profile profile;
    JsonBinder binder(reply, "Profile");
    binder.field("level", profile.level).field("name", profile.name).field("extra", profile.extra);
    EXPECT_TRUE(binder.problems().empty());
    EXPECT_EQ(profile.level, -1);
    EXPECT_EQ(profile.name, "unset");
    EXPECT_TRUE(profile.extra.is_null());
}

TEST(JsonBinder, WrongTypedMemberIsLoggedOnceAndTheOthersStillApply) {
    test::LogCapture log;
    Json reply = parsed(R"({"level":"high","coins":"12","name":{"first":"Ann"},"rate":2})");
    Profile profile;
    JsonBinder binder(reply, "Profile");
    // The level is bound twice on purpose; its problem must still appear once in the list and once
    // in the log. The text "12" and the integer 2 are not problems, as they convert to coins and
    // rate.
    binder.field("level", profile.level)
        .field("coins", profile.coins)
        .field("level", profile.level)
        .field("name", profile.name)
        .field("rate", profile.rate);
    EXPECT_EQ(profile.level, -1);
    EXPECT_EQ(profile.name, "unset");
    EXPECT_EQ(profile.coins, 12);
    EXPECT_EQ(profile.rate, 2.0);
    const std::vector<std::string> expected = {"Profile.level: expected int, got string",
                                               "Profile.name: expected string, got object"};
    EXPECT_EQ(binder.problems(), expected);
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0], "warning: Profile.level: expected int, got string");
}

TEST(JsonBinder, ReplyThatIsNoObjectIsOneProblem) {
    test::LogCapture log;
    Json reply = parsed("[1,2]");
    Profile profile;
    JsonBinder binder(reply, "Profile");
    // The binder reports the array as a whole, so a field bound on it adds no problem of its own.
    binder.field("level", profile.level);
    EXPECT_EQ(binder.problems(), std::vector<std::string>{"Profile: expected object, got array"});
    EXPECT_EQ(profile.level, -1);
}

TEST(JsonBinder, NestedRecordSentAsJsonTextIsParsed) {
    Json reply = parsed(R"({"owner":"{\"id\":\"42\",\"Tags\":[\"a\"]}","note":"not json {","count":"7"})");
    Json owner, note, count;
    // A text bound to a Json field is unpacked if it parses to an object or array. The note does
    // not parse, so it arrives unchanged and without an error.
    JsonBinder(reply, "Story").field("owner", owner).field("note", note).field("count", count);
    EXPECT_EQ(note, "not json {");
    // Text that is a plain JSON scalar stays text: only records are unpacked.
    EXPECT_EQ(count, "7");
    ASSERT_TRUE(owner.is_object());
    std::int64_t id = 0;
    Json tagList;
    JsonBinder inner(owner, "Owner");
    // The unpacked record binds like any other: ID finds id, and the text "42" becomes a number.
    inner.field("ID", id).field("tags", tagList);
    EXPECT_TRUE(inner.problems().empty());
    EXPECT_EQ(id, 42);
    EXPECT_EQ(tagList, parsed(R"(["a"])"));
}

TEST(JsonBinder, IntegerFieldsReadLenientlyWithinTheirWidth) {
    struct Case {
        const char* member;
        BindResult asInt;
        int intValue;
        BindResult asInt64;
        std::int64_t int64Value;
    };
    // The boundaries of both widths. 2147483648 is one above the largest int, so the narrow field
    // refuses it while the wide one takes it; 18446744073709551615 is too large for both. A
    // refused value is never wrapped or clamped.
    const Case cases[] = {
        {R"(3.0)", BindResult::Applied, 3, BindResult::Applied, 3},
        {R"("3")", BindResult::Applied, 3, BindResult::Applied, 3},
        {R"(2147483647)", BindResult::Applied, 2147483647, BindResult::Applied, 2147483647},
        {R"(-2147483648)", BindResult::Applied, -2147483647 - 1, BindResult::Applied, -2147483648LL},
        {R"(2147483648)", BindResult::WrongType, -1, BindResult::Applied, 2147483648LL},
        {R"("-9223372036854775808")", BindResult::WrongType, -1, BindResult::Applied,
         std::numeric_limits<std::int64_t>::min()},
        {R"(18446744073709551615)", BindResult::WrongType, -1, BindResult::WrongType, -1},
        {R"("three")", BindResult::WrongType, -1, BindResult::WrongType, -1},
        {R"(null)", BindResult::Absent, -1, BindResult::Absent, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        // The member text is pasted in as raw JSON, so the quotes inside some cases make them
        // strings.
        Json reply = parsed(std::string(R"({"n":)") + c.member + "}");
        // Reset for each case: finding -1 again after a refusal proves that the target was not
        // touched.
        int narrow = -1;
        std::int64_t wide = -1;
        EXPECT_EQ(bindMember(reply, "n", narrow), c.asInt);
        EXPECT_EQ(narrow, c.intValue);
        EXPECT_EQ(bindMember(reply, "n", wide), c.asInt64);
        EXPECT_EQ(wide, c.int64Value);
    }
}

TEST(JsonBinder, ScalarFieldsAcceptTheirUsualSpellings) {
    Json reply = parsed(R"({"one":1,"word":"False","two":2,"big":1e300,"text":"0.5","id":123456789012,"yes":true})");
    bool flag = false;
    // The flag goes from false to true and back, so each applied value shows as a change.
    EXPECT_EQ(bindMember(reply, "one", flag), BindResult::Applied);
    EXPECT_TRUE(flag);
    EXPECT_EQ(bindMember(reply, "word", flag), BindResult::Applied);
    EXPECT_FALSE(flag);
    // Of the numbers, just 0 and 1 stand for a boolean; 2 is refused instead of counting as true.
    EXPECT_EQ(bindMember(reply, "two", flag), BindResult::WrongType);

    float scale = -1;
    // 1e300 is a valid double but far above the largest float, about 3.4e38, so it is refused
    // rather than turned into infinity.
    EXPECT_EQ(bindMember(reply, "big", scale), BindResult::WrongType);
    EXPECT_EQ(scale, -1);
    EXPECT_EQ(bindMember(reply, "text", scale), BindResult::Applied);
    EXPECT_EQ(scale, 0.5f);

    std::string text;
    EXPECT_EQ(bindMember(reply, "id", text), BindResult::Applied);
    EXPECT_EQ(text, "123456789012");
    // A boolean bound to a string is spelled with a capital, unlike in JSON itself.
    EXPECT_EQ(bindMember(reply, "yes", text), BindResult::Applied);
    EXPECT_EQ(text, "True");
}

}  // namespace
}  // namespace kav
