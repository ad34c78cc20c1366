/*
 * Checks the guide window: which start page it opens for each language, where it looks for pages,
 * what it shows when a page is missing or empty, how its two tool buttons track the viewer's
 * history, and that the shipped guide pages link only to pages that exist. Each test builds a
 * TestShell, sets the lab's language before it constructs GuideWindow, and then finds children by
 * object name: the QTextBrowser "html" and the tool buttons "indietro" and "avanti". Most tests
 * write their pages into a QTemporaryDir and pass its path to the window. One uses the program's
 * own folder, and one reads the pages from the source tree.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include "gui/shell/pictures.h"
#include "gui/help/guide_window.h"
#include "support/temporary_current_folder.h"
#include "support/test_shell.h"

using namespace quivela;

namespace {

// Writes a minimal UTF-8 HTML page whose body is `body`; the charset meta makes the viewer read
// accented text as UTF-8.
void writePage(const QString& path, const QString& body)
{
    QFile file(path);
    // Truncate empties an existing file, so writing a page twice leaves only the second body.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>%1</body></html>").arg(body).toUtf8());
}

// The viewer is found by object name, so renaming the QTextBrowser inside GuideWindow breaks every
// test here.
QTextBrowser* viewer(gui::GuideWindow& guide) { return guide.findChild<QTextBrowser*>(QStringLiteral("html")); }
QToolButton* button(gui::GuideWindow& guide, const char* name)
{
    return guide.findChild<QToolButton*>(QString::fromLatin1(name));
}
QString shownText(gui::GuideWindow& guide) { return viewer(guide)->toPlainText(); }
// The source URL becomes an absolute path so that it compares equal to paths built from
// QTemporaryDir or the application folder.
QString shownFile(gui::GuideWindow& guide) { return QFileInfo(viewer(guide)->source().toLocalFile()).absoluteFilePath(); }

// The links of the page shown.
QStringList links(QTextBrowser* html)
{
    QStringList found;
    // Walks every block and every text fragment of the rendered document; a link's target survives
    // only as the anchorHref of a fragment's character format.
    for (QTextBlock block = html->document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QString href = fragment.fragment().charFormat().anchorHref();
            // A link split over several fragments, or repeated on the page, is listed once, in the
            // order it first appears.
            if (!href.isEmpty() && !found.contains(href)) {
                found << href;
            }
        }
    }
    return found;
}

} // namespace

class GuideWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensTheStartPageOfTheLanguage_data();
    void opensTheStartPageOfTheLanguage();
    void startPageIsBesideTheProgramWhateverTheCurrentFolder();
    void aMissingPageShowsWhereItWasLookedFor_data();
    void aMissingPageShowsWhereItWasLookedFor();
    void backAndForwardFollowTheViewer();
    void shippedPagesReachEachOtherAndNoLinkIsBroken();
};

void GuideWindowTest::opensTheStartPageOfTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("back");
    QTest::newRow("it") << int(Italian) << "guida.htm" << "Guida" << "Indietro";
    QTest::newRow("en") << int(English) << "enguide.htm" << "Guide" << "Back";
    QTest::newRow("fr") << int(French) << "frguide.htm" << "Guide" << "Précédent";
}

void GuideWindowTest::opensTheStartPageOfTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, page);
    QFETCH(QString, caption);
    QFETCH(QString, back);
    QTemporaryDir folder;
    // All three start pages exist and each body names its own file, so only the language decides
    // which one opens, and the shown text proves which.
    for (const char* name : {"guida.htm", "enguide.htm", "frguide.htm"}) {
        writePage(folder.filePath(QString::fromLatin1(name)), QStringLiteral("page %1").arg(QString::fromLatin1(name)));
    }
    test::TestShell shell;
    // The language is set before the window is built because the start page is chosen at
    // construction and checked right after.
    shell.lab().language = static_cast<std::uint8_t>(language);
    gui::GuideWindow guide(shell, folder.path());
    QCOMPARE(shownFile(guide), QFileInfo(folder.filePath(page)).absoluteFilePath());
    QCOMPARE(shownText(guide), QStringLiteral("page ") + page);
    QCOMPARE(guide.windowTitle(), caption);
    QCOMPARE(guide.size(), QSize(544, 375));
    QCOMPARE(guide.kind(), WindowGuide);

    QToolButton* indietro = button(guide, "indietro");
    QToolButton* avanti = button(guide, "avanti");
    QCOMPARE(indietro->text(), back);
    // A freshly opened window has no history, so both navigation buttons start disabled.
    QVERIFY(!indietro->isEnabled());
    QVERIFY(!avanti->isEnabled());
    // Icons are compared as 16×16 images against the shared glyphs, since QIcon objects cannot be
    // compared directly.
    QCOMPARE(indietro->icon().pixmap(16, 16).toImage(), gui::glyph(gui::Glyph::Back).toImage());
    QCOMPARE(avanti->icon().pixmap(16, 16).toImage(), gui::glyph(gui::Glyph::Forward).toImage());
    QVERIFY(indietro->font().bold());
    QCOMPARE(indietro->cursor().shape(), Qt::PointingHandCursor);
    // The toolbar shows a forbidden cursor, while the buttons on it override it with a pointing
    // hand.
    QCOMPARE(guide.findChild<QToolBar*>(QStringLiteral("ToolBar1"))->cursor().shape(), Qt::ForbiddenCursor);
}

void GuideWindowTest::startPageIsBesideTheProgramWhateverTheCurrentFolder()
{
    const test::TemporaryCurrentFolder decoyFolder;
    // A page with the expected name sits in the current folder; the window must not take it
    // instead of the one beside the executable.
    writePage(decoyFolder.filePath(QStringLiteral("enguide.htm")), QStringLiteral("decoy"));
    test::TestShell shell;
    // With no folder given, the window looks beside the executable; with the shell's default
    // language the expected page is enguide.htm.
    gui::GuideWindow guide(shell);
    QCOMPARE(shownFile(guide), QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("enguide.htm")));
    QVERIFY(!shownText(guide).contains(QStringLiteral("decoy")));
}

void GuideWindowTest::aMissingPageShowsWhereItWasLookedFor_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("message");
    QTest::newRow("it") << int(Italian) << "guida.htm" << "Pagina della guida non disponibile:";
    QTest::newRow("en") << int(English) << "enguide.htm" << "Guide page not available:";
    QTest::newRow("fr") << int(French) << "frguide.htm" << "Page du guide non disponible :";
}

void GuideWindowTest::aMissingPageShowsWhereItWasLookedFor()
{
    QFETCH(int, language);
    QFETCH(QString, page);
    QFETCH(QString, message);
    QTemporaryDir folder;
    test::TestShell shell;
    shell.lab().language = static_cast<std::uint8_t>(language);
    gui::GuideWindow guide(shell, folder.path());
    guide.show();
    const QString shown = shownText(guide);
    QVERIFY2(shown.startsWith(message), qPrintable(shown));
    // The message quotes the full path in native separators, so on Windows it must contain
    // backslashes.
    QVERIFY(shown.contains(QDir::toNativeSeparators(folder.filePath(page))));
    QVERIFY(!button(guide, "indietro")->isEnabled());

    // An empty page is no better than a missing one.
    writePage(folder.filePath(QStringLiteral("other.htm")), QString());
    // writePage always writes the HTML wrapper, so the file is cut to zero bytes to get a truly
    // empty page.
    QFile::resize(folder.filePath(QStringLiteral("other.htm")), 0);
    // Navigating through the viewer adds a history entry, which is why the back button becomes
    // enabled even though the page failed.
    viewer(guide)->setSource(QUrl::fromLocalFile(folder.filePath(QStringLiteral("other.htm"))));
    QVERIFY(shownText(guide).startsWith(message));
    QVERIFY(button(guide, "indietro")->isEnabled());
}

void GuideWindowTest::backAndForwardFollowTheViewer()
{
    QTemporaryDir folder;
    writePage(folder.filePath(QStringLiteral("enguide.htm")), QStringLiteral("start <a href=\"second.htm\">next</a>"));
    writePage(folder.filePath(QStringLiteral("second.htm")), QStringLiteral("second page"));
    test::TestShell shell;
    gui::GuideWindow guide(shell, folder.path());
    guide.show();
    // Keyboard events need the window exposed on screen; without the wait the Tab and Return may
    // reach nothing.
    QVERIFY(QTest::qWaitForWindowExposed(&guide));
    QToolButton* indietro = button(guide, "indietro");
    QToolButton* avanti = button(guide, "avanti");

    // Follow the link from the keyboard, as a reader would.
    QTextBrowser* html = viewer(guide);
    html->setFocus();
    // Tab moves focus to the page's only link and Return follows it.
    QTest::keyClick(html, Qt::Key_Tab);
    QTest::keyClick(html, Qt::Key_Return);
    // QTRY_COMPARE retries until the text matches or the timeout ends, so a navigation that
    // completes later still passes.
    QTRY_COMPARE(shownText(guide), QStringLiteral("second page"));
    QVERIFY(indietro->isEnabled());
    QVERIFY(!avanti->isEnabled());

    // Back returns to the start page, the first history entry, so back disables and forward
    // enables.
    QTest::mouseClick(indietro, Qt::LeftButton);
    QVERIFY(shownText(guide).startsWith(QStringLiteral("start")));
    QVERIFY(!indietro->isEnabled());
    QVERIFY(avanti->isEnabled());

    QTest::mouseClick(avanti, Qt::LeftButton);
    QCOMPARE(shownText(guide), QStringLiteral("second page"));
    QVERIFY(indietro->isEnabled());
    QVERIFY(!avanti->isEnabled());

    // Other commands of the viewer leave the buttons alone.
    guide.commandStateChanged(0, false);
    guide.commandStateChanged(3, true);
    QVERIFY(indietro->isEnabled());
    QVERIFY(!avanti->isEnabled());
}

void GuideWindowTest::shippedPagesReachEachOtherAndNoLinkIsBroken()
{
    // The pages are read from the source tree, two folders above this file, so the check runs on
    // the pages as they are there rather than on a copy near the build.
    const QDir shipped(QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(QStringLiteral("../../resources/guide")));
    QVERIFY(shipped.exists());
    // One set serves all three languages, so the final loop can demand that every .htm file is
    // reached from some start page.
    QSet<QString> reached;
    // Picked by missing[language], which indexes directly by the language's numeric value.
    const QString missing[] = {QStringLiteral("Pagina della guida non disponibile:"),
                               QStringLiteral("Guide page not available:"), QStringLiteral("Page du guide non disponible :")};
    for (const int language : {int(Italian), int(English), int(French)}) {
        test::TestShell shell;
        shell.lab().language = static_cast<std::uint8_t>(language);
        gui::GuideWindow guide(shell, shipped.path());
        QTextBrowser* html = viewer(guide);
        const QString startPage = shownFile(guide);
        // Breadth-first walk from the start page; a page may be queued several times, and the
        // reached check below drops the repeats.
        QStringList queue{startPage};
        while (!queue.isEmpty()) {
            const QString page = queue.takeFirst();
            if (reached.contains(page)) {
                continue;
            }
            reached.insert(page);
            // Each language's pages lead only to pages of the same language.
            QVERIFY2(QFileInfo(page).fileName().startsWith(QFileInfo(startPage).completeBaseName()), qPrintable(page));
            html->setSource(QUrl::fromLocalFile(page));
            // A missing or empty page would show the not-available message in place of content.
            QVERIFY2(!shownText(guide).startsWith(missing[language]), qPrintable(page));
            QVERIFY2(!html->documentTitle().isEmpty(), qPrintable(page));
            for (const QString& link : links(html)) {
                // Relative links resolve against the page on show; a link to an anchor in the same
                // page resolves to the same file and is dropped as already reached. Targets that
                // are not local files are not followed.
                const QUrl target = html->source().resolved(QUrl(link));
                if (target.isLocalFile()) {
                    QVERIFY2(QFileInfo::exists(target.toLocalFile()), qPrintable(page + " -> " + link));
                    queue << QFileInfo(target.toLocalFile()).absoluteFilePath();
                }
            }
        }
    }
    // Any shipped .htm file that no language's walk reached fails here with its name.
    for (const QFileInfo& page : shipped.entryInfoList({QStringLiteral("*.htm")}, QDir::Files)) {
        QVERIFY2(reached.contains(page.absoluteFilePath()), qPrintable(page.fileName() + " is reached by no link"));
    }
}

QTEST_MAIN(GuideWindowTest)
#include "guide_window_test.moc"
