/*
 * Shows a reduced print page with two notes beside it, and prints or exports that page as PDF.
 * refresh runs on activation and on resize: showNotes checks that the motion's data is confirmed
 * and places the notes, and composePage builds the page into a shared bitmap. paintEvent only
 * scales that bitmap into the preview rectangle. Printing and export compose the page again first,
 * so they always use current data. When data is not confirmed, the buttons are disabled and one
 * refusal message is queued.
 */
#include "gui/printing/print_preview_window.h"
#include "gui/shell/application.h"

#include <algorithm>
#include <cmath>

#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QResizeEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "graphs/graph_scene.h"
#include "gui/printing/handout_file.h"
#include "gui/shell/pictures.h"
#include "gui/shell/tool_button.h"
#include "gui/shell/qt_text.h"
#include "printing/paper_sheet.h"
#include "printing/print_page.h"
#include "texts/handout_texts.h"
#include "texts/print_texts.h"
#include "texts/tables_texts.h"

namespace quivela::gui {

namespace {

constexpr int kBarHeight = 29;
constexpr QSize kPreviewNoteSize(185, 41);
constexpr QSize kPrinterNoteSize(241, 49);
constexpr int kNoteMargin = 4;

// Rectangle's bottom-right corner is exclusive, while QRect's is inclusive. For topLeft (10,20)
// and bottomRight (110,70), the QRect runs to (109,69), which is 100 by 50 pixels.
QRect toQRect(const Rectangle& r)
{
    return QRect(QPoint(r.topLeft.x, r.topLeft.y), QPoint(r.bottomRight.x - 1, r.bottomRight.y - 1));
}

// The note text is forced to black whatever the style's palette.
QLabel* noteLabel(const std::string_view text, const QFont& font, QWidget* parent)
{
    auto* label = new QLabel(toQString(text), parent);
    label->setFont(font);
    QPalette black = label->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(black);
    return label;
}

} // namespace

PrintPreviewWindow::PrintPreviewWindow(Shell& shell, QWidget* parent) : ToolWindow(shell, WindowPrintPreview, parent)
{
    setObjectName(QStringLiteral("Tstampaf"));
    setWindowTitle(toQString(pick(texts::kPrintPreviewCaption, lab().language)));
    setAutoFillBackground(true);
    QPalette silver = palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(silver);

    bottomBar_ = new QToolBar(this);
    bottomBar_->setObjectName(QStringLiteral("barrasotto"));
    bottomBar_->setFixedHeight(kBarHeight);
    bottomBar_->setIconSize(QSize(16, 16));
    bottomBar_->addSeparator();
    printButton_ = addToolButton(bottomBar_, "stampa", glyphIcon(Glyph::Print), toQString(texts::kPrintPageHint));
    bottomBar_->addSeparator();
    helpButton_ = addToolButton(bottomBar_, "aiuto", glyphIcon(Glyph::Help), toQString(texts::kPreviewHelpHint));
    bottomBar_->addSeparator();
    exportButton_ = new QToolButton(bottomBar_);
    exportButton_->setObjectName(QStringLiteral("exportPdfButton"));
    exportButton_->setText(toQString(pick(texts::kExportPdfCommand, lab().language)));
    exportButton_->setToolTip(toQString(pick(texts::kExportPdfHint, lab().language)));
    exportButton_->setAutoRaise(true);
    bottomBar_->addWidget(exportButton_);
    connect(exportButton_, &QToolButton::clicked, this, guard(this, &PrintPreviewWindow::exportCommand));
    connect(printButton_, &QToolButton::clicked, this, guard(this, &PrintPreviewWindow::printWindow));
    connect(helpButton_, &QToolButton::clicked, this, guard(this, &PrintPreviewWindow::showHelp));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bottomBar_);
    layout->addStretch();

    // The notes are placed by hand beside the reduced page.
    QFont bold = font();
    bold.setBold(true);
    QFont caption = bold;
    caption.setPointSize(10);
    previewNote_ = noteLabel(texts::kPreviewNote, caption, this);
    previewNote_->setObjectName(QStringLiteral("panel3"));
    previewNote_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    previewNote_->setAlignment(Qt::AlignCenter);
    // Both note panels start hidden; showNotes shows them only once it has placed them for the
    // current window size.
    previewNote_->resize(kPreviewNoteSize);
    previewNote_->hide();

