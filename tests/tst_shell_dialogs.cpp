// The network settings dialog and the about box: their forms, what OK and Cancel
// store, the checks on address and port, and the about box's lines in Chinese and
// English. Set VANTREL_SHOT_DIR to save pictures of the dialogs there.
#include "aboutdialog.h"
#include "ipaddressedit.h"
#include "networkdialog.h"
#include "settings.h"
#include "storefixture.h"
#include "testcatalogue.h"
#include "uiservices.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTranslator>
#include <QtTest>

namespace {
void saveShot(QWidget *w, const QString &name)
{
    // Pictures are saved only when the variable is set, as name plus ".png" inside that folder.
    const QString dir = qEnvironmentVariable("VANTREL_SHOT_DIR");
    if (!dir.isEmpty())
        w->grab().save(QDir(dir).filePath(name + ".png"));
}
}  // namespace

class TestShellDialogs : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void networkForm();
    void networkOkStores();
    void networkCancelKeeps();
    void networkRefuses_data();
    void networkRefuses();
    void networkWriteFailureReported();
    void aboutBox_data();
    void aboutBox();

private:
    QString stored(const QString &key) const
    {
        // The stored value is read straight from translations/user.ini under the temporary folder,
        // in the "config" group. The result is what reached disk, not what is held in memory.
        return QSettings(m_dir->filePath("translations/user.ini"), QSettings::IniFormat)
            .value("config/" + key)
            .toString();
    }
    void typeInto(NetWorkDialog &d, const QString &ip, const QString &port)
    {
        // Both edits are found by object name. The address goes through setIP and the port through
        // plain setText.
        d.findChild<QLineEditIP *>("lineEdit_net")->setIP(ip);
        d.findChild<QLineEdit *>("lineEdit_num")->setText(port);
    }
    QPushButton *button(NetWorkDialog &d, QDialogButtonBox::StandardButton which)
    {
        // QDialogButtonBox::button returns null when the box has no such standard button.
        return d.findChild<QDialogButtonBox *>("buttonBox")->button(which);
    }

    QScopedPointer<QTemporaryDir> m_dir;
    QString m_oldCwd;
    // m_ui records every message box requested. m_uiScope installs it for one test and removes it
    // in cleanup.
    RecordingUiServices m_ui;
    QScopedPointer<ScopedUiServices> m_uiScope;
};

void TestShellDialogs::init()
{
    StoreFixture::reset();
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_oldCwd = QDir::currentPath();
    // The working directory moves into the temporary folder, so relative settings paths are
    // written there.
    QVERIFY(QDir::setCurrent(m_dir->path()));
    // Our own settings first: loopback only.
    QVERIFY(writeConfigValue(Settings::fileName(), "IP", "127.0.0.1"));
    QVERIFY(writeConfigValue(Settings::fileName(), "PORT", "5000"));
    QVERIFY(Settings::loadNetworkTarget());
    // Fixed version, date and model texts make the about box's content predictable. ModelTitle is
    // also the expected title of warning boxes.
    VersionText = "5.1.3";
    DateText = "2023.05.17";
    ModelTitle = "32-Digital Mixer";
    m_ui.clear();
    // m_ui is cleared before it is installed, so boxes left over from an earlier test are not
    // counted.
    m_uiScope.reset(new ScopedUiServices(&m_ui));
}

void TestShellDialogs::cleanup()
{
    // The UI scope is dropped first. The working directory is restored before the temporary folder
    // is deleted, so the test never stays inside a removed folder.
    m_uiScope.reset();
    QDir::setCurrent(m_oldCwd);
    m_dir.reset();
}

