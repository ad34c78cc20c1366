/*
 * Tests the main window itself. It covers the splash and the frame it turns into, the menu tree
 * with its help contexts, glyphs and captions in three languages, and how the language is chosen
 * and switched. It also covers message and question windows, the shared images and the printer,
 * where help opens, and the settings file in the current folder. Most tests get a window past its
 * splash from runningMainWindow, which comes with start, stop, area and lab_ from the private
 * ProbeFrame base. Modal hooks stand in for the user: they read message windows and questions and
 * click their buttons, so no dialog waits for input.
 */
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>

#include <fstream>
#include <iterator>
#include <memory>

#include "../core/support/motions.h"
#include "errors.h"
#include "files/motion_file.h"
#include "gui/entry/file_commands.h"
#include "gui/help/help_window.h"
#include "gui/shell/modal.h"
#include "gui/shell/pictures.h"
#include "gui/shell/main_window.h"
#include "gui/shell/menu_entries.h"
#include "gui/shell/notice_window.h"
#include "support/probe_frame.h"

using namespace quivela;
using test::allAvailable;
using test::ProbeWindow;

namespace {

// Every message window's two lines are added to `seen`, and the window is closed with OK.
void collectMessages(QStringList& seen)
{
    // The hook clicks BitBtn1 itself and then returns dialog.result(), so the caller gets the
    // result that button set; other dialogs return whatever result they already hold.
    gui::setModalHook([&seen](QDialog& dialog) -> std::optional<int> {
        if (auto* message = qobject_cast<gui::NoticeWindow*>(&dialog)) {
            seen << message->firstLine->text() << message->secondLine->text();
            message->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
        }
        return dialog.result();
    });
}

std::string fileBytes(const char* path)
{
    // Reads the whole file as raw bytes; a missing file gives an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

class MainWindowTest : public QObject, private test::ProbeFrame {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void splashRunsBothPhasesThenShowsTheFrame();
    void menuTreeWithHelpContextsAndGlyphs();
    void menuCaptionsInEveryLanguage_data();
    void menuCaptionsInEveryLanguage();
    void everyMenuRowHasACaptionInEachLanguage();
    void languageFollowsTheLocale_data();
    void languageFollowsTheLocale();
    void languageSwitchClosesToolWindowsEvenForTheSameLanguage();
    void showMessageCutsEachLineAt40();
    void askOffersItsTwoButtonsInOrderAtTheGivenPlace_data();
    void askOffersItsTwoButtonsInOrderAtTheGivenPlace();
    void sharedImagesAndOnePrinter();
    void f1OnAMenuItemOpensItsHelpTopic();
    void helpOpensInsideTheFrameClearOfTheMenu();
    void titlesAreTheCaptionsAlone();
    void qtDialogsSpeakTheInterfaceLanguage();
    void settingsFileWrittenAtCloseOnlyWhenChanged();
    void damagedSettingsFileKeepsTheDefault();
    void aSettingsLinkIsLeftAloneWithAMessage();
    void aFileNamedAtStartIsLoadedOnceTheFrameShows();
};

void MainWindowTest::init() { start(); }

void MainWindowTest::cleanup() { stop(); }

void MainWindowTest::splashRunsBothPhasesThenShowsTheFrame()
{
    // Built but not yet shown, the window already has the frameless 445 by 280 splash geometry: on
    // a 1920 by 1080 screen that puts it at x = (1920−445)/2 = 737 and y = (1080−280)×5/12 = 333.
    gui::MainWindow window(lab_);
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    QCOMPARE(window.geometry(), QRect((screen.width() - 445) / 2, (screen.height() - 280) * 5 / 12, 445, 280));
    QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    window.show();
    auto* splash = window.findChild<QLabel*>(QStringLiteral("splash"));
    QVERIFY(splash != nullptr);
    // Phase one shows splash picture 1 with a blank cursor over it, and the menu bar stays hidden.
    QCOMPARE(splash->pixmap().toImage(), gui::splashPicture(1).toImage());
    QCOMPARE(splash->cursor().shape(), Qt::BlankCursor);
    QVERIFY(!window.menuBar()->isVisible());

    QTRY_VERIFY(window.findChild<QTimer*>(QStringLiteral("Timer1")) != nullptr);
    // The second phase may already be over when this check runs, so picture 2 is compared only
    // while the splash is still running.
    if (window.isSplashRunning()) {
        QCOMPARE(splash->pixmap().toImage(), gui::splashPicture(2).toImage());
    }
    // The whole splash may take several seconds, hence the 10 s limit.
    QTRY_VERIFY_WITH_TIMEOUT(!window.isSplashRunning(), 10000);

    // Afterwards the splash label is gone, and the window is a maximised normal frame that can be
    // minimised but not maximised.
    QVERIFY(window.findChild<QLabel*>(QStringLiteral("splash")) == nullptr);
    QVERIFY(window.windowState().testFlag(Qt::WindowMaximized));
    QVERIFY(!window.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(window.menuBar()->isVisible());
    QCOMPARE(window.windowTitle(), QStringLiteral("Quivela"));
    QVERIFY(window.statusBar()->isVisible());
    QCOMPARE(window.statusBar()->height(), lab_.barHeight);
    QVERIFY(!window.findChild<QLabel*>(QStringLiteral("panel2"))->text().isEmpty());
    auto* rail = window.findChild<QLabel*>(QStringLiteral("Imrotaia"));
    QVERIFY(rail->isVisible());
    // The rail picture is centred in the client area above the status bar.
    const int clientWidth = window.width();
    const int clientHeight = window.height() - window.menuBar()->height();
    // With barHeight 32, a client area 1000 by 700 gives a rail label 996 wide and 700−4−32+3 =
    // 667 high.
    QTRY_COMPARE(rail->geometry(), QRect(0, 0, clientWidth - 4, (clientHeight - 4) - lab_.barHeight + 3));
    QCOMPARE(rail->alignment(), Qt::AlignCenter);
    // The Lab's sizes derive from the window font's line height h: for h = 16, the bar is 32, a
    // control 20 and the inset 6.
    const int h = QFontMetrics(window.font()).height();
    QCOMPARE(lab_.barHeight, 2 * h);
    QCOMPARE(lab_.controlHeight, h + 4);
    QCOMPARE(lab_.controlInset, (h - 4) / 2);
}

// The menu as "name context [gN]" lines, "-name" for a separator, a submenu's
// items between "[" and "]"; N is the index of the glyph the item shows.
static QStringList menuOutline(const QList<QAction*>& actions)
{
    QStringList outline;
    for (const QAction* item : actions) {
        if (item->isSeparator()) {
            outline << QStringLiteral("-") + item->objectName();
            continue;
        }
        // Each item contributes its object name and the int in its data, the help context; for
        // example, "Stampa1 103 g1".
        QString line = item->objectName() + QStringLiteral(" ") + QString::number(item->data().toInt());
        if (!item->icon().isNull()) {
            // Icons are compared as 16 by 16 ARGB32 images against every glyph in gui::kGlyphs; an
            // icon equal to several glyphs gets one "gN" per match, and an icon equal to none gets
            // no suffix.
            const QImage shown = item->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
            for (gui::Glyph which : gui::kGlyphs) {
                if (gui::glyph(which).toImage().convertToFormat(QImage::Format_ARGB32) == shown) {
                    line += QStringLiteral(" g") + QString::number(static_cast<int>(which));
                }
            }
        }
        outline << line;
        if (item->menu() != nullptr) {
            // Recurses into a submenu and brackets its lines.
            outline << QStringLiteral("[") << menuOutline(item->menu()->actions()) << QStringLiteral("]");
        }
    }
    return outline;
}

void MainWindowTest::menuTreeWithHelpContextsAndGlyphs()
{
    auto window = runningMainWindow();
    // The expected outline is one string split at '|'; separators are named N1 to N9, and
    // top-level commands such as dati1 have no submenu.
    const QStringList expected = QStringLiteral(
        "File1 0|[|PrinterSetup1 101|Stampaltreimpost 104|-N6|Stampa1 103 g1|-N1|Lingua1 0|[|Francese1 0 g14|"
        "Inglese1 0 g15|Italiano1 0 g16|]|Salvadati1 105 g17|Caricadati1 106 g18|importData 120|exportTables 121|classExercises 110|-N2|Uscita1 102|]|"
        "dati1 0|tabelle 300|Simulazione1 800|"
        "grafici 0|[|Configurazione1 404|-N3|Spaziotempo1 401|-N4|Velocittempo2 402|-N5|Accelerazionetempo2 403|]|"
        "Conclusioni1 500|Guida2 600|"
        "Finestre1 700|[|Tile1 0 g11|Cascata1 0 g9|Allineaicone1 0|Chiudetutto1 0|]|"
        "aiuto 0|[|Guida1 0 g12|-N9|email1 0|-N8|KWHomepage1 0|-N7|Informazioni1 0|]").split(QLatin1Char('|'));
    QCOMPARE(menuOutline(window->menuBar()->actions()), expected);
}

void MainWindowTest::menuCaptionsInEveryLanguage_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    // Each row gives a language command, an item, its caption with & accelerators, and the text
    // shown without them; "&&" is a literal &, as in "K&W Home page".
    QTest::newRow("it Italiano1") << "Italiano1" << "Italiano1" << "&I&taliana" << "Italiana";
    QTest::newRow("it File1") << "Italiano1" << "File1" << "&Ambiente" << "Ambiente";
    QTest::newRow("it Chiudetutto1") << "Italiano1" << "Chiudetutto1" << "Chiude tutte" << "Chiude tutte";
    QTest::newRow("en Uscita1") << "Inglese1" << "Uscita1" << "E&xit" << "Exit";
    QTest::newRow("en Simulazione1") << "Inglese1" << "Simulazione1" << "Simulation" << "Simulation";
    QTest::newRow("en KWHomepage1") << "Inglese1" << "KWHomepage1" << "&K&&W Home page" << "K&W Home page";
    QTest::newRow("fr Lingua1") << "Francese1" << "Lingua1" << "Langue" << "Langue";
    QTest::newRow("fr Francese1") << "Francese1" << "Francese1" << "Française" << "Française";
    QTest::newRow("fr Inglese1") << "Francese1" << "Inglese1" << "Anglaise" << "Anglaise";
    QTest::newRow("fr Finestre1") << "Francese1" << "Finestre1" << "F&enêtres" << "Fenêtres";
    QTest::newRow("fr KWHomepage1") << "Francese1" << "KWHomepage1" << "K&&W Accueil" << "K&W Accueil";
    QTest::newRow("fr Guida2") << "Francese1" << "Guida2" << "&Gui&de" << "Guide";
    QTest::newRow("it exportTables") << "Italiano1" << "exportTables" << "Es&porta tabelle…" << "Esporta tabelle…";
    QTest::newRow("fr importData") << "Francese1" << "importData" << "I&mporter des données…"
                                   << "Importer des données…";
}

void MainWindowTest::menuCaptionsInEveryLanguage()
{
    QFETCH(QString, command);
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    auto window = runningMainWindow();
    window->findChild<QAction*>(command)->trigger();
    auto* entry = window->findChild<QAction*>(item);
    QVERIFY(entry != nullptr);
    QCOMPARE(entry->text(), caption);
    QCOMPARE(entry->iconText(), shown);
    // Switching language must leave the window title unchanged.
    QCOMPARE(window->windowTitle(), QStringLiteral("Quivela"));
}

// A row added to the menu table without its captions would show an empty item.
void MainWindowTest::everyMenuRowHasACaptionInEachLanguage()
{
    auto window = runningMainWindow();
    for (const char* language : {"Italiano1", "Inglese1", "Francese1"}) {
        window->findChild<QAction*>(QString::fromLatin1(language))->trigger();
        // Walks the menu table rather than the menu bar, so a row whose QAction is missing fails
        // just as one with an empty caption does.
        for (const gui::MenuEntry& entry : gui::menuEntries()) {
            if (entry.row == gui::MenuRow::Separator) {
                continue;
            }
            const auto* item = window->findChild<QAction*>(QString::fromLatin1(entry.name));
            QVERIFY2(item != nullptr && !item->text().isEmpty(), entry.name);
        }
    }
}

void MainWindowTest::languageFollowsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("fileMenu");
    QTest::newRow("English, Australia") << "en_AU" << int(English) << "&File";
    QTest::newRow("English, Ireland") << "en_IE" << int(English) << "&File";
    QTest::newRow("French, Canada") << "fr_CA" << int(French) << "&Fichier";
    QTest::newRow("French, Switzerland") << "fr_CH" << int(French) << "&Fichier";
    QTest::newRow("Italian, Italy") << "it_IT" << int(Italian) << "&Ambiente";
    QTest::newRow("Italian, Switzerland") << "it_CH" << int(Italian) << "&Ambiente";
    // A language outside the three falls back to English, and so does French in a country outside
    // the listed ones, as fr_SN shows.
    QTest::newRow("German") << "de_DE" << int(English) << "&File";
    QTest::newRow("French, Senegal") << "fr_SN" << int(English) << "&File";
}

void MainWindowTest::languageFollowsTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(int, language);
    QFETCH(QString, fileMenu);
    // The default locale is set before runningMainWindow builds the window.
    QLocale::setDefault(QLocale(locale));
    auto window = runningMainWindow();
    QCOMPARE(int(lab_.language), language);
    QCOMPARE(window->findChild<QAction*>(QStringLiteral("File1"))->text(), fileMenu);
}

