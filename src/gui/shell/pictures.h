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

// The 16 x 16 glyphs of the menu and tool bars, numbered by their place in the
// image list they were drawn for (the places between them hold none).
enum class Glyph : int {
    Help = 0,
    Print = 1,
    Refresh = 5,
    Pause = 6,
    Start = 7,
    NewRun = 8,
    Cascade = 9,
    Tile = 11,
    HelpContents = 12,
    FrenchFlag = 14,
    EnglishFlag = 15,
    ItalianFlag = 16,
    Save = 17,
    Load = 18,
    Back = 19,
    Forward = 20,
};
inline constexpr Glyph kGlyphs[] = {Glyph::Help,         Glyph::Print,      Glyph::Refresh,     Glyph::Pause,
                                    Glyph::Start,        Glyph::NewRun,     Glyph::Cascade,     Glyph::Tile,
                                    Glyph::HelpContents, Glyph::FrenchFlag, Glyph::EnglishFlag, Glyph::ItalianFlag,
                                    Glyph::Save,         Glyph::Load,       Glyph::Back,        Glyph::Forward};
QPixmap glyph(Glyph which);
QIcon glyphIcon(Glyph which);

// The application's own pointer "destra", a hand pointing right.
QCursor handCursor();

// The 35 x 35 pictures of the message and error windows, and the OK glyph.
QPixmap messagePicture();
QPixmap errorPicture();
QPixmap okGlyph();

// The program icon.
QIcon programIcon();

} // namespace quivela::gui
