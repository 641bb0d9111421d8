// Console echoes on the bus pages: which echoes a page takes, the relay to
// its send dialog first, the widgets of the one parameter redrawn from the
// store, and nothing sent back.
#include "tst_buspage_common.h"

using namespace BusPageTest;

namespace {
// The AUX bus under test; init fills it, and the refused rows also use it as the page's selected
// item.
constexpr int AuxItem = 49;

// Each value picks one set of store writes in store() and one set of assertions in verify(). The
// delay and route values have no case in verify(); their own test functions check them.
enum Check {
    CheckLowCut,
    CheckHighCut,
    CheckLowCutType,
    CheckHighCutType,
    CheckEqOn,
    CheckBand,
    CheckDynamicsOn,
    CheckDynamics,
    CheckDelayBoth,
    CheckDelayRightOnly,
    CheckPan,
    CheckRouteRight,
    CheckFreqShift,
    CheckPhase,
    CheckCurve
};

// Writes what the console reported into the store, as the main window does.
void store(int item, int check)
{
    // Every value written here differs from what fillBus left, so a redraw shows. For example, the
    // low-cut frequency goes from 100 to 300.
    OutputRecord &r = *Store::output(item);
    switch (check) {
    case CheckLowCut: r[OutputWord::LowCutFreq] = 300; break;
    case CheckHighCut: r[OutputWord::HighCutFreq] = 8000; break;
    case CheckLowCutType: r[OutputWord::LowCutType] = 3; break;
    case CheckHighCutType: r[OutputWord::HighCutType] = 6; break;
    case CheckEqOn: r[OutputWord::EqOn] = 0; break;
    // Band index 2 is the third band. It matches the "band" row's sub of 2 and the widgets whose
    // names end in 3.
    case CheckBand:
        r[OutputWord::EqGain + 2] = 200;
        r[OutputWord::EqFreq + 2] = 3000;
        r[OutputWord::EqQ + 2] = 40;
        break;
    case CheckDynamicsOn: r[OutputWord::LimOn] = 127; break;
    case CheckDynamics:
        r[OutputWord::LimThreshold] = 56;
        r[OutputWord::LimRatio] = 75;
        r[OutputWord::LimAttack] = 1;
        r[OutputWord::LimRelease] = 127;
        r[OutputWord::LimOutGain] = 222;
        r[OutputWord::LimKnee] = 2;
        break;
    // Both delay checks write the same values. What differs is which sliders the echo may redraw:
    // both on the AUX page, only the right one on MAIN with sub 1.
    case CheckDelayBoth:
    case CheckDelayRightOnly:
        r[OutputWord::DelayLeft] = 50;
        r[OutputWord::DelayRight] = 60;
        break;
    case CheckPan: r[OutputWord::Pan] = 150; break;
    case CheckRouteRight: r[OutputWord::ToRight] = 127; break;
    case CheckFreqShift: r[OutputWord::FreqShift] = 5; break;
    case CheckPhase: r[OutputWord::Phase] = 127; break;
    // The bulk echo touches two bands at once (band 0 gain, band 1 frequency), so the page must
    // redraw more than the one band it selected.
    case CheckCurve:
        r[OutputWord::EqGain] = 220;
        r[OutputWord::EqFreq + 1] = 777;
        break;
    }
}

// Compares the page's widgets and the chart's parameters with the values store() wrote for the
// same check.
template <typename F>
void verify(F &f, int check)
{
    auto text = [&](const char *n) { return f.text(n); };
    switch (check) {
    case CheckLowCut:
        // The low-cut echo also selects the chart's low-cut handle. The slider position is taken
        // from the chart's own mapping, not from a fixed number.
        QCOMPARE(Chartview::selectedBand(), int(EqLowCutHandle));
        QCOMPARE(text("label_LCut"), QStringLiteral("300Hz"));
        QCOMPARE(f.chart->params().lowCutFreq, 300.0f);
        QCOMPARE(f.ui->horizontalSlider_LCut->value(), f.chart->cutFilterSliderPos(0));
        break;
    case CheckHighCut:
        QCOMPARE(Chartview::selectedBand(), int(EqHighCutHandle));
        QCOMPARE(text("label_HCut"), QStringLiteral("8000Hz"));
        QCOMPARE(f.chart->params().highCutFreq, 8000.0f);
        QCOMPARE(f.ui->horizontalSlider_HCut->value(), f.chart->cutFilterSliderPos(1));
        break;
    case CheckLowCutType:
        QCOMPARE(f.ui->comboBox_L->currentIndex(), 3);
        QCOMPARE(f.chart->params().lowCutType, 3);
        break;
    case CheckHighCutType:
        QCOMPARE(f.ui->comboBox_H->currentIndex(), 6);
        QCOMPARE(f.chart->params().highCutType, 6);
        break;
    case CheckEqOn:
        QCOMPARE(text("toolButton_eq_sw"), u("关"));
        QVERIFY(f.chart->isBypassed());
        break;
    // The expected texts fit a gain shown as (word − 120) / 10 dB, so 200 shows "8.0". Q is kept
    // in tenths, so 40 shows 4.0.
    case CheckBand:
        QCOMPARE(Chartview::selectedBand(), 2);
        QCOMPARE(f.ui->horizontalSlider_DB3->value(), 200);
        QCOMPARE(f.ui->lineEdit_EQ_DB3->text(), QStringLiteral("8.0"));
        QCOMPARE(f.ui->lineEdit_EQ_Freq3->text(), QStringLiteral("3000"));
        QCOMPARE(f.ui->doubleSpinBox_Q3->value(), 4.0);
        QCOMPARE(f.chart->params().gain[2], 8.0f);
        QCOMPARE(f.chart->params().freq[2], 3000.0f);
        QCOMPARE(f.chart->params().q[2], 4.0f);
        break;
    case CheckDynamicsOn:
        QCOMPARE(text("toolButton_comp_sw"), u("开"));
        QCOMPARE(f.ui->toolButton_comp_sw->styleSheet(), QLatin1String(StyleSheet::SwitchOn));
        break;
    // Threshold 56 shows "+6.0dB", and the edits test's 51 shows "+1.0dB". Knee 2 marks the third
    // knee button as chosen and the second as normal.
    case CheckDynamics:
        QCOMPARE(f.ui->horizontalSlider_Limiter->value(), 56);
        QCOMPARE(text("label_Limiter"), QStringLiteral("+6.0dB"));
        QCOMPARE(text("label_ratio"), QStringLiteral("4.00 : 1"));
        QCOMPARE(text("label_Start_time"), QStringLiteral("3ms"));
        QCOMPARE(text("label_release"), QStringLiteral("2000ms"));
        QCOMPARE(text("label_Gain_Comp"), QStringLiteral("6dB"));
        QCOMPARE(f.ui->horizontalSlider_CompGain->value(), 222);
        QCOMPARE(f.ui->toolButton_compType3->styleSheet(), QLatin1String(InputSheet::KneeChosen));
        QCOMPARE(f.ui->toolButton_compType2->styleSheet(), QLatin1String(InputSheet::KneeNormal));
        break;
    // Pan and the frequency shift are looked up by name rather than through ui, so the same
    // template body compiles for both page types.
    case CheckPan:
        QCOMPARE(f.page->template findChild<QAbstractSlider *>(QStringLiteral("horizontalSlider_Pan"))->value(), 150);
        QCOMPARE(text("label_PAN"), QStringLiteral("R 50%"));
        break;
    case CheckFreqShift:
        QCOMPARE(f.page->template findChild<QAbstractSlider *>(QStringLiteral("horizontalSlider_MF"))->value(), 5);
        QCOMPARE(text("label_MF"), QStringLiteral("FB5"));
        break;
    case CheckPhase:
        QCOMPARE(text("toolButton_Phase"), u("反相"));
        QCOMPARE(f.ui->toolButton_Phase->styleSheet(), QLatin1String(StyleSheet::SwitchOff));
        break;
    case CheckCurve:
        QCOMPARE(f.ui->horizontalSlider_DB1->value(), 220);
        QCOMPARE(f.ui->lineEdit_EQ_Freq2->text(), QStringLiteral("777"));
        QCOMPARE(f.chart->params().freq[1], 777.0f);
        break;
    // Delay and route checks are finished by delayEchoes and routeEcho.
    default:
        break;  // page-specific checks in the tests below
    }
}

// Loads the bus, which clears both recorders, then writes the console's values into the store and
// delivers one echo. It then checks four things: a single relay that carries type, item and sub;
// no frame sent back; a ready page; and an unchanged store.
template <typename F>
void runEcho(F &f, int item, int type, int sub, int check)
{
    QVERIFY(f.showActive());
    f.load(item);
    store(item, check);
    const QByteArray tables = outputTables();
    // Records isReady() at the moment the relay is emitted. If the page were already redrawing,
    // this flag would turn false.
    bool readyAtRelay = true;
    QObject::connect(f.page, &BusPage::synchronized, f.page,
                     [&](int, int, int) { readyAtRelay = f.page->isReady(); });
    f.page->setSynchronized(type, item, sub, 0, 0, 0, 0);
    QCOMPARE(f.relayed.size(), 1);
    QCOMPARE(f.relayed.at(0), QList<QVariant>({type, item, sub}));
    QVERIFY(readyAtRelay);  // relayed before the page starts redrawing
    QVERIFY(f.frames.isEmpty());
    QVERIFY(f.page->isReady());
    // The echo must only read the store; the whole table image is compared byte for byte.
    QCOMPARE(outputTables(), tables);
    verify(f, check);
}
}  // namespace

