/*
 * Checks that the sentences explaining a motion's verdict come out in the right order and wording
 * in Italian, English and French. The helper explain builds a record from typed values with
 * makeMotion. It then runs evaluateConclusions, answering each line question from a list in turn,
 * and passes the record and its conclusions to explainConclusions. Fixed expectations pin whole
 * explanations in English and Italian and chosen sentences in French. A parameterized suite checks
 * each kind of motion in every language. The last two tests cover too few points, unconfirmed
 * data, band-width wording and an undefined R².
 */
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "conclusions/explanation.h"
#include "support/motions.h"
#include "texts/explanation_texts.h"

namespace quivela::conclusions {
namespace {

using test::makeMotion;
using test::TypedMotion;

// 0, 3, 6.7, 9, 12, 15 ± 0.2: the third position 0.5 off a uniform motion.
const TypedMotion kNearMiss{{0, 3, 6.7F, 9, 12, 15}, {}, 0.2F, 0, false};
// s = t² ± 0.1: every position misses the line, the velocities lie on theirs.
const TypedMotion kFromRest{{0, 1, 4, 9, 16, 25}, {}, 0.1F, 0, false};
// Jumps no line follows, neither of positions nor of velocities.
const TypedMotion kVaried{{0, 1, 5, 6, 20, 21, 40}, {}, 0.1F, 0, false};
// On a line, errors unknown.
const TypedMotion kUnknownErrors{{2, 4, 6, 8}, {}, 0, 0, false};

// With the default empty answers, every question the evaluation asks is answered no.
std::vector<std::string> explain(const TypedMotion& typed, int language, std::vector<bool> answers = {})
{
    MotionRecord motion = makeMotion(typed);
    std::size_t asked = 0;
    // The callback captures the counter by reference, so it advances across calls and the answers
    // are used in the order the questions come.
    const Conclusions conclusions = evaluateConclusions(motion, language, [&](const LineQuestion&) {
        // The check on size comes first, so once the answers run out the counter stops and every
        // later question gets false; with {true}, the first question is answered yes and any
        // further ones no.
        return asked < answers.size() && answers[asked++];
    });
    return explainConclusions(motion, conclusions, language);
}

// The positions of s = t² miss their line at all six rows, so the position test fails without
// asking; the velocities of 2t fit, and the velocity test decides.
TEST(ExplanationTest, AcceleratedMotionInEnglish)
{
    const std::vector<std::string> expected{
        "The velocity test decided the verdict.",
        "First the positions were compared with the least-squares line s = -3.333 + 5·t (6 points).",
        "Each point was allowed a band of ±0.1 cm around that line: its position error plus the slope times its "
        "time error.",
        "6 of 6 points lay outside their bands: rows 1, 2, 3, 4, 5 and 6.",
        "With more than two points outside, the test failed without a question.",
        "No straight line passes through every error box: the points do not follow a straight line within their "
        "errors.",
        "The least-squares line has R² = 0.9214.",
        "Then the velocities were compared with the least-squares line v = 0 + 2·t (5 points).",
        "Each point was allowed a band of ±0.2 cm/s around that line: its velocity error plus the slope times the "
        "error of its time.",
        "All 5 points lay inside their bands, so the test passed.",
        "A straight line passes through every error box: such lines have slopes from 1.9 to 2.1 cm/s².",
        "The least-squares line has R² = 1.0000.",
        "So the motion is uniformly accelerated.",
    };
    // No answers are given: neither test here should reach a question.
    EXPECT_EQ(explain(kFromRest, English), expected);
}

// Only row 3 of kNearMiss lies outside its band, so a question is asked, and the single yes makes
// the position test decide that the motion is uniform.
TEST(ExplanationTest, AnAnswerThatDecidedInItalian)
{
    const std::vector<std::string> expected{
        "A decidere il verdetto è stata la verifica delle posizioni.",
        "Prima le posizioni sono state confrontate con la retta dei minimi quadrati s = 0.1667 + 2.98·t (6 punti).",
        "A ogni punto è stata concessa una fascia di ±0.2 cm attorno a quella retta: il suo errore di posizione più "
        "la pendenza per il suo errore sul tempo.",
        "Un punto su 6 cadeva fuori dalla sua fascia: la riga 3.",
        "Ti è stato chiesto se le differenze rientrano nell'errore e hai risposto sì, quindi la verifica è "
        "riuscita.",
        "Se avessi risposto no, si sarebbero verificate poi le velocità.",
        "Nessuna retta passa per tutti i rettangoli d'errore: i punti non seguono una retta entro i loro errori.",
        "La retta dei minimi quadrati ha R² = 0.9974.",
        "Quindi il moto è uniforme.",
    };
    // The answer list {true} answers the one question of the position test.
    EXPECT_EQ(explain(kNearMiss, Italian, {true}), expected);
}

// Refusing the position question passes the motion to the velocity test; two velocities lie
// outside there, a second question is asked, and the second no leaves the motion varied.
TEST(ExplanationTest, VariedAfterTwoRefusalsInFrench)
{
    const std::vector<std::string> said = explain(kNearMiss, French, {false, false});
    // The size is asserted first so that the indexed sentences below exist.
    ASSERT_EQ(said.size(), 16U);
    EXPECT_EQ(said[0], "C'est le test des vitesses qui a décidé du verdict.");
    EXPECT_EQ(said[5], "Si vous aviez répondu oui, le mouvement aurait été uniforme.");
    EXPECT_EQ(said[8], "Ensuite, les vitesses ont été comparées à la droite des moindres carrés v = 3.175 - 0.07·t "
                       "(5 points).");
    EXPECT_EQ(said[10], "2 points sur 5 étaient en dehors de leur bande : les lignes 2 et 3.");
    EXPECT_EQ(said[11], "On vous a demandé si les écarts restent dans l'erreur et vous avez répondu non, donc le test "
                        "a échoué.");
    EXPECT_EQ(said[12], "Si vous aviez répondu oui, le mouvement aurait été uniformément accéléré.");
    EXPECT_EQ(said[15], "Le mouvement est donc varié : il n'a pas de loi simple.");
}

// Every kind of motion in every language: the verdict first and last, each
// test told with its band, its points, its error boxes and its R², and no
// value left unfilled.
struct KindCase {
    // Used to print the case and, with its punctuation replaced, as the test's name.
    const char* name;
    TypedMotion motion;
    // Answers to the line questions, in the order they are asked.
    std::vector<bool> answers;
    // The text that must open the explanation.
    TriText decided;
    // The text that must close the explanation.
    TriText verdict;
    // Exact sentence count, the same in every language.
    std::size_t sentences;
    TriText boxes; // what the last test says of the error boxes
};

// Lets gtest show a failing case by its name instead of a dump of its bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class ExplanationKindTest : public testing::TestWithParam<KindCase> {};

TEST_P(ExplanationKindTest, EveryLanguage)
{
    const KindCase& c = GetParam();
    // Each case is explained once per language, so sentence counts and templates must agree across
    // all three.
    for (const int language : {Italian, English, French}) {
        const std::vector<std::string> said = explain(c.motion, language, c.answers);
        ASSERT_EQ(said.size(), c.sentences) << c.name << " in language " << language;
        EXPECT_EQ(said.front(), text(c.decided, language));
        EXPECT_EQ(said.back(), text(c.verdict, language));
        const std::string boxes = text(c.boxes, language);
        // The third sentence from the end is compared only up to the template's first '%', since
        // what follows is filled with numbers; a template without '%' gives npos and the whole
        // strings are compared.
        EXPECT_EQ(said[said.size() - 3].substr(0, boxes.find('%')), boxes.substr(0, boxes.find('%')));
        for (const std::string& sentence : said) {
            // A '%' left in any sentence would mean a placeholder was never filled.
            EXPECT_EQ(sentence.find('%'), std::string::npos) << sentence;
            EXPECT_EQ(sentence.back(), '.') << sentence;
        }
    }
}

// The sentence counts 7, 9, 13 and 14 follow how many tests ran and whether a question was asked.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ExplanationKindTest,
    testing::Values(
        KindCase{"uniform, errors unknown", kUnknownErrors, {}, texts::kDecidedByPositions, texts::kSoUniform, 7,
                 texts::kNoErrorBoxes},
        KindCase{"uniform by the answer", kNearMiss, {true}, texts::kDecidedByPositions, texts::kSoUniform, 9,
                 texts::kNoLinePassesEveryBox},
        KindCase{"uniformly accelerated", kFromRest, {}, texts::kDecidedByVelocities, texts::kSoAccelerated, 13,
                 texts::kLinesPassEveryBox},
        KindCase{"varied", kVaried, {}, texts::kDecidedByVelocities, texts::kSoVaried, 14,
                 texts::kNoLinePassesEveryBox}),
    [](const testing::TestParamInfo<KindCase>& param) {
        // gtest names allow only letters, digits and underscores, so "uniform, errors unknown"
        // becomes "uniform__errors_unknown".
        std::string name = param.param.name;
        for (char& ch : name) {
            // The cast is needed because std::isalnum on a negative char is undefined.
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return name;
    });

TEST(ExplanationTest, TooFewPointsAndRefusal)
{
    // Two points are too few to test, and the whole explanation is the one sentence saying so.
    const std::vector<std::string> few = explain({{1, 2}, {}, 0, 0, false}, French);
    ASSERT_EQ(few.size(), 1U);
    EXPECT_EQ(few[0], text(texts::kTooFewToTest, French));

    MotionRecord unconfirmed = makeMotion(kNearMiss);
    // With the data not confirmed, the test expects the explanation to be empty; no answers are
    // supplied to the evaluation.
    unconfirmed.dataConfirmed = false;
    const Conclusions refused = evaluateConclusions(unconfirmed, English, {});
    EXPECT_TRUE(explainConclusions(unconfirmed, refused, English).empty());
}

TEST(ExplanationTest, BandWidthsAndAnUndefinedR2)
{
    // Time errors widen every band by the slope times the time error.
    const std::vector<std::string> widened = explain({{0, 2, 4, 6, 8}, {}, 0.1F, 0.05F, true}, English);
    // The slope of 0, 2, 4, 6, 8 is 2, so each band is 0.1 + 2 · 0.05 = 0.2; with the last field
    // true, the unit reads m where the other motions read cm.
    EXPECT_EQ(widened[2], "Each point was allowed a band of ±0.2 m around that line: its position error plus the "
                          "slope times its time error.");

    // One wider box: the narrowest and the widest band are told.
    MotionRecord m = makeMotion({{0, 2, 4, 6, 8}, {}, 0.1F, 0, false});
    // With no time error, the bands equal the position errors, so raising row 2 to 0.3 makes the
    // bands run from ±0.1 to ±0.3.
    m.value(MotionColumn::positionError, 2) = 0.3F;
    const std::vector<std::string> two = explainConclusions(m, evaluateConclusions(m, English, {}), English);
    EXPECT_EQ(two[2], "Each point was allowed a band from ±0.1 to ±0.3 cm around that line: its position error plus "
                      "the slope times its time error.");

    // A cart standing still: every position equal, so the line's R² is undefined.
    const std::vector<std::string> still = explain({{5, 5, 5, 5}, {}, 0.1F, 0, false}, English);
    // Seven sentences, as for the uniform motion with errors unknown; sentence 5 replaces the R²
    // value.
    ASSERT_EQ(still.size(), 7U);
    EXPECT_EQ(still[5], "The R² of the line is undefined: all the values are equal.");
}

} // namespace
} // namespace quivela::conclusions
