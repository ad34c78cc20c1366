/*
 * Builds one graph picture as a Scene. buildGraph computes the frame with graphFrame and stores
 * keptState in lab.graphs before drawing, so the builder reads the updated state.
 * GraphBuilder::build stops at a refused frame; otherwise it clears and draws axes, value ticks,
 * titles, points, time ticks, fits, the law curve, exception rings and worst lines in that order,
 * later layers over earlier ones. Most shapes are added twice, once styled for the working image
 * and once for the print copy. Coordinates stay doubles and pass through roundPixel, clampedPoint
 * or PathBuilder before they become pixels.
 */
#include "graphs/graph_scene.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "graphs/fit_analysis.h"
#include "graphs/graph_frame.h"
#include "graphs/graph_geometry.h"
#include "graphs/graph_scale.h"
#include "motion/numbers.h"
#include "motion/quantities.h"
#include "motion/worst_lines.h"
#include "texts/graph_texts.h"

namespace quivela::graphs {

namespace {

struct Point2 {
    double x = 0.0;
    double y = 0.0;
};

// Any kind other than position or velocity falls to the acceleration fit.
const FitResult& lineFit(const MotionRecord& m, GraphKind kind)
{
    switch (kind) {
    case GraphPosition: return m.positionLineFit;
    case GraphVelocity: return m.velocityLineFit;
    case GraphAcceleration: break;
    }
    return m.accelerationLineFit;
}

// An outline style: the brush is set to black, and filled() adds the solid brush on top.
Style stroke(Color color, Target target)
{
    Style style;
    style.pen = color;
    style.brush = colors::black;
    style.font = kGraphFont;
    style.target = target;
    return style;
}

Style filled(Color pen, Color brush, Target target)
{
    Style style = stroke(pen, target);
    style.brush = brush;
    style.brushSolid = true;
    return style;
}

// One picture in the frame computed for it, drawn step by step; reads the lab only.
class GraphBuilder {
public:
    // The frame's fields are copied under the short names the drawing arithmetic uses. The lab,
    // frame, view and measure are held by reference, so the builder must not outlive them;
    // drawGraph uses it only as a temporary.
    GraphBuilder(const Lab& lab, GraphKind kind, const GraphFrame& frame, const GraphView& view,
                 const TextMeasure& measure)
        : lab_(lab), m_(lab.motion), state_(lab.graphs[kind]), kind_(kind), frame_(frame), view_(view),
          measure_(measure), W_(frame.width), H_(frame.height), x0_(frame.originX), L_(frame.axisLength),
          y0_(frame.topMargin), H3_(frame.axisOffset), N_(frame.rowCount), maxValue_(frame.maxValue),
          minValue_(frame.minValue), maxTime_(frame.maxTime), sx_(frame.timeScale), sy_(frame.valueScale),
          timeTick_(frame.timeTick), valueTick_(frame.valueTick)
    {
    }

    GraphPicture build();

private:
    void drawAxes();
    void drawValueTicks();
    void drawTitles();
    void drawPoints();
    void drawTimeTicks();
    void drawFits();
    void drawLawCurve();
    void drawExceptionMarks();
    void drawWorstLines();
    void line(const StraightLine& law, const Style& style);

    void valueTick(double offset, double label);
    void ticks(double first, double last, double spacing, double base, bool vertical,
               const std::function<void(double)>& draw);
    void segment(Point2 a, Point2 b, const Style& style);
    void text(int x, int y, const std::string& s, Target target, Color color);
    // Time in seconds and a value to pixels. Pixel y grows downward, so the value is subtracted
    // from the time axis' y. Example: sx 50, x0 40, t 2 gives x 140; Y0 200, sy 10, v 3 gives y
    // 170.
    Point2 dataPoint(double t, double v) const { return {roundPixel(t * sx_ + x0_), roundPixel(Y0() - v * sy_)}; }
    // The y of the time axis.
    double Y0() const { return y0_ + H3_; }
    int textWidth(const std::string& s) const { return measure_.width(s, kGraphFont); }
    int textHeight(const std::string& s) const { return measure_.height(s, kGraphFont); }

    const Lab& lab_;
    const MotionRecord& m_;
    const GraphState& state_;
    GraphKind kind_;
    const GraphFrame& frame_;
    const GraphView& view_;
    const TextMeasure& measure_;
    GraphPicture picture_;
    // Refers into picture_, which is declared earlier and so is constructed first.
    Scene& scene_ = picture_.scene;

