// Reaching the expander units from the menu bar: the "从机选择" entry is offered
// while a meter frame reports at least one unit present, each unit's entry is
// enabled while that unit is, and the entry goes again when none is.
#include "tst_mainwindow_common.h"

#include "replydispatcher.h"
#include "slavemainview.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// A meter frame of the model: the console part, then each unit's presence
// byte (and its 30 meter bytes when present), then an absent player.
QByteArray meterFrame(int model, bool unitA, bool unitB)
{
    const int consoleBytes = model == Store::K32 ? 64 : model == Store::K24 ? 56 : 42;
    QByteArray p = QByteArray::fromHex("f2f5") + QByteArray(consoleBytes, char(1));
    for (bool present : {unitA, unitB}) {
        p.append(char(present ? 1 : 0));
        if (present)
            p.append(QByteArray(30, char(5)));
    }
    p.append(char(0));
    return p;
}

}  // namespace

class TestMainWindowUnits : public QObject {
    Q_OBJECT
    MainWindowTest::Environment env;

private slots:
    void init() { env.setUp(); }
    void cleanup()
    {
        env.dropWindows();
        env.tearDown();
    }

    void unitMenuFollowsPresence_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("K32") << int(Store::K32);
        QTest::newRow("K24") << int(Store::K24);
        QTest::newRow("K20") << int(Store::K20);
    }
    void unitMenuFollowsPresence()
    {
        QFETCH(int, model);
        MainWindow *w = env.window(model);
        auto *menu = w->findChild<QMenu *>(QStringLiteral("menuUnits"));
        auto *entryA = w->findChild<QAction *>(QStringLiteral("actionUnitA"));
        auto *entryB = w->findChild<QAction *>(QStringLiteral("actionUnitB"));
        QVERIFY(menu && entryA && entryB);
        QVERIFY(!menu->menuAction()->isVisible());
        QVERIFY(w->menuBar()->actions().contains(menu->menuAction()));

        ReplyDispatcher *d = w->replyDispatcher();
        d->setConnected(true);
        d->dispatch(meterFrame(model, false, true));
        QVERIFY(menu->menuAction()->isVisible());
        QVERIFY(!entryA->isEnabled());
        QVERIFY(entryB->isEnabled());

        d->dispatch(meterFrame(model, true, true));
        QVERIFY(menu->menuAction()->isVisible());
        QVERIFY(entryA->isEnabled() && entryB->isEnabled());

        // Entering unit A through the menu shows its container's overview and addresses the unit.
        d->setUnitNotLoaded(1, false);
        entryA->trigger();
        QCOMPARE(unitMode, 1);
        QCOMPARE(activeUnit, 1);

        d->dispatch(meterFrame(model, false, false));
        QVERIFY(!menu->menuAction()->isVisible());
        QVERIFY(!entryA->isEnabled() && !entryB->isEnabled());
    }
};

QTEST_MAIN(TestMainWindowUnits)
#include "tst_mainwindow_units.moc"
