/*
 * Holds the TriText wording, in Italian, English and French, for writing a class exercise of
 * generated motion files with its key, and for grading a folder of such files against that key.
 * The setting names at the top are the values that fill %1 in the refusal messages after them, so
 * each refusal reads "setting: problem". The refusals cover whole numbers, decimals, ranges, the
 * kind of motion and the width of the written cells. Later groups cover the output folder, the
 * exercise dialog's labels and grading. Several limits appear as literal text (6 decimals, 6 and 9
 * characters, 1 s, the seed's upper bound), so no caller fills them in.
 */
#pragma once
// Texts of class exercises and of grading many motion files; "%1".."%4" are
// filled in.
#include "texts/texts.h"

namespace quivela::texts {

// ---- the settings, as the messages name them
inline constexpr TriText kExerciseCount{"numero di file", "number of files", "nombre de fichiers"};
inline constexpr TriText kExercisePositions{"numero di posizioni", "number of positions", "nombre de positions"};
// The symbols s0, v0, a and j stay the same in every language.
inline constexpr TriText kExerciseS0{"posizione iniziale s0", "initial position s0", "position initiale s0"};
inline constexpr TriText kExerciseV0{"velocità iniziale v0", "initial velocity v0", "vitesse initiale v0"};
inline constexpr TriText kExerciseA{"accelerazione a", "acceleration a", "accélération a"};
// English uses the physics word jerk where Italian and French describe a change of acceleration;
// the symbol j is shared.
inline constexpr TriText kExerciseJerk{"variazione dell'accelerazione j", "jerk j", "à-coup j"};
// Noise is set apart from the position and time errors named next.
inline constexpr TriText kExerciseNoise{"rumore", "noise", "bruit"};
inline constexpr TriText kExercisePositionError{"errore sulle posizioni", "position error",
                                                "erreur sur les positions"};
inline constexpr TriText kExerciseTimeError{"errore sui tempi", "time error", "erreur sur les temps"};
inline constexpr TriText kExerciseFolder{"cartella", "folder", "dossier"};

// ---- why the settings make no exercise
inline constexpr TriText kWholeNumberOutside{"%1: %2 non è tra %3 e %4", "%1: %2 is not from %3 to %4",
                                             "%1 : %2 n'est pas entre %3 et %4"};
// %2 is the text as typed and sits inside quotation marks, so stray characters and even an empty
// entry stay visible.
inline constexpr TriText kNotDecimal{"%1: «%2» non è un numero decimale", "%1: “%2” is not a decimal number",
                                     "%1 : « %2 » n'est pas un nombre décimal"};
// The limit of 6 decimals is literal in each language; %2 is the value as typed.
inline constexpr TriText kTooManyDecimals{"%1: «%2» ha più di 6 decimali", "%1: “%2” has more than 6 decimals",
                                          "%1 : « %2 » a plus de 6 décimales"};
inline constexpr TriText kValueTooLarge{"%1: «%2» è troppo grande", "%1: “%2” is too large",
                                        "%1 : « %2 » est trop grand"};
// %2 and %3 are the two ends of a range whose first end is larger, for instance 5 and 2.
inline constexpr TriText kRangeReversed{"%1: il primo valore (%2) supera il secondo (%3)",
                                        "%1: the first value (%2) is larger than the second (%3)",
                                        "%1 : la première valeur (%2) dépasse la seconde (%3)"};
// %2 is the negative value that the time law refused.
inline constexpr TriText kLawTakesNoNegative{"%1: la legge oraria non accetta valori negativi (%2)",
                                             "%1: the time law takes no negative value (%2)",
                                             "%1 : la loi horaire n'accepte pas de valeur négative (%2)"};
// For a setting that a uniform motion has no use for, such as the acceleration; "none" refers back
// to the name in %1.
inline constexpr TriText kUniformHasNone{"%1: un moto uniforme non ne ha", "%1: a uniform motion has none",
                                         "%1 : un mouvement uniforme n'en a pas"};
// By its wording this fits the jerk: of the kinds listed below, only a varied motion has a
// changing acceleration.
inline constexpr TriText kOnlyVariedHaveOne{"%1: solo i moti vari ne hanno", "%1: only varied motions have one",
                                            "%1 : seuls les mouvements variés en ont"};
// For a range whose only value is 0 when the chosen kind needs a value other than 0.
inline constexpr TriText kRangeOnlyZero{
    "%1: l'intervallo contiene solo 0, e questo moto ne ha bisogno di un altro",
    "%1: the range holds nothing but 0, and this motion needs another value",
    "%1 : l'intervalle ne contient que 0, et ce mouvement a besoin d'une autre valeur"};
// No placeholder, because the message is about all the ranges together, not about one setting.
inline constexpr TriText kNeverMovesForward{"con questi intervalli il corpo non si muove mai in avanti",
                                            "with these ranges the body never moves forward",
                                            "avec ces intervalles le corps n'avance jamais"};
inline constexpr TriText kMustNotBeNegative{"%1: deve essere 0 o più (%2)", "%1: must be 0 or more (%2)",
                                            "%1 : doit être 0 ou plus (%2)"};
// %2 is the given time error; it must stay under the 1 s spacing between positions, a limit
// written literally in each language.
inline constexpr TriText kTimeErrorTooLarge{"%1: deve essere minore di 1 s, il tempo tra due posizioni (%2)",
                                            "%1: must be less than 1 s, the time between two positions (%2)",
                                            "%1 : doit être inférieure à 1 s, le temps entre deux positions (%2)"};
// The cell width of 6 characters is literal text; %2 is the error as it would be written.
inline constexpr TriText kErrorTooLong{"%1: «%2» non entra in una cella di errore (al più 6 caratteri)",
                                       "%1: “%2” does not fit an error cell (6 characters at most)",
                                       "%1 : « %2 » ne tient pas dans une case d'erreur (6 caractères au plus)"};
// %1 is the largest position the ranges would produce; the 9-character width is literal.
inline constexpr TriText kPositionsTooLarge{"le posizioni arriverebbero a %1, più di quanto 9 caratteri contengano",
                                            "the positions would reach %1, more than 9 characters hold",
                                            "les positions atteindraient %1, plus que 9 caractères n'en contiennent"};
// %1 is the number of positions over which the body must move forward at every second.
inline constexpr TriText kNoLawMovesForward{
    "nessuna legge estratta da questi intervalli fa avanzare il corpo a ogni secondo, per %1 posizioni",
    "no law drawn from these ranges moves the body forward at every second, for %1 positions",
    "aucune loi tirée de ces intervalles ne fait avancer le corps à chaque seconde, pour %1 positions"};
// %1 is the number of draws, %2 the noise value and %3 the reason the data page gives for refusing
// the data.
inline constexpr TriText kNoisyDataRefused{
    "in %1 estrazioni il rumore %2 ha sempre dato dati che la pagina dei dati rifiuta: %3",
    "in %1 draws the noise %2 always gave data that the data page refuses: %3",
    "en %1 tirages le bruit %2 a toujours donné des données que la page des données refuse : %3"};

// ---- the folder of an exercise
inline constexpr TriText kFolderNotUsable{"la cartella %1 non si può usare: %2", "cannot use the folder %1: %2",
                                          "impossible d'utiliser le dossier %1 : %2"};
inline constexpr TriText kNotAFolder{"non è una cartella", "it is not a folder", "ce n'est pas un dossier"};
// %2 names what the folder already holds and %3 counts all its motion files; writing over them is
// offered as one way on.
inline constexpr TriText kFolderHoldsMotions{
    "la cartella %1 contiene già %2 (%3 file di moti in tutto): scegliere un'altra cartella o scriverci sopra",
    "the folder %1 already holds %2 (%3 motion files in all): choose another folder or write over them",
    "le dossier %1 contient déjà %2 (%3 fichiers de mouvement en tout) : choisir un autre dossier ou les écraser"};
// Unlike kFolderHoldsMotions, this message offers no choice to write over the contents.
inline constexpr TriText kFolderNotEmpty{
    "la cartella %1 non è vuota: scegliere una cartella vuota o crearne una nuova",
    "the folder %1 is not empty: choose an empty folder or make a new one",
    "le dossier %1 n'est pas vide : choisir un dossier vide ou en créer un nouveau"};
// %1 is the key file; as with the folder, writing over it is offered.
inline constexpr TriText kKeyExists{"la chiave %1 esiste già: sceglierne un'altra o scriverci sopra",
                                    "the key %1 already exists: choose another or write over it",
                                    "la clé %1 existe déjà : en choisir une autre ou l'écraser"};
// %1 is the item and %2 the reason it was not written.
inline constexpr TriText kNotWritten{"%1 non scritto: %2", "%1 not written: %2", "%1 non écrit : %2"};
// Fills four slots in order: the file count, the folder, the key file and the seed.
inline constexpr TriText kExerciseWritten{"%1 file di moti scritti in %2, la chiave in %3 (seme %4)",
                                          "%1 motion files written in %2, the key in %3 (seed %4)",
                                          "%1 fichiers de mouvement écrits dans %2, la clé dans %3 (graine %4)"};
// %1 is how many motions got a verdict other than the law they were made from, and %2 lists them.
inline constexpr TriText kNotClassifiedAsLaw{"%1 moti non sono classificati come la loro legge: %2",
                                             "%1 motions are not classified as their law: %2",
                                             "%1 mouvements ne sont pas classés comme leur loi : %2"};

// ---- File → Class exercises…
inline constexpr TriText kExercisesTitle{"Esercizi per la classe", "Class exercises", "Exercices pour la classe"};
inline constexpr TriText kExerciseSeed{"seme", "seed", "graine"};
inline constexpr TriText kExerciseKindLabel{"tipo di moto", "kind of motion", "type de mouvement"};
// Mixed draws a kind for each file, unlike the three fixed kinds that follow.
inline constexpr TriText kExerciseKindMixed{"misto (estratto per ogni file)", "mixed (drawn for each file)",
                                            "mixte (tiré pour chaque fichier)"};
inline constexpr TriText kExerciseKindUniform{"uniforme", "uniform", "uniforme"};
inline constexpr TriText kExerciseKindAccelerated{"uniformemente accelerato", "uniformly accelerated",
                                                  "uniformément accéléré"};
inline constexpr TriText kExerciseKindVaried{"vario", "varied", "varié"};
inline constexpr TriText kExerciseRangeTo{"a", "to", "à"};
// One filled field fixes that value for every motion, and empty fields fall back to the chosen
// kind's own range.
inline constexpr TriText kExerciseRangeHint{
    "Un valore solo: tutti i moti lo hanno. Campi vuoti: l'intervallo proprio del tipo di moto.",
    "One value alone: every motion has it. Empty fields: the kind's own range.",
    "Une seule valeur : tous les mouvements l'ont. Champs vides : l'intervalle propre au type."};
inline constexpr TriText kExerciseByKind{"secondo il tipo", "by kind", "selon le type"};
inline constexpr TriText kExerciseUnits{"unità", "units", "unités"};
inline constexpr TriText kExerciseUnitsCgs{"cgs (cm, s)", "cgs (cm, s)", "cgs (cm, s)"};
inline constexpr TriText kExerciseUnitsSi{"SI (m, s)", "SI (m, s)", "SI (m, s)"};
// The & marks the next letter as the button's keyboard accelerator; each language puts it on the
// first letter of its own word.
inline constexpr TriText kExerciseNewSeed{"&Nuovo", "&New", "&Nouvelle"};
// Refers to the same questions about points outside the bands that kAnsweredYes and kAnsweredNo
// explain.
inline constexpr TriText kExerciseAccept{"Rispondere OK alle domande sui punti fuori dalle fasce",
                                         "Answer OK to the questions about points outside the bands",
                                         "Répondre OK aux questions sur les points hors des bandes"};
// The trailing … is one ellipsis character in each language.
inline constexpr TriText kExerciseChooseFolder{"&Scegli…", "&Choose…", "&Choisir…"};
inline constexpr TriText kExerciseFolderTitle{"Cartella dei file degli studenti", "Folder of the students' files",
                                              "Dossier des fichiers des élèves"};
inline constexpr TriText kExerciseWrite{"&Scrivi i file", "&Write the files", "&Écrire les fichiers"};
inline constexpr TriText kExerciseCancel{"&Annulla", "&Cancel", "&Annuler"};
inline constexpr TriText kExerciseHelp{"&Aiuto", "&Help", "&Aide"};
inline constexpr TriText kNoFolderChosen{"scegliere la cartella dei file", "choose the folder of the files",
                                         "choisir le dossier des fichiers"};
// %2 is the seed as typed; the upper bound is written out in full in each text and is not filled
// in.
inline constexpr TriText kSeedOutside{"%1: «%2» non è un numero intero tra 0 e 18446744073709551615",
                                      "%1: “%2” is not a whole number from 0 to 18446744073709551615",
                                      "%1 : « %2 » n'est pas un nombre entier entre 0 et 18446744073709551615"};

// ---- grading
inline constexpr TriText kNoMotionFiles{"la cartella %1 non contiene file di moti (*.qvl)",
                                        "the folder %1 holds no motion files (*.qvl)",
                                        "le dossier %1 ne contient aucun fichier de mouvement (*.qvl)"};
// %1 is the key file and %2 a cause, such as kKeyWithoutColumn filled with the missing column's
// name.
inline constexpr TriText kKeyUnreadable{"la chiave %1 non si può leggere: %2", "cannot read the key %1: %2",
                                        "impossible de lire la clé %1 : %2"};
inline constexpr TriText kKeyWithoutColumn{"non ha la colonna «%1»", "it has no column “%1”",
                                           "elle n'a pas de colonne « %1 »"};
// No placeholder; it marks an entry that the key lists but the folder lacks.
inline constexpr TriText kMissingFromFolder{"nella chiave ma non nella cartella", "in the key but not in the folder",
                                            "dans la clé mais pas dans le dossier"};

} // namespace quivela::texts