void MainWindowTest::languageSwitchClosesToolWindowsEvenForTheSameLanguage()
{
    auto window = runningMainWindow();
    window->openOrRaise(WindowDataEntry);
    window->openOrRaise(WindowPositionGraph);
    QPointer<QWidget> entry = window->toolWindow(WindowDataEntry);
    QPointer<QWidget> graph = window->toolWindow(WindowPositionGraph);
    QVERIFY(entry && graph);

    // Triggering the language already in force still closes every tool window and marks each one
    // available again.
    window->findChild<QAction*>(QStringLiteral("Inglese1"))->trigger(); // already English
    QVERIFY(allAvailable(lab_));
    // A QPointer becomes null when its widget is destroyed; QTRY keeps processing events until
    // both pointers are null.
    QTRY_VERIFY(entry.isNull() && graph.isNull());
    QVERIFY(area(*window)->subWindowList().isEmpty());
    QCOMPARE(int(lab_.language), int(English));

    window->openOrRaise(WindowTables);
    QPointer<QWidget> tables = window->toolWindow(WindowTables);
    window->findChild<QAction*>(QStringLiteral("Francese1"))->trigger();
    QVERIFY(allAvailable(lab_));
    QTRY_VERIFY(tables.isNull());
    QCOMPARE(int(lab_.language), int(French));
    // The menu captions are retranslated along with the switch.
    QCOMPARE(window->findChild<QAction*>(QStringLiteral("Conclusioni1"))->text(), QStringLiteral("&Conclusions"));
    QCOMPARE(window->findChild<QAction*>(QStringLiteral("dati1"))->text(), QStringLiteral("&Entrer les données"));
}

