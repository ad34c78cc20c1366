/*
 * Turns the motion's columns into its four polynomial fits. leastSquaresFit validates its
 * arguments, copies the first count points into doubles, hands them to fitPolynomial, and narrows
 * the coefficients, a score and the quality figures to 32-bit floats. runMotionFits clears the
 * previous motion's conclusions, then calls fitOrReset and, on request, writeFitTexts for each fit
 * in turn.
 */
#include "motion/fit.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "errors.h"
#include "motion/numbers.h"
#include "motion/polynomial_fit.h"

namespace quivela {

std::optional<StoredFit> leastSquaresFit(std::span<const float> x, std::span<const float> y, int count, int degree)
{
    if (degree != 1 && degree != 2) {
        throw RangeError("fit degree " + std::to_string(degree));
    }
    if (count < 0 || static_cast<std::size_t>(count) > x.size() || static_cast<std::size_t>(count) > y.size()) {
        throw RangeError("fit point count " + std::to_string(count));
    }
    const auto points = static_cast<std::size_t>(count);
    // Widening to double lets fitPolynomial work on exactly count points at full precision.
    const std::vector<double> xs(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(points));
    const std::vector<double> ys(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(points));
    const std::optional<PolynomialFit> fit = fitPolynomial(xs, ys, degree);
    if (!fit) {
        return std::nullopt;
    }

    StoredFit stored;
    FitResult& result = stored.result;
    result.c0 = finiteFloat(fit->coefficients[0]);
    result.c1 = finiteFloat(fit->coefficients[1]);
    result.c2 = finiteFloat(fit->coefficients[2]);

    // The score judges the coefficients as stored: relative residuals of the
    // points with y != 0.
    double sum = 0.0;
    long long scored = 0;
    for (std::size_t i = 0; i < points; ++i) {
        const double xi = xs[i];
        const double yi = ys[i];
        // Points with y = 0 are skipped because their relative residual would divide by zero.
        if (yi != 0.0) {
            const double predicted = result.c0 + result.c1 * xi + result.c2 * xi * xi;
            const double relative = (yi - predicted) / yi;
            sum += relative * relative;
            ++scored;
        }
    }
    // With zero or one scored point the product is 0, and sigma falls back to the root of the
    // plain sum. Example: three points each off by 1 % give sum 0.0003, sigma √(0.0003 / 6) ≈
    // 0.0071 and a score of about 99.1. A perfect fit scores 100.
    const double denominator = static_cast<double>((scored - 1) * scored);
    const double sigma = denominator != 0.0 ? std::sqrt(sum / denominator) : std::sqrt(sum);
    result.score = finiteFloat(80.0 / (sigma + 0.8));

    auto asFloat = [](const std::optional<double>& v) {
        return v ? std::optional<float>(finiteFloat(*v)) : std::nullopt;
    };
    for (std::size_t k = 0; k < stored.quality.uncertainty.size(); ++k) {
        stored.quality.uncertainty[k] = asFloat(fit->uncertainty[k]);
    }
    stored.quality.r2 = asFloat(fit->r2);
    return stored;
}

namespace {

std::span<const float> columnValues(const MotionRecord& record, MotionColumn column)
{
    return record.cellValue[columnIndex(column)];
}

// Writes one fit's text column: c0, c1, 2·c2 (the constant second derivative of c0 + c1·x + c2·x²)
// and the score, each cut to the fit text capacity.
void writeFitTexts(MotionRecord& record, const FitResult& fit, int column)
{
    const auto c = static_cast<std::size_t>(column);
    record.fitText[FitRowC0][c] = cutText(formatNumber(fit.c0), kFitTextCapacity);
    record.fitText[FitRowC1][c] = cutText(formatNumber(fit.c1), kFitTextCapacity);
    record.fitText[FitRowTwiceC2][c] = cutText(formatNumber(2.0 * static_cast<double>(fit.c2)), kFitTextCapacity);
    record.fitText[FitRowScore][c] = cutText(formatNumber(fit.score), kFitTextCapacity);
}

void fitOrReset(MotionRecord& record, MotionColumn xColumn, MotionColumn yColumn, int count, int degree,
                FitResult& out, FitQuality& quality)
{
    // Non-positive counts stop here, so a one-row motion's n − 2 never reaches leastSquaresFit,
    // which throws RangeError for a negative count.
    if (count <= 0) {
        out = FitResult{};
        quality = FitQuality{};
        record.fitFailed = true;
        return;
    }
    if (const std::optional<StoredFit> fit =
            leastSquaresFit(columnValues(record, xColumn), columnValues(record, yColumn), count, degree)) {
        out = fit->result;
        quality = fit->quality;
    } else {
        record.fitFailed = true;
        quality = FitQuality{};
    }
}

} // namespace

void runMotionFits(MotionRecord& record, int n, bool writeFitText)
{
    for (auto& line : record.conclusionLines) {
        line.clear();
    }
    // Only fitOrReset sets fitFailed, and only to true, so after the four fits it is true when any
    // one of them failed.
    record.fitFailed = false;
    record.positionExceptionRows.clear();
    record.velocityExceptionRows.clear();
    fitOrReset(record, MotionColumn::time, MotionColumn::position, n, 2, record.positionParabolaFit,
               record.positionParabolaQuality);
    if (writeFitText) {
        writeFitTexts(record, record.positionParabolaFit, FitParabola);
    }
    fitOrReset(record, MotionColumn::time, MotionColumn::position, n, 1, record.positionLineFit,
               record.positionLineQuality);
    if (writeFitText) {
        writeFitTexts(record, record.positionLineFit, FitPositionLine);
    }
    fitOrReset(record, MotionColumn::velocityTime, MotionColumn::velocity, n - 1, 1, record.velocityLineFit,
               record.velocityLineQuality);
    if (writeFitText) {
        writeFitTexts(record, record.velocityLineFit, FitVelocityLine);
    }
    fitOrReset(record, MotionColumn::accelerationTime, MotionColumn::acceleration, n - 2, 1,
               record.accelerationLineFit, record.accelerationLineQuality);
    if (writeFitText) {
        writeFitTexts(record, record.accelerationLineFit, FitAccelerationLine);
    }
}

} // namespace quivela
