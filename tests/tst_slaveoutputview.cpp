// The expander unit's output page: its form, showing an output, the edits and
// their frames, the copy menu, the chart link and the echo slot.
#include "tst_buspage_common.h"

#include "slaveA_outputview.h"
#include "slaveA_send.h"
#include "slaveB_outputview.h"
#include "slaveB_send.h"
#include "containersheets.h"
#include "linkfixture.h"

// The generated form header is included so the tests can reach the page's widgets through the
// typed `f.ui` pointer as well as by object name.
#define SLAVEOUTPUTVIEW_FORM_HEADER "ui_slaveoutputview.h"
#include SLAVEOUTPUTVIEW_FORM_HEADER

#include <QAction>
#include <cstring>
#include <QMenu>
#include <QSlider>

using namespace BusPageTest;

namespace {

// The page of `unit` in a host window like the container's.
struct PageFixture : PageTesting::ChartPageHost<SlaveOutputViewBase> {
    // A unit of 1 builds the A page and any other value builds the B page. The static_cast gives
    // both arms of the conditional the common base type, so the factory lambda has one return
    // type. The host is also given the page's synchronized(int, int, int) signal and a 1200×600
    // size.
    explicit PageFixture(int unit)
        : ChartPageHost(
              [unit](Chartview *chart, QWidget *host) {
                  return unit == 1 ? static_cast<SlaveOutputViewBase *>(new SlaveAOutputView(chart, host))
                                   : new SlaveBOutputView(chart, host);
              },
              SIGNAL(synchronized(int, int, int)), QSize(1200, 600))
    {
    }
    // The global selection is set before the page loads the item, as a real selection would be.
    // Both capture lists are cleared after the load, so a test's checks count only the frames and
    // relays caused by its own actions.
    void show(int item)
    {
        selectedItem = item;
        page->ShowOutput(item);
        frames.clear();
        relayed.clear();
    }
    // Argument 0 of each captured frame is its check and argument 1 is the frame. A frame whose
    // check does not match is replaced by a "bad check" entry, so the list comparison fails
    // visibly instead of hiding the fault.
    QList<QByteArray> payloads() const
    {
        QList<QByteArray> list;
        for (const QList<QVariant> &args : frames) {
            const QByteArray frame = args.at(1).toByteArray();
            // Each check carries its own frame's sequence byte.
            list << (args.at(0).toByteArray() == FrameAssembly::checkOf(frame) ? payloadOf(frame)
                                                                                : QByteArray("bad check"));
        }
        return list;
    }
    // This returns a reference into the store for the page's own unit. Writes through it change
    // what the page reads on its next load or echo.
    OutputRecord &record(int item) const { return *Store::unitOutput(page->unit(), item); }
};

// The store is reset for the model and loaded with unit defaults before `unitMode` is set.
// `unitMode` is the unit the page treats as in use; with another unit in use, edits are ignored.
void resetUnits(int model, int unit)
{
    resetStore(model);
    AllData::loadUnitDefaults();
    unitMode = unit;
}

// The two records are compared byte for byte over the whole struct, so every word counts,
// including the mute, PFL and fader words.
bool sameRecord(const OutputRecord &a, const OutputRecord &b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The unit marker, then the parameter bytes.
QByteArray unitPayload(int unit, std::initializer_list<int> values) { return bytes({0xE2, unit}) + bytes(values); }

// The frequency goes out high byte first. For example, 1100 Hz becomes 4 and 76, because 4 × 256 +
// 76 = 1100.
QByteArray bandPayload(int unit, int item, int b, int gain, int q, int hz)
{
    return unitPayload(unit, {ParamId::EqBand, item, b, gain, q, hz >> 8, hz & 0xFF});
}

// A record nobody would mistake for the defaults; `salt` tells two apart.
void fillOutput(OutputRecord &r, int salt)
{
    r[OutputWord::Mute] = 0;
    r[OutputWord::Pfl] = 127;
    // Only the fader, low-cut frequency and band gains depend on `salt`, so records filled with
    // salts 0 and 40 differ in those words.
    r[OutputWord::Fader] = 100 + salt;
    r[OutputWord::LowCutFreq] = 100 + salt;
    r[OutputWord::HighCutFreq] = 12000;
    r[OutputWord::LowCutType] = 2;
    r[OutputWord::HighCutType] = 9;  // not offered: drawn as stored, no combo entry
    r[OutputWord::EqOn] = 0;
    // With salt 0, band b gets gain 120 + b, Q 7 + b and frequency 1000 + 100·b. For example,
    // index 4 holds gain 124, Q 11 and 1400 Hz. The expected payloads in `edits_data` are built
    // from these values.
    for (int b = 0; b < OutputWord::MaxBands; ++b) {
        r[OutputWord::EqGain + b] = 120 + b + salt;
        r[OutputWord::EqQ + b] = 7 + b;
        r[OutputWord::EqFreq + b] = 1000 + 100 * b;
    }
    r[OutputWord::Phase] = 1;
    r[OutputWord::DelayLeft] = 100;
    r[OutputWord::DelayRight] = 33;
    r[OutputWord::LimThreshold] = 56;
    r[OutputWord::LimRatio] = 100;
    r[OutputWord::LimAttack] = 1;
    r[OutputWord::LimRelease] = 127;
    r[OutputWord::LimOn] = 127;
    r[OutputWord::LimOutGain] = 200;
    r[OutputWord::LimKnee] = 0;
}

// The chart element and its frequency are packed into one field with GEQ_Param::pack, the same way
// the chart reports a moved handle.
GEQ_Param curveParam(int element, int hz, float db, float q)
{
    GEQ_Param p;
    p.gainDb = db;
    p.q = q;
    p.bandAndFreq = GEQ_Param::pack(element, hz);
    return p;
}

}  // namespace

class TestSlaveOutputView : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this before every test function, so each one starts on model K32 with unit 1 in
    // use.
    void init() { resetUnits(Store::K32, 1); }

