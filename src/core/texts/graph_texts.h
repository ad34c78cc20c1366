#pragma once
// Texts of the three graph windows and of the scale dialog. Captions and the
// tool-button hints come from the title table of shell_texts.h.
#include <array>
#include <string_view>

#include "texts/shell_texts.h"
#include "texts/texts.h"

namespace quivela::texts {

// Drawn on the graphs, the same in every language; indexed by graph kind.
inline constexpr std::string_view kTimeAxisTitle = "t(s)";
inline constexpr std::array<std::string_view, 3> kValueAxisLetter{"s", "v", "a"};

// Prefixes of the four fit boxes (first box, then the next three), by graph kind.
inline constexpr std::array<std::array<std::string_view, 4>, 3> kFitBoxPrefixes{{
    {"a0 = ", "v0 = ", "s0 = ", "indice = "},
    {"a'0 = ", "a0 = ", "v0 = ", "indice = "},
    {"a\"0 = ", "a'0 = ", "a0 = ", "indice = "},
}};

// Prefixes of the manual line's intercept and slope boxes, by graph kind.
inline constexpr std::array<std::array<std::string_view, 2>, 3> kManualBoxPrefixes{{
    {"s0 = ", "v0 = "},
    {"v0 = ", "a0 = "},
    {"a = ", "a' = "},
}};

// The scale dialog (its caption is the title-table row TitleScales).
inline constexpr TriText kScaleGroupCaption{"Scale", "Scales", "Echelles"};
inline constexpr TriText kScaleEachMotion{"Calcolo delle scale per ogni moto", "Calculation of the scales for each motion",
                                          "Calcul des échelles pour chaque mouvement"};
inline constexpr TriText kScaleStoredMotion{"Utilizza le scale del moto memorizzato", "Use the scale of the saved motion",
                                            "Utiliser les échelles du mouvement sauvegardé"};
inline constexpr TriText kScaleCancel{"Annulla", "Cancel", "Anuler"};
// The OK button's hint stays Italian in every language.
inline constexpr std::string_view kScaleOkHint = "conferma";

} // namespace quivela::texts
