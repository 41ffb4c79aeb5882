// A cached cell is the very text the cell format gives for its value, also
// after the value's slot was taken by another value, and for values that are
// equal but print differently (0 and -0).
#include "report/cell_cache.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "report/printf_format.h"

namespace zv {
namespace {

TEST(CellCache, EveryWriteIsTheCellOfItsValue)
{
    // Far more distinct values than slots, each coming back now and then.
    std::mt19937_64 random(77);
    std::vector<double> values = {0.0, -0.0, 0.0, -0.0, 1.0, 123.0, 1e-5, -1.5, 1e300, 99.5};
    std::uniform_int_distribution<int> numerator(-3000, 3000);
    for (int i = 0; i < 60000; ++i) values.push_back(numerator(random) / (i % 7 + 1.0));

    Cell42gCache cache;
    std::vector<char> line(values.size() * (2 + kCell42gMaxLength) + Cell42gCache::kWriteRoom);
    char* end = line.data();
    std::string expected;
    for (double value : values) {
        end = cache.Write(end, value);
        expected += "  ";
        AppendCell42g(expected, value);
    }
    ASSERT_EQ(std::string(line.data(), end), expected);
}

}  // namespace
}  // namespace zv
