// The built-in translation catalogues: what they hold (lookups of the tricky
// entries, and every entry of the table checked against the compiled files),
// how the table is read, and switching the language at run time.
#include "../src/resources/translations/cataloguetable.h"

#include "aboutdialog.h"
#include "loginwindow.h"
#include "networkdialog.h"
#include "settings.h"
#include "storefixture.h"
#include "widgethelpers.h"

#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QResource>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

namespace {
// Resource paths of the two compiled catalogues; resources checks both exist.
const char kChinese[] = ":/translations/ch.qm";
const char kEnglish[] = ":/translations/en.qm";

// Language 0 selects the Chinese catalogue; any other value selects English.
QString catalogueFor(int language) { return QLatin1String(language == 0 ? kChinese : kEnglish); }

// Looks the text up by context and UTF-8 source with no disambiguation. Installed translators
// answer, with the source itself returned when none has an entry.
QString translated(const char *context, const QString &source)
{
    return QCoreApplication::translate(context, source.toUtf8().constData());
}

// A text as the program shows it with only this catalogue installed.
QString lookup(const QString &catalogue, const QString &context, const QString &source)
{
    // If loading fails, a marker text is returned so the comparison fails instead of passing on
    // the source fallback.
    QTranslator translator;
    if (!translator.load(catalogue))
        return QStringLiteral("<catalogue not loaded>");
    // The newest installed translator is asked first, and this one is removed again before
    // returning.
    QCoreApplication::installTranslator(&translator);
    const QString text = translated(context.toUtf8().constData(), source);
    QCoreApplication::removeTranslator(&translator);
    return text;
}
}  // namespace

// A page that re-labels itself on a language change the way every page does:
// captions through "QLabel", switch texts through the shared style helpers.
class RelabellingPage : public QWidget {
    Q_OBJECT
public:
    // The labels and buttons start empty and get their texts only from a LanguageChange event.
    explicit RelabellingPage(QWidget *parent) : QWidget(parent)
    {
        setObjectName("page");
        hpf = new QLabel(this);
        aux5 = new QLabel(this);
        title = new QLabel(this);
        eqSwitch = new QToolButton(this);
        sendSwitch = new QToolButton(this);
    }
    QLabel *hpf, *aux5, *title;
    QToolButton *eqSwitch, *sendSwitch;

protected:
    // LanguageChange is handled here and not passed to QWidget; other events are. checkLanguage
    // expects the switch helpers to set texts such as "ON"/"开" and "Post"/"推子后".
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange) {
            hpf->setText(translated("QLabel", "高通："));
            aux5->setText(translated("QLabel", "辅助5："));
            title->setText(translated("QLabel", "（从机）输出5/6"));
            WidgetHelpers::setSwitchStyle(127, eqSwitch);
            WidgetHelpers::setSendSwitchStyle(0, sendSwitch);
            return;
        }
        QWidget::changeEvent(event);
    }
};

// Stands in for the main window while the real one is still a shell: it takes
// the translator from the model choice, re-labels its menus ("QLabel") and the
// player tool tip ("MainWindow") on a language change, and its language menu
// loads the other catalogue into the installed translator.
class RelabellingMainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Menu titles and action texts start empty until the first LanguageChange fills them.
    RelabellingMainWindow()
    {
        menuSystem = menuBar()->addMenu(QString());
        actionNetwork = menuSystem->addAction(QString());
        menuLanguage = menuBar()->addMenu(QString());
        actionChinese = menuLanguage->addAction(QString());
        actionEnglish = menuLanguage->addAction(QString());
        nextButton = new QToolButton(this);
        page = new RelabellingPage(this);
        setCentralWidget(page);
    }

    // Invokable by name through the meta-object. It records the translator and language but
    // installs nothing.
    Q_INVOKABLE void setTranslator(QTranslator *t, int lang)
    {
        translator = t;
        language = lang;
    }

    // Reloads the catalogue into the translator already held, so setTranslator must have run
    // first. switchAtRunTime checks that translator is non-null before calling this.
    void chooseLanguage(int lang)
    {
        language = lang;
        translator->load(catalogueFor(lang));
    }

    // A QPointer, so it reads as null once the translator is deleted.
    QPointer<QTranslator> translator;
    // -1 until setTranslator gives a language.
    int language = -1;
    QMenu *menuSystem, *menuLanguage;
    QAction *actionNetwork, *actionChinese, *actionEnglish;
    QToolButton *nextButton;
    RelabellingPage *page;

signals:
    void enterIDSelect();

