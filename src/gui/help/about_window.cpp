/*
 * Builds a frameless about window in the chosen language on top of MessageWindow. It has an olive
 * background, a raised title panel, a read-only text made of the about lines, and a sunken panel
 * with a site link. An event filter drives the link: a press underlines it, and a release over it
 * sets mailRequested_ and accepts the window. A mouse move off the link, or over the text, removes
 * the underline. Clicks in the text only beep and emit beeped. Every widget is parented to the
 * window or one of its panels, so Qt deletes them with it.
 */
#include "gui/help/about_window.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QToolButton>

#include "gui/shell/pictures.h"
#include "gui/shell/qt_text.h"
#include "texts/about_texts.h"

namespace quivela::gui {

namespace {

const QColor kOlive(128, 128, 0);
const QColor kSilver(192, 192, 192);

// Panels get a silver, auto-filled background so they stand out from the olive window; the bevel
// argument chooses raised or sunken.
QFrame* addPanel(QWidget* parent, const char* name, const QRect& geometry, QFrame::Shadow bevel)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(geometry);
    panel->setFrameStyle(QFrame::Panel | bevel);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, kSilver);
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
    return panel;
}

// The label is sized to its text and placed at x 0, so callers must centre or move it afterwards.
QLabel* addText(QWidget* parent, const char* name, int y, const QString& text, const QFont& font, const QColor& colour)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->adjustSize();
    label->move(0, y);
    return label;
}

// Left edge that centres `label` in its panel, truncating.
void centre(QLabel* label) { label->move((label->parentWidget()->width() - label->width()) / 2, label->y()); }

// The decorative button's glyph: a cart running on a rail.
QIcon cartGlyph()
{
    // Draws on a transparent 16 by 16 pixmap: a rail in rows 13–14, a red body, two black wheels,
    // and two blue speed lines at rows 7 and 9 behind the cart.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.fillRect(QRect(0, 13, 16, 2), QColor(90, 90, 100));
    painter.fillRect(QRect(5, 6, 9, 6), QColor(200, 30, 30));
    painter.setBrush(Qt::black);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRect(6, 10, 3, 3));
    painter.drawEllipse(QRect(10, 10, 3, 3));
    painter.setPen(QPen(QColor(0, 0, 160), 1));
    for (int y : {7, 9}) {
        painter.drawLine(0, y, 3, y);
    }
    return QIcon(pixmap);
}

} // namespace

