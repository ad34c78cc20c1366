#pragma once
// Texts of the rail simulation window and of the headless run. The caption and
// the hints of the value boxes and of help come from the title table.
#include <string_view>

#include "texts/shell_texts.h"
#include "texts/texts.h"

namespace quivela::texts {

inline constexpr TriText kSimulationCaption = kTitles[TitleSimulation];
inline constexpr TriText kSimAccelerationHint = kTitles[8];
inline constexpr TriText kSimVelocityHint = kTitles[9];
inline constexpr TriText kSimPositionHint = kTitles[10];
inline constexpr TriText kSimHelpHint = kTitles[TitleHelp];

// Hints with the separator: the text before "|" is the tool tip, the rest the long hint.
inline constexpr TriText kSimPauseHint{"pausa|", "pause|", "pause|"};
inline constexpr TriText kSimSpeedHint{"velocità d'esecuzione", "execution speed|", "vitesse d'exécution|"};
inline constexpr TriText kSimStartHint{"via|", "start|", "départ|"};
inline constexpr TriText kSimNewHint{"nuovo|", "new|", "nouveau|"};
// The print button's hint stays Italian in every language.
inline constexpr std::string_view kSimPrintHint = "stampa";

// The same in every language.
inline constexpr std::string_view kSimFormula = "S = s + v t + ½ a t²";
inline constexpr std::string_view kSimPositionPrefix = "s = ";
inline constexpr std::string_view kSimVelocityPrefix = "v = ";
inline constexpr std::string_view kSimAccelerationPrefix = "a = ";

// A run that leaves fewer than four second marks records nothing.
inline constexpr TriText kSimNothingRecorded{"nessun moto registrato", "no motion recorded",
                                             "aucun mouvement enregistré"};
inline constexpr TriText kSimTooFewPositions{"meno di 4 posizioni: il carrello è fermo",
                                             "fewer than 4 positions: cart at rest",
                                             "moins de 4 positions : chariot immobile"};

// The tool tip of a hint: the text before "|", or the whole text without one.
constexpr std::string_view shortHint(std::string_view hint) { return hint.substr(0, hint.find('|')); }

} // namespace quivela::texts
