#pragma once
// The motion's fitting step: the pure polynomial fit (motion/polynomial_fit.h)
// with the record's side effects, its 32-bit results and the score.
#include <span>

#include "motion/motion_record.h"

namespace quivela {

// Fits `count` points of x and y with a polynomial of `degree` 1 or 2 and
// stores its coefficients as 32-bit floats with the score 80 / (σ + 0.8), σ
// from the relative residuals of the points with y != 0.
// With `quality`, the standard uncertainties and R² go there.
// Empties the record's conclusion lines. On a singular system sets
// record.fitFailed, leaves `out` untouched, empties `quality` and returns false.
bool leastSquaresFit(MotionRecord& record, std::span<const float> x, std::span<const float> y, int count, int degree,
                     FitResult& out, FitQuality* quality = nullptr);

// The four fits every producer runs, in order: parabola and line of positions
// (n points), velocity line (n - 1), acceleration line (n - 2), each with its
// quality. Clears fitFailed and the marked exception rows of the previous
// motion first. A fit left with no point at all (a one- or two-row motion) is
// reset to zero and sets fitFailed, so no line of an earlier motion survives.
// With `writeFitText` the fit texts are written after each fit.
void runMotionFits(MotionRecord& record, int n, bool writeFitText);

} // namespace quivela
