/*
 * Holds the TriText sentences, in Italian, English and French, from which the "Why?" explanation
 * of a verdict is built. The texts run in this order: which test decided, the least-squares line
 * the points were compared with, how wide each point's band was, and how many points fell outside.
 * Then come the answer to the question and what the other answer would have given, the slopes of
 * lines through the error boxes, the line's R², and a closing sentence naming the kind of motion.
 * Within most groups the texts are alternatives for one place: one band or a range of bands, every
 * point inside, one outside or some outside, yes or no.
 */
#pragma once
// Texts of the explanation of a verdict ("Why?"): plain sentences a student
// can retell. %1, %2, ... stand for the values filled in (see fillText).
#include "texts/texts.h"

namespace quivela::texts {

// The button label that opens the explanation.
inline constexpr TriText kWhyButton{"Perché?", "Why?", "Pourquoi ?"};

// Names positions as the deciding test; kDecidedByVelocities is the other choice for this place.
inline constexpr TriText kDecidedByPositions{"A decidere il verdetto è stata la verifica delle posizioni.",
                                             "The position test decided the verdict.",
                                             "C'est le test des positions qui a décidé du verdict."};
inline constexpr TriText kDecidedByVelocities{"A decidere il verdetto è stata la verifica delle velocità.",
                                              "The velocity test decided the verdict.",
                                              "C'est le test des vitesses qui a décidé du verdict."};

// %1 the law of the fitted line, %2 the number of points.
inline constexpr TriText kPositionsCompared{
    "Prima le posizioni sono state confrontate con la retta dei minimi quadrati %1 (%2 punti).",
    "First the positions were compared with the least-squares line %1 (%2 points).",
    "D'abord, les positions ont été comparées à la droite des moindres carrés %1 (%2 points)."};
// Same slots as kPositionsCompared: %1 is the line's law and %2 the number of points.
inline constexpr TriText kVelocitiesCompared{
    "Poi le velocità sono state confrontate con la retta dei minimi quadrati %1 (%2 punti).",
    "Then the velocities were compared with the least-squares line %1 (%2 points).",
    "Ensuite, les vitesses ont été comparées à la droite des moindres carrés %1 (%2 points)."};

// %1 the half-width of the band with its unit; %1 and %2 the narrowest and
// the widest when the bands differ.
inline constexpr TriText kBandOfPositions{
    "A ogni punto è stata concessa una fascia di ±%1 attorno a quella retta: il suo errore di posizione più la "
    "pendenza per il suo errore sul tempo.",
    "Each point was allowed a band of ±%1 around that line: its position error plus the slope times its time "
    "error.",
    "Chaque point avait droit à une bande de ±%1 autour de cette droite : son erreur de position plus la pente "
    "multipliée par son erreur de temps."};
// Used instead of kBandOfPositions when the points' bands differ; with a position error of 0.5 cm,
// slope 20 cm/s and time error 0.01 s, one band is 0.5 + 20 × 0.01 = ±0.7 cm.
inline constexpr TriText kBandsOfPositions{
    "A ogni punto è stata concessa una fascia da ±%1 a ±%2 attorno a quella retta: il suo errore di posizione più "
    "la pendenza per il suo errore sul tempo.",
    "Each point was allowed a band from ±%1 to ±%2 around that line: its position error plus the slope times its "
    "time error.",
    "Chaque point avait droit à une bande de ±%1 à ±%2 autour de cette droite : son erreur de position plus la "
    "pente multipliée par son erreur de temps."};
// Here the slope is that of the velocity line, so it times the time error gives a velocity; %1
// carries its unit.
inline constexpr TriText kBandOfVelocities{
    "A ogni punto è stata concessa una fascia di ±%1 attorno a quella retta: il suo errore di velocità più la "
    "pendenza per l'errore sul suo tempo.",
    "Each point was allowed a band of ±%1 around that line: its velocity error plus the slope times the error of "
    "its time.",
    "Chaque point avait droit à une bande de ±%1 autour de cette droite : son erreur de vitesse plus la pente "
    "multipliée par l'erreur de son temps."};
// The form of kBandOfVelocities for differing bands, with %1 the narrowest and %2 the widest.
inline constexpr TriText kBandsOfVelocities{
    "A ogni punto è stata concessa una fascia da ±%1 a ±%2 attorno a quella retta: il suo errore di velocità più "
    "la pendenza per l'errore sul suo tempo.",
    "Each point was allowed a band from ±%1 to ±%2 around that line: its velocity error plus the slope times the "
    "error of its time.",
    "Chaque point avait droit à une bande de ±%1 à ±%2 autour de cette droite : son erreur de vitesse plus la "
    "pente multipliée par l'erreur de son temps."};
// With the errors unknown there is no band of each point's own, so one smallest band, %1, serves
// every point.
inline constexpr TriText kSmallestBand{
    "Gli errori non sono noti, quindi a ogni punto è stata concessa solo la fascia minima di ±%1 attorno a quella "
    "retta.",
    "The errors are unknown, so each point was allowed only the smallest band, ±%1, around that line.",
    "Les erreurs ne sont pas connues, donc chaque point n'avait droit qu'à la bande minimale de ±%1 autour de "
    "cette droite."};

// %1 the number of points tested, %2 the points outside, %3 their rows.
inline constexpr TriText kAllInside{"Tutti i %1 punti cadevano dentro la loro fascia, quindi la verifica è riuscita.",
                                    "All %1 points lay inside their bands, so the test passed.",
                                    "Les %1 points étaient tous dans leur bande, donc le test est réussi."};
// The count 1 is fixed text and %2 does not appear, so %3 still has to be passed third to hold the
// single row.
inline constexpr TriText kOneOutside{"Un punto su %1 cadeva fuori dalla sua fascia: la riga %3.",
                                     "1 of %1 points lay outside its band: row %3.",
                                     "Un point sur %1 était en dehors de sa bande : la ligne %3."};
// %2 comes before %1 in the sentence but keeps its slot; with 10, 2 and "4 and 7" it reads "2 of
// 10 points lay outside their bands: rows 4 and 7."
inline constexpr TriText kSomeOutside{"%2 punti su %1 cadevano fuori dalla loro fascia: le righe %3.",
                                      "%2 of %1 points lay outside their bands: rows %3.",
                                      "%2 points sur %1 étaient en dehors de leur bande : les lignes %3."};
// A joining word with a space on each side, as between the last two rows listed in %3.
inline constexpr TriText kListAnd{" e ", " and ", " et "};

// By these texts, one or two points outside lead to a question, and the answer sets the outcome:
// yes passes the test.
inline constexpr TriText kAnsweredYes{
    "Ti è stato chiesto se le differenze rientrano nell'errore e hai risposto sì, quindi la verifica è riuscita.",
    "You were asked whether the differences lie within the error and answered yes, so the test passed.",
    "On vous a demandé si les écarts restent dans l'erreur et vous avez répondu oui, donc le test est réussi."};
// The no answer fails the test, which leads on to the next test or to a varied motion, as the
// texts that follow describe.
inline constexpr TriText kAnsweredNo{
    "Ti è stato chiesto se le differenze rientrano nell'errore e hai risposto no, quindi la verifica è fallita.",
    "You were asked whether the differences lie within the error and answered no, so the test failed.",
    "On vous a demandé si les écarts restent dans l'erreur et vous avez répondu non, donc le test a échoué."};
// Three or more points outside, for instance 3 of 10, fail the test at once and no question is
// asked.
inline constexpr TriText kTooManyOutside{"Con più di due punti fuori, la verifica è fallita senza domande.",
                                         "With more than two points outside, the test failed without a question.",
                                         "Avec plus de deux points en dehors, le test a échoué sans question."};

// What the other answer would have given.
inline constexpr TriText kNoWouldTestVelocities{"Se avessi risposto no, si sarebbero verificate poi le velocità.",
                                                "Had you answered no, the velocities would have been tested next.",
                                                "Si vous aviez répondu non, les vitesses auraient été testées "
                                                "ensuite."};
// Fits a no on the position test, after which yes would have meant a uniform motion;
// kNoWouldTestVelocities fits a yes there.
inline constexpr TriText kYesWouldBeUniform{"Se avessi risposto sì, il moto sarebbe stato uniforme.",
                                            "Had you answered yes, the motion would have been uniform.",
                                            "Si vous aviez répondu oui, le mouvement aurait été uniforme."};
// The velocity test's pair: after a yes, no would have meant a varied motion, and
// kYesWouldBeAccelerated fits a no.
inline constexpr TriText kNoWouldBeVaried{"Se avessi risposto no, il moto sarebbe stato vario.",
                                          "Had you answered no, the motion would have been varied.",
                                          "Si vous aviez répondu non, le mouvement aurait été varié."};
inline constexpr TriText kYesWouldBeAccelerated{"Se avessi risposto sì, il moto sarebbe stato uniformemente accelerato.",
                                                "Had you answered yes, the motion would have been uniformly "
                                                "accelerated.",
                                                "Si vous aviez répondu oui, le mouvement aurait été uniformément "
                                                "accéléré."};

// %1 and %2 the smallest and the largest slope.
inline constexpr TriText kLinesPassEveryBox{
    "Una retta passa per tutti i rettangoli d'errore: le pendenze di tali rette vanno da %1 a %2.",
    "A straight line passes through every error box: such lines have slopes from %1 to %2.",
    "Une droite passe par tous les rectangles d'erreur : les pentes de ces droites vont de %1 à %2."};
// The alternative to kLinesPassEveryBox, whose %1 and %2 are the smallest and largest slope; here
// no such line exists.
inline constexpr TriText kNoLinePassesEveryBox{
    "Nessuna retta passa per tutti i rettangoli d'errore: i punti non seguono una retta entro i loro errori.",
    "No straight line passes through every error box: the points do not follow a straight line within their "
    "errors.",
    "Aucune droite ne passe par tous les rectangles d'erreur : les points ne suivent pas une droite dans leurs "
    "erreurs."};
// For unknown errors, the same case in which kSmallestBand gives the only band.
inline constexpr TriText kNoErrorBoxes{"Con gli errori non noti non ci sono rettangoli d'errore da attraversare.",
                                       "With the errors unknown there are no error boxes for a line to pass "
                                       "through.",
                                       "Les erreurs n'étant pas connues, il n'y a pas de rectangles d'erreur à "
                                       "traverser."};
// When the slopes of lines through the boxes have no bound, so there is no range from %1 to %2 to
// print.
inline constexpr TriText kLinesOfAnySlope{
    "I rettangoli d'errore si sovrappongono tanto nel tempo che li attraversano rette di qualunque pendenza.",
    "The error boxes overlap so much in time that lines of any slope pass through them all.",
    "Les rectangles d'erreur se chevauchent tant dans le temps que des droites de toute pente les traversent."};

// %1 the R² of the fitted line.
inline constexpr TriText kLineR2{"La retta dei minimi quadrati ha R² = %1.", "The least-squares line has R² = %1.",
                                 "La droite des moindres carrés a R² = %1."};
// R² divides by the spread of the values about their mean, so when all values are equal that
// spread is zero and R² is undefined.
inline constexpr TriText kLineR2Undefined{"L'R² della retta non è definito: tutti i valori sono uguali.",
                                          "The R² of the line is undefined: all the values are equal.",
                                          "Le R² de la droite n'est pas défini : toutes les valeurs sont égales."};

// One of three closing sentences, one for each kind of motion.
inline constexpr TriText kSoUniform{"Quindi il moto è uniforme.", "So the motion is uniform.",
                                    "Le mouvement est donc uniforme."};
inline constexpr TriText kSoAccelerated{"Quindi il moto è uniformemente accelerato.",
                                        "So the motion is uniformly accelerated.",
                                        "Le mouvement est donc uniformément accéléré."};
// Varied is the kind left when neither the position test nor the velocity test passed.
inline constexpr TriText kSoVaried{"Quindi il moto è vario: non ha leggi semplici.",
                                   "So the motion is varied: it has no simple law.",
                                   "Le mouvement est donc varié : il n'a pas de loi simple."};
// The least these texts test is three positions at different times; kTooFewRows likewise asks for
// at least 3 rows on import.
inline constexpr TriText kTooFewToTest{
    "Ci sono troppo pochi punti per verificare il moto: servono almeno tre posizioni in tempi diversi.",
    "There are too few points to test the motion: at least three positions at different times are needed.",
    "Il y a trop peu de points pour tester le mouvement : il faut au moins trois positions à des instants "
    "différents."};

} // namespace quivela::texts