AboutWindow::AboutWindow(std::uint8_t language, QWidget* parent) : MessageWindow(language, 413, 329, parent)
{
    setObjectName(QStringLiteral("Tinfo"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(toQString(pick(texts::kTitles[texts::TitleProgram], language)));
    QPalette olive = palette();
    olive.setColor(QPalette::Window, kOlive);
    setPalette(olive);
    // Tracking makes mouseMoveEvent arrive with no button held, which is what clears the link's
    // underline when the pointer moves away.
    setMouseTracking(true);

    QFont normal = font();
    normal.setPointSize(8);
    normal.setBold(false);
    setFont(normal);
    QFont bold = normal;
    bold.setBold(true);

    titlePanel = addPanel(this, "Panel1", QRect(10, 8, 395, 121), QFrame::Raised);
    titlePanel->setMouseTracking(true);
    iconLabel = new QLabel(titlePanel);
    iconLabel->setObjectName(QStringLiteral("ProgramIcon"));
    iconLabel->setGeometry(8, 8, 32, 32);
    iconLabel->setScaledContents(true);
    iconLabel->setPixmap(programIcon().pixmap(32, 32));
    QFont title = bold;
    title.setPointSize(10);
    productLabel = addText(titlePanel, "prodotto", 30, toQString(pick(texts::kTitles[6], language)), title, Qt::black);
    productLabel->setAlignment(Qt::AlignCenter);
    authorLabel = addText(titlePanel, "autore", 58, toQString(pick(texts::kAuthors, language)), normal, Qt::black);
    // Centring uses each label's width, so it must come after addText has sized the label; a
    // 120-pixel label in the 395-pixel panel goes to x 137.
    centre(authorLabel);
    centre(productLabel);

    decorativeButton = new QToolButton(titlePanel);
    decorativeButton->setObjectName(QStringLiteral("decorativeButton"));
    decorativeButton->setAutoRaise(true);
    decorativeButton->setIcon(cartGlyph());
    decorativeButton->resize(23, 22);
    // Disabled, so it only shows the glyph; with its 23 by 22 size, the move below gives x
    // 10+395−39 = 366 and y 8+121−29 = 100.
    decorativeButton->setEnabled(false);
    // Placed from the panel's corner by the button's own size.
    decorativeButton->move(
        titlePanel->x() + titlePanel->width() - qRound(1.7 * decorativeButton->width()),
        titlePanel->y() + titlePanel->height() - qRound(1.3 * decorativeButton->height()));

    aboutText = new QPlainTextEdit(this);
    aboutText->setObjectName(QStringLiteral("Memo1"));
    aboutText->setGeometry(10, 128, 395, 105);
    aboutText->setReadOnly(true);
    aboutText->setFont(bold);
    aboutText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette memoPalette = aboutText->palette();
    memoPalette.setColor(QPalette::Base, kSilver);
    memoPalette.setColor(QPalette::Text, Qt::black);
    aboutText->setPalette(memoPalette);
    QStringList lines;
    // The about lines are joined with newlines into one plain text.
    for (int line = 0; line < texts::kAboutLines; ++line) {
        lines << toQString(texts::aboutLine(line, language));
    }
    aboutText->setPlainText(lines.join(QLatin1Char('\n')));
    aboutText->viewport()->setMouseTracking(true);
    // The viewport, not the editor itself, receives the clicks and moves, so the filter and the
    // tracking are set there.
    aboutText->viewport()->installEventFilter(this);

    sitePanel = addPanel(this, "Panel2", QRect(10, 232, 395, 41), QFrame::Sunken);
    sitePanel->setFont(bold);
    visitLabel = addText(sitePanel, "Label2", 3, toQString(pick(texts::kVisitSite, language)), normal, Qt::black);
    // Moved from addText's x 0 to x 10 on the same row.
    visitLabel->move(10, 3);
    siteLink = addText(sitePanel, "Label1", 3, toQString(pick(texts::kSiteName, language)), bold, Qt::blue);
    siteLink->setCursor(handCursor());
    // The link's presses and releases are handled in eventFilter.
    siteLink->installEventFilter(this);
    siteSubtitle = addText(sitePanel, "Label4", 21, toQString(pick(texts::kSiteSubtitle, language)), normal, Qt::black);
    // Centred only after addText has sized each label to its text.
    centre(siteLink);
    centre(siteSubtitle);

    addOkButton(168, 290)->setCursor(handCursor());
}

// Only the underline changes with pressed; bold is kept in both states.
void AboutWindow::setLinkPressed(bool pressed)
{
    QFont font = siteLink->font();
    font.setBold(true);
    font.setUnderline(pressed);
    siteLink->setFont(font);
}

void AboutWindow::mouseMoveEvent(QMouseEvent* event)
{
    // A move whose point is not on the link clears the underline, so a press dragged away no
    // longer looks pressed.
    if (childAt(event->position().toPoint()) != siteLink) {
        setLinkPressed(false);
    }
    MessageWindow::mouseMoveEvent(event);
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == siteLink) {
        // The press is consumed, so the label itself never sees it.
        if (event->type() == QEvent::MouseButtonPress) {
            setLinkPressed(true);
            return true;
        }
        // A release only counts inside the link's rectangle. A release elsewhere passes on to the
        // base filter and leaves the window open.
        if (event->type() == QEvent::MouseButtonRelease &&
            siteLink->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
            // Set before accept, so whoever reads it after the window closes sees the request.
            mailRequested_ = true;
            accept();
            return true;
        }
    } else if (watched == aboutText->viewport()) {
        // Presses in the text are not consumed: after the beep they go on through the base filter.
        if (event->type() == QEvent::MouseButtonPress) {
            QApplication::beep();
            emit beeped();
        } else if (event->type() == QEvent::MouseMove) {
            setLinkPressed(false);
        }
    }
    // Every event not consumed above goes on to MessageWindow's filter.
    return MessageWindow::eventFilter(watched, event);
}

} // namespace quivela::gui