protected:
    // The "..." is appended after the lookup: the menu entry translates to "Network", so the
    // action shows "Network...". LanguageChange also reaches QMainWindow here, unlike in the page.
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange) {
            menuSystem->setTitle(translated("QLabel", "系统设定"));
            menuLanguage->setTitle(translated("QLabel", "语言"));
            actionChinese->setText(translated("QLabel", "中文"));
            actionEnglish->setText(translated("QLabel", "英文"));
            actionNetwork->setText(translated("QLabel", "网络设置") + QStringLiteral("..."));
            nextButton->setToolTip(translated("MainWindow", "下一曲"));
        }
        QMainWindow::changeEvent(event);
    }
};

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void resources();
    void lookups_data();
    void lookups();
    void everyTableEntry();
    void tableFormat_data();
    void tableFormat();

    void freshInstallationShowsEnglish();
    void switchAtRunTime_data();
    void switchAtRunTime();

private:
    // Opens the K32 main window from a login window and returns it; see its definition.
    RelabellingMainWindow *choose(Loginwindow &login);
    void checkLanguage(RelabellingMainWindow *w, int language);

    // Each test runs in a fresh temporary directory made current by init;
    // freshInstallationShowsEnglish expects no settings file there at its start.
    QScopedPointer<QTemporaryDir> m_dir;
    QString m_oldCwd;
    // QPointers, so windows already deleted read as null in cleanup.
    QList<QPointer<QWidget>> m_windows;
};

void TestTranslations::initTestCase()
{
    // Registered once for the whole run. Every main window Loginwindow builds is then a
    // RelabellingMainWindow, recorded for cleanup.
    Loginwindow::setMainWindowFactory([this]() -> QWidget * {
        auto *w = new RelabellingMainWindow;
        m_windows << w;
        return w;
    });
}