    panel1_ = new QFrame(this);
    panel1_->setObjectName(QStringLiteral("Panel1"));
    panel1_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* notes = new QVBoxLayout(panel1_);
    notes->setContentsMargins(kNoteMargin, kNoteMargin, kNoteMargin, kNoteMargin);
    notes->setSpacing(0);
    QFont small = bold;
    small.setPointSize(8);
    QLabel* label1 = noteLabel(texts::kBlackAndWhiteNote, small, panel1_);
    label1->setObjectName(QStringLiteral("Label1"));
    QLabel* label2 = noteLabel(texts::kFasterPrintNote, small, panel1_);
    label2->setObjectName(QStringLiteral("Label2"));
    // Never narrower than its longer note, so no word is cut off.
    int width = kPrinterNoteSize.width();
    for (QLabel* label : {label1, label2}) {
        label->setAlignment(Qt::AlignCenter);
        notes->addWidget(label);
        // The width counts the label's hint plus the margin and frame on both sides. A 250-pixel
        // hint with a 1-pixel frame gives 250 + 2 × 5 = 260, which is wider than the default 241.
        width = std::max(width, label->sizeHint().width() + 2 * (kNoteMargin + panel1_->frameWidth()));
    }
    panel1_->resize(width, kPrinterNoteSize.height());
    panel1_->hide();

    resize(printing::kPreviewWidth, printing::kPreviewHeight);
}

void PrintPreviewWindow::windowActivated() { refresh(); }

void PrintPreviewWindow::refresh()
{
    // The && means composePage runs only when the notes were shown. pageComposed_ stays false when
    // data is unconfirmed or guardedPaint reports a failure, and paintEvent then draws nothing.
    pageComposed_ = showNotes() && guardedPaint(this, [this] { composePage(); });
    update();
}

void PrintPreviewWindow::showHelp() { shell().openHelp(*helpTopic()); }

bool PrintPreviewWindow::showNotes()
{
    // Once printWindow has started closing the window, no further layout or composing happens.
    if (closing_) {
        return false;
    }
    if (!lab().motion.dataConfirmed) {
        printButton_->setEnabled(false);
        helpButton_->setEnabled(false);
        exportButton_->setEnabled(false);
        previewNote_->hide();
        panel1_->hide();
        // refusalShown_ keeps repeated refreshes from queueing the message again while it stays
        // set.
        if (!refusalShown_) {
            refusalShown_ = true;
            // Never a modal window from inside a paint.
            QMetaObject::invokeMethod(this, [this] { refuse(); }, Qt::QueuedConnection);
        }
        return false;
    }
    // A motion confirmed since the refusal brings the buttons back.
    printButton_->setEnabled(true);
    helpButton_->setEnabled(true);
    exportButton_->setEnabled(true);
    // The note positions depend on the window size and on both note widths, so they are
    // recalculated at every refresh.
    const printing::NotePlaces places =
        printing::notePlaces(width(), height(), previewNote_->width(), panel1_->width());
    previewNote_->move(places.previewNote.x, places.previewNote.y);
    panel1_->move(places.printerNote.x, places.printerNote.y);
    previewNote_->show();
    panel1_->show();
    return true;
}

printing::PrintPage PrintPreviewWindow::composePage()
{
    printing::PageView view{width(), height(), {}};
    // Kinds 0 to 2 are the three graphs. A graph whose print copy is still null keeps its default
    // size in the view.
    for (int kind = 0; kind < 3; ++kind) {
        const QImage& copy = shell().sharedBitmap(graphs::printImage(static_cast<GraphKind>(kind)));
        if (!copy.isNull()) {
            // The graphs draw at the screen's pixel ratio; the page places them at their size in the window.
            const QSizeF size = copy.deviceIndependentSize();
            // The size is the bitmap's size in window pixels, rounded. A 601 × 401 copy at pixel
            // ratio 1.5 becomes 401 × 267.
            view.graphSizes[static_cast<std::size_t>(kind)] = {static_cast<int>(std::lround(size.width())),
                                                               static_cast<int>(std::lround(size.height()))};
        }
    }
    const printing::PrintPage page = printing::buildPrintPage(lab().motion, view, measure_);
    // The page is drawn into the shared page bitmap, and its blits of the graphs are resolved to
    // the shell's shared bitmaps.
    render::replayOnto(page.scene, shell().sharedBitmap(printing::kPageImage), Target::Working,
                       [this](int image) { return &shell().sharedBitmap(image); });
    return page;
}

