#pragma once
// What the print preview's and the graph windows' export commands share: the
// save dialog of the formats offered, writing the file whole, and the shared
// images drawn again from the Scenes they were last drawn from.
#include <initializer_list>

#include <QByteArray>
#include <QString>

#include "render/scene_output.h"
#include "texts/texts.h"

class QWidget;

namespace quivela::gui {

class Shell;

// A save dialog titled `title` offering `formats` (the first chosen at first),
// starting at `suggestedName`; an empty string when the user cancels. A name
// typed without an extension gets the chosen filter's.
QString askHandoutFile(QWidget* parent, const TriText& title, std::initializer_list<render::PictureFormat> formats,
                       const QString& suggestedName, int language);

// The format the name's extension asks for (PNG when there is none).
render::PictureFormat handoutFormat(const QString& path);

// Writes `bytes` to `path` all or nothing; a file that could not be made or
// written is reported through the shell's message window. True when written.
bool writeHandoutFile(Shell& shell, const QString& path, const QByteArray& bytes);

// Resolves a Blit of a shared image to the Scene that image was last drawn
// from (its print copy drawn for the printer), so it is drawn again as vectors.
render::SceneSource sharedScenes(Shell& shell);

} // namespace quivela::gui