void TestTranslations::init()
{
    // Resets the store to K32 and sets a loopback network target before each test.
    StoreFixture::reset(Store::K32);
    NetworkTarget.ip = QStringLiteral("127.0.0.1");
    NetworkTarget.port = QStringLiteral("8080");
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_oldCwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void TestTranslations::cleanup()
{
    // Closing ends each window, and the posted deferred deletes are flushed so no window outlives
    // the test.
    for (const auto &w : m_windows)
        if (w)
            w->close();  // deletes itself
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_windows.clear();
    // The old directory is made current again before the temporary one is removed.
    QDir::setCurrent(m_oldCwd);
    m_dir.reset();
}

// Both catalogues must exist as zlib-compressed resources and load as non-empty translators.
void TestTranslations::resources()
{
    for (const char *path : {kChinese, kEnglish}) {
        const QResource resource{QString::fromLatin1(path)};
        QVERIFY2(resource.isValid(), path);
        QCOMPARE(resource.compressionAlgorithm(), QResource::ZlibCompression);
        QTranslator translator;
        QVERIFY2(translator.load(QLatin1String(path)), path);
        QVERIFY(!translator.isEmpty());
    }
}

void TestTranslations::lookups_data()
{
    // language uses 0 for Chinese and 1 for English, as catalogueFor does.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("shown");

    // Texts that differ only in their trailing blanks are separate entries.
    QTest::newRow("en copy done, one blank") << 1 << "QLabel" << "复制完成! " << "COPY DONE!";
    QTest::newRow("en copy done, four blanks") << 1 << "QLabel" << "复制完成!    " << "File Copy Complete!";
    // The same text without a trailing blank has no entry, so the source itself shows.
    QTest::newRow("en copy done, no blank") << 1 << "QLabel" << "复制完成!" << "复制完成!";
    QTest::newRow("ch copy done, one blank") << 0 << "QLabel" << "复制完成! " << "复制完成！";
    QTest::newRow("ch copy done, four blanks") << 0 << "QLabel" << "复制完成!    " << "复制完成！";
    QTest::newRow("en leading blank kept") << 1 << "QLabel" << "反相" << " 180 °";
    QTest::newRow("ch leading blank kept") << 0 << "QLabel" << "正相" << " 0 °";
    QTest::newRow("en line break") << 1 << "QLabel" << "模式\n%1" << "Mode\n%1";
    QTest::newRow("en placeholder") << 1 << "QLabel" << "复制到通道%1" << "CopyToCH%1";
    QTest::newRow("en full-width brackets") << 1 << "QLabel" << "（从机）输出5/6" << "（SLAVE）OUT5/6";
    QTest::newRow("en plain brackets") << 1 << "QLabel" << "（从机）输出3/4" << "(SLAVE)OUT3/4";

    // The input page's captions in both languages.
    QTest::newRow("en high-pass") << 1 << "QLabel" << "高通：" << "HPF：";
    QTest::newRow("en aux 5 send") << 1 << "QLabel" << "辅助5：" << "AUX5：";
    QTest::newRow("en post-fader") << 1 << "QLabel" << "推子后" << "Post";
    QTest::newRow("ch high-pass") << 0 << "QLabel" << "高通：" << "高通：";
    QTest::newRow("ch aux 5 send") << 0 << "QLabel" << "辅助5：" << "辅助5：";
    QTest::newRow("ch post-fader") << 0 << "QLabel" << "推子后" << "推子后";

    // One source text, different texts per context.
    QTest::newRow("en delay, code") << 1 << "QLabel" << "延时：" << "Delay：";
    // The same source gets a different translation in another context, here with an ASCII colon.
    QTest::newRow("en delay, input form") << 1 << "InputView" << "延时：" << "Delay:";
    QTest::newRow("en normal phase, code") << 1 << "QLabel" << "正相" << " 0 °";
    QTest::newRow("en normal phase, output form") << 1 << "OutputView" << "正相" << "0°";
    QTest::newRow("ch normal phase, output form") << 0 << "OutputView" << "正相" << "正相";
    QTest::newRow("en network, menu") << 1 << "QLabel" << "网络设置" << "Network";
    QTest::newRow("en network, dialog form") << 1 << "NetWorkDialog" << "网络设置" << "Network...";
    QTest::newRow("en aux 5, code") << 1 << "QLabel" << "辅助5" << "AUX5";
    QTest::newRow("en aux 5, main page form") << 1 << "MainView" << "辅助5" << "AUX5/6";
    QTest::newRow("ch aux 5, code") << 0 << "QLabel" << "辅助5" << "辅助5";
    QTest::newRow("ch aux 6, main page form") << 0 << "MainView" << "辅助6" << "辅助7/8";
    QTest::newRow("ch main channel, code") << 0 << "QLabel" << "主通道" << "主输出通道";
    QTest::newRow("en fx 3, code") << 1 << "QLabel" << "效果3：" << "Fx3：";
    QTest::newRow("en fx 3, input form") << 1 << "InputView" << "效果3：" << "Fx3:";
    QTest::newRow("en fx 1 half-width source") << 1 << "QLabel" << "效果1:" << "Fx1：";
    QTest::newRow("ch fx 1 half-width source") << 0 << "QLabel" << "效果1:" << "效果1：";
    QTest::newRow("ch expand, expander input form") << 0 << "SlaveInputView" << "扩展A" << "扩展";
    QTest::newRow("en player tool tip") << 1 << "MainWindow" << "下一曲" << "Next Song";
    QTest::newRow("en button caption") << 1 << "QToolButton" << "重置" << "RESET";
    QTest::newRow("en slave output send") << 1 << "SlaveEFF_View" << "输出8：" << "OUT8:";

    // An empty translation shows the source text; so does a missing entry.
    QTest::newRow("ch empty translation") << 0 << "QLabel" << "未连接从机A!" << "未连接从机A!";
    QTest::newRow("en same entry translated") << 1 << "QLabel" << "未连接从机A!" << "Not connected to slave machine A!";
    // The entry exists only under QLabel, so the Loginwindow context falls back to the source.
    QTest::newRow("en context without the entry") << 1 << "Loginwindow" << "高通：" << "高通：";
    QTest::newRow("en text in no catalogue") << 1 << "QLabel" << "派送到从机A" << "派送到从机A";
}

void TestTranslations::lookups()
{
    QFETCH(int, language);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, shown);
    // Each row installs only its own catalogue for the lookup.
    QCOMPARE(lookup(catalogueFor(language), context, source), shown);
}