    // The frame, by the names of the drawing arithmetic.
    const int W_;
    const int H_;
    const int x0_;
    const int L_;
    const int y0_;
    const int H3_;
    const int N_;
    const float maxValue_;
    const float minValue_;
    const float maxTime_;
    const double sx_;
    const double sy_;
    const TickStep timeTick_;
    const TickStep valueTick_;
    GraphSeries points_;

    Color labelColor_ = colors::white;
    Color pointColor_ = colors::yellow;
};

GraphPicture GraphBuilder::build()
{
    // Size and slider range are set even for a refused motion, so the window still gets them.
    picture_.shiftLimit = frame_.shiftLimit;
    scene_.width = W_;
    scene_.height = H_;
    if (frame_.refused) {
        picture_.refused = true;
        return std::move(picture_);
    }
    // The picture the memory keeps is drawn in gray labels and aqua points.
    labelColor_ = state_.memoryPass ? colors::gray : colors::white;
    pointColor_ = state_.memoryPass ? colors::aqua : colors::yellow;
    points_ = readSeries(m_, kind_, N_);

    scene_.add(Clear{colors::black}, stroke(colors::black, Target::Both));
    drawAxes();
    drawValueTicks();
    drawTitles();
    drawPoints();
    drawTimeTicks();
    drawFits();
    drawLawCurve();
    drawExceptionMarks();
    drawWorstLines();
    return std::move(picture_);
}

void GraphBuilder::drawAxes()
{
    const Style white = filled(colors::white, colors::white, Target::Both);
    const int y0 = y0_;
    const int x0 = x0_;
    const int Y0 = y0_ + H3_;
    // The acceleration axis reaches as far below the time axis as above it, for negative values;
    // the others stop at 3/5 of the height (354 gives y0 + 212).
    const int valueAxisEnd = kind_ == GraphAcceleration ? y0 + 2 * H3_ : y0 + 3 * H_ / 5;
    scene_.add(Line{{x0, y0}, {x0, valueAxisEnd}}, white);
    scene_.add(Line{{x0, Y0}, {x0 + L_, Y0}}, white);
    scene_.add(Polygon{{{x0 + L_, Y0}, {x0 + L_ - 4, Y0 - 2}, {x0 + L_ - 4, Y0 + 3}}}, white);
    // The velocity arrow's tip rises 4 pixels above y0; the others have their tip at y0.
    if (kind_ == GraphVelocity) {
        scene_.add(Polygon{{{x0, y0 - 4}, {x0 - 2, y0}, {x0 + 2, y0}}}, white);
    } else {
        scene_.add(Polygon{{{x0, y0}, {x0 - 2, y0 + 4}, {x0 + 2, y0 + 4}}}, white);
    }
}

void GraphBuilder::ticks(double first, double last, double spacing, double base, bool vertical,
                         const std::function<void(double)>& draw)
{
    // Marks beyond the image cannot be seen; leave room for their labels.
    const double margin = vertical ? 2.0 * textHeight("1") + 8.0 : textWidth("888888") + 8.0;
    const double extent = vertical ? H_ : W_;
    const TickRange range = visibleTicks(first, last, spacing, base, -margin, extent + margin);
    for (long long k = 0; k < range.count; ++k) {
        draw(range.at(k));
    }
}

void GraphBuilder::valueTick(double offset, double label)
{
    const double y = Y0() - offset;
    // Only y is used: clampedPoint makes it a usable int.
    const int iy = clampedPoint(0.0, y)->y;
    scene_.add(Line{{x0_ - 3, iy}, {x0_ + 3, iy}}, stroke(colors::white, Target::Both));
    const std::string s = tickLabel(label, valueTick_.decimals);
    // The label ends about one label width left of the axis and is centred on the tick.
    text(x0_ - 2 * textWidth(s), iy - textHeight("1") / 2, s, Target::Both, labelColor_);
}

void GraphBuilder::drawValueTicks()
{
    const double step = valueTick_.step;
    // Marks above the axis get a negative spacing, because pixel y falls as the value rises.
    const double spacing = sy_ * step;
    auto upward = [&](double f) { valueTick(roundPixel(f * sy_ * step), f * step); };
    switch (kind_) {
    case GraphPosition:
        if (maxValue_ > 0.0F) {
            // Indices 1..round(max/step - 0.5): maxValue 4.3 with step 1 gives round(3.8) = 4, so
            // four marks.
            ticks(1.0, roundPixel(maxValue_ / step - 0.5), -spacing, Y0(), true, upward);
        } else {
            // With no positive maximum, the marks run symmetrically from k0 down to -k0. Example:
            // minValue -3.2, step 1 gives k0 = round(-2.7) = -3, so -3..3; negative indices fall
            // below the axis with negative labels.
            const double k0 = roundPixel(minValue_ / step + 0.5);
            ticks(k0, -k0, -spacing, Y0(), true, upward);
        }
        break;
    case GraphVelocity:
        ticks(1.0, roundPixel(maxValue_ / step - 0.5), -spacing, Y0(), true, upward);
        if (minValue_ < 0.0F) {
            // Negative velocities are counted with positive i and drawn downward with a negated
            // offset and label, so the spacing here is positive.
            ticks(1.0, -roundPixel(minValue_ / step + 0.5), spacing, Y0(), true,
                  [&](double i) { valueTick(-roundPixel(i * sy_ * step), -i * step); });
        }
        break;
    case GraphAcceleration:
        if (maxValue_ > 0.0F) {
            // The acceleration graph holds its largest magnitude in maxValue, so the marks are
            // symmetric, -n..n.
            const double n = roundPixel(maxValue_ / step - 0.5);
            ticks(-n, n, -spacing, Y0(), true, upward);
        }
        break;
    }
}

void GraphBuilder::drawTitles()
{
    const int Y0 = y0_ + H3_;
    text(x0_ + L_ + textWidth("t"), Y0, std::string(texts::kTimeAxisTitle), Target::Both, labelColor_);
    const std::string& unit = quantityUnit(m_, kind_);
    // The value letter plus the unit, cut to 8 characters, goes one text height above the axis
    // top, left of it by the width of five spaces plus the unit.
    const std::string title = cutText(std::string(texts::kValueAxisLetter[kind_]) + unit, 8);
    text(x0_ - textWidth("     " + unit), y0_ - textHeight(" "), title, Target::Both, labelColor_);
}

void GraphBuilder::drawPoints()
{
    // Time-law sources, and simulations outside the position graph, join their points with lines.
    // Joining turns the fitting buttons off, and fittingEnabled is set before the early return
    // below.
    const bool joined = m_.sourceTimeLaw || (kind_ != GraphPosition && m_.sourceSimulation);
    const bool circled = kind_ == GraphPosition && m_.sourceSimulation && !m_.sourceTimeLaw;
    picture_.fittingEnabled = !joined;
    if (kind_ == GraphAcceleration && !m_.accelerationsNonZero) {
        return;
    }
    const Style workingShape = filled(pointColor_, pointColor_, Target::Working);
    const Style printShape = filled(colors::white, colors::black, Target::Print);
    const Style workingPen = stroke(pointColor_, Target::Working);
    const Style printPen = stroke(colors::white, Target::Print);
    // The same shape goes to the working image filled in the point colour and to the print copy as
    // a white outline on black.
    auto both = [&](auto shape) {
        scene_.add(shape, workingShape);
        scene_.add(shape, printShape);
    };
    auto bothLines = [&](Point2 a, Point2 b) {
        segment(a, b, workingPen);
        segment(a, b, printPen);
    };

    Point2 pen;
    for (int i = 0; i < points_.size(); ++i) {
        const double t = points_.time[i];
        const double et = points_.timeError[i];
        const double v = points_.value[i];
        const double ev = points_.error[i];
        // The error box: xL/xR from the time error, yB/yT from the value error; yB is the lower
        // edge because a larger value has a smaller y.
        const double xL = roundPixel((t - et) * sx_ + x0_);
        const double xR = roundPixel((t + et) * sx_ + x0_);
        const double yB = roundPixel(Y0() - (v - ev) * sy_);
        const double yT = roundPixel(Y0() - (v + ev) * sy_);
        const auto corner1 = clampedPoint(xL, yB);
        const auto corner2 = clampedPoint(xR, yT);
        const auto ellipse1 = clampedPoint(xL - 2.0, yB - 2.0);
        const auto ellipse2 = clampedPoint(xR + 2.0, yT + 2.0);
        // The ellipse corners are NaN exactly when the box corners are, so the later dereferences
        // hold values.
        if (!corner1 || !corner2) {
            continue; // a point that cannot be placed
        }
        if (joined) {
            // Points are joined at the box's lower-left corner. The first point starts the pen on
            // itself, a zero-length segment, and a skipped point leaves the pen at the last placed
            // one.
            if (i == 0) {
                pen = {xL, yB};
            }
            bothLines(pen, {xL, yB});
            pen = {xL, yB};
            both(Ellipse{*ellipse1, *ellipse2});
            continue;
        }
        if (circled) {
            // Circled points get a dot only in the working image; the print copy gets the
            // rectangle alone.
            scene_.add(Ellipse{*ellipse1, *ellipse2}, workingShape);
        }
        // Degenerate boxes: no size at all gives a single pixel at the point, and a box flat in
        // one direction gives a bar through the point.
        const bool flatY = yB == yT;
        const bool flatX = xL == xR;
        if (!flatX && !flatY) {
            if (circled) {
                scene_.add(Rectangle{*corner1, *corner2}, printShape);
            } else {
                both(Rectangle{*corner1, *corner2});
            }
            continue;
        }
        const Point2 centre = dataPoint(t, v);
        if (flatX && flatY) {
            if (const auto at = clampedPoint(centre.x, centre.y)) {
                scene_.add(Pixel{*at, pointColor_}, workingPen);
                scene_.add(Pixel{*at, colors::white}, printPen);
            }
        } else if (flatY) {
            bothLines({xL, centre.y}, {xR, centre.y});
        } else {
            bothLines({centre.x, yB}, {centre.x, yT});
        }
    }
}

void GraphBuilder::drawTimeTicks()
{
    const double step = timeTick_.step;
    const int Y0 = y0_ + H3_;
    const Style tick = stroke(colors::white, Target::Both);
    // Time marks run over indices 1..round(maxTime/step - 0.5), sx*step pixels apart from x0. Each
    // label is centred under its mark, one text height below the axis.
    ticks(1.0, roundPixel(maxTime_ / step - 0.5), sx_ * step, x0_, false, [&](double g) {
        const int x = clampedPoint(x0_ + roundPixel(g * sx_ * step), 0.0)->x;
        scene_.add(Line{{x, Y0 - 3}, {x, Y0 + 3}}, tick);
        const std::string s = tickLabel(g * step, timeTick_.decimals);
        const int left = x - textWidth(s) / 2;
        const int top = Y0 + textHeight(s);
        // White labels go to both images; the memory's gray goes to the working image only, and
        // the print copy keeps white.
        if (labelColor_ == colors::white) {
            text(left, top, s, Target::Both, colors::white);
        } else {
            text(left, top, s, Target::Working, labelColor_);
            text(left, top, s, Target::Print, colors::white);
        }
    });
}

void GraphBuilder::drawFits()
{
    const double Y0 = this->Y0();
    if (kind_ == GraphPosition && view_.parabola) {
        // A failed fit draws nothing and only raises the flag the window reads.
        if (m_.fitFailed) {
            picture_.parabolaFailed = true;
        } else {
            const FitResult& fit = m_.positionParabolaFit;
            PathBuilder path;
            path.moveTo(x0_, Y0 - roundPixel(fit.c0 * sy_));
            // Sampled every 8 pixels up to h = 13*W/160, so x reaches about 13/20 of the width: W
            // 542 gives h up to 44, x0 + 352.
            for (int h = 0; h <= 13 * W_ / 160; ++h) {
                // A pixel offset divided by pixels per second gives the time in seconds.
                const double tau = 8.0 * h / sx_;
                path.lineTo(x0_ + 8 * h, Y0 - roundPixel((fit.c1 * tau + fit.c0 + fit.c2 * tau * tau) * sy_));
            }
            path.addTo(scene_, stroke(kParabolaGreen, Target::Working));
        }
    }
    if (view_.line) {
        if (m_.fitFailed) {
            picture_.lineFailed = true;
        } else {
            const FitResult& fit = lineFit(m_, kind_);
            line({fit.c0, fit.c1}, stroke(colors::aqua, Target::Working));
        }
    }
    if (view_.manual) {
        const double p = view_.shift;
        // One click of rotazione is 1/200 of the axis on the position graph,
        // 1/100 on the other two.
        const double r = kind_ == GraphPosition ? roundPixel(view_.rotation * (13.0 * W_ / 20.0) / 200.0)
                                                : roundPixel(view_.rotation * static_cast<double>(L_) / 100.0);
        segment({static_cast<double>(x0_), Y0 - p}, {static_cast<double>(x0_ + L_), Y0 - p - r},
                stroke(colors::white, Target::Working));
        const auto& prefixes = texts::kManualBoxPrefixes[kind_];
        // The rise converted back to value per time: (r/sy) / (L/sx), with 0 when the axis has no
        // length. The intercept is the shift p divided by sy.
        const double slope = L_ == 0 ? 0.0 : r * sx_ / (L_ * sy_);
        picture_.manualIntercept = std::string(prefixes[0]) + cutText(formatNumber(p / sy_), kFitTextCapacity);
        picture_.manualSlope = std::string(prefixes[1]) + cutText(formatNumber(slope), kFitTextCapacity);
    }
}

void GraphBuilder::drawLawCurve()
{
    if (!m_.conclusionsReady) {
        return;
    }
    const double Y0 = this->Y0();
    const double s0 = m_.lawS0;
    const double v0 = m_.lawV0;
    const double a = m_.lawA;
    PathBuilder path;
    // Kinds 1 and 2 draw the law from s0, v0 and a; kind 0 joins the data points; any other kind
    // leaves the path empty and nothing is added.
    if (m_.motionKind == 1 || m_.motionKind == 2) {
        // The curve runs over as many time units as there are points; what
        // lies beyond the right edge cannot be seen.
        const double units = static_cast<double>(N_ - static_cast<int>(kind_));
        // The sampling stops one pixel past the right edge: W 542 and x0 40 give at most 503
        // samples.
        const double last = std::min(roundPixel(units * sx_), static_cast<double>(W_ - x0_ + 1));
        if (kind_ == GraphAcceleration) {
            // Constant acceleration: a horizontal line over the same span.
            const double y = roundPixel(Y0 - a * sy_);
            path.moveTo(x0_, y);
            path.lineTo(x0_ + roundPixel(units * sx_), y);
        } else {
            path.moveTo(x0_, roundPixel(Y0 - (kind_ == GraphPosition ? s0 : v0) * sy_));
            // One sample per pixel; tau is that pixel's time in seconds.
            for (int i = 1; i <= last; ++i) {
                const double tau = i / sx_;
                const double value = kind_ == GraphPosition ? s0 + v0 * tau + a * tau * tau / 2.0 : v0 + a * tau;
                path.lineTo(x0_ + i, roundPixel(Y0 - value * sy_));
            }
        }
    } else if (m_.motionKind == 0) {
        for (int i = 0; i < points_.size(); ++i) {
            const Point2 p = dataPoint(points_.time[i], points_.value[i]);
            if (i == 0) {
                path.moveTo(p.x, p.y);
            } else {
                path.lineTo(p.x, p.y);
            }
        }
    }
    path.addTo(scene_, stroke(colors::yellow, Target::Working));
    path.addTo(scene_, stroke(colors::white, Target::Print));
}

void GraphBuilder::drawExceptionMarks()
{
    // The memory's picture and the acceleration graph get no rings.
    if (state_.memoryPass || kind_ == GraphAcceleration) {
        return;
    }
    const auto& rows = kind_ == GraphPosition ? m_.positionExceptionRows : m_.velocityExceptionRows;
    Style ring = stroke(kExceptionMark, Target::Working);
    ring.penWidth = 2;
    for (const int row : rows) {
        // Rows are 1-based; rows outside the series are skipped.
        if (row < 1 || row > points_.size()) {
            continue;
        }
        const auto i = static_cast<std::size_t>(row - 1);
        const Point2 centre = dataPoint(points_.time[i], points_.value[i]);
        const auto topLeft = clampedPoint(centre.x - kExceptionMarkRadius, centre.y - kExceptionMarkRadius);
        // The extra pixel makes the ring span 2r + 1 pixels centred on the point: radius 6 runs
        // from c - 6 to c + 7.
        const auto bottomRight =
            clampedPoint(centre.x + kExceptionMarkRadius + 1, centre.y + kExceptionMarkRadius + 1);
        if (topLeft && bottomRight) {
            scene_.add(Ellipse{*topLeft, *bottomRight}, ring);
        }
    }
}

void GraphBuilder::drawWorstLines()
{
    if (!view_.worstLines || state_.memoryPass || kind_ == GraphAcceleration) {
        return;
    }
    Style dashed = stroke(kWorstLineColor, Target::Working);
    dashed.dashed = true;
    const WorstLines lines = kind_ == GraphPosition ? positionWorstLines(m_) : velocityWorstLines(m_);
    // The lines are drawn only when found; the texts are set in every case.
    if (lines.result == WorstLinesResult::found) {
        line(lines.steepest, dashed);
        line(lines.shallowest, dashed);
    }
    // Their laws (or why there are none) over the right end of the time axis,
    // under the window's tool bar (its top 28 pixels).
    picture_.worstLineTexts = worstLinesTexts(m_, kind_, lab_.language);
    int top = 30;
    for (const std::string& label : picture_.worstLineTexts) {
        // Each label is right-aligned to the end of the time axis, but never left of x 0.
        text(std::max(0, x0_ + L_ - textWidth(label)), top, label, Target::Working, kWorstLineColor);
        top += textHeight(label);
    }
}

// A straight line c0 + c1·t across the time axis.
void GraphBuilder::line(const StraightLine& law, const Style& style)
{
    const double Y0 = this->Y0();
    // The far end lies L/sx seconds along the axis.
    segment({static_cast<double>(x0_), Y0 - roundPixel(law.c0 * sy_)},
            {static_cast<double>(x0_ + L_), Y0 - roundPixel((L_ * law.c1 / sx_ + law.c0) * sy_)}, style);
}

void GraphBuilder::segment(Point2 a, Point2 b, const Style& style)
{
    // Passing through PathBuilder clips far-off ends rather than overflowing.
    PathBuilder path;
    path.moveTo(a.x, a.y);
    path.lineTo(b.x, b.y);
    path.addTo(scene_, style);
}

void GraphBuilder::text(int x, int y, const std::string& s, Target target, Color color)
{
    scene_.add(Text{{x, y}, s}, stroke(color, target));
}

} // namespace

GraphPicture drawGraph(const Lab& lab, GraphKind kind, const GraphFrame& frame, const GraphView& view,
                       const TextMeasure& measure)
{
    return GraphBuilder(lab, kind, frame, view, measure).build();
}

GraphPicture buildGraph(Lab& lab, GraphKind kind, const GraphView& view, const TextMeasure& measure)
{
    GraphState& state = lab.graphs[kind];
    // Scale policy 1 lets a stored graph's extremes replace the motion's. The state is updated
    // before drawing, even for a refused motion, so the builder's state_ is the kept one.
    const GraphFrame frame = graphFrame(lab.motion, kind, view.width, view.height, state, lab.scalePolicy == 1);
    state = keptState(state, frame, kind);
    return drawGraph(lab, kind, frame, view, measure);
}

bool& rescaleFlag(MotionRecord& motion, GraphKind kind)
{
    switch (kind) {
    case GraphPosition: return motion.rescalePositionGraph;
    case GraphVelocity: return motion.rescaleVelocityGraph;
    case GraphAcceleration: break;
    }
    return motion.rescaleAccelerationGraph;
}

std::array<std::string, 4> fitBoxTexts(const MotionRecord& motion, GraphKind kind, bool parabola)
{
    // Acceleration is the default column; the position graph picks the parabola or the line
    // column.
    int column = FitAccelerationLine;
    if (kind == GraphPosition) {
        column = parabola ? FitParabola : FitPositionLine;
    } else if (kind == GraphVelocity) {
        column = FitVelocityLine;
    }
    const auto& prefixes = texts::kFitBoxPrefixes[kind];
    const auto& fit = motion.fitText;
    const auto col = static_cast<std::size_t>(column);
    // The boxes show the 2c2, c1, c0 and score rows of the chosen column, each behind its prefix.
    return {std::string(prefixes[0]) + fit[FitRowTwiceC2][col], std::string(prefixes[1]) + fit[FitRowC1][col],
            std::string(prefixes[2]) + fit[FitRowC0][col], std::string(prefixes[3]) + fit[FitRowScore][col]};
}

} // namespace quivela::graphs
