/*
 * Checks how large numbers shrink to a short text with a K, M, B or T suffix, first from a whole
 * number with a limit, then from a value that starts at a chosen suffix. A last test swaps the
 * global locale to show that the text does not depend on it.
 */
#include "core/utility/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>

namespace kav::Utility {
namespace {

TEST(NumberFormat, ReduceNumberAbbreviatesAboveTheLimit) {
    struct Case {
        std::int64_t n;
        std::int64_t limit;
        const char* text;
    };
    // Digits are cut, not rounded: 1990 gives 1.9K. From 10 up the tenth goes too, so 12345 gives
    // 12K. The limit itself stays in full, and -1500 is shortened because it is above -2000.
    const Case cases[] = {
        {9999, 9999, "9999"},
        {10000, 9999, "10K"},
        {1050, 999, "1K"},  // cut to one decimal, a zero tenth dropped
        {1990, 999, "1.9K"},
        {1000, 999, "1K"},
        {1500, 999, "1.5K"},
        {9950, 999, "9.9K"},
        {12345, 999, "12K"},
        {999999, 999, "999K"},
        {1000000, 999, "1M"},
        {1234567, 999, "1.2M"},
        {1000000000, 999, "1B"},
        {1000000000000, 999, "1T"},
        {999999999999999, 999, "999T"},
        {1000000000000000, 999, "1000T"},  // no suffix past "T"
        {std::numeric_limits<std::int64_t>::max(), 0, "9223372T"},
        {1234567, 999999, "1.2M"},
        {999999, 999999, "999999"},
        {0, 0, "0"},
        {-1500, -2000, "-1.5K"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(reduceNumber(c.n, c.limit), c.text);
    }
}

TEST(NumberFormat, ReducedNumberStartsAtTheGivenSuffix) {
    struct Case {
        double v;
        std::int32_t i;
        const char* text;
    };
    // The value is divided by 1000 at least once, so -500 gives -0.5K. 1500000 at index 2 would be
    // 1500B and moves on to 1.5T; at index 3 no suffix is left and it stays 1500T.
    const Case cases[] = {
        {1500.0, 0, "1.5K"},    {1500.9, 0, "1.5K"},     {1500.0, 1, "1.5M"},  {1500000.0, 2, "1.5T"},
        {1500.0, 3, "1.5T"},    {1500000.0, 3, "1500T"}, {1500.0, 7, "1.5T"},  // an index past the table stays at "T"
        {1e300, 0, "9223372T"}, {std::nan(""), 0, "0K"}, {-500.0, 0, "-0.5K"}, {-15500.0, 0, "-15.5K"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(reducedNumber(c.v, c.i), c.text);
    }
}

// Under this facet a plain stream would write 1,5 and 1.234.567.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(NumberFormat, DecimalPointIgnoresTheLocale) {
    // The locale owns the facet and deletes it. The global locale is shared by the whole process,
    // so it is put back before the checks run.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    const std::string decimal = reduceNumber(1500, 999);
    const std::string full = reduceNumber(1234567, 9999999);
    std::locale::global(previous);
    EXPECT_EQ(decimal, "1.5K");
    EXPECT_EQ(full, "1234567");
}

}  // namespace
}  // namespace kav::Utility
