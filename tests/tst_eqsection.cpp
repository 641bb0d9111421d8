// The console's filter+EQ block shown whole on every EQ page: after the block
// the page's EQ switch, cut read-outs, sliders and combos, band-shape buttons
// and band widgets, and the shared chart, all show what the store holds. The
// console's pages get the block through the dispatcher and the main window;
// the unit pages at their report slot. One cut type reported alone shows on
// the combo and the chart of every page. Also: a language change marks the
// shared chart's EQ bypass from the page on show only.
#include "tst_mainwindow_common.h"

#include "SlaveFile/slaveA_mainview.h"
#include "buildcodes.h"
#include "chartview.h"
#include "inputsheets.h"
#include "eqblocktesting.h"
#include "mainview.h"
#include "replydispatcher.h"

#include <QAbstractSlider>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

using namespace MainWindowTest;
using namespace EqBlockTesting;

namespace {

enum Kind { Mono, Stereo, Digital, Fx, Aux, Main, UnitInput, UnitDigital, UnitFx, UnitOutput };

bool isUnit(int kind) { return kind >= UnitInput; }

Target targetOf(int kind)
{
    switch (kind) {
    case Mono: return {3, Store::channel(3)->w, &ChannelMap, 5};
    case Stereo: return {stereo1Item, Store::channel(stereo1Item)->w, &ChannelMap, 5};
    case Digital: return {digitalItem, Store::channel(digitalItem)->w, &ChannelMap, 5};
    case Fx: return {fx1Item + 1, Store::fxReturn(fx1Item + 1)->w, &FxMap, 5};
    case Aux: return {Store::firstAuxItem() + 1, Store::output(Store::firstAuxItem() + 1)->w, &OutputMap, 15};
    case Main: return {mainItem, Store::output(mainItem)->w, &OutputMap, 31};
    case UnitInput: return {unitInputItem + 2, Store::unitChannel(1, unitInputItem + 2)->w, &ChannelMap, 5};
    case UnitDigital: return {unitDigitalItem, Store::unitChannel(1, unitDigitalItem)->w, &ChannelMap, 5};
    case UnitFx: return {unitFx2Item, Store::unitFxReturn(1, unitFx2Item)->w, &FxMap, 5};
    default: return {unitOutputItem[1], Store::unitOutput(1, unitOutputItem[1])->w, &OutputMap, 11};
    }
}

template <class T>
T *child(QWidget *page, const QByteArray &name)
{
    return page->findChild<T *>(QString::fromLatin1(name));
}

int chartType(int stored) { return stored >= 0 && stored <= 9 ? stored : 0; }
int comboIndex(int stored) { return stored >= 0 && stored <= 6 ? stored : (stored <= 9 ? -1 : 0); }

}  // namespace

class TestEqSection : public QObject {
    Q_OBJECT
    // One console window and one unit container for all rows: each row
    // writes its records and then shows its item, which loads the page anew.
    Environment env;
    MainWindow *window = nullptr;
    std::unique_ptr<SlaveAmainview> unitContainer;

    // Shows `item` as the user would and returns the page on show.
    QWidget *showItem(int kind, int item)
    {
        if (isUnit(kind)) {
            unitContainer->SelectItem(item);
            return unitContainer->currentPage();
        }
        QMetaObject::invokeMethod(window, "enterInterface", Qt::DirectConnection, Q_ARG(int, item));
        return window->findChild<MainView *>()->currentPage();
    }
    Chartview *chartOf(int kind)
    {
        return isUnit(kind) ? unitContainer->chart() : window->findChild<MainView *>()->chart();
    }
    // The console's block through the dispatcher; a unit's block stored and
    // reported to the page on show (no unit message carries the block, so
    // only this call reaches the unit pages' handling of it).
    void deliver(int kind, const Target &t, const Block &b, QWidget *page)
    {
        if (!isUnit(kind)) {
            window->replyDispatcher()->dispatch(blockPayload(t, b));
            return;
        }
        writeBlock(t, b);
        QVERIFY(QMetaObject::invokeMethod(page, "setSynchronized", Qt::DirectConnection, Q_ARG(int, MsgByte::Bulk),
                                          Q_ARG(int, t.item), Q_ARG(int, MsgByte::BulkFxMode), Q_ARG(int, 0),
                                          Q_ARG(int, 0), Q_ARG(int, 0), Q_ARG(int, 0)));
    }

private slots:
    void initTestCase()
    {
        env.setUp();
        window = env.window(Store::K32);  // a fresh store
        window->resize(1400, 900);
        window->replyDispatcher()->setConnected(true);
        AllData::loadUnitDefaults();
        unitContainer = std::make_unique<SlaveAmainview>();
        unitContainer->resize(1400, 800);
        unitContainer->show();
    }
    void cleanupTestCase()
    {
        unitContainer.reset();
        env.dropWindows();
        env.tearDown();
    }

