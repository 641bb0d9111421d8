// The model choice: item numbering and titles per model, the language installed
// from the settings file (and the one it replaces), the chain that raises the
// windows on a later program start, and dragging the dialog.
#include "loginwindow.h"
#include "settings.h"
#include "storefixture.h"
#include "testcatalogue.h"

#include <QButtonGroup>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// Stands in for the main window: records what the model choice hands over.
class FakeMainWindow : public QWidget {
    Q_OBJECT
public:
    // Filled by setTranslator; the language rows compare it with the dialog's own translator.
    QTranslator *translator = nullptr;
    // Starts at a value no row expects, so a row passes only once setTranslator has run.
    int language = -2;
    // Counts LanguageChange events, which widgets receive when the application's translators
    // change.
    int languageChanges = 0;
    int raised = 0;
    QString menuText;  // a menu text as it would be re-labelled

    // Q_INVOKABLE makes it callable through the meta-object system. It only records the translator
    // and the language number it is given.
    Q_INVOKABLE void setTranslator(QTranslator *t, int lang)
    {
        translator = t;
        language = lang;
    }

signals:
    void enterIDSelect();

public slots:
    // Counts raises, so raiseChain can see that the dialog's activateWindow1 signal reached this
    // slot exactly once.
    void activateWindow() { ++raised; }

protected:
    // On each language change it translates the source text "中文" in context QLabel, as a
    // re-labelled menu would. The test catalogues give "中文（简体）" for ch and "Chinese" for en; with
    // neither installed, the source text comes back.
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange) {
            ++languageChanges;
            menuText = QCoreApplication::translate("QLabel", "中文");
        }
        QWidget::changeEvent(event);
    }
};

// Each test runs in a fresh temporary folder as the working directory, so the settings file starts
// missing, while the catalogues last for the whole run.
class TestShellLogin : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void form();
    void modelChoice_data();
    void modelChoice();
    void backToChoice();
    void language_data();
    void language();
    void raiseChain();
    void dragging();

private:
    FakeMainWindow *choose(Loginwindow &login, int model);
    void dropWindows();
    void setLanguage(const QString &value);

    QScopedPointer<QTemporaryDir> m_dir;
    QString m_oldCwd;
    QString m_ch, m_en;  // test catalogues
    QList<QPointer<FakeMainWindow>> m_windows;
};

void TestShellLogin::initTestCase()
{
    // Static, so the catalogue files stay on disk for every test. An empty path from build makes
    // the language rows fail at their first check.
    static QTemporaryDir catalogues;
    m_ch = TestCatalogue::build(catalogues.path(), "ch", {{"QLabel", "中文", "中文（简体）"}});
    m_en = TestCatalogue::build(catalogues.path(), "en", {{"QLabel", "中文", "Chinese"}});
    // Every main window the dialog opens is a FakeMainWindow kept in m_windows. Its QPointer entry
    // turns null once the window deletes itself.
    Loginwindow::setMainWindowFactory([this]() -> QWidget * {
        auto *w = new FakeMainWindow;
        m_windows << w;
        return w;
    });
}

