#include "motion/fit.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "errors.h"
#include "motion/numbers.h"

namespace quivela {

bool leastSquaresFit(MotionRecord& record, std::span<const float> x, std::span<const float> y, int count, int degree,
                     FitResult& out)
{
    for (auto& line : record.conclusionLines) {
        line.clear();
    }
    if (degree != 1 && degree != 2) {
        throw RangeError("fit degree " + std::to_string(degree));
    }
    if (count < 0 || static_cast<std::size_t>(count) > x.size() || static_cast<std::size_t>(count) > y.size()) {
        throw RangeError("fit point count " + std::to_string(count));
    }
    const int d = degree + 1;

    // Powers of x are summed in 32 bits, the sums with y in 64 bits.
    float sx = 0.0F;
    float sx2 = 0.0F;
    float sx3 = 0.0F;
    float sx4 = 0.0F;
    double sy = 0.0;
    double sxy = 0.0;
    double sx2y = 0.0;
    for (int i = 0; i < count; ++i) {
        const double xi = x[static_cast<std::size_t>(i)];
        const double yi = y[static_cast<std::size_t>(i)];
        sx = static_cast<float>(sx + xi);
        sx2 = static_cast<float>(sx2 + xi * xi);
        sx3 = static_cast<float>(sx3 + xi * xi * xi);
        sx4 = static_cast<float>(sx4 + xi * xi * xi * xi);
        sy += yi;
        sxy += xi * yi;
        sx2y += xi * xi * yi;
    }

    std::array<std::array<double, 4>, 3> m{};
    if (d == 3) {
        m[0] = {static_cast<double>(count), sx, sx2, sy};
        m[1] = {sx, sx2, sx3, sxy};
        m[2] = {sx2, sx3, sx4, sx2y};
    } else {
        m[0] = {static_cast<double>(count), sx, sy, 0.0};
        m[1] = {sx, sx2, sxy, 0.0};
    }
    const int rhs = d; // column of the right-hand side

    for (int g = 0; g < d; ++g) {
        if (m[g][g] == 0.0) {
            double sum = 0.0;
            int swapRow = -1;
            for (int r = g + 1; r < d; ++r) {
                sum += m[r][g];
                if (m[r][g] != 0.0) {
                    swapRow = r;
                }
            }
            if (sum == 0.0 || swapRow < 0) {
                record.fitFailed = true;
                return false;
            }
            std::swap(m[g], m[swapRow]);
        }
        const double pivot = m[g][g];
        for (int c = 0; c <= rhs; ++c) {
            m[g][c] /= pivot;
        }
        for (int r = 0; r < d; ++r) {
            if (r == g) {
                continue;
            }
            const double factor = m[r][g];
            for (int c = 0; c <= rhs; ++c) {
                m[r][c] -= factor * m[g][c];
            }
        }
    }

    FitResult result;
    result.c0 = finiteFloat(m[0][rhs]);
    result.c1 = finiteFloat(m[1][rhs]);
    result.c2 = d == 3 ? finiteFloat(m[2][rhs]) : 0.0F;

    double sum = 0.0;
    long long points = 0;
    for (int i = 0; i < count; ++i) {
        const double xi = x[static_cast<std::size_t>(i)];
        const double yi = y[static_cast<std::size_t>(i)];
        if (yi != 0.0) {
            const double predicted = result.c0 + result.c1 * xi + result.c2 * xi * xi;
            const double relative = (yi - predicted) / yi;
            sum += relative * relative;
            ++points;
        }
    }
    const double denominator = static_cast<double>((points - 1) * points);
    const double sigma = denominator != 0.0 ? std::sqrt(sum / denominator) : std::sqrt(sum);
    result.score = finiteFloat(80.0 / (sigma + 0.8));
    out = result;
    return true;
}

namespace {

std::span<const float> columnValues(const MotionRecord& record, MotionColumn column)
{
    return record.cellValue[columnIndex(column)];
}

void writeFitTexts(MotionRecord& record, const FitResult& fit, int column)
{
    const auto c = static_cast<std::size_t>(column);
    record.fitText[FitRowC0][c] = cutText(formatNumber(fit.c0), kFitTextCapacity);
    record.fitText[FitRowC1][c] = cutText(formatNumber(fit.c1), kFitTextCapacity);
    record.fitText[FitRowTwiceC2][c] = cutText(formatNumber(2.0 * static_cast<double>(fit.c2)), kFitTextCapacity);
    record.fitText[FitRowScore][c] = cutText(formatNumber(fit.score), kFitTextCapacity);
}

void fitOrReset(MotionRecord& record, MotionColumn xColumn, MotionColumn yColumn, int count, int degree,
                FitResult& out)
{
    if (count <= 0) {
        for (auto& line : record.conclusionLines) {
            line.clear();
        }
        out = FitResult{};
        record.fitFailed = true;
        return;
    }
    leastSquaresFit(record, columnValues(record, xColumn), columnValues(record, yColumn), count, degree, out);
}

} // namespace

void runMotionFits(MotionRecord& record, int n, bool writeFitText)
{
    record.fitFailed = false;
    fitOrReset(record, MotionColumn::time, MotionColumn::position, n, 2, record.positionParabolaFit);
    if (writeFitText) {
        writeFitTexts(record, record.positionParabolaFit, FitParabola);
    }
    fitOrReset(record, MotionColumn::time, MotionColumn::position, n, 1, record.positionLineFit);
    if (writeFitText) {
        writeFitTexts(record, record.positionLineFit, FitPositionLine);
    }
    fitOrReset(record, MotionColumn::velocityTime, MotionColumn::velocity, n - 1, 1, record.velocityLineFit);
    if (writeFitText) {
        writeFitTexts(record, record.velocityLineFit, FitVelocityLine);
    }
    fitOrReset(record, MotionColumn::accelerationTime, MotionColumn::acceleration, n - 2, 1,
               record.accelerationLineFit);
    if (writeFitText) {
        writeFitTexts(record, record.accelerationLineFit, FitAccelerationLine);
    }
}

} // namespace quivela
