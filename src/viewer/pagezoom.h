#pragma once

#include <QtGlobal>

namespace kelvor::pagezoom {

// The zoom factors a reader steps through, as a desktop browser offers them:
// a page stays readable from a quarter of its size to five times its size.
constexpr qreal kSmallest = 0.25;
constexpr qreal kLargest = 5.0;
constexpr qreal kNatural = 1.0;

// `factor` held within the bounds; a factor that is no number is the natural size.
qreal bounded(qreal factor);
// The next step up or down from `factor` (which may lie between steps), held within the bounds.
qreal larger(qreal factor);
qreal smaller(qreal factor);
// The factor as a whole percentage, the way it is stored and shown.
int percent(qreal factor);

}  // namespace kelvor::pagezoom
