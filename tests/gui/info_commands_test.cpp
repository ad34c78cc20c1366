/*
 * Checks the commands that open the guide, the mail client, the home page and the About window,
 * using a real main window over a fresh Lab in a temporary current folder. init builds that window
 * and installs a modal hook. The hook records each NoticeWindow's two lines as "first | second"
 * and accepts the window, so any message lands in messages_ instead of waiting for input.
 * catchUrls sends mailto and https addresses to UrlCatcher, so a test can see what the desktop was
 * asked to open. cleanup removes those routes and the hook again.
 */
#include <QAction>
#include <QDesktopServices>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "gui/shell/modal.h"
#include "gui/help/guide_window.h"
#include "gui/help/about_window.h"
#include "gui/shell/main_window.h"
#include "gui/shell/notice_window.h"
#include "support/temporary_current_folder.h"

using namespace quivela;

// Stands in for the mail client and the browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public slots:
    // QDesktopServices calls this by slot name, so it must stay a slot named open.
    void open(const QUrl& url) { opened << url; }

public:
    QList<QUrl> opened;
};

class InfoCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void guideOpensOnceFromTheMenu();
    void mailAndHomePageOpenOnTheDesktop_data();
    void mailAndHomePageOpenOnTheDesktop();
    void anAddressThatCannotOpenIsReported();
    void aboutShowsItsWindowInTheLanguageInForce();
    void theSiteNameInAboutOpensTheContactMail();

private:
    // Commands are looked up by object name; a name with no matching QAction yields a null pointer
    // and crashes the test rather than failing it.
    void command(const char* name) { trot_->findChild<QAction*>(QString::fromLatin1(name))->trigger(); }
    void catchUrls()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher_, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher_, "open");
    }

    std::unique_ptr<test::TemporaryCurrentFolder> folder_;
    std::unique_ptr<Lab> lab_;
    std::unique_ptr<gui::MainWindow> trot_;
    UrlCatcher catcher_;
    QStringList messages_;
};

void InfoCommandsTest::init()
{
    // The main window keeps its settings file in the current folder.
    folder_ = std::make_unique<test::TemporaryCurrentFolder>();
    // Fixes the interface language to English, so captions such as "Guide" do not depend on the
    // machine's locale.
    QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
    catcher_.opened.clear();
    messages_.clear();
    // Returning nullopt leaves every dialog other than a NoticeWindow to setModalHook's handling.
    gui::setModalHook([this](QDialog& dialog) -> std::optional<int> {
        if (auto* message = qobject_cast<gui::NoticeWindow*>(&dialog)) {
            messages_ << message->firstLine->text() + QStringLiteral(" | ") + message->secondLine->text();
            return QDialog::Accepted;
        }
        return std::nullopt;
    });
    lab_ = std::make_unique<Lab>();
    // The window holds the Lab by reference, so lab_ is created first and is reset in cleanup only
    // after the window.
    trot_ = std::make_unique<gui::MainWindow>(*lab_);
    trot_->show();
    // endSplash skips the splash phases, so menu commands act at once.
    trot_->endSplash();
}

void InfoCommandsTest::cleanup()
{
    trot_.reset();
    lab_.reset();
    gui::setModalHook({});
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // The temporary folder goes last, after everything that may use the current folder.
    folder_.reset();
}

void InfoCommandsTest::guideOpensOnceFromTheMenu()
{
    command("Guida2");
    auto* guide = qobject_cast<gui::GuideWindow*>(trot_->toolWindow(WindowGuide));
    QVERIFY(guide != nullptr);
    QCOMPARE(guide->windowTitle(), QStringLiteral("Guide"));
    // While the guide is open, its slot in windowAvailable reads 0; closing the guide sets it back
    // to 1.
    QCOMPARE(lab_->windowAvailable[WindowGuide], 0);
    // A second trigger must raise the existing guide, not create another, as the next two checks
    // show.
    command("Guida2");
    QCOMPARE(trot_->toolWindow(WindowGuide), guide);
    QCOMPARE(trot_->findChildren<gui::GuideWindow*>().size(), 1);
    guide->closeWindow();
    // QTRY keeps processing events until the flag changes, so the flag may be set after
    // closeWindow returns.
    QTRY_COMPARE(lab_->windowAvailable[WindowGuide], 1);
}

