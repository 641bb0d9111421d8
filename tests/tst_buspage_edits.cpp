// Edits on the bus pages: every control's record words and exact message,
// the focus/ready gates of the sliders, the chart coupling, and the edits
// that must do nothing (no bus loaded, unknown console generation, a load
// that clamps a focused delay slider).
#include "tst_buspage_common.h"

#include <QMouseEvent>

using namespace BusPageTest;

namespace {
// Both delay rows show on this bus, which lets the right delay and the AUX-named left delay slider
// be tested.
constexpr int AuxItem = 49;  // K32: a stereo AUX bus, so both delay rows show

// Each value is one user action performed by run(). addEditRows pairs it with the record words and
// payloads it must produce.
enum Action {
    GainSlider,
    TypedGainHigh,
    TypedGainLow,
    TypedFreqHigh,
    TypedFreqLow,
    QBox,
    ChartBand3,
    ChartLowCut85,
    LowCutAt0,
    LowCutAt500,
    LowCutAt1000,
    LowCutDoubleClick,
    LowCutCombo,
    HighCutCombo,
    SwitchLeft,
    SwitchRight,
    SwitchEq,
    SwitchDynamics,
    SwitchPhase,
    Attack,
    Release,
    Threshold,
    Ratio,
    OutGain,
    DelayGen18,
    DelayGen19,
    DelayRightGen19,
    Pan
};

using Words = QVector<QPair<int, int>>;  // record word, value after the action

// The frequency goes high byte first, for example 1040 → 0x04, 0x10.
QByteArray band(int item, int b, int gain, int q, int hz)
{
    return bytes({ParamId::EqBand, item, b, gain, q, hz >> 8, hz & 0xFF});
}

// Moving one dynamics slider sends all six dynamics values. The rows fill in fillBus's 40, 50,
// 127, 60, 215 and 1 for the ones that did not move.
QByteArray dynamics(int item, int thr, int ratio, int attack, int release, int gain, int knee)
{
    return bytes({ParamId::Dynamics, item, thr, ratio, attack, release, gain, knee});
}

// Focus comes first because the dynamics, delay and pan sliders send only while focused; the
// gating test checks this.
void focusAndSet(QAbstractSlider *s, int value)
{
    s->setFocus(Qt::OtherFocusReason);
    s->setValue(value);
}

// Return is what commits a typed entry. Setting the text alone is not an edit.
void typeAndReturn(QLineEdit *edit, const char *text)
{
    edit->setText(QString::fromLatin1(text));
    QTest::keyClick(edit, Qt::Key_Return);
}

// Runs one action on a page whose form has the named control.
template <typename F>
void run(F &f, int action)
{
    BusPage *page = f.page;
    // Controls are fetched by object name so the same switch works on both page forms.
    auto slider = [&](const char *name) { return f.template get<QAbstractSlider>(name); };
    switch (action) {
    case GainSlider:
        page->BandGainSlider(1)->setValue(150);
        break;
    case TypedGainHigh:
        typeAndReturn(page->BandGainEdit(2), "15");
        break;
    case TypedGainLow:
        typeAndReturn(page->BandGainEdit(2), "-9999");
        break;
    case TypedFreqHigh:
        typeAndReturn(page->BandFreqEdit(0), "25000");
        break;
    case TypedFreqLow:
        typeAndReturn(page->BandFreqEdit(0), "5");
        break;
    case QBox:
        page->BandQSpinBox(3)->setValue(2.5);
        // The box has no focus to lose, so the commit is triggered by emitting editingFinished
        // directly. The row expects one frame.
        emit page->BandQSpinBox(3)->editingFinished();
        break;
    // The chart reports gain in dB and Q as a float. −3.5 dB becomes word 85, and Q 0.7 becomes 7.
    case ChartBand3: {
        GEQ_Param p;
        p.gainDb = -3.5f;
        p.q = 0.7f;  // rounds to 7 (not truncated to 6)
        p.bandAndFreq = GEQ_Param::pack(3, 1234);
        page->OnCurveChanged(p);
        break;
    }
    case ChartLowCut85: {
        // The chart has moved its handle before it reports the edit.
        f.chart->setSelectedBand(EqLowCutHandle);
        f.chart->setCutFilterFreq(0, 85.0f);
        GEQ_Param p;
        p.bandAndFreq = GEQ_Param::pack(EqLowCutHandle, 85);
        page->OnCurveChanged(p);
        break;
    }
    // The rows fit a logarithmic slider from 20 Hz to 20 kHz over 0 to 1000. For example, 500
    // gives 20 · 1000^0.5 ≈ 632 Hz.
    case LowCutAt0:
        slider("horizontalSlider_LCut")->setValue(0);
        break;
    case LowCutAt500:
        slider("horizontalSlider_LCut")->setValue(500);
        break;
    case LowCutAt1000:
        slider("horizontalSlider_LCut")->setValue(1000);
        break;
    // According to its row, a double-click resets the low cut to 45 Hz.
    case LowCutDoubleClick: {
        QWidget *w = slider("horizontalSlider_LCut");
        QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &dbl);
        break;
    }
    case LowCutCombo:
        f.template get<DComboBox>("comboBox_L")->setCurrentIndex(5);
        break;
    case HighCutCombo:
        f.template get<DComboBox>("comboBox_H")->setCurrentIndex(1);
        break;
    case SwitchLeft:
        f.template get<QToolButton>("toolButton_to_L")->click();
        break;
    case SwitchRight:
        f.template get<QToolButton>("toolButton_to_R")->click();
        break;
    case SwitchEq:
        f.template get<QToolButton>("toolButton_eq_sw")->click();
        break;
    case SwitchDynamics:
        f.template get<QToolButton>("toolButton_comp_sw")->click();
        break;
    case SwitchPhase:
        f.template get<QToolButton>("toolButton_Phase")->click();
        break;
    case Attack:
        focusAndSet(slider("horizontalSlider_Start_time"), 100);
        break;
    case Release:
        focusAndSet(slider("horizontalSlider_release"), 20);
        break;
    case Threshold:
        focusAndSet(slider("horizontalSlider_Limiter"), 51);
        break;
    case Ratio:
        focusAndSet(slider("horizontalSlider_ratio"), 99);
        break;
    case OutGain:
        focusAndSet(slider("horizontalSlider_CompGain"), 250);
        break;
    // The left delay slider is named differently on each form, so its name is taken from the
    // page's profile.
    case DelayGen18:
        focusAndSet(slider(page->profile().edits[BusPage::EditDelayLeft].slider), 100);
        break;
    case DelayGen19:
        focusAndSet(slider(page->profile().edits[BusPage::EditDelayLeft].slider), 300);
        break;
    case DelayRightGen19:
        focusAndSet(slider("horizontalSlider_Delay_R"), 300);
        break;
    case Pan:
        focusAndSet(slider("horizontalSlider_Pan"), 60);
        break;
    }
}

