// The graph windows' uncertainty and worst-line toggles and the conclusions'
// "Why?", in the three languages. With QUIVELA_SCREENSHOTS=DIR set, the
// windows are also saved there as PNG files to look at.
#include <QDialog>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "conclusions/conclusions.h"
#include "conclusions/explanation.h"
#include "gui/graphs/graph_window.h"
#include "gui/shell/modal.h"
#include "support/confirmed_motion.h"
#include "support/question_shell.h"

using namespace quivela;
using gui::GraphWindow;
using test::confirmMotion;

namespace {

// Opens or raises the tool window of that kind; qobject_cast gives null when the window is not a
// GraphWindow.
GraphWindow* open(test::TestShell& shell, WindowKind kind)
{
    shell.openOrRaise(kind);
    return qobject_cast<GraphWindow*>(shell.toolWindow(kind));
}

// Both lookups return null when no child has that name, which the acceleration check below relies
// on.
QToolButton* button(QWidget* window, const char* name) { return window->findChild<QToolButton*>(name); }
QLabel* label(QWidget* window, const QString& name) { return window->findChild<QLabel*>(name); }

// The pixels of the window, as shown, in the worst lines' colour.
int worstLinePixels(QWidget* window)
{
    // Counts only pixels exactly in the worst-line colour; blended edge pixels do not count, so
    // the result is a lower bound of what is drawn.
    const QImage shown = window->grab().toImage();
    const QRgb fuchsia = qRgb(graphs::kWorstLineColor.r, graphs::kWorstLineColor.g, graphs::kWorstLineColor.b);
    int count = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            count += shown.pixel(x, y) == fuchsia ? 1 : 0;
        }
    }
    return count;
}

// Saves only when QUIVELA_SCREENSHOTS is set; mkpath creates any missing folders first.
void saveScreenshot(QWidget* widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("QUIVELA_SCREENSHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        widget->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
}

// Indexed by the language value, in the same order as the button texts and titles used in the
// "Why?" test.
const char* kLanguageCodes[] = {"it", "en", "fr"};

} // namespace

class AnalysisControlsTest : public QObject {
    Q_OBJECT
private slots:
    void uncertaintiesLineAndTooltipsFollowTheFitShown();
    void worstLinesAreDrawnWhileTheirToggleIsDown();
    void whyShowsTheSentencesOfTheVerdict();
};

void AnalysisControlsTest::uncertaintiesLineAndTooltipsFollowTheFitShown()
{
    struct Case {
        Language language;
        const char* hint;
        const char* undefined;
    };
    const Case cases[] = {
        {Italian, "Incertezze: una riga di valori «± …» sotto i riquadri della regressione, con R²", "± non definita"},
        {English, "Uncertainties: a line of “± …” values under the fit's boxes, with R²", "± undefined"},
        {French, "Incertitudes : une ligne de valeurs « ± … » sous les cases de l'ajustement, avec R²",
         "± non définie"},
    };
    // Reads the four uncertainty labels in order, uncertainty1 to uncertainty4.
    const auto texts = [](QWidget* window) {
        QStringList shown;
        for (int i = 1; i <= 4; ++i) {
            shown << label(window, QStringLiteral("uncertainty%1").arg(i))->text();
        }
        return shown;
    };
    for (const Case& c : cases) {
        test::TestShell shell;
        shell.lab().language = c.language;
        // The same motion in every language, so the expected figures below do not change from case
        // to case.
        confirmMotion(shell.lab(), {0, 1.1F, 3.9F, 9.2F}, 0.2F, 0.05F);
        GraphWindow* window = open(shell, WindowPositionGraph);
        QToolButton* toggle = button(window, "uncertainties");
        QVERIFY(toggle != nullptr && toggle->isCheckable());
        QCOMPARE(toggle->toolTip(), QString::fromUtf8(c.hint));
        auto* bar = window->findChild<QFrame*>("uncertaintyBar");
        QVERIFY(bar != nullptr);

        // Down with no fit on show: nothing to show yet.
        toggle->click();
        // The toggle is down, yet the bar stays hidden until a fit is shown.
        QVERIFY(!bar->isVisible());
        button(window, "parabola")->click();
        QVERIFY(bar->isVisible());
        // Under a0 = 2·c2 twice the uncertainty of c2; then c1's, c0's and R².
        QCOMPARE(texts(window), (QStringList{"± 0.18", "± 0.28", "± 0.17", "R² = 0.9994"}));
        const QStringList boxes{"Panel3", "Panel4", "Panel5", "Panel6"};
        for (int i = 0; i < 4; ++i) {
            QLabel* quality = label(window, QStringLiteral("uncertainty%1").arg(i + 1));
            QCOMPARE(label(window, boxes[i])->toolTip(), quality->text());
            // Each uncertainty label must share its box's left edge and repeat its text as that
            // box's tooltip.
            QCOMPARE(quality->x(), label(window, boxes[i])->x()); // each under its box
        }
        // A line's first box is no coefficient.
        button(window, "retta")->click();
        QVERIFY(bar->isVisible());
        QCOMPARE(texts(window), (QStringList{"", "± 0.67", "± 1.2", "R² = 0.9123"}));
        if (c.language == English) {
            saveScreenshot(window, QStringLiteral("uncertainties-en"));
        }
        toggle->click();
        // Raising the toggle hides the bar, but the tooltips stay; the second click on "retta"
        // then leaves Panel4 with none.
        QVERIFY(!bar->isVisible());
        QCOMPARE(label(window, "Panel4")->toolTip(), QStringLiteral("± 0.67")); // the tooltips stay
        button(window, "retta")->click();
        QVERIFY(label(window, "Panel4")->toolTip().isEmpty());

        // Two accelerations: a line through them leaves nothing to judge it by.
        GraphWindow* accelerations = open(shell, WindowAccelerationGraph);
        button(accelerations, "uncertainties")->click();
        button(accelerations, "retta")->click();
        // With only two accelerations, the line's uncertainty is shown as undefined instead of a
        // number, and the bar is still shown.
        QCOMPARE(label(accelerations, "uncertainty2")->text(), QString::fromUtf8(c.undefined));
        QVERIFY(accelerations->findChild<QFrame*>("uncertaintyBar")->isVisible());
    }
}