void InfoCommandsTest::mailAndHomePageOpenOnTheDesktop_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QUrl>("url");
    QTest::newRow("e-mail") << "email1" << QUrl(QStringLiteral("mailto:quivela@quivela.example"));
    QTest::newRow("home page") << "KWHomepage1" << QUrl(QStringLiteral("https://quivela.example/"));
}

void InfoCommandsTest::mailAndHomePageOpenOnTheDesktop()
{
    QFETCH(QString, item);
    QFETCH(QUrl, url);
    catchUrls();
    QVERIFY(!trot_->isMinimized());
    // Opening the address also minimises the main window and shows no message.
    command(item.toLatin1().constData());
    QCOMPARE(catcher_.opened, QList<QUrl>{url});
    QVERIFY(trot_->isMinimized());
    QCOMPARE(messages_, QStringList());
}

void InfoCommandsTest::anAddressThatCannotOpenIsReported()
{
    // The test needs openUrl to fail, which the skip message limits to the offscreen platform.
    if (QGuiApplication::platformName() != QStringLiteral("offscreen")) {
        QSKIP("only the offscreen platform is known to open nothing");
    }
    // Switching to Italian first makes the failure messages Italian; they arrive in command order,
    // home page and then mail.
    command("Italiano1");
    command("KWHomepage1");
    command("email1");
    QCOMPARE(messages_, QStringList({QStringLiteral("Impossibile aprire l'indirizzo | https://quivela.example/"),
                                     QStringLiteral("Impossibile aprire l'indirizzo | mailto:quivela@quivela.example")}));
    // When the address cannot open, the main window is not minimised.
    QVERIFY(!trot_->isMinimized());
}

void InfoCommandsTest::aboutShowsItsWindowInTheLanguageInForce()
{
    catchUrls();
    QStringList seen;
    // Replaces init's hook for this test, so NoticeWindow messages are not recorded here.
    gui::setModalHook([&](QDialog& dialog) -> std::optional<int> {
        auto* about = qobject_cast<gui::AboutWindow*>(&dialog);
        if (about == nullptr) {
            return std::nullopt;
        }
        // " (not modal)" is appended when the About window runs hidden or modeless, so a wrong
        // mode shows up in the compared list.
        seen << about->visitLabel->text() + (about->isVisible() && about->isModal() ? "" : " (not modal)");
        // Closing through its own button lets result() report how the window was really closed.
        QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("BitBtn1")), Qt::LeftButton);
        return about->result();
    });
    command("Informazioni1");
    // Francese1 between the two openings must retranslate the next About window: "Visit the site:"
    // becomes "Visitez le site:".
    command("Francese1");
    command("Informazioni1");
    QCOMPARE(seen, QStringList({QStringLiteral("Visit the site:"), QStringLiteral("Visitez le site:")}));
    QCOMPARE(catcher_.opened, QList<QUrl>());
    QVERIFY(!trot_->isMinimized());
    // No AboutWindow child remains after it is closed.
    QVERIFY(trot_->findChildren<gui::AboutWindow*>().isEmpty());
}

void InfoCommandsTest::theSiteNameInAboutOpensTheContactMail()
{
    catchUrls();
    gui::setModalHook([&](QDialog& dialog) -> std::optional<int> {
        auto* about = qobject_cast<gui::AboutWindow*>(&dialog);
        if (about == nullptr) {
            return std::nullopt;
        }
        // Clicking the site name opens the contact mail address, not the home page, and minimises
        // the main window just as the email command does.
        QTest::mouseClick(about->siteLink, Qt::LeftButton);
        return about->result();
    });
    command("Informazioni1");
    QCOMPARE(catcher_.opened, QList<QUrl>{QUrl(QStringLiteral("mailto:quivela@quivela.example"))});
    QVERIFY(trot_->isMinimized());
}

QTEST_MAIN(InfoCommandsTest)
#include "info_commands_test.moc"
