#include "gui/graphs/graph_window.h"

#include <QClipboard>
#include <QGuiApplication>

#include "gui/printing/handout_file.h"
#include "texts/handout_texts.h"

// The graph window's picture as a file (PNG, SVG or PDF) or on the clipboard.
namespace quivela::gui {

namespace {

// The file name the export offers, by graph kind.
constexpr const char* kFileNames[3] = {"s-t", "v-t", "a-t"};

// A picture to paste into a worksheet: twice the window's pixels, at twice
// the screen's 96 dpi, so it keeps its size and prints sharper.
constexpr qreal kClipboardRatio = 2.0;
constexpr int kClipboardDotsPerMetre = 7559; // 192 dpi

} // namespace

Scene GraphWindow::shownPicture(Shown shown) const
{
    Scene scene;
    scene.width = width();
    scene.height = height();
    const Point end{scene.width, scene.height};
    if (shown != Shown::current) {
        scene.add(Blit{graphs::storedImage(graphKind_), {0, 0}, end, BlitMode::Copy}, Style{});
    }
    if (shown != Shown::stored) {
        scene.add(Blit{graphs::workingImage(graphKind_), {0, 0}, end,
                       shown == Shown::overlay ? BlitMode::Or : BlitMode::Copy},
                  Style{});
    }
    return scene;
}

render::ReplayOptions GraphWindow::handoutOptions()
{
    return render::ReplayOptions{Target::Working, render::Palette::print, sharedScenes(shell()),
                                 [this](int image) { return &shell().sharedBitmap(image); }};
}

void GraphWindow::exportCommand()
{
    const QString path =
        askHandoutFile(this, texts::kExportGraphTitle,
                       {render::PictureFormat::png, render::PictureFormat::svg, render::PictureFormat::pdf},
                       QString::fromLatin1(kFileNames[graphKind_]), lab().language);
    if (!path.isEmpty()) {
        exportGraph(path);
    }
}

bool GraphWindow::exportGraph(const QString& path)
{
    return writeHandoutFile(shell(), path, render::sceneFile(handoutFormat(path), shownPicture(onShow()), handoutOptions()));
}

void GraphWindow::copyGraph()
{
    QImage picture = render::sceneImage(shownPicture(onShow()), handoutOptions(), kClipboardRatio);
    picture.setDotsPerMeterX(kClipboardDotsPerMetre);
    picture.setDotsPerMeterY(kClipboardDotsPerMetre);
    QGuiApplication::clipboard()->setImage(picture);
}

} // namespace quivela::gui
