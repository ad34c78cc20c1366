/*
 * Exercises the conclusions tool window through a test::QuestionShell, which opens tool windows as
 * the menu does, records the questions it is asked, their positions, messages and help contexts,
 * answers questions from a queued list and runs the `whileAsking` hook while a question is
 * pending. Each test builds its own shell and motion: either `enterMotion` on the shared near-miss
 * positions with errors ±0.2, or `openConclusions` on errorless positions. The checks cover what
 * the window asks, the classification it writes back into the motion record, the text of its
 * numbered labels, and the size and place of the "Panel2" frame.
 */
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QtTest>

#include "gui/conclusions/conclusions_window.h"
#include "motion/new_motion.h"
#include "motion/numbers.h"
#include "support/question_shell.h"

using namespace quivela;

namespace {

using C = MotionColumn;

// A confirmed hand-entered motion with position errors ±`error` (0: unknown).
void enterMotion(MotionRecord& r, const std::vector<float>& positions, float error)
{
    // The count is stored in a byte, so callers keep the positions within 255.
    r.rowCount = static_cast<std::uint8_t>(positions.size());
    // Any error above zero selects equal absolute position errors; zero or a negative value leaves
    // the mode unknown.
    r.positionErrorMode = error > 0 ? ErrorEqualAbsolute : ErrorUnknown;
    r.timeErrorMode = ErrorUnknown;
    // Cells are addressed from row 1, while `positions` is indexed from 0, hence `i - 1`.
    for (int i = 1; i <= r.rowCount; ++i) {
        const float s = positions[static_cast<std::size_t>(i - 1)];
        r.setCell(C::position, i, formatNumber(s), s);
        // Row i is timed at i - 1, so six positions span times 0 to 5.
        r.setCell(C::time, i, formatNumber(i - 1), static_cast<float>(i - 1));
        // With an unknown error the text is left empty, but the numeric value `error` (0) is still
        // stored.
        r.setCell(C::positionError, i, error > 0 ? errorText(error) : "", error);
        r.setCell(C::timeError, i, "", 0.0F);
    }
    // Confirmation runs only after every cell is set, so it sees the whole table.
    acceptTypedMotion(r);
}

// One position 0.5 off a uniform motion with errors ±0.2; two velocities then miss their line.
const std::vector<float> kNearMiss{0, 3, 6.7F, 9, 12, 15};

// Finds the QLabel named "Label<i>" (for example "Label3") and returns its text; the window must
// contain that label.
QString label(QWidget* window, int i) { return window->findChild<QLabel*>(QStringLiteral("Label%1").arg(i))->text(); }

// The conclusions opened, as the menu opens them, on a motion of `positions` without errors.
QWidget* openConclusions(test::QuestionShell& shell, int language, const std::vector<float>& positions)
{
    // Language is stored as a byte in the lab state.
    shell.lab().language = static_cast<std::uint8_t>(language);
    enterMotion(shell.lab().motion, positions, 0.0F);
    // The zero error passed above means every position error is unknown, so the near-miss
    // questions of the error tests do not arise.
    shell.openOrRaise(WindowConclusions);
    return shell.toolWindow(WindowConclusions);
}

bool labelShown(QWidget* window, int i)
{
    // isVisibleTo asks whether the label would show with the window, so the check holds whether or
    // not the window itself is on screen.
    return window->findChild<QLabel*>(QStringLiteral("Label%1").arg(i))->isVisibleTo(window);
}

} // namespace

// QtTest runs these private slots in declaration order; each one builds its own shell, so no state
// carries between them.
class ConclusionsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void everyActivationEvaluatesAndAsksAgain();
    void unconfirmedDataClosesTheWindow();
    void questionPanelHoldsItsLongestLine();
    void tooFewPointsAreStated();
    void helpAndCaption();
    void thePanelStaysCentredWhenTheWindowIsResized();
};

