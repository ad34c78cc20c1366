// The measurement-error page of the data-entry window.
#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>

#include "gui/entry/entry_widgets.h"
#include "gui/shell/application.h"
#include "gui/entry/data_entry_window.h"
#include "texts/entry_texts.h"

namespace quivela::gui {

namespace t = quivela::texts;

namespace {

constexpr int kGroupHeight = 140;
constexpr int kFieldBoxWidth = 150;
// The page is 6 pixels narrower than the window's client area.
constexpr int kPageWidth = DataEntryWindow::kClientWidth - 6;

// Horizontal positions of the two column kinds on the error page, shared by the radio groups, the
// field boxes and the OK button.
struct Placement {
    int radioLeft;
    int radioWidth;
    int fieldLeft;
};

// Radio groups at a twentieth of the screen width, the field boxes at nine
// twenty-fifths, both held inside the page on wide screens.
Placement placement(int screenWidth)
{
    // A non-positive stored screen width falls back to the primary screen, or to 1024 pixels when
    // there is none.
    if (screenWidth <= 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        screenWidth = screen != nullptr ? screen->size().width() : 1024;
    }
    Placement p{};
    // On an 800-pixel screen, with the page bound above 288: fieldLeft = 288, radioLeft = min(40,
    // 108) = 40, and radioWidth = clamp(288 − 40 − 8 = 240, 140, 230) = 230.
    p.fieldLeft = std::min(screenWidth * 9 / 25, kPageWidth - kFieldBoxWidth - 4);
    p.radioLeft = std::min(screenWidth / 20, p.fieldLeft - 180);
    // Keeps the radio groups at least 4 pixels from the page's left edge when a narrow page pushes
    // fieldLeft down.
    p.radioLeft = std::max(p.radioLeft, 4);
    p.radioWidth = std::clamp(p.fieldLeft - p.radioLeft - 8, 140, 230);
    return p;
}

} // namespace

QWidget* DataEntryWindow::buildErrorPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));
    // The positions group starts at y = 6 and the times group at y = 12 + 140 = 152; OK and help
    // sit below both, at y = 298.
    buildErrorControls(page, Measured::positions, 6);
    buildErrorControls(page, Measured::times, 12 + kGroupHeight);
    const Placement p = placement(lab().screenWidth);
    QPushButton* ok = placeButton(page, QStringLiteral("errore"), QStringLiteral("OK"), p.radioLeft,
                                  18 + 2 * kGroupHeight, 90, 28);
    connect(ok, &QPushButton::clicked, this, guard(this, &DataEntryWindow::applyErrors));
    helpButton(page, HelpTopic::MeasurementErrors, p.radioLeft + 100, 18 + 2 * kGroupHeight);
    return page;
}

void DataEntryWindow::buildErrorControls(QWidget* page, Measured what, int top)
{
    const bool positions = what == Measured::positions;
    const QString name = positions ? QStringLiteral("Radiodistanze") : QStringLiteral("Radiotempi");
    const QString title = caption(positions ? t::kPositionErrorsGroup : t::kTimeErrorsGroup);
    const Placement p = placement(lab().screenWidth);
    ErrorControls& c = controls(what);

    c.radioBox = new QGroupBox(title, page);
    c.radioBox->setObjectName(name);
    c.radioBox->setGeometry(p.radioLeft, top, p.radioWidth, kGroupHeight);
    c.modes = new QButtonGroup(c.radioBox);
    // Four error modes, each radio's button-group id equal to its index, which is the mode number
    // that showPages checks by id.
    for (int mode = 0; mode < 4; ++mode) {
        auto* radio = new QRadioButton(caption(t::kErrorModeItems[static_cast<std::size_t>(mode)]), c.radioBox);
        radio->setObjectName(name + QString::number(mode));
        radio->setGeometry(10, 22 + 28 * mode, p.radioWidth - 14, 24);
        c.modes->addButton(radio, mode);
    }
    // Only the button that became checked counts, not the one that was unchecked, and not while
    // showPages sets the buttons itself.
    connect(c.modes, &QButtonGroup::idToggled, this, guard(this, [this, what](int mode, bool checked) {
                if (checked && !syncing_) {
                    errorModeClick(what, mode);
                }
            }));

    c.fieldBox = new QGroupBox(title, page);
    c.fieldBox->setGeometry(p.fieldLeft, top, kFieldBoxWidth, kGroupHeight);
    c.absoluteLabel = placeLabel(c.fieldBox, caption(t::kAbsoluteErrorsLabel), 10, 22, 130, 20);
    c.absolute = new QLineEdit(c.fieldBox);
    c.absolute->setObjectName(positions ? QStringLiteral("Erasdis") : QStringLiteral("Erastem"));
    c.absolute->setGeometry(10, 44, 120, 24);
    c.percentLabel = placeLabel(c.fieldBox, caption(t::kPercentErrorsLabel), 10, 76, 130, 20);
    c.percent = new QLineEdit(c.fieldBox);
    c.percent->setObjectName(positions ? QStringLiteral("Erpedis") : QStringLiteral("Erpetem"));
    c.percent->setGeometry(10, 98, 120, 24);
}

// Only the field of the selected equal-error mode is editable; every other mode disables both
// fields with their labels.
void DataEntryWindow::applyEnabling(Measured what)
{
    ErrorControls& c = controls(what);
    const std::uint8_t mode = pages_.errorMode(what);
    const bool absolute = mode == ErrorEqualAbsolute;
    const bool percent = mode == ErrorEqualPercent;
    c.absoluteLabel->setEnabled(absolute);
    c.absolute->setEnabled(absolute);
    c.percentLabel->setEnabled(percent);
    c.percent->setEnabled(percent);
}

// The typed fields are read before the mode changes and written back afterwards, so nothing typed
// is lost.
void DataEntryWindow::errorModeClick(Measured what, int mode)
{
    readPages();
    selectErrorMode(pages_, what, static_cast<std::uint8_t>(mode));
    applyEnabling(what);
    showPages();
}

// Bold marks values that were accepted; entering the error page clears it.
void DataEntryWindow::setFieldsBold(bool bold)
{
    for (Measured what : {Measured::positions, Measured::times}) {
        for (QLineEdit* field : {controls(what).absolute, controls(what).percent}) {
            QFont f = field->font();
            f.setBold(bold);
            field->setFont(f);
        }
    }
}

// Every refusal is shown in turn; the fields turn bold only when there is none.
void DataEntryWindow::applyErrors()
{
    readPages();
    const std::vector<Refusal> refusals = quivela::confirmErrorPage(pages_, lab().motion, lab().language);
    for (const Refusal& refusal : refusals) {
        showRefusal(refusal);
    }
    if (refusals.empty()) {
        setFieldsBold(true);
    }
}

} // namespace quivela::gui
