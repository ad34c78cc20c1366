#pragma once
// Every modal window of the shell runs through runModal, so that a test can
// read a dialog and answer it without blocking.
#include <functional>
#include <optional>

class QDialog;

namespace quivela::gui {

// Receives each modal dialog after it is shown and before it would block; it may
// answer (return the dialog's result, e.g. after clicking one of its buttons) or
// return nothing to let the dialog run as usual.
using ModalHook = std::function<std::optional<int>(QDialog& dialog)>;

// Installs a hook (an empty one removes it); returns the previous hook.
ModalHook setModalHook(ModalHook hook);

// Shows `dialog` modally and returns its result.
int runModal(QDialog& dialog);

} // namespace quivela::gui
