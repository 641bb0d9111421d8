// Reports for pages nobody sees. The store takes every report; a page out of
// view (another page of its container in front, or its container not the
// window's page) leaves its widgets and its container's chart as they are,
// and shows what the store holds once the user gets back to it. The page in
// view takes a report at once, and a dialog opened from a page goes on
// hearing that page's reports while the page is out of view. Through the
// main window's dispatcher with the console's own payloads; and the page
// machinery on its own, shown again by its stack without a load.
#include "tst_mainwindow_common.h"

#include "SlaveFile/slaveA_mainview.h"
#include "SlaveFile/slaveA_selectview.h"
#include "SlaveFile/slaveB_mainview.h"
#include "SlaveFile/slaveB_selectview.h"
#include "SlaveFile/slavesend.h"
#include "buspage.h"
#include "buildcodes.h"
#include "chartview.h"
#include "dslider.h"
#include "inputview.h"
#include "mainview.h"
#include "outputview.h"
#include "replydispatcher.h"
#define SLAVE_SEND_FORM_HEADER "ui_slave_send.h"
#include SLAVE_SEND_FORM_HEADER

#include <QAbstractSlider>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QStackedLayout>

using namespace MainWindowTest;

namespace {

enum View { ConsoleChannel1, ChannelOverview, UnitAChannel1, UnitAOverview, UnitBChannel1 };

constexpr int Band = 2;       // the band every report moves
constexpr int StoredGain = 120;
constexpr int ReportedGain = 80;
constexpr int ReportedQ = 30;
constexpr int ReportedHz = 1000;

// Band `Band` of channel 1: the console's own report, or unit A's wrapped one.
QByteArray bandReport(int side)
{
    QByteArray p = QByteArray::fromHex("0900");
    p += char(Band);
    p += char(ReportedGain);
    p += char(ReportedQ);
    p += char(ReportedHz >> 8);
    p += char(ReportedHz & 0xFF);
    return side == 0 ? p : QByteArray::fromHex("e201") + p;
}

int32_t *channel1(int side) { return side == 0 ? channelTable[0].w : Store::unitChannel(1, unitInputItem)->w; }

QAbstractSlider *bandSlider(QWidget *page, int band)
{
    if (auto *bus = qobject_cast<BusPage *>(page))
        return bus->BandGainSlider(band);
    return page->findChild<QAbstractSlider *>(QStringLiteral("horizontalSlider_DB%1").arg(band + 1));
}
QLineEdit *bandGainEdit(QWidget *page, int band)
{
    if (auto *bus = qobject_cast<BusPage *>(page))
        return bus->BandGainEdit(band);
    return page->findChild<QLineEdit *>(QStringLiteral("lineEdit_EQ_DB%1").arg(band + 1));
}

QString gainText(int index) { return QString::number(double(AllData::gainIndexToDb(index)), 'f', 1); }

}  // namespace

class TestPagesInView : public QObject {
    Q_OBJECT
    Environment env;

    MainWindow *unitsPresent()
    {
        MainWindow *w = env.window(Store::K32);
        w->resize(1400, 900);
        w->replyDispatcher()->setConnected(true);
        unitsBack(w);
        return w;
    }
    static void unitsBack(MainWindow *w)
    {
        ReplyDispatcher *d = w->replyDispatcher();
        d->dispatch(meterFrame(Store::K32, true, true));
        d->setUnitNotLoaded(1, false);
        d->setUnitNotLoaded(2, false);
    }

