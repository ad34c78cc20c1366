/*
 * Keeps one hook for the whole process in a function-local static. runModal shows the dialog,
 * offers it to the hook, and falls back to a blocking exec when there is no hook or the hook
 * declines.
 */
#include "gui/shell/modal.h"

#include <utility>

#include <QDialog>

namespace quivela::gui {

namespace {

// A function-local static exists from its first use, whatever order static objects are set up in.
ModalHook& installedHook()
{
    static ModalHook hook;
    return hook;
}

} // namespace

// Returning the old hook lets a test put it back when it is done.
ModalHook setModalHook(ModalHook hook) { return std::exchange(installedHook(), std::move(hook)); }

int runModal(QDialog& dialog)
{
    if (const ModalHook& hook = installedHook()) {
        dialog.setModal(true);
        dialog.show();
        if (const std::optional<int> answer = hook(dialog)) {
            // The hook may already have closed the dialog, for example by clicking a button; done
            // is called only if the dialog is still open.
            if (dialog.isVisible()) {
                dialog.done(*answer);
            }
            return *answer;
        }
    }
    return dialog.exec();
}

} // namespace quivela::gui
