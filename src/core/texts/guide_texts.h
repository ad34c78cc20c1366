#pragma once
// Texts of the guide window.
#include <string_view>

#include "texts/shell_texts.h"
#include "texts/texts.h"

namespace quivela::texts {

inline constexpr TriText kGuideCaption = kTitles[TitleGuide];

// The start page of each language, in the program's folder, with this extension.
inline constexpr TriText kGuideStartPage{"guida", "enguide", "frguide"};
inline constexpr std::string_view kGuidePageExtension = ".htm";

inline constexpr TriText kGuideBack{"Indietro", "Back", "Précédent"};
inline constexpr TriText kGuideForward{"Avanti", "Forward", "Suivant"};

// Shown in the viewer, with the page's path, for a page that cannot be read.
inline constexpr TriText kGuidePageMissing{"Pagina della guida non disponibile:", "Guide page not available:",
                                           "Page du guide non disponible :"};
inline constexpr TriText kGuidePageHint{
    "Le pagine della guida stanno nella cartella del programma.",
    "The guide pages belong in the folder of the program.",
    "Les pages du guide se trouvent dans le dossier du programme."};

} // namespace quivela::texts