// Adds one row per action for one page type. Name, action, generation, expected record words,
// exact payloads and an optional label with its expected text make up each row.
void addEditRows(bool main)
{
    // The MAIN rows put item 51 into their payloads, while edits() loads mainItem for them.
    const int item = main ? 51 : AuxItem;
    const char *page = main ? "main" : "aux";
    auto row = [&](const char *name, int action, int generation, Words words, QList<QByteArray> payloads,
                   const char *label = nullptr, const char *text = nullptr) {
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(page), QLatin1String(name))))
            << main << action << generation << words << payloads << QString::fromLatin1(label ? label : "")
            << QString::fromUtf8(text ? text : "");
    };
    // fillBus: band b gain 90 + 3b, Q 10 + b, frequency 40 + 500b.
    row("gain slider", GainSlider, 0, {{12, 150}}, {band(item, 1, 150, 11, 540)}, "lineEdit_EQ_DB2", "3.0");
    // A typed 15 is clamped to word 240 ("12.0"), and each typed gain is expected as two identical
    // frames. Band 2 carries fillBus's Q of 12 and frequency of 1040.
    row("typed gain 15", TypedGainHigh, 0, {{13, 240}}, {band(item, 2, 240, 12, 1040), band(item, 2, 240, 12, 1040)},
        "lineEdit_EQ_DB3", "12.0");
    row("typed gain -9999", TypedGainLow, 0, {{13, 0}}, {band(item, 2, 0, 12, 1040), band(item, 2, 0, 12, 1040)},
        "lineEdit_EQ_DB3", "-12.0");
    // Typed frequencies are clamped to 20000 and 20, each sent as one frame.
    row("typed freq 25000", TypedFreqHigh, 0, {{73, 20000}}, {band(item, 0, 90, 10, 20000)}, "lineEdit_EQ_Freq1",
        "20000");
    row("typed freq 5", TypedFreqLow, 0, {{73, 20}}, {band(item, 0, 90, 10, 20)}, "lineEdit_EQ_Freq1", "20");
    // 2.5 becomes word 25. Gain 99 and frequency 1540 are band 3's fillBus values (90 + 9 and 40 +
    // 1500).
    row("Q box 2.5", QBox, 0, {{45, 25}}, {band(item, 3, 99, 25, 1540)});
    // A chart edit writes frequency, gain and Q, and the row expects three identical frames.
    row("chart band 3", ChartBand3, 0, {{76, 1234}, {14, 85}, {45, 7}},
        {band(item, 3, 85, 7, 1234), band(item, 3, 85, 7, 1234), band(item, 3, 85, 7, 1234)}, "lineEdit_EQ_DB4",
        "-3.5");
    row("chart low cut 85 Hz", ChartLowCut85, 0, {{6, 85}}, {bytes({ParamId::LowCutFreq, item, 0, 85})}, "label_LCut",
        "85Hz");
    row("low cut at 0", LowCutAt0, 0, {{6, 20}}, {bytes({ParamId::LowCutFreq, item, 0, 20})}, "label_LCut", "20Hz");
    // 632 is 0x0278, so the high byte is 2. Likewise 20000 is 0x4E20.
    row("low cut at 500", LowCutAt500, 0, {{6, 632}}, {bytes({ParamId::LowCutFreq, item, 2, 632 & 0xFF})},
        "label_LCut", "632Hz");
    row("low cut at 1000", LowCutAt1000, 0, {{6, 20000}}, {bytes({ParamId::LowCutFreq, item, 0x4E, 0x20})},
        "label_LCut", "20000Hz");
    row("low cut double-click", LowCutDoubleClick, 0, {{6, 45}}, {bytes({ParamId::LowCutFreq, item, 0, 45})},
        "label_LCut", "45Hz");
    row("low cut type", LowCutCombo, 0, {{8, 5}}, {bytes({ParamId::LowCutType, item, 5})});
    row("high cut type", HighCutCombo, 0, {{9, 1}}, {bytes({ParamId::HighCutType, item, 1})});
    if (!main) {
        // Only the AUX form has the routing switches. Each click toggles: ToLeft goes from 127 to
        // 0, and ToRight from 0 to 127.
        row("switch 0", SwitchLeft, 0, {{115, 0}}, {bytes({ParamId::MainAssign, item, 0, 0})});
        row("switch 1", SwitchRight, 0, {{116, 127}}, {bytes({ParamId::MainAssign, item, 1, 127})});
    }
    // The switches toggle from fillBus's state: EQ from on to off ("关"), dynamics from off to on
    // ("开") and phase from 0 to 127 ("反相").
    row("switch 100", SwitchEq, 0, {{10, 0}}, {bytes({ParamId::EqOn, item, 0})}, "toolButton_eq_sw", "关");
    row("switch 101", SwitchDynamics, 0, {{111, 127}}, {bytes({ParamId::DynamicsOn, item, 127})},
        "toolButton_comp_sw", "开");
    row("switch 102", SwitchPhase, 0, {{104, 127}}, {bytes({ParamId::Phase, item, 127})}, "toolButton_Phase", "反相");
    row("attack", Attack, 0, {{109, 100}}, {dynamics(item, 40, 50, 100, 60, 215, 1)}, "label_Start_time", "393ms");
    row("release", Release, 0, {{110, 20}}, {dynamics(item, 40, 50, 127, 20, 215, 1)}, "label_release", "314ms");
    row("threshold", Threshold, 0, {{107, 51}}, {dynamics(item, 51, 50, 127, 60, 215, 1)}, "label_Limiter", "+1.0dB");
    row("ratio", Ratio, 0, {{108, 99}}, {dynamics(item, 40, 99, 127, 60, 215, 1)}, "label_ratio", "100.00 : 1");
    row("output gain", OutGain, 0, {{112, 250}}, {dynamics(item, 40, 50, 127, 60, 250, 1)}, "label_Gain_Comp",
        "10dB");
    // Generation 0 sends the delay as one byte: 100 → 40.0 ms. Generation 1 sends two bytes at 1
    // ms per step: 0x01, 0x2C = 300 → 300.0 ms.
    row("delay gen 18", DelayGen18, 0, {{105, 100}}, {bytes({ParamId::Delay, item, 0, 100})},
        main ? "label_Delay_L" : "label_Delay", "40.0ms");
    row("delay gen 19", DelayGen19, 1, {{105, 300}}, {bytes({ParamId::Delay, item, 0, 0x01, 0x2C})},
        main ? "label_Delay_L" : "label_Delay", "300.0ms");
    row("right delay gen 19", DelayRightGen19, 1, {{106, 300}}, {bytes({ParamId::Delay, item, 1, 0x01, 0x2C})},
        "label_Delay_R", "300.0ms");
    // Pan 60 shows "L 40%", and 150 shows "R 50%".
    if (main)
        row("pan", Pan, 0, {{3, 60}}, {bytes({ParamId::Pan, item, 60})}, "label_PAN", "L 40%");
}

