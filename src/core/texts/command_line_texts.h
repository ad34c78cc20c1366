#pragma once
// Texts of the headless tool and of the program's start from a command line.
#include "texts/texts.h"

namespace quivela::texts {

inline constexpr TriText kInternalFault{"errore interno (un difetto di Quivela, da segnalare)",
                                        "internal fault (a bug in Quivela, please report it)",
                                        "erreur interne (un défaut de Quivela, à signaler)"};
inline constexpr TriText kNoDisplay{
    "nessuno schermo: la finestra non può aprirsi qui (DISPLAY e WAYLAND_DISPLAY non sono impostate); "
    "i comandi senza finestra non ne hanno bisogno: quivela --help li elenca",
    "no display: the window cannot open here (DISPLAY and WAYLAND_DISPLAY are unset); "
    "the headless commands need none: quivela --help lists them",
    "pas d'écran : la fenêtre ne peut pas s'ouvrir ici (DISPLAY et WAYLAND_DISPLAY ne sont pas définies) ; "
    "les commandes sans fenêtre n'en ont pas besoin : quivela --help les liste"};
// After kNoDisplay when a motion file was named; %1 is its name.
inline constexpr TriText kNoDisplayShowHint{"quivela show %1 stampa qui quel moto",
                                            "quivela show %1 prints that motion here",
                                            "quivela show %1 affiche ce mouvement ici"};
// The display is named but cannot be reached; %1 is what the window system said.
inline constexpr TriText kDisplayUnreachable{"la finestra non può aprirsi: %1", "the window cannot open: %1",
                                             "la fenêtre ne peut pas s'ouvrir : %1"};

} // namespace quivela::texts
