/*
 * Pins down the exact text numbers take in fixed columns, which input the parsers refuse, how
 * items land on a line, and how conversions and clock arithmetic behave at their limits. Whole
 * strings are compared, so one changed blank or exponent digit fails a case.
 */
#include "platform/formats.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "platform/clock.h"
#include "platform/numbers.h"

namespace korvane {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(Formats, WriteNumbersIntoTheirColumns) {
    // A value too wide for its column becomes asterisks, and rounding comes first: 9.996 to two
    // places is 10.00, five characters for four columns. The engineering form keeps its exponent a
    // multiple of three, so 999.9996 rounds up into 1.000E+03.
    const std::pair<std::string, std::string> cases[] = {
        {format_i(42, 5), "   42"},
        {format_i(-7, 5, 3), " -007"},
        {format_i(100, 2, 2), "**"},
        {format_i(-10, 2), "**"},
        {format_i(-123, 0), "-123"},
        {format_f(2.5, 8, 3), "   2.500"},
        {format_f(0.25, 4, 2), "0.25"},
        {format_f(0.25, 3, 2), ".25"},
        {format_f(-0.25, 4, 2), "-.25"},
        {format_f(-0.001, 6, 2), "  0.00"},
        {format_f(9.996, 4, 2), "****"},
        {format_f(12.6, 5, 0), "  13."},
        {format_f(1e300, 6, 1), "******"},
        {format_f(-kInfinity, 6, 1), "  -Inf"},
        {format_en(1.5, 0, 9), "1.500000000E+00"},
        {format_en(0.25, 0, 9), "250.000000000E-03"},
        {format_en(-12345.5, 20, 9), "   -12.345500000E+03"},
        {format_en(0, 0, 9), "0.000000000E+00"},
        {format_en(0.1f, 0, 9), "100.000001490E-03"},
        {format_en(999.9996, 0, 3), "1.000E+03"},
        {format_en(99.9996, 0, 3), "100.000E+00"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(Formats, ReadNumbersAndRefuseTheRest) {
    EXPECT_EQ(parse_i(" +1 2 "), 12);
    EXPECT_EQ(parse_i("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(parse_i("   "), 0);
    for (const char* text : {"2147483648", "1.0", "1E2", "+-1", "-", "x"}) EXPECT_FALSE(parse_i(text)) << text;

    EXPECT_EQ(parse_f("-.5"), -0.5f);
    EXPECT_EQ(parse_f("+12."), 12.0f);
    EXPECT_EQ(parse_f("1.5D+2"), 150.0f);
    for (const char* text : {"1.0E99", "nan", "-inf", "1,5", "1.5x", "--1.0"}) EXPECT_FALSE(parse_f(text)) << text;
}

TEST(Formats, LinePlacesItemsByColumn) {
    // Column 12 with width 3 puts the 7 in column 14, and the closing skip of five adds no
    // trailing blanks.
    EXPECT_EQ(Line().t(4).a("Parts").t(12).i(7, 3).x(2).a("abcdef", 3).x(5).str(), "   Parts     7  abc");
    // Tabbing back overwrites only the item's own width: columns 3 and 4 become x and a blank.
    EXPECT_EQ(Line().a("0123456789").t(3).a("x", 2).str(), "01x 456789");
    EXPECT_EQ(free_format("n=", 5, "<<"), " n=           5<<");
    EXPECT_EQ(free_format(-5, 2.5f, 1e-3f), "          -5      2.50000000  1.00000005E-03");
}

TEST(Numbers, ConversionsSaturate) {
    EXPECT_EQ(to_int(-2.9), -2);
    EXPECT_EQ(to_int(kInfinity), std::numeric_limits<int>::max());
    EXPECT_EQ(to_int(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(to_int16(40000), 32767);
}

TEST(Clock, WritesTheTimeAndCountsAcrossMidnight) {
    fix_clock(DateTime{2026, 3, 4, 5, 6, 7, 89});
    EXPECT_EQ(time_of_day(), "050607.089");
    EXPECT_EQ(time_of_day(":"), "05:06:07.089");
    fix_clock(std::nullopt);
    // An end earlier than its start counts as the next day: 10 seconds to 86400, then 5 more.
    EXPECT_EQ(seconds_between(86390, 5), 15);
}

}  // namespace
}  // namespace korvane