// Builds the expected store image by applying the row's words to a copy of the current tables. It
// then runs the action and checks four things: the exact payloads, each frame's check bytes, that
// nothing else in the store changed, and the label's text.
template <typename F>
void checkEdit(F &f, int item, int action, const Words &words, const QList<QByteArray> &payloads,
               const QString &label, const QString &text)
{
    QVERIFY(f.showActive());
    f.load(item);
    QByteArray expected = outputTables();
    // The record for an item sits at index item − firstAuxItem() in the copied table.
    OutputRecord *rec = reinterpret_cast<OutputRecord *>(expected.data()) + (item - Store::firstAuxItem());
    for (const auto &w : words)
        (*rec)[w.first] = w.second;
    run(f, action);
    QCOMPARE(f.payloads(), payloads);
    QVERIFY(f.checksMatch());
    QCOMPARE(outputTables(), expected);
    if (!label.isEmpty())
        QCOMPARE(f.text(qPrintable(label)), text);
    QVERIFY(f.page->isReady());
}
}  // namespace

class TestBusPageEdits : public QObject {
    Q_OBJECT
private slots:
    // Runs before each data row. It fills the AUX bus, bus 40 (the other bus
    // loadClampsWithoutSending loads) and MAIN with fillBus's values.
    void init()
    {
        resetStore(Store::K32);
        DebugLog::setEnabled(false);
        fillBus(AuxItem);
        fillBus(40);
        fillBus(mainItem);
    }

