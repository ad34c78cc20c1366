#pragma once
// The motion's fits: the least-squares routine as the record stores its
// results (32-bit, with the score), and the fitting step of a new motion.
#include <optional>
#include <span>

#include "motion/motion_record.h"

namespace quivela {

struct StoredFit {
    FitResult result;
    FitQuality quality;
};

// Fits `count` points of x and y with a polynomial of `degree` 1 or 2 through
// the pure fit (motion/polynomial_fit.h): its coefficients as 32-bit floats,
// the score 80 / (σ + 0.8), σ from the relative residuals of the points with
// y != 0, and the standard uncertainties and R². Nothing on a singular system.
// RangeError for another degree or more points than the columns hold.
std::optional<StoredFit> leastSquaresFit(std::span<const float> x, std::span<const float> y, int count, int degree);

// The fitting step of a new motion (receiveMotion runs it): the four fits in
// order, parabola and line of positions (n points), velocity line (n - 1),
// acceleration line (n - 2), each with its quality. Empties the conclusion
// lines and the marked exception rows of the previous motion and clears
// fitFailed first. A fit that meets a singular system sets fitFailed and
// keeps its previous result (its quality is emptied); a fit left with no point
// at all (a one- or two-row motion) is reset to zero and sets fitFailed, so no
// line of an earlier motion survives. With `writeFitText` the fit texts are
// written after each fit.
void runMotionFits(MotionRecord& record, int n, bool writeFitText);

} // namespace quivela