    // ---- Form --------------------------------------------------------------------

    void formCensus()
    {
        PageFixture f(1);
        QCOMPARE(f.page->objectName(), QString("SlaveOutputView"));
        QCOMPARE(f.page->minimumHeight(), 380);
        QCOMPARE(f.page->maximumHeight(), 380);
        // What the page code and the by-name connections reach.
        const char *names[] = {"label_title", "toolButton_Copy", "toolButton_Phase", "toolButton_ToPFLS_SW",
                               "toolButton_Expand", "scrollArea", "scrollAreaWidgetContents", "frame_CH", "frame_EQ",
                               "frame_limiter", "label_T_DELAY_R", "label_Delay_R", "horizontalSlider_Delay_R",
                               "label_T_DELAY", "label_Delay", "horizontalSlider_Delay", "label_T_EQ",
                               "toolButton_eq_sw", "label_T_HPF", "label_LCut", "comboBox_L",
                               "horizontalSlider_LCut", "label_T_LPF", "label_HCut", "comboBox_H",
                               "horizontalSlider_HCut", "label_T_GAIN", "label_T_FREQ", "label_T_Q", "label_T_COMP",
                               "toolButton_comp_sw", "label_T_ATTACK", "label_Start_time",
                               "horizontalSlider_Start_time", "label_T_RELEASE", "label_release",
                               "horizontalSlider_release", "label_T_LIMIT", "label_Limiter",
                               "horizontalSlider_Limiter", "label_T_RATIO", "label_ratio", "horizontalSlider_ratio"};
        // The widget name is the failure message, so a missing widget is named in the output.
        for (const char *n : names)
            QVERIFY2(f.get<QWidget>(n), n);
        for (int b = 1; b <= 11; ++b)
            for (const char *prefix : {"horizontalSlider_DB", "lineEdit_EQ_DB", "lineEdit_EQ_Freq", "doubleSpinBox_Q"})
                QVERIFY(f.get<QWidget>((QByteArray(prefix) + QByteArray::number(b)).constData()));
        // The form has exactly bands 1 to 11 and no compressor-type or compressor-gain controls.
        QVERIFY(!f.get<QWidget>("horizontalSlider_DB12"));
        QVERIFY(!f.get<QWidget>("toolButton_compType1"));
        QVERIFY(!f.get<QWidget>("horizontalSlider_CompGain"));
        // The band accessors count from zero: index 10 is band 11, and index 11 has no slider.
        QCOMPARE(f.page->bandCount(), 11);
        QVERIFY(!f.page->BandGainSlider(11));
        QVERIFY(f.page->BandQSpinBox(10));

        // These are the form's values before any output is loaded. They differ from what a loaded
        // record shows.
        QCOMPARE(f.ui->horizontalSlider_Delay->maximum(), 100);
        QCOMPARE(f.ui->horizontalSlider_Delay->value(), 10);
        QCOMPARE(f.ui->horizontalSlider_Delay_R->value(), 50);
        QCOMPARE(f.ui->horizontalSlider_Limiter->maximum(), 56);
        QCOMPARE(f.ui->horizontalSlider_ratio->maximum(), 100);
        QCOMPARE(f.ui->horizontalSlider_Start_time->maximum(), 127);
        QCOMPARE(f.ui->horizontalSlider_DB1->maximum(), 240);
        QCOMPARE(f.ui->horizontalSlider_DB1->value(), 50);
        QCOMPARE(f.ui->comboBox_L->count(), 7);
        QCOMPARE(f.ui->label_T_Q->text(), u("Q值："));

        // Built and wired, out of the user's reach.
        QVERIFY(f.ui->toolButton_Copy->isHidden());
        QVERIFY(f.ui->toolButton_ToPFLS_SW->isHidden());
        QVERIFY(f.ui->toolButton_Expand->isHidden());
        // There are eight copy entries, one per output. Index 4 is the fifth output.
        QCOMPARE(f.page->copyActions().size(), 8);
        QCOMPARE(f.page->copyActions().at(4)->text(), u("复制到输出5"));
        // The page for unit 1 uses the A unit's send dialog. `languageBeforeAnyOutput` checks the
        // B counterpart.
        QVERIFY(qobject_cast<SlaveA_Send *>(f.page->sendDialog()));
        // With no output shown the index is -1. Building the page alone sends no frame.
        QCOMPARE(f.page->outputIndex(), -1);
        QVERIFY(f.page->isReady());
        QVERIFY(f.frames.isEmpty());
    }