void MainWindowTest::showMessageCutsEachLineAt40()
{
    auto window = runningMainWindow();
    QStringList seen;
    gui::setModalHook([&](QDialog& dialog) -> std::optional<int> {
        auto* message = qobject_cast<gui::NoticeWindow*>(&dialog);
        if (message == nullptr) {
            return std::nullopt;
        }
        seen << message->windowTitle() << message->firstLine->text() << message->secondLine->text();
        message->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
        return dialog.result();
    });
    // Accented letters count as one character each.
    window->showMessage("àèéêù°±² 4567890123456789012345678901234567890-cut", "second line 7890123456789012345678901234-cut");
    QCOMPARE(seen, (QStringList{QStringLiteral("Quivela"), QStringLiteral("àèéêù°±² 4567890123456789012345678901234"),
                                QStringLiteral("second line 7890123456789012345678901234")}));
    seen.clear();
    // showMessageFull keeps lines of any length, and an empty second line stays empty.
    window->showMessageFull("a line of more than forty characters is kept whole", "");
    QCOMPARE(seen.at(1), QStringLiteral("a line of more than forty characters is kept whole"));
    QCOMPARE(seen.at(2), QString());
}

void MainWindowTest::askOffersItsTwoButtonsInOrderAtTheGivenPlace_data()
{
    QTest::addColumn<int>("orderIndex");
    QTest::newRow("OK, then No (the conclusions)") << int(gui::AnswerOrder::OkNo);
    QTest::newRow("No, then OK (overwriting a memory)") << int(gui::AnswerOrder::NoOk);
}

