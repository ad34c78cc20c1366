#include "gui/shell/window_host.h"

#include <algorithm>

#include <QAction>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTimer>

#include "errors.h"
#include "gui/shell/application.h"

namespace quivela::gui {

namespace {

// Moves a child window back into an area of `area` pixels wherever it fits.
void moveInside(QWidget& frame, const QSize& area)
{
    frame.move(std::max(0, std::min(frame.x(), area.width() - frame.width())),
               std::max(0, std::min(frame.y(), area.height() - frame.height())));
}

// The command comes from a menu, which hands the keyboard back to the main
// window when it closes: it must land in this window, or the window that had
// it before takes the activation back and comes up over this one. The keyboard
// goes where the window had it last, else to its first control that takes it.
void keepKeyboard(QMdiSubWindow* frame)
{
    QWidget* target = frame->widget() != nullptr ? frame->widget()->focusWidget() : nullptr;
    for (QWidget* next = frame->nextInFocusChain(); target == nullptr && next != frame; next = next->nextInFocusChain()) {
        if (frame->isAncestorOf(next) && next->focusPolicy() != Qt::NoFocus && next->isEnabled() &&
            next->isVisibleTo(frame)) {
            target = next;
        }
    }
    (target != nullptr ? target : frame)->setFocus(Qt::OtherFocusReason);
}

} // namespace

WindowHost::WindowHost(Shell& shell, QWidget* owner, std::function<void()> allClosed)
    : QObject(owner), shell_(shell), owner_(owner), allClosed_(std::move(allClosed)), factory_(&createToolWindow)
{
}

void WindowHost::attach(QMdiArea* area)
{
    area_ = area;
    connect(area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* frame) { frameActivated(frame); });
}

bool WindowHost::noneOpen() const
{
    const auto& flags = shell_.lab().windowAvailable;
    return std::all_of(flags.begin(), flags.end(), [](auto flag) { return flag == 1; });
}

void WindowHost::openOrRaise(WindowKind kind)
{
    const auto index = static_cast<std::size_t>(kind);
    if (index >= frames_.size()) {
        throw RangeError("window kind " + std::to_string(index));
    }
    if (area_ == nullptr) {
        return; // no frame before the splash ends
    }
    auto& available = shell_.lab().windowAvailable;
    if (available[index] == 0) {
        if (QMdiSubWindow* frame = frames_[index]) {
            if (frame->isMinimized()) {
                frame->showNormal();
            }
            area_->setActiveSubWindow(frame);
            frame->raise();
            keepKeyboard(frame);
        }
        return;
    }
    available[index] = 0;
    shell_.hideBackground();
    ToolWindow* window = nullptr;
    try {
        window = factory_ ? factory_(kind, shell_) : nullptr;
    } catch (...) {
        available[index] = 1;
        throw;
    }
    if (window == nullptr) {
        available[index] = 1;
        return;
    }
    const QSize client = window->size();
    auto* frame = new QMdiSubWindow;
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWidget(window);
    frame->setWindowIcon(window->windowIcon());
    if (window->titleBarHelp()) {
        frame->setWindowFlags(frame->windowFlags() | Qt::WindowContextHelpButtonHint);
    }
    frames_[index] = frame;
    connect(frame, &QObject::destroyed, this, [this] {
        if (noneOpen()) {
            guarded(owner_, allClosed_);
        }
    });
    // A window that closes itself (rather than its frame) takes the empty frame along.
    connect(window, &QObject::destroyed, this, [this, guard = QPointer<QMdiSubWindow>(frame)] {
        QTimer::singleShot(0, this, [guard] {
            if (guard != nullptr && guard->widget() == nullptr) {
                guard->close();
            }
        });
    });
    {
        // The window is activated once it has its final size and place, so that
        // what it lays out on activation fits the client area it keeps.
        const QScopedValueRollback<Activation> framing(activation_, Activation::Framing);
        area_->addSubWindow(frame);
        frame->show();
        // Over a maximised window the frame comes up maximised, as it should; its
        // size and place are set while it is normal, so that restoring it gives them.
        const bool maximised = frame->isMaximized();
        if (maximised) {
            frame->showNormal();
        }
        // The frame is laid out once shown: then it can grow by what its borders take.
        if (frame->layout() != nullptr) {
            frame->layout()->activate();
        }
        frame->resize(frame->size() + (client - window->size()));
        // The frame's free-space placement may leave part of the window beyond the
        // visible area.
        moveInside(*frame, area_->viewport()->size());
        designSizes_[index] = frame->size();
        if (maximised) {
            frame->showMaximized();
        }
    }
    if (area_->activeSubWindow() == frame) {
        frameActivated(frame);
        keepKeyboard(frame);
    }
}

