/*
 * Checks the JSON layer: parsing, the plain text form of a value, and the readers that turn a
 * value into an integer, a number or a boolean. Failures are reported as values, an error text
 * from parseJson and an empty optional from the readers, and not as exceptions. The readers differ
 * in what they accept, so each has a table that fixes its borders, and findMember is tested for
 * its order of preference. Most tables print the value of a failing case through a trace.
 */
#include "platform/data/Json.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace kav {
namespace {

constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::uint64_t kUint64Max = std::numeric_limits<std::uint64_t>::max();

Json parsed(std::string_view text) {
    auto result = parseJson(text);
    EXPECT_TRUE(result.has_value()) << text;
    return result.value_or(Json{});
}

TEST(JsonParse, BrokenTextIsAnErrorNotAnException) {
    // Besides plain syntax errors the list holds text after a complete value, a byte that is not
    // valid UTF-8, and 1e400, which is well formed but too large for a double.
    const std::string_view broken[] = {"", "{", "[1,]", "{\"a\" 1}", "nul", "1 2", "\"\xff\"", "{\"a\":1}}", "1e400"};
    for (std::string_view text : broken) {
        SCOPED_TRACE(text);
        auto result = parseJson(text);
        ASSERT_FALSE(result.has_value());
        EXPECT_FALSE(result.error().empty());
    }
}

TEST(JsonParse, ErrorSaysWhere) {
    // The line break puts the broken word tru on the second line, which the message has to name.
    auto result = parseJson("{\"a\": 1,\n \"b\": tru}");
    ASSERT_FALSE(result.has_value());
    EXPECT_NE(result.error().find("line 2"), std::string::npos) << result.error();
}

TEST(JsonParse, KeepsMemberOrderAnd64BitValues) {
    // The member z comes before a, so a parser that sorts names would fail the comparison with the
    // dump. The text has no spaces because the dump writes none.
    const std::string_view text =
        R"({"z":1,"a":{"y":2,"b":3},"max":9223372036854775807,"min":-9223372036854775808,"umax":18446744073709551615})";
    Json value = parsed(text);
    EXPECT_EQ(dumpJson(value), text);
    EXPECT_EQ(readIntStrict(value["max"]), kInt64Max);
    EXPECT_EQ(readIntStrict(value["min"]), kInt64Min);
    // This is the largest unsigned 64-bit value and does not fit a signed one, so it is read as
    // unsigned.
    EXPECT_EQ(value["umax"].get<std::uint64_t>(), kUint64Max);
}

TEST(JsonTextForm, GivesEachKindItsBackendText) {
    struct Case {
        Json value;
        std::string_view text;
    };
    // Strings come out without quotes or escapes and null as empty text. Booleans are capitalised
    // at the top level, but inside an array or object they keep the JSON spelling: true alone
    // gives True, [true] gives [true]. A whole float loses its fraction, so 2.0 gives 2.
    const Case cases[] = {
        {"hello", "hello"},
        {"say \"hi\"", "say \"hi\""},
        {"", ""},
        {42, "42"},
        {-42, "-42"},
        {kInt64Max, "9223372036854775807"},
        {kInt64Min, "-9223372036854775808"},
        // Above int64 the value stays exact as text even though no int reader accepts it.
        {kUint64Max, "18446744073709551615"},
        {1.5, "1.5"},
        {2.0, "2"},
        {0.1, "0.1"},
        {-0.25, "-0.25"},
        {true, "True"},
        {false, "False"},
        {nullptr, ""},
        {parsed(R"({"b":1,"a":[true,null,"x"]})"), R"({"b":1,"a":[true,null,"x"]})"},
        {parsed(R"([1, "two", 2.5, {}])"), R"([1,"two",2.5,{}])"},
    };
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(dumpJson(value));
        EXPECT_EQ(jsonTextForm(value), text);
    }
}

TEST(JsonTextForm, ObjectTextParsesBackToTheSameValue) {
    Json value = parsed(R"({"name":"a\"b\\c","list":[1,-2,3.25,false],"deep":{"n":null}})");
    // This way back holds for objects and arrays, whose text form is JSON; a bare string loses its
    // quotes and would not parse.
    EXPECT_EQ(parsed(jsonTextForm(value)), value);
}

TEST(JsonTextForm, FloatTextReadsBackToTheSameDouble) {
    // The fixed seed gives the same numbers in each run, so a failure can be repeated.
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 2000; ++i) {
        // Random bits instead of random values reach every magnitude, including the very small
        // denormal numbers.
        double number = std::bit_cast<double>(random());
        // Infinity and NaN have no JSON number to be written as.
        if (!std::isfinite(number)) continue;
        std::string text = jsonTextForm(Json(number));
        double back = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(error, std::errc{}) << text;
        // The whole text must be used up, or a number followed by stray characters would pass.
        ASSERT_EQ(end, text.data() + text.size()) << text;
        // Comparing the bits also catches a lost sign of zero, as -0.0 == 0.0 is true.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(number)) << text;
    }
}