void ConclusionsWindowTest::everyActivationEvaluatesAndAsksAgain()
{
    test::QuestionShell shell;
    shell.lab().language = Italian;
    // The screen height is set before opening so that the placement of the question box depends on
    // a known value.
    shell.lab().screenHeight = 900;
    enterMotion(shell.lab().motion, kNearMiss, 0.2F);
    QStringList panelWhileAsking;
    QRect panelGeometry;
    // The hook captures the panel's lines and geometry while the question is still open, which is
    // the only moment the question panel is shown.
    shell.whileAsking = [&] {
        QWidget* window = shell.toolWindow(WindowConclusions);
        panelWhileAsking = {label(window, 2), label(window, 3), label(window, 4)};
        panelGeometry = window->findChild<QFrame*>(QStringLiteral("Panel2"))->geometry();
        // The modal box re-activating the window starts no second evaluation.
        static_cast<gui::ToolWindow*>(window)->windowActivated();
    };
    // One queued acceptance, so the first question is answered yes.
    shell.answers = {true};
    shell.openOrRaise(WindowConclusions);
    auto* window = static_cast<gui::ToolWindow*>(shell.toolWindow(WindowConclusions));
    QVERIFY(window != nullptr);

    // Only one question is asked even though the hook re-activated the window while it waited.
    QCOMPARE(shell.questions, std::vector<std::string>{"Consideri le differenze contenute nell'errore?"});
    // The first question box is placed at (180, 600), a third of the 540-pixel window width
    // across.
    QCOMPARE(shell.positions.front(), std::optional<QPoint>(QPoint(540 / 3, 600)));
    QCOMPARE(panelWhileAsking,
             QStringList({QStringLiteral(" spazio - tempo, tranne: "),
                          QStringLiteral("nella numero   3la proporzionalità dà un valore di   6.13"),
                          QStringLiteral(" mentre i dati sperimentali ammettono valori tra   6.50 e   6.90")}));
    const QFontMetrics windowFont(window->font());
    // While asking, the panel's top is 369 / 6 = 61 in integer arithmetic, 369 being the window
    // height.
    QCOMPARE(panelGeometry.top(), 369 / 6);
    QCOMPARE(panelGeometry.width(), 65 * windowFont.horizontalAdvance(QLatin1Char('a')));
    // The question panel is 65 'a' widths wide and 8 lines tall, large enough for the longest line
    // shown above.
    QCOMPARE(panelGeometry.height(), 8 * windowFont.height());

    QCOMPARE(label(window, 1), QStringLiteral("Il moto è un moto uniforme"));
    QCOMPARE(label(window, 3), QStringLiteral("v = cost                  v  = (3.0 ± 0.4)(cm/s)"));
    QCOMPARE(label(window, 4), QStringLiteral("s = v.t"));
    QVERIFY(!labelShown(window, 5) && !labelShown(window, 6));
    auto* panel = window->findChild<QFrame*>(QStringLiteral("Panel2"));
    QVERIFY(panel->isVisibleTo(window));
    const int labelHeight = QFontMetrics(window->findChild<QLabel*>(QStringLiteral("Label1"))->font()).height();
    // Once answered, the panel shrinks to 45 'a' widths and 8 label heights.
    QCOMPARE(panel->size(), QSize(45 * windowFont.horizontalAdvance(QLatin1Char('a')), 8 * labelHeight));
    // It is centred: for a 540 by 369 window the origin is half of what remains on each side.
    QCOMPARE(panel->pos(), QPoint((540 - panel->width()) / 2, (369 - panel->height()) / 2));
    QCOMPARE(int(shell.lab().motion.motionKind), int(MotionKind::uniform));
    QVERIFY(shell.lab().motion.conclusionsReady);

    // Switching back asks again; refusing both lines leaves a varied motion.
    shell.whileAsking = nullptr;
    // Two refusals queued for the two questions the re-evaluation will ask.
    shell.answers = {false, false};
    window->windowActivated();
    // Three questions in all: one from the first opening and two from this activation.
    QCOMPARE(shell.questions.size(), std::size_t(3));
    QCOMPARE(label(window, 1), QStringLiteral("Il moto è vario"));
    QCOMPARE(label(window, 2), QStringLiteral("Non esistono leggi semplici"));
    QCOMPARE(label(window, 3), QString());
    // The varied-motion panel holds five lines instead of eight.
    QCOMPARE(panel->height(), 5 * labelHeight);
    QCOMPARE(int(shell.lab().motion.motionKind), int(MotionKind::varied));
}