    void wholeSection_data();
    void wholeSection();
    void cutTypeReports_data();
    void cutTypeReports();
    void languageMarksChartFromShownPage_data();
    void languageMarksChartFromShownPage();
    void screenshot();
};

void TestEqSection::wholeSection_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("shapes");  // the page has the band 1 and 5 shape buttons
    QTest::addColumn<int>("eqOn");
    QTest::addColumn<int>("lowHz");
    QTest::addColumn<int>("highHz");
    QTest::addColumn<int>("lowType");
    QTest::addColumn<int>("highType");
    QTest::addColumn<int>("shape1");
    QTest::addColumn<int>("shape5");
    const struct {
        int kind;
        const char *name;
        bool shapes;
    } pages[] = {{Mono, "input", true},          {Stereo, "stereo", true},    {Digital, "digital", true},
                 {Fx, "effects", true},          {Aux, "AUX", false},         {Main, "MAIN", false},
                 {UnitInput, "unit input", true}, {UnitDigital, "unit digital", true},
                 {UnitFx, "unit effects", true},  {UnitOutput, "unit output", false}};
    const struct {
        const char *name;
        Block block;
    } blocks[] = {
        {"EQ off, 12 and 24 dB types, shelves", {0, 437, 9000, 4, 1, EqShelfShape, EqShelfShape}},
        {"EQ on, Bypass and Linkwitz, peaks", {1, 60, 12000, 0, 6, 0, 0}},
        {"four-section types", {0, 200, 5000, 8, 7, EqShelfShape, 0}},
        {"type 9 and one past the table", {1, 1000, 16000, 9, 10, 0, EqShelfShape}},
        {"a type byte far out", {0, 30, 19000, 255, 5, EqShelfShape, 0}},
    };
    for (const auto &p : pages)
        for (const auto &b : blocks)
            QTest::newRow(QByteArray(p.name) + ": " + b.name)
                << p.kind << p.shapes << b.block.eqOn << b.block.lowHz << b.block.highHz << b.block.lowType
                << b.block.highType << b.block.shape1 << b.block.shape5;
}

