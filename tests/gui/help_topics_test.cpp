/*
 * Checks the built-in help pages against the program's list of help topics. For each language it
 * reads the page from the Qt resources and collects every numbered anchor that a heading follows.
 * It then opens each topic in a HelpWindow to see that the viewer lands on that anchor and shows
 * that heading.
 */
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <map>

#include "gui/help/help_topic.h"
#include "gui/help/help_window.h"
#include "lab.h"

using namespace quivela;

class HelpTopicsTest : public QObject {
    Q_OBJECT
private slots:
    void everyTopicHasItsPageInEachLanguage_data();
    void everyTopicHasItsPageInEachLanguage();
};

void HelpTopicsTest::everyTopicHasItsPageInEachLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("page");
    QTest::newRow("it") << int(Italian) << QStringLiteral(":/help/it.html");
    QTest::newRow("en") << int(English) << QStringLiteral(":/help/en.html");
    QTest::newRow("fr") << int(French) << QStringLiteral(":/help/fr.html");
}

// Each topic the program can open is an anchor with a heading of its own in the
// page of each language, and no page has a topic the program does not know.
void HelpTopicsTest::everyTopicHasItsPageInEachLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, page);
    gui::HelpWindow help; // registers the pages
    QFile file(page);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    std::map<int, QString> headings;
    // For example, an anchor named c7 followed by an h2 heading Units captures 7 and "Units"; an
    // anchor with no heading right after it is not counted.
    static const QRegularExpression anchor(QStringLiteral(R"re(<a name="c(\d+)"></a>\s*<h[23]>([^<]+)</h[23]>)re"));
    for (const QRegularExpressionMatch& found : anchor.globalMatch(html)) {
        // emplace fails on a number already seen, so a duplicated anchor fails with its matched
        // text.
        QVERIFY2(headings.emplace(found.captured(1).toInt(), found.captured(2).trimmed()).second,
                 qPrintable(found.captured(0)));
    }

    for (gui::HelpTopic topic : gui::kHelpTopics) {
        const int number = static_cast<int>(topic);
        QVERIFY2(headings.count(number) == 1 && !headings[number].isEmpty(), qPrintable(QString::number(number)));
        help.showTopic(static_cast<std::uint8_t>(language), topic);
        // Opening a topic must put the viewer on the fragment "c" followed by the topic's number.
        QCOMPARE(help.source().fragment(), QStringLiteral("c%1").arg(number));
        QVERIFY(help.toPlainText().contains(headings[number]));
    }
    // The count comparison fails when the page has more numbered anchors than kHelpTopics has
    // entries.
    QCOMPARE(headings.size(), std::size(gui::kHelpTopics));
}

QTEST_MAIN(HelpTopicsTest)
#include "help_topics_test.moc"
