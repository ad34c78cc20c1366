#pragma once
// What the benchmark programs share: a large measured motion and the start of
// a program that draws off screen.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "lab.h"
#include "motion/new_motion.h"
#include "motion/numbers.h"

namespace quivela::bench {

// 99 measured positions of an accelerated motion with errors on both axes,
// confirmed by hand.
inline Lab measuredAcceleratedLab()
{
    Lab lab;
    MotionRecord& m = lab.motion;
    m.rowCount = 99;
    for (int i = 1; i <= 99; ++i) {
        const double t = 0.5 * (i - 1);
        const double s = 3.0 + 2.0 * t + 0.8 * t * t + ((i % 3) - 1) * 0.4;
        m.setCell(MotionColumn::position, i, formatNumber(s), static_cast<float>(s));
        m.setCell(MotionColumn::positionError, i, errorText(1.5), 1.5F);
        m.setCell(MotionColumn::time, i, formatNumber(t), static_cast<float>(t));
        m.setCell(MotionColumn::timeError, i, errorText(0.1), 0.1F);
    }
    acceptTypedMotion(m);
    return lab;
}

// Runs the registered benchmarks with a Qt application on the offscreen
// platform (unless another one is asked for).
inline int runBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace quivela::bench