QWidget* WindowHost::toolWindow(WindowKind kind) const
{
    const auto index = static_cast<std::size_t>(kind);
    if (index >= frames_.size() || frames_[index] == nullptr || shell_.lab().windowAvailable[index] != 0) {
        return nullptr;
    }
    return frames_[index]->widget();
}

const ToolWindow* WindowHost::activeToolWindow() const
{
    const QMdiSubWindow* frame = area_ != nullptr ? area_->activeSubWindow() : nullptr;
    return frame != nullptr ? qobject_cast<const ToolWindow*>(frame->widget()) : nullptr;
}

void WindowHost::frameActivated(QMdiSubWindow* frame)
{
    // The frame loses and regains activation with the main window itself (a
    // modal box, another program): only a change of child window activates it.
    if (activation_ == Activation::Framing || activation_ == Activation::ClosingAll || frame == nullptr ||
        frame == lastActivated_) {
        return;
    }
    lastActivated_ = frame;
    if (auto* window = qobject_cast<ToolWindow*>(frame->widget())) {
        // A window that refuses the motion closes itself while it activates, and
        // the frame activates the next window at once: its refusal, for the same
        // cause the user was just told, closes it without one more box.
        const Activation next = activation_ == Activation::Idle ? Activation::Activating : Activation::HandedOn;
        const QScopedValueRollback<Activation> activating(activation_, next);
        guarded(owner_, [window] { window->windowActivated(); });
    }
}

void WindowHost::closeAll()
{
    if (area_ == nullptr) {
        return;
    }
    {
        const QScopedValueRollback<Activation> closing(activation_, Activation::ClosingAll);
        for (QMdiSubWindow* frame : area_->subWindowList(QMdiArea::CreationOrder)) {
            frame->close();
        }
    }
    allClosed_();
}

void WindowHost::tile() { area_->tileSubWindows(); }

void WindowHost::cascade()
{
    // The frame's cascade gives each window its size hint, which a window laid
    // out by hand does not have: each keeps its own size, but never less than
    // the one it opened with (tiling squeezes them), inside the visible area.
    QList<QPair<QPointer<QMdiSubWindow>, QSize>> sizes;
    for (QMdiSubWindow* frame : area_->subWindowList()) {
        if (frame->isMinimized()) {
            continue;
        }
        if (frame->isMaximized()) {
            frame->showNormal();
        }
        const auto kind = std::find(frames_.begin(), frames_.end(), frame) - frames_.begin();
        const QSize design = kind < kWindowKinds ? designSizes_[static_cast<std::size_t>(kind)] : QSize();
        sizes.append({frame, frame->size().expandedTo(design)});
    }
    area_->cascadeSubWindows();
    const QSize area = area_->viewport()->size();
    for (const auto& [frame, size] : sizes) {
        if (frame != nullptr) {
            frame->resize(size.boundedTo(area).expandedTo(frame->minimumSizeHint()));
            moveInside(*frame, area);
        }
    }
}

void WindowHost::arrangeIcons()
{
    // Rows from the bottom left; a row that is full starts another above it.
    const QSize area = area_->viewport()->size();
    int left = 0;
    int bottom = area.height();
    int rowHeight = 0;
    for (QMdiSubWindow* frame : area_->subWindowList(QMdiArea::CreationOrder)) {
        if (!frame->isMinimized()) {
            continue;
        }
        if (left > 0 && left + frame->width() > area.width()) {
            left = 0;
            bottom -= rowHeight;
            rowHeight = 0;
        }
        frame->move(left, bottom - frame->height());
        left += frame->width();
        rowHeight = std::max(rowHeight, frame->height());
    }
}

void WindowHost::setWindowMenu(QMenu* menu)
{
    windowMenu_ = menu;
    connect(windowMenu_, &QMenu::aboutToShow, this, [this] { listWindows(); });
}

void WindowHost::listWindows()
{
    for (QAction* entry : windowListActions_) {
        windowMenu_->removeAction(entry);
        entry->deleteLater();
    }
    windowListActions_.clear();
    const QList<QMdiSubWindow*> frames = area_->subWindowList(QMdiArea::CreationOrder);
    if (frames.isEmpty()) {
        return;
    }
    windowListActions_.append(windowMenu_->addSeparator());
    int number = 0;
    for (QMdiSubWindow* frame : frames) {
        ++number;
        QAction* entry = windowMenu_->addAction(QStringLiteral("&%1 %2").arg(number).arg(frame->windowTitle()));
        entry->setCheckable(true);
        entry->setChecked(frame == area_->activeSubWindow());
        connect(entry, &QAction::triggered, this, [this, target = QPointer<QMdiSubWindow>(frame)] {
            if (target != nullptr) {
                area_->setActiveSubWindow(target);
            }
        });
        windowListActions_.append(entry);
    }
}

} // namespace quivela::gui
