#pragma once
// The print preview: composes the page of tables, graphs and conclusions into
// shared image 8 at every repaint, shows it reduced in the left half,
// prints it at the chosen print size and exports it as a vector PDF.
#include "gui/shell/tool_window.h"
#include "printing/print_page.h"
#include "render/scene_painter.h"

class QFrame;
class QLabel;
class QToolBar;
class QToolButton;

namespace quivela::gui {

class PrintPreviewWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit PrintPreviewWindow(Shell& shell, QWidget* parent = nullptr);

    // Each activation shows the current motion and the graphs as last drawn.
    void windowActivated() override;
    void motionArrived() override { refresh(); }

    void printWindow(); // stampaClick
    void showHelp(); // aiutoClick
    std::optional<HelpTopic> helpTopic() const override { return HelpTopic::Print; }

    // "Export PDF…": asks for a file and exports into it.
    void exportCommand();
    // The page as the preview shows it, on one A4 sheet (letter with United
    // States settings), black on white, as a vector PDF at `path`; a failure
    // is reported. True when written.
    bool exportPdf(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Refuses an unconfirmed motion (false, the buttons disabled) or places
    // and shows the two notes.
    bool showNotes();
    // The page into image 8, from the record and the graphs' print copies.
    printing::PrintPage composePage();
    // On activation, a new motion or a new size: the notes, the page, a repaint.
    void refresh();
    void refuse();

    render::QtTextMeasure measure_;
    QToolBar* bottomBar_ = nullptr;
    QToolButton* printButton_ = nullptr;
    QToolButton* helpButton_ = nullptr;
    QToolButton* exportButton_ = nullptr;
    QLabel* previewNote_ = nullptr;
    QFrame* panel1_ = nullptr;
    // The refusal of an unconfirmed motion is said once per opening, not at every repaint.
    bool refusalShown_ = false;
    bool closing_ = false;
    bool pageComposed_ = false; // image 8 holds the page of the current motion and size
};

} // namespace quivela::gui