    void edits_data()
    {
        QTest::addColumn<bool>("main");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("generation");
        QTest::addColumn<Words>("words");
        QTest::addColumn<QList<QByteArray>>("payloads");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        addEditRows(false);
        addEditRows(true);
    }

    void edits()
    {
        QFETCH(bool, main);
        QFETCH(int, action);
        QFETCH(int, generation);
        QFETCH(Words, words);
        QFETCH(QList<QByteArray>, payloads);
        QFETCH(QString, label);
        QFETCH(QString, text);
        // The generation is set before the fixture and the load exist, so the page loads with that
        // generation's delay range and message.
        generationFlag = generation;
        if (main) {
            MainFixture f;
            checkEdit(f, mainItem, action, words, payloads, label, text);
        } else {
            AuxFixture f;
            checkEdit(f, AuxItem, action, words, payloads, label, text);
        }
    }

    // The chart handle's slider follows the stored frequency.
    void chartHandleMovesSlider()
    {
        // 85 Hz lies on the logarithmic scale at 1000 · log₁₀(85 / 20) / 3 ≈ 209. The slider's
        // move must not add a frame to the chart's single one.
        AuxFixture f;
        QVERIFY(f.showActive());
        f.load(AuxItem);
        run(f, ChartLowCut85);
        QCOMPARE(f.ui->horizontalSlider_LCut->value(), 209);
        QCOMPARE(f.frames.size(), 1);
    }

