#pragma once
// Shared by the main-window tests that run a whole connection: the window
// connected over an in-memory link, the console's replies fed through its
// receive path, every frame the window and its pages hand to the link, and
// message boxes that can run the user's world while they wait.
#include "tst_mainwindow_common.h"

#include "K_selectview.h"
#include "load_save.h"
#include "mainview.h"
#include "portenumerator.h"
#include "replydispatcher.h"
#include "slavemainview.h"
#include "slaveselectview.h"

#include <QAction>
#include <QSignalSpy>

#include <functional>
#include <memory>
#include <vector>

namespace MainWindowTest {

inline QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

// Runs `whileOpen` as the user's world would while the chosen wait is open:
// a question, the box with a given text, or the file dialog.
class WaitingServices : public RecordingUiServices {
public:
    enum Wait { Question, Box, OpenFile };
    Wait wait = Question;
    QString boxText;
    std::function<void()> whileOpen;

    QMessageBox::StandardButton messageBox(BoxKind kind, QWidget *parent, const QString &title, const QString &text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton) override
    {
        if ((wait == Question && kind == UiServices::Question) || (wait == Box && text == boxText))
            runWait();
        return RecordingUiServices::messageBox(kind, parent, title, text, buttons, defaultButton);
    }
    QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                            const QString &filter) override
    {
        if (wait == OpenFile)
            runWait();
        return RecordingUiServices::getOpenFileName(parent, caption, dir, filter);
    }

private:
    void runWait()
    {
        if (!whileOpen)
            return;
        auto run = std::move(whileOpen);
        whileOpen = nullptr;
        run();
    }
};

// One window's connection to a console played by the test.
class Session {
public:
    explicit Session(Environment &env) : env(env) {}

    // Around the whole test case: no serial port, and no tick, so nothing is
    // resent or given up behind the test's back.
    static void setUpCase()
    {
        MainWindow::setPortEnumerator(std::make_shared<communication::FixedPortEnumerator>(QStringList()));
        link()->setManualTick(true);
    }
    static void tearDownCase() { MainWindow::setPortEnumerator(nullptr); }
    // Around each test: `services` answer the window's boxes and waits.
    void setUp(WaitingServices *services)
    {
        env.setUp();
        *services = WaitingServices();
        scope = std::make_unique<ScopedUiServices>(services);
    }
    void tearDown()
    {
        QMetaObject::invokeMethod(link(), "Close", Qt::BlockingQueuedConnection);
        spies.clear();
        env.dropWindows();
        scope.reset();
        env.tearDown();
    }

    static communication::CommunicationExecute *link() { return communication::CommunicationExecute::instance(); }

    // The console's replies, through the window's receive path.
    static void receive(MainWindow *w, const QByteArray &payload)
    {
        QVERIFY(QMetaObject::invokeMethod(w, "CommunicationData", Qt::DirectConnection, Q_ARG(QByteArray, payload)));
    }

    // Connects the window over a fresh in-memory device, as far as the end of
    // the download, which carries `dump`.
    void connect(MainWindow *w, const QByteArray &dump = QByteArray())
    {
        w->findChild<QAction *>(QStringLiteral("actionConnect"))->trigger();
        QTRY_COMPARE(w->connectionPhase(), ConnectionPhase::Identifying);
        receive(w, identityReply(modelIndex));  // the model the window was made for
        QCOMPARE(w->connectionPhase(), ConnectionPhase::Connecting);
        QSignalSpy fromWindow(w, SIGNAL(CommunicationWrite(QByteArray, QByteArray)));
        receive(w, hex("f1f07f"));  // accepted
        QCOMPARE(w->isConnected(), 1);
        QCOMPARE(fromWindow.size(), 1);
        stateRequest = payloadOf(fromWindow.at(0).at(1).toByteArray());
        receive(w, hex("f200") + dump);  // the end of the download
        QCOMPARE(w->connectionPhase(), ConnectionPhase::Connected);
        QVERIFY(link()->isOpen());
    }

    // The link gives a frame up: it closes, then tells the window.
    static void loseLink(MainWindow *w)
    {
        QVERIFY(QMetaObject::invokeMethod(link(), "Close", Qt::BlockingQueuedConnection));
        QVERIFY(QMetaObject::invokeMethod(w, "CommunicationCheckout", Qt::DirectConnection,
                                          Q_ARG(int, communication::CommunicationExecute::AckGivenUp)));
        QCOMPARE(w->isConnected(), 0);
    }

    // A connected window of the model; both units present with their data when asked.
    MainWindow *connectedWindow(bool units = true, int model = Store::K32)
    {
        return connectWindow(env.window(model), units);
    }
    // The same for a window made elsewhere (the program's start).
    MainWindow *connectWindow(MainWindow *w, bool units = true)
    {
        spies.clear();
        QList<QObject *> senders = {w, w->findChild<MainView *>(), w->findChild<K_SelectView *>(),
                                    w->findChild<Load_Save *>()};
        for (auto *o : w->findChildren<SlaveMainViewBase *>())
            senders << o;
        for (auto *o : w->findChildren<SlaveSelectViewBase *>())
            senders << o;
        for (QObject *o : senders)
            spies.push_back(std::make_unique<QSignalSpy>(o, SIGNAL(CommunicationWrite(QByteArray, QByteArray))));
        connect(w);
        if (units) {
            receive(w, meterFrame(modelIndex, true, true));
            w->replyDispatcher()->setUnitNotLoaded(1, false);
            w->replyDispatcher()->setUnitNotLoaded(2, false);
        }
        clearSent();
        return w;
    }

    // Payloads of every frame the window and its pages handed to the link.
    QList<QByteArray> sent() const
    {
        QList<QByteArray> out;
        for (const auto &spy : spies)
            for (const QList<QVariant> &args : *spy)
                out << payloadOf(args.at(1).toByteArray());
        return out;
    }
    void clearSent()
    {
        for (auto &spy : spies)
            spy->clear();
    }
    QByteArray stateRequest;  // what the window sends to read the console's state

private:
    Environment &env;
    std::unique_ptr<ScopedUiServices> scope;
    std::vector<std::unique_ptr<QSignalSpy>> spies;
};

}  // namespace MainWindowTest
