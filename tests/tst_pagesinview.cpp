// Reports for pages nobody sees. The store takes every report; a page out of
// view (another page of its container in front, or its container not the
// window's page) leaves its widgets and its container's chart as they are,
// and shows what the store holds once the user gets back to it. The page in
// view takes a report at once, and a dialog opened from a page goes on
// hearing that page's reports while the page is out of view. Through the
// main window's dispatcher with the console's own payloads; and the page
// machinery on its own, shown again by its stack without a load. Every kind
// of detail page, hidden in every way and shown again by its show event
// alone or the user's way, looks as a fresh load of the same store.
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
#include "eqblocktesting.h"
#include "inputview.h"
#include "mainview.h"
#include "outputview.h"
#include "pagelooks.h"
#include "replydispatcher.h"
#define SLAVE_SEND_FORM_HEADER "ui_slave_send.h"
#include SLAVE_SEND_FORM_HEADER

#include <QAbstractSlider>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QStackedLayout>
#include <QTranslator>

using namespace MainWindowTest;
using namespace EqBlockTesting;

namespace {

enum View { ConsoleChannel1, ChannelOverview, UnitAChannel1, UnitADigital, UnitAOverview, UnitBChannel1 };

constexpr int Band = 2;       // the band every report moves
constexpr int StoredGain = 120;
constexpr int ReportedGain = 80;
constexpr int ReportedQ = 30;
constexpr int ReportedHz = 1000;

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v & 0xFF));
    return b;
}

// Band `Band` of `item` (channel 1 unless named): the console's own report,
// or unit A's wrapped one.
QByteArray bandReport(int side, int item = 0)
{
    const QByteArray p = bytes({ParamId::EqBand, item, Band, ReportedGain, ReportedQ, ReportedHz >> 8, ReportedHz});
    return side == 0 ? p : bytes({MsgByte::Unit, 1}) + p;
}

// The record of `item`: the console's, or unit A's.
int32_t *channelOf(int side, int item)
{
    return side == 0 ? channelTable[item].w : Store::unitChannel(1, item)->w;
}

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

// ---- Hidden pages of every kind ------------------------------------------------

// The detail pages: the console's six kinds, then unit A's input, digital, output and effects pages.
enum PageKind { Mono, Stereo, Digital, FxReturn, Aux, Main, UnitInput, UnitDigital, UnitOutput, UnitFx };
// What the console reports while the page is hidden (or nothing: the page
// is only hidden and shown again). The fader block names no detail page's
// item.
enum Report { NoReport, BandReport, BlockReport, ItemReset, PartnerReset, LanguageChange, FaderBlock };
// What hides the page: the other side of its own container, the overview in
// front of its container, or the other side of the window (a unit's container
// before a console page, the console's before a unit page).
enum Hider { OtherSide, Overview, OtherContainer };
enum Way { ShowEventAlone, UsersWay };

bool onUnit(int kind) { return kind >= UnitInput; }
bool outputSide(int kind) { return kind == Aux || kind == Main || kind == UnitOutput; }

// The item each kind shows, with the words of its record.
Target targetOf(int kind)
{
    switch (kind) {
    case Mono: return {0, Store::channel(0)->w, &ChannelMap, 5};
    case Stereo: return {stereo1Item, Store::channel(stereo1Item)->w, &ChannelMap, 5};
    case Digital: return {digitalItem, Store::channel(digitalItem)->w, &ChannelMap, 5};
    case FxReturn: return {fx1Item, Store::fxReturn(fx1Item)->w, &FxMap, 5};
    case Aux: return {Store::firstAuxItem(), Store::output(Store::firstAuxItem())->w, &OutputMap, 15};
    case Main: return {mainItem, Store::output(mainItem)->w, &OutputMap, 31};
    case UnitInput: return {unitInputItem, Store::unitChannel(1, unitInputItem)->w, &ChannelMap, 5};
    case UnitDigital: return {unitDigitalItem, Store::unitChannel(1, unitDigitalItem)->w, &ChannelMap, 5};
    case UnitOutput: return {unitOutputItem[0], Store::unitOutput(1, unitOutputItem[0])->w, &OutputMap, 11};
    default: return {unitFx1Item, Store::unitFxReturn(1, unitFx1Item)->w, &FxMap, 5};
    }
}
// Every fader at one value: the console's block (the items to MAIN, then
// the DCA groups), or unit A's (its items to its last output).
QByteArray faderBlock(bool unit)
{
    QByteArray p = unit ? bytes({MsgByte::Unit, 1, MsgByte::Bulk, 1, 0}) : bytes({MsgByte::Bulk, 1, 0});
    const int faders = unit ? unitLastOutputItem + 1 : mainItem + 1 + StoreSize::Dcas;
    return p + QByteArray(faders, char(33));
}

