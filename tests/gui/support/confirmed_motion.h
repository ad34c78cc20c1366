#pragma once
// A hand-confirmed motion s(t) at t = 0, 1, 2, ... with equal errors on both
// axes (0: none), as the confirmation leaves it: the graphs must rescale.
#include <vector>

#include "lab.h"
#include "motion/new_motion.h"
#include "motion/numbers.h"

namespace quivela::test {

inline void confirmMotion(Lab& lab, const std::vector<float>& s, float positionError = 1.0F, float timeError = 0.1F)
{
    using C = MotionColumn;
    MotionRecord& m = lab.motion;
    m = MotionRecord{};
    m.rowCount = static_cast<std::uint8_t>(s.size());
    for (int i = 1; i <= static_cast<int>(s.size()); ++i) {
        const float value = s[static_cast<std::size_t>(i - 1)];
        m.setCell(C::position, i, formatNumber(value), value);
        m.setCell(C::time, i, formatNumber(i - 1), static_cast<float>(i - 1));
        m.setCell(C::positionError, i, positionError > 0 ? errorText(positionError) : "", positionError);
        m.setCell(C::timeError, i, timeError > 0 ? errorText(timeError) : "", timeError);
    }
    acceptTypedMotion(m);
    m.rescalePositionGraph = m.rescaleVelocityGraph = m.rescaleAccelerationGraph = true;
}

} // namespace quivela::test