    // Return in a Q box commits, the box gives up the focus and so finishes
    // the same edit once more.
    void returnInQBox()
    {
        // Band 30 exists only on MAIN. Q 4.0 becomes 40, and gain 180 and frequency 15040 are
        // fillBus's band 30 values.
        MainFixture f;
        QVERIFY(f.showActive());
        f.load(mainItem);
        DDoubleSpinBox *box = f.page->BandQSpinBox(30);
        box->setFocus(Qt::OtherFocusReason);
        QVERIFY(box->hasFocus());
        box->setValue(4.0);
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(!box->hasFocus());
        const QByteArray frame = band(mainItem, 30, 180, 40, 15040);
        QCOMPARE(f.payloads(), QList<QByteArray>({frame, frame}));
    }

    // Every slider gets a focused row and an unfocused row. Focused rows always expect a frame;
    // unfocused rows expect none, except MAIN's output gain.
    void gating_data()
    {
        QTest::addColumn<bool>("main");
        QTest::addColumn<QString>("slider");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("sent");
        const char *aux[] = {"horizontalSlider_Start_time", "horizontalSlider_release", "horizontalSlider_Limiter",
                             "horizontalSlider_ratio", "horizontalSlider_CompGain", "horizontalSlider_Delay",
                             "horizontalSlider_Delay_R", "horizontalSlider_MF"};
        const char *main[] = {"horizontalSlider_Start_time", "horizontalSlider_release", "horizontalSlider_Limiter",
                              "horizontalSlider_ratio", "horizontalSlider_CompGain", "horizontalSlider_Delay_L",
                              "horizontalSlider_Delay_R", "horizontalSlider_Pan"};
        for (const char *s : aux) {
            QTest::newRow(qPrintable(QStringLiteral("aux %1 focused").arg(QLatin1String(s)))) << false << s << true << true;
            QTest::newRow(qPrintable(QStringLiteral("aux %1 unfocused").arg(QLatin1String(s)))) << false << s << false
                                                                                                 << false;
        }
        for (const char *s : main) {
            const bool gainAlways = QByteArray(s) == "horizontalSlider_CompGain";
            QTest::newRow(qPrintable(QStringLiteral("main %1 focused").arg(QLatin1String(s)))) << true << s << true << true;
            QTest::newRow(qPrintable(QStringLiteral("main %1 unfocused").arg(QLatin1String(s))))
                << true << s << false << gainAlways;
        }
    }