void TestEqSection::wholeSection()
{
    QFETCH(int, kind);
    QFETCH(bool, shapes);
    QFETCH(int, eqOn);
    QFETCH(int, lowHz);
    QFETCH(int, highHz);
    QFETCH(int, lowType);
    QFETCH(int, highType);
    QFETCH(int, shape1);
    QFETCH(int, shape5);
    const Block block{eqOn, lowHz, highHz, lowType, highType, shape1, shape5};

    // The page shows another state first, so nothing passes by staying as it was.
    const Target t = targetOf(kind);
    writeBlock(t, before(block));
    for (int i = 0; i < t.bands; ++i) {
        t.w[t.map->gain + i] = 120;
        t.w[t.map->q + i] = 20;
        t.w[t.map->freq + i] = 1000;
    }
    QWidget *page = showItem(kind, t.item);
    Chartview *chart = chartOf(kind);
    QVERIFY(page && chart);
    QCOMPARE(chart->params().lowCutFreq, 114.0f);
    const int sliderBefore = chart->cutFilterSliderPos(0);

    deliver(kind, t, block, page);

    // The store holds the block, the stored type words unchanged.
    QCOMPARE(int(t.w[t.map->lowType]), lowType);
    QCOMPARE(int(t.w[t.map->highType]), highType);

    const EqCurveParams p = chart->params();
    QCOMPARE(p.lowCutFreq, float(lowHz));
    QCOMPARE(p.highCutFreq, float(highHz));
    QCOMPARE(int(p.lowCutType), chartType(lowType));
    QCOMPARE(int(p.highCutType), chartType(highType));
    QCOMPARE(p.bandCount, t.bands);
    QCOMPARE(chart->isBypassed(), eqOn == 0);
    for (int b = 0; b < t.bands; ++b) {
        QCOMPARE(p.gain[b], AllData::gainIndexToDb(Block::gain(b)));
        QCOMPARE(p.q[b], float(Block::q(b)) / 10.0f);
        QCOMPARE(p.freq[b], float(Block::freq(b)));
    }

    auto *eqSwitch = child<QAbstractButton>(page, "toolButton_eq_sw");
    QVERIFY(eqSwitch);
    QCOMPARE(eqSwitch->text(), eqOn ? QStringLiteral("开") : QStringLiteral("关"));
    QCOMPARE(child<QLabel>(page, "label_LCut")->text(), QString::number(lowHz) + QStringLiteral("Hz"));
    QCOMPARE(child<QLabel>(page, "label_HCut")->text(), QString::number(highHz) + QStringLiteral("Hz"));
    QVERIFY(chart->cutFilterSliderPos(0) != sliderBefore);
    QCOMPARE(child<QAbstractSlider>(page, "horizontalSlider_LCut")->value(), chart->cutFilterSliderPos(0));
    QCOMPARE(child<QAbstractSlider>(page, "horizontalSlider_HCut")->value(), chart->cutFilterSliderPos(1));
    QCOMPARE(child<QComboBox>(page, "comboBox_L")->currentIndex(), comboIndex(lowType));
    QCOMPARE(child<QComboBox>(page, "comboBox_H")->currentIndex(), comboIndex(highType));

    if (shapes) {
        QCOMPARE(int(p.shape[0]), shape1);
        QCOMPARE(int(p.shape[4]), shape5);
        const struct {
            const char *shelf, *pass;
            int shape;
        } rows[] = {{"toolButton_ls1", "toolButton_pass1", shape1}, {"toolButton_ls5", "toolButton_pass5", shape5}};
        for (const auto &r : rows) {
            auto *shelf = child<QAbstractButton>(page, r.shelf);
            auto *pass = child<QAbstractButton>(page, r.pass);
            QVERIFY(shelf && pass);
            QCOMPARE(shelf->styleSheet(), QLatin1String(r.shape ? InputSheet::ShapeOn : InputSheet::ShapeOff));
            QCOMPARE(pass->styleSheet(), QLatin1String(r.shape ? InputSheet::ShapeOff : InputSheet::ShapeOn));
        }
    }

    for (int b = 0; b < t.bands; ++b) {
        const QByteArray n = QByteArray::number(b + 1);
        QCOMPARE(child<QLineEdit>(page, "lineEdit_EQ_DB" + n)->text(),
                 QString::number(double(AllData::gainIndexToDb(Block::gain(b))), 'f', 1));
        QCOMPARE(child<QAbstractSlider>(page, "horizontalSlider_DB" + n)->value(), Block::gain(b));
        QCOMPARE(child<QLineEdit>(page, "lineEdit_EQ_Freq" + n)->text(), QString::number(Block::freq(b)));
        QCOMPARE(child<QDoubleSpinBox>(page, "doubleSpinBox_Q" + n)->value(), Block::q(b) / 10.0);
    }
}

// One cut type reported alone: the page's combo and the chart both show the
// stored type, whatever the type before. (The unit's digital page takes no
// single reports.)
void TestEqSection::cutTypeReports_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("high");
    QTest::addColumn<int>("type");
    const struct {
        int kind;
        const char *name;
    } pages[] = {{Mono, "input"}, {Stereo, "stereo"},        {Digital, "digital"},   {Fx, "effects"},
                 {Aux, "AUX"},    {Main, "MAIN"},            {UnitInput, "unit input"}, {UnitFx, "unit effects"},
                 {UnitOutput, "unit output"}};
    for (const auto &p : pages)
        for (bool high : {false, true})
            for (int type : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 255})
                QTest::newRow(QByteArray(p.name) + (high ? ": high cut " : ": low cut ") + QByteArray::number(type))
                    << p.kind << high << type;
}