    // Gets to `view` the way the user does from where the window is.
    static void go(MainWindow *w, int view)
    {
        switch (view) {
        case ConsoleChannel1:
            if (unitMode != 0) {
                // Only a shown unit going away brings the console page back,
                // showing the selected item (channel 1).
                w->replyDispatcher()->dispatch(meterFrame(Store::K32, false, false));
                unitsBack(w);
            } else {
                QVERIFY(QMetaObject::invokeMethod(w, "enterInterface", Q_ARG(int, 0)));
            }
            QCOMPARE(w->shownPage(), w->findChild<MainView *>());
            break;
        case ChannelOverview:
            QVERIFY(QMetaObject::invokeMethod(w, "enterSelectWindow"));
            break;
        case UnitAOverview:
            QVERIFY(QMetaObject::invokeMethod(w, "enterSlaveWindow"));
            QCOMPARE(w->shownPage(), w->findChild<SlaveAselectview *>());
            break;
        case UnitAChannel1:
        case UnitBChannel1: {
            // The unit's menu entry: from the console page straight to the
            // unit's channel 1, from anywhere else to its overview, whose
            // channel 1 enters it.
            const bool a = view == UnitAChannel1;
            SlaveSelectViewBase *overview = a ? static_cast<SlaveSelectViewBase *>(w->findChild<SlaveAselectview *>())
                                              : w->findChild<SlaveBselectview *>();
            w->findChild<QAction *>(QLatin1String(a ? "actionUnitA" : "actionUnitB"))->trigger();
            if (w->shownPage() == overview)
                overview->all_Button_enter_slot(0);
            QCOMPARE(w->shownPage(), a ? static_cast<QWidget *>(w->findChild<SlaveAmainview *>())
                                       : static_cast<QWidget *>(w->findChild<SlaveBmainview *>()));
            break;
        }
        }
    }

private slots:
    void init() { env.setUp(); }
    void cleanup()
    {
        env.dropWindows();
        env.tearDown();
    }

    void reportWaitsForPage_data();
    void reportWaitsForPage();
    void dialogOfHiddenPageHearsReports();
    void pageOutOfViewReloadsWhenShown_data();
    void pageOutOfViewReloadsWhenShown();
};

void TestPagesInView::reportWaitsForPage_data()
{
    QTest::addColumn<int>("side");   // 0 the console, 1 unit A
    QTest::addColumn<int>("front");  // in view when the report comes
    QTest::newRow("console, channel 1 in view") << 0 << int(ConsoleChannel1);
    QTest::newRow("console, channel overview in front") << 0 << int(ChannelOverview);
    QTest::newRow("console, unit A channel 1 in front") << 0 << int(UnitAChannel1);
    QTest::newRow("unit A, unit A channel 1 in view") << 1 << int(UnitAChannel1);
    QTest::newRow("unit A, unit A overview in front") << 1 << int(UnitAOverview);
    QTest::newRow("unit A, unit B channel 1 in front") << 1 << int(UnitBChannel1);
}

// Channel 1's page (of the report's side) was shown first and shows the
// stored band; then `front` is put in view and the report comes.
void TestPagesInView::reportWaitsForPage()
{
    QFETCH(int, side);
    QFETCH(int, front);
    MainWindow *w = unitsPresent();
    auto *mainView = w->findChild<MainView *>();
    auto *containerA = w->findChild<SlaveAmainview *>();
    QVERIFY(mainView && containerA);
    channel1(side)[ChannelWord::EqGain + Band] = StoredGain;

    const int pageView = side == 0 ? ConsoleChannel1 : UnitAChannel1;
    go(w, pageView);
    QWidget *page = side == 0 ? mainView->currentPage() : containerA->currentPage();
    Chartview *chart = side == 0 ? mainView->chart() : containerA->chart();
    QCOMPARE(bandSlider(page, Band)->value(), StoredGain);
    go(w, front);
    chart->setSelectedBand(0);
    const EqCurveParams before = chart->params();
    const QString textBefore = bandGainEdit(page, Band)->text();

    w->replyDispatcher()->dispatch(bandReport(side));

    QCOMPARE(int(channel1(side)[ChannelWord::EqGain + Band]), ReportedGain);
    const float reportedDb = AllData::gainIndexToDb(ReportedGain);
    if (front == pageView) {
        QCOMPARE(bandSlider(page, Band)->value(), ReportedGain);
        QCOMPARE(chart->params().gain[Band], reportedDb);
        QCOMPARE(Chartview::selectedBand(), Band);
        return;
    }
    // Out of view: not a widget of the page, not its chart, not the shared band selection.
    QCOMPARE(bandSlider(page, Band)->value(), StoredGain);
    QCOMPARE(bandGainEdit(page, Band)->text(), textBefore);
    QCOMPARE(chart->params().gain[Band], before.gain[Band]);
    QCOMPARE(chart->params().freq[Band], before.freq[Band]);
    QCOMPARE(Chartview::selectedBand(), 0);

    // Back on the page: it shows the store.
    go(w, pageView);
    QCOMPARE(side == 0 ? mainView->currentPage() : containerA->currentPage(), page);
    QCOMPARE(bandSlider(page, Band)->value(), ReportedGain);
    QCOMPARE(bandGainEdit(page, Band)->text(), gainText(ReportedGain));
    QCOMPARE(chart->params().gain[Band], reportedDb);
    QCOMPARE(chart->params().q[Band], ReportedQ / 10.0f);
    QCOMPARE(chart->params().freq[Band], float(ReportedHz));
}

