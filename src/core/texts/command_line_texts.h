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

// What `show` adds to each fit and after the fits; the worst lines are the
// graphs' texts (analysis_texts.h).
inline constexpr TriText kShowWorstLines{"Rette estreme (per tutti i rettangoli d'errore)",
                                         "Worst lines (through every error box)",
                                         "Droites extrêmes (par tous les rectangles d'erreur)"};
// The graphs of the worst lines, as the fits name them.
inline constexpr std::array<TriText, 2> kShowWorstLineGraphs{{{"s-t", "s-t", "e-t"}, {"v-t", "v-t", "v-t"}}};

// `import`: what was read and taken. %1.. are filled in.
inline constexpr TriText kImportRead{"«%1»: %2 righe di dati, separatore %3, separatore decimale «%4»",
                                     "“%1”: %2 data rows, separator %3, decimal mark “%4”",
                                     "« %1 » : %2 lignes de données, séparateur %3, séparateur décimal « %4 »"};
inline constexpr TriText kImportColumns{"tempi dalla colonna %1 (%2), posizioni dalla colonna %3 (%4)",
                                        "times from column %1 (%2), positions from column %3 (%4)",
                                        "temps de la colonne %1 (%2), positions de la colonne %3 (%4)"};
inline constexpr TriText kImportErrorColumn{"errori delle %1 dalla colonna %2", "errors of the %1 from column %2",
                                            "erreurs des %1 de la colonne %2"};
inline constexpr std::array<TriText, 2> kImportQuantities{{
    {"posizioni", "positions", "positions"},
    {"tempi", "times", "temps"},
}};
inline constexpr TriText kImportRows{"righe %1-%2, una ogni %3: %4 righe nel moto",
                                     "rows %1-%2, one every %3: %4 rows in the motion",
                                     "lignes %1-%2, une sur %3 : %4 lignes dans le mouvement"};
inline constexpr TriText kImportSkipped{"%1 righe senza tempo o posizione lasciate fuori",
                                        "%1 rows without a time or a position left out",
                                        "%1 lignes sans temps ou position laissées de côté"};
inline constexpr TriText kImportShifted{"tempi spostati di -%1 s per partire da 0",
                                        "times shifted by -%1 s to start at 0",
                                        "temps décalés de -%1 s pour partir de 0"};
inline constexpr TriText kImportShortened{"%1 celle accorciate alle cifre che un valore a 32 bit conserva (stessi numeri)",
                                          "%1 cells shortened to the digits a 32-bit value keeps (the same numbers)",
                                          "%1 cellules raccourcies aux chiffres qu'une valeur 32 bits garde (mêmes nombres)"};
inline constexpr TriText kImportRounded{"%1 celle arrotondate per stare in 9 caratteri, la prima alla riga %2, colonna %3",
                                        "%1 cells rounded to fit 9 characters, the first at line %2, column %3",
                                        "%1 cellules arrondies pour tenir en 9 caractères, la première ligne %2, colonne %3"};
// After a refusal that names a row of the motion.
inline constexpr TriText kImportRowLine{"la posizione %1 del moto è la riga %2 di «%3»",
                                        "position %1 of the motion is line %2 of “%3”",
                                        "la position %1 du mouvement est la ligne %2 de « %3 »"};
// After an error refused by its check when the errors were not given.
inline constexpr TriText kImportStartErrors{
    "gli errori non dati sono quelli con cui si apre la pagina degli errori (0.5 e 2%): dare --position-error e --time-error",
    "the errors not given are those the error page opens with (0.5 and 2%): give --position-error and --time-error",
    "les erreurs non données sont celles de l'ouverture de la page des erreurs (0.5 et 2 %) : donner --position-error et --time-error"};

// `export`: %1 the file, %2 the positions, %3 the format.
inline constexpr TriText kExportWritten{"%1: tabelle di %2 posizioni e le quattro regressioni (%3)",
                                        "%1: tables of %2 positions and the four fits (%3)",
                                        "%1 : tableaux de %2 positions et les quatre régressions (%3)"};

} // namespace quivela::texts