    // While the page is ready: a slider acts when focused (MAIN's output gain
    // also when not). A load never sends, whatever holds the focus.
    void gating()
    {
        // Each row checks two things: one value change sends or stays silent according to focus,
        // and a later load with that slider focused sends nothing.
        QFETCH(bool, main);
        QFETCH(QString, slider);
        QFETCH(bool, focused);
        QFETCH(bool, sent);
        auto check = [&](auto &f, int item, int otherItem) {
            QVERIFY(f.showActive());
            f.load(item);
            auto *s = f.page->template findChild<QAbstractSlider *>(slider);
            QVERIFY(s);
            s->show();  // the frequency-shift row is hidden by the load
            if (focused)
                s->setFocus(Qt::OtherFocusReason);
            QCOMPARE(s->hasFocus(), focused);
            // The new value always differs from the current one, so valueChanged is emitted.
            s->setValue(s->value() == s->minimum() + 1 ? s->minimum() + 2 : s->minimum() + 1);
            QCOMPARE(f.frames.size(), sent ? 1 : 0);
            // Load another bus with this slider focused: nothing leaves.
            s->setFocus(Qt::OtherFocusReason);
            f.frames.clear();
            // AUX loads another AUX bus, while MAIN reloads its own item.
            selectedItem = otherItem;
            f.page->LoadChannel(otherItem);
            QVERIFY(f.frames.isEmpty());
        };
        if (main) {
            MainFixture f;
            (*Store::output(mainItem))[OutputWord::LimOutGain] = 200;
            check(f, mainItem, mainItem);
        } else {
            AuxFixture f;
            check(f, AuxItem, 50);
        }
    }

    // Slider DB7 selects band 6, since the widget numbers start at 1 and the bands at 0. The
    // low-cut slider selects the low-cut handle.
    void focusSelectsChartBand()
    {
        AuxFixture f;
        QVERIFY(f.showActive());
        f.load(AuxItem);
        f.chart->setSelectedBand(2);
        f.ui->horizontalSlider_DB7->setFocus(Qt::TabFocusReason);
        QCOMPARE(Chartview::selectedBand(), 6);
        f.ui->horizontalSlider_LCut->setFocus(Qt::TabFocusReason);
        QCOMPARE(Chartview::selectedBand(), int(EqLowCutHandle));
        // Leaving an entry commits it (and selects its band), so every widget
        // is reached from the high-cut slider, which commits nothing.
        for (QWidget *w : {static_cast<QWidget *>(f.ui->lineEdit_EQ_DB5), static_cast<QWidget *>(f.ui->lineEdit_EQ_Freq5),
                           static_cast<QWidget *>(f.ui->doubleSpinBox_Q5), static_cast<QWidget *>(f.ui->horizontalSlider_HCut)}) {
            // Focus moves back to the high-cut slider first so that leaving the previous entry
            // commits nothing.
            f.ui->horizontalSlider_HCut->setFocus(Qt::TabFocusReason);
            f.chart->setSelectedBand(2);
            w->setFocus(Qt::TabFocusReason);
            QVERIFY(w->hasFocus());
            QCOMPARE(Chartview::selectedBand(), 2);
        }
        // From the chart: a band's fader takes the focus; others do nothing.
        f.page->FocusBand(9);
        QVERIFY(f.ui->horizontalSlider_DB10->hasFocus());
        QCOMPARE(Chartview::selectedBand(), 9);
        f.page->FocusBand(15);
        f.page->FocusBand(EqHighCutHandle);
        QVERIFY(f.ui->horizontalSlider_DB10->hasFocus());
    }

    // A chart edit of band 20 is outside the AUX page's bands.
    void chartBand20()
    {
        // AUX drops band 20 entirely. MAIN stores it and sends three frames, just as chart band 3
        // does.
        GEQ_Param p;
        p.gainDb = 6.0f;
        p.q = 2.0f;
        p.bandAndFreq = GEQ_Param::pack(20, 5000);
        AuxFixture a;
        a.load(AuxItem);
        const QByteArray before = outputTables();
        a.page->OnCurveChanged(p);
        QVERIFY(a.frames.isEmpty());
        QCOMPARE(outputTables(), before);
        QVERIFY(a.page->isReady());

        MainFixture m;
        m.load(mainItem);
        m.page->OnCurveChanged(p);
        // 6.0 dB becomes gain word 180 and Q 2.0 becomes 20.
        const QByteArray frame = band(mainItem, 20, 180, 20, 5000);
        QCOMPARE(m.payloads(), QList<QByteArray>({frame, frame, frame}));
        QCOMPARE(m.ui->horizontalSlider_DB21->value(), 180);
        QVERIFY(m.page->isReady());
    }