void AnalysisControlsTest::worstLinesAreDrawnWhileTheirToggleIsDown()
{
    test::TestShell shell;
    shell.lab().language = French;
    confirmMotion(shell.lab(), {1, 3, 5.2F, 7, 9.1F, 11}, 0.3F, 0.05F);
    // The acceleration graph has no worst-lines toggle at all.
    QVERIFY(button(open(shell, WindowAccelerationGraph), "worstLines") == nullptr);
    for (const WindowKind kind : {WindowPositionGraph, WindowVelocityGraph}) {
        GraphWindow* window = open(shell, kind);
        QToolButton* toggle = button(window, "worstLines");
        QVERIFY(toggle != nullptr);
        QCOMPARE(toggle->toolTip(), QStringLiteral("Droites extrêmes : la plus raide et la moins raide par tous les "
                                                   "rectangles d'erreur, en pointillés"));
        QCOMPARE(worstLinePixels(window), 0);
        toggle->click();
        // Two dashed lines across the time axis and their laws over it.
        QVERIFY2(worstLinePixels(window) > 200, qPrintable(QString::number(worstLinePixels(window))));
        saveScreenshot(window, kind == WindowPositionGraph ? QStringLiteral("worst-lines-st-fr")
                                                           : QStringLiteral("worst-lines-vt-fr"));
        toggle->click();
        // Raising the toggle again must remove every worst-line pixel.
        QCOMPARE(worstLinePixels(window), 0);
    }
}

void AnalysisControlsTest::whyShowsTheSentencesOfTheVerdict()
{
    const char* buttons[] = {"Perché?", "Why?", "Pourquoi ?"};
    const char* titles[] = {"Come si è arrivati al verdetto", "How the verdict was reached",
                            "Comment le verdict a été atteint"};
    for (const int language : {Italian, English, French}) {
        test::QuestionShell shell;
        shell.lab().language = static_cast<std::uint8_t>(language);
        shell.lab().screenHeight = 900;
        // One position 0.5 off a uniform motion with errors ±0.2: a question, answered OK.
        confirmMotion(shell.lab(), {0, 3, 6.7F, 9, 12, 15}, 0.2F, 0.0F);
        // One answer is queued: the single question this motion raises is answered yes.
        shell.answers = {true};
        shell.openOrRaise(WindowConclusions);
        QWidget* window = shell.toolWindow(WindowConclusions);
        QToolButton* why = button(window, "why");
        QVERIFY(why != nullptr);
        QCOMPARE(why->text(), QString::fromUtf8(buttons[language]));
        QVERIFY(why->isEnabled());
        saveScreenshot(window, QStringLiteral("conclusions-%1").arg(QLatin1String(kLanguageCodes[language])));

        // The sentences of the verdict just reached, with the same answer.
        MotionRecord motion = shell.lab().motion;
        // The verdict is evaluated again with every question answered yes, matching the queued
        // answer, so these sentences should equal those the window shows.
        const conclusions::Conclusions result = conclusions::evaluateConclusions(
            motion, shell.lab().language, [](const conclusions::LineQuestion&) { return true; });
        const std::vector<std::string> expected = conclusions::explainConclusions(motion, result, language);
        QVERIFY(expected.size() >= 5);

        QString title;
        QString shown;
        // The hook receives the dialog in place of running it modally: it records the title and
        // sentences, saves a screenshot, clicks close and returns the result. The previous hook is
        // put back right after the click so later code is not affected.
        const gui::ModalHook previous = gui::setModalHook([&](QDialog& dialog) -> std::optional<int> {
            title = dialog.windowTitle();
            shown = dialog.findChild<QLabel*>("sentences")->text();
            saveScreenshot(&dialog, QStringLiteral("why-%1").arg(QLatin1String(kLanguageCodes[language])));
            dialog.findChild<QPushButton*>("close")->click();
            return dialog.result();
        });
        why->click();
        gui::setModalHook(previous);
        QCOMPARE(title, QString::fromUtf8(titles[language]));
        QString joined;
        for (const std::string& sentence : expected) {
            // Sentences are HTML-escaped and separated by a blank line; chop(8) drops the last
            // "<br><br>", which is eight characters long.
            joined += QString::fromStdString(sentence).toHtmlEscaped() + QStringLiteral("<br><br>");
        }
        joined.chop(8);
        QCOMPARE(shown, joined);
        // Asked once: reading why asks nothing again.
        QCOMPARE(shell.questions.size(), std::size_t{1});
    }
}

QTEST_MAIN(AnalysisControlsTest)
#include "analysis_controls_test.moc"
