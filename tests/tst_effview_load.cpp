// The effects page shows an effect return from the store: loading per model,
// the effect blocks and their type masks, the preset caption, the foot switch,
// console echoes and the language; none of it sends anything.
#include "tst_effview_common.h"

#include "chartview.h"
#include "dcombobox.h"
#include "dslider.h"
#include "inputsheets.h"

#include <QLabel>
#include <QLineEdit>
#include <QTranslator>

using namespace EffViewTest;

// Each test fills records in the store, builds a Fixture and loads a return. Nearly every test
// ends by checking that frames stayed empty, since showing a return must never send.
class TestEffViewLoad : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { quietSheetWarnings(); }
    void init() { resetStore(Store::K32); }

    void loadPerModel_data()
    {
        QTest::addColumn<int>("model");
        // fx counts from FX1, so 0 is FX1 and 3 is FX4.
        QTest::addColumn<int>("fx");  // 0..3
        QTest::newRow("K32 FX1") << int(Store::K32) << 0;
        QTest::newRow("K32 FX4") << int(Store::K32) << 3;
        QTest::newRow("K24 FX3") << int(Store::K24) << 2;
        QTest::newRow("K20 FX2") << int(Store::K20) << 1;
    }
    void loadPerModel()
    {
        QFETCH(int, model);
        QFETCH(int, fx);
        // Sets the row's model after init() reset to K32. This must happen before fillFxRecord and
        // the Fixture so both see the chosen model.
        resetStore(model);
        // Returns are consecutive items starting at fx1Item. For example, fx = 3 gives fx1Item +
        // 3, which is FX4.
        const int item = fx1Item + fx;
        fillFxRecord(item);
        // Both foot-switch pairs are set before the page is built. The expected index is one less
        // than the stored value: 2 shows as index 1 for FX1/FX2, and 3 shows as index 2 for
        // FX3/FX4.
        footSwitch12 = 2;
        footSwitch34 = 3;
        Fixture f;
        f.load(item);
        QCOMPARE(f.page->fxIndex(), fx);
        QCOMPARE(f.page->shownItem(), item);

        // Chart and band widgets.
        const EqCurveParams curve = f.chart->params();
        // The curve values come from the record written by fillFxRecord. The line edits show gains
        // with one decimal, so a gain of -2 reads "-2.0".
        QCOMPARE(curve.bandCount, 5);
        QCOMPARE(curve.freq[2], 1000.0f);
        QCOMPARE(curve.gain[0], -2.0f);
        QCOMPARE(curve.q[4], 5.0f);
        QCOMPARE(curve.shape[0], 127);
        QCOMPARE(curve.lowCutType, 2);
        QCOMPARE(curve.highCutType, 4);
        QCOMPARE(f.ui->lineEdit_EQ_DB1->text(), QStringLiteral("-2.0"));
        QCOMPARE(f.ui->lineEdit_EQ_DB5->text(), QStringLiteral("2.0"));
        QCOMPARE(f.ui->lineEdit_EQ_Freq4->text(), QStringLiteral("4000"));
        QCOMPARE(f.ui->doubleSpinBox_Q2->value(), 2.0);
        QCOMPARE(f.ui->horizontalSlider_DB3->value(), 120);
        QCOMPARE(f.ui->label_LCut->text(), QStringLiteral("100Hz"));
        QCOMPARE(f.ui->label_HCut->text(), QStringLiteral("12000Hz"));
        // The slider position is taken from the chart's own mapping rather than a literal, so page
        // and chart must agree on it.
        QCOMPARE(f.ui->horizontalSlider_LCut->value(), f.chart->cutFilterSliderPos(0));
        // The combo indexes equal the chart's cut types 2 and 4 from the same record.
        QCOMPARE(f.ui->comboBox_L->currentIndex(), 2);
        QCOMPARE(f.ui->comboBox_H->currentIndex(), 4);
        QCOMPARE(f.ui->toolButton_eq_sw->text(), u("开"));
        // Only the first band's low-shelf shape is lit. Its pass shape and band 5's shelf are off.
        QCOMPARE(f.ui->toolButton_ls1->styleSheet(), QLatin1String(InputSheet::ShapeOn));
        QCOMPARE(f.ui->toolButton_pass1->styleSheet(), QLatin1String(InputSheet::ShapeOff));
        QCOMPARE(f.ui->toolButton_ls5->styleSheet(), QLatin1String(InputSheet::ShapeOff));

        // Sends: MAIN, the model's AUX rows; K24 hides rows A..C whole.
        QCOMPARE(f.ui->horizontalSlider_MAIN_VOL_SEND->value(), 190);
        QCOMPARE(f.ui->label_MAIN_VOL_SEND->text(), QStringLiteral("0dB"));
        QCOMPARE(f.ui->horizontalSlider_AUX3_VOL_SEND->value(), 25);
        QCOMPARE(f.ui->toolButton_auxiliary_Fader1->text(), u("推子前"));
        QCOMPARE(f.ui->toolButton_auxiliary_Fader2->text(), u("推子后"));
        // isHidden is used because the host is never shown in this test, where isVisible would be
        // false for every widget. K24 hides the whole AUXB row; the other models keep it.
        const bool k24 = model == Store::K24;
        for (QWidget *w : {static_cast<QWidget *>(f.ui->label_T_AUXB), static_cast<QWidget *>(f.ui->label_AUXB_VOL),
                           static_cast<QWidget *>(f.ui->horizontalSlider_AUXB_VOL_SEND),
                           static_cast<QWidget *>(f.ui->toolButton_auxiliary_FaderB)})
            QCOMPARE(w->isHidden(), k24);
        // The model value indexes this array directly, so it relies on the model numbers being 0
        // to 2. The null entry skips the check for that model.
        const char *auxC[3] = {"辅助13/14：", nullptr, "辅助12："};
        if (auxC[model])
            QCOMPARE(f.ui->label_T_AUXC->text(), u(auxC[model]));
        QCOMPARE(f.ui->label_T_AUX5->text(), u(k24 ? "辅助5/6：" : "辅助5："));

        // Foot switch: the pair's names and its assignment.
        const bool low = fx <= 1;
        QCOMPARE(f.ui->comboBox_FootSW->count(), 3);
        QCOMPARE(f.ui->comboBox_FootSW->itemText(2), low ? QStringLiteral("FX1 + FX2") : QStringLiteral("FX3 + FX4"));
        QCOMPARE(f.ui->comboBox_FootSW->currentIndex(), low ? 1 : 2);

        // Blocks.
        QCOMPARE(f.ui->tabWidget->currentIndex(), int(FxBlockPanel::DistortionTab));
        QCOMPARE(f.ui->toolButton_LoadMode->text(), u("用户 - 1"));
        QCOMPARE(f.ui->toolButton_WahWah_SW->text(), u("开"));
        QCOMPARE(f.ui->toolButton_Distortion_SW->text(), u("关"));
        QVERIFY(f.ui->radioButton_BPF->isChecked());
        QVERIFY(f.ui->radioButton_Tubel2->isChecked());
        QCOMPARE(f.ui->comboBox_Reverb->currentIndex(), 6);
        QCOMPARE(f.ui->comboBox_Mode->currentIndex(), 2);
        for (int i = 0; i < FxParams::ParamCount; ++i) {
            const FxParams::Param &p = FxParams::params()[i];
            // Each slider holds the raw record byte for its parameter, and its readout shows the
            // parameter's own text for that same byte.
            const int v = Store::fxReturn(item)->byte(FxParams::byteOf(p));
            QCOMPARE(f.ui->fxPanel.rows[i].slider->value(), v);
            QCOMPARE(f.ui->fxPanel.rows[i].readout->text(), p.text(v));
        }
        QCOMPARE(f.ui->label_Pitch_Tone_V->text(), ValueText::pitchText(54));

        // A second load of the same return changes and sends nothing.
        const QPixmap before = f.page->grab();
        f.page->LoadChannel(item);
        QCOMPARE(f.frames.count(), 0);
        QCOMPARE(f.page->grab().toImage(), before.toImage());
        QVERIFY(f.page->isReady());
    }

    void presetCaption_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<QString>("caption");
        // Preset 0, 41 and 255 fall back to the first factory caption. Values 1 to 20 pick factory
        // names, and 21 to 40 are user presets numbered from 1; for example, 40 gives "用户 - 20".
        QTest::newRow("none yet") << 0 << u("房间 1");
        QTest::newRow("factory 1") << 1 << u("房间 1");
        QTest::newRow("factory 19") << 19 << u("实力");
        QTest::newRow("factory 20") << 20 << u("会议");
        QTest::newRow("user 1") << 21 << u("用户 - 1");
        QTest::newRow("user 20") << 40 << u("用户 - 20");
        QTest::newRow("past the table") << 41 << u("房间 1");
        QTest::newRow("byte 255") << 255 << u("房间 1");
    }
    void presetCaption()
    {
        QFETCH(int, preset);
        QFETCH(QString, caption);
        fillFxRecord(fx1Item);
        Store::fxReturn(fx1Item)->byte(FxByte::Preset) = uint8_t(preset);
        Fixture f;
        // Before any load, SetFxIDText leaves the form's "房间1" (without a space). That text
        // differs from the computed fallback "房间 1", so the test can tell the two apart.
        f.page->SetFxIDText();  // nothing shown yet: the form's text stays
        QCOMPARE(f.ui->toolButton_LoadMode->text(), u("房间1"));
        f.load(fx1Item);
        QCOMPARE(f.ui->toolButton_LoadMode->text(), caption);
    }

    // Which Reverb/Delay and Mod-Fx sliders a type enables; a type past the
    // table leaves the enabled state as it was but still rewrites the values.
    void typeMasks_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("mask");
        // rev sets bits 0 to 6 and del sets bits 7 to 10. Types 8 and 9 enable both groups: 0x07F
        // | 0x780 = 0x7FF.
        const int rev = 0x07F, del = 0x780;
        const int reverb[12] = {rev, rev, rev, rev, rev, rev, del, del, rev | del, rev | del, del, del};
        for (int t = 0; t < 12; ++t)
            QTest::addRow("reverb %d", t) << int(FxParams::DelayReverb) << t << reverb[t];
        // 12 is one past the twelve entries, so typeMask reports -1.
        QTest::newRow("reverb 12") << int(FxParams::DelayReverb) << 12 << -1;
        // Level, DelTime, Feedback, PreHP, HDamp, Rate, Depth, TremShape.
        const int mod[8] = {0x7F, 0x7F, 0xE0, 0x64, 0x7F, 0xE0, 0x64, 0x60};
        for (int t = 0; t < 8; ++t)
            QTest::addRow("mod %d", t) << int(FxParams::Mod) << t << mod[t];
        QTest::newRow("mod 8") << int(FxParams::Mod) << 8 << -1;
    }
    void typeMasks()
    {
        QFETCH(int, block);
        QFETCH(int, type);
        QFETCH(int, mask);
        // The mask is checked directly first, then again through the page's enabled sliders.
        QCOMPARE(FxParams::typeMask(block, type), mask);
        fillFxRecord(fx1Item);
        Fixture f;
        f.load(fx1Item);
        // Taken after loading the filled record. When the type is unknown, the page must leave
        // exactly this state.
        const int before = enabledMask(f, block);
        FxReturnRecord &r = *Store::fxReturn(fx1Item);
        // The block's parameter bytes start one after its on byte, so k = 1 writes the second
        // slider's byte. The type byte is written next, and then onParamInit rereads the record.
        const int k = 1;
        r.byte(FxByte::blockOnByte[block] + 1 + k) = 99;
        r.byte(FxByte::BlockType + block) = uint8_t(type);
        f.page->onParamInit();
        QCOMPARE(enabledMask(f, block), mask >= 0 ? mask : before);
        // The slider reads 99 even for an unknown type, which shows the values are rewritten when
        // the enabled state is not.
        QCOMPARE(paramSlider(f, block, k)->value(), 99);
        QCOMPARE(f.frames.count(), 0);
    }

    // A refused load leaves the page showing and editing what it showed.
    void refusedLoad()
    {
        fillFxRecord(fx1Item);
        fillFxRecord(fx2Item, 7);
        Fixture f;
        // A mono input is refused while nothing is shown. The page stays without a return, yet it
        // still reports ready.
        f.page->LoadChannel(0);  // a mono input, nothing shown yet
        QCOMPARE(f.page->fxIndex(), -1);
        QVERIFY(f.page->isReady());
        f.load(fx2Item);
        // Each refused item covers a different case: a mono input, the main bus, a DCA, a negative
        // item and one past any table. Every one leaves FX2 shown.
        for (int item : {0, mainItem, dcaItem[0], -1, 200}) {
            f.page->LoadChannel(item);
            QCOMPARE(f.page->shownItem(), fx2Item);
            QVERIFY(f.page->isReady());
        }
        // The label still shows FX2's low cut, so no refused load redrew the page from another
        // record.
        QCOMPARE(f.ui->label_LCut->text(), QStringLiteral("107Hz"));
        QCOMPARE(f.frames.count(), 0);
        // Still ready: an edit goes out for the shown return.
        paramSlider(f, FxParams::DelayReverb, 9)->setValue(64);
        // The edit's frame names fx2Item, which proves the refused loads did not change the
        // target.
        QCOMPARE(f.lastPayload(), bytes({ParamId::FxParam, fx2Item, 3, 10, 64}));
    }

    // With no return shown no control writes or sends, whatever the flag.
    void nothingShownNothingSent()
    {
        fillFxRecord(fx1Item);
        // Snapshots the whole return table before the page exists. The final comparison proves no
        // control wrote any record.
        const QByteArray before(reinterpret_cast<const char *>(fxReturnTable), sizeof fxReturnTable);
        Fixture f;
        f.ui->toolButton_Reverb_SW->click();
        f.ui->toolButton_eq_sw->click();
        f.ui->toolButton_auxiliary_Fader3->click();
        f.ui->toolButton_ls1->click();
        f.ui->horizontalSlider_MAIN_VOL_SEND->setValue(100);
        f.ui->horizontalSlider_AUX1_VOL_SEND->setValue(100);
        paramSlider(f, FxParams::Wah, 0)->setValue(30);
        f.ui->radioButton_Tubel3->click();
        f.ui->comboBox_Mode->setCurrentIndex(5);
        f.ui->lineEdit_EQ_DB1->setText(QStringLiteral("3"));
        // editingFinished is emitted by hand because setText alone does not emit it.
        emit f.ui->lineEdit_EQ_DB1->editingFinished();
        f.page->OnCurveChanged(GEQ_Param{3.0f, 2.0f, (2 << 16) | 500});
        f.page->RefreshCurve();
        f.page->ResizeCurve();
        // A console echo is tried too, while nothing is shown.
        f.page->setSynchronized(ParamId::FxParam, fx1Item, 0);
        QCOMPARE(f.frames.count(), 0);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(fxReturnTable), sizeof fxReturnTable), before);
    }

    // Cut types and effect types from the console outside their tables.
    void typesOutsideTables()
    {
        fillFxRecord(fx1Item);
        fillFxRecord(fx2Item);
        FxReturnRecord &r2 = *Store::fxReturn(fx2Item);
        // Every one of these values lies outside its table: low-cut type 7, high-cut type -1, wah
        // type 5 and distortion type 200.
        r2[FxWord::LowCutType] = 7;
        r2[FxWord::HighCutType] = -1;
        r2.byte(FxParams::WahTypeByte) = 5;
        r2.byte(FxParams::DistortionTypeByte) = 200;
        Fixture f;
        f.load(fx1Item);
        // FX1 first checks BPF. The later all-unchecked result therefore shows that loading FX2
        // cleared the old check, rather than it never having been set.
        QVERIFY(f.ui->radioButton_BPF->isChecked());
        f.load(fx2Item);
        // A four-section type is drawn with no combo entry; -1 shows as Bypass.
        QCOMPARE(f.ui->comboBox_L->currentIndex(), -1);
        QCOMPARE(f.ui->comboBox_H->currentIndex(), 0);
        QCOMPARE(f.chart->params().lowCutType, 7);
        // The high cut's -1 is drawn as type 0.
        QCOMPARE(f.chart->params().highCutType, 0);
        QCOMPARE(r2[FxWord::LowCutType], 7);  // the stored value is kept
        for (QRadioButton *b : f.ui->fxPanel.wahTypes)
            QVERIFY(!b->isChecked());
        for (QRadioButton *b : f.ui->fxPanel.distortionTypes)
            QVERIFY(!b->isChecked());
        // Redrawing the curve does not reselect a combo entry for the unlisted type.
        f.page->RefreshCurve();
        QCOMPARE(f.ui->comboBox_L->currentIndex(), -1);
        QCOMPARE(f.frames.count(), 0);
    }

    // Console changes, the store already written: the widgets follow.
    void echoes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("sub");
        // which selects both the store change made before the echo and the check made after it.
        QTest::addColumn<int>("which");  // the check below
        QTest::newRow("4 low cut") << 4 << 0 << 0;
        QTest::newRow("9 band 3") << 9 << 2 << 1;
        QTest::newRow("9 band 9") << 9 << 9 << 2;
        QTest::newRow("15 band 1 shape") << 15 << 0 << 3;
        QTest::newRow("15 sub 5") << 15 << 5 << 4;
        QTest::newRow("21 pre 4") << 21 << 3 << 5;
        QTest::newRow("21 pre 21") << 21 << 21 << 6;
        QTest::newRow("29 reverb on") << 29 << 3 << 7;
        QTest::newRow("29 block 29") << 29 << 29 << 8;
        QTest::newRow("32 blocks") << 32 << 3 << 9;
        QTest::newRow("34 foot switch") << 34 << 0 << 10;
        QTest::newRow("18 main") << 18 << 0 << 11;
        QTest::newRow("7 high cut 9") << 7 << 9 << 12;
        QTest::newRow("6 low cut 8") << 6 << 0 << 13;
        QTest::newRow("242 sub 9 curve") << 242 << 9 << 14;
        QTest::newRow("242 sub 20 sends") << 242 << 20 << 15;
    }
    void echoes()
    {
        QFETCH(int, type);
        QFETCH(int, sub);
        QFETCH(int, which);
        fillFxRecord(fx1Item);
        Fixture f;
        f.load(fx1Item);
        FxReturnRecord &r = *Store::fxReturn(fx1Item);
        // The record before the change. written is taken after the change, and the echo must leave
        // written unchanged.
        const QByteArray untouched(reinterpret_cast<const char *>(&r), sizeof r);
        switch (which) {
        case 0: r[FxWord::LowCutFreq] = 200; break;
        case 1: r[FxWord::EqGain + 2] = 150; break;
        case 3: r[FxWord::Band1Shape] = 0; break;
        case 5: r[FxWord::AuxPrePost + 3] = 0; break;
        case 7: r.byte(FxByte::DelayReverb) = 127; break;
        case 9: r.byte(FxByte::DelayReverb + 10) = 64; break;
        case 10: footSwitch12 = 3; break;
        case 11: r[FxWord::MainSend] = 0; break;
        case 12: r[FxWord::HighCutType] = 9; break;
        case 13: r[FxWord::LowCutType] = 8; break;
        case 14: r[FxWord::EqGain] = 240; break;
        case 15: r[FxWord::AuxSend] = 250; break;
        default: break;
        }
        const QByteArray written(reinterpret_cast<const char *>(&r), sizeof r);
        const QPixmap before = f.page->grab();
        // The echo: it is relayed exactly once and sends nothing.
        f.page->setSynchronized(type, fx1Item, sub);
        QCOMPARE(f.frames.count(), 0);
        QCOMPARE(f.relayed.count(), 1);
        QVERIFY(f.page->isReady());
        // Echoes never write the record.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&r), sizeof r), written);
        switch (which) {
        case 0: QCOMPARE(f.ui->label_LCut->text(), QStringLiteral("200Hz")); break;
        case 1: QCOMPARE(f.ui->lineEdit_EQ_DB3->text(), QStringLiteral("3.0")); break;
        case 2: case 4: case 6: case 8:
            // For these rows the switch changed nothing. An equal grab then shows the echo drew
            // nothing new.
            QCOMPARE(written, untouched);
            QCOMPARE(f.page->grab().toImage(), before.toImage());
            break;
        case 3: QCOMPARE(f.ui->toolButton_ls1->styleSheet(), QLatin1String(InputSheet::ShapeOff)); break;
        case 5: QCOMPARE(f.ui->toolButton_auxiliary_Fader4->text(), u("推子后")); break;
        case 7: QCOMPARE(f.ui->toolButton_Reverb_SW->text(), u("开")); break;
        case 9: QCOMPARE(f.ui->horizontalSlider_Reverb_TimeDel->value(), 64); break;
        case 10: QCOMPARE(f.ui->comboBox_FootSW->currentIndex(), 2); break;
        // A main send of 0 reads as minus infinity.
        case 11: QCOMPARE(f.ui->label_MAIN_VOL_SEND->text(), u("- ∞")); break;
        case 12:
            // High-cut type 9 has no combo entry, yet the chart still draws type 9.
            QCOMPARE(f.ui->comboBox_H->currentIndex(), -1);
            QCOMPARE(f.chart->params().highCutType, 9);
            break;
        case 13: QCOMPARE(f.ui->comboBox_L->currentIndex(), -1); break;
        case 14:
            // The echo redraws both the line edit and the chart from the one stored gain.
            QCOMPARE(f.ui->lineEdit_EQ_DB1->text(), QStringLiteral("12.0"));
            QCOMPARE(f.chart->params().gain[0], 12.0f);
            break;
        case 15: QCOMPARE(f.ui->horizontalSlider_AUX1_VOL_SEND->value(), 250); break;
        default: break;
        }
    }

    // Echoes act only while the shown return is the selected item; rows for
    // any return show the shown one.
    void echoRelayRules()
    {
        fillFxRecord(fx1Item);
        fillFxRecord(fx2Item, 3);
        Fixture f;
        // With nothing shown, an echo is neither applied nor relayed.
        f.page->setSynchronized(ParamId::AuxSend, fx1Item, 0);  // nothing shown
        QCOMPARE(f.relayed.count(), 0);
        f.load(fx1Item);
        Store::fxReturn(fx1Item)->operator[](FxWord::AuxSend) = 77;
        // The shown return is not the selected item. The echo is then dropped, and the slider
        // keeps the 5 from the load.
        selectedItem = mainItem;
        f.page->setSynchronized(ParamId::AuxSend, fx1Item, 0);
        QCOMPARE(f.relayed.count(), 0);
        QCOMPARE(f.ui->horizontalSlider_AUX1_VOL_SEND->value(), 5);
        selectedItem = fx1Item;
        // The echo names FX2, but the page rereads the shown FX1 record and shows its 77.
        f.page->setSynchronized(ParamId::AuxSend, fx2Item, 0);  // any return: the shown one's values
        QCOMPARE(f.relayed.count(), 1);
        QCOMPARE(f.ui->horizontalSlider_AUX1_VOL_SEND->value(), 77);
        Store::fxReturn(fx1Item)->operator[](FxWord::LowCutFreq) = 300;
        // A low-cut echo for a return other than the shown one is neither applied nor relayed.
        f.page->setSynchronized(ParamId::LowCutFreq, fx2Item, 0);  // shown only
        QCOMPARE(f.ui->label_LCut->text(), QStringLiteral("100Hz"));
        f.page->setSynchronized(ParamId::AuxSend, 0, 0);  // not a return
        // The two relays come from the FX2 echo and from this echo for item 0.
        QCOMPARE(f.relayed.count(), 2);
        QCOMPARE(f.frames.count(), 0);
    }

    // The built-in English catalogue over the page's own texts.
    void englishCaptions()
    {
        // K24 is chosen so AUX5 is labelled as a pair. The translator is installed before the
        // Fixture so the page's texts come out English at build time.
        resetStore(Store::K24);
        fillFxRecord(fx1Item);
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/translations/en.qm")));
        QCoreApplication::installTranslator(&english);
        {
            Fixture f;
            QCOMPARE(f.ui->pushButton_EQ->text(), QStringLiteral("EQ"));
            QCOMPARE(f.ui->pushButton_Fx->text(), QStringLiteral("EFFECT:"));
            QCOMPARE(f.ui->label_FootSW->text(), QStringLiteral("Foot Switch:"));
            QCOMPARE(f.ui->toolButton_Save->text(), QStringLiteral("FxSave/Load"));
            QCOMPARE(f.ui->label_T_MAIN->text(), QStringLiteral("MAIN："));
            QCOMPARE(f.ui->label_T_AUX5->text(), QStringLiteral("AUX5/6："));
            QCOMPARE(f.ui->label_FxMode_T->text(), QStringLiteral("FxMode"));
            QCOMPARE(f.ui->toolButton_ExpandA->text(), QStringLiteral("Expand"));
            // The form's own English entries.
            QCOMPARE(f.ui->toolButton_Mode_SW->text(), QStringLiteral("ON"));
            QCOMPARE(f.ui->toolButton_auxiliary_Fader1->text(), QStringLiteral("Pre"));
            // The AUXA label has no English entry and keeps its original text.
            QCOMPARE(f.ui->label_T_AUXA->text(), u("辅助A："));
            f.load(fx1Item);
            QCOMPARE(f.ui->toolButton_Distortion_SW->text(), QStringLiteral("OFF"));
            QCOMPARE(f.ui->toolButton_LoadMode->text(), QStringLiteral("Mode - 1"));
            // Changing the preset byte and calling SetFxIDText refreshes the caption without a
            // reload.
            Store::fxReturn(fx1Item)->byte(FxByte::Preset) = 19;
            f.page->SetFxIDText();
            QCOMPARE(f.ui->toolButton_LoadMode->text(), QStringLiteral("Strength"));
            // Action 20 is the third from last of the 22 actions.
            QCOMPARE(f.page->saveMenu()->actions().at(20)->text(), QStringLiteral("Save to PC"));
            QCOMPARE(f.frames.count(), 0);
        }
        QCoreApplication::removeTranslator(&english);
    }

    // Looking at the loaded page (VANTREL_SHOT_DIR): the EQ, the sends and the blocks.
    void picture()
    {
        fillFxRecord(fx1Item);
        Fixture f;
        // The host is shown so the pictures carry real layout. processEvents before each shot lets
        // layout and painting finish.
        f.host.show();
        f.load(fx1Item);
        QCoreApplication::processEvents();
        InputPagesTest::saveShot(&f.host, QStringLiteral("effview_eq"));
        // The buttons are found by object name and clicked to switch the visible panel. A
        // Delay/Reverb tab is then chosen for the last picture.
        f.page->findChild<QPushButton *>(QStringLiteral("pushButton_send"))->click();
        QCoreApplication::processEvents();
        InputPagesTest::saveShot(&f.host, QStringLiteral("effview_send"));
        f.page->findChild<QPushButton *>(QStringLiteral("pushButton_Fx"))->click();
        f.ui->tabWidget->setCurrentIndex(FxBlockPanel::DelayReverbTab);
        QCoreApplication::processEvents();
        InputPagesTest::saveShot(&f.host, QStringLiteral("effview_blocks"));
        QCOMPARE(f.frames.count(), 0);
    }
};

QTEST_MAIN(TestEffViewLoad)
#include "tst_effview_load.moc"
