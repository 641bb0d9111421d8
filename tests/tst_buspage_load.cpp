// The bus pages showing a bus: loading per model and item, the switch and
// knee looks, the section tabs, the language change and the dialogs.
#include "tst_buspage_common.h"

#include <QTranslator>

using namespace BusPageTest;

namespace {
// What a load must show for one page, checked on either page class.
template <typename F>
void checkLoaded(F &f, int item, int expectedIndex, bool rightRow)
{
    // Works on either fixture type and holds only for a record filled by fillBus. The band values
    // are read back from Store::output(item), but the cut, limiter and knee texts below are the
    // fixed values that fillBus stores.
    QCOMPARE(f.page->busIndex(), expectedIndex);
    QCOMPARE(f.page->shownItem(), item);
    const OutputRecord &r = *Store::output(item);
    const int bands = f.page->bandCount();
    const EqCurveParams p = f.chart->params();
    QCOMPARE(p.bandCount, bands);
    // Each band is checked four ways. The chart gets the stored frequency and the dB value from
    // gainIndexToDb. The slider keeps the raw gain index, and the gain edit shows that dB value
    // with one decimal. The Q spin box shows the stored word divided by ten, so a stored 14 shows
    // 1.4.
    for (int b = 0; b < bands; ++b) {
        QCOMPARE(p.freq[b], float(r[OutputWord::EqFreq + b]));
        QCOMPARE(p.gain[b], AllData::gainIndexToDb(r[OutputWord::EqGain + b]));
        QCOMPARE(f.page->BandGainSlider(b)->value(), r[OutputWord::EqGain + b]);
        QCOMPARE(f.page->BandGainEdit(b)->text(),
                 QString::number(double(AllData::gainIndexToDb(r[OutputWord::EqGain + b])), 'f', 1));
        QCOMPARE(f.page->BandFreqEdit(b)->text(), QString::number(r[OutputWord::EqFreq + b]));
        QCOMPARE(f.page->BandQSpinBox(b)->value(), double(r[OutputWord::EqQ + b]) / 10.0);
    }
    // One past the last band there is no slider, so the band accessors are bounded by bandCount
    // and not by the widest page.
    QVERIFY(!f.page->BandGainSlider(bands));
    QCOMPARE(p.lowCutFreq, 100.0f);
    QCOMPARE(p.highCutFreq, 12000.0f);
    QCOMPARE(p.lowCutType, 2);
    QCOMPARE(p.highCutType, 4);
    QCOMPARE(f.text("label_LCut"), QStringLiteral("100Hz"));
    QCOMPARE(f.text("label_HCut"), QStringLiteral("12000Hz"));
    // Both sides use the chart's own frequency-to-position mapping, so the cut sliders and the
    // chart agree on the scale.
    QCOMPARE(f.ui->horizontalSlider_LCut->value(), f.chart->cutFilterSliderPos(0));
    QCOMPARE(f.ui->horizontalSlider_HCut->value(), f.chart->cutFilterSliderPos(1));
    QCOMPARE(f.ui->comboBox_L->currentIndex(), 2);
    QCOMPARE(f.ui->comboBox_H->currentIndex(), 4);
    QCOMPARE(f.text("label_Start_time"), QStringLiteral("500ms"));
    QCOMPARE(f.text("label_release"), QStringLiteral("944ms"));
    QCOMPARE(f.text("label_Limiter"), QStringLiteral("-10.0dB"));
    QCOMPARE(f.text("label_ratio"), QStringLiteral("2.00 : 1"));
    QCOMPARE(f.text("label_Gain_Comp"), QStringLiteral("5dB"));
    // The middle knee button stands for knee value 1; knee() shows the mapping from value to
    // button.
    QCOMPARE(f.ui->toolButton_compType2->styleSheet(), QLatin1String(InputSheet::KneeChosen));
    QVERIFY(f.chart->isActive());
    QVERIFY(f.page->isReady());
    Q_UNUSED(rightRow);
}
}  // namespace