// Channel 2, linked to channel 1 for the partner's reset.
Target partnerTarget() { return {1, Store::channel(1)->w, &ChannelMap, 5}; }

// The item the other side of the page's container is given.
int otherSideItem(int kind)
{
    if (onUnit(kind))
        return outputSide(kind) ? unitInputItem + 2 : unitOutputItem[1];
    return outputSide(kind) ? 2 : Store::firstAuxItem() + 1;
}

// The block the console reports, and what the record holds before: every
// value differs from the block's and from the built-in EQ.
const Block ReportedBlock{1, 437, 9000, 4, 1, EqShelfShape, EqShelfShape};
void writeBefore(const Target &t)
{
    writeBlock(t, before(ReportedBlock));
    for (int b = 0; b < t.bands; ++b) {
        t.w[t.map->gain + b] = 150 + 3 * b;
        t.w[t.map->q + b] = 25 + b % 5;
        t.w[t.map->freq + b] = 300 + 40 * b;
    }
}

}  // namespace

class TestPagesInView : public QObject {
    Q_OBJECT
    Environment env;

    // The window the table of hidden pages keeps from row to row, of model keptModel.
    MainWindow *kept = nullptr;
    int keptModel = -1;
    QTranslator translator;

    void dropKept()
    {
        env.dropWindows();
        kept = nullptr;
        QCoreApplication::removeTranslator(&translator);
    }

    MainWindow *unitsPresent()
    {
        dropKept();
        MainWindow *w = env.window(Store::K32);
        w->resize(1400, 900);
        w->replyDispatcher()->setConnected(true);
        unitsBack(w);
        return w;
    }
    static void unitsBack(MainWindow *w)
    {
        ReplyDispatcher *d = w->replyDispatcher();
        d->dispatch(meterFrame(modelIndex, true, true));
        d->setUnitNotLoaded(1, false);
        d->setUnitNotLoaded(2, false);
    }
    // Only a shown unit going away brings the console page back, showing
    // the selected item.
    static void returnToConsole(MainWindow *w)
    {
        w->replyDispatcher()->dispatch(meterFrame(modelIndex, false, false));
        unitsBack(w);
    }
    static void select(MainWindow *w, int item)
    {
        QVERIFY(QMetaObject::invokeMethod(w, "enterInterface", Q_ARG(int, item)));
    }

