#include "viewer/pagezoom.h"

#include <gtest/gtest.h>

#include <limits>

namespace kelvor {
namespace {

TEST(PageZoomTest, StepsThroughTheZoomsAndStopsAtTheBounds)
{
    struct Case {
        qreal from, larger, smaller;
    };
    const Case cases[] = {
        {1.0, 1.1, 0.9},     {1.1, 1.25, 1.0},   {0.25, 0.33, 0.25}, {5.0, 5.0, 4.0},
        // Between steps (a zoom from an older file): the next step either way.
        {1.2, 1.25, 1.1},    {1.101, 1.25, 1.0},
        // Beyond the bounds counts as the bound.
        {9.0, 5.0, 4.0},     {0.01, 0.33, 0.25},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(pagezoom::larger(c.from), c.larger) << c.from;
        EXPECT_DOUBLE_EQ(pagezoom::smaller(c.from), c.smaller) << c.from;
    }
}

TEST(PageZoomTest, BoundsAndPercentages)
{
    EXPECT_DOUBLE_EQ(pagezoom::bounded(0.1), 0.25);
    EXPECT_DOUBLE_EQ(pagezoom::bounded(12), 5.0);
    EXPECT_DOUBLE_EQ(pagezoom::bounded(std::numeric_limits<qreal>::quiet_NaN()), 1.0);
    EXPECT_DOUBLE_EQ(pagezoom::bounded(std::numeric_limits<qreal>::infinity()), 1.0);
    EXPECT_EQ(pagezoom::percent(1.1), 110);
    EXPECT_EQ(pagezoom::percent(0.33), 33);
    EXPECT_EQ(pagezoom::percent(40), 500);
}

}  // namespace
}  // namespace kelvor