void MainWindowTest::askOffersItsTwoButtonsInOrderAtTheGivenPlace()
{
    QFETCH(int, orderIndex);
    const auto order = static_cast<gui::AnswerOrder>(orderIndex);
    QLocale::setDefault(QLocale(QStringLiteral("it_IT")));
    auto window = runningMainWindow();
    // Each order runs twice, pressing OK and then No; ask must return true only for OK.
    for (const bool pressOk : {true, false}) {
        bool clicked = false;
        gui::setModalHook([&](QDialog& dialog) -> std::optional<int> {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            if (box == nullptr) {
                return std::nullopt;
            }
            const QList<QAbstractButton*> buttons = box->buttons();
            // A mismatch in button count, icon, title, text or the position passed to ask declines
            // the box.
            if (buttons.size() != 2 || box->icon() != QMessageBox::NoIcon || box->windowTitle() != "Quivela" ||
                box->text() != QStringLiteral("Consideri le differenze?") || box->pos() != QPoint(40, 50)) {
                return std::nullopt; // fails below: no button was clicked
            }
            // The buttons are found by their text, and their left-to-right order is checked by x
            // below.
            QAbstractButton* ok = buttons[0]->text() == "OK" ? buttons[0] : buttons[1];
            QAbstractButton* no = ok == buttons[0] ? buttons[1] : buttons[0];
            // The first button is the default one.
            QAbstractButton* first = order == gui::AnswerOrder::OkNo ? ok : no;
            QAbstractButton* second = first == ok ? no : ok;
            if (ok->text() != "OK" || no->text() != "No" || !(first->x() < second->x()) ||
                box->defaultButton() != first || box->escapeButton() != no) {
                return std::nullopt;
            }
            (pressOk ? ok : no)->click();
            clicked = true;
            return dialog.result();
        });
        const QPoint place(40, 50);
        bool answered = false;
        // If a message box is still the active modal widget after 3 s, it is rejected, so ask
        // returns and the missing click is reported instead of the test hanging.
        QTimer::singleShot(3000, [&] {
            if (!answered) {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    box->reject();
                }
            }
        });
        const bool answer = window->ask("Consideri le differenze?", &place, order);
        answered = true;
        QVERIFY(clicked);
        QCOMPARE(answer, pressOk);
    }
}

