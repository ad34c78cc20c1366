#pragma once
// Texts of the headless tool and of the program's start from a command line.
#include <array>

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
// The same for typed data (ENTRY.json), which the window does not load.
inline constexpr TriText kNoDisplayEntryHint{"quivela conclude %1 stampa qui le conclusioni di quei dati",
                                             "quivela conclude %1 prints the conclusions of those data here",
                                             "quivela conclude %1 affiche ici les conclusions de ces données"};
// The display is named but cannot be reached; %1 is what the window system said.
inline constexpr TriText kDisplayUnreachable{"la finestra non può aprirsi: %1", "the window cannot open: %1",
                                             "la fenêtre ne peut pas s'ouvrir : %1"};

// The motion as `show` prints it. English keeps the record's own names.
inline constexpr TriText kShowHeading{"Moto di %1 posizioni, origine %2, %3", "Motion of %1 positions, source %2, %3",
                                      "Mouvement de %1 positions, origine %2, %3"};
// manual, time law, simulation, file
inline constexpr std::array<TriText, 4> kShowSources{{
    {"manuale", "manual", "manuelle"},
    {"legge oraria", "timeLaw", "loi horaire"},
    {"simulazione", "simulation", "simulation"},
    {"file", "file", "fichier"},
}};
inline constexpr TriText kShowConfirmed{"confermato", "confirmed", "confirmé"};
inline constexpr TriText kShowNotConfirmed{"non confermato", "not confirmed", "non confirmé"};
// Title and quantity symbol of the three tables; the time symbol.
inline constexpr std::array<TriText, 3> kShowTableTitles{{
    {"Posizioni", "Positions", "Positions"},
    {"Velocità", "Velocities", "Vitesses"},
    {"Accelerazioni", "Accelerations", "Accélérations"},
}};
inline constexpr std::array<TriText, 3> kShowSymbols{{{"s", "s", "e"}, {"v", "v", "v"}, {"a", "a", "a"}}};
inline constexpr TriText kShowTimeSymbol{"t", "t", "t"};
inline constexpr TriText kShowFits{"Regressioni", "Fits", "Régressions"};
inline constexpr TriText kShowFitFailed{" (una regressione ha incontrato un sistema singolare)",
                                        " (a fit met a singular system)",
                                        " (une régression a rencontré un système singulier)"};
// The parabola of s-t, the lines of s-t, v-t and a-t.
inline constexpr std::array<TriText, 4> kShowFitNames{{
    {"parabola s-t", "positionParabolaFit", "parabole e-t"},
    {"retta s-t", "positionLineFit", "droite e-t"},
    {"retta v-t", "velocityLineFit", "droite v-t"},
    {"retta a-t", "accelerationLineFit", "droite a-t"},
}};
inline constexpr TriText kShowScore{"punteggio", "score", "score"};

// Between a message and its cause.
inline constexpr TriText kCauseSeparator{": ", ": ", " : "};

// Files named on the command line; %1 is the name.
inline constexpr TriText kStandardInput{"standard input", "standard input", "entrée standard"};
inline constexpr TriText kCannotReadFile{"Impossibile leggere «%1»", "Cannot read “%1”", "Impossible de lire « %1 »"};
inline constexpr TriText kCannotWriteFile{"Impossibile scrivere «%1»", "Cannot write “%1”",
                                          "Impossible d'écrire « %1 »"};
inline constexpr TriText kCannotWriteStandardOutput{"impossibile scrivere il risultato sullo standard output",
                                                    "cannot write the result to the standard output",
                                                    "impossible d'écrire le résultat sur la sortie standard"};
inline constexpr TriText kOutputIsInput{"«%1» è anche il file letto: non viene sostituito",
                                        "“%1” is also the input: it is not replaced",
                                        "« %1 » est aussi le fichier lu : il n'est pas remplacé"};

} // namespace quivela::texts