    // Before the first load there is no record: nothing may be written or sent.
    void nothingLoadedDoesNothing()
    {
        // Without a load, busIndex stays −1. Chart edits, resizes, sliders, entries, switches and
        // an echo must all leave the store, the frames and the relays untouched.
        AuxFixture f;
        QVERIFY(f.showActive());
        const QByteArray before = outputTables();
        GEQ_Param p;
        p.gainDb = 3.0f;
        p.q = 1.0f;
        p.bandAndFreq = GEQ_Param::pack(3, 500);
        f.page->OnCurveChanged(p);
        p.bandAndFreq = GEQ_Param::pack(EqLowCutHandle, 300);
        f.page->OnCurveChanged(p);
        f.page->ResizeCurve();
        f.ui->horizontalSlider_DB1->setValue(200);
        typeAndReturn(f.ui->lineEdit_EQ_DB2, "5");
        typeAndReturn(f.ui->lineEdit_EQ_Freq2, "500");
        emit f.ui->doubleSpinBox_Q2->editingFinished();
        f.ui->comboBox_L->setCurrentIndex(3);
        f.ui->horizontalSlider_LCut->setValue(400);
        focusAndSet(f.ui->horizontalSlider_Start_time, 30);
        focusAndSet(f.ui->horizontalSlider_Delay, 30);
        for (QToolButton *b : {f.ui->toolButton_to_L, f.ui->toolButton_eq_sw, f.ui->toolButton_Phase,
                               f.ui->toolButton_compType2})
            b->click();
        f.page->setSynchronized(ParamId::Dynamics, 39);
        QVERIFY(f.frames.isEmpty());
        QVERIFY(f.relayed.isEmpty());
        QCOMPARE(outputTables(), before);
        QCOMPARE(f.page->busIndex(), -1);
    }

    // With an unknown console generation the codec has no delay message:
    // the value is stored and nothing is sent.
    void unknownGeneration()
    {
        // Under generation 2 the store still takes the new delay, but no frame is sent and the
        // label is not redrawn.
        MainFixture f;
        QVERIFY(f.showActive());
        f.load(mainItem);
        const QString label = f.text("label_Delay_L");
        generationFlag = 2;
        focusAndSet(f.ui->horizontalSlider_Delay_L, 77);
        QCOMPARE((*Store::output(mainItem))[OutputWord::DelayLeft], 77);
        QVERIFY(f.frames.isEmpty());
        QCOMPARE(f.text("label_Delay_L"), label);
    }

    // Loading a bus with a shorter delay range clamps the focused slider; the
    // clamp must not send the previous bus's delay.
    void loadClampsWithoutSending()
    {
        // Generation 1 lets the AUX delay slider reach 340, and sending it is expected. Generation
        // 0 allows at most 100 when bus 40 is loaded.
        generationFlag = 1;
        (*Store::output(AuxItem))[OutputWord::DelayLeft] = 300;
        AuxFixture f;
        QVERIFY(f.showActive());
        f.load(AuxItem);
        focusAndSet(f.ui->horizontalSlider_Delay, 340);
        QCOMPARE(f.frames.size(), 1);
        f.frames.clear();
        generationFlag = 0;
        selectedItem = 40;
        f.page->LoadChannel(40);
        QVERIFY(f.frames.isEmpty());
        // The AUX bus keeps the 340 it was sent, so the clamp did not write back either.
        QCOMPARE((*Store::output(AuxItem))[OutputWord::DelayLeft], 340);
        QCOMPARE(f.ui->horizontalSlider_Delay->maximum(), 100);
        // 80 is bus 40's fillBus left delay.
        QCOMPARE(f.ui->horizontalSlider_Delay->value(), 80);
    }
};

// Defines main(), which builds the application and runs every slot above.
QTEST_MAIN(TestBusPageEdits)
#include "tst_buspage_edits.moc"
