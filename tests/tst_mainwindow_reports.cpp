// Every report shows at once on the page in view: real payloads through the
// main window's dispatcher, with a console page or a unit's container shown.
// After the report the page, its container's strips and the shared chart look
// exactly as a fresh load of the same store makes them look, and that look
// differs from the one before the report.
#include "tst_mainwindow_common.h"

#include "buildcodes.h"
#include "chartview.h"
#include "mainview.h"
#include "pagelooks.h"
#include "replydispatcher.h"
#include "slaveA_mainview.h"
#include "slaveB_mainview.h"
#include "slavemainview.h"

#include <QAction>

using namespace MainWindowTest;
using namespace PageLooks;

namespace {

// What is in view: a console item on the console page, or a unit item on its unit's container.
struct View {
    int unit;  // 0 the console, 1 unit A, 2 unit B
    int item;
};

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v & 0xFF));
    return b;
}

}  // namespace

Q_DECLARE_METATYPE(View)

class TestMainWindowReports : public QObject {
    Q_OBJECT
    Environment env;
    MainWindow *window = nullptr;

    PageContainer *container(int unit) const
    {
        if (unit == 1)
            return window->findChild<SlaveAmainview *>();
        if (unit == 2)
            return window->findChild<SlaveBmainview *>();
        return window->findChild<MainView *>();
    }
    QWidget *currentPage(int unit) const
    {
        if (unit == 0)
            return window->findChild<MainView *>()->currentPage();
        return static_cast<SlaveMainViewBase *>(container(unit))->currentPage();
    }
    Chartview *chart(int unit) const
    {
        if (unit == 0)
            return window->findChild<MainView *>()->chart();
        return static_cast<SlaveMainViewBase *>(container(unit))->chart();
    }
    // Shows the item as the user would; showing it again loads it anew from the store.
    void show(const View &v)
    {
        QVERIFY(QMetaObject::invokeMethod(window, "enterInterface", Qt::DirectConnection, Q_ARG(int, v.item)));
        QCOMPARE(window->shownPage(), static_cast<QWidget *>(container(v.unit)));
    }
    // The page in view, its container's strips outside the page stack, and the chart.
    QStringList looks(const View &v) const
    {
        QStringList out;
        QWidget *page = currentPage(v.unit);
        addLooks(out, page, nullptr);
        addLooks(out, container(v.unit), page->parentWidget());
        addChart(out, chart(v.unit));
        return out;
    }

private slots:
    void initTestCase()
    {
        env.setUp();
        qRegisterMetaType<View>();
    }
    void cleanupTestCase() { env.tearDown(); }
    void cleanup() { env.dropWindows(); }

    void reportInView_data();
    void reportInView();
};

