#pragma once
// Texts of the tables window and of the motion-file commands.
#include <array>
#include <string_view>

#include "texts/shell_texts.h"
#include "texts/texts.h"

namespace quivela::texts {

inline constexpr TriText kTablesCaption = kTitles[TitleTables];

// The Italian captions end in "|", shown as it stands.
inline constexpr std::array<TriText, 3> kTablePageCaptions{{
    {"Tabella s - t|", "s - t table", "Table e - t"},
    {"Tabella v - t|", "v - t table", "Table v - t"},
    {"Tabella a - t|", "a - t table", "Table a - t"},
}};

// Column headers and tool-button hints stay Italian in every language.
inline constexpr std::string_view kPositionHeader = "Spazio ";
inline constexpr std::string_view kVelocityHeader = "Velocità ";
inline constexpr std::string_view kAccelerationHeader = "Acceler ";
inline constexpr std::string_view kTimeHeader = "Tempo (s)";
inline constexpr std::string_view kPrintHint = "stampa grafico";
inline constexpr std::string_view kRefreshHint = "aggiorna dati";
inline constexpr std::string_view kHelpHint = "aiuto";

// The file dialogs speak Italian in every language; filters as description|pattern pairs.
inline constexpr std::string_view kFileDialogTitle = "Quivela";
inline constexpr std::string_view kSaveFilter = "File di dati di un moto (*.Qvl)|*.Qvl";
inline constexpr std::string_view kOpenFilter = "File di dati di un moto (*.qvl)|*.qvl|Tutti file (*.*)|*.*";
inline constexpr std::string_view kDefaultSuffix = "qvl";
inline constexpr std::string_view kInitialSaveName = "*.qvl";

// First line of a failed load or save; "%1" is the file name.
inline constexpr TriText kCannotLoadFile{"Impossibile caricare «%1»", "Cannot load “%1”", "Impossible de charger « %1 »"};
inline constexpr TriText kCannotSaveFile{"Impossibile salvare «%1»", "Cannot save “%1”",
                                         "Impossible d'enregistrer « %1 »"};

// Second line: why the file cannot be used, by MotionFileProblem.
inline constexpr TriText kFileCannotOpen{"il file non esiste o non si può leggere",
                                         "the file is missing or cannot be read",
                                         "fichier absent ou illisible"};
inline constexpr TriText kFileEmpty{"il file è vuoto", "the file is empty", "le fichier est vide"};
inline constexpr TriText kFileIncomplete{"non è un file di moto (dimensione)", "not a motion file (wrong size)",
                                         "pas un fichier de mouvement (taille)"};
inline constexpr TriText kFileTooManyRows{"più di 100 posizioni", "more than 100 positions",
                                          "plus de 100 positions"};
inline constexpr TriText kFileCannotWrite{"scrittura impossibile: nulla è cambiato", "cannot write: nothing was changed",
                                          "écriture impossible : rien n'a changé"};

} // namespace quivela::texts
