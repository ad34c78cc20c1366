/*
 * Holds the data-entry window's texts, grouped by page: errors, time law, manual data and memory.
 * Most are TriText triples, and the string_view constants are the same in every language.
 * kErrorModeItems is indexed by error mode 0..3 and gives the items of both radio groups. The
 * confirmation messages are fragments that start or continue a sentence around a row number, so
 * their blanks and leading "°" are part of the text.
 */
#pragma once
// Texts of the data-entry window: its error, time-law, manual-data and memory pages.
#include <array>
#include <string_view>

#include "texts/texts.h"

namespace quivela::texts {

// ---- measurement-error page
inline constexpr TriText kErrorPageTab{"Errori di misura", "Measurement errors", "Erreurs de mesure"};
// Title of the first of the two radio groups that share kErrorModeItems; kTimeErrorsGroup titles
// the second.
inline constexpr TriText kPositionErrorsGroup{"Errori sulle distanze", "Errors on the distances",
                                              "Erreurs sur les distances"};
inline constexpr TriText kTimeErrorsGroup{"Errori sui tempi", "Errors on the times", "Erreurs sur les temps"};
// Items of both radio groups, by error mode 0..3.
inline constexpr std::array<TriText, 4> kErrorModeItems{{
    {"errori non conosciuti", "unknown errors", "erreurs inconnues"},
    {"errori assoluti uguali", "equal absolute error  ", "erreurs absolues égales"},
    {"errori percentuali uguali", "equal relartiv error  ", "erreurs relatives egales"},
    {"errori assoluti diversi", "different absolute error ", "erreurs absolues différentes"},
}};
// The absolute and percentage labels below match error modes 1 and 3, and mode 2, of
// kErrorModeItems.
inline constexpr TriText kAbsoluteErrorsLabel{"Errori assoluti", "Absolute errors", "Erreurs absolues"};
inline constexpr TriText kPercentErrorsLabel{"Errori percentuali", "Relativ errors", "Erreurs relatives"};
// One of four messages, one for each pairing of quantity (distances or times) with error kind
// (absolute or relative).
inline constexpr TriText kPositionAbsoluteMessage{"errore assoluto sulle distanze", "space absolute error",
                                                  "erreur absolue des espaces"};
inline constexpr TriText kPositionPercentMessage{"errore relativo sulle distanze", "space relative error",
                                                 "erreur relative des espaces"};
inline constexpr TriText kTimeAbsoluteMessage{"errore assoluto sui tempi", "time absolute error",
                                              "erreur absolue des temps"};
inline constexpr TriText kTimePercentMessage{"errore relativo sui tempi", "time relative error",
                                             "erreur relative des temps"};
// Shown in place of a value that is not defined.
inline constexpr TriText kUndefined{"indefinito", "indefinite", "indéfinie"};

// ---- time-law page
inline constexpr TriText kLawPageTab{"Legge oraria", "Equation of motion", "Equation horaire"};
// kUnitSystemItems gives the choices for this label.
inline constexpr TriText kUnitSystemLabel{"Unità di misura", "Units system", "Unités de mesure"};
// Labels the count of positions on the time-law page; kDataNumberPanel is the matching label on
// the manual-data page.
inline constexpr TriText kPositionsPanel{"numero di posizioni", "number of positions", "nombre de positions"};
// Fixed texts, the same in every language.
inline constexpr std::array<std::string_view, 3> kLawRowLabels{"     So", "     Vo", "      a"};
// Both items are four characters long, padded with leading blanks.
inline constexpr std::array<std::string_view, 2> kUnitSystemItems{"  SI", " cgs"};

// ---- manual-data page and the window
inline constexpr TriText kDataEntryCaption{"Immissione dati", "Data enter", "Entrer des données"};
inline constexpr TriText kDataPageTab{"Dati", "Data", "Données"};
inline constexpr TriText kDataNumberPanel{"Numero di dati", "Data number", "Nombre de données"};
// kConstantIntervals and kVariableIntervals are the two choices of this group.
inline constexpr TriText kIntervalsGroup{"Intervalli di tempo", "Time intervals", "Intervalles de temps"};
inline constexpr TriText kConstantIntervals{"Costanti", "Constant", "Constants"};
inline constexpr TriText kVariableIntervals{"Variabili", "Variable", "Variables"};
// The French column symbol is "e", as in kShowSymbols of command_line_texts.h, and its padding is
// one blank shorter than in Italian and English.
inline constexpr TriText kEntryPositionHeader{"        s", "        s", "       e"};
inline constexpr TriText kIntervalsUndefined{"intervalli di tempo non definiti", "time intervals indefinite",
                                             "intervalles de temps indéfinies"};
// The time header is the same in every language, unlike the position header above it.
inline constexpr std::string_view kEntryTimeHeader = "      t";
// The unit heading over the time errors, in seconds.
inline constexpr std::string_view kTimeErrorHeader = "  (s)";
// The interval of time, with a capital delta.
inline constexpr std::string_view kDeltaTLabel = "Δ T  =";

// Messages of the confirmation. The first line, then what follows the row
// number on the second.
inline constexpr TriText kPositionUndefined{"il valore della distanza della ", "the value of the space of the ",
                                            "la valeur de l'espace de la "};
// Like kPositionUndefined, it ends with a blank so the row number follows after a space.
inline constexpr TriText kPositionErrorUndefined{"il valore dell'errore sulla distanza della ",
                                                 "the value of the error of the space of the ",
                                                 "la valeur de l'erreur sur l'espace de la "};
// The Italian and French texts end without a blank, unlike the undefined-value messages.
inline constexpr TriText kPositionErrorIncongruous{"incongruenza dell'errore sulla distanza della",
                                                   "incongruity of the error on the space of the position n.",
                                                   "inconséquence de l'erreur sur l'espace de la "};
// The English text ends without a blank, while the Italian and French ones end with one.
inline constexpr TriText kTimeUndefined{"il valore del tempo della ", "the value of the time of",
                                        "la valeur du temps de la "};
inline constexpr TriText kTimeErrorUndefined{"il valore dell'errore sul tempo della ",
                                             "the value of the error on the time of the ",
                                             "la valeur de l'erreur sur le temps de la "};
inline constexpr TriText kTimeErrorIncongruous{"incongruenza dell'errore sul tempo della",
                                               "incongruity of the error on the time of the",
                                               "inconséquence de l'erreur sur le temps de la"};
// Whole messages, with no row number, about the distances or times as a set.
inline constexpr TriText kPositionsIncongruous{"incongruenza sulle distanze", "incongruity on the spaces",
                                               "inconséquence sur les espaces"};
inline constexpr TriText kTimesIncongruous{"incongruenza sui tempi", "incongruity on the times",
                                           "inconséquence sur les temps"};
// Starts with "°", so together with the row number written before it, it reads as an ordinal such
// as "3° posizione".
inline constexpr TriText kRowNotDefined{"° posizione non è definito", "° position is not definite",
                                        "° position n'est pas définie"};
// Follows the row number in the same way; its English text is empty, so in English nothing follows
// the number.
inline constexpr TriText kRowIncongruous{"° posizione", "", "° position"};

// ---- memory page
inline constexpr TriText kMemoryPageTab{"Memorizzazione", "Store", "Sauvegarder"};
// The first of two lines of one sentence that kStoreLine2 completes; the French line breaks at a
// different word than the Italian and English.
inline constexpr TriText kStoreLine1{
    "Per salvare i dati di un moto, immessi precedentemente nella pagina Dati, immettere",
    "To save the motion data, entered in page Data, enter",
    "Pour sauvegarder les données d'un mouvement, entrées précédemment dans "};
inline constexpr TriText kStoreLine2{
    "un numero che indichi il moto e premere il pulsante M",
    "a number that indicate the motion and click button M",
    "la page Données, entrer un numero qui indique le mouvement et cliquer le bouton M"};
// Refers to button R by its caption kRecallButton, as kStoreLine2 refers to M.
inline constexpr TriText kRecallLine{
    "Per richiamare i dati di un moto, immettere il numero del moto e premere il pulsante R",
    "To load the data of a motion, enter the number of the motion and click button R",
    "Pour charger les données d'un mouvement, entrer le numéro di mouvement e cliquer sur le bouton R"};
// Ends with ": " ahead of the slots that are in use.
inline constexpr TriText kOccupiedSlots{"Attualmente sono occupate le memorie: ", "At present the memories filled are: ",
                                        "Actuellement sont occupées les memories: "};
// The first of three parts of one sentence: this text, the menu path kFileSentencePath, then
// kFileSentenceEnd. The double blanks at the joins belong to the first and last parts.
inline constexpr TriText kFileSentenceStart{"Per salvare i dati di un moto su file, cliccare sulle voci  ",
                                            "To save the motion data on file, click on items  ",
                                            "Pour sauvegarder les données sur un fichier, cliquer sur les items  "};
inline constexpr TriText kFileSentencePath{"Ambiente/Salva", "File/Save", "Fichier/Sauvergarder"};
inline constexpr TriText kFileSentenceEnd{"  del menu", "  of the menu", "  du menu"};
// Asked when the slot index entered for storing already holds a motion.
inline constexpr TriText kOverwriteQuestion{"l'indice è già stato usato per un altro moto. Salvi?",
                                            "the index has been already used for another motion. Store?",
                                            "l'indice a été déjà utilisé pour un autre mouvement. Savegarder?"};
// Shown when there is no stored data to show.
inline constexpr TriText kNoStoredData{"non sono presenti dati", "data are not presents", "il n'y a pas de données"};

// Fixed captions and hints of the window.
inline constexpr std::string_view kStoreButton = "M";
// kStoreLine2 and kRecallLine name the captions M and R in their text, so a caption changed here
// must also be changed there. These captions and the hints below are string_view constants, so
// every language shows the same Italian text.
inline constexpr std::string_view kRecallButton = "R";
inline constexpr std::string_view kSlotHint = "indice del moto";
inline constexpr std::string_view kStoreHint = "conferma della memorizzazione";
inline constexpr std::string_view kRecallHint = "conferma del richiamo dalla memoria";
inline constexpr std::string_view kDeltaTHint = "intervallo di tempo";
inline constexpr std::string_view kDeltaTButtonHint = "conferma intervallo di tempo";
// The hint for confirming the s and t values of the manual-data page.
inline constexpr std::string_view kConfirmDataHint = "conferma i valori di s, t";

} // namespace quivela::texts