void MainWindowTest::sharedImagesAndOnePrinter()
{
    auto window = runningMainWindow();
    // Every call returns the same printer object.
    QCOMPARE(&window->printer(), &window->printer());
    QCOMPARE(window->sharedBitmap(1).pixelColor(0, 0), QColor(Qt::white));
    // Indexes 1 to 11 are valid: 1 starts white and 9 to 11 start black, while 0 or 12 throws
    // RangeError.
    for (int printCopy : {9, 10, 11}) {
        QCOMPARE(window->sharedBitmap(printCopy).pixelColor(0, 0), QColor(Qt::black));
    }
    // The returned reference can be written: assigning through it replaces the stored image.
    window->sharedBitmap(3) = QImage(20, 10, QImage::Format_RGB32);
    QCOMPARE(window->sharedBitmap(3).size(), QSize(20, 10));
    QVERIFY_THROWS_EXCEPTION(RangeError, window->sharedBitmap(0));
    QVERIFY_THROWS_EXCEPTION(RangeError, window->sharedBitmap(12));
}

void MainWindowTest::f1OnAMenuItemOpensItsHelpTopic()
{
    QLocale::setDefault(QLocale(QStringLiteral("it_IT")));
    auto window = runningMainWindow();
    auto* file = window->findChild<QMenu*>(QStringLiteral("File1"));
    file->popup(QPoint(0, 0));
    // F1 on PrinterSetup1, whose help context in the menu outline is 101, opens topic c101 in
    // Italian.
    file->setActiveAction(window->findChild<QAction*>(QStringLiteral("PrinterSetup1")));
    QTest::keyClick(file, Qt::Key_F1);
    auto* help = window->findChild<gui::HelpWindow*>(QStringLiteral("help"));
    QVERIFY(help != nullptr);
    QVERIFY(help->isVisible());
    QCOMPARE(help->source().fragment(), QStringLiteral("c101"));
    QVERIFY(help->toPlainText().contains(QStringLiteral("Ogni stampa del programma usa la stampante scelta qui")));
    QCOMPARE(help->windowTitle(), QStringLiteral("Quivela - Aiuto"));
    file->hide();

    // After the switch to French, Guida1 with context 0 shows the contents page c0 in the same
    // help window.
    window->findChild<QAction*>(QStringLiteral("Francese1"))->trigger();
    window->findChild<QAction*>(QStringLiteral("Guida1"))->trigger();
    QCOMPARE(help->source().fragment(), QStringLiteral("c0"));
    QVERIFY(help->toPlainText().contains(QStringLiteral("Sommaire")));
}