void TestShellDialogs::networkForm()
{
    NetWorkDialog d;
    QCOMPARE(d.objectName(), QString("NetWorkDialog"));
    QCOMPARE(d.minimumSize(), QSize(330, 150));
    QCOMPARE(d.maximumSize(), QSize(330, 150));
    QVERIFY(!(d.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(d.findChild<QLabel *>("label_T_IP")->text(), QString("目标IP地址："));
    QCOMPARE(d.findChild<QLabel *>("label_T_PORT")->text(), QString("目标端口号："));
    auto *ip = d.findChild<QLineEditIP *>("lineEdit_net");
    QVERIFY(ip);
    QCOMPARE(ip->alignment(), Qt::AlignCenter);
    QCOMPARE(ip->text(), QString("127 .   0 .   0 .   1"));  // the stored address, spaced
    auto *port = d.findChild<QLineEdit *>("lineEdit_num");
    QCOMPARE(port->maxLength(), 6);
    QCOMPARE(port->text(), QString("5000"));
    QVERIFY(button(d, QDialogButtonBox::Ok));
    QVERIFY(button(d, QDialogButtonBox::Cancel));

    // A language change does not re-label the dialog.
    QEvent change(QEvent::LanguageChange);
    // The event is sent directly to the dialog, so any re-labelling would happen synchronously
    // before the next check.
    QCoreApplication::sendEvent(&d, &change);
    QCOMPARE(d.findChild<QLabel *>("label_T_IP")->text(), QString("目标IP地址："));

    d.setWindowTitle("网络设置");
    d.show();
    saveShot(&d, "networkdialog");
}

void TestShellDialogs::networkOkStores()
{
    NetWorkDialog d;
    d.show();
    typeInto(d, "10.0.0.5", "5001");
    button(d, QDialogButtonBox::Ok)->click();
    // Valid input accepts and hides the dialog, updates both NetworkTarget and the file, and shows
    // no box.
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(!d.isVisible());
    QCOMPARE(NetworkTarget.ip, QString("10.0.0.5"));
    QCOMPARE(NetworkTarget.port, QString("5001"));
    QCOMPARE(stored("IP"), QString("10.0.0.5"));
    QCOMPARE(stored("PORT"), QString("5001"));
    QVERIFY(m_ui.boxes.isEmpty());
}

void TestShellDialogs::networkCancelKeeps()
{
    NetWorkDialog d;
    d.show();
    typeInto(d, "10.0.0.5", "5001");
    button(d, QDialogButtonBox::Cancel)->click();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    // Cancel leaves both the in-memory target and the stored file at the values set in init.
    QCOMPARE(NetworkTarget.ip, QString("127.0.0.1"));
    QCOMPARE(stored("PORT"), QString("5000"));
}

void TestShellDialogs::networkRefuses_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("message");
    const QString badIp = "IP地址格式错误，请输入四段0到255的数字！";
    const QString badPort = "端口号必须是1到65535之间的数字！";
    // Port rows probe both bounds, a non-digit, a sign and the empty string. Address rows probe an
    // empty octet, three octets and an empty address.
    QTest::newRow("port 0") << "10.0.0.5" << "0" << badPort;
    QTest::newRow("port 65536") << "10.0.0.5" << "65536" << badPort;
    QTest::newRow("port not a number") << "10.0.0.5" << "80a" << badPort;
    QTest::newRow("port negative") << "10.0.0.5" << "-80" << badPort;
    QTest::newRow("port empty") << "10.0.0.5" << "" << badPort;
    QTest::newRow("empty octet") << "192..1.1" << "5000" << badIp;
    QTest::newRow("three octets") << "10.0.5" << "5000" << badIp;
    QTest::newRow("empty address") << "" << "5000" << badIp;
}

void TestShellDialogs::networkRefuses()
{
    QFETCH(QString, ip);
    QFETCH(QString, port);
    QFETCH(QString, message);
    NetWorkDialog d;
    d.show();
    typeInto(d, ip, port);
    button(d, QDialogButtonBox::Ok)->click();
    QVERIFY(d.isVisible());  // stays open for a correction
    QVERIFY(d.result() != QDialog::Accepted);
    // Exactly one warning is expected, titled with ModelTitle, and the target and file stay
    // unchanged.
    QCOMPARE(m_ui.boxes.size(), 1);
    QCOMPARE(m_ui.boxes[0].kind, UiServices::Warning);
    QCOMPARE(m_ui.boxes[0].title, QString("32-Digital Mixer"));
    QCOMPARE(m_ui.boxes[0].text, message);
    QCOMPARE(NetworkTarget.ip, QString("127.0.0.1"));
    QCOMPARE(NetworkTarget.port, QString("5000"));
    QCOMPARE(stored("IP"), QString("127.0.0.1"));

    // Corrected, the same dialog stores and closes.
    typeInto(d, "10.0.0.5", "65535");
    button(d, QDialogButtonBox::Ok)->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(stored("PORT"), QString("65535"));
}

void TestShellDialogs::networkWriteFailureReported()
{
    // Replacing the translations folder with a plain file makes writing user.ini fail.
    QVERIFY(QDir("translations").removeRecursively());
    QFile blocker("translations");  // a file where the folder should be
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    NetWorkDialog d;
    d.show();
    typeInto(d, "10.0.0.5", "5001");
    button(d, QDialogButtonBox::Ok)->click();
    QCOMPARE(m_ui.boxes.size(), 1);
    QCOMPARE(m_ui.boxes[0].kind, UiServices::Warning);
    QCOMPARE(m_ui.boxes[0].text, QString("无法写入设置文件，新的网络设置只在本次运行中有效！"));
    // The edits still serve this run.
    QCOMPARE(NetworkTarget.ip, QString("10.0.0.5"));
    // Even though the write failed, the dialog is still accepted.
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

void TestShellDialogs::aboutBox_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("text");
    QTest::newRow("chinese") << false << "32-Digital Mixer"
                             << "版本：5.1.3\n\n型号：32-Digital Mixer\n\n日期：2023.05.17";
    QTest::newRow("english") << true << "24-Digital Mixer"
                             << "Versions：5.1.3\n\nModel：24-Digital Mixer\n\nDate：2023.05.17";
}

void TestShellDialogs::aboutBox()
{
    QFETCH(bool, english);
    QFETCH(QString, model);
    QFETCH(QString, text);
    QTranslator translator;
    if (english) {
        // The test catalogue maps the three QLabel texts to English. An empty returned path means
        // the catalogue could not be built.
        const QString qm = TestCatalogue::build(m_dir->path(), "en",
                                                {{"QLabel", "版本：", "Versions："},
                                                 {"QLabel", "型号：", "Model："},
                                                 {"QLabel", "日期：", "Date："}});
        QVERIFY2(!qm.isEmpty(), "lrelease built the test catalogue");
        QVERIFY(translator.load(qm));
        // The translator is installed before DAbout is built and removed straight after. Only
        // translations present at construction can show up in the text.
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    ModelTitle = model;
    DAbout about;
    QCoreApplication::removeTranslator(&translator);
    ModelTitle = "changed later";  // the texts were taken when the box was built
    auto *browser = about.findChild<QTextBrowser *>("textBrowser");
    QVERIFY(browser);
    // The three lines are separated by blank lines, and each uses the version, model and date set
    // before construction.
    QCOMPARE(browser->toPlainText(), text);
    QVERIFY(browser->isReadOnly());
    QCOMPARE(about.minimumSize(), QSize(255, 120));
    QCOMPARE(about.maximumSize(), QSize(255, 120));
    QVERIFY(!(about.windowFlags() & Qt::WindowContextHelpButtonHint));
    about.setWindowTitle(english ? "About" : "关于");
    about.show();
    saveShot(&about, english ? "about_en" : "about_ch");
}

QTEST_MAIN(TestShellDialogs)
#include "tst_shell_dialogs.moc"