class TestBusPageLoad : public QObject {
    Q_OBJECT
private slots:
    // The store is reset to K32 before every test function and the debug log is silenced. Rows
    // that need another model reset it again in load().
    void init()
    {
        resetStore(Store::K32);
        DebugLog::setEnabled(false);
    }

    // Each row gives a model, a bus item number and the page index the item must load as. The
    // index is the item minus the model's first AUX item: K24 item 35 gives 35 - 31 = 4, and K32
    // main 51 gives 12. K20 has no stereo rows, so its AUX rows all expect the single delay row.
    void load_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("stereo");
        QTest::newRow("K32 first aux") << int(Store::K32) << 39 << 0 << false;
        QTest::newRow("K32 last mono aux") << int(Store::K32) << 48 << 9 << false;
        QTest::newRow("K32 first stereo aux") << int(Store::K32) << 49 << 10 << true;
        QTest::newRow("K32 last aux") << int(Store::K32) << 50 << 11 << true;
        QTest::newRow("K32 main") << int(Store::K32) << 51 << 12 << false;
        QTest::newRow("K24 first aux") << int(Store::K24) << 31 << 0 << false;
        QTest::newRow("K24 last mono aux") << int(Store::K24) << 34 << 3 << false;
        QTest::newRow("K24 first stereo aux") << int(Store::K24) << 35 << 4 << true;
        QTest::newRow("K24 last aux") << int(Store::K24) << 39 << 8 << true;
        QTest::newRow("K24 main") << int(Store::K24) << 40 << 9 << false;
        QTest::newRow("K20 first aux") << int(Store::K20) << 21 << 0 << false;
        QTest::newRow("K20 last aux") << int(Store::K20) << 32 << 11 << false;
        QTest::newRow("K20 main") << int(Store::K20) << 33 << 12 << false;
    }

    void load()
    {
        QFETCH(int, model);
        QFETCH(int, item);
        QFETCH(int, index);
        QFETCH(bool, stereo);
        // Resetting to the row's model comes first because the item numbers and mainItem depend on
        // the model: K32 main is 51, K24 main is 40.
        resetStore(model);
        fillBus(item);
        // A snapshot of every output record, so the last check can prove that loading wrote
        // nothing.
        const QByteArray before = outputTables();
        if (item == mainItem) {
            MainFixture f;
            // selectedItem is set to the item being loaded before each direct LoadChannel call in
            // this file.
            selectedItem = item;
            f.page->LoadChannel(item);
            // A load only reads the store and updates widgets; no frame may be sent.
            QVERIFY(f.frames.isEmpty());
            checkLoaded(f, item, index, false);
            // Pan 150 shows R 50%. The centre value 100 shows "L = R " (see valueTexts), so 150 is
            // 50 steps to the right.
            QCOMPARE(f.text("label_PAN"), QStringLiteral("R 50%"));
            QCOMPARE(f.ui->horizontalSlider_Pan->value(), 150);
            QCOMPARE(f.text("label_Delay_L"), QStringLiteral("32.0ms"));
            QCOMPARE(f.text("label_Delay_R"), QStringLiteral("36.0ms"));
            // An AUX item is not this page's: nothing changes.
            f.page->LoadChannel(Store::firstAuxItem());
            QCOMPARE(f.page->busIndex(), index);
        } else {
            AuxFixture f;
            selectedItem = item;
            f.page->LoadChannel(item);
            QVERIFY(f.frames.isEmpty());
            checkLoaded(f, item, index, stereo);
            // The second delay row exists only for stereo AUX buses; for mono buses all three of
            // its widgets are hidden.
            QCOMPARE(f.ui->horizontalSlider_Delay_R->isHidden(), !stereo);
            QCOMPARE(f.ui->label_T_DELAY_R->isHidden(), !stereo);
            QCOMPARE(f.ui->label_Delay_R->isHidden(), !stereo);
            // Stereo buses get left and right captions. A mono bus keeps the plain right caption
            // with its ASCII colon, the same text an unloaded page shows in languageChange.
            QCOMPARE(f.text("label_T_DELAY"), stereo ? u("延时-左：") : u("延时："));
            QCOMPARE(f.text("label_T_DELAY_R"), stereo ? u("延时-右：") : u("延时:"));
            QCOMPARE(f.text("label_Delay"), QStringLiteral("32.0ms"));
            if (stereo)
                QCOMPARE(f.text("label_Delay_R"), QStringLiteral("36.0ms"));
            // The frequency-shift row is loaded and stays hidden.
            QVERIFY(f.ui->horizontalSlider_MF->isHidden());
            QVERIFY(f.ui->label_T_MF->isHidden());
            // The hidden slider still receives the stored value 3, and its label shows it with the
            // FB prefix.
            QCOMPARE(f.ui->horizontalSlider_MF->value(), 3);
            QCOMPARE(f.text("label_MF"), QStringLiteral("FB3"));
            // fillBus stores the to-L switch on and the to-R switch off, shown as the two switch
            // styles.
            QCOMPARE(f.ui->toolButton_to_L->styleSheet(), QLatin1String(StyleSheet::SwitchOn));
            QCOMPARE(f.ui->toolButton_to_R->styleSheet(), QLatin1String(StyleSheet::SwitchOff));
            // A foreign item (an input, MAIN) changes nothing.
            const QString lcut = f.text("label_LCut");
            // Item 0 is an input and mainItem belongs to the MAIN page. The AUX page must ignore
            // both, keeping its index and its already shown texts.
            f.page->LoadChannel(0);
            f.page->LoadChannel(mainItem);
            QCOMPARE(f.page->busIndex(), index);
            QCOMPARE(f.text("label_LCut"), lcut);
        }
        QCOMPARE(outputTables(), before);  // loading writes nothing but the knee it read
    }

    // Generation 0 caps both delay sliders at 100 and shows 100 as 40.0ms, which is 0.4 ms per
    // step. Generation 1 raises the cap to 360 for AUX and 300 for MAIN and shows the raw value in
    // whole milliseconds, 360 as 360.0ms.
    void delayByGeneration_data()
    {
        QTest::addColumn<bool>("main");
        QTest::addColumn<int>("generation");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("text");
        QTest::newRow("aux gen 18") << false << 0 << 100 << 100 << "40.0ms";
        QTest::newRow("aux gen 19") << false << 1 << 360 << 360 << "360.0ms";
        QTest::newRow("main gen 18") << true << 0 << 100 << 100 << "40.0ms";
        QTest::newRow("main gen 19") << true << 1 << 300 << 300 << "300.0ms";
    }

    void delayByGeneration()
    {
        QFETCH(bool, main);
        QFETCH(int, generation);
        QFETCH(int, value);
        QFETCH(int, maximum);
        QFETCH(QString, text);
        // The flag is set before the fixture is built and loaded, because the slider maximum
        // checked below depends on it.
        generationFlag = generation;
        // Item 50 is the last K32 AUX bus, a stereo one, so both AUX delay sliders are in use.
        const int item = main ? mainItem : 50;
        fillBus(item);
        (*Store::output(item))[OutputWord::DelayLeft] = value;
        (*Store::output(item))[OutputWord::DelayRight] = value;
        if (main) {
            MainFixture f;
            f.load(item);
            for (QSlider *s : {f.ui->horizontalSlider_Delay_L, f.ui->horizontalSlider_Delay_R}) {
                QCOMPARE(s->maximum(), maximum);
                QCOMPARE(s->value(), value);
            }
            QCOMPARE(f.text("label_Delay_L"), text);
            QCOMPARE(f.text("label_Delay_R"), text);
        } else {
            AuxFixture f;
            f.load(item);
            for (QSlider *s : {f.ui->horizontalSlider_Delay, f.ui->horizontalSlider_Delay_R}) {
                QCOMPARE(s->maximum(), maximum);
                QCOMPARE(s->value(), value);
            }
            QCOMPARE(f.text("label_Delay"), text);
            QCOMPARE(f.text("label_Delay_R"), text);
        }
    }

    // Worked mappings from stored word to label text. Threshold is shown as value minus 50 in dB:
    // 49 gives -1.0dB, 50 gives 0dB without decimals, 51 gives +1.0dB. Ratio 0 gives 1.00 and 99
    // gives 100.00, while 100 switches to INF. Out gain moves one dB per step, 214 to 4dB and 215
    // to 5dB.
    void valueTexts_data()
    {
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::newRow("attack 1") << int(OutputWord::LimAttack) << 1 << "label_Start_time" << "3ms";
        QTest::newRow("attack 127") << int(OutputWord::LimAttack) << 127 << "label_Start_time" << "500ms";
        QTest::newRow("release 127") << int(OutputWord::LimRelease) << 127 << "label_release" << "2000ms";
        QTest::newRow("threshold 49") << int(OutputWord::LimThreshold) << 49 << "label_Limiter" << "-1.0dB";
        QTest::newRow("threshold 50") << int(OutputWord::LimThreshold) << 50 << "label_Limiter" << "0dB";
        QTest::newRow("threshold 51") << int(OutputWord::LimThreshold) << 51 << "label_Limiter" << "+1.0dB";
        QTest::newRow("ratio 0") << int(OutputWord::LimRatio) << 0 << "label_ratio" << "1.00 : 1";
        QTest::newRow("ratio 99") << int(OutputWord::LimRatio) << 99 << "label_ratio" << "100.00 : 1";
        QTest::newRow("ratio 100") << int(OutputWord::LimRatio) << 100 << "label_ratio" << "INF : 1";
        QTest::newRow("gain 214") << int(OutputWord::LimOutGain) << 214 << "label_Gain_Comp" << "4dB";
        QTest::newRow("gain 215") << int(OutputWord::LimOutGain) << 215 << "label_Gain_Comp" << "5dB";
        QTest::newRow("pan centre") << int(OutputWord::Pan) << 100 << "label_PAN" << "L = R ";
        QTest::newRow("cut 20 Hz") << int(OutputWord::LowCutFreq) << 20 << "label_LCut" << "20Hz";
    }

    void valueTexts()
    {
        QFETCH(int, word);
        QFETCH(int, value);
        QFETCH(QString, label);
        QFETCH(QString, text);
        // The MAIN page is checked first. The same word is then checked on AUX item 39 for every
        // row except pan, which only the MAIN page shows.
        fillBus(mainItem);
        (*Store::output(mainItem))[word] = value;
        MainFixture f;
        f.load(mainItem);
        QCOMPARE(f.page->findChild<QLabel *>(label)->text(), text);
        if (word != OutputWord::Pan) {
            fillBus(39);
            (*Store::output(39))[word] = value;
            AuxFixture a;
            a.load(39);
            QCOMPARE(a.page->findChild<QLabel *>(label)->text(), text);
        }
    }

    // The bypass column holds -1 where the chart is not examined. Otherwise it holds the expected
    // chart bypass: EQ on gives 0 and EQ off gives 1.
    void refreshButton_data()
    {
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("bypass");  // -1: the chart is not touched
        // The L and R buttons keep their fixed text whichever way they are switched; only the
        // style changes. The EQ, dynamics and phase buttons also change their text.
        QTest::newRow("to L on, text kept") << int(OutputWord::ToLeft) << 127 << "toolButton_to_L" << "L" << true << -1;
        QTest::newRow("to L off") << int(OutputWord::ToLeft) << 0 << "toolButton_to_L" << "L" << false << -1;
        QTest::newRow("to R on") << int(OutputWord::ToRight) << 127 << "toolButton_to_R" << "R" << true << -1;
        QTest::newRow("eq on") << int(OutputWord::EqOn) << 127 << "toolButton_eq_sw" << "开" << true << 0;
        QTest::newRow("eq off") << int(OutputWord::EqOn) << 0 << "toolButton_eq_sw" << "关" << false << 1;
        QTest::newRow("dynamics on") << int(OutputWord::LimOn) << 127 << "toolButton_comp_sw" << "开" << true << -1;
        QTest::newRow("dynamics off") << int(OutputWord::LimOn) << 0 << "toolButton_comp_sw" << "关" << false << -1;
        // For phase the unstyled case is inverted: normal phase (0) gets the on style and inverted
        // (127) gets the off style.
        QTest::newRow("phase normal") << int(OutputWord::Phase) << 0 << "toolButton_Phase" << "正相" << true << -1;
        QTest::newRow("phase inverted") << int(OutputWord::Phase) << 127 << "toolButton_Phase" << "反相" << false << -1;
    }

    void refreshButton()
    {
        QFETCH(int, word);
        QFETCH(int, value);
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(bool, on);
        QFETCH(int, bypass);
        fillBus(40);
        (*Store::output(40))[word] = value;
        AuxFixture f;
        f.chart->setBypassed(true);  // a value the load must replace when it owns the bypass
        // Rows that do not judge the bypass store the EQ switch off, so they run with the EQ off
        // and the bypass preset above is not examined for them.
        if (bypass < 0)
            (*Store::output(40))[OutputWord::EqOn] = 0;
        f.load(40);
        auto *b = f.get<QToolButton>(qPrintable(button));
        QCOMPARE(b->text(), text);
        QCOMPARE(b->styleSheet(), QLatin1String(on ? StyleSheet::SwitchOn : StyleSheet::SwitchOff));
        if (bypass >= 0)
            QCOMPARE(f.chart->isBypassed(), bypass == 1);
    }

    // Value 3 is one past the three knee buttons, so no button may show as chosen for it.
    void knee_data()
    {
        QTest::addColumn<int>("num");
        QTest::newRow("hard") << 0;
        QTest::newRow("medium") << 1;
        QTest::newRow("soft") << 2;
        QTest::newRow("out of range") << 3;
    }

    void knee()
    {
        QFETCH(int, num);
        fillBus(41);
        AuxFixture f;
        f.load(41);
        // allButtonType stores the knee in the loaded record, restyles the three buttons and sends
        // exactly one dynamics frame.
        f.page->allButtonType(num);
        const OutputRecord &r = *Store::output(41);
        QCOMPARE(r[OutputWord::LimKnee], num);
        QToolButton *knees[3] = {f.ui->toolButton_compType1, f.ui->toolButton_compType2, f.ui->toolButton_compType3};
        for (int k = 0; k < 3; ++k)
            QCOMPARE(knees[k]->styleSheet(), QLatin1String(k == num ? InputSheet::KneeChosen : InputSheet::KneeNormal));
        QCOMPARE(f.frames.size(), 1);
        // The payload holds the parameter id, the item (41), the record's stored dynamics values
        // and the new knee last. checksMatch verifies the frame's check bytes.
        QCOMPARE(f.lastPayload(), bytes({ParamId::Dynamics, 41, 40, 50, 127, 60, 215, num}));
        QVERIFY(f.checksMatch());

        // Not ready: a load shows the stored knee and sends nothing.
        (*Store::output(42))[OutputWord::LimKnee] = num;
        // Frames are cleared so the check after this load sees only what the second load sends.
        f.frames.clear();
        selectedItem = 42;
        f.page->LoadChannel(42);
        QVERIFY(f.frames.isEmpty());
        for (int k = 0; k < 3; ++k)
            QCOMPARE(knees[k]->styleSheet(), QLatin1String(k == num ? InputSheet::KneeChosen : InputSheet::KneeNormal));
        QCOMPARE((*Store::output(42))[OutputWord::LimKnee], num);
    }

    // Before any load there is no record: the curve rebuild and the knee
    // buttons must not reach outside the record table.
    void nothingLoaded()
    {
        // Neither fixture is loaded, so the page index is -1 and no record is selected.
        AuxFixture f;
        MainFixture m;
        QCOMPARE(f.page->busIndex(), -1);
        // Marker values are set in the chart so that any rewrite of the chart parameters by
        // RefreshCurve would show up as a changed freq[0] or band count.
        EqCurveParams marker;
        marker.bandCount = 3;
        marker.freq[0] = 777.0f;
        f.chart->setParams(marker);
        const QByteArray before = outputTables();
        for (BusPage *page : {static_cast<BusPage *>(f.page), static_cast<BusPage *>(m.page)}) {
            page->RefreshCurve();
            // Even with no record, the knee call still restyles the buttons (compType3 chosen
            // below) but writes no record and sends no frame.
            page->allButtonType(2);
            page->RetranslateLabels();
        }
        QCOMPARE(f.chart->params().freq[0], 777.0f);
        QCOMPARE(f.chart->params().bandCount, 3);
        QCOMPARE(f.ui->toolButton_compType3->styleSheet(), QLatin1String(InputSheet::KneeChosen));
        QCOMPARE(outputTables(), before);
        QVERIFY(f.frames.isEmpty());
        QVERIFY(m.frames.isEmpty());
    }

    void refreshCurve()
    {
        fillBus(mainItem);
        MainFixture f;
        // After the load, band 31 (index 30) is changed behind the page's back in the store.
        // RefreshCurve must copy it into the chart and the band widgets without sending anything.
        f.load(mainItem);
        (*Store::output(mainItem))[OutputWord::EqGain + 30] = 200;
        (*Store::output(mainItem))[OutputWord::EqFreq + 30] = 15000;
        f.page->RefreshCurve();
        // Gain index 200 converts to 8.0 dB through gainIndexToDb. The widget names count bands
        // from 1, so index 30 appears as DB31 and Freq31.
        QCOMPARE(f.chart->params().gain[30], 8.0f);
        QCOMPARE(f.chart->params().freq[30], 15000.0f);
        QCOMPARE(f.ui->horizontalSlider_DB31->value(), 200);
        QCOMPARE(f.ui->lineEdit_EQ_Freq31->text(), QStringLiteral("15000"));
        QCOMPARE(f.chart->params().lowCutType, 2);  // from the store, as the load set it
        QVERIFY(f.frames.isEmpty());
    }

    // A four-section type is drawn as stored with no combo entry chosen, so
    // that choosing Bypass sends it; a type past the chart's shows as Bypass.
    // The store keeps both.
    void unknownCutType()
    {
        // Low cut type 9 is a type the combo has no entry for; high cut type -3 is below every
        // type.
        fillBus(39);
        (*Store::output(39))[OutputWord::LowCutType] = 9;
        (*Store::output(39))[OutputWord::HighCutType] = -3;
        AuxFixture f;
        f.load(39);
        // The low combo stays at -1 and the chart draws type 9. The high combo and the chart both
        // fall back to index 0, which is the Bypass entry, while the record keeps -3.
        QCOMPARE(f.ui->comboBox_L->currentIndex(), -1);
        QCOMPARE(f.ui->comboBox_H->currentIndex(), 0);
        QCOMPARE(f.chart->params().lowCutType, 9);
        QCOMPARE(f.chart->params().highCutType, 0);
        QCOMPARE((*Store::output(39))[OutputWord::LowCutType], 9);
        QCOMPARE((*Store::output(39))[OutputWord::HighCutType], -3);
        QVERIFY(f.frames.isEmpty());
        // The combo moves from -1 to CutBypass, so its change handler runs. It sends the item with
        // the new type and sets the same type on the chart.
        f.ui->comboBox_L->setCurrentIndex(CutBypass);
        QCOMPARE(f.lastPayload(), bytes({ParamId::LowCutType, 39, CutBypass}));
        QCOMPARE(f.chart->params().lowCutType, int(CutBypass));
    }

    // The three section buttons act as tabs over one horizontally scrolled area. The button of the
    // section in view is the one disabled.
    void tabs()
    {
        fillBus(39);
        AuxFixture f;
        // The page is shown and active so that the scroll area has real geometry and a scroll
        // range.
        QVERIFY(f.showActive());
        f.load(39);
        QScrollBar *bar = f.ui->scrollArea->horizontalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QVERIFY(!f.ui->pushButton_setting->isEnabled());
        saveShot(&f.host, QStringLiteral("buspage_aux"));

        f.ui->pushButton_EQ->click();
        QVERIFY(!f.ui->pushButton_EQ->isEnabled());
        QVERIFY(f.ui->pushButton_setting->isEnabled());
        // Clicking EQ scrolls to two pixels before frame_EQ, clamped to the scroll bar's maximum.
        QCOMPARE(bar->value(), std::min(f.ui->frame_EQ->x() - 2, bar->maximum()));
        f.ui->pushButton_comp->click();
        QVERIFY(!f.ui->pushButton_comp->isEnabled());
        f.ui->pushButton_setting->click();
        QCOMPARE(bar->value(), 0);
        QVERIFY(!f.ui->pushButton_setting->isEnabled());

        // Dragging the bar re-marks the tab. At frame_EQ x - 3, one pixel before the EQ click
        // target of x - 2, the setting tab is still marked, so the EQ threshold lies at x - 2. At
        // the maximum the dynamics tab is marked.
        const struct {
            int value;
            QPushButton *marked;
        } positions[] = {{bar->maximum(), f.ui->pushButton_comp},
                         {0, f.ui->pushButton_setting},
                         {f.ui->frame_EQ->x(), f.ui->pushButton_EQ},
                         {f.ui->frame_EQ->x() - 3, f.ui->pushButton_setting}};
        for (const auto &p : positions) {
            bar->setValue(p.value);
            for (QPushButton *b : {f.ui->pushButton_setting, f.ui->pushButton_EQ, f.ui->pushButton_comp})
                QCOMPARE(b->isEnabled(), b != p.marked);
        }

        fillBus(mainItem);
        MainFixture m;
        QVERIFY(m.showActive());
        m.load(mainItem);
        saveShot(&m.host, QStringLiteral("buspage_main"));
        QScrollBar *mbar = m.ui->scrollArea->horizontalScrollBar();
        m.ui->pushButton_comp->click();
        QVERIFY(!m.ui->pushButton_comp->isEnabled());
        QCOMPARE(mbar->value(), std::min(m.ui->frame_limiter->x() - 2, mbar->maximum()));
        // On the MAIN page only EQ and dynamics are compared. Dynamics is marked at the maximum or
        // from frame_limiter x - 2 on, and EQ is marked otherwise.
        for (int v : {0, mbar->maximum() / 2, mbar->maximum()}) {
            mbar->setValue(v);
            const bool comp = v == mbar->maximum() || v >= m.ui->frame_limiter->x() - 2;
            QCOMPARE(m.ui->pushButton_comp->isEnabled(), !comp);
            QCOMPARE(m.ui->pushButton_EQ->isEnabled(), comp);
        }
        QVERIFY(f.frames.isEmpty());
        QVERIFY(m.frames.isEmpty());
    }

    void languageChange()
    {
        fillBus(49);
        fillBus(mainItem);
        // This fixture is never loaded. Its stereo-dependent delay captions show what a page
        // without a bus keeps across language changes.
        AuxFixture before;  // no bus loaded yet
        AuxFixture f;
        MainFixture m;
        f.load(49);
        m.load(mainItem);
        const QString limiter = f.text("label_Limiter");
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/translations/en.qm")));
        QCoreApplication::installTranslator(&english);
        // Flushing the posted LanguageChange events makes every page retranslate before the
        // checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(f.text("label_T_ATTACK"), QStringLiteral("AttackTime："));
        QCOMPARE(f.text("label_T_RATIO"), QStringLiteral("LimitRatio："));
        QCOMPARE(f.text("label_T_DELAY"), QStringLiteral("Delay-L："));
        QCOMPARE(f.text("label_T_DELAY_R"), QStringLiteral("Delay-R："));
        QCOMPARE(f.text("toolButton_Copy"), QStringLiteral("COPY"));
        // Switch texts are re-applied from the stored states in the new language, so the EQ switch
        // reads ON and the dynamics switch OFF. Value labels such as the limiter keep their
        // numbers unchanged.
        QCOMPARE(f.text("toolButton_eq_sw"), QStringLiteral("ON"));   // switches re-applied
        QCOMPARE(f.text("toolButton_comp_sw"), QStringLiteral("OFF"));
        QCOMPARE(f.text("toolButton_Phase"), u(" 0 °"));
        QCOMPARE(f.text("label_Limiter"), limiter);
        QCOMPARE(m.text("label_T_DELAY_L"), QStringLiteral("Delay-L："));
        QCOMPARE(m.text("label_T_PAN"), QStringLiteral("PAN："));
        QCOMPARE(m.text("toolButton_eq_sw"), QStringLiteral("ON"));
        QCOMPARE(m.text("label_PAN"), QStringLiteral("R 50%"));
        // The unloaded page keeps its plain delay captions while its static captions such as the
        // attack caption are translated.
        QCOMPARE(before.text("label_T_DELAY"), u("延时:"));
        QCOMPARE(before.text("label_T_DELAY_R"), u("延时:"));
        QCOMPARE(before.text("label_T_ATTACK"), QStringLiteral("AttackTime："));

        // After the translator is removed and events are flushed again, the Chinese texts return,
        // including the stereo left-delay caption chosen by the load.
        QCoreApplication::removeTranslator(&english);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(f.text("label_T_ATTACK"), u("启动时间："));
        QCOMPARE(f.text("label_T_LIMIT"), u("压缩阀值："));
        QCOMPARE(f.text("label_T_DELAY"), u("延时-左："));
        QCOMPARE(f.text("toolButton_eq_sw"), u("开"));
        QCOMPARE(m.text("label_T_PAN"), u("声像："));
        QCOMPARE(f.text("label_Limiter"), limiter);
        QCOMPARE(before.text("label_T_DELAY"), u("延时:"));
        QVERIFY(f.frames.isEmpty());
        QVERIFY(m.frames.isEmpty());
    }

    void dialogs()
    {
        AuxFixture f;
        MainFixture m;
        // The expand button is hidden until ExpanderPresent is called, and ExpanderAbsent hides it
        // again.
        QVERIFY(f.ui->toolButton_Expand->isHidden());
        f.page->ExpanderPresent();
        m.page->ExpanderPresent();
        QVERIFY(!f.ui->toolButton_Expand->isHidden());
        QVERIFY(!m.ui->toolButton_Expand->isHidden());
        f.ui->toolButton_Copy->click();
        f.ui->toolButton_Expand->click();
        m.ui->toolButton_Expand->click();
        // The services installed last (the MAIN fixture's) see every dialog.
        QCOMPARE(m.services.dialogs, QStringList({"Copyview", "Bridge", "Bridge"}));
        QCOMPARE(f.page->bridge()->windowTitle(), QStringLiteral("Bridge"));
        f.page->ExpanderAbsent();
        m.page->ExpanderAbsent();
        QVERIFY(f.ui->toolButton_Expand->isHidden());
        QVERIFY(m.ui->toolButton_Expand->isHidden());

        // Both dialogs send through the page.
        emit f.page->copyDialog()->CommunicationWrite(QByteArray("c"), QByteArray("f"));
        emit f.page->bridge()->CommunicationWrite(QByteArray("c2"), QByteArray("f2"));
        QCOMPARE(f.frames.size(), 2);
        QCOMPARE(f.frames.at(1).at(1).toByteArray(), QByteArray("f2"));
    }
};

QTEST_MAIN(TestBusPageLoad)
#include "tst_buspage_load.moc"
