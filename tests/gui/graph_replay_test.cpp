/*
 * Renders scenes into QImages and checks single pixels. A position graph built from a two-row lab
 * is replayed twice, once for the working target and once for the print target. Hand-made scenes
 * cover copy, OR and invert blits, rectangle and pixel items, and a device pixel ratio of two.
 * Expected pixel positions come from the graph state's scale, origin and margin fields, so the
 * checks follow whatever layout buildGraph chooses instead of fixed coordinates.
 */
#include <QtTest>

#include <cmath>

#include "graphs/graph_scene.h"
#include "render/scene_painter.h"

using namespace quivela;

namespace {

using C = MotionColumn;

// The expected colours are QRgb values, so they compare directly with what QImage::pixel returns.
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kYellow = qRgb(255, 255, 0);
const QRgb kAqua = qRgb(0, 255, 255);

// One position with errors on both axes (a box of many pixels), and a second
// point so that the scales are set.
Lab boxLab()
{
    // Rows are 1-based. Row 1 sits at t = 2 ± 0.5 and s = 4 ± 1, so its error box spans t 1.5 to
    // 2.5 and s 3 to 5; row 2 (t = 4, s = 9) only widens the ranges.
    Lab lab;
    MotionRecord& m = lab.motion;
    m.rowCount = 2;
    m.value(C::position, 1) = 4.0F;
    m.value(C::positionError, 1) = 1.0F;
    m.value(C::time, 1) = 2.0F;
    m.value(C::timeError, 1) = 0.5F;
    m.value(C::position, 2) = 9.0F;
    m.value(C::time, 2) = 4.0F;
    m.dataConfirmed = true;
    // The line test reads the first two numbers as intercept 1 and slope 2.
    m.positionLineFit = {1.0F, 2.0F, 0.0F, 100.0F};
    return lab;
}

} // namespace

class GraphReplayTest : public QObject {
    Q_OBJECT
private slots:
    void errorBoxIsYellowOnTheScreenAndOutlinedOnThePrintCopy();
    void fittedLineIsAquaOnTheWorkingImageOnly();
    void overlayIsTheBitwiseOrOfTheTwoPictures();
    void canvasRectanglesStopBeforeTheirSecondCorner();
    void highDensityImagesKeepLogicalCoordinates();
};

void GraphReplayTest::errorBoxIsYellowOnTheScreenAndOutlinedOnThePrintCopy()
{
    Lab lab = boxLab();
    const render::QtTextMeasure measure;
    const graphs::GraphPicture picture = graphs::buildGraph(lab, GraphPosition, {}, measure);
    QImage working;
    QImage print;
    render::replayOnto(picture.scene, working, Target::Working);
    render::replayOnto(picture.scene, print, Target::Print);
    const GraphState& g = lab.graphs[GraphPosition];
    // Time maps right from originX and value maps up from topMargin + axisOffset. So top uses s =
    // 5, the box's upper edge, and middleY uses s = 4, its centre.
    const int left = int(std::nearbyint(1.5 * g.timeScale + g.originX));
    const int right = int(std::nearbyint(2.5 * g.timeScale + g.originX));
    const int top = int(std::nearbyint(g.topMargin + g.axisOffset - 5.0 * g.valueScale));
    const int middleX = (left + right) / 2;
    const int middleY = int(std::nearbyint(g.topMargin + g.axisOffset - 4.0 * g.valueScale));
    // The working canvas comes out 542 by 354 pixels.
    QCOMPARE(working.size(), QSize(542, 354));
    QCOMPARE(working.pixel(middleX, middleY), kYellow);
    QCOMPARE(working.pixel(left, middleY), kYellow);
    QCOMPARE(working.pixel(right, middleY), kBlack); // the canvas box stops before its second corner
    // The print copy draws the box as an outline: its interior is black, its left and top edges
    // are white, and the corner of the page stays black.
    QCOMPARE(print.pixel(middleX, middleY), kBlack);
    QCOMPARE(print.pixel(left, middleY), kWhite);
    QCOMPARE(print.pixel(middleX, top), kWhite);
    QCOMPARE(print.pixel(0, 0), kBlack);
}

