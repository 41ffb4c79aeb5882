// The number formats must print exactly what printf prints in the C locale,
// whatever locale the process runs in.
#include "report/printf_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace zv {
namespace {

std::string Printf(const char* format, double value, int width, int precision)
{
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, width, precision, value);
    return buffer;
}

std::string CPrintfG(double value, int width, int precision) { return Printf("%*.*g", value, width, precision); }

std::string Cell(double value)
{
    std::string out;
    AppendCell42g(out, value);
    return out;
}

// Values that stress rounding and the switch to exponent notation.
std::vector<double> SampleValues()
{
    std::vector<double> values = {0.0,     -0.0,    1.0,     -1.0,   0.5,    -0.5,    0.3333,  12.3,     123.0,
                                  1e-5,    1e-4,    9.95,    9.5,    99.5,   -99.5,   0.95,    0.995,    0.00015,
                                  0.25,    0.35,    2.5,     1e100,  -1e-300, 5e-324, 1.7976931348623157e308, 99.0,
                                  100.0,   -100.0,  1e15,    1e16,   123456789.0, 0.1 + 0.2, 1.0 / 3.0, 2.0 / 3.0};
    for (int i = -120; i <= 120; ++i) {
        values.push_back(i);
        values.push_back(i + 0.5);
        values.push_back(i / 8.0);
    }
    std::mt19937_64 random(20030);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 20000; ++i) values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    // Arbitrary bit patterns cover every magnitude, subnormals included.
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value)) values.push_back(value);
    }
    return values;
}

class PrintfFormatTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr); }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(PrintfFormatTest, GeneralFormatMatchesPrintf)
{
    const std::vector<double> values = SampleValues();
    const std::pair<int, int> formats[] = {{0, 6}, {4, 2}, {0, 15}, {0, 17}, {4, 6}, {12, 1}, {0, 0}, {-8, 3}, {3, -1}};
    for (const auto& [width, precision] : formats)
        for (double value : values)
            ASSERT_EQ(FormatG(value, width, precision), CPrintfG(value, width, precision))
                << "value " << CPrintfG(value, 0, 17) << " width " << width << " precision " << precision;
    EXPECT_EQ(FormatG(1.0 / 3.0, 0, 60), CPrintfG(1.0 / 3.0, 0, 60));
    EXPECT_EQ(FormatG(1e-300, 0, 400), CPrintfG(1e-300, 0, 400));
}

TEST_F(PrintfFormatTest, CellFormatMatchesPrintfAndKnownCells)
{
    for (double value : SampleValues()) ASSERT_EQ(Cell(value), Printf("%*.*g", value, 4, 2)) << CPrintfG(value, 0, 17);

    const std::pair<double, const char*> known[] = {
        {1.0, "   1"}, {-0.5, "-0.5"}, {0.3333, "0.33"}, {12.3, "  12"}, {123.0, "1.2e+02"},
        {0.0, "   0"}, {-0.0, "  -0"}, {2.0, "   2"},   {1e-5, "1e-05"}, {-99.0, " -99"},
    };
    for (const auto& [value, text] : known) EXPECT_EQ(Cell(value), text) << value;

    // Cells are appended, never replacing what is there.
    std::string line = "  ";
    AppendCell42g(line, 1.0);
    AppendCell42g(line, 12345.0);
    EXPECT_EQ(line, "     11.2e+04");
}

// Multiples of 1/8 take their own path, rounded on the exact decimal value:
// exact ties go to the even digit, everything a hair off a tie must not.
TEST_F(PrintfFormatTest, CellOfEveryEighthMatchesPrintf)
{
    for (int eighths = -8000; eighths <= 8000; ++eighths) {
        const double value = eighths / 8.0;
        ASSERT_EQ(Cell(value), Printf("%*.*g", value, 4, 2)) << CPrintfG(value, 0, 17);
        // The neighbouring doubles are no multiples of 1/8 and round away from the tie.
        for (double neighbour : {std::nextafter(value, -2000.0), std::nextafter(value, 2000.0)})
            ASSERT_EQ(Cell(neighbour), Printf("%*.*g", neighbour, 4, 2)) << CPrintfG(neighbour, 0, 17);
    }

    const std::pair<double, const char*> ties[] = {
        {12.5, "  12"},   {13.5, "  14"},   {-12.5, " -12"},  {1.25, " 1.2"},     {1.75, " 1.8"},
        {-1.25, "-1.2"},  {0.125, "0.12"},  {0.375, "0.38"},  {-0.125, "-0.12"},  {0.625, "0.62"},
        {9.75, " 9.8"},   {9.875, " 9.9"},  {99.5, "1e+02"},  {-99.5, "-1e+02"},  {98.5, "  98"},
        {99.375, "  99"}, {10.5, "  10"},   {0.875, "0.88"},  {2.25, " 2.2"},     {-0.5, "-0.5"},
    };
    for (const auto& [value, text] : ties) EXPECT_EQ(Cell(value), text) << value;
}