void MainWindowTest::helpOpensInsideTheFrameClearOfTheMenu()
{
    auto window = runningMainWindow();
    window->findChild<QAction*>(QStringLiteral("Guida1"))->trigger();
    auto* help = window->findChild<gui::HelpWindow*>(QStringLiteral("help"));
    QVERIFY(help != nullptr && help->isVisible());
    const QWidget* viewport = area(*window)->viewport();
    const QRect visible(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
    // The help window's frame lies inside the MDI viewport, taken in global coordinates, and below
    // the menu bar.
    QVERIFY(visible.contains(help->frameGeometry()));
    const QMenuBar* menu = window->menuBar();
    QVERIFY(help->frameGeometry().top() >= menu->mapToGlobal(QPoint(0, menu->height())).y());
    // Moved by the user, it stays where it was put.
    help->move(help->pos() + QPoint(10, 10));
    const QPoint put = help->pos();
    // Calling openHelp for another topic must not move a help window the user has placed.
    window->openHelp(gui::HelpTopic::PrinterSetup);
    QCOMPARE(help->pos(), put);
}

void MainWindowTest::titlesAreTheCaptionsAlone()
{
    auto window = runningMainWindow();
    window->switchLanguage(Italian);
    // The window system appends the application's display name, when one is
    // set, to every window title ("Quivela - Aiuto — Quivela").
    QCOMPARE(QGuiApplication::applicationDisplayName(), QGuiApplication::applicationName());
    QCOMPARE(window->windowTitle(), QStringLiteral("Quivela"));
}

void MainWindowTest::qtDialogsSpeakTheInterfaceLanguage()
{
    auto window = runningMainWindow();
    // A new QMessageBox is built on each call, so its button texts come from the translations in
    // force at that moment; "Look in:" is read from the QFileDialog context directly.
    const auto buttons = [] {
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        return QStringList{box.button(QMessageBox::Yes)->text(), box.button(QMessageBox::No)->text(),
                           box.button(QMessageBox::Cancel)->text(),
                           QCoreApplication::translate("QFileDialog", "Look in:")};
    };
    QCOMPARE(buttons(), (QStringList{"&Yes", "&No", "Cancel", "Look in:"}));
    // Each switchLanguage changes Qt's own dialog texts to match, and English brings back the
    // untranslated ones.
    window->switchLanguage(Italian);
    QCOMPARE(buttons(), (QStringList{"&Sì", "&No", "Annulla", "Cerca in:"}));
    window->switchLanguage(French);
    QCOMPARE(buttons(), (QStringList{"&Oui", "&Non", "Annuler", "Voir dans :"}));
    window->switchLanguage(English);
    QCOMPARE(buttons(), (QStringList{"&Yes", "&No", "Cancel", "Look in:"}));
}

void MainWindowTest::settingsFileWrittenAtCloseOnlyWhenChanged()
{
    {
        auto window = runningMainWindow();
        // A run with no settings file starts at print size 8, and closing it unchanged creates no
        // Quivela.cfg.
        QCOMPARE(int(lab_.printSize), 8);
        window->close();
    }
    QVERIFY(!QFile::exists(QStringLiteral("Quivela.cfg")));
    {
        auto window = runningMainWindow();
        lab_.printSize = 11;
        // Uscita1 closes the window, and because the print size changed, the file is written at
        // that point.
        window->findChild<QAction*>(QStringLiteral("Uscita1"))->trigger();
        QVERIFY(!window->isVisible());
    }
    // The file holds the print size as its only byte: 11 is stored as the single byte 0x0b.
    QCOMPARE(fileBytes("Quivela.cfg"), std::string(1, '\x0b'));
    lab_ = Lab{};
    // With a fresh Lab, the window reads the file back at start, so both printSize and
    // storedPrintSize are 11.
    auto window = runningMainWindow();
    QCOMPARE(int(lab_.printSize), 11);
    QCOMPARE(int(lab_.storedPrintSize), 11);
}

void MainWindowTest::damagedSettingsFileKeepsTheDefault()
{
    // Tries an empty file and a one-byte file whose value the window does not take as a size; both
    // leave the default 8.
    for (const std::string& bytes : {std::string(), std::string(1, '\x11')}) {
        std::ofstream("Quivela.cfg", std::ios::binary) << bytes;
        lab_ = Lab{};
        auto window = runningMainWindow();
        QCOMPARE(int(lab_.printSize), 8);
        QVERIFY(window->menuBar()->isVisible());
        window->close();
        // Closing without a change leaves the damaged bytes as they were instead of writing the
        // default.
        QCOMPARE(fileBytes("Quivela.cfg"), bytes);
    }
}

// A settings file that is a link is never written through at exit: what it
// points at keeps its bytes, and the user is told why the print size was not
// kept, in the interface language.
void MainWindowTest::aSettingsLinkIsLeftAloneWithAMessage()
{
    std::ofstream("victim", std::ios::binary) << "precious";
    // Quivela.cfg becomes a symbolic link to victim; the French locale means the message is
    // checked in French.
    QVERIFY(QFile::link(QStringLiteral("victim"), QStringLiteral("Quivela.cfg")));
    QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
    QStringList seen;
    collectMessages(seen);
    {
        auto window = runningMainWindow();
        QCOMPARE(int(lab_.printSize), 8);
        // Changing the print size makes the exit try to save.
        lab_.printSize = 3;
        window->findChild<QAction*>(QStringLiteral("Uscita1"))->trigger();
    }
    QCOMPARE(fileBytes("victim"), std::string("precious"));
    QVERIFY(QFileInfo(QStringLiteral("Quivela.cfg")).isSymLink());
    QCOMPARE(seen, (QStringList{QStringLiteral("Taille d'impression non gardée"),
                                QStringLiteral("Quivela.cfg: c'est un lien")}));
}

// quivela FILE.qvl: the load of File → Load, once the splash is over, its message included.
void MainWindowTest::aFileNamedAtStartIsLoadedOnceTheFrameShows()
{
    QStringList seen;
    collectMessages(seen);
    // ten.qvl holds ten rows of test::squaresMotion; absent.qvl is never created.
    QCOMPARE(files::saveMotionFile(test::squaresMotion(10), 10, "ten.qvl"), files::MotionFileProblem::None);
    for (const QString& name : {QStringLiteral("ten.qvl"), QStringLiteral("absent.qvl")}) {
        lab_ = Lab{};
        seen.clear();
        gui::MainWindow window(lab_);
        // Tool windows are created as ProbeWindow, so the tables window that a load opens can be
        // observed.
        window.setToolWindowFactory([](WindowKind kind, gui::Shell& shell) -> gui::ToolWindow* {
            return new ProbeWindow(shell, kind);
        });
        // The name is only remembered here; nothing loads before endSplash.
        window.loadAfterSplash(name);
        window.show();
        // A short wait while the splash is up shows that the load has not happened yet.
        QTest::qWait(50);
        QVERIFY(!lab_.motion.sourceFile); // not during the splash
        window.endSplash();
        if (name == QStringLiteral("ten.qvl")) {
            // QTRY allows the load to finish after endSplash returns; success opens the tables
            // window and shows no message.
            QTRY_VERIFY(window.toolWindow(WindowTables) != nullptr);
            QVERIFY(lab_.motion.sourceFile);
            QCOMPARE(int(lab_.motion.fileRowCount), 10);
            QVERIFY(seen.isEmpty());
        } else {
            // A missing file gives the same two-line English message as File → Load and opens no
            // tables window.
            QTRY_COMPARE(seen, (QStringList{QStringLiteral("Cannot load “absent.qvl”"), QStringLiteral("no such file")}));
            QVERIFY(window.toolWindow(WindowTables) == nullptr);
        }
    }
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