void PrintPreviewWindow::refuse()
{
    shell().showMessage(std::string(texts::kInvalidDataItalian), "");
}

void PrintPreviewWindow::paintEvent(QPaintEvent* event)
{
    // A repaint only copies the page composed at the last change; beside the
    // page (a tool button's hover, a note) it shows nothing of it.
    const QRect preview = toQRect(printing::previewRect(width(), height()));
    // Skipping the paint when the dirty region misses the preview keeps hover repaints on the
    // toolbar from copying the page image.
    if (!pageComposed_ || !event->region().intersects(preview)) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The page bitmap is scaled into the preview rectangle with smooth filtering.
    painter.drawImage(preview, shell().sharedBitmap(printing::kPageImage));
}

void PrintPreviewWindow::resizeEvent(QResizeEvent* event)
{
    ToolWindow::resizeEvent(event);
    // The notes are hidden before refresh, so they never show at their old places while the new
    // size is laid out.
    previewNote_->hide();
    panel1_->hide();
    refresh();
}

void PrintPreviewWindow::printWindow()
{
    Lab& l = lab();
    if (!l.motion.dataConfirmed) {
        shell().showMessage(std::string(texts::kMessageDesignText), "");
        // closing_ is set before closeWindow so that any refresh during the close stops at
        // showNotes.
        closing_ = true;
        closeWindow();
        return;
    }
    // The page as the preview shows it now, also when no repaint came since the last change.
    composePage();
    QPainter painter;
    // If the printer cannot be opened, only the print-failed message is shown; nothing is drawn.
    if (!painter.begin(&shell().printer())) {
        shell().showMessage(text(texts::kPrintFailed, l.language), "");
        return;
    }
    // Text on a page: a printer that takes PDF gets the page without lossy compression.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    // Inverted: the black page prints as white paper, every colour as its complement.
    const Rectangle target = printing::printTarget(width(), height(), l.printSize);
    // The whole printed page is this single inverted blit of the page bitmap, placed at the target
    // that printTarget gives for the window size and chosen print size.
    Scene print;
    print.add(Blit{printing::kPageImage, target.topLeft, target.bottomRight, BlitMode::Invert}, Style{});
    render::replay(print, painter, Target::Working, [this](int image) { return &shell().sharedBitmap(image); });
    painter.end();
}

void PrintPreviewWindow::exportCommand()
{
    // Export offers PDF only, with "quivela.pdf" as the suggested name; an empty path means the
    // user cancelled.
    const QString path = askHandoutFile(this, texts::kExportPdfTitle, {render::PictureFormat::pdf},
                                        QStringLiteral("quivela.pdf"), lab().language);
    if (!path.isEmpty()) {
        exportPdf(path);
    }
}

bool PrintPreviewWindow::exportPdf(const QString& path)
{
    if (!lab().motion.dataConfirmed) {
        shell().showMessage(std::string(texts::kMessageDesignText), "");
        return false;
    }
    // The page as the preview shows it now, its graphs as their windows last drew them.
    const printing::PrintPage page = composePage();
    // US imperial locales get Letter paper, and all others get A4.
    const printing::Paper paper =
        QLocale().measurementSystem() == QLocale::ImperialUSSystem ? printing::Paper::letter : printing::Paper::a4;
    const printing::Sheet sheet = printing::buildSheet(paper, page.scene.width, page.scene.height, "", measure_);
    // sharedScenes lets the graphs be redrawn as vectors, with the shared bitmaps as the second
    // lookup. The result is true only when writeHandoutFile wrote the file.
    return writeHandoutFile(shell(), path,
                            render::pagePdf(sheet, page.scene, sharedScenes(shell()),
                                            [this](int image) { return &shell().sharedBitmap(image); }));
}

} // namespace quivela::gui
