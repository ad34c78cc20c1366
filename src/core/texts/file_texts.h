#pragma once
// Why a file could not be read or written, by FileCause, and the message of a
// print size that could not be kept.
#include <array>

#include "texts/texts.h"

namespace quivela::texts {

// In FileCause order, from NoSuchFile (FileCause::None has no text).
inline constexpr std::array<TriText, 13> kFileCauses{{
    {"il file non esiste", "no such file", "le fichier n'existe pas"},
    {"la cartella non esiste", "no such folder", "le dossier n'existe pas"},
    {"è una cartella", "it is a folder", "c'est un dossier"},
    {"permesso negato", "permission denied", "permission refusée"},
    {"disco di sola lettura", "read-only file system", "disque en lecture seule"},
    {"disco pieno", "disk full", "disque plein"},
    {"non è un file normale", "not a regular file", "pas un fichier ordinaire"},
    {"collegamenti in un ciclo", "link loop", "boucle de liens"},
    {"nome troppo lungo", "name too long", "nom trop long"},
    {"file troppo grande", "file too large", "fichier trop grand"},
    {"è un collegamento", "it is a link", "c'est un lien"},
    {"non un file di impostazioni (dimensione)", "not a settings file (wrong size)",
     "pas un fichier de réglages (taille)"},
    {"errore di lettura o scrittura", "input/output error", "erreur d'entrée-sortie"},
}};

// First line of the message shown at exit when the settings file was left alone.
inline constexpr TriText kPrintSizeNotKept{"Dimensione delle stampe non salvata", "Print size not kept",
                                           "Taille d'impression non gardée"};

} // namespace quivela::texts
