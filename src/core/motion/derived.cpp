/*
 * Derives the interval quantities of a confirmed motion. For each pair of neighbouring rows it
 * finds a velocity at their mid-time, and for each pair of neighbouring velocities an acceleration
 * at their mid-time, each with an absolute error built from relative errors in percent. The
 * acceleration loop reuses the percent arrays rs and rt that the velocity loop fills, so it must
 * run second. computePrecisionSummary then reduces three columns to a decimals count and a rounded
 * mean error each.
 */
#include "motion/derived.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "motion/numbers.h"

namespace quivela {

namespace {

constexpr double kEps = static_cast<double>(kEpsilon);

// Fractional part truncated toward zero.
double fraction(double x) { return x - std::trunc(x); }

} // namespace

// With a nonzero error sum, the decimals are the smallest k for which mean × 10^k reaches 0.9, and
// the mean is rounded half up to k places. A mean of 0.05 steps 0.05, 0.5, 5, so k = 2 and
// meanError is 0.05. A mean of 0.95 gives k = 0 and meanError 1. The mean is taken of the signed
// errors and made absolute afterwards.
ColumnPrecision columnPrecision(std::span<const float> values, std::span<const float> errors, int count)
{
    ColumnPrecision result;
    // A negative count becomes 0, which leaves sum at 0 and both loops empty, giving 0 decimals
    // and no mean error; computePrecisionSummary relies on this for n − 1 or n − 2 below one.
    count = std::clamp(count, 0, static_cast<int>(std::min(values.size(), errors.size())));
    double sum = 0.0;
    for (int i = 0; i < count; ++i) {
        sum += errors[static_cast<std::size_t>(i)];
    }
    if (std::abs(sum) >= kEps) {
        const double mean = std::abs(sum / count);
        int k = 0;
        double scale = 1.0;
        while (mean * scale < 0.9) {
            scale *= 10.0;
            ++k;
        }
        result.decimals = static_cast<std::uint8_t>(k);
        result.meanError = static_cast<float>(std::trunc(mean * scale + 0.5) / scale);
        return result;
    }
    // Without errors, each value is multiplied by 10 until its fractional part is near 0 or near
    // 1, at most five times. 1.25 steps to 12.5, then 125, so it needs 2 decimals; the column
    // takes the largest count.
    int decimals = 0;
    for (int i = 0; i < count; ++i) {
        double x = values[static_cast<std::size_t>(i)];
        int times = 0;
        while (times < 5) {
            const double f = std::abs(fraction(x));
            if (!(f > kEps && f < 0.9999)) {
                break;
            }
            x *= 10.0;
            ++times;
        }
        decimals = std::max(decimals, times);
    }
    result.decimals = static_cast<std::uint8_t>(decimals);
    result.meanError = 0.0F;
    return result;
}

void computeDerivedQuantities(MotionRecord& r)
{
    using C = MotionColumn;
    const int n = std::clamp(static_cast<int>(r.rowCount), 0, kMotionRows);
    const bool timePercent = r.timeErrorMode == ErrorEqualPercent;
    const bool positionPercent = r.positionErrorMode == ErrorEqualPercent;
    // The percentage entered is the same in every row; row 2 is read as entered.
    const double timePercentEntered = r.timePercentError[1];
    const double positionPercentEntered = r.positionPercentError[1];
    auto v = [&](C c, int row) { return static_cast<double>(r.value(c, row)); };

    std::array<double, kMotionRows> rs{}; // relative error of the position difference, percent
    std::array<double, kMotionRows> rt{}; // relative error of the time difference, percent

    // Interval i joins rows i and i + 1 and writes its results to row i, keeping its percent
    // errors at index i − 1.
    for (int i = 1; i <= n - 1; ++i) {
        const double ds = v(C::position, i + 1) - v(C::position, i);
        const double dt = v(C::time, i + 1) - v(C::time, i);
        double velocity = ds / dt;
        if (std::abs(velocity) < kEps) {
            velocity = 0.0;
        }
        r.value(C::velocity, i) = finiteFloat(velocity);
        r.setText(C::velocity, i, formatNumber(r.value(C::velocity, i)));
        // Read back the stored float, so the error below uses the velocity exactly as the cell
        // holds it.
        velocity = v(C::velocity, i);

        const double tau = (v(C::time, i) + v(C::time, i + 1)) / 2.0;
        r.value(C::velocityTime, i) = finiteFloat(tau);
        r.setText(C::velocityTime, i, formatNumber(r.value(C::velocityTime, i)));

        const double u = v(C::timeError, i) + v(C::timeError, i + 1);
        if (timePercent) {
            rt[i - 1] = timePercentEntered;
            const double error = std::abs(r.timePercentError[static_cast<std::size_t>(i - 1)] * v(C::velocityTime, i) / 100.0);
            r.value(C::velocityTimeError, i) = finiteFloat(error);
            r.setText(C::velocityTimeError, i, errorText(formatNumber(r.value(C::velocityTimeError, i))));
        } else {
            // The time difference's error is the sum of both rows' time errors. Only the value of
            // velocityTimeError is replaced here; its text stays as it was before this call.
            rt[i - 1] = std::abs(u * 100.0 / dt);
            r.value(C::velocityTimeError, i) = finiteFloat(std::abs(u / 2.0));
        }

        const double e = v(C::positionError, i) + v(C::positionError, i + 1);
        if (positionPercent) {
            rs[i - 1] = positionPercentEntered;
        } else if (std::abs(ds) > kEps) {
            rs[i - 1] = std::abs(e * 100.0 / ds);
        } else {
            rs[i - 1] = 100.0;
        }

        // Example: positions 0 and 10 with errors 0.05 each, at times 0 and 1 with errors 0.01
        // each. Then rs = 0.1 × 100 / 10 = 1 and rt = 0.02 × 100 / 1 = 2, so relative is 3 and the
        // velocity 10 gets an error of 0.3.
        const double relative = rs[i - 1] + rt[i - 1];
        // A negligible velocity would give a zero error, so the position error over dt is scaled
        // instead.
        const double error = std::abs(velocity) > kEps ? std::abs(relative * velocity / 100.0)
                                                       : std::abs(e / dt * relative / 100.0);
        r.value(C::velocityError, i) = finiteFloat(error);
        r.setText(C::velocityError, i, errorText(formatNumber(r.value(C::velocityError, i))));
    }

    // Acceleration i joins velocities i and i + 1 and reuses rs[i − 1] and rt[i − 1] of velocity
    // interval i.
    for (int i = 1; i <= n - 2; ++i) {
        const double dv = v(C::velocity, i + 1) - v(C::velocity, i);
        const double dtau = v(C::velocityTime, i + 1) - v(C::velocityTime, i);
        double acceleration = dv / dtau;
        if (std::abs(acceleration) < kEps) {
            acceleration = 0.0;
        }
        r.value(C::acceleration, i) = finiteFloat(acceleration);
        r.setText(C::acceleration, i, formatNumber(r.value(C::acceleration, i)));
        acceleration = v(C::acceleration, i);

        const double theta = (v(C::velocityTime, i) + v(C::velocityTime, i + 1)) / 2.0;
        r.value(C::accelerationTime, i) = finiteFloat(theta);
        r.setText(C::accelerationTime, i, formatNumber(r.value(C::accelerationTime, i)));

        if (timePercent) {
            const double error =
                std::abs(r.timePercentError[static_cast<std::size_t>(i - 1)] * v(C::accelerationTime, i) / 100.0);
            r.value(C::accelerationTimeError, i) = finiteFloat(error);
            r.setText(C::accelerationTimeError, i, errorText(formatNumber(r.value(C::accelerationTimeError, i))));
        } else {
            const double w = v(C::velocityTimeError, i) + v(C::velocityTimeError, i + 1);
            // Overwrites this index's time percent with that of the velocity-time difference; in
            // percent mode rt keeps the entered percentage.
            rt[i - 1] = std::abs(w * 100.0 / dtau);
            r.value(C::accelerationTimeError, i) = finiteFloat(std::abs(w / 2.0));
        }

        // The time percent is counted twice, once inside rv and once on its own, and a negligible
        // velocity change sets rv to 100. Example: rt 2, rs 1 and a nonzero dv give rv 3 and
        // relative 5, so an acceleration of 4 gets an error of 0.2.
        const double rv = std::abs(dv) > kEps ? rt[i - 1] + rs[i - 1] : 100.0;
        const double relative = rv + rt[i - 1];
        const double error =
            std::abs(acceleration) > kEps
                ? std::abs(relative * acceleration / 100.0)
                : std::abs((v(C::velocityError, i) + v(C::velocityError, i + 1)) / dtau * relative / 100.0);
        r.value(C::accelerationError, i) = finiteFloat(error);
        r.setText(C::accelerationError, i, errorText(formatNumber(r.value(C::accelerationError, i))));
    }

    // Runs last because it reads the velocity and acceleration columns just written.
    computePrecisionSummary(r, n);
}

void computePrecisionSummary(MotionRecord& r, int n)
{
    using C = MotionColumn;
    n = std::clamp(n, 0, kMotionRows);
    auto column = [&](C c) { return std::span<const float>(r.cellValue[columnIndex(c)]); };
    const ColumnPrecision positions = columnPrecision(column(C::position), column(C::positionError), n);
    const ColumnPrecision velocities = columnPrecision(column(C::velocity), column(C::velocityError), n - 1);
    const ColumnPrecision accelerations =
        columnPrecision(column(C::acceleration), column(C::accelerationError), n - 2);
    r.positionDecimals = positions.decimals;
    r.meanPositionError = positions.meanError;
    r.velocityDecimals = velocities.decimals;
    r.meanVelocityError = velocities.meanError;
    r.accelerationDecimals = accelerations.decimals;
    r.meanAccelerationError = accelerations.meanError;
}

} // namespace quivela
