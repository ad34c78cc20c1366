/*
 * Builds the fixed-size print-size dialog: a sunken panel holding a list of print sizes that
 * cannot be edited, with OK and Cancel buttons beside it. The list starts on the entry for the
 * print size stored in the shell's lab record. Only OK writes a choice back, as the entry's
 * one-based position; Cancel rejects and changes nothing. The title bar's help button or F1 opens
 * the print-size help topic, and the dialog centres itself on its screen each time it is shown.
 */
#include "gui/printing/print_size_dialog.h"
#include "gui/shell/application.h"

#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QStyle>

#include "gui/shell/pictures.h"
#include "gui/shell/qt_text.h"
#include "gui/shell/dialog_support.h"
#include "gui/shell/modal.h"
#include "gui/shell/shell.h"
#include "texts/print_texts.h"

namespace quivela::gui {

namespace {

// The panel's place in the dialog; its width and height are also used to centre the list inside
// the panel.
constexpr QRect kPanelPlace(8, 8, 185, 113);
constexpr int kListWidth = 49;

// Setup shared by the two buttons: object name, caption and tooltip from the texts, fixed geometry
// and the hand cursor. The parent owns the button through Qt's object tree.
QPushButton* makeButton(QWidget* parent, const char* name, const QIcon& icon, std::string_view caption,
                        std::string_view hint, const QRect& place)
{
    auto* button = new QPushButton(icon, toQString(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(toQString(hint));
    button->setGeometry(place);
    button->setCursor(handCursor());
    return button;
}

} // namespace

PrintSizeDialog::PrintSizeDialog(Shell& shell, QWidget* parent) : QDialog(parent), shell_(shell)
{
    setObjectName(QStringLiteral("Timpstampa"));
    // The context help button makes the title bar's help button send EnterWhatsThisMode, which
    // event() turns into the help topic.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowContextHelpButtonHint | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(toQString(pick(texts::kPrintSizeCaption, shell.lab().language)));
    setFixedSize(309, 135);

    QFont bold = font();
    bold.setBold(true);

    panel1_ = new QFrame(this);
    panel1_->setObjectName(QStringLiteral("Panel1"));
    panel1_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel1_->setGeometry(kPanelPlace);

    factorList_ = new QComboBox(panel1_);
    factorList_->setObjectName(QStringLiteral("rapporto"));
    factorList_->setEditable(false);
    factorList_->setFont(bold);
    QPalette black = factorList_->palette();
    black.setColor(QPalette::Text, Qt::black);
    black.setColor(QPalette::ButtonText, Qt::black);
    factorList_->setPalette(black);
    for (std::string_view entry : texts::kPrintSizeEntries) {
        factorList_->addItem(toQString(entry));
    }
    factorList_->setFixedWidth(kListWidth);
    // Centres the list in the panel. With the list 49 wide and the panel 185 wide, x = (185 - 49)
    // / 2 = 68; y uses the list's preferred height in the same way.
    factorList_->move((kPanelPlace.width() - kListWidth) / 2, (kPanelPlace.height() - factorList_->sizeHint().height()) / 2);
    // A print size outside the list (never stored by this program) selects nothing.
    const int k = shell.lab().printSize;
    // The stored print size is one-based and the list index is zero-based, so a print size of 3
    // selects index 2, while 0 or a value above the count gives -1.
    factorList_->setCurrentIndex(k >= 1 && k <= factorList_->count() ? k - 1 : -1);

    QPushButton* ok = makeButton(this, "BitBtn1", style()->standardIcon(QStyle::SP_DialogOkButton),
                                 texts::kPrintSizeOkCaption, texts::kPrintSizeOkHint, QRect(216, 24, 75, 25));
    ok->setDefault(true);
    QPushButton* cancel = makeButton(this, "BitBtn2", style()->standardIcon(QStyle::SP_DialogCancelButton),
                                     texts::kPrintSizeCancelCaption, texts::kPrintSizeCancelHint,
                                     QRect(216, 80, 75, 25));
    cancel->setFont(bold);
    // Connected through guard, so anything confirm throws is reported in a message box rather than
    // unwinding through Qt's signal delivery.
    connect(ok, &QPushButton::clicked, this, guard(this, &PrintSizeDialog::confirm));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void PrintSizeDialog::confirm()
{
    // Index 2 stores a print size of 3. Index -1 (nothing selected) leaves the stored value
    // untouched, but the dialog still closes with accept.
    const int index = factorList_->currentIndex();
    if (index >= 0) {
        shell_.lab().printSize = static_cast<std::uint8_t>(index + 1);
    }
    accept();
}

bool PrintSizeDialog::event(QEvent* event)
{
    // A help request is consumed here before QDialog sees it; every other event goes on to the
    // normal handling.
    return openHelpOnRequest(event, shell_, HelpTopic::PrintSizeList) || QDialog::event(event);
}

void PrintSizeDialog::showEvent(QShowEvent* event)
{
    // The base class shows the dialog first, and the move follows; it repeats at every showing.
    QDialog::showEvent(event);
    centreOnScreen(*this);
}

void runPrintSizeDialog(Shell& shell, QWidget* parent)
{
    // The dialog lives on the stack: it exists only while runModal runs and is destroyed when the
    // call returns.
    PrintSizeDialog dialog(shell, parent);
    runModal(dialog);
}

} // namespace quivela::gui