void GraphReplayTest::fittedLineIsAquaOnTheWorkingImageOnly()
{
    Lab lab = boxLab();
    const render::QtTextMeasure measure;
    const graphs::GraphPicture picture = graphs::buildGraph(lab, GraphPosition, {.line = true}, measure);
    QImage working;
    QImage print;
    render::replayOnto(picture.scene, working, Target::Working);
    render::replayOnto(picture.scene, print, Target::Print);
    const GraphState& g = lab.graphs[GraphPosition];
    // s = 1 + 2t at t = 3.
    const int x = int(std::nearbyint(3.0 * g.timeScale + g.originX));
    // The fitted line gives s = 1 + 2·3 = 7, measured up from the axis.
    const double y = g.topMargin + g.axisOffset - 7.0 * g.valueScale;
    bool aqua = false;
    // Rounding can put the line one pixel off, so aqua in any of the three rows passes, but all
    // three rows must be black on the print copy.
    for (int dy = -1; dy <= 1; ++dy) {
        aqua = aqua || working.pixel(x, int(std::nearbyint(y)) + dy) == kAqua;
        QCOMPARE(print.pixel(x, int(std::nearbyint(y)) + dy), kBlack);
    }
    QVERIFY(aqua);
}

void GraphReplayTest::overlayIsTheBitwiseOrOfTheTwoPictures()
{
    // Both sources are 40 by 30 and the scene is 80 by 60, so each blit stretches by two and
    // source pixel (10,10) covers (20..21, 20..21).
    QImage stored = render::makeImage(40, 30);
    QImage current = render::makeImage(40, 30);
    stored.setPixel(10, 10, kAqua);
    current.setPixel(10, 10, kYellow);
    current.setPixel(20, 10, kYellow);
    Scene scene;
    scene.width = 80;
    scene.height = 60;
    // Image 5 is copied first and image 1 is ORed over it; the lambda maps those indices to stored
    // and current.
    scene.add(Blit{5, {0, 0}, {80, 60}, BlitMode::Copy}, Style{});
    scene.add(Blit{1, {0, 0}, {80, 60}, BlitMode::Or}, Style{});
    QImage shown;
    render::replayOnto(scene, shown, Target::Working, [&](int image) { return image == 5 ? &stored : &current; });
    QCOMPARE(shown.pixel(21, 21), kWhite);  // aqua OR yellow, stretched twice
    QCOMPARE(shown.pixel(41, 21), kYellow); // yellow OR black
    QCOMPARE(shown.pixel(60, 50), kBlack);

    // The single-graph print copies the picture inverted: black paper turns white.
    Scene print;
    print.width = 40;
    print.height = 30;
    // Inverting yellow (255,255,0) gives (0,0,255), and inverting black gives white.
    print.add(Blit{1, {0, 0}, {40, 30}, BlitMode::Invert}, Style{});
    QImage printed;
    render::replayOnto(print, printed, Target::Working, [&](int) { return &current; });
    QCOMPARE(printed.pixel(0, 0), kWhite);
    QCOMPARE(printed.pixel(20, 10), qRgb(0, 0, 255));
}

void GraphReplayTest::canvasRectanglesStopBeforeTheirSecondCorner()
{
    Scene scene;
    scene.width = 30;
    scene.height = 30;
    Style style;
    style.pen = colors::white;
    style.brush = colors::yellow;
    style.brushSolid = true;
    // Corners given the other way round cover the same pixels.
    scene.add(Rectangle{{20, 15}, {10, 5}}, style);
    scene.add(Pixel{{25, 25}, colors::aqua}, style);
    QImage image;
    render::replayOnto(scene, image, Target::Both);
    QCOMPARE(image.pixel(10, 5), kWhite);
    QCOMPARE(image.pixel(19, 14), kWhite);
    QCOMPARE(image.pixel(15, 10), kYellow);
    QCOMPARE(image.pixel(20, 10), kBlack);
    QCOMPARE(image.pixel(15, 15), kBlack);
    QCOMPARE(image.pixel(25, 25), kAqua);
}

void GraphReplayTest::highDensityImagesKeepLogicalCoordinates()
{
    Scene scene;
    scene.width = 20;
    scene.height = 10;
    Style style;
    style.pen = colors::yellow;
    scene.add(Line{{2, 5}, {18, 5}}, style);
    QImage image;
    // A ratio of 2.0 doubles the backing image to 40 by 20 while items keep logical coordinates.
    // Logical y 5 lands on device rows 10 and 11, and logical x 17.5 on device column 35.
    render::replayOnto(scene, image, Target::Working, {}, 2.0);
    QCOMPARE(image.size(), QSize(40, 20));
    QCOMPARE(image.devicePixelRatio(), 2.0);
    QCOMPARE(image.pixel(20, 10), kYellow);
    QCOMPARE(image.pixel(20, 11), kYellow); // a one-pixel pen is two device pixels wide
    QCOMPARE(image.pixel(20, 9), kBlack);
    QCOMPARE(image.pixel(20, 12), kBlack);
    QCOMPARE(image.pixel(35, 10), kYellow);
    QCOMPARE(image.pixel(36, 10), kBlack); // stops one logical pixel before its end
}

QTEST_MAIN(GraphReplayTest)
#include "graph_replay_test.moc"
