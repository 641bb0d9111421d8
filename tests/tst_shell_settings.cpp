// The settings file: one INI file, group "config", read and written key by key,
// with the defaults written back; all in a temporary working directory.
#include "settings.h"
#include "storefixture.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TestShellSettings : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void roundTrip();
    void emptyNameOrKeyRefused();
    void defaultsWrittenBack_data();
    void defaultsWrittenBack();
    void languageValues_data();
    void languageValues();
    void writeFailureReported();

private:
    // The file as another reader sees it.
    QString stored(const QString &key) const
    {
        return QSettings(m_dir->filePath("translations/user.ini"), QSettings::IniFormat)
            .value("config/" + key)
            .toString();
    }
    QScopedPointer<QTemporaryDir> m_dir;
    QString m_oldCwd;
};

void TestShellSettings::init()
{
    StoreFixture::reset();
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_oldCwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void TestShellSettings::cleanup()
{
    QDir::setCurrent(m_oldCwd);
    m_dir.reset();
}

void TestShellSettings::roundTrip()
{
    QString value = "stale";
    QVERIFY(!readConfigValue(Settings::fileName(), "IP", value));  // no file yet
    QVERIFY(value.isEmpty());
    QVERIFY(!QFile::exists("translations/user.ini"));  // reading creates nothing

    QVERIFY(writeConfigValue(Settings::fileName(), "IP", "127.0.0.1"));
    QVERIFY(writeConfigValue(Settings::fileName(), "PORT", "5000"));
    QVERIFY(writeConfigValue(Settings::fileName(), "language", "0"));
    QVERIFY(readConfigValue(Settings::fileName(), "IP", value));
    QCOMPARE(value, QString("127.0.0.1"));
    QVERIFY(readConfigValue(Settings::fileName(), "PORT", value));
    QCOMPARE(value, QString("5000"));
    QCOMPARE(stored("language"), QString("0"));
    // Values are stored as typed, unchecked.
    QVERIFY(writeConfigValue(Settings::fileName(), "PORT", "80x"));
    QVERIFY(readConfigValue(Settings::fileName(), "PORT", value));
    QCOMPARE(value, QString("80x"));
    QVERIFY(QFile::exists(QDir(m_dir->path()).filePath("translations/user.ini")));
}

void TestShellSettings::emptyNameOrKeyRefused()
{
    QString value;
    QVERIFY(!writeConfigValue(QString(), "IP", "127.0.0.1"));
    QVERIFY(!writeConfigValue(Settings::fileName(), QString(), "127.0.0.1"));
    QVERIFY(!readConfigValue(QString(), "IP", value));
    QVERIFY(!readConfigValue(Settings::fileName(), QString(), value));
    QVERIFY(!QFile::exists("translations/user.ini"));
}

// The built-in default is the console's own address: these rows only read it
// back from the file as text. This test builds no link and opens no socket, so
// the address is never a connection target.
void TestShellSettings::defaultsWrittenBack_data()
{
    QTest::addColumn<QString>("ip");    // "-" = key missing
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("expectIp");
    QTest::addColumn<QString>("expectPort");
    QTest::newRow("no file") << "-" << "-" << "192.168.1.1" << "8080";
    QTest::newRow("both set") << "127.0.0.1" << "5000" << "127.0.0.1" << "5000";
    QTest::newRow("no IP") << "-" << "5000" << "192.168.1.1" << "5000";
    QTest::newRow("empty PORT") << "127.0.0.1" << "" << "127.0.0.1" << "8080";
}

void TestShellSettings::defaultsWrittenBack()
{
    QFETCH(QString, ip);
    QFETCH(QString, port);
    QFETCH(QString, expectIp);
    QFETCH(QString, expectPort);
    if (ip != "-")
        QVERIFY(writeConfigValue(Settings::fileName(), "IP", ip));
    if (port != "-")
        QVERIFY(writeConfigValue(Settings::fileName(), "PORT", port));
    QVERIFY(Settings::loadNetworkTarget());
    QCOMPARE(NetworkTarget.ip, expectIp);
    QCOMPARE(NetworkTarget.port, expectPort);
    QCOMPARE(stored("IP"), expectIp);
    QCOMPARE(stored("PORT"), expectPort);
}

void TestShellSettings::languageValues_data()
{
    QTest::addColumn<QString>("value");  // "-" = key missing
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("storedAfter");
    QTest::newRow("missing") << "-" << 1 << "1";
    QTest::newRow("empty") << "" << 1 << "1";
    QTest::newRow("chinese") << "0" << 0 << "0";
    QTest::newRow("english") << "1" << 1 << "1";
    QTest::newRow("other") << "7" << 7 << "7";
    QTest::newRow("no number") << "x" << 0 << "x";
}

void TestShellSettings::languageValues()
{
    QFETCH(QString, value);
    QFETCH(int, language);
    QFETCH(QString, storedAfter);
    if (value != "-")
        QVERIFY(writeConfigValue(Settings::fileName(), "language", value));
    bool written = false;
    QCOMPARE(Settings::loadLanguage(&written), language);
    QVERIFY(written);
    QCOMPARE(stored("language"), storedAfter);
}

void TestShellSettings::writeFailureReported()
{
    // A plain file where the folder should be: the store cannot write (even as root).
    QFile blocker("translations");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY(!writeConfigValue(Settings::fileName(), "IP", "127.0.0.1"));
    QVERIFY(!Settings::loadNetworkTarget());
    QCOMPARE(NetworkTarget.ip, QString("192.168.1.1"));  // the default still serves this run
    bool written = true;
    QCOMPARE(Settings::loadLanguage(&written), 1);
    QVERIFY(!written);
}

QTEST_GUILESS_MAIN(TestShellSettings)
#include "tst_shell_settings.moc"