    // ---- Showing an output ---------------------------------------------------------

    void showOutput_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("title");
        // The first output item depends on the model: 21 on K32 and 19 on K24. On K20 an even item
        // titles its pair, as in 24 → "3/4", while the first item of a pair leaves the title
        // empty.
        QTest::newRow("A K32 first") << int(Store::K32) << 1 << 21 << u("（从机）输出1");
        QTest::newRow("B K32 last") << int(Store::K32) << 2 << 28 << u("（从机）输出8");
        QTest::newRow("A K24 19 is the first") << int(Store::K24) << 1 << 19 << u("（从机）输出1");
        QTest::newRow("B K24 26 is the last") << int(Store::K24) << 2 << 26 << u("（从机）输出8");
        QTest::newRow("A K20 second") << int(Store::K20) << 1 << 22 << u("（从机）输出2");
        QTest::newRow("A K20 pair 3/4") << int(Store::K20) << 1 << 24 << u("（从机）输出3/4");
        QTest::newRow("B K20 pair 7/8") << int(Store::K20) << 2 << 28 << u("（从机）输出7/8");
        QTest::newRow("A K20 first of a pair") << int(Store::K20) << 1 << 23 << QString();
    }

    void showOutput()
    {
        QFETCH(int, model);
        QFETCH(int, unit);
        QFETCH(int, item);
        QFETCH(QString, title);
        resetUnits(model, unit);
        PageFixture f(unit);
        // Both units' records of the item are filled, with different salts, so a page that read
        // the wrong unit's table would show different values.
        fillOutput(*Store::unitOutput(unit, item), 0);
        // The other unit's record of the same item must not show.
        fillOutput(*Store::unitOutput(3 - unit, item), 40);
        const OutputRecord before = f.record(item);
        f.show(item);

        // The index is relative to the model's first output item as set by the reset, so each
        // model's first output gives 0.
        QCOMPARE(f.page->outputIndex(), item - unitOutputItem[0]);
        QCOMPARE(f.ui->label_title->text(), title);
        QCOMPARE(f.ui->label_T_DELAY->text(), u("延时："));
        // Delay steps are 0.3 ms. The stored 100 shows 30.0 ms; `heldSliders` and
        // `synchronizedTable` give 33 → 9.9 ms and 50 → 15.0 ms.
        QCOMPARE(f.ui->label_Delay->text(), u("30.0ms"));
        QCOMPARE(f.ui->horizontalSlider_Delay->value(), 100);
        // The right-delay slider and label stay hidden even though the record holds a right delay
        // of 33.
        QVERIFY(f.ui->horizontalSlider_Delay_R->isHidden());
        QVERIFY(f.ui->label_Delay_R->isHidden());
        // The limiter words 1, 127, 56 and 100 show as 3 ms attack, 2000 ms release, +6.0 dB
        // threshold and INF : 1 ratio. The threshold is the stored value minus 50 dB: 56 → +6, 49
        // → -1 and 20 → -30.
        QCOMPARE(f.ui->label_Start_time->text(), u("3ms"));
        QCOMPARE(f.ui->label_release->text(), u("2000ms"));
        QCOMPARE(f.ui->label_Limiter->text(), u("+6.0dB"));
        QCOMPARE(f.ui->label_ratio->text(), u("INF : 1"));
        // Phase 1 shows the inverted text, EqOn 0 shows off and LimOn 127 shows on.
        QCOMPARE(f.ui->toolButton_Phase->text(), u("反相"));
        QCOMPARE(f.ui->toolButton_eq_sw->text(), u("关"));
        QCOMPARE(f.ui->toolButton_comp_sw->text(), u("开"));
        // A PFL word of 127 gives the button the container's PflOn style sheet.
        QCOMPARE(f.ui->toolButton_ToPFLS_SW->styleSheet(), QString(ContainerSheet::PflOn));
        QCOMPARE(f.ui->label_LCut->text(), u("100Hz"));
        QCOMPARE(f.ui->comboBox_L->currentIndex(), 2);
        QCOMPARE(f.ui->comboBox_H->currentIndex(), -1);  // type 9: no combo entry
        // The chart is given stored type 9 unchanged. `synchronizedTable` shows that types above 9
        // reach the chart as 0.
        QCOMPARE(f.chart->params().highCutType, int(CutFourSectionC));
        QCOMPARE(f.chart->params().bandCount, 11);
        // Gain is 0.1 dB per step around 120. Band 1's stored 120 reads 0.0, and band 11 at index
        // 10 holds 130 and reads 1.0. A stored Q of 7 shows as 0.7.
        QCOMPARE(f.ui->lineEdit_EQ_DB1->text(), u("0.0"));
        QCOMPARE(f.ui->horizontalSlider_DB1->value(), 120);
        QCOMPARE(f.ui->lineEdit_EQ_DB11->text(), u("1.0"));
        QCOMPARE(f.ui->doubleSpinBox_Q1->value(), 0.7);
        QCOMPARE(f.ui->lineEdit_EQ_Freq1->text(), u("1000"));
        // Only the entry for the shown output is disabled, so an output cannot be copied onto
        // itself.
        for (int i = 0; i < 8; ++i)
            QCOMPARE(f.page->copyActions().at(i)->isEnabled(), i != f.page->outputIndex());
        QVERIFY(f.frames.isEmpty());
        // Loading an output must neither write the store nor send a frame.
        QVERIFY(sameRecord(f.record(item), before));  // the load writes nothing
    }

    void refusedShowKeepsTheOutput_data()
    {
        QTest::addColumn<int>("item");
        // Each of these items is refused by ShowOutput: an input, a K32 feedback item, an item
        // past the last output and a negative item.
        QTest::newRow("input") << 5;
        QTest::newRow("feedback of K32") << 19;
        QTest::newRow("past the outputs") << 29;
        QTest::newRow("negative") << -1;
    }

    void refusedShowKeepsTheOutput()
    {
        QFETCH(int, item);
        PageFixture f(1);
        f.show(22);
        f.page->ShowOutput(item);
        // The page stays on item 22, output index 1, and keeps its title and ready state.
        QCOMPARE(f.page->outputIndex(), 1);
        QCOMPARE(f.ui->label_title->text(), u("（从机）输出2"));
        QVERIFY(f.page->isReady());
        // Still editing its output.
        f.ui->toolButton_eq_sw->click();
        QCOMPARE(f.payloads(), QList<QByteArray>{unitPayload(1, {ParamId::EqOn, 22, 127})});
    }

    // Before the first output there is no record: nothing is touched or sent.
    void nothingBeforeTheFirstOutput()
    {
        PageFixture f(1);
        // The whole unit table is snapshotted so that any write, to any output, is caught.
        const QByteArray tables(reinterpret_cast<const char *>(Store::unit(1)), sizeof(UnitTables));
        // Setting the global selection without calling ShowOutput does not give the page an
        // output.
        selectedItem = 21;
        f.ui->toolButton_eq_sw->click();
        f.ui->toolButton_Phase->click();
        f.ui->toolButton_ToPFLS_SW->click();
        f.page->copyActions().at(2)->trigger();
        f.page->OnCurveChanged(curveParam(2, 500, 3.0f, 1.0f));
        f.page->OnCurveChanged(curveParam(EqLowCutHandle, 200, 0.0f, 0.0f));
        f.ui->comboBox_L->setCurrentIndex(3);
        f.ui->horizontalSlider_DB3->setValue(200);
        QVERIFY(f.frames.isEmpty());
        QVERIFY(f.services.boxes.isEmpty());
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(Store::unit(1)), sizeof(UnitTables)), tables);
    }

    // While the other unit is in use the frame would address it: store and send nothing.
    void editsOnlyWhileTheUnitIsInUse()
    {
        PageFixture f(1);
        f.show(21);
        // The output stays loaded, but the unit in use is switched away from this page's unit.
        unitMode = 2;
        const OutputRecord before = f.record(21);
        f.ui->toolButton_eq_sw->click();
        f.ui->comboBox_H->setCurrentIndex(5);
        f.ui->lineEdit_EQ_Freq2->setText("800");
        // QLineEdit::setText does not emit editingFinished, so the test emits it by hand.
        emit f.ui->lineEdit_EQ_Freq2->editingFinished();
        f.page->OnCurveChanged(curveParam(1, 500, 3.0f, 1.0f));
        f.page->copyActions().at(3)->trigger();
        QVERIFY(f.frames.isEmpty());
        QVERIFY(f.services.boxes.isEmpty());
        QVERIFY(sameRecord(f.record(21), before));
        // Switching back makes the same click send exactly one frame, which shows the page still
        // holds its output.
        unitMode = 1;
        f.ui->toolButton_eq_sw->click();
        QCOMPARE(f.frames.count(), 1);
    }

    // ---- Edits ---------------------------------------------------------------------

    void edits_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("value");
        QTest::addColumn<QList<QByteArray>>("sent");
        // Each row names the stored word to check, its expected value and the payloads expected in
        // order. The action code chooses a case in the switch in `edits`.
        const int K32 = Store::K32, K24 = Store::K24;
        // Bands start from gain 120 + b, Q 7 + b, frequency 1000 + 100 b.
        QTest::newRow("gain slider") << K32 << 21 << 0 << int(OutputWord::EqGain + 1) << 150
                                     << QList<QByteArray>{bandPayload(1, 21, 1, 150, 8, 1100)};
        // Typing -0.1 dB stores 120 − 1 = 119. The entry and the slider it moves each send a
        // frame, which gives two identical payloads.
        QTest::newRow("typed -0.1 dB rounds to 119, slider and entry send")
            << K32 << 21 << 1 << int(OutputWord::EqGain + 2) << 119
            << QList<QByteArray>{bandPayload(1, 21, 2, 119, 9, 1200), bandPayload(1, 21, 2, 119, 9, 1200)};
        // A typed 5 Hz is stored as 20, the lowest frequency the page accepts.
        QTest::newRow("typed frequency clamps") << K32 << 21 << 2 << int(OutputWord::EqFreq + 3) << 20
                                                << QList<QByteArray>{bandPayload(1, 21, 3, 123, 10, 20)};
        // Chart element 4 at 3.0 dB becomes gain 120 + 30 = 150, Q 0.7 becomes 7 and 500 Hz goes
        // out as 1 and 244.
        QTest::newRow("chart step: three frames, Q 0.7 stores 7")
            << K32 << 22 << 3 << int(OutputWord::EqQ + 4) << 7
            << QList<QByteArray>{bandPayload(1, 22, 4, 150, 7, 500), bandPayload(1, 22, 4, 150, 7, 500),
                                 bandPayload(1, 22, 4, 150, 7, 500)};
        // 40 dB would be 520 and is clamped to 240, the slider maximum (+12.0 dB). Q 2.0 is stored
        // as 20.
        QTest::newRow("chart gain clamps") << K32 << 21 << 4 << int(OutputWord::EqGain + 0) << 240
                                           << QList<QByteArray>{bandPayload(1, 21, 0, 240, 20, 2000),
                                                                bandPayload(1, 21, 0, 240, 20, 2000),
                                                                bandPayload(1, 21, 0, 240, 20, 2000)};
        // Element 11 is a twelfth band the page does not show. The record keeps its fill value 120
        // + 11 = 131 and nothing is sent.
        QTest::newRow("chart band 11 is none of the page's") << K32 << 21 << 5 << int(OutputWord::EqGain + 11) << 131
                                                             << QList<QByteArray>{};
        // The low-cut handle sends its frequency as two bytes, 0 and 120, and sends no band frame.
        QTest::newRow("chart low-cut handle") << K32 << 21 << 6 << int(OutputWord::LowCutFreq) << 120
                                              << QList<QByteArray>{unitPayload(1, {ParamId::LowCutFreq, 21, 0, 120})};
        // Slider DB7 is band index 6. On K24 it carries that band's stored Q 13 and 1600 Hz from
        // output item 19.
        QTest::newRow("K24 output 1 band 7 reads the output record")
            << K24 << 19 << 7 << int(OutputWord::EqGain + 6) << 100
            << QList<QByteArray>{bandPayload(1, 19, 6, 100, 13, 1600)};
        QTest::newRow("K24 output 8 band 11") << K24 << 26 << 8 << int(OutputWord::EqGain + 10) << 0
                                              << QList<QByteArray>{bandPayload(1, 26, 10, 0, 17, 2000)};
        QTest::newRow("high-cut type") << K32 << 21 << 9 << int(OutputWord::HighCutType) << 5
                                       << QList<QByteArray>{unitPayload(1, {ParamId::HighCutType, 21, 5})};
        QTest::newRow("EQ switch") << K32 << 21 << 10 << int(OutputWord::EqOn) << 127
                                   << QList<QByteArray>{unitPayload(1, {ParamId::EqOn, 21, 127})};
        QTest::newRow("phase") << K32 << 21 << 11 << int(OutputWord::Phase) << 0
                               << QList<QByteArray>{unitPayload(1, {ParamId::Phase, 21, 0})};
        // The limiter switch goes out under the DynamicsOn id, not the Dynamics id the limiter
        // sliders use.
        QTest::newRow("limiter switch") << K32 << 21 << 12 << int(OutputWord::LimOn) << 0
                                        << QList<QByteArray>{unitPayload(1, {ParamId::DynamicsOn, 21, 0})};
        QTest::newRow("PFL") << K32 << 21 << 13 << int(OutputWord::Pfl) << 0
                             << QList<QByteArray>{unitPayload(1, {ParamId::Pfl, 21, 0})};
    }

    void edits()
    {
        QFETCH(int, model);
        QFETCH(int, item);
        QFETCH(int, action);
        QFETCH(int, word);
        QFETCH(int, value);
        QFETCH(QList<QByteArray>, sent);
        resetUnits(model, 1);
        PageFixture f(1);
        fillOutput(f.record(item), 0);
        f.show(item);
        // setText alone does not emit editingFinished, so this helper emits it, as a user's Return
        // or focus loss would.
        auto type = [](QLineEdit *e, const char *text) {
            e->setText(QString::fromLatin1(text));
            emit e->editingFinished();
        };
        switch (action) {
        case 0: f.ui->horizontalSlider_DB2->setValue(150); break;
        case 1: type(f.ui->lineEdit_EQ_DB3, "-0.1"); break;
        case 2: type(f.ui->lineEdit_EQ_Freq4, "5"); break;
        case 3: f.page->OnCurveChanged(curveParam(4, 500, 3.0f, 0.7f)); break;
        case 4: f.page->OnCurveChanged(curveParam(0, 2000, 40.0f, 2.0f)); break;
        case 5: f.page->OnCurveChanged(curveParam(11, 2000, 3.0f, 2.0f)); break;
        case 6: f.page->OnCurveChanged(curveParam(EqLowCutHandle, 120, 0.0f, 0.0f)); break;
        case 7: f.ui->horizontalSlider_DB7->setValue(100); break;
        case 8: f.ui->horizontalSlider_DB11->setValue(0); break;
        case 9: f.ui->comboBox_H->setCurrentIndex(5); break;
        case 10: f.ui->toolButton_eq_sw->click(); break;
        case 11: f.ui->toolButton_Phase->click(); break;
        case 12: f.ui->toolButton_comp_sw->click(); break;
        // The PFL slot is called by name through the meta-object rather than through a click on
        // the button.
        case 13: QMetaObject::invokeMethod(f.page, "on_toolButton_ToPFLS_SW_clicked"); break;
        }
        QCOMPARE(f.record(item)[word], value);
        // Payloads are compared in the order they were sent, so the count and order of frames must
        // both match.
        QCOMPARE(f.payloads(), sent);
    }

    // The limiter and delay sliders act only while held.
    void heldSliders_data()
    {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("sent");
        const QByteArray limiter = unitPayload(1, {ParamId::Dynamics, 21, 56, 100, 1, 127, 200, 0});
        // The delay goes out as two bytes. Each limiter slider sends all six limiter words, with
        // only its own word changed from the filled values 56, 100, 1, 127, 200 and 0.
        QTest::newRow("delay 33") << "horizontalSlider_Delay" << 33 << "label_Delay" << u("9.9ms")
                                  << unitPayload(1, {ParamId::Delay, 21, 0, 33});
        QTest::newRow("threshold 49") << "horizontalSlider_Limiter" << 49 << "label_Limiter" << u("-1.0dB")
                                      << unitPayload(1, {ParamId::Dynamics, 21, 49, 100, 1, 127, 200, 0});
        QTest::newRow("ratio 50") << "horizontalSlider_ratio" << 50 << "label_ratio" << u("2.00 : 1")
                                  << unitPayload(1, {ParamId::Dynamics, 21, 56, 50, 1, 127, 200, 0});
        QTest::newRow("attack 127") << "horizontalSlider_Start_time" << 127 << "label_Start_time" << u("500ms")
                                    << unitPayload(1, {ParamId::Dynamics, 21, 56, 100, 127, 127, 200, 0});
        QTest::newRow("release 1") << "horizontalSlider_release" << 1 << "label_release" << u("15ms")
                                   << unitPayload(1, {ParamId::Dynamics, 21, 56, 100, 1, 1, 200, 0});
        Q_UNUSED(limiter);
    }

    void heldSliders()
    {
        QFETCH(QString, slider);
        QFETCH(int, value);
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(QByteArray, sent);
        PageFixture f(1);
        // The page treats a focused slider as held. The window must be active for the later
        // setFocus to give the slider real focus.
        QVERIFY(f.showActive());
        fillOutput(f.record(21), 0);
        f.show(21);
        auto *s = f.get<QAbstractSlider>(slider.toLatin1().constData());
        // The first setting differs from the target, so the focused setting that follows is a real
        // change. A setting made without focus must send nothing.
        s->setValue(value == 0 ? 1 : value - 1);  // not held: nothing
        QVERIFY(f.frames.isEmpty());
        s->setFocus(Qt::OtherFocusReason);
        s->setValue(value);
        QCOMPARE(f.get<QLabel>(label.toLatin1().constData())->text(), text);
        QCOMPARE(f.payloads(), QList<QByteArray>{sent});
        // A report moving the held slider sends nothing.
        f.frames.clear();
        // Echo reports for the limiter and the delay update the held sliders but must send no
        // frame.
        f.page->setSynchronized(ParamId::Dynamics, 21, 0);
        f.page->setSynchronized(ParamId::Delay, 21, 0);
        QVERIFY(f.frames.isEmpty());
    }

    // ---- Copy ----------------------------------------------------------------------

    // The copy goes out and says so; with the link closed or the unit gone
    // nothing is copied or sent and the box says why.
    void copy_data()
    {
        QTest::addColumn<QString>("why");
        QTest::newRow("sent") << QString();
        QTest::newRow("link closed") << u("请在联机状态使用!");
        QTest::newRow("unit absent") << u("未连接从机A!");
    }
    void copy()
    {
        QFETCH(QString, why);
        // The link is opened and unit A is marked present. Each failure row then undoes one of
        // these two conditions.
        LinkFixture::open();
        unitPresentA = 1;
        PageFixture f(1);
        fillOutput(f.record(22), 0);
        // Item 25 is output 5, which is copy entry 4. Its mute, PFL and fader are set to values
        // unlike the source's, so the test can check that they survive the copy.
        OutputRecord &target = f.record(25);
        target[OutputWord::Mute] = 127;
        target[OutputWord::Pfl] = 0;
        target[OutputWord::Fader] = 33;
        f.show(22);
        if (why == u("请在联机状态使用!"))
            LinkFixture::close();
        if (why == u("未连接从机A!"))
            unitPresentA = 0;
        const OutputRecord before = target;
        f.page->copyActions().at(4)->trigger();
        if (!why.isEmpty()) {
            QVERIFY(f.frames.isEmpty());
            QVERIFY(sameRecord(target, before));
            QCOMPARE(f.services.texts(), QStringList{why});
            return;
        }
        // One Copy frame carries the source item 22 and the target item 25, and a single box
        // reports success.
        QCOMPARE(f.payloads(), QList<QByteArray>{unitPayload(1, {MsgByte::Copy, 22, 25})});
        QCOMPARE(f.services.texts(), QStringList{u("复制完成!    ")});
        // Every word except mute, PFL and fader is copied from the source.
        for (int w = 0; w < OutputWord::Count; ++w) {
            if (w == OutputWord::Mute || w == OutputWord::Pfl || w == OutputWord::Fader)
                continue;
            QCOMPARE(target[w], f.record(22)[w]);
        }
        QCOMPARE(target[OutputWord::Mute], 127);
        QCOMPARE(target[OutputWord::Pfl], 0);
        QCOMPARE(target[OutputWord::Fader], 33);
        // Unit B's table is not touched.
        QVERIFY(!sameRecord(*Store::unitOutput(2, 25), target));
    }

    void copyIgnoresForeignActions()
    {
        PageFixture f(1);
        f.show(22);
        // This action never belonged to the page's menu. The slot must ignore it.
        QAction stray(QStringLiteral("stray"));
        QMetaObject::invokeMethod(f.page, "CopyMenu_slot", Q_ARG(QAction *, &stray));
        // A menu rebuilt by a language change leaves the old actions behind.
        QAction *old = f.page->copyActions().at(0);
        f.page->RetranslateLabels();
        QMetaObject::invokeMethod(f.page, "CopyMenu_slot", Q_ARG(QAction *, old));
        QVERIFY(f.frames.isEmpty());
        QVERIFY(f.services.boxes.isEmpty());
        // After the rebuild, the entry for the shown output (index 1, item 22) is still disabled.
        QVERIFY(!f.page->copyActions().at(1)->isEnabled());  // still not onto itself
    }

    // The copy menu open while the state changes: an entry of a menu left
    // over from another state (its page hidden, another link opened) copies
    // nothing and says nothing, whatever the link is now; with only the link
    // lost the box says why.
    void copyFromMenuLeftOpen_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("box");
        // Only a lost link, with the page still visible, shows the box. A hidden page or a link
        // that was reopened makes the entry do nothing silently.
        QTest::newRow("link lost") << "link lost" << u("请在联机状态使用!");
        QTest::newRow("page hidden") << "page hidden" << QString();
        QTest::newRow("page hidden and link lost") << "page hidden, link lost" << QString();
        QTest::newRow("link lost and opened again") << "reopened" << QString();
    }
    void copyFromMenuLeftOpen()
    {
        QFETCH(QString, change);
        QFETCH(QString, box);
        LinkFixture::open();
        unitPresentA = 1;
        PageFixture f(1);
        fillOutput(f.record(22), 0);
        f.show(22);
        f.host.show();
        // The menu pops up while the state is unchanged. The changes below then happen while it is
        // open.
        f.page->copyMenu()->popup(QPoint());
        if (change.startsWith("page hidden"))
            f.host.hide();
        // "link lost" and "page hidden, link lost" both end with "link lost". "reopened" closes
        // the link and then opens it again.
        if (change.endsWith("link lost") || change == "reopened")
            LinkFixture::close();
        if (change == "reopened")
            LinkFixture::open();
        const OutputRecord before = f.record(25);
        f.page->copyActions().at(4)->trigger();
        // The menu is hidden after the trigger so it does not stay up into the next test.
        f.page->copyMenu()->hide();
        QVERIFY(f.frames.isEmpty());
        QVERIFY(sameRecord(f.record(25), before));
        QCOMPARE(f.services.texts(), box.isEmpty() ? QStringList() : QStringList{box});
    }

    // A language change before any output re-sets the texts and the menu only.
    void languageBeforeAnyOutput()
    {
        PageFixture f(2);
        QMenu *first = f.page->copyMenu();
        // The label is blanked so that only a retranslation could restore its text.
        f.ui->label_T_DELAY->setText(QString());
        f.page->RetranslateLabels();
        // With no output shown, the title falls back to the generic output text. The Q label also
        // changes from the form's text to the retranslated one.
        QCOMPARE(f.ui->label_title->text(), u("输出"));
        QCOMPARE(f.ui->label_T_DELAY->text(), u("延时："));
        QCOMPARE(f.ui->label_T_Q->text(), u("Q："));
        // Retranslation builds a new menu and attaches it to the copy button.
        QVERIFY(f.page->copyMenu() != first);
        QCOMPARE(f.ui->toolButton_Copy->menu(), f.page->copyMenu());
        // With no output shown, no entry is disabled.
        for (QAction *a : f.page->copyActions())
            QVERIFY(a->isEnabled());
        QVERIFY(qobject_cast<SlaveB_Send *>(f.page->sendDialog()));
        QVERIFY(f.frames.isEmpty());
    }

    // ---- Echo slot -------------------------------------------------------------------

    void synchronizedTable_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("sub");
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("text");
        // Each row gives the report's type and sub-index, the stored word and its value, and the
        // widget and text expected after the echo.
        QTest::newRow("delay") << int(ParamId::Delay) << 0 << int(OutputWord::DelayLeft) << 50 << "label_Delay"
                               << u("15.0ms");
        QTest::newRow("phase") << int(ParamId::Phase) << 0 << int(OutputWord::Phase) << 0 << "toolButton_Phase"
                               << u("正相");
        QTest::newRow("EQ on") << int(ParamId::EqOn) << 0 << int(OutputWord::EqOn) << 127 << "toolButton_eq_sw"
                               << u("开");
        QTest::newRow("limiter") << int(ParamId::Dynamics) << 0 << int(OutputWord::LimThreshold) << 20
                                 << "label_Limiter" << u("-30.0dB");
        QTest::newRow("band 3") << int(ParamId::EqBand) << 2 << int(OutputWord::EqGain + 2) << 85
                                << "lineEdit_EQ_DB3" << u("-3.5");
        // A band sub-index past the page's eleven bands changes no band widget, so band 11 keeps
        // its own 1.0.
        QTest::newRow("band past the page") << int(ParamId::EqBand) << 14 << int(OutputWord::EqGain + 14) << 85
                                            << "lineEdit_EQ_DB11" << u("1.0");
        // A bulk report reloads the block, so band 1's frequency edit picks up the new stored
        // 2500.
        QTest::newRow("EQ block") << int(MsgByte::Bulk) << int(MsgByte::BulkFxMode) << int(OutputWord::EqFreq)
                                  << 2500 << "lineEdit_EQ_Freq1" << u("2500");
        // Low-cut type 8 and high-cut type 7 select no combo entry, while type 10 selects the
        // Bypass entry.
        QTest::newRow("low-cut type 8 shows no entry") << int(ParamId::LowCutType) << 0
                                                       << int(OutputWord::LowCutType) << 8 << "comboBox_L" << QString();
        QTest::newRow("low-cut type 10 shows Bypass") << int(ParamId::LowCutType) << 0 << int(OutputWord::LowCutType)
                                                      << 10 << "comboBox_L" << u("Bypass");
        QTest::newRow("high-cut type 7 shows no entry") << int(ParamId::HighCutType) << 0
                                                        << int(OutputWord::HighCutType) << 7 << "comboBox_H"
                                                        << QString();
    }

    void synchronizedTable()
    {
        QFETCH(int, type);
        QFETCH(int, sub);
        QFETCH(int, word);
        QFETCH(int, value);
        QFETCH(QString, widget);
        QFETCH(QString, text);
        PageFixture f(1);
        fillOutput(f.record(21), 0);
        f.show(21);
        // The store is written first, as a received report would write it. The echo slot then only
        // reads the store.
        f.record(21)[word] = value;
        f.page->setSynchronized(type, 21, sub);
        QObject *w = f.page->findChild<QObject *>(widget);
        QVERIFY(w);
        // For a combo the current text is read, which is empty when no entry is selected. Other
        // widgets are read through their text property.
        const QString shown =
            qobject_cast<QComboBox *>(w) ? qobject_cast<QComboBox *>(w)->currentText() : w->property("text").toString();
        QCOMPARE(shown, text);
        if (type == ParamId::LowCutType || type == ParamId::HighCutType) {
            const EqCurveParams p = f.chart->params();
            // The chart gets the stored cut type when it is 9 or less and 0 otherwise. For
            // example, 8 passes as 8 and 10 becomes 0.
            QCOMPARE(int(type == ParamId::LowCutType ? p.lowCutType : p.highCutType), value <= 9 ? value : 0);
        }
        // Each echo is relayed exactly once and sends no frame.
        QCOMPARE(f.relayed.count(), 1);
        QVERIFY(f.frames.isEmpty());
        QCOMPARE(f.record(21)[word], value);  // the store keeps what came
    }

    // ---- Look --------------------------------------------------------------------------

    void shot()
    {
        PageFixture f(2);
        // The unit in use matches this B page, so the captured page shows output item 23 as
        // editable.
        unitMode = 2;
        fillOutput(f.record(23), 0);
        QVERIFY(f.showActive());
        f.show(23);
        saveShot(&f.host, QStringLiteral("slaveoutputview"));
    }
};

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT test class is
// declared in this .cpp file.
QTEST_MAIN(TestSlaveOutputView)
#include "tst_slaveoutputview.moc"
