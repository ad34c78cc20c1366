/*
 * Shows the user guide's HTML pages from a folder in a text browser, with back and forward buttons
 * above it. The constructor builds the button strip and the GuideViewer, wires the buttons to
 * goBack and goForward, and then opens the start page for the language in force. The browser's own
 * history signals drive commandStateChanged, which is the only place the buttons get enabled; they
 * start disabled because no history exists before the first page loads. Any page the browser
 * cannot read is replaced by a generated page naming the missing file, so the viewer is never left
 * blank.
 */
#include "gui/help/guide_window.h"
#include "gui/shell/application.h"

#include <algorithm>

#include <QDir>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "gui/shell/pictures.h"
#include "gui/shell/tool_button.h"
#include "gui/shell/qt_text.h"
#include "texts/guide_texts.h"

namespace quivela::gui {

namespace {

// Command numbers passed to commandStateChanged; the header documents them as 1 for forward and 2
// for back, and any other value is ignored.
constexpr int kForwardCommand = 1;
constexpr int kBackCommand = 2;
// Lowest height of the button strip; it grows when the toolbar's own size hint is taller.
constexpr int kStripHeight = 26;

// A viewer that shows a short explanation in place of a page it cannot read,
// so that a missing page never leaves the window blank.
class GuideViewer : public QTextBrowser {
public:
    GuideViewer(int language, QWidget* parent) : QTextBrowser(parent), language_(language) {}

protected:
    // Every resource request goes to QTextBrowser first. Only when a page (HTML or unknown type)
    // comes back invalid or empty is it replaced with a small HTML page showing the caption, the
    // path that was tried and a hint, each HTML-escaped. Images and style sheets that fail are
    // returned as they are.
    QVariant loadResource(int type, const QUrl& name) override
    {
        QVariant loaded = QTextBrowser::loadResource(type, name);
        const bool page = type == QTextDocument::HtmlResource || type == QTextDocument::UnknownResource;
        if (page && (!loaded.isValid() || loaded.toByteArray().isEmpty())) {
            // A local file is shown with the platform's separators, so on Windows
            // "C:/guide/it.htm" appears as "C:\guide\it.htm"; any other URL is shown in full.
            const QString where = name.isLocalFile() ? QDir::toNativeSeparators(name.toLocalFile()) : name.toString();
            return QStringLiteral("<html><body><h3>%1</h3><p><tt>%2</tt></p><p>%3</p></body></html>")
                .arg(toQString(pick(texts::kGuidePageMissing, language_)).toHtmlEscaped(), where.toHtmlEscaped(),
                     toQString(pick(texts::kGuidePageHint, language_)).toHtmlEscaped());
        }
        return loaded;
    }

private:
    int language_;
};

// Buttons show text beside a 16-pixel icon and start disabled, waiting for the browser's history
// signals to enable them.
QToolButton* addButton(QToolBar* bar, const char* name, Glyph picture, const QString& caption)
{
    QToolButton* button = addToolButton(bar, name, glyphIcon(picture), QString());
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setCursor(Qt::PointingHandCursor);
    button->setEnabled(false);
    return button;
}

} // namespace

GuideWindow::GuideWindow(Shell& shell, const QString& folder, QWidget* parent) : ToolWindow(shell, WindowGuide, parent)
{
    setObjectName(QStringLiteral("Tguida"));
    const int language = lab().language;
    setWindowTitle(toQString(pick(texts::kGuideCaption, language)));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("barrastrumenti"));
    auto* stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(strip);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setIconSize(QSize(16, 16));
    // The toolbar shows the forbidden cursor, while each button sets the pointing hand, so only
    // the buttons look clickable.
    bar->setCursor(Qt::ForbiddenCursor);
    QFont bold = bar->font();
    bold.setBold(true);
    bar->setFont(bold);
    backButton_ = addButton(bar, "indietro", Glyph::Back, toQString(pick(texts::kGuideBack, language)));
    forwardButton_ = addButton(bar, "avanti", Glyph::Forward, toQString(pick(texts::kGuideForward, language)));
    stripLayout->addWidget(bar);
    stripLayout->addStretch(1);
    strip->setFixedHeight(std::max(kStripHeight, bar->sizeHint().height()));
    layout->addWidget(strip);

    browser_ = new GuideViewer(language, this);
    browser_->setObjectName(QStringLiteral("html"));
    // Links to outside pages open in the desktop browser rather than inside the guide.
    browser_->setOpenExternalLinks(true);
    layout->addWidget(browser_, 1);

    // The buttons and the history signals are connected before setSource, so the availability
    // signals from the first page already reach the buttons.
    connect(backButton_, &QToolButton::clicked, this, guard(this, &GuideWindow::goBack));
    connect(forwardButton_, &QToolButton::clicked, this, guard(this, &GuideWindow::goForward));
    connect(browser_, &QTextBrowser::forwardAvailable, this,
            [this](bool available) { commandStateChanged(kForwardCommand, available); });
    connect(browser_, &QTextBrowser::backwardAvailable, this,
            [this](bool available) { commandStateChanged(kBackCommand, available); });

    resize(544, 375);
    browser_->setSource(QUrl::fromLocalFile(startPage(folder, language)), QTextDocument::HtmlResource);
}

// The start page is the folder joined with the language's page name and the shared page extension.
// The file is not checked here; a missing one is handled by GuideViewer.
QString GuideWindow::startPage(const QString& folder, int language)
{
    return QDir(folder).filePath(toQString(pick(texts::kGuideStartPage, language)) +
                                 toQString(texts::kGuidePageExtension));
}

void GuideWindow::goBack() { browser_->backward(); }

void GuideWindow::goForward() { browser_->forward(); }

// Called with the viewer's availability for one direction at a time; only the matching button
// changes.
void GuideWindow::commandStateChanged(int command, bool enabled)
{
    if (command == kForwardCommand) {
        forwardButton_->setEnabled(enabled);
    } else if (command == kBackCommand) {
        backButton_->setEnabled(enabled);
    }
}

} // namespace quivela::gui