TEST_F(PrintfFormatTest, CellOfRandomValuesMatchesPrintf)
{
    std::mt19937_64 random(8125);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-12, 12);
    std::uniform_int_distribution<int> numerator(-1600, 1600);
    const int denominators[] = {2, 3, 4, 6, 7, 8, 10, 12, 16, 32, 64, 100, 1024};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(denominators) - 1);
    for (int i = 0; i < 100000; ++i) {
        const double values[] = {
            // mixed magnitudes, most of them inside the fast paths' range
            unit(random) * std::pow(10.0, exponent(random)),
            unit(random) * 100.0,
            // fractions with small denominators, dyadic or not
            double(numerator(random)) / denominators[pick(random)],
        };
        for (double value : values) ASSERT_EQ(Cell(value), Printf("%*.*g", value, 4, 2)) << CPrintfG(value, 0, 17);
    }
}

// The double nearest to digits * 10^exponent: a product of exact values, or a
// correctly rounded quotient of them.
double Decimal(long long digits, int exponent)
{
    double power = 1.0;
    for (int i = 0; i < std::abs(exponent); ++i) power *= 10.0;
    return exponent >= 0 ? double(digits) * power : double(digits) / power;
}

// Compares the cells of value, of the two doubles on either side of it and of
// all their negatives with printf; returns the first mismatch, or "".
std::string CellMismatchNear(double value)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const double below = std::nextafter(value, -infinity), above = std::nextafter(value, infinity);
    const double near[] = {std::nextafter(below, -infinity), below, value, above, std::nextafter(above, infinity)};
    for (double candidate : near)
        for (double signedValue : {candidate, -candidate}) {
            const std::string expected = Printf("%*.*g", signedValue, 4, 2);
            const std::string actual = Cell(signedValue);
            if (actual != expected)
                return CPrintfG(signedValue, 0, 17) + " printed \"" + actual + "\" instead of \"" + expected + "\"";
        }
    return "";
}

// Two significant digits change where a value crosses k * 10^j (the leading
// digits or the exponent) and where it crosses the rounding point
// (k + 0.5) * 10^j; a wrong exponent or a lost carry shows up right there.
// The decades either side of the shortcut's range [0.001, 100) check the
// hand-over to the general conversion.
TEST_F(PrintfFormatTest, CellNearDigitAndRoundingBoundariesMatchesPrintf)
{
    for (int exponent = -4; exponent <= 2; ++exponent)
        for (int k = 1; k <= 99; ++k) {
            ASSERT_EQ(CellMismatchNear(Decimal(k, exponent)), "");
            ASSERT_EQ(CellMismatchNear(Decimal(2 * k + 1, exponent) / 2.0), "");  // (k + 0.5) * 10^j
        }
}

// Rounding up past 9.9 * 10^j carries into a new leading digit and exponent:
// 9.96 -> "10", 99.51 -> "1e+02", 0.996 -> "1", 0.0996 -> "0.1",
// 0.00996 -> "0.01"; and 0.001 is the smallest value the shortcut takes.
TEST_F(PrintfFormatTest, CellCarriesIntoNextPowerOfTen)
{
    struct Sweep {
        long long first, last;  // digits
        int exponent;
    };
    const Sweep sweeps[] = {
        {9900, 9999, -3},     // 9.900 .. 9.999, across 10
        {99000, 99999, -3},   // 99.000 .. 99.999, across 100
        {9900, 9999, -4},     // 0.9900 .. 0.9999, across 1
        {9900, 9999, -5},     // across 0.1
        {9900, 9999, -6},     // across 0.01
        {9900, 10100, -7},    // 0.000990 .. 0.001010, the lower limit
        {99990, 100010, -5},  // 0.99990 .. 1.00010, just around 1
    };
    for (const Sweep& sweep : sweeps)
        for (long long digits = sweep.first; digits <= sweep.last; ++digits)
            ASSERT_EQ(CellMismatchNear(Decimal(digits, sweep.exponent)), "");

    const std::pair<double, const char*> known[] = {
        {9.95, " 9.9"},  // 9.9499999999999993
        {9.96, "  10"},
        {-9.99, " -10"},
        {99.49, "  99"},
        {99.51, "1e+02"},
        {99.99, "1e+02"},
        {-99.99, "-1e+02"},
        {0.994, "0.99"},
        {0.996, "   1"},
        {0.0994, "0.099"},
        {0.0996, " 0.1"},
        {0.00994, "0.0099"},
        {0.00996, "0.01"},
        {0.0123, "0.012"},
        {0.0125, "0.013"},  // 0.012500000000000001, a hair above the tie
        {-0.00123, "-0.0012"},
        {0.001, "0.001"},
        {std::nextafter(0.001, 0.0), "0.001"},
        {0.000999, "0.001"},
        {0.00099, "0.00099"},
    };
    for (const auto& [value, text] : known) EXPECT_EQ(Cell(value), text) << CPrintfG(value, 0, 17);
}