void TestShellLogin::init()
{
    StoreFixture::reset(Store::K32);
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_oldCwd = QDir::currentPath();
    // Switching into the fresh folder means the settings file behind Settings::fileName() starts
    // missing, so no test sees another test's language value.
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void TestShellLogin::cleanup()
{
    dropWindows();
    QDir::setCurrent(m_oldCwd);
    m_dir.reset();
}

void TestShellLogin::dropWindows()
{
    for (const auto &w : m_windows)
        if (w)
            w->close();  // deletes itself
    // Closing only schedules each deletion. Flushing DeferredDelete here deletes the windows
    // before the next test begins.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_windows.clear();
}

// model must be 0, 1 or 2, picking the K32, K24 or K20 button. The result is the dialog's main
// window cast to FakeMainWindow, or null if none was opened.
FakeMainWindow *TestShellLogin::choose(Loginwindow &login, int model)
{
    const char *names[] = {"pushButton_K32", "pushButton_K24", "pushButton_K20"};
    login.findChild<QPushButton *>(names[model])->click();
    QCoreApplication::processEvents();  // language changes are posted
    return qobject_cast<FakeMainWindow *>(login.mainWindow());
}

void TestShellLogin::setLanguage(const QString &value)
{
    // A separate QSettings on the same file, written before the next choice reads it; "-" removes
    // the key to mimic a file without it.
    QSettings store(Settings::fileName(), QSettings::IniFormat);
    if (value == "-")
        store.remove("config/language");
    else
        store.setValue("config/language", value);
}

void TestShellLogin::form()
{
    Loginwindow login;
    QCOMPARE(login.objectName(), QString("Loginwindow"));
    QCOMPARE(login.minimumSize(), QSize(357, 500));
    QCOMPARE(login.maximumSize(), QSize(357, 500));
    QVERIFY(!(login.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(login.isHidden());  // built, not shown
    auto *group = login.findChild<QButtonGroup *>();
    QVERIFY(group);
    const char *names[] = {"pushButton_K32", "pushButton_K24", "pushButton_K20"};
    const char *texts[] = {"32-Digital Mixer", "24-Digital Mixer", "20-Digital Mixer"};
    for (int id = 0; id < 3; ++id) {
        auto *b = login.findChild<QPushButton *>(names[id]);
        QVERIFY(b);
        QCOMPARE(group->id(b), id);
        QCOMPARE(b->text(), QString(texts[id]));
        QCOMPARE(b->font().pointSize(), 15);
        QVERIFY(b->font().bold());
        QVERIFY(b->styleSheet().contains("border-radius:30px"));
    }
    QVERIFY(login.findChild<QWidget *>("widget_Login"));

    // VersionText is cleared first so the check below proves setVersionTexts fills it, besides
    // showing the dialog and setting its title.
    VersionText.clear();
    login.setVersionTexts();
    QVERIFY(login.isVisible());
    QCOMPARE(login.windowTitle(), QString("K-Mixer-V5.1.3"));
    QCOMPARE(VersionText, QString("5.1.3"));
    QCOMPARE(DateText, QString("2023.05.17"));
    QCOMPARE(ModelTitle, QString("%1-Digital Mixer"));
    // The screenshot is saved only when VANTREL_SHOT_DIR names a folder; otherwise nothing is
    // written.
    const QString dir = qEnvironmentVariable("VANTREL_SHOT_DIR");
    if (!dir.isEmpty())
        login.grab().save(QDir(dir).filePath("loginwindow.png"));
}

void TestShellLogin::modelChoice_data()
{
    QTest::addColumn<int>("before");  // a model chosen first, -1 none
    QTest::addColumn<int>("model");
    QTest::addColumn<QVector<int>>("items");  // lastMono digital st1 st2 fx1 lastFx firstAux lastAux main player playerControl fb1 dca1 unitOut1
    QTest::addColumn<QString>("title");
    // The numbers are checked as given, per model. Rows that choose after another model prove the
    // dialog recomputes them rather than keeping the earlier model's values.
    const QVector<int> k32{31, 32, 33, 34, 35, 38, 39, 50, 51, 52, 50, 53, 55, 21};
    const QVector<int> k24{23, 24, 25, 26, 27, 30, 31, 39, 40, 41, 42, 46, 42, 19};
    const QVector<int> k20{15, 16, 17, 18, 19, 20, 21, 32, 33, 34, 43, 43, 35, 21};
    QTest::newRow("K32") << -1 << 0 << k32 << "32-Digital Mixer";
    QTest::newRow("K24") << -1 << 1 << k24 << "24-Digital Mixer";
    QTest::newRow("K20") << -1 << 2 << k20 << "20-Digital Mixer";
    QTest::newRow("K32 after K24") << 1 << 0 << k32 << "32-Digital Mixer";
    QTest::newRow("K32 after K20") << 2 << 0 << k32 << "32-Digital Mixer";
    QTest::newRow("K20 after K24") << 1 << 2 << k20 << "20-Digital Mixer";
}

void TestShellLogin::modelChoice()
{
    QFETCH(int, before);
    QFETCH(int, model);
    QFETCH(QVector<int>, items);
    QFETCH(QString, title);
    Loginwindow login;
    login.setCataloguePaths(m_ch, m_en);
    login.setVersionTexts();
    if (before >= 0) {
        FakeMainWindow *first = choose(login, before);
        QVERIFY(first);
        // enterIDSelect brings the dialog back, as backToChoice checks, so a second model can be
        // chosen.
        emit first->enterIDSelect();
        first->close();
        QVERIFY(login.isVisible());
    }
    FakeMainWindow *w = choose(login, model);
    QVERIFY(w);
    QCOMPARE(modelIndex, model);
    // The order follows the items column; firstAuxItem is read through Store, and the others are
    // globals.
    const QVector<int> actual{lastMonoItem, digitalItem, stereo1Item, stereo2Item, fx1Item, lastFxItem,
                              Store::firstAuxItem(), lastAuxItem, mainItem, playerItem, playerControlItem,
                              fb1Item, dcaItem[0], unitOutputItem[0]};
    QCOMPARE(actual, items);
    // DCA items are consecutive: for K32, dcaItem[0] is 55, so dcaItem[7] must be 62.
    QCOMPARE(dcaItem[7], items[12] + 7);
    QCOMPARE(ModelTitle, title);
    // The main window's title is the filled-in model title plus the version, while the dialog
    // keeps its own title.
    QCOMPARE(w->windowTitle(), title + " V5.1.3");
    QVERIFY(login.isHidden());
    QVERIFY(w->isVisible());
    QVERIFY(w->windowState() & Qt::WindowMaximized);
    QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(login.windowTitle(), QString("K-Mixer-V5.1.3"));
}

void TestShellLogin::backToChoice()
{
    Loginwindow login;
    login.setVersionTexts();
    FakeMainWindow *w = choose(login, Store::K24);
    QCOMPARE(ModelTitle, QString("24-Digital Mixer"));
    // Going back restores the %1 template in ModelTitle and drops the main window, so mainWindow()
    // returns null.
    emit w->enterIDSelect();
    QVERIFY(login.isVisible());
    QCOMPARE(ModelTitle, QString("%1-Digital Mixer"));
    QVERIFY(!login.mainWindow());
}

void TestShellLogin::language_data()
{
    QTest::addColumn<QString>("before");   // language of an earlier choice, "-" none
    QTest::addColumn<QString>("value");    // the setting at this choice, "-" missing
    QTest::addColumn<bool>("catalogues");  // false: the catalogue files are absent
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("menu");     // what a re-labelled menu reads
    QTest::addColumn<QString>("stored");
    // A missing or empty value reads as 1 and is written back as 1. A value with no number reads
    // as 0 yet stays stored as x. 7 has no catalogue, so menus show the source text.
    QTest::newRow("first start, no file") << "-" << "-" << true << 1 << "Chinese" << "1";
    QTest::newRow("empty value") << "-" << "" << true << 1 << "Chinese" << "1";
    QTest::newRow("chinese") << "-" << "0" << true << 0 << "中文（简体）" << "0";
    QTest::newRow("english") << "-" << "1" << true << 1 << "Chinese" << "1";
    QTest::newRow("other value: source texts") << "-" << "7" << true << 7 << "中文" << "7";
    QTest::newRow("no number counts as chinese") << "-" << "x" << true << 0 << "中文（简体）" << "x";
    // Catalogue paths that do not exist still give language 1 and a translator object, but the
    // texts stay untranslated.
    QTest::newRow("catalogue missing: source texts") << "-" << "1" << false << 1 << "中文" << "1";
    // With an earlier choice, the new translator must replace the old one rather than stack on it:
    // after English, 7 has to show source texts again.
    QTest::newRow("other value after english") << "1" << "7" << true << 7 << "中文" << "7";
    QTest::newRow("chinese after english") << "1" << "0" << true << 0 << "中文（简体）" << "0";
    QTest::newRow("english after chinese") << "0" << "1" << true << 1 << "Chinese" << "1";
}

void TestShellLogin::language()
{
    QFETCH(QString, before);
    QFETCH(QString, value);
    QFETCH(bool, catalogues);
    QFETCH(int, language);
    QFETCH(QString, menu);
    QFETCH(QString, stored);
    if (catalogues)
        QVERIFY2(!m_ch.isEmpty() && !m_en.isEmpty(), "lrelease built the test catalogues");
    {
        Loginwindow login;
        if (catalogues)
            login.setCataloguePaths(m_ch, m_en);
        else
            login.setCataloguePaths(m_dir->filePath("none_ch.qm"), m_dir->filePath("none_en.qm"));
        login.setVersionTexts();
        // The earlier choice uses K32 and the later one K24, and each reads the setting afresh.
        if (before != "-") {
            setLanguage(before);
            FakeMainWindow *first = choose(login, Store::K32);
            emit first->enterIDSelect();
            first->close();
        }
        setLanguage(value);
        FakeMainWindow *w = choose(login, Store::K24);
        QVERIFY(w);
        QCOMPARE(w->language, language);
        // The window receives the dialog's own translator, and the application-wide translate()
        // agrees with the menu text, so that translator is installed on the application.
        QCOMPARE(w->translator, login.translator());
        QVERIFY(w->translator);
        QVERIFY(w->languageChanges > 0);  // every window re-labels itself
        QCOMPARE(w->menuText, menu);
        QCOMPARE(QCoreApplication::translate("QLabel", "中文"), menu);
        QCOMPARE(QSettings(Settings::fileName(), QSettings::IniFormat).value("config/language").toString(), stored);
        dropWindows();
    }
    // The dialog takes its translator with it.
    QCOMPARE(QCoreApplication::translate("QLabel", "中文"), QString("中文"));
}

void TestShellLogin::raiseChain()
{
    Loginwindow login;
    login.setVersionTexts();
    // The offscreen platform warns when a window is raised; the warning is declared as expected so
    // it does not fail the test.
    if (QGuiApplication::platformName() == "offscreen")
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
    login.showMinimized();
    // activateWindow on the minimized dialog restores it from the minimized state.
    login.activateWindow();
    QVERIFY(!(login.windowState() & Qt::WindowMinimized));
    QVERIFY(login.isVisible());

    FakeMainWindow *w = choose(login, Store::K20);
    // The dialog's activateWindow1 signal is chained to the open main window's activateWindow
    // slot.
    emit login.activateWindow1();
    QCOMPARE(w->raised, 1);
    login.activateWindow();  // hidden while the main window is open: stays hidden
    QVERIFY(login.isHidden());
}

void TestShellLogin::dragging()
{
    Loginwindow login;
    login.setVersionTexts();
    login.move(100, 100);
    const QPoint start = login.pos();
    // Events go straight to the dialog, with local positions mapped from the global ones that
    // drive the move.
    auto send = [&](QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, login.mapFromGlobal(global), global, button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&login, &e);
    };
    // A right-button press starts no drag, so the following move leaves the dialog where it was.
    send(QEvent::MouseButtonPress, start + QPoint(10, 10), Qt::RightButton, Qt::RightButton);
    send(QEvent::MouseMove, start + QPoint(60, 60), Qt::NoButton, Qt::RightButton);
    QCOMPARE(login.pos(), start);
    send(QEvent::MouseButtonRelease, start + QPoint(60, 60), Qt::RightButton, Qt::NoButton);

    // The left press at start+(10,10) starts a drag. Moving to start+(60,40) then shifts the
    // dialog by the same (50,30), whatever button the move reports as held.
    send(QEvent::MouseButtonPress, start + QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, start + QPoint(60, 40), Qt::NoButton, Qt::RightButton);  // any button held
    QCOMPARE(login.pos(), start + QPoint(50, 30));
    send(QEvent::MouseButtonRelease, start + QPoint(60, 40), Qt::LeftButton, Qt::NoButton);
    send(QEvent::MouseMove, start + QPoint(90, 90), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(login.pos(), start + QPoint(50, 30));  // released: no longer dragging
}

// QTEST_MAIN builds the QApplication the widgets need.
QTEST_MAIN(TestShellLogin)
#include "tst_shell_login.moc"