void TestMainWindowReports::reportInView_data()
{
    QTest::addColumn<View>("view");
    QTest::addColumn<QList<QByteArray>>("setup");  // dispatched before the page is shown
    QTest::addColumn<QByteArray>("report");
    using L = QList<QByteArray>;
    const int E2 = MsgByte::Unit, FD = MsgByte::EqReset;
    const int CH1 = 0, CH2 = 1, ST1 = 33, FX1 = 35, AUX1 = 39, MAIN = 51;  // K32
    const int unitCh1 = 0, unitFx1 = 17, unitOut1 = 21;

    // Unit B's effect returns, reported by the console as items 17 and 18.
    const View fxB{2, unitFx1};
    QTest::newRow("unit B effects 1: block on") << fxB << L{bytes({ParamId::FxBlockOn, unitFx1, 0, 0})}
                                                << bytes({ParamId::FxBlockOn, unitFx1, 0, 127});
    QTest::newRow("unit B effects 1: block off") << fxB << L{bytes({ParamId::FxBlockOn, unitFx1, 3, 127})}
                                                 << bytes({ParamId::FxBlockOn, unitFx1, 3, 0});
    QTest::newRow("unit B effects 1: block parameter")
        << fxB << L{bytes({ParamId::FxParam, unitFx1, 1, 2, 10})} << bytes({ParamId::FxParam, unitFx1, 1, 2, 90});

    // The unit container's output strip, with the unit's input or output page shown.
    for (int unit : {1, 2}) {
        for (const View v : {View{unit, unitCh1}, View{unit, unitOut1}}) {
            const QByteArray name = QByteArray(unit == 1 ? "unit A " : "unit B ")
                                    + (v.item == unitOut1 ? "output 1 shown: " : "channel 1 shown: ");
            auto wrapped = [unit, E2](std::initializer_list<int> m) { return bytes({E2, unit}) + bytes(m); };
            QTest::newRow(name + "output unmuted") << v << L{wrapped({ParamId::Mute, unitOut1, 127})}
                                                   << wrapped({ParamId::Mute, unitOut1, 0});
            QTest::newRow(name + "output muted") << v << L{wrapped({ParamId::Mute, unitOut1, 0})}
                                                 << wrapped({ParamId::Mute, unitOut1, 127});
            QTest::newRow(name + "output fader") << v << L{wrapped({ParamId::Fader, unitOut1, 40})}
                                                 << wrapped({ParamId::Fader, unitOut1, 200});
            QTest::newRow(name + "output monitor") << v << L{wrapped({ParamId::UnitMonitor, unitOut1, 0})}
                                                   << wrapped({ParamId::UnitMonitor, unitOut1, 127});
            QTest::newRow(name + "input muted") << v << L{wrapped({ParamId::Mute, unitCh1, 0})}
                                                << wrapped({ParamId::Mute, unitCh1, 127});
        }
    }

    // ST1's cut types, each from another offered type.
    for (int id : {int(ParamId::LowCutType), int(ParamId::HighCutType)})
        for (int type : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 255})
            QTest::newRow(QByteArray("ST1 ") + (id == ParamId::LowCutType ? "low" : "high") + " cut type "
                          + QByteArray::number(type))
                << View{0, ST1} << L{bytes({id, ST1, type == 1 ? 4 : 1})} << bytes({id, ST1, type});

    // The console's EQ reset of the item in view, or of its linked partner.
    auto bands = [](int item) {
        return L{bytes({ParamId::EqBand, item, 0, 200, 40, 0x01, 0x2C}),
                 bytes({ParamId::EqBand, item, 2, 30, 80, 0x13, 0x88}),
                 bytes({ParamId::EqBand, item, 4, 150, 15, 0x3A, 0x98})};
    };
    for (const auto &r : {std::make_pair("CH1", CH1), std::make_pair("ST1", ST1), std::make_pair("FX1", FX1),
                          std::make_pair("AUX1", AUX1), std::make_pair("MAIN", MAIN)})
        QTest::newRow(QByteArray(r.first) + " reset") << View{0, r.second} << bands(r.second) << bytes({FD, r.second});
    QTest::newRow("CH1 reset through its partner")
        << View{0, CH1} << (L{bytes({MsgByte::StereoLink, CH1, CH2})} + bands(CH1)) << bytes({FD, CH2});
}

void TestMainWindowReports::reportInView()
{
    QFETCH(View, view);
    QFETCH(QList<QByteArray>, setup);
    QFETCH(QByteArray, report);
    window = env.window(Store::K32);
    window->resize(1400, 900);
    ReplyDispatcher *d = window->replyDispatcher();
    d->setConnected(true);
    d->dispatch(meterFrame(Store::K32, true, true));
    if (view.unit) {
        d->setUnitNotLoaded(view.unit, false);
        window->findChild<QAction *>(view.unit == 1 ? QStringLiteral("actionUnitA") : QStringLiteral("actionUnitB"))
            ->trigger();
    }
    for (const QByteArray &p : setup)
        d->dispatch(p);
    show(view);
    const QStringList before = looks(view);

    d->dispatch(report);
    const QStringList after = looks(view);
    show(view);
    const QStringList loaded = looks(view);

    QVERIFY2(loaded != before, "the report changes what the page shows");
    const QString difference = firstDifference(after, loaded);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_MAIN(TestMainWindowReports)
#include "tst_mainwindow_reports.moc"
