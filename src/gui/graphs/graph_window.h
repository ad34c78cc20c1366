#pragma once
// What the three graph windows share: the tool bar, the value boxes of the
// bottom bar, the repaint from the core's Scene, the graph memory, printing,
// and the export and copy of what the window shows.
#include <array>

#include <QImage>

#include "graphs/graph_scene.h"
#include "gui/shell/tool_window.h"
#include "render/scene_painter.h"
#include "texts/texts.h"

class QAction;
class QFrame;
class QIcon;
class QLabel;
class QSpinBox;
class QToolButton;

namespace quivela::gui {

class GraphWindow : public ToolWindow {
    Q_OBJECT
public:
    GraphWindow(Shell& shell, GraphKind kind, QWidget* parent = nullptr);

    GraphKind graphKind() const { return graphKind_; }

    // Redraws the graph whenever the window becomes active.
    void windowActivated() override;
    // Redraws at once: a swapped or overlaid picture and old lines go.
    void motionArrived() override { redraw(); }
    std::optional<HelpTopic> helpTopic() const override;

    // The whole repaint into the working image and the print copy; true when
    // the graph could be drawn (the window closes on an unconfirmed motion).
    bool formPaint();

    // The tool-bar commands.
    void fitParabola(); // parabolaClick
    void fitLine(); // rettaClick
    void toggleManualLine(); // manualeClick
    void toggleUncertainties(); // the line of "± …" values under the fit's boxes
    void toggleWorstLines(); // s-t and v-t only
    void printWindow(); // stampaClick
    void storeGraph(); // memoriapClick
    void swapWithStored(); // swapClick
    void overlayStored(); // overlayClick
    void showHelp(); // guidaClick

    // "Export…": asks for a file and exports into it.
    void exportCommand();
    // What the window shows (the graph, the stored one, or both laid over
    // each other), black on white, into a PNG, SVG or PDF file as the name's
    // extension says; a failure is reported. True when written.
    bool exportGraph(const QString& path);
    // Ctrl+C: the same picture on the clipboard.
    void copyGraph();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static bool isDown(const QToolButton* button);
    static void setBoxColours(QLabel* box, Color text);
    bool paintGraph(bool insidePaintEvent);
    void redraw();
    void refuse();
    void resetFittingControls();
    void showFitBoxes(bool parabola, bool visible);
    void placeManualBoxes();
    void updateBottomBar();
    void updateQualityTexts();
    void releaseFailedFits(const graphs::GraphPicture& picture);
    enum class Shown : std::uint8_t { current, stored, overlay };
    void showOverride(QImage picture, Shown shown);
    QImage& working();
    QImage& stored();
    QImage& printCopy();
    qreal pixelRatio() const;
    // The picture on show, `shown` as Blits of the shared images, and how to
    // draw it black on white from their Scenes.
    Shown onShow() const { return showingOverride_ ? shown_ : Shown::current; }
    Scene shownPicture(Shown shown) const;
    render::ReplayOptions handoutOptions();

    QToolButton* addButton(QWidget* bar, const char* name, int hint, const QIcon& icon, bool toggle);
    QToolButton* addButton(QWidget* bar, const char* name, const TriText& hint, const QIcon& icon, bool toggle);

    GraphKind graphKind_;
    render::QtTextMeasure measure_;

    QWidget* controlBar_ = nullptr;
    QToolButton* parabolaButton_ = nullptr; // the position graph only
    QToolButton* lineButton_ = nullptr;
    QToolButton* manualButton_ = nullptr;
    QToolButton* uncertaintiesButton_ = nullptr;
    QToolButton* worstLinesButton_ = nullptr; // not on the acceleration graph
    QSpinBox* shiftBox_ = nullptr;
    QSpinBox* rotationBox_ = nullptr;
    QToolButton* printButton_ = nullptr;
    QToolButton* storeButton_ = nullptr;
    QToolButton* swapButton_ = nullptr;
    QToolButton* overlayButton_ = nullptr;
    QToolButton* helpButton_ = nullptr;
    QToolButton* exportButton_ = nullptr;
    QAction* exportAction_ = nullptr;
    QAction* copyAction_ = nullptr;
    QFrame* bottomBar_ = nullptr;
    std::array<QLabel*, 4> fitBoxes_{};
    std::array<QLabel*, 2> manualBoxes_{};
    QFrame* uncertaintyBar_ = nullptr; // over the bottom bar, a box under each fit box
    std::array<QLabel*, 4> uncertaintyBoxes_{};
    bool boxesShowParabola_ = false; // the fit boxes hold the parabola's values

    bool fresh_ = false;       // the working image holds the picture of the current size
    bool refusing_ = false;    // the window is closing on an unconfirmed motion
    bool showingOverride_ = false;
    Shown shown_ = Shown::current; // what the override shows
    QImage override_;          // a swapped or overlaid picture, until the next redraw
};

} // namespace quivela::gui
