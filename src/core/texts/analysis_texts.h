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

// The graph windows' tool-bar toggles.
inline constexpr TriText kUncertaintiesToggle{
    "Incertezze: una riga di valori «± …» sotto i riquadri della regressione, con R²",
    "Uncertainties: a line of “± …” values under the fit's boxes, with R²",
    "Incertitudes : une ligne de valeurs « ± … » sous les cases de l'ajustement, avec R²"};
inline constexpr TriText kWorstLinesToggle{
    "Rette estreme: la più ripida e la meno ripida per tutti i rettangoli d'errore, tratteggiate",
    "Worst lines: the steepest and the shallowest line through every error box, dashed",
    "Droites extrêmes : la plus raide et la moins raide par tous les rectangles d'erreur, en pointillés"};

// The conclusions window's button, and the window of its sentences.
inline constexpr TriText kWhy{"Perché?", "Why?", "Pourquoi ?"};
inline constexpr TriText kWhyHint{"Come si è arrivati al verdetto", "How the verdict was reached",
                                  "Comment le verdict a été atteint"};
inline constexpr TriText kWhyClose{"Chiudi", "Close", "Fermer"};

} // namespace quivela::texts
