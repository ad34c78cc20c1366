#pragma once
// Least-squares polynomial of degree 1 or 2, with the standard uncertainty of
// each coefficient and R², as a spreadsheet's linear regression gives them.
// A pure function: the motion's fitting step (motion/fit.h) wraps it.
#include <array>
#include <optional>
#include <span>

namespace quivela {

struct PolynomialFit {
    int degree = 1;
    // c0, c1, c2 of y = c0 + c1 x + c2 x² in the x given (c2 = 0 for a line).
    std::array<double, 3> coefficients{};
    // Standard uncertainties from the residuals: s² = SSR / (n - p) and the
    // covariance s² (XᵀX)⁻¹, p = degree + 1. Undefined when n <= p; c2's is
    // undefined for a line.
    std::array<std::optional<double>, 3> uncertainty{};
    // 1 - SSR / Σ(y - mean y)²; undefined when every y is equal.
    std::optional<double> r2;
};

// Fits the points (x[i], y[i]). The sums are taken in double on x centred on
// its mean and scaled to [-1, 1], so times far from 0 fit as well as times
// near it. No fit (nullopt) when the system is singular: fewer distinct x
// than coefficients, a system double precision cannot tell from a singular
// one, or a value that is not finite.
// RangeError for a degree other than 1 or 2 or columns of unequal length.
std::optional<PolynomialFit> fitPolynomial(std::span<const double> x, std::span<const double> y, int degree);

} // namespace quivela