// Millions of values: spread over magnitudes around the shortcut's range,
// uniform below 100, and short decimals that often lie on or next to a tie.
TEST_F(PrintfFormatTest, CellOfMillionsOfRandomValuesMatchesPrintf)
{
    std::mt19937_64 random(31337);
    std::uniform_real_distribution<double> logMagnitude(-5.0, 3.0);
    std::uniform_real_distribution<double> below100(-100.0, 100.0);
    std::uniform_int_distribution<long long> shortDigits(-9999, 9999);
    std::uniform_int_distribution<int> shortExponent(-7, -1);
    for (int i = 0; i < 1000000; ++i) {
        const double sign = (random() & 1) ? -1.0 : 1.0;
        const double values[] = {
            sign * std::pow(10.0, logMagnitude(random)),
            below100(random),
            Decimal(shortDigits(random), shortExponent(random)),
        };
        for (double value : values) ASSERT_EQ(Cell(value), Printf("%*.*g", value, 4, 2)) << CPrintfG(value, 0, 17);
    }
}

TEST_F(PrintfFormatTest, NonFiniteValuesPrintAsPrintfDoes)
{
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(FormatG(infinity, 0, 6), CPrintfG(infinity, 0, 6));
    EXPECT_EQ(FormatG(-infinity, 6, 6), CPrintfG(-infinity, 6, 6));
    EXPECT_EQ(Cell(infinity), Printf("%*.*g", infinity, 4, 2));
    EXPECT_EQ(FormatG(std::nan(""), 0, 6), CPrintfG(std::nan(""), 0, 6));
}

TEST_F(PrintfFormatTest, IntegersMatchPrintf)
{
    const long long values[] = {0, 1, -1, 7, 12345, -12345, 2147483647, -2147483647 - 1,
                                std::numeric_limits<long long>::max(), std::numeric_limits<long long>::min()};
    for (long long value : values)
        for (int width : {0, 1, 4, 8, 25, -6}) {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%*lld", width, value);
            EXPECT_EQ(FormatD(value, width), buffer) << value << " width " << width;
        }
    EXPECT_EQ(FormatD(5), "5");
    EXPECT_EQ(FormatG(0.5), "0.5");
}

// Under a locale with a decimal comma printf prints "0,5"; these formats must not.
TEST_F(PrintfFormatTest, DecimalPointUnderCommaLocale)
{
    const char* const candidates[] = {"cs_CZ.UTF-8", "cs_CZ.utf8", "cs_CZ", "de_DE.UTF-8", "de_DE.utf8",
                                      "fr_FR.UTF-8", "ru_RU.UTF-8", "pl_PL.UTF-8"};
    const char* chosen = nullptr;
    for (const char* name : candidates) {
        if (std::setlocale(LC_ALL, name) && std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
            chosen = name;
            break;
        }
    }
    if (!chosen) GTEST_SKIP() << "no locale with a decimal comma is installed";

    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", 0.5);
    ASSERT_STREQ(buffer, "0,5") << chosen;  // the locale really is in effect
    EXPECT_EQ(FormatG(0.5), "0.5");
    EXPECT_EQ(FormatG(-1234.5678, 12, 8), "  -1234.5678");
    EXPECT_EQ(FormatG(1.5e-7, 0, 15), "1.5e-07");
    EXPECT_EQ(Cell(-0.5), "-0.5");
    EXPECT_EQ(Cell(0.3333), "0.33");
    EXPECT_EQ(FormatD(-12345, 8), "  -12345");
}

}  // namespace
}  // namespace zv
