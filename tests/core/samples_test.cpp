// The motion files of samples/ are made by this program: run this test with
// QUIVELA_WRITE_SAMPLES=1 to write them again from the data below.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "files/motion_file.h"
#include "motion/new_motion.h"
#include "motion/numbers.h"

namespace quivela {
namespace {

using C = MotionColumn;

struct Sample {
    const char* file;
    std::vector<float> positions; // cm, one a second from t = 0
    const char* positionError;    // equal absolute error, cm
    const char* timeError;        // equal absolute error, s
};

// Measured-looking data: each position off the law by less than its error.
const Sample kUniform{"uniform.qvl", // s = 12 + 8 t
                      {12.0F, 20.2F, 27.9F, 36.1F, 44.0F, 51.8F, 60.1F, 68.0F, 75.9F, 84.1F},
                      "0.5",
                      "0.02"};
const Sample kAccelerated{"accelerated.qvl", // s = 5 + 3 t + t²
                          {5.0F, 9.1F, 14.9F, 23.0F, 33.2F, 44.9F, 59.0F, 75.1F, 92.8F, 113.0F, 135.1F, 159.0F},
                          "0.5",
                          "0.02"};
const Sample kVaried{"varied.qvl", // s = t³ / 2
                     {0.0F, 0.5F, 4.0F, 13.5F, 32.0F, 62.5F, 108.0F, 171.5F},
                     "0.2",
                     "0.01"};

std::filesystem::path samplesDir() { return std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "samples"; }

// What the manual confirmation makes of these entries, equal absolute errors
// for positions and times, constant intervals of 1 s.
MotionRecord confirmed(const Sample& sample)
{
    MotionRecord r;
    const int n = static_cast<int>(sample.positions.size());
    r.rowCount = static_cast<std::uint8_t>(n);
    r.positionErrorMode = ErrorEqualAbsolute;
    r.timeErrorMode = ErrorEqualAbsolute;
    const float e = *parseNumber(sample.positionError);
    const float u = *parseNumber(sample.timeError);
    for (int i = 1; i <= n; ++i) {
        const float s = sample.positions[static_cast<std::size_t>(i - 1)];
        const auto t = static_cast<float>(i - 1);
        r.setCell(C::position, i, formatNumber(s), s);
        r.setCell(C::positionError, i, errorText(sample.positionError), e);
        r.setCell(C::time, i, formatNumber(t), t);
        r.setCell(C::timeError, i, errorText(sample.timeError), u);
        r.setCell(C::velocityTimeError, i, errorText(sample.timeError), u);
        r.setCell(C::accelerationTimeError, i, errorText(sample.timeError), u);
    }
    acceptTypedMotion(r);
    return r;
}

MotionRecord loaded(const Sample& sample)
{
    const std::filesystem::path path = samplesDir() / sample.file;
    if (std::getenv("QUIVELA_WRITE_SAMPLES") != nullptr) {
        const MotionRecord r = confirmed(sample);
        EXPECT_EQ(files::saveMotionFile(r, r.rowCount, path.string()), files::MotionFileProblem::None);
    }
    MotionRecord r;
    EXPECT_EQ(files::loadMotionFile(r, path.string()), files::MotionFileProblem::None) << path;
    return r;
}

// Rows of a value column lying outside their error of the fitted line.
int missesOfLine(const MotionRecord& r, C x, C y, C error, int rows, const FitResult& line)
{
    int misses = 0;
    for (int i = 1; i <= rows; ++i) {
        const float predicted = line.c0 + line.c1 * r.value(x, i);
        if (std::abs(r.value(y, i) - predicted) > r.value(error, i)) {
            ++misses;
        }
    }
    return misses;
}

TEST(SamplesTest, UniformMotion)
{
    const MotionRecord r = loaded(kUniform);
    ASSERT_EQ(r.sourceRowCount(), 10);
    EXPECT_EQ(r.text(C::position, 2), "20.20");
    EXPECT_EQ(r.text(C::positionError, 2), " ± 0.5");
    EXPECT_EQ(r.text(C::timeError, 10), " ± 0.02");
    EXPECT_NEAR(r.positionLineFit.c1, 8.0F, 0.05F);
    EXPECT_EQ(missesOfLine(r, C::time, C::position, C::positionError, 10, r.positionLineFit), 0);
}

TEST(SamplesTest, UniformlyAcceleratedMotion)
{
    const MotionRecord r = loaded(kAccelerated);
    ASSERT_EQ(r.sourceRowCount(), 12);
    EXPECT_EQ(r.text(C::position, 12), "159.00");
    EXPECT_NEAR(r.positionParabolaFit.c2 * 2.0F, 2.0F, 0.05F);
    EXPECT_GT(missesOfLine(r, C::time, C::position, C::positionError, 12, r.positionLineFit), 0);
    EXPECT_EQ(missesOfLine(r, C::velocityTime, C::velocity, C::velocityError, 11, r.velocityLineFit), 0);
    EXPECT_TRUE(r.accelerationsNonZero);
}

TEST(SamplesTest, VariedMotion)
{
    const MotionRecord r = loaded(kVaried);
    ASSERT_EQ(r.sourceRowCount(), 8);
    EXPECT_EQ(r.text(C::position, 8), "171.50");
    EXPECT_EQ(r.text(C::velocity, 7), "63.50");
    EXPECT_GT(missesOfLine(r, C::velocityTime, C::velocity, C::velocityError, 7, r.velocityLineFit), 0);
}

} // namespace
} // namespace quivela
