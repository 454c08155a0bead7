/*
 * Steps a zoom factor along a fixed ladder from 0.25 to 5. Each function bounds the factor first,
 * so NaN or infinity becomes 1.0 and out-of-range values clamp.
 */
#include "pagezoom.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kelvor::pagezoom {

namespace {

constexpr std::array<qreal, 17> kSteps = {0.25, 0.33, 0.5, 0.67, 0.75, 0.8, 0.9, 1.0, 1.1,
                                          1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0, 5.0};
// Factors this close count as the same step, so a stored 1.1 steps on to 1.25.
constexpr qreal kSameStep = 0.005;

}  // namespace

qreal bounded(qreal factor)
{
    if (!std::isfinite(factor)) return kNatural;
    return std::clamp(factor, kSmallest, kLargest);
}

qreal larger(qreal factor)
{
    const qreal from = bounded(factor);
    // From 1.1 the step 1.1 lies within 0.005, so the result is 1.25. From 5.0 no step is larger,
    // so 5.0 stays.
    for (const qreal step : kSteps)
        if (step > from + kSameStep) return step;
    return kLargest;
}

qreal smaller(qreal factor)
{
    const qreal from = bounded(factor);
    for (auto step = kSteps.rbegin(); step != kSteps.rend(); ++step)
        if (*step < from - kSameStep) return *step;
    return kSmallest;
}

int percent(qreal factor) { return int(std::lround(bounded(factor) * 100)); }

}  // namespace kelvor::pagezoom
