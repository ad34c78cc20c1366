/*
 * Holds the conclusions window's texts. The TriText phrases form the question about points outside
 * the line, and they also name the kind of motion and the laws heading. The string_view law
 * literals are shared by every language. Many phrases begin or end with blanks or stop
 * mid-sentence, so their exact spacing is part of the text and must be kept when editing.
 */
#pragma once
// Texts of the conclusions window: the question about the points off the line,
// the kind of motion and its laws. The law literals keep their blanks and are
// the same in every language.
#include <string_view>

#include "texts/texts.h"

namespace quivela::texts {

// Ends with a blank after the word for "values", so whatever follows is separated by that blank.
inline constexpr TriText kProportionalityForAllPairs{
    "Esiste una proporzionalità diretta per tutte le coppie di valori ",
    "We have a direct proportionality for on the couples of values ",
    "On a un proportionnalité directe pour tous les couples des valeurs "};
// The leading and trailing blanks differ between the three languages; each string carries its own
// spacing.
inline constexpr TriText kPositionPairsExcept{" spazio - tempo, tranne: ", "space - time, except: ",
                                              "espace - time sauf: "};
// Unlike kPositionPairsExcept, the Italian text has no blank after the colon, while the English
// and French ones do.
inline constexpr TriText kVelocityPairsExcept{" velocità - tempo, tranne:", "speed - time, except: ",
                                              "vitesse - time sauf: "};
// The trailing blank separates this phrase from the number written after it.
inline constexpr TriText kInTheNumber{"nella numero ", "in the number ", "dans la numéro "};
inline constexpr TriText kProportionalityGives{"la proporzionalità dà un valore di ",
                                               "the proportionality give a value of ",
                                               "la proportionnalité donne une valeur de "};
// Begins and ends with a blank, so it sits between two values without extra spacing; kAnd is built
// the same way.
inline constexpr TriText kExperimentalBetween{" mentre i dati sperimentali ammettono valori tra ",
                                              " while the experimental data accept values between ",
                                              " tandis que les données expérimentaux acceptent valeurs entre "};
inline constexpr TriText kAnd{" e ", " and ", " et "};
// The question asked about the pairs listed by the phrases above.
inline constexpr TriText kWithinErrorQuestion{"Consideri le differenze contenute nell'errore?",
                                              "Do you consider the differences held inside the error?",
                                              "Est que considérez vous les différences dedans l'erreur?"};

// One of three verdicts, with kAcceleratedMotion and kVariedMotion, for uniform, uniformly
// accelerated and varied motion.
inline constexpr TriText kUniformMotion{"Il moto è un moto uniforme", "The motion is uniforme",
                                        "Le mouvement est uniforme"};
inline constexpr TriText kAcceleratedMotion{"Il moto è uniformemente accelerato",
                                            "The motion is uniformely accelerated",
                                            "Le mouvement est uniformément accéléré"};
inline constexpr TriText kVariedMotion{"Il moto è vario", "The motion is varying", "Le mouvement est varié"};
// The French text has two blanks after "Il"; the string is kept exactly as written.
inline constexpr TriText kNoSimpleLaws{"Non esistono leggi semplici", "Simple laws don't exist",
                                       "Il  n'y a pas de lois simples"};
// The heading written above the law literals below.
inline constexpr TriText kLawsOfMotion{"LEGGI del MOTO", "EQUATION of the MOTION", "LOIS du MOUVEMENT"};

// A motion of one or two positions, or whose velocities all share one time
// (at most 40 characters: it is a conclusion line).
inline constexpr TriText kTooFewPoints{"Troppo pochi punti per classificare", "Too few points to classify the motion",
                                       "Trop peu de points pour classer"};

// Law literals.
inline constexpr std::string_view kUniformVelocityLaw = "v = cost                  v  = (";
// Like most laws here, it ends with an opening bracket for its parameter's value. kPlusMinus and
// kCloseBracket complete the bracket.
inline constexpr std::string_view kUniformPositionLaw = "s = s0 + v.t           s0 = (";
// A law with no bracket and no trailing text: it is complete as it stands.
inline constexpr std::string_view kUniformPositionThroughOrigin = "s = v.t";
inline constexpr std::string_view kConstantAccelerationLaw = "a = cost              a  = (";
inline constexpr std::string_view kVelocityLaw = "v = v0 + a.t         v0 = (";
// Ends with a blank, unlike the other complete laws.
inline constexpr std::string_view kVelocityFromRestLaw = "v = a.t ";
// "½" and "²" take two bytes each in UTF-8, so this law has 22 characters but a size() of 24. Any
// width worked out with size() differs from the visible width by two for each of those signs.
inline constexpr std::string_view kPositionLaw = "s = s0 + v0.t + ½.a.t²";
inline constexpr std::string_view kPositionWithoutS0Law = "s = v0.t + ½.a.t²";
inline constexpr std::string_view kPositionFromRestLaw = "s = s0 + ½.a.t²";
inline constexpr std::string_view kPositionFromRestAtOriginLaw = "s = ½.a.t²";
// Opens the same kind of bracket as the laws ending in "(", for the initial position on its own.
inline constexpr std::string_view kInitialPosition = "s0 = (";
// Separates a value from its error inside the bracket; the blanks on both sides are part of the
// literal.
inline constexpr std::string_view kPlusMinus = " ± ";
inline constexpr std::string_view kCloseBracket = ")";

} // namespace quivela::texts