class TestBusPageEchoes : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and data row. It resets the store to the K32 model, turns
    // off the debug log and fills five buses. Values that are redrawn or refused then differ from
    // the defaults.
    void init()
    {
        resetStore(Store::K32);
        DebugLog::setEnabled(false);
        for (int item : {39, 41, AuxItem, 50, 51})
            fillBus(item);
    }

    void echoes_data()
    {
        QTest::addColumn<bool>("main");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("sub");
        QTest::addColumn<int>("check");
        // Every row is added once for AUX and once for MAIN, named for example "aux low cut" and
        // "main low cut".
        for (bool main : {false, true}) {
            auto row = [main](const char *name, int type, int sub, int check) {
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(main ? "main" : "aux", name)))
                    << main << type << sub << check;
            };
            row("low cut", ParamId::LowCutFreq, 0, CheckLowCut);
            row("high cut", ParamId::HighCutFreq, 0, CheckHighCut);
            row("low cut type", ParamId::LowCutType, 0, CheckLowCutType);
            row("high cut type", ParamId::HighCutType, 0, CheckHighCutType);
            row("eq on", ParamId::EqOn, 0, CheckEqOn);
            row("band", ParamId::EqBand, 2, CheckBand);
            row("dynamics on", ParamId::DynamicsOn, 0, CheckDynamicsOn);
            row("dynamics", ParamId::Dynamics, 0, CheckDynamics);
            row("phase", ParamId::Phase, 0, CheckPhase);
            // A bulk block is identified by the bulk message byte as type and the FX-mode byte as
            // sub, not by a parameter id.
            row("eq block", MsgByte::Bulk, MsgByte::BulkFxMode, CheckCurve);
            // Pan is drawn only by MAIN and the frequency shift only by AUX. The refused rows
            // check the opposite pairing.
            if (main) {
                // For pan, the sub carries the pan value itself (150, shown as "R 50%").
                row("pan", ParamId::Pan, 150, CheckPan);
            } else {
                row("frequency shift", ParamId::FreqShift, 0, CheckFreqShift);
            }
        }
    }

    void echoes()
    {
        QFETCH(bool, main);
        QFETCH(int, type);
        QFETCH(int, sub);
        QFETCH(int, check);
        if (main) {
            MainFixture f;
            runEcho(f, mainItem, type, sub, check);
        } else {
            AuxFixture f;
            runEcho(f, AuxItem, type, sub, check);
        }
    }

    // On AUX, an echo with sub 1 redraws both delay sliders. On MAIN, sub 1 redraws only the right
    // slider, and sub 0 the left.
    void delayEchoes()
    {
        AuxFixture a;
        runEcho(a, AuxItem, ParamId::Delay, 1, CheckDelayBoth);
        QCOMPARE(a.ui->horizontalSlider_Delay->value(), 50);
        QCOMPARE(a.ui->horizontalSlider_Delay_R->value(), 60);
        // The labels fit 0.4 ms per step: 50 → 20.0 ms, 60 → 24.0 ms, and fillBus's 80 → 32.0 ms.
        QCOMPARE(a.text("label_Delay"), QStringLiteral("20.0ms"));
        QCOMPARE(a.text("label_Delay_R"), QStringLiteral("24.0ms"));

        MainFixture m;
        runEcho(m, mainItem, ParamId::Delay, 1, CheckDelayRightOnly);
        QCOMPARE(m.ui->horizontalSlider_Delay_R->value(), 60);
        QCOMPARE(m.text("label_Delay_R"), QStringLiteral("24.0ms"));
        // The store's left delay is already 50 here, but the slider keeps fillBus's 80 until a sub
        // 0 echo arrives.
        QCOMPARE(m.ui->horizontalSlider_Delay_L->value(), 80);  // untouched
        QCOMPARE(m.text("label_Delay_L"), QStringLiteral("32.0ms"));
        m.page->setSynchronized(ParamId::Delay, mainItem, 0);
        QCOMPARE(m.ui->horizontalSlider_Delay_L->value(), 50);
        QVERIFY(m.frames.isEmpty());
    }

    // A route echo with sub 1 redraws only the right switch. The left one follows only an echo
    // with sub 0.
    void routeEcho()
    {
        AuxFixture f;
        runEcho(f, AuxItem, ParamId::MainAssign, 1, CheckRouteRight);
        QCOMPARE(f.ui->toolButton_to_R->styleSheet(), QLatin1String(StyleSheet::SwitchOn));
        (*Store::output(AuxItem))[OutputWord::ToLeft] = 0;
        // Still on from fillBus's ToLeft of 127, although the store now holds 0.
        QCOMPARE(f.ui->toolButton_to_L->styleSheet(), QLatin1String(StyleSheet::SwitchOn));  // not redrawn
        f.page->setSynchronized(ParamId::MainAssign, AuxItem, 0);
        QCOMPARE(f.ui->toolButton_to_L->styleSheet(), QLatin1String(StyleSheet::SwitchOff));
    }

    // Echoes the page must not draw: another page's item, another bus, a
    // detail page showing something else, a band beyond the page's bands.
    void refused_data()
    {
        // "selected" is written to selectedItem after the load, which simulates a detail page
        // showing something else. "relayed" says whether the page still forwards the echo to its
        // send dialog.
        QTest::addColumn<bool>("main");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("sub");
        QTest::addColumn<bool>("relayed");
        // Items that do not belong to this page's kind are not even relayed. Another bus of the
        // same kind (41) is relayed but not drawn.
        QTest::newRow("aux: input item") << false << AuxItem << int(ParamId::Dynamics) << 0 << 0 << false;
        QTest::newRow("aux: main item") << false << AuxItem << int(ParamId::Dynamics) << 51 << 0 << false;
        QTest::newRow("aux: input shown") << false << 0 << int(ParamId::Dynamics) << AuxItem << 0 << false;
        QTest::newRow("aux: other bus") << false << AuxItem << int(ParamId::Dynamics) << 41 << 0 << true;
        // Bands 15, 20 and −1 are beyond the AUX page's bands, and 31 beyond MAIN's. They are
        // relayed but never drawn.
        QTest::newRow("aux: band 15") << false << AuxItem << int(ParamId::EqBand) << AuxItem << 15 << true;
        QTest::newRow("aux: band 20") << false << AuxItem << int(ParamId::EqBand) << AuxItem << 20 << true;
        QTest::newRow("aux: band -1") << false << AuxItem << int(ParamId::EqBand) << AuxItem << -1 << true;
        QTest::newRow("aux: block of another part") << false << AuxItem << int(MsgByte::Bulk) << AuxItem << 3 << true;
        QTest::newRow("aux: mute") << false << AuxItem << int(ParamId::Mute) << AuxItem << 0 << true;
        QTest::newRow("aux: pan") << false << AuxItem << int(ParamId::Pan) << AuxItem << 150 << true;
        QTest::newRow("aux: route sub 100") << false << AuxItem << int(ParamId::MainAssign) << AuxItem << 100 << true;
        QTest::newRow("main: aux item") << true << mainItem << int(ParamId::Dynamics) << 50 << 0 << false;
        QTest::newRow("main: aux shown") << true << 50 << int(ParamId::Dynamics) << 51 << 0 << false;
        QTest::newRow("main: band 31") << true << mainItem << int(ParamId::EqBand) << 51 << 31 << true;
        QTest::newRow("main: frequency shift") << true << mainItem << int(ParamId::FreqShift) << 51 << 0 << true;
        QTest::newRow("main: delay sub 2") << true << mainItem << int(ParamId::Delay) << 51 << 2 << true;
    }

    void refused()
    {
        QFETCH(bool, main);
        QFETCH(int, selected);
        QFETCH(int, type);
        QFETCH(int, item);
        QFETCH(int, sub);
        QFETCH(bool, relayed);
        // Before the echo, it gives all five buses store values unlike fillBus's. Any redraw would
        // then change the label or sliders compared below.
        auto check = [&](auto &f, int shown) {
            f.load(shown);
            for (int i : {39, 41, AuxItem, 50, 51}) {
                OutputRecord &r = *Store::output(i);
                r[OutputWord::LimThreshold] = 56;
                r[OutputWord::EqGain] = 200;
                r[OutputWord::DelayLeft] = 10;
                r[OutputWord::DelayRight] = 10;
                r[OutputWord::ToLeft] = 0;
                r[OutputWord::FreqShift] = 5;
            }
            selectedItem = selected;
            const QString limiter = f.text("label_Limiter");
            f.page->setSynchronized(type, item, sub);
            QCOMPARE(f.relayed.size(), relayed ? 1 : 0);
            QCOMPARE(f.text("label_Limiter"), limiter);
            // These are fillBus's values: band 0 gain 90 and right delay 90.
            QCOMPARE(f.ui->horizontalSlider_DB1->value(), 90);
            QCOMPARE(f.ui->horizontalSlider_Delay_R->value(), 90);
            QVERIFY(f.frames.isEmpty());
            QVERIFY(f.page->isReady());
        };
        if (main) {
            MainFixture f;
            check(f, mainItem);
            // fillBus's pan of 150 still shows; the refused echoes did not redraw it.
            QCOMPARE(f.text("label_PAN"), QStringLiteral("R 50%"));
        } else {
            AuxFixture f;
            check(f, AuxItem);
            // fillBus's ToLeft of 127 and frequency shift of 3 still show.
            QCOMPARE(f.ui->toolButton_to_L->styleSheet(), QLatin1String(StyleSheet::SwitchOn));
            QCOMPARE(f.ui->horizontalSlider_MF->value(), 3);
        }
    }

    // Band 20 is MAIN's own band.
    void mainBand20()
    {
        // Band 20 lies beyond the AUX bands but within MAIN's. The echo redraws the fader and
        // entry of band 21 by name and selects chart band 20.
        MainFixture f;
        f.load(mainItem);
        (*Store::output(mainItem))[OutputWord::EqGain + 20] = 60;
        f.page->setSynchronized(ParamId::EqBand, mainItem, 20);
        QCOMPARE(f.ui->horizontalSlider_DB21->value(), 60);
        // A gain of 60 gives (60 − 120) / 10 = −6.0.
        QCOMPARE(f.ui->lineEdit_EQ_DB21->text(), QStringLiteral("-6.0"));
        QCOMPARE(Chartview::selectedBand(), 20);
        QVERIFY(f.frames.isEmpty());
    }

    // An echo that moves the dynamics slider the user holds does not send
    // the dynamics set back.
    void echoMovesFocusedSlider()
    {
        // The slider holds focus, which is the state in which user moves are sent. The echo must
        // still move it without any frame leaving.
        AuxFixture f;
        QVERIFY(f.showActive());
        f.load(AuxItem);
        f.ui->horizontalSlider_Start_time->setFocus(Qt::OtherFocusReason);
        QVERIFY(f.ui->horizontalSlider_Start_time->hasFocus());
        (*Store::output(AuxItem))[OutputWord::LimAttack] = 30;
        f.page->setSynchronized(ParamId::Dynamics, AuxItem, 0);
        QCOMPARE(f.ui->horizontalSlider_Start_time->value(), 30);
        // Attack 30 shows "118ms".
        QCOMPARE(f.text("label_Start_time"), QStringLiteral("118ms"));
        QVERIFY(f.frames.isEmpty());
        // The next user edit is sent as usual.
        f.ui->horizontalSlider_Start_time->setValue(31);
        QCOMPARE(f.frames.size(), 1);
    }

    // The relay reaches the page's send dialog.
    void relayToBridge()
    {
        // disconnect() returns true only if this exact signal–slot connection exists. Its side
        // effect is to remove the connection for the rest of this fixture.
        AuxFixture f;
        f.load(AuxItem);
        QVERIFY(f.page->bridge());
        const bool connected = QObject::disconnect(f.page, SIGNAL(synchronized(int, int, int)), f.page->bridge(),
                                                   SLOT(setSynchronized(int, int, int)));
        QVERIFY(connected);
    }
};

QTEST_MAIN(TestBusPageEchoes)
#include "tst_buspage_echoes.moc"
