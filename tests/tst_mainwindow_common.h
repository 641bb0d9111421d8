#pragma once
// Shared by the main-window tests: a working folder whose settings point at
// 127.0.0.1, non-blocking message boxes, a window per model, and frame decoding.
#include "communicationexecute.h"
#include "loginwindow.h"
#include "mainwindow.h"
#include "memorydevice.h"
#include "storefixture.h"
#include "uiservices.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace MainWindowTest {

inline const char *modelName(int model)
{
    static const char *names[] = {"K32", "K24", "K20"};
    return names[model];
}

inline void writeSettings(const QString &folder, const QString &language = QStringLiteral("1"))
{
    QDir(folder).mkpath(QStringLiteral("translations"));
    QFile f(QDir(folder).filePath(QStringLiteral("translations/user.ini")));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[config]\nIP=127.0.0.1\nPORT=18080\nlanguage=" + language.toLatin1() + "\n");
}

// A meter frame: the console part of the model's size, each unit's presence
// byte (with its 30 meter bytes when present), then the player's presence
// (a present player without its status).
inline QByteArray meterFrame(int model, bool unitA, bool unitB, bool player = false)
{
    const int consoleBytes = model == Store::K32 ? 64 : model == Store::K24 ? 56 : 42;
    QByteArray p = QByteArray::fromHex("f2f5") + QByteArray(consoleBytes, char(1));
    for (bool present : {unitA, unitB}) {
        p.append(char(present ? 1 : 0));
        if (present)
            p.append(QByteArray(30, char(5)));
    }
    p.append(char(player ? 1 : 0));
    return p;
}

// The console's identity reply for the model: K20 answers only as generation 0x13.
inline QByteArray identityReply(int model)
{
    static const char *replies[] = {"f71232", "f71224", "f71320"};
    return QByteArray::fromHex(replies[model]);
}

// The payload of a console frame (header, sequence, length, payload, sum).
inline QByteArray payloadOf(const QByteArray &frame)
{
    if (frame.size() < 10)
        return QByteArray();
    const int length = (static_cast<uint8_t>(frame.at(7)) << 8) | static_cast<uint8_t>(frame.at(8));
    return frame.mid(9, length - 1);
}

// Working folder, recording boxes, and the process-wide link kept away from any device.
class Environment {
public:
    void setUp()
    {
        QVERIFY(dir.isValid());
        oldCwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        writeSettings(dir.path());
        UiServices::setInstance(&ui);
        communication::CommunicationExecute::instance()->setDeviceFactory(
            std::make_shared<communication::MemoryDeviceFactory>());
    }
    void tearDown()
    {
        UiServices::setInstance(nullptr);
        QDir::setCurrent(oldCwd);
    }

    // A fresh store for the model, the titles the model choice sets, and a window.
    MainWindow *window(int model, bool show = true)
    {
        StoreFixture::reset(model);
        VersionText = QStringLiteral("5.1.3");
        ModelTitle = QStringLiteral("%1-Digital Mixer").arg(model == 0 ? 32 : model == 1 ? 24 : 20);
        ui.clear();
        auto *w = new MainWindow;
        windows << w;
        if (show)
            w->show();
        return w;
    }
    // A window as the program's start makes it: a fresh store, then the
    // model chosen on the start dialog, which installs the language the
    // settings name (and with it every page's labels and what they hide for
    // the model) and shows the window maximised.
    MainWindow *startedWindow(int model)
    {
        StoreFixture::reset(model);
        ui.clear();
        if (!login)
            login = std::make_unique<Loginwindow>();
        login->setVersionTexts();
        login->MainWindow_Select(model);
        auto *w = qobject_cast<MainWindow *>(login->mainWindow());
        if (w)
            windows << w;
        return w;
    }
    // Every window but `kept`, which stays for the next test.
    void dropWindows(const MainWindow *kept = nullptr)
    {
        QList<QPointer<MainWindow>> left;
        for (const QPointer<MainWindow> &w : windows) {
            if (w && w == kept)
                left << w;
            else
                delete w.data();
        }
        windows = left;
        if (left.isEmpty())
            login.reset();  // and with it the language it installed
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir dir;
    QString oldCwd;
    RecordingUiServices ui;
    QList<QPointer<MainWindow>> windows;
    std::unique_ptr<Loginwindow> login;  // the start dialog of startedWindow()
};

}  // namespace MainWindowTest