void ConclusionsWindowTest::unconfirmedDataClosesTheWindow()
{
    // Each language gets its own shell, so the message list starts empty for each.
    for (const auto language : {Italian, French}) {
        test::QuestionShell shell;
        shell.lab().language = language;
        enterMotion(shell.lab().motion, kNearMiss, 0.2F);
        // The flag is cleared after enterMotion, which had set it.
        shell.lab().motion.dataConfirmed = false;
        shell.openOrRaise(WindowConclusions);
        // QPointer becomes null when the window is destroyed, so the later check can see it go.
        QPointer<QWidget> window = shell.toolWindow(WindowConclusions);
        QCOMPARE(shell.messages.size(), std::size_t(1));
        QCOMPARE(shell.messages[0].first, std::string(language == Italian ? "dati non validi o non confermati"
                                                                          : "données non valides ou non confirmées"));
        QCOMPARE(shell.messages[0].second, std::string());
        QVERIFY(shell.questions.empty());
        // The window is not gone at once; QTRY_VERIFY keeps running the event loop until the
        // pointer is null.
        QTRY_VERIFY(window.isNull());
        // Closing frees the window's availability flag (1), so the menu can open it again.
        QCOMPARE(int(shell.lab().windowAvailable[WindowConclusions]), 1);
        QVERIFY(!shell.lab().motion.conclusionsReady);
    }
}

void ConclusionsWindowTest::questionPanelHoldsItsLongestLine()
{
    test::QuestionShell shell;
    shell.lab().language = French;
    enterMotion(shell.lab().motion, kNearMiss, 0.2F);
    int cutLabels = 0;
    int narrowPanels = 0;
    shell.whileAsking = [&] {
        QWidget* window = shell.toolWindow(WindowConclusions);
        auto* panel = window->findChild<QFrame*>(QStringLiteral("Panel2"));
        // A panel narrower than the 65 'a' widths of the longest question line counts as narrow.
        if (panel->width() < 65 * QFontMetrics(window->font()).horizontalAdvance(QLatin1Char('a'))) {
            ++narrowPanels;
        }
        for (const QLabel* label : panel->findChildren<QLabel*>()) {
            // geometry().right() is x + width - 1, so a value at or beyond the panel width means
            // the label runs at least one pixel outside it.
            if (label->geometry().right() >= panel->width()) {
                ++cutLabels;
            }
        }
    };
    shell.openOrRaise(WindowConclusions);
    // The French near-miss motion produces two questions, and the hook checks the panel during
    // each.
    QCOMPARE(shell.questions.size(), std::size_t(2));
    QCOMPARE(narrowPanels, 0);
    QCOMPARE(cutLabels, 0);
}

void ConclusionsWindowTest::tooFewPointsAreStated()
{
    test::QuestionShell shell;
    // Two points are too few to classify, so nothing is asked or reported.
    QWidget* window = openConclusions(shell, English, {0, 1});
    QVERIFY(window != nullptr);
    QVERIFY(shell.questions.empty());
    QVERIFY(shell.messages.empty());
    QCOMPARE(label(window, 1), QStringLiteral("Too few points to classify the motion"));
    QCOMPARE(label(window, 2), QString());
}

void ConclusionsWindowTest::helpAndCaption()
{
    test::QuestionShell shell;
    // Positions 2, 5, 8, 11 rise by 3 each second, a uniform motion.
    QWidget* window = openConclusions(shell, French, {2, 5, 8, 11});
    QCOMPARE(window->windowTitle(), QStringLiteral("Conclusion"));
    QCOMPARE(label(window, 1), QStringLiteral("Le mouvement est uniforme"));
    QCOMPARE(label(window, 2), QStringLiteral("LOIS du MOUVEMENT"));
    auto* aiuto = window->findChild<QToolButton*>(QStringLiteral("aiuto"));
    QCOMPARE(aiuto->toolTip(), QStringLiteral("aiuto"));
    aiuto->click();
    // The help button reports context 500 to the shell.
    QCOMPARE(shell.helpContexts, std::vector<int>{500});
}

void ConclusionsWindowTest::thePanelStaysCentredWhenTheWindowIsResized()
{
    test::QuestionShell shell;
    QWidget* window = openConclusions(shell, English, {2, 5, 8, 11});
    auto* panel = window->findChild<QFrame*>(QStringLiteral("Panel2"));
    // The geometry the panel takes at the window's designed 540 by 369 size.
    const QRect designed = panel->geometry();
    // Maximised, then restored to its size.
    window->resize(1200, 800);
    // A larger window moves the panel so that its centre meets the window's centre.
    QCOMPARE(panel->geometry().center(), QRect(0, 0, 1200, 800).center());
    window->resize(540, 369);
    // Returning to 540 by 369 gives back exactly the designed geometry, so the resizing leaves no
    // drift.
    QCOMPARE(panel->geometry(), designed);
}

// QTEST_MAIN supplies main(), which creates the application object the widgets need.
QTEST_MAIN(ConclusionsWindowTest)
#include "conclusions_window_test.moc"
