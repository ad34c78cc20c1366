#include "motion/polynomial_fit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

#include "errors.h"

namespace quivela {

namespace {

constexpr int kMaxTerms = 3;

// A pivot this small against its diagonal means the columns of the design
// are dependent to within double rounding.
constexpr double kPivotTolerance = 64.0 * std::numeric_limits<double>::epsilon();

bool enoughDistinct(std::span<const double> x, int needed)
{
    std::array<double, kMaxTerms> seen{};
    int found = 0;
    for (const double v : x) {
        if (std::find(seen.begin(), seen.begin() + found, v) == seen.begin() + found) {
            seen[static_cast<std::size_t>(found++)] = v;
            if (found == needed) {
                return true;
            }
        }
    }
    return false;
}

double meanOf(std::span<const double> values)
{
    // The plain sum keeps exact data exact; dividing each term first is the
    // way round a sum too large for a double.
    const double n = static_cast<double>(values.size());
    double sum = 0.0;
    for (const double v : values) {
        sum += v;
    }
    if (std::isfinite(sum)) {
        return sum / n;
    }
    double mean = 0.0;
    for (const double v : values) {
        mean += v / n;
    }
    return mean;
}

} // namespace

std::optional<PolynomialFit> fitPolynomial(std::span<const double> x, std::span<const double> y, int degree)
{
    if (degree != 1 && degree != 2) {
        throw RangeError("fit degree " + std::to_string(degree));
    }
    if (x.size() != y.size()) {
        throw RangeError("fit columns of " + std::to_string(x.size()) + " and " + std::to_string(y.size()) +
                         " points");
    }
    const int p = degree + 1;
    const auto finite = [](double v) { return std::isfinite(v); };
    if (!std::all_of(x.begin(), x.end(), finite) || !std::all_of(y.begin(), y.end(), finite) ||
        !enoughDistinct(x, p)) {
        return std::nullopt;
    }
    const std::size_t n = x.size();

    // z = (x - centre) / half, within [-1, 1]; y is taken about its mean too.
    // half is a power of two, so scaling rounds nothing.
    const double centre = meanOf(x);
    double spread = 0.0;
    for (const double v : x) {
        spread = std::max(spread, std::abs(v - centre));
    }
    int exponent = 0;
    std::frexp(spread, &exponent);
    const double half = std::ldexp(1.0, exponent);
    const double yMean = meanOf(y);
    auto zOf = [&](std::size_t i) { return (x[i] - centre) / half; };

    // Normal equations [ZᵀZ | I | Zᵀy], solved by Gauss-Jordan: the right
    // block becomes (ZᵀZ)⁻¹ for the covariance, the last column the solution.
    constexpr int kColumns = 2 * kMaxTerms + 1;
    std::array<std::array<double, kColumns>, kMaxTerms> m{};
    const int rhs = 2 * p;
    for (std::size_t i = 0; i < n; ++i) {
        const double z = zOf(i);
        const std::array<double, kMaxTerms> powers{1.0, z, z * z};
        for (int r = 0; r < p; ++r) {
            for (int c = 0; c < p; ++c) {
                m[r][c] += powers[r] * powers[c];
            }
            m[r][rhs] += powers[r] * (y[i] - yMean);
        }
    }
    std::array<double, kMaxTerms> diagonal{};
    for (int r = 0; r < p; ++r) {
        m[r][p + r] = 1.0;
        diagonal[r] = m[r][r];
    }
    for (int g = 0; g < p; ++g) {
        const double pivot = m[g][g];
        if (!(pivot > kPivotTolerance * diagonal[g]) || !std::isfinite(pivot)) {
            return std::nullopt;
        }
        for (int c = 0; c <= rhs; ++c) {
            m[g][c] /= pivot;
        }
        for (int r = 0; r < p; ++r) {
            if (r != g) {
                const double factor = m[r][g];
                for (int c = 0; c <= rhs; ++c) {
                    m[r][c] -= factor * m[g][c];
                }
            }
        }
    }
    std::array<double, kMaxTerms> b{};
    for (int r = 0; r < p; ++r) {
        b[r] = m[r][rhs];
    }
    b[0] += yMean;

    double ssr = 0.0;
    double sst = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double z = zOf(i);
        const double residual = y[i] - (b[0] + b[1] * z + b[2] * z * z);
        ssr += residual * residual;
        sst += (y[i] - yMean) * (y[i] - yMean);
    }

    // Back to x: z = u x + w, so c = T b with the rows of T below.
    const double u = 1.0 / half;
    const double w = -centre / half;
    const std::array<std::array<double, kMaxTerms>, kMaxTerms> t{{
        {1.0, w, w * w},
        {0.0, u, 2.0 * u * w},
        {0.0, 0.0, u * u},
    }};

    PolynomialFit fit;
    fit.degree = degree;
    for (int k = 0; k < p; ++k) {
        double c = 0.0;
        for (int j = 0; j < p; ++j) {
            c += t[k][j] * b[j];
        }
        fit.coefficients[k] = c;
    }
    if (n > static_cast<std::size_t>(p)) {
        const double s2 = ssr / static_cast<double>(n - static_cast<std::size_t>(p));
        for (int k = 0; k < p; ++k) {
            // Variance of c_k: row k of T around the covariance s² (ZᵀZ)⁻¹.
            double variance = 0.0;
            for (int i = 0; i < p; ++i) {
                for (int j = 0; j < p; ++j) {
                    variance += t[k][i] * m[i][p + j] * t[k][j];
                }
            }
            fit.uncertainty[k] = std::sqrt(std::max(0.0, s2 * variance));
        }
    }
    if (sst > 0.0) {
        fit.r2 = 1.0 - ssr / sst;
    }
    return fit;
}

} // namespace quivela