    // Gets to `view` the way the user does from where the window is.
    static void go(MainWindow *w, int view)
    {
        switch (view) {
        case ConsoleChannel1:
            if (unitMode != 0)
                returnToConsole(w);  // the selected item is channel 1
            else
                select(w, 0);
            QCOMPARE(w->shownPage(), w->findChild<MainView *>());
            break;
        case ChannelOverview:
            QVERIFY(QMetaObject::invokeMethod(w, "enterSelectWindow"));
            break;
        case UnitADigital:
            go(w, UnitAChannel1);
            select(w, unitDigitalItem);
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

    // ---- The table of hidden pages ---------------------------------------------

    // A window of `model` in `kept`: the one kept from the row before, or a new one.
    void keepWindow(int model)
    {
        if (kept && keptModel == model)
            return;
        dropKept();
        kept = env.window(model);
        keptModel = model;
        kept->resize(1400, 900);
        QVERIFY2(translator.load(QStringLiteral(":/translations/ch.qm")), "the Chinese catalogue");
        QCoreApplication::installTranslator(&translator);
        kept->setTranslator(&translator, 0);
        kept->replyDispatcher()->setConnected(true);
        unitsBack(kept);
    }
    static void enterUnitA(MainWindow *w) { w->findChild<QAction *>(QStringLiteral("actionUnitA"))->trigger(); }
    static void switchLanguage(MainWindow *w, bool english)
    {
        w->findChild<QAction *>(english ? QStringLiteral("actionEnglish") : QStringLiteral("actionChinese"))->trigger();
        // The catalogue's change reaches the application, which passes it on to every window.
        for (int pass = 0; pass < 2; ++pass)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    static PageContainer *containerOf(MainWindow *w, int kind)
    {
        if (onUnit(kind))
            return w->findChild<SlaveAmainview *>();
        return w->findChild<MainView *>();
    }
    static QWidget *pageOf(MainWindow *w, int kind)
    {
        const int item = targetOf(kind).item;
        if (onUnit(kind))
            return w->findChild<SlaveAmainview *>()->page(SlaveMainViewBase::pageKindOf(item));
        return w->findChild<MainView *>()->page(MainView::pageKindOf(item));
    }
    static Chartview *chartOf(MainWindow *w, int kind)
    {
        if (onUnit(kind))
            return w->findChild<SlaveAmainview *>()->chart();
        return w->findChild<MainView *>()->chart();
    }
    // The page and its container's chart; with `strips` the container's
    // strips around the page area.
    static QStringList looksOf(MainWindow *w, int kind, bool strips)
    {
        QStringList out;
        QWidget *page = pageOf(w, kind);
        PageLooks::addLooks(out, page);
        if (strips)
            PageLooks::addLooks(out, containerOf(w, kind), page->parentWidget());
        PageLooks::addChart(out, chartOf(w, kind));
        return out;
    }
    // The page of `kind` loaded anew, as the user gets to it from anywhere.
    static void freshLoad(MainWindow *w, int kind)
    {
        if (onUnit(kind) && unitMode != 1) {
            enterUnitA(w);
        } else if (!onUnit(kind) && unitMode != 0) {
            // Unit A's page first: only a unit shown going away brings the console back.
            enterUnitA(w);
            returnToConsole(w);
        }
        select(w, targetOf(kind).item);
        QCOMPARE(w->shownPage(), static_cast<QWidget *>(containerOf(w, kind)));
        QVERIFY(pageOf(w, kind)->isVisibleTo(w));
    }
    static void hide(MainWindow *w, int kind, int hider)
    {
        switch (hider) {
        case OtherSide:
            select(w, otherSideItem(kind));
            break;
        case Overview:
            QVERIFY(QMetaObject::invokeMethod(w, onUnit(kind) ? "enterSlaveWindow" : "enterSelectWindow"));
            break;
        default:
            if (onUnit(kind))
                returnToConsole(w);
            else
                enterUnitA(w);
            break;
        }
        QVERIFY(!pageOf(w, kind)->isVisibleTo(w));
    }
    static void deliver(MainWindow *w, int kind, int report)
    {
        ReplyDispatcher *d = w->replyDispatcher();
        const Target t = targetOf(kind);
        switch (report) {
        case BandReport:
            d->dispatch(bandReport(onUnit(kind) ? 1 : 0, t.item));
            break;
        case BlockReport:
            if (!onUnit(kind)) {
                d->dispatch(blockPayload(t, ReportedBlock));
                break;
            }
            // No unit message carries the block: stored, and reported on the units' road.
            writeBlock(t, ReportedBlock);
            emit d->unitSynchronized(1, MsgByte::Bulk, t.item, MsgByte::BulkFxMode, 0, 0, 0, 0);
            break;
        case ItemReset:
            d->dispatch(bytes({MsgByte::EqReset, t.item}));
            break;
        case PartnerReset:
            d->dispatch(bytes({MsgByte::EqReset, partnerTarget().item}));
            break;
        case LanguageChange:
            switchLanguage(w, true);
            break;
        case FaderBlock:
            d->dispatch(faderBlock(onUnit(kind)));
            break;
        default:
            break;
        }
    }
    static void showAgain(MainWindow *w, int kind, int hider, int way)
    {
        QWidget *page = pageOf(w, kind);
        PageContainer *container = containerOf(w, kind);
        if (way == ShowEventAlone) {
            w->findChild<QStackedLayout *>(QStringLiteral("pageStack"))->setCurrentWidget(container);
            static_cast<QStackedLayout *>(page->parentWidget()->layout())->setCurrentWidget(page);
        } else if (hider == OtherSide) {
            container
                ->findChild<QAbstractButton *>(outputSide(kind) ? QStringLiteral("toolButton_Output_enter")
                                                                : QStringLiteral("toolButton_Input_enter"))
                ->click();
        } else if (hider == Overview) {
            select(w, targetOf(kind).item);
        } else {
            if (onUnit(kind))
                enterUnitA(w);
            else
                returnToConsole(w);
            // Either shows the selected item; another item's page is chosen next.
            if (selectedItem != targetOf(kind).item)
                select(w, targetOf(kind).item);
        }
        QVERIFY(page->isVisibleTo(w));
    }

private slots:
    void init() { env.setUp(); }
    void cleanup()
    {
        env.dropWindows(kept);
        env.tearDown();
    }
    void cleanupTestCase() { dropKept(); }

    void reportWaitsForPage_data();
    void reportWaitsForPage();
    void dialogOfHiddenPageHearsReports();
    void pageOutOfViewReloadsWhenShown_data();
    void pageOutOfViewReloadsWhenShown();
    void hiddenPageShowsStore_data();
    void hiddenPageShowsStore();
    void unitDigitalReportInView_data();
    void unitDigitalReportInView();
    void effectDataWaitsForPage_data();
    void effectDataWaitsForPage();
};

void TestPagesInView::reportWaitsForPage_data()
{
    QTest::addColumn<int>("side");      // 0 the console, 1 unit A
    QTest::addColumn<int>("pageView");  // the page of the reported item
    QTest::addColumn<int>("front");     // in view when the report comes
    QTest::newRow("console, channel 1 in view") << 0 << int(ConsoleChannel1) << int(ConsoleChannel1);
    QTest::newRow("console, channel overview in front") << 0 << int(ConsoleChannel1) << int(ChannelOverview);
    QTest::newRow("console, unit A channel 1 in front") << 0 << int(ConsoleChannel1) << int(UnitAChannel1);
    QTest::newRow("unit A, unit A channel 1 in view") << 1 << int(UnitAChannel1) << int(UnitAChannel1);
    QTest::newRow("unit A, unit A overview in front") << 1 << int(UnitAChannel1) << int(UnitAOverview);
    QTest::newRow("unit A, unit B channel 1 in front") << 1 << int(UnitAChannel1) << int(UnitBChannel1);
    QTest::newRow("unit A digital, in view") << 1 << int(UnitADigital) << int(UnitADigital);
    QTest::newRow("unit A digital, unit A channel 1 in front") << 1 << int(UnitADigital) << int(UnitAChannel1);
    QTest::newRow("unit A digital, unit A overview in front") << 1 << int(UnitADigital) << int(UnitAOverview);
    QTest::newRow("unit A digital, unit B channel 1 in front") << 1 << int(UnitADigital) << int(UnitBChannel1);
}

// The page of the reported item (channel 1 or unit A's digital input, on the
// report's side) was shown first and shows the stored band; then `front` is
// put in view and the report comes.
void TestPagesInView::reportWaitsForPage()
{
    QFETCH(int, side);
    QFETCH(int, pageView);
    QFETCH(int, front);
    MainWindow *w = unitsPresent();
    auto *mainView = w->findChild<MainView *>();
    auto *containerA = w->findChild<SlaveAmainview *>();
    QVERIFY(mainView && containerA);
    const int item = pageView == UnitADigital ? unitDigitalItem : 0;
    int32_t *record = channelOf(side, item);
    record[ChannelWord::EqGain + Band] = StoredGain;

    go(w, pageView);
    QWidget *page = side == 0 ? mainView->currentPage() : containerA->currentPage();
    Chartview *chart = side == 0 ? mainView->chart() : containerA->chart();
    QCOMPARE(bandSlider(page, Band)->value(), StoredGain);
    go(w, front);
    chart->setSelectedBand(0);
    const EqCurveParams before = chart->params();
    const QString textBefore = bandGainEdit(page, Band)->text();

    w->replyDispatcher()->dispatch(bandReport(side, item));

    QCOMPARE(int(record[ChannelWord::EqGain + Band]), ReportedGain);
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

void TestPagesInView::hiddenPageShowsStore_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("report");
    QTest::addColumn<int>("hider");
    QTest::addColumn<int>("way");
    static const char *const kinds[] = {"mono",       "stereo",       "digital",     "effects return",
                                        "AUX",        "MAIN",         "unit input",  "unit digital",
                                        "unit output", "unit effects"};
    static const char *const reports[] = {"nothing reported", "band",           "filter+EQ block",
                                          "EQ reset",         "partner's reset", "language change",
                                          "fader block"};
    static const char *const hiders[] = {"behind the other side", "behind the overview", "behind the other container"};
    static const char *const ways[] = {"its show event alone", "the user's way"};
    for (int model : {int(Store::K32), int(Store::K20)}) {
        for (int kind = Mono; kind <= UnitFx; ++kind) {
            for (int report = NoReport; report <= FaderBlock; ++report) {
                // The units report no reset; only mono inputs are linked.
                if ((report == ItemReset && onUnit(kind)) || (report == PartnerReset && kind != Mono))
                    continue;
                for (int hider = OtherSide; hider <= OtherContainer; ++hider)
                    for (int way = ShowEventAlone; way <= UsersWay; ++way)
                        QTest::addRow("%s %s, %s %s, shown by %s", modelName(model), kinds[kind], reports[report],
                                      hiders[hider], ways[way])
                            << model << kind << report << hider << way;
            }
        }
    }
}

// The page shows its item, is hidden, the report comes, and the page is
// shown again: it and its container's chart look as a fresh load of the same
// store, and (after a report of its item) not as before. Shown by the user's
// way also its container's strips. Behind the other side, whose curve the
// shared chart then shows, a page shown by its show event alone or by an
// enter button that only brought it to the front would keep that curve.
void TestPagesInView::hiddenPageShowsStore()
{
    QFETCH(int, model);
    QFETCH(int, kind);
    QFETCH(int, report);
    QFETCH(int, hider);
    QFETCH(int, way);
    keepWindow(model);
    QVERIFY(kept);
    MainWindow *w = kept;
    ReplyDispatcher *d = w->replyDispatcher();
    // Every row starts in Chinese with no mono input linked.
    switchLanguage(w, false);
    d->dispatch(bytes({MsgByte::LinkMode, linkMode}));
    const Target t = targetOf(kind);
    if (report == PartnerReset) {
        d->dispatch(bytes({MsgByte::StereoLink, t.item, partnerTarget().item}));
        writeBefore(partnerTarget());
    }
    writeBefore(t);
    freshLoad(w, kind);
    if (QTest::currentTestFailed())
        return;
    const bool strips = way == UsersWay;
    const QStringList before = looksOf(w, kind, strips);

    hide(w, kind, hider);
    deliver(w, kind, report);
    showAgain(w, kind, hider, way);
    if (QTest::currentTestFailed())
        return;
    const QStringList shown = looksOf(w, kind, strips);
    freshLoad(w, kind);
    const QStringList loaded = looksOf(w, kind, strips);

    if (report != NoReport && report != FaderBlock)
        QVERIFY2(loaded != before, "the report changes what the page shows");
    const QString difference = PageLooks::firstDifference(shown, loaded);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestPagesInView::unitDigitalReportInView_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QByteArray>("setup");   // what the unit reported before the page was shown
    QTest::addColumn<QByteArray>("report");  // and reports while it is in view
    const int D = unitDigitalItem;
    const int On = 127;
    const struct {
        const char *name;
        QByteArray setup, report;
    } kinds[] = {
        {"low cut frequency", bytes({ParamId::LowCutFreq, D, 0, 100}), bytes({ParamId::LowCutFreq, D, 0x01, 0xF4})},
        {"high cut frequency", bytes({ParamId::HighCutFreq, D, 0x3A, 0x98}),
         bytes({ParamId::HighCutFreq, D, 0x1F, 0x40})},
        {"low cut type", bytes({ParamId::LowCutType, D, 1}), bytes({ParamId::LowCutType, D, 4})},
        {"high cut type", bytes({ParamId::HighCutType, D, 4}), bytes({ParamId::HighCutType, D, 1})},
        {"EQ switch", bytes({ParamId::EqOn, D, 0}), bytes({ParamId::EqOn, D, On})},
        {"band 1", bytes({ParamId::EqBand, D, 0, 200, 40, 0x01, 0x2C}),
         bytes({ParamId::EqBand, D, 0, 30, 80, 0x00, 0x64})},
        {"band 5", bytes({ParamId::EqBand, D, 4, 150, 15, 0x3A, 0x98}),
         bytes({ParamId::EqBand, D, 4, 90, 60, 0x13, 0x88})},
        {"compressor switch", bytes({ParamId::DynamicsOn, D, On}), bytes({ParamId::DynamicsOn, D, 0})},
        {"compressor", bytes({ParamId::Dynamics, D, 60, 99, 1, 1, 0, 0}),
         bytes({ParamId::Dynamics, D, 20, 40, 30, 50, 0, 0})},
        {"band 1 shape", bytes({ParamId::BandShape, D, 0, 0}), bytes({ParamId::BandShape, D, 0, EqShelfShape})},
        {"band 5 shape", bytes({ParamId::BandShape, D, 1, EqShelfShape}), bytes({ParamId::BandShape, D, 1, 0})},
        {"OUT1 on", bytes({ParamId::OutAssign, D, 0, 0}), bytes({ParamId::OutAssign, D, 0, On})},
        {"OUT8 off", bytes({ParamId::OutAssign, D, 7, On}), bytes({ParamId::OutAssign, D, 7, 0})},
    };
    for (int model : {int(Store::K32), int(Store::K20)})
        for (int unit : {1, 2})
            for (const auto &k : kinds)
                QTest::addRow("%s unit %s: %s", modelName(model), unit == 1 ? "A" : "B", k.name)
                    << model << unit << k.setup << k.report;
}

// The unit's digital input page in view takes every report of its item at
// once: it, its container's strips and the chart look as a fresh load of the
// same store, and not as before the report.
void TestPagesInView::unitDigitalReportInView()
{
    QFETCH(int, model);
    QFETCH(int, unit);
    QFETCH(QByteArray, setup);
    QFETCH(QByteArray, report);
    keepWindow(model);
    QVERIFY(kept);
    MainWindow *w = kept;
    ReplyDispatcher *d = w->replyDispatcher();
    switchLanguage(w, false);
    go(w, unit == 1 ? UnitAChannel1 : UnitBChannel1);
    auto *container = unit == 1 ? static_cast<SlaveMainViewBase *>(w->findChild<SlaveAmainview *>())
                                : w->findChild<SlaveBmainview *>();
    const QByteArray wrap = bytes({MsgByte::Unit, unit});
    d->dispatch(wrap + setup);
    select(w, unitDigitalItem);
    QWidget *page = container->currentPage();
    QCOMPARE(page, container->page(SlaveMainViewBase::DigitalPage));
    QVERIFY(page->isVisibleTo(w));
    auto looks = [&] {
        QStringList out;
        PageLooks::addLooks(out, page);
        PageLooks::addLooks(out, container, page->parentWidget());
        PageLooks::addChart(out, container->chart());
        return out;
    };
    const QStringList before = looks();

    d->dispatch(wrap + report);
    const QStringList after = looks();
    select(w, unitDigitalItem);
    const QStringList loaded = looks();

    QVERIFY2(loaded != before, "the report changes what the page shows");
    const QString difference = PageLooks::firstDifference(after, loaded);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestPagesInView::effectDataWaitsForPage_data()
{
    QTest::addColumn<bool>("unitB");
    QTest::newRow("console effects 1") << false;
    QTest::newRow("unit B effects 1") << true;
}

// The effect data of a return (F2 A0, one block) names no page: the effects
// page in view shows it at once, one out of view does nothing and shows the
// store when it is shown again.
void TestPagesInView::effectDataWaitsForPage()
{
    QFETCH(bool, unitB);
    MainWindow *w = unitsPresent();
    const int item = unitB ? unitFx1Item : fx1Item;  // items 17 and 18 name unit B's returns on K32
    FxReturnRecord *fx = unitB ? Store::unitFxReturn(2, item) : Store::fxReturn(item);
    QVERIFY(fx);
    fx->byte(FxByte::blockOnByte[0]) = 0;
    auto showPage = [&] {
        if (unitB)
            go(w, UnitBChannel1);
        select(w, item);
    };
    showPage();
    auto currentPage = [w, unitB] {
        return unitB ? w->findChild<SlaveBmainview *>()->currentPage() : w->findChild<MainView *>()->currentPage();
    };
    QWidget *page = currentPage();
    QVERIFY(page->isVisible());
    // Block 1 switched on, its type and parameters as stored.
    QByteArray report = bytes({MsgByte::Bulk, MsgByte::BulkFxData, item, 1, fx->byte(FxByte::BlockType)});
    report.append(char(127));
    for (int i = 1; i < FxByte::blockByteCount[0]; ++i)
        report.append(char(fx->byte(FxByte::blockOnByte[0] + i)));

    go(w, ChannelOverview);
    QVERIFY(!page->isVisible());
    QStringList before;
    PageLooks::addLooks(before, page);
    w->replyDispatcher()->dispatch(report);
    QCOMPARE(int(fx->byte(FxByte::blockOnByte[0])), 127);
    QStringList hidden;
    PageLooks::addLooks(hidden, page);
    QVERIFY2(PageLooks::firstDifference(hidden, before).isEmpty(), "a hidden page did work for the report");

    showPage();
    QCOMPARE(currentPage(), page);
    QStringList shown;
    PageLooks::addLooks(shown, page);
    QVERIFY(shown != before);
    qobject_cast<InputPageBase *>(page)->LoadChannel(item);
    QStringList loaded;
    PageLooks::addLooks(loaded, page);
    const QString difference = PageLooks::firstDifference(shown, loaded);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_MAIN(TestPagesInView)
#include "tst_pagesinview.moc"
