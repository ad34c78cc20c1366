#pragma once
// The program's own pictures, painted when first needed: the two splash
// pictures, the rail picture behind the child windows, the 16 x 16 glyphs of
// the menu and tool bars, the pointer "destra" and the message windows' pictures.
#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace quivela::gui {

inline constexpr int kSplashWidth = 445;
inline constexpr int kSplashHeight = 280;

// Splash picture 1 (the title) or 2 (the rail and its cart), 445 x 280.
QPixmap splashPicture(int phase);

// The rail picture shown while no child window is open.
QPixmap railPicture();

// Glyph `index` (0..20) of the shared image list; the indexes the program does
// not use are transparent. RangeError outside 0..20.
inline constexpr int kGlyphCount = 21;
QPixmap glyph(int index);
QIcon glyphIcon(int index);

// The application's custom pointers by number: 5 is "destra", a hand pointing
// right; any other number is the ordinary arrow.
QCursor customCursor(int number);

// The 35 x 35 pictures of the message and error windows, and the OK glyph.
QPixmap messagePicture();
QPixmap errorPicture();
QPixmap okGlyph();

// The program icon.
QIcon programIcon();

} // namespace quivela::gui
