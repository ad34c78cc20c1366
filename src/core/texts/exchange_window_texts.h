/*
 * Holds the TriText wording, in Italian, English and French, of the desktop program's open and
 * save dialogs, its import preview and its export choices. The first group gives dialog titles,
 * filters and the first line of read or write failures. The second labels the preview's separator,
 * decimal mark, column picks, units, row range and time shift. kExportFilters is picked by
 * ExportChoice position, so the two orders must stay the same.
 */
#pragma once
// Texts of the desktop program's import preview and table export.
#include <array>

#include "texts/texts.h"

namespace quivela::texts {

// ---- the file dialogs
inline constexpr TriText kImportFileTitle{"Importa dati", "Import data", "Importer des données"};
// The wildcards in parentheses are the same in all three slots, so a dialog matches the same file
// names whatever the language.
inline constexpr TriText kDataFilesFilter{"Testo delimitato (*.csv *.tsv *.txt)", "Delimited text (*.csv *.tsv *.txt)",
                                          "Texte délimité (*.csv *.tsv *.txt)"};
// The lone * matches any name, so files outside the three extensions can still be chosen.
inline constexpr TriText kAllFilesFilter{"Tutti i file (*)", "All files (*)", "Tous les fichiers (*)"};
inline constexpr TriText kExportFileTitle{"Esporta tabelle", "Export tables", "Exporter les tableaux"};
// The export's choices of format and decimal mark, in ExportChoice order.
inline constexpr std::array<TriText, 4> kExportFilters{{
    {"CSV, virgola decimale e ; tra i campi (*.csv)", "CSV, decimal comma and ; between fields (*.csv)",
     "CSV, virgule décimale et ; entre les champs (*.csv)"},
    {"CSV, punto decimale (*.csv)", "CSV, decimal point (*.csv)", "CSV, point décimal (*.csv)"},
    {"TSV, virgola decimale (*.tsv)", "TSV, decimal comma (*.tsv)", "TSV, virgule décimale (*.tsv)"},
    {"TSV, punto decimale (*.tsv)", "TSV, decimal point (*.tsv)", "TSV, point décimal (*.tsv)"},
}};
// First line of a message about a file that could not be read or written; the cause follows.
inline constexpr TriText kCannotReadData{"Impossibile leggere «%1»", "Cannot read “%1”", "Impossible de lire « %1 »"};
// %1 is the file name; as with kCannotReadData, the cause goes on the following line.
inline constexpr TriText kCannotWriteTables{"Impossibile scrivere «%1»", "Cannot write “%1”",
                                            "Impossible d'écrire « %1 »"};

// ---- the preview dialog
inline constexpr TriText kImportTitle{"Importa dati - anteprima", "Import data - preview",
                                      "Importer des données - aperçu"};
inline constexpr TriText kSeparatorLabel{"Separatore", "Separator", "Séparateur"};
inline constexpr TriText kDecimalMarkLabel{"Separatore decimale", "Decimal mark", "Séparateur décimal"};
// Heads a sample of the first data rows shown as parsed, so the separator and decimal mark can be
// checked before the import.
inline constexpr TriText kFirstRowsLabel{"Prime righe di dati, come sono lette:", "First data rows, as read:",
                                         "Premières lignes de données, telles que lues :"};
// %1 is the column number, giving headings such as "column 3".
inline constexpr TriText kColumnHeading{"colonna %1", "column %1", "colonne %1"};
inline constexpr TriText kTimeColumnLabel{"Tempi", "Times", "Temps"};
inline constexpr TriText kPositionColumnLabel{"Posizioni", "Positions", "Positions"};
inline constexpr TriText kPositionErrorLabel{"Errori delle posizioni", "Position errors", "Erreurs des positions"};
inline constexpr TriText kTimeErrorLabel{"Errori dei tempi", "Time errors", "Erreurs des temps"};
// Offered beside the column picks for the two error labels above, to take errors from the error
// page instead of from a file column.
inline constexpr TriText kErrorsFromPage{"dalla pagina degli errori", "from the error page",
                                         "de la page des erreurs"};
inline constexpr TriText kFileUnitLabel{"Unità delle posizioni nel file", "Unit of the positions in the file",
                                        "Unité des positions dans le fichier"};
// %1 is the unit the file states; kUnitNotGiven takes this place when the file states none.
inline constexpr TriText kUnitAsStated{"come dice il file (%1)", "as the file states (%1)",
                                       "comme l'indique le fichier (%1)"};
inline constexpr TriText kUnitNotGiven{"il file non la dice: sceglierla", "not stated: choose one",
                                       "non indiquée : la choisir"};
inline constexpr TriText kMotionUnitsLabel{"Unità del moto", "Units of the motion", "Unités du mouvement"};
inline constexpr TriText kFromRowLabel{"Dalla riga", "From row", "De la ligne"};
inline constexpr TriText kToRowLabel{"alla riga", "to row", "à la ligne"};
inline constexpr TriText kEveryLabel{"una riga ogni", "one row every", "une ligne sur"};
// %1 is the amount to subtract, already in seconds, because the "s" after it is fixed text.
inline constexpr TriText kShiftTimes{"Far partire i tempi da 0 (sottrarre %1 s)", "Start the times at 0 (subtract %1 s)",
                                     "Faire partir les temps de 0 (soustraire %1 s)"};
// The wording for the case where the times already start at 0 and there is nothing to subtract.
inline constexpr TriText kTimesStartAtZero{"I tempi partono già da 0", "The times already start at 0",
                                           "Les temps partent déjà de 0"};
// %1 is the step k, matching kEveryLabel's "one row every".
inline constexpr TriText kUseEvery{"Una ogni %1", "Every %1", "Une sur %1"};
// Unlike the exercise dialog's buttons, these two texts carry no & accelerator mark.
inline constexpr TriText kCancel{"Annulla", "Cancel", "Annuler"};
inline constexpr TriText kHelpButton{"Aiuto", "Help", "Aide"};

} // namespace quivela::texts
