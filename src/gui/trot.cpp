/*
 * Builds the main window with a black multiple-document area as its centre and the program's title
 * in the lab's language.
 */
#include "gui/trot.h"

#include <QMdiArea>

#include "texts/shell_texts.h"

namespace quivela::gui {

Trot::Trot(Lab& lab, QWidget* parent) : QMainWindow(parent), lab_(lab)
{
    setObjectName(QStringLiteral("Trot"));
    mdi_ = new QMdiArea(this);
    mdi_->setBackground(Qt::black);
    setCentralWidget(mdi_);
    setWindowTitle(QString::fromUtf8(pick(texts::kTitles[texts::TitleProgram], lab_.language)));
}

} // namespace quivela::gui
