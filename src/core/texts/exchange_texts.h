/*
 * Holds, as compile-time TriText constants, the Italian, English and French wording, in that slot
 * order as the entries show, for reading delimited data files into a motion and for writing a
 * motion's tables out. The error texts each name one cause, and kAtLineColumn ends in ": " so a
 * cause can follow it on the same line. The std::array tables are picked by position, so their
 * element order is a rule callers depend on: separators, the ten exported columns, the four fits
 * and the four error modes. Being inline constexpr in a header, each constant is one object shared
 * by every file that includes it.
 */
#pragma once
// Texts of bringing data in from other programs and taking tables out.
#include <array>

#include "texts/texts.h"

namespace quivela::texts {

// ---- why data could not be read or imported; "%1".."%4" are filled in
inline constexpr TriText kAtLineColumn{"riga %1, colonna %2: ", "line %1, column %2: ", "ligne %1, colonne %2 : "};
// %1 is the size limit as a bare number of mebibytes, since the unit is already in each text and
// the French slot writes it as Mio.
inline constexpr TriText kDataTooLarge{"il file supera %1 MiB", "the file is larger than %1 MiB",
                                       "le fichier dépasse %1 Mio"};
inline constexpr TriText kDataEmpty{"il file non contiene dati", "the file holds no data",
                                    "le fichier ne contient aucune donnée"};
// Takes no placeholder, so it can be shown alone or after kAtLineColumn.
inline constexpr TriText kNotText{"non è un file di testo", "not a text file", "ce n'est pas un fichier texte"};
// Speaks of a place ("here"), so it reads as meant only after a kAtLineColumn prefix giving the
// quote's line and column.
inline constexpr TriText kUnclosedQuote{"le virgolette aperte qui non sono mai chiuse",
                                        "a quotation mark opened here is never closed",
                                        "un guillemet ouvert ici n'est jamais fermé"};
// Has no placeholder; it covers a file in which no row is a row of numbers.
inline constexpr TriText kNoNumbers{"nessuna riga di numeri nel file", "no row of numbers in the file",
                                    "aucune ligne de nombres dans le fichier"};
// %1 is the column as the user named it and %2 the column count; with "7" and 5 the English reads:
// no column “7” (the table has 5 columns).
inline constexpr TriText kNoSuchColumn{"nessuna colonna «%1» (la tabella ha %2 colonne)",
                                       "no column “%1” (the table has %2 columns)",
                                       "pas de colonne « %1 » (le tableau a %2 colonnes)"};
// %1 is how many columns of numbers were found; with 1 it ends "the file has 1".
inline constexpr TriText kTooFewColumns{"servono due colonne di numeri (tempi e posizioni); il file ne ha %1",
                                        "two columns of numbers are needed (times and positions); the file has %1",
                                        "il faut deux colonnes de nombres (temps et positions) ; le fichier en a %1"};
// %1 is the one column number that was picked twice.
inline constexpr TriText kSameColumn{"la colonna %1 è scelta sia per i tempi sia per le posizioni",
                                     "column %1 is chosen for both the times and the positions",
                                     "la colonne %1 est choisie à la fois pour les temps et les positions"};
// Uses only slot %3, so the unit text must be passed as the third value even though %1 and %2 do
// not appear; kNotATime and kOtherDecimalMark share this numbering.
inline constexpr TriText kNotALength{"l'unità «%3» non è una lunghezza (m, cm, mm)",
                                     "the unit “%3” is not a length (m, cm, mm)",
                                     "l'unité « %3 » n'est pas une longueur (m, cm, mm)"};
inline constexpr TriText kNotATime{"l'unità «%3» non è un tempo (s, ms)", "the unit “%3” is not a time (s, ms)",
                                   "l'unité « %3 » n'est pas un temps (s, ms)"};
// %1 is the position column; the message offers the same three units, m, cm and mm, that
// kNotALength names.
inline constexpr TriText kUnitNotStated{"il file non dice l'unità delle posizioni (colonna %1): scegliere m, cm o mm",
                                        "the file does not state the unit of the positions (column %1): choose m, cm or mm",
                                        "le fichier n'indique pas l'unité des positions (colonne %1) : choisir m, cm ou mm"};
// %3 is the cell's text and %4 the file's decimal mark, for instance “2.5” against “,”.
inline constexpr TriText kOtherDecimalMark{"«%3» non usa il separatore decimale del file («%4»)",
                                           "“%3” does not use the file's decimal mark (“%4”)",
                                           "« %3 » n'utilise pas le séparateur décimal du fichier (« %4 »)"};
// %1 and %2 are the first and last requested rows and %3 the number of data rows; rows 5 to 120 of
// 100 give "rows 5:120 lie outside the 100 data rows".
inline constexpr TriText kRowsOutside{"righe %1:%2 fuori dalle %3 righe di dati", "rows %1:%2 lie outside the %3 data rows",
                                      "lignes %1:%2 hors des %3 lignes de données"};
// %1 is the step as entered, so 0 or a negative value is what ends up here.
inline constexpr TriText kBadStep{"una riga ogni %1: il passo deve essere 1 o più", "every %1 rows: the step must be 1 or more",
                                  "une ligne sur %1 : le pas doit être 1 ou plus"};
// The limit 99 is literal text in all three languages, not a placeholder, so it changes only by
// hand; %1 is the row count, %2 a suggested step and %3 the rows that step leaves, for instance
// 250, 3 and 84.
inline constexpr TriText kTooManyRows{
    "%1 righe, ma un moto ne contiene al massimo 99: scegliere un intervallo di righe o una riga ogni k (una ogni %2 ne lascia %3)",
    "%1 rows, but a motion holds at most 99: choose a range of rows or every k-th row (every %2 leaves %3)",
    "%1 lignes, mais un mouvement en contient au plus 99 : choisir un intervalle de lignes ou une ligne sur k (une sur %2 en laisse %3)"};
// The minimum of 3 is likewise literal; %1 is the number of rows found.
inline constexpr TriText kTooFewRows{"%1 righe: un moto ne richiede almeno 3", "%1 rows: a motion needs at least 3",
                                     "%1 lignes : un mouvement en demande au moins 3"};
// No placeholder; it refers to one time value measured against the first time.
inline constexpr TriText kTimeTooFar{"questo tempo è troppo lontano dal primo per spostarlo",
                                     "this time lies too far from the first one to be shifted",
                                     "ce temps est trop éloigné du premier pour être décalé"};
// %1 is the pasted block's width and %2 the number of columns from the target cell to the table's
// last column.
inline constexpr TriText kPasteTooWide{"il blocco incollato ha %1 colonne, ma da questa cella ce ne sono %2",
                                       "the pasted block has %1 columns, but from this cell there are %2",
                                       "le bloc collé a %1 colonnes, mais à partir de cette cellule il y en a %2"};
// %1 is the pasted block's row count, %2 the starting row and %3 the rows left before the literal
// 99-row limit.
inline constexpr TriText kPastePastLastRow{
    "il blocco incollato ha %1 righe, ma dalla riga %2 ne restano %3 (un moto ne contiene al massimo 99)",
    "the pasted block has %1 rows, but from row %2 only %3 are left (a motion holds at most 99)",
    "le bloc collé a %1 lignes, mais à partir de la ligne %2 il en reste %3 (un mouvement en contient au plus 99)"};

// ---- what was found in a file, for a preview
inline constexpr std::array<TriText, 4> kSeparatorNames{{
    {"tabulazione", "tab", "tabulation"},
    {"punto e virgola", "semicolon", "point-virgule"},
    {"virgola", "comma", "virgule"},
    {"spazi", "blanks", "espaces"},
}};

// ---- the exported table: column names (the unit label follows), by column
inline constexpr std::array<TriText, 10> kExportColumns{{
    {"tempo", "time", "temps"},
    {"spazio", "position", "position"},
    {"errore spazio", "position error", "erreur position"},
    {"errore tempo", "time error", "erreur temps"},
    {"tempo velocità", "velocity time", "temps vitesse"},
    {"velocità", "velocity", "vitesse"},
    {"errore velocità", "velocity error", "erreur vitesse"},
    {"tempo accelerazione", "acceleration time", "temps accélération"},
    {"accelerazione", "acceleration", "accélération"},
    {"errore accelerazione", "acceleration error", "erreur accélération"},
}};
// Single headings with no placeholder; the English and French score slots hold the same word, and
// each slot still stands for its own language.
inline constexpr TriText kFitHeader{"regressione", "fit", "ajustement"};
inline constexpr TriText kScoreHeader{"punteggio", "score", "score"};
// The four fits in the record's order: parabola and line of positions, velocity line, acceleration line.
inline constexpr std::array<TriText, 4> kFitNames{{
    {"parabola s-t", "s-t parabola", "parabole e-t"},
    {"retta s-t", "s-t line", "droite e-t"},
    {"retta v-t", "v-t line", "droite v-t"},
    {"retta a-t", "a-t line", "droite a-t"},
}};
// How the errors were given, by error mode 0..3 (the group names are the error page's).
inline constexpr std::array<TriText, 4> kExportErrorModes{{
    {"sconosciuti", "unknown", "inconnues"},
    {"assoluti uguali", "equal absolute", "absolues égales"},
    {"percentuali uguali", "equal percentage", "relatives égales"},
    {"assoluti diversi", "individual absolute", "absolues différentes"},
}};

} // namespace quivela::texts
