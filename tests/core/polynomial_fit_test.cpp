/*
 * Tests fitPolynomial against references it does not share code with. One is a long-double
 * normal-equation fit. Others are the certified NIST values for a line (Norris) and a parabola
 * (Pontius), the textbook formulas for a line, exact and flat fits, and singular or non-finite
 * inputs. The certified data sets are first checked against the long-double reference, so a typing
 * slip in them shows up there rather than as a fit failure. Coefficients and uncertainties are
 * indexed by power, lowest first, and an uncertainty or R² can be empty when it is undefined.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "errors.h"
#include "motion/polynomial_fit.h"

namespace quivela {
namespace {

// An independent reference: normal equations on the raw powers of x (no
// centring), solved in long double, with the covariance from the inverse.
struct Reference {
    // These hold the coefficient, then its standard error, indexed by power of x.
    long double c[3] = {};
    long double sd[3] = {};
    long double r2 = 0;
};

// Here p is the number of coefficients, that is the degree plus one, not the degree.
Reference referenceFit(const std::vector<double>& x, const std::vector<double>& y, int p)
{
    const std::size_t n = x.size();
    // Columns 0 to p-1 hold XᵀX, columns p to 2p-1 start as the identity, and column 2p holds Xᵀy.
    // Seven columns cover p = 3.
    long double a[3][7] = {};
    for (std::size_t i = 0; i < n; ++i) {
        const long double xi = x[i];
        // Powers go only up to x², so p must be at most 3.
        const long double powers[3] = {1.0L, xi, xi * xi};
        for (int r = 0; r < p; ++r) {
            for (int c = 0; c < p; ++c) {
                a[r][c] += powers[r] * powers[c];
            }
            a[r][2 * p] += powers[r] * y[i];
        }
    }
    // The identity sits beside XᵀX, so the same elimination that solves for the coefficients also
    // turns it into (XᵀX)⁻¹.
    for (int r = 0; r < p; ++r) {
        a[r][p + r] = 1.0L;
    }
    // This is Gauss-Jordan elimination without row swaps. Each pivot row is scaled to 1 and then
    // cleared from every other row. It needs every pivot to be nonzero.
    for (int g = 0; g < p; ++g) {
        const long double pivot = a[g][g];
        for (int c = 0; c <= 2 * p; ++c) {
            a[g][c] /= pivot;
        }
        for (int r = 0; r < p; ++r) {
            if (r != g) {
                const long double f = a[r][g];
                for (int c = 0; c <= 2 * p; ++c) {
                    a[r][c] -= f * a[g][c];
                }
            }
        }
    }
    Reference ref;
    long double ssr = 0;
    long double sst = 0;
    long double mean = 0;
    for (const double v : y) {
        mean += v;
    }
    mean /= static_cast<long double>(n);
    for (std::size_t i = 0; i < n; ++i) {
        const long double xi = x[i];
        long double f = 0;
        long double power = 1;
        for (int k = 0; k < p; ++k) {
            f += a[k][2 * p] * power;
            power *= xi;
        }
        ssr += (y[i] - f) * (y[i] - f);
        sst += (y[i] - mean) * (y[i] - mean);
    }
    // The residual variance divides by n − p degrees of freedom, so it needs n > p.
    const long double s2 = ssr / static_cast<long double>(n - static_cast<std::size_t>(p));
    for (int k = 0; k < p; ++k) {
        ref.c[k] = a[k][2 * p];
        // Each standard error is the square root of s² times the k-th diagonal element of the
        // inverse, which ends up in column p + k.
        ref.sd[k] = std::sqrt(s2 * a[k][p + k]);
    }
    ref.r2 = 1.0L - ssr / sst;
    return ref;
}

// Certified values of two reference data sets for linear regression (NIST
// StRD): Norris, a line of 36 points, and Pontius, a parabola of 40 points.
struct Certified {
    const char* name;
    int degree;
    std::vector<double> x;
    std::vector<double> y;
    // For the line, the unused third entries are zero and are never compared.
    double c[3];
    double sd[3];
    double r2;
};

Certified norris()
{
    return {"Norris",
            1,
            {0.2,   337.4, 118.2, 884.6, 10.1,  226.5, 666.3, 996.3, 448.6, 777.0, 558.2, 0.4,
             0.6,   775.5, 666.9, 338.0, 447.5, 11.6,  556.0, 228.1, 995.8, 887.6, 120.2, 0.3,
             0.3,   556.8, 339.1, 887.2, 999.0, 779.0, 11.1,  118.3, 229.2, 669.1, 448.9, 0.5},
            {0.1,   338.8, 118.1, 888.0, 9.2,   228.1, 668.5, 998.5, 449.1, 778.9, 559.2, 0.3,
             0.1,   778.1, 668.8, 339.3, 448.9, 10.8,  557.7, 228.3, 998.0, 888.8, 119.6, 0.3,
             0.6,   557.6, 339.3, 888.0, 998.5, 778.9, 10.2,  117.6, 228.9, 668.4, 449.2, 0.2},
            {-0.262323073774029, 1.00211681802045, 0.0},
            {0.232818234301152, 0.429796848199937E-03, 0.0},
            0.999993745883712};
}

Certified pontius()
{
    // The loads run from 150000 to 3000000 in steps of 150000, repeated twice. That gives 40 x
    // values to match the 40 readings.
    std::vector<double> load;
    for (int repeat = 0; repeat < 2; ++repeat) {
        for (int i = 1; i <= 20; ++i) {
            load.push_back(150000.0 * i);
        }
    }
    return {"Pontius",
            2,
            load,
            {.11019,  .21956,  .32949,  .43899,  .54803,  .65694,  .76562,  .87487,  .98292,  1.09146,
             1.20001, 1.30822, 1.41599, 1.52399, 1.63194, 1.73947, 1.84646, 1.95392, 2.06128, 2.16844,
             .11052,  .22018,  .32939,  .43886,  .54798,  .65739,  .76596,  .87474,  .98300,  1.09150,
             1.20004, 1.30818, 1.41613, 1.52408, 1.63159, 1.73965, 1.84696, 1.95445, 2.06177, 2.16829},
            {0.673565789473684E-03, 0.732059160401003E-06, -0.316081871345029E-14},
            {0.107938612033077E-03, 0.157817399981659E-09, 0.486652849992036E-16},
            0.999999900178537};
}

// The check is |actual − expected| ≤ tolerance·|expected|. For example, an expected 1.002 at 1e-11
// allows an error of about 1.0e-11. An expected zero would demand an exact match.
void expectRelative(long double actual, double expected, double tolerance, const std::string& what)
{
    EXPECT_LE(std::abs(static_cast<double>(actual) - expected), tolerance * std::abs(expected))
        << what << ": " << static_cast<double>(actual) << " against " << expected;
}

// The parameter is a factory function, so each test builds its own copy of the data.
class CertifiedDataTest : public ::testing::TestWithParam<Certified (*)()> {};

// The data sets are typed from memory: a long-double fit of them must give
// the certified values to 1e-12, or they are not the certified data.
TEST_P(CertifiedDataTest, DataReproduceTheCertifiedValuesInLongDouble)
{
    const Certified set = GetParam()();
    // The reference takes a coefficient count, so the degree is raised by one.
    const Reference ref = referenceFit(set.x, set.y, set.degree + 1);
    for (int k = 0; k <= set.degree; ++k) {
        expectRelative(ref.c[k], set.c[k], 1e-12, std::string(set.name) + " c" + std::to_string(k));
        expectRelative(ref.sd[k], set.sd[k], 1e-12, std::string(set.name) + " sd" + std::to_string(k));
    }
    expectRelative(ref.r2, set.r2, 1e-14, std::string(set.name) + " R2");
}

// The fit in double: coefficients and their uncertainties to 1e-11 relative
// (it gives 12 to 15 digits), R² to 1e-14 (certified to 15 digits).
TEST_P(CertifiedDataTest, FitGivesTheCertifiedValues)
{
    const Certified set = GetParam()();
    const std::optional<PolynomialFit> fit = fitPolynomial(set.x, set.y, set.degree);
    ASSERT_TRUE(fit);
    for (int k = 0; k <= set.degree; ++k) {
        expectRelative(fit->coefficients[k], set.c[k], 1e-11, std::string(set.name) + " c" + std::to_string(k));
        ASSERT_TRUE(fit->uncertainty[k]);
        expectRelative(*fit->uncertainty[k], set.sd[k], 1e-11, std::string(set.name) + " sd" + std::to_string(k));
    }
    // A line still fills three slots. The c2 slot is exactly zero and its uncertainty is empty
    // rather than zero.
    if (set.degree == 1) {
        EXPECT_EQ(fit->coefficients[2], 0.0);
        EXPECT_FALSE(fit->uncertainty[2]) << "a line has no c2 to be uncertain about";
    }
    ASSERT_TRUE(fit->r2);
    expectRelative(*fit->r2, set.r2, 1e-14, std::string(set.name) + " R2");
}

// The name generator calls the factory to build each test's name from the set's name.
INSTANTIATE_TEST_SUITE_P(NistStrd, CertifiedDataTest, ::testing::Values(&norris, &pontius),
                         [](const ::testing::TestParamInfo<Certified (*)()>& param) { return std::string(param.param().name); });

// With t near 100, the sums of t⁴ reach about 10⁹. The lower coefficients get looser tolerances
// because they are extrapolated to t = 0, far from the data.
TEST(PolynomialFitTest, TimesFarFromZero)
{
    // s = t² at t = 100, 100.5, ..., 104.5: in 32-bit sums this gave c2 = 0.266.
    std::vector<double> t;
    std::vector<double> s;
    for (int i = 0; i < 10; ++i) {
        t.push_back(100.0 + 0.5 * i);
        s.push_back(t.back() * t.back());
    }
    const auto parabola = fitPolynomial(t, s, 2);
    ASSERT_TRUE(parabola);
    EXPECT_NEAR(parabola->coefficients[2], 1.0, 1e-10);
    EXPECT_NEAR(parabola->coefficients[1], 0.0, 1e-7);
    EXPECT_NEAR(parabola->coefficients[0], 0.0, 1e-5);
    EXPECT_NEAR(*parabola->r2, 1.0, 1e-14);
    EXPECT_NEAR(*parabola->uncertainty[2], 0.0, 1e-9) << "an exact parabola leaves no residual";

    // A line far from 0, y = 3 - 2 t, near a million seconds.
    std::vector<double> y;
    // The same times are shifted by a million in place. The intercept, read at t = 0, then
    // inherits rounding magnified across that distance, hence the 1e-3 tolerance.
    for (double& ti : t) {
        ti += 1e6;
        y.push_back(3.0 - 2.0 * ti);
    }
    const auto line = fitPolynomial(t, y, 1);
    ASSERT_TRUE(line);
    EXPECT_NEAR(line->coefficients[1], -2.0, 1e-10);
    EXPECT_NEAR(line->coefficients[0], 3.0, 1e-3);
}

TEST(PolynomialFitTest, UncertaintiesOfALineByTheTextbookFormulas)
{
    // Independently: slope error s / √Sxx, intercept error s √(1/n + x̄²/Sxx),
    // R² = 1 - SSR/SST, for a line with visible scatter far from x = 0.
    const std::vector<double> x{20, 21, 22.5, 23, 24, 26};
    const std::vector<double> y{4.1, 5.9, 8.2, 8.8, 11.3, 14.8};
    // The means are summed as x/n, term by term.
    const double n = static_cast<double>(x.size());
    double mx = 0;
    double my = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        mx += x[i] / n;
        my += y[i] / n;
    }
    double sxx = 0;
    double sxy = 0;
    double sst = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sxx += (x[i] - mx) * (x[i] - mx);
        sxy += (x[i] - mx) * (y[i] - my);
        sst += (y[i] - my) * (y[i] - my);
    }
    const double slope = sxy / sxx;
    const double intercept = my - slope * mx;
    double ssr = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double r = y[i] - (intercept + slope * x[i]);
        ssr += r * r;
    }
    // The line has two coefficients, so the residual variance divides by n − 2.
    const double s = std::sqrt(ssr / (n - 2));

    const auto fit = fitPolynomial(x, y, 1);
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->coefficients[0], intercept, 1e-11);
    EXPECT_NEAR(fit->coefficients[1], slope, 1e-12);
    EXPECT_NEAR(*fit->uncertainty[1], s / std::sqrt(sxx), 1e-12);
    EXPECT_NEAR(*fit->uncertainty[0], s * std::sqrt(1 / n + mx * mx / sxx), 1e-11);
    EXPECT_NEAR(*fit->r2, 1 - ssr / sst, 1e-13);
    // This guards against the case passing trivially on data with no scatter.
    EXPECT_GT(*fit->uncertainty[1], 0.05) << "the scatter is visible";
}

TEST(PolynomialFitTest, UncertaintiesOfAParabolaAgainstTheReference)
{
    // Seven points and three coefficients leave four degrees of freedom for the uncertainties.
    const std::vector<double> t{1, 2, 3, 4.5, 5, 6.5, 7};
    const std::vector<double> s{2.9, 9.2, 19.1, 41.0, 52.2, 85.9, 101.1};
    const Reference ref = referenceFit(t, s, 3);
    const auto fit = fitPolynomial(t, s, 2);
    ASSERT_TRUE(fit);
    for (int k = 0; k < 3; ++k) {
        expectRelative(fit->coefficients[k], static_cast<double>(ref.c[k]), 1e-11, "c" + std::to_string(k));
        expectRelative(*fit->uncertainty[k], static_cast<double>(ref.sd[k]), 1e-10, "sd" + std::to_string(k));
    }
    expectRelative(*fit->r2, static_cast<double>(ref.r2), 1e-14, "R2");
}

TEST(PolynomialFitTest, UndefinedValues)
{
    // As many points as coefficients: an exact fit whose uncertainty is
    // undefined, not zero.
    const auto line = fitPolynomial(std::vector<double>{1, 3}, std::vector<double>{2, 6}, 1);
    ASSERT_TRUE(line);
    EXPECT_NEAR(line->coefficients[1], 2.0, 1e-15);
    EXPECT_FALSE(line->uncertainty[0]);
    EXPECT_FALSE(line->uncertainty[1]);
    EXPECT_EQ(line->r2, 1.0);

    // The points lie on y = x² + 1, so c2 is 1.
    const auto parabola = fitPolynomial(std::vector<double>{0, 1, 2}, std::vector<double>{1, 2, 5}, 2);
    ASSERT_TRUE(parabola);
    EXPECT_NEAR(parabola->coefficients[2], 1.0, 1e-14);
    EXPECT_FALSE(parabola->uncertainty[0] || parabola->uncertainty[1] || parabola->uncertainty[2]);

    // Every y equal: a perfect flat line, R² undefined, uncertainties zero.
    const auto flat = fitPolynomial(std::vector<double>{0, 1, 2, 3}, std::vector<double>{5, 5, 5, 5}, 1);
    ASSERT_TRUE(flat);
    EXPECT_FALSE(flat->r2);
    EXPECT_EQ(flat->uncertainty[1], 0.0);
    EXPECT_NEAR(flat->coefficients[0], 5.0, 1e-15);
}

TEST(PolynomialFitTest, SingularSystemsGiveNoFit)
{
    struct Case {
        const char* name;
        std::vector<double> x;
        std::vector<double> y;
        int degree;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Each case yields no fit rather than an exception. They cover fewer distinct x values than
    // coefficients, clusters too close to tell apart, and non-finite inputs.
    const std::vector<Case> cases{
        {"no point", {}, {}, 1},
        {"one point", {1}, {1}, 1},
        {"all x equal (line)", {0.1, 0.1, 0.1}, {1, 2, 3}, 1},
        {"all x equal (parabola)", {2, 2, 2}, {1, 2, 3}, 2},
        {"two distinct x for a parabola", {0, 0, 1, 1}, {1, 2, 3, 4}, 2},
        {"two clusters a billionth wide (parabola)", {0, 1e-9, 1, 1 + 1e-9}, {1, 2, 3, 4}, 2},
        {"an infinite y", {0, 1, 2}, {1, inf, 3}, 1},
        {"a NaN x", {0, std::nan(""), 2}, {1, 2, 3}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(fitPolynomial(c.x, c.y, c.degree)) << c.name;
    }
    // A degree of 3 throws RangeError, and so do x and y of different lengths.
    EXPECT_THROW(fitPolynomial(std::vector<double>{0, 1, 2, 3}, std::vector<double>{0, 1, 2, 3}, 3), RangeError);
    EXPECT_THROW(fitPolynomial(std::vector<double>{0, 1, 2}, std::vector<double>{0, 1}, 1), RangeError);
}

TEST(PolynomialFitTest, ExtremeFloatValuesStayFinite)
{
    // The largest and smallest values a motion can hold.
    const auto big = fitPolynomial(std::vector<double>{-3e38, 0, 3e38}, std::vector<double>{3e38, 0, -3e38}, 2);
    ASSERT_TRUE(big);
    EXPECT_NEAR(big->coefficients[1], -1.0, 1e-12);
    // Here y = x·1e45, so the slope is about 1e45 and multiplying it by 1e-45 should give 1.
    const auto tiny = fitPolynomial(std::vector<double>{1e-45, 2e-45, 3e-45}, std::vector<double>{1, 2, 3}, 1);
    ASSERT_TRUE(tiny);
    EXPECT_TRUE(std::isfinite(tiny->coefficients[1]));
    EXPECT_NEAR(tiny->coefficients[1] * 1e-45, 1.0, 1e-12);
}

} // namespace
} // namespace quivela