// Unit A's send dialog, opened from its channel 1 page, stays up while unit
// B is put in view: a report of unit A's effect send reaches it.
void TestPagesInView::dialogOfHiddenPageHearsReports()
{
    MainWindow *w = unitsPresent();
    go(w, UnitAChannel1);
    QWidget *page = w->findChild<SlaveAmainview *>()->currentPage();
    SlaveSendBase *dialog = nullptr;
    for (auto *d : page->findChildren<SlaveSendBase *>())
        if (d->unit() == 1)
            dialog = d;
    QVERIFY(dialog);
    dialog->show();
    go(w, UnitBChannel1);
    QVERIFY(dialog->isVisible());
    QVERIFY(!page->isVisible());

    // 3D: channel 1, effect 1, unit byte 0 (unit A), level 0x50.
    w->replyDispatcher()->dispatch(QByteArray::fromHex("e2013d00000050"));

    QCOMPARE(int(Store::unitChannel(1, unitInputItem)->w[ChannelWord::FxSend]), 0x50);
    QCOMPARE(dialog->form()->horizontalSlider_EFF1_VOL_SEND->value(), 0x50);
    dialog->hide();
}

void TestPagesInView::pageOutOfViewReloadsWhenShown_data()
{
    QTest::addColumn<bool>("bus");
    QTest::newRow("input page") << false;
    QTest::newRow("bus page") << true;
}

// A page in a stack behind another page: its report is stored, and the page
// shows it when the stack brings it to the front, without a load.
void TestPagesInView::pageOutOfViewReloadsWhenShown()
{
    QFETCH(bool, bus);
    StoreFixture::reset(Store::K32);
    RecordingUiServices services;
    ScopedUiServices scope(&services);
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    auto *chart = new Chartview(&host);
    chart->setMinimumHeight(150);
    layout->addWidget(chart);
    auto *area = new QWidget(&host);
    layout->addWidget(area);
    auto *stack = new QStackedLayout(area);
    QWidget *page = bus ? static_cast<QWidget *>(new OutputView(chart, area)) : new InputView(chart, area);
    auto *other = new QWidget(area);
    stack->addWidget(page);
    stack->addWidget(other);
    host.resize(1200, 700);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    const int item = bus ? Store::firstAuxItem() : 3;
    int32_t *w = bus ? Store::output(item)->w : Store::channel(item)->w;
    const int gainWord = bus ? int(OutputWord::EqGain) : int(ChannelWord::EqGain);
    w[gainWord + Band] = StoredGain;
    selectedItem = item;
    if (bus)
        static_cast<OutputView *>(page)->LoadChannel(item);
    else
        static_cast<InputView *>(page)->LoadChannel(item);
    QCOMPARE(bandSlider(page, Band)->value(), StoredGain);
    stack->setCurrentWidget(other);
    chart->setSelectedBand(0);
    const EqCurveParams before = chart->params();

    w[gainWord + Band] = ReportedGain;
    QVERIFY(QMetaObject::invokeMethod(page, "setSynchronized", Q_ARG(int, ParamId::EqBand), Q_ARG(int, item),
                                      Q_ARG(int, Band), Q_ARG(int, 0), Q_ARG(int, 0), Q_ARG(int, 0),
                                      Q_ARG(int, 0)));
    QCOMPARE(bandSlider(page, Band)->value(), StoredGain);
    QCOMPARE(chart->params().gain[Band], before.gain[Band]);
    QCOMPARE(Chartview::selectedBand(), 0);

    stack->setCurrentWidget(page);
    QCOMPARE(bandSlider(page, Band)->value(), ReportedGain);
    QCOMPARE(bandGainEdit(page, Band)->text(), gainText(ReportedGain));
    QCOMPARE(chart->params().gain[Band], AllData::gainIndexToDb(ReportedGain));
}

QTEST_MAIN(TestPagesInView)
#include "tst_pagesinview.moc"
