#pragma once
// Texts shown beside a graph's fit and worst lines: the uncertainties and R²
// of the fit boxes, and the two lines of extreme slope. %1 stands for a value.
#include "texts/texts.h"

namespace quivela::texts {

// An uncertainty with no more points than coefficients.
inline constexpr TriText kUncertaintyUndefined{"± non definita", "± undefined", "± non définie"};
inline constexpr TriText kR2Undefined{"R² non definito", "R² undefined", "R² non défini"};

// %1 the line's law, e.g. "s = -0.5 + 1.5·t".
inline constexpr TriText kSteepestLine{"retta più ripida: %1", "steepest line: %1", "droite la plus raide : %1"};
inline constexpr TriText kShallowestLine{"retta meno ripida: %1", "shallowest line: %1",
                                         "droite la moins raide : %1"};
inline constexpr TriText kNoLineThroughEveryBox{"nessuna retta passa per tutti i rettangoli d'errore",
                                                "no straight line passes through every error box",
                                                "aucune droite ne passe par tous les rectangles d'erreur"};
inline constexpr TriText kErrorsUnknown{"errori non noti", "errors unknown", "erreurs non connues"};
inline constexpr TriText kAnySlope{"rette di qualunque pendenza", "lines of any slope", "droites de toute pente"};

} // namespace quivela::texts