// Every entry of the table reaches the compiled catalogues intact: blanks, line
// breaks, empty translations and entries held by one catalogue only.
void TestTranslations::everyTableEntry()
{
    // Reads the table text from the source tree under VANTREL_SOURCE_DIR, not from the resources.
    QFile file(QStringLiteral(VANTREL_SOURCE_DIR "/src/resources/translations/catalogue.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const CatalogueTable::Table table = CatalogueTable::parse(file.readAll());
    // A parse error fails the test with its line number.
    QVERIFY2(table.error.isEmpty(), qPrintable(QString("line %1: %2").arg(table.errorLine).arg(table.error)));
    QVERIFY(!table.entries.isEmpty());

    for (int language : {0, 1}) {
        QTranslator translator;
        QVERIFY(translator.load(catalogueFor(language)));
        QCoreApplication::installTranslator(&translator);
        QStringList wrong;
        for (const CatalogueTable::Entry &e : table.entries) {
            const bool present = language == 0 ? e.inChinese : e.inEnglish;
            const QString &text = language == 0 ? e.chinese : e.english;
            // Shows the translation when this catalogue holds a non-empty one, and the source
            // otherwise. An entry whose Chinese text is empty therefore expects its source.
            const QString expected = (present && !text.isEmpty()) ? text : e.source;
            const QString shown = translated(e.context.toUtf8().constData(), e.source);
            // All mismatches are gathered so one failure lists every wrong entry of this language.
            if (shown != expected)
                wrong << QString("line %1 %2 \"%3\": \"%4\" instead of \"%5\"")
                             .arg(e.line).arg(e.context, e.source, shown, expected);
        }
        // The translator is removed before the check, so the next language's pass asks only its
        // own catalogue.
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }
}

void TestTranslations::tableFormat_data()
{
    QTest::addColumn<QByteArray>("text");
    // Error lines count from 1 and include blank and comment lines.
    QTest::addColumn<int>("errorLine");  // 0: the table is sound
    QTest::addColumn<QStringList>("entries");  // context|source|english or -|chinese or -

    // A comma-separated context gives one entry per context. "=" makes the Chinese text equal the
    // source and "-" marks an absent translation. Quotes, backslashes, \n and \t are escapes;
    // tabs, CRLF and trailing blanks are accepted; "" is a present, empty translation.
    QTest::newRow("sound table")
        << QByteArray("# comment\n"
                      "\n"
                      "QLabel,InputView  \"延时：\"  \"Delay:\"  =\n"
                      "QLabel  \"a \\\"b\\\"\\\\ \"  \"x\\ny\\t\"  \"\"\r\n"
                      "  MainView\t\"辅助5\"\t-\t\"辅助5/6\"  \n")
        << 0
        << QStringList{"QLabel|延时：|Delay:|延时：", "InputView|延时：|Delay:|延时：",
                       "QLabel|a \"b\"\\ |x\ny\t|", "MainView|辅助5|-|辅助5/6"};
    QTest::newRow("repeated context and source")
        << QByteArray("QLabel  \"开\"  \"ON\"  =\nDCA,QLabel  \"开\"  \"On\"  =\n") << 2 << QStringList();
    QTest::newRow("same source in two contexts is fine")
        << QByteArray("QLabel  \"开\"  \"ON\"  =\nDCA  \"开\"  \"On\"  =\n") << 0
        << QStringList{"QLabel|开|ON|开", "DCA|开|On|开"};
    QTest::newRow("trailing blanks make another source")
        << QByteArray("QLabel  \"完成! \"  \"A\"  =\nQLabel  \"完成!  \"  \"B\"  =\n") << 0
        << QStringList{"QLabel|完成! |A|完成! ", "QLabel|完成!  |B|完成!  "};
    QTest::newRow("three fields") << QByteArray("\nQLabel  \"开\"  \"ON\"\n") << 2 << QStringList();
    QTest::newRow("five fields") << QByteArray("QLabel  \"开\"  \"ON\"  =  =\n") << 1 << QStringList();
    QTest::newRow("unclosed quote") << QByteArray("QLabel  \"开  \"ON\"  =\n") << 1 << QStringList();
    QTest::newRow("unknown escape") << QByteArray("QLabel  \"开\\x\"  \"ON\"  =\n") << 1 << QStringList();
    QTest::newRow("bare source") << QByteArray("QLabel  开  \"ON\"  =\n") << 1 << QStringList();
    QTest::newRow("empty source") << QByteArray("QLabel  \"\"  \"ON\"  =\n") << 1 << QStringList();
    QTest::newRow("bad context") << QByteArray("QLabel,  \"开\"  \"ON\"  =\n") << 1 << QStringList();
    QTest::newRow("quoted context") << QByteArray("\"QLabel\"  \"开\"  \"ON\"  =\n") << 1 << QStringList();
    QTest::newRow("bad translation word") << QByteArray("QLabel  \"开\"  ON  =\n") << 1 << QStringList();
    QTest::newRow("quote glued to a field") << QByteArray("QLabel  \"开\"\"ON\"  =  =\n") << 1 << QStringList();
    // An entry must reach at least one catalogue.
    QTest::newRow("in neither catalogue") << QByteArray("QLabel  \"开\"  -  -\n") << 1 << QStringList();
}

void TestTranslations::tableFormat()
{
    QFETCH(QByteArray, text);
    QFETCH(int, errorLine);
    QFETCH(QStringList, entries);
    const CatalogueTable::Table table = CatalogueTable::parse(text);
    QCOMPARE(table.errorLine, errorLine);
    QCOMPARE(table.error.isEmpty(), errorLine == 0);
    QStringList actual;
    for (const CatalogueTable::Entry &e : table.entries)
        actual << QStringList{e.context, e.source, e.inEnglish ? e.english : "-", e.inChinese ? e.chinese : "-"}.join('|');
    QCOMPARE(actual, entries);
}

RelabellingMainWindow *TestTranslations::choose(Loginwindow &login)
{
    // Clicking the K32 button makes the login window build its main window. qobject_cast gives
    // null for a missing or foreign window.
    login.findChild<QPushButton *>("pushButton_K32")->click();
    return qobject_cast<RelabellingMainWindow *>(login.mainWindow());
}

// The window, its page, and the dialogs opened from it read in the language.
void TestTranslations::checkLanguage(RelabellingMainWindow *w, int language)
{
    // Language 1 is English; any other value is checked as Chinese.
    const bool en = language == 1;
    // Language changes are posted; the first check waits for them.
    QTRY_COMPARE(w->menuLanguage->title(), QString(en ? "Language" : "语言"));
    QCOMPARE(w->menuSystem->title(), QString(en ? "SystemSettings" : "系统设定"));
    QCOMPARE(w->actionChinese->text(), QString(en ? "Chinese" : "中文"));
    QCOMPARE(w->actionEnglish->text(), QString(en ? "English" : "英文"));
    QCOMPARE(w->actionNetwork->text(), QString(en ? "Network..." : "网络设置..."));
    QCOMPARE(w->nextButton->toolTip(), QString(en ? "Next Song" : "下一曲"));
    QCOMPARE(w->page->hpf->text(), QString(en ? "HPF：" : "高通："));
    QCOMPARE(w->page->aux5->text(), QString(en ? "AUX5：" : "辅助5："));
    QCOMPARE(w->page->title->text(), QString(en ? "（SLAVE）OUT5/6" : "（从机）输出5/6"));
    QCOMPARE(w->page->eqSwitch->text(), QString(en ? "ON" : "开"));
    QCOMPARE(w->page->sendSwitch->text(), QString(en ? "Post" : "推子后"));

    // Dialogs built after the switch take their texts in the new language.
    NetWorkDialog network(w);
    QCOMPARE(network.windowTitle(), QString(en ? "Network..." : "网络设置"));
    QCOMPARE(network.findChild<QLabel *>("label_T_IP")->text(), QString(en ? "Target IP address：" : "目标IP地址："));
    QCOMPARE(network.findChild<QLabel *>("label_T_PORT")->text(), QString(en ? "Target port number：" : "目标端口号："));
    DAbout about(w);
    const QString aboutText = about.findChild<QTextBrowser *>()->toPlainText();
    QVERIFY2(aboutText.startsWith(en ? "Versions：" : "版本："), qPrintable(aboutText));
    QVERIFY2(aboutText.contains(en ? "Model：" : "型号："), qPrintable(aboutText));
}

void TestTranslations::freshInstallationShowsEnglish()
{
    // Runs in the empty temporary directory, so no settings exist yet.
    QVERIFY(!QFile::exists(Settings::fileName()));
    Loginwindow login;  // the built-in catalogues
    login.setVersionTexts();
    RelabellingMainWindow *w = choose(login);
    QVERIFY(w);
    // With no setting, English is chosen and saved as "1".
    QCOMPARE(QSettings(Settings::fileName(), QSettings::IniFormat).value("config/language").toString(), QString("1"));
    QCOMPARE(w->language, 1);
    checkLanguage(w, 1);
}

void TestTranslations::switchAtRunTime_data()
{
    QTest::addColumn<int>("start");
    QTest::newRow("from Chinese") << 0;
    QTest::newRow("from English") << 1;
}

void TestTranslations::switchAtRunTime()
{
    QFETCH(int, start);
    // The start language is written before Loginwindow is built, so the main window must start in
    // it.
    QSettings(Settings::fileName(), QSettings::IniFormat).setValue("config/language", QString::number(start));
    Loginwindow login;
    login.setVersionTexts();
    RelabellingMainWindow *w = choose(login);
    QVERIFY(w);
    QVERIFY(w->translator);
    QCOMPARE(w->language, start);
    checkLanguage(w, start);

    // 1 - start flips 0 and 1. The test switches away and back, checking window and dialogs each
    // time.
    const int other = 1 - start;
    w->chooseLanguage(other);
    checkLanguage(w, other);
    w->chooseLanguage(start);
    checkLanguage(w, start);
}

// QTEST_MAIN supplies main with the QApplication that the windows and translators need.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