TEST(JsonIntReading, StrictTakesOnlyIntegersAndLenientAlsoFloatsBooleansAndText) {
    struct Case {
        Json value;
        // An empty optional means that the reader refuses the value.
        std::optional<std::int64_t> strict;
        std::optional<std::int64_t> lenient;
    };
    // The float limits are not symmetric: -9223372036854775808.0 is exactly the smallest int64,
    // while the same number without the sign is one above the largest and is refused. Text may
    // have blanks around it and one sign, but it must be an integer: the number 1.5 rounds to 2,
    // the text "1.5" is refused.
    const Case cases[] = {
        {5, 5, 5},
        {-5, -5, -5},
        {kInt64Max, kInt64Max, kInt64Max},
        {kInt64Min, kInt64Min, kInt64Min},
        {kUint64Max, std::nullopt, std::nullopt},
        {3.0, std::nullopt, 3},
        {-0.0, std::nullopt, 0},
        // Rounding is half to even, in both directions.
        {0.5, std::nullopt, 0},
        {1.5, std::nullopt, 2},
        {2.5, std::nullopt, 2},
        {-2.5, std::nullopt, -2},
        {-3.5, std::nullopt, -4},
        {2.4, std::nullopt, 2},
        {2.6, std::nullopt, 3},
        {-9223372036854775808.0, std::nullopt, kInt64Min},
        {9223372036854775808.0, std::nullopt, std::nullopt},
        {1e300, std::nullopt, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt, std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt, std::nullopt},
        {true, std::nullopt, 1},
        {false, std::nullopt, 0},
        {"12", std::nullopt, 12},
        {" -7 ", std::nullopt, -7},
        {"\t+4\n", std::nullopt, 4},
        {"9223372036854775807", std::nullopt, kInt64Max},
        {"-9223372036854775808", std::nullopt, kInt64Min},
        {"9223372036854775808", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"  ", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"+-7", std::nullopt, std::nullopt},
        {"- 7", std::nullopt, std::nullopt},
        {"1.5", std::nullopt, std::nullopt},
        {"12a", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {nullptr, std::nullopt, std::nullopt},
        {Json::object(), std::nullopt, std::nullopt},
        {Json::array({1}), std::nullopt, std::nullopt},
    };
    for (const auto& [value, strict, lenient] : cases) {
        SCOPED_TRACE(dumpJson(value));
        EXPECT_EQ(readIntStrict(value), strict);
        EXPECT_EQ(readIntLenient(value), lenient);
    }
}

TEST(JsonNumberReading, TakesNumbersAndFiniteNumericText) {
    struct Case {
        Json value;
        std::optional<double> number;
    };
    // Booleans are refused here although the lenient integer reader takes them as 1 and 0. The
    // words nan and inf are refused too, so text can never bring in a value that is not finite.
    const Case cases[] = {
        {1.5, 1.5},
        {3, 3.0},
        {kInt64Min, -9223372036854775808.0},
        {"2.5", 2.5},
        {" -1e3 ", -1000.0},
        {"+0.125", 0.125},
        {"abc", std::nullopt},
        {"1.5x", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"", std::nullopt},
        {true, std::nullopt},
        {nullptr, std::nullopt},
    };
    for (const auto& [value, number] : cases) {
        SCOPED_TRACE(dumpJson(value));
        EXPECT_EQ(readNumber(value), number);
    }
}

TEST(JsonBoolReading, TakesBooleansZeroOneAndTheirWords) {
    struct Case {
        Json value;
        std::optional<bool> flag;
    };
    // The words are matched without regard to letter case or surrounding blanks. The integer 1 is
    // taken, but neither the float 1.0 nor the text "1" is.
    const Case cases[] = {
        {true, true},
        {false, false},
        {1, true},
        {0, false},
        {2, std::nullopt},
        {-1, std::nullopt},
        {1.0, std::nullopt},
        {"TRUE", true},
        {" false ", false},
        {"True", true},
        {"yes", std::nullopt},
        {"1", std::nullopt},
        {nullptr, std::nullopt},
    };
    for (const auto& [value, flag] : cases) {
        SCOPED_TRACE(dumpJson(value));
        EXPECT_EQ(readBoolLenient(value), flag);
    }
}

TEST(JsonFindMember, PrefersTheExactNameThenIgnoresLetterCase) {
    // Two names differ in letter case alone. An exact match wins, so name gives 2; NAME has none
    // and takes the first member that matches otherwise, which gives 1.
    Json object = parsed(R"({"Name":1,"name":2,"Other":3})");
    struct Case {
        std::string_view name;
        std::optional<int> found;
    };
    const Case cases[] = {
        {"name", 2}, {"Name", 1}, {"NAME", 1}, {"other", 3}, {"Othe", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [name, found] : cases) {
        SCOPED_TRACE(name);
        const Json* member = findMember(object, name);
        // An ASSERT, so that a wrong hit or miss stops the test before found or member is
        // dereferenced.
        ASSERT_EQ(member != nullptr, found.has_value());
        if (member) {
            EXPECT_EQ(*member, *found);
        }
    }
}

TEST(JsonFindMember, FindsNothingInsideNonObjects) {
    for (const Json& value : {parsed(R"(["name"])"), Json("name"), Json(nullptr)}) {
        SCOPED_TRACE(dumpJson(value));
        // Arrays, strings and null simply have no members, so callers need not check the kind
        // before they look.
        EXPECT_EQ(findMember(value, "name"), nullptr);
    }
}

}  // namespace
}  // namespace kav