void TestEqSection::cutTypeReports()
{
    QFETCH(int, kind);
    QFETCH(bool, high);
    QFETCH(int, type);
    const Target t = targetOf(kind);
    const int word = high ? t.map->highType : t.map->lowType;
    // The page shows an offered type first, so a report that leaves the combo fails.
    t.w[word] = type == CutButterworth12 ? CutButterworth24 : CutButterworth12;
    QWidget *page = showItem(kind, t.item);
    Chartview *chart = chartOf(kind);
    QVERIFY(page && chart);
    auto *combo = child<QComboBox>(page, high ? "comboBox_H" : "comboBox_L");
    QVERIFY(combo);
    QCOMPARE(combo->currentIndex(), int(t.w[word]));

    const int id = high ? ParamId::HighCutType : ParamId::LowCutType;
    if (isUnit(kind)) {
        t.w[word] = type;
        unitContainer->setSynchronized(id, t.item, type);
    } else {
        window->replyDispatcher()->dispatch(QByteArray(1, char(id)) + char(t.item) + char(type));
    }

    QCOMPARE(int(t.w[word]), type);
    QCOMPARE(combo->currentIndex(), comboIndex(type));
    const EqCurveParams p = chart->params();
    QCOMPARE(int(high ? p.highCutType : p.lowCutType), chartType(type));
}

void TestEqSection::languageMarksChartFromShownPage_data()
{
    QTest::addColumn<int>("first");  // loaded first, then put away
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("shownOn");  // the shown page's EQ; the other page's is the opposite
    QTest::newRow("input off, then AUX on") << int(Mono) << int(Aux) << true;
    QTest::newRow("AUX on, then input off") << int(Aux) << int(Mono) << false;
    QTest::newRow("effects on, then MAIN off") << int(Fx) << int(Main) << false;
    QTest::newRow("stereo off, then digital on") << int(Stereo) << int(Digital) << true;
    QTest::newRow("unit output off, then unit input on") << int(UnitOutput) << int(UnitInput) << true;
    QTest::newRow("unit input on, then unit effects off") << int(UnitInput) << int(UnitFx) << false;
}

void TestEqSection::languageMarksChartFromShownPage()
{
    QFETCH(int, first);
    QFETCH(int, shown);
    QFETCH(bool, shownOn);
    const Target a = targetOf(first), b = targetOf(shown);
    a.w[a.map->eqOn] = shownOn ? 0 : 1;
    b.w[b.map->eqOn] = shownOn ? 1 : 0;
    QWidget *firstPage = showItem(first, a.item);
    QWidget *shownPage = showItem(shown, b.item);
    Chartview *chart = chartOf(shown);
    QVERIFY(firstPage != shownPage);
    QCOMPARE(chart->isBypassed(), !shownOn);

    // Re-labelled in either order, the page put away last.
    for (QWidget *page : {shownPage, firstPage}) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(page, &change);
    }
    QCOMPARE(chart->isBypassed(), !shownOn);
    // The page put away re-labelled its own switch all the same.
    QCOMPARE(child<QAbstractButton>(firstPage, "toolButton_eq_sw")->text(),
             shownOn ? QStringLiteral("关") : QStringLiteral("开"));
}

// The AUX page after a block with a four-section low cut: the chart draws the
// steep filter, the combo box shows no entry.
void TestEqSection::screenshot()
{
    QTemporaryDir scratch;
    QString dir = qEnvironmentVariable("VANTREL_SHOT_DIR");
    if (dir.isEmpty())
        dir = scratch.path();  // kept only when VANTREL_SHOT_DIR names a folder
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const Target t = targetOf(Aux);
    QWidget *page = showItem(Aux, t.item);
    deliver(Aux, t, {1, 300, 8000, 8, 4, 0, 0}, page);
    QCOMPARE(int(chartOf(Aux)->params().lowCutType), 8);
    QVERIFY(window->findChild<MainView *>()->grab().save(dir + QStringLiteral("/eqsection_aux_cut8.png")));
}

QTEST_MAIN(TestEqSection)
#include "tst_eqsection.moc"
