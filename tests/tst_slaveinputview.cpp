// The expander units' input channel page, both units as a data parameter:
// loading a channel from the unit's record and block, every edit's store
// change (whole tables compared) and exact message, the language and model
// rows, the console reports, and that nothing touches a record or leaves
// while no channel is shown or another unit is addressed. The send dialogs
// and the copy menu are in tst_slaveinputview_menus.cpp.

#include "tst_slaveinputview_common.h"

using namespace SlaveInputViewTest;

// Test class for the expander input page, with each test slot paired with a _data slot. The shared
// ones delegate to units(), so every such test runs once per unit and reads it back with
// QFETCH(int, unit).
class TestSlaveInputView : public QObject {
    Q_OBJECT

    static void units() { addUnitColumn(); }

private slots:
    // QtTest calls this before every row, so each row starts from a K32 store with the unit
    // defaults loaded on top. unitMode is reset to 1, so any test that needs unit 2 to be
    // addressed sets unitMode itself, as edits and echoes do.
    void init()
    {
        // The reset comes first, so the defaults loaded next are not wiped by it.
        StoreFixture::reset(Store::K32);
        AllData::loadUnitDefaults();
        unitMode = 1;
    }

    void construction_data() { units(); }
    void construction();
    void load_data() { units(); }
    void load();
    void loadOutsideChannels_data() { units(); }
    void loadOutsideChannels();
    void noChannelShown_data() { units(); }
    void noChannelShown();
    void edits_data();
    void edits();
    void otherUnitAddressed_data();
    void otherUnitAddressed();
    void phantomQuestion_data();
    void phantomQuestion();
    void languageAndModel_data();
    void languageAndModel();
    void echoes_data();
    void echoes();
    void echoGuards_data() { units(); }
    void echoGuards();
    void throughContainer_data() { units(); }
    void throughContainer();
};

// Checks a freshly built page with no channel loaded: its class per unit, no missing controls,
// nothing shown, not ready and no frame sent.
void TestSlaveInputView::construction()
{
    QFETCH(int, unit);
    Fixture f(unit);
    // Unit 1 must build the A page and unit 2 the B page. The same choice is made for the send
    // dialog below.
    QCOMPARE(QString(f.page->metaObject()->className()), unit == 1 ? QString("SlaveAInputView") : QString("SlaveBInputView"));
    QCOMPARE(f.page->property("unit").toInt(), unit);
    // On failure the message lists the names of the missing controls, separated by spaces.
    QVERIFY2(f.page->missingControls().isEmpty(), qPrintable(f.page->missingControls().join(' ')));
    QCOMPARE(f.page->shownItem(), -1);
    QVERIFY(!f.page->isReady());
    QCOMPARE(f.frames->count(), 0);
    QCOMPARE(QString(f.page->sendDialog()->metaObject()->className()), unit == 1 ? QString("SlaveA_Send") : QString("SlaveB_Send"));
    // The send dialog is owned by the page.
    QVERIFY(f.page->sendDialog()->parent() == f.page);
    // The copy menu exists from the start, every entry enabled.
    QVERIFY(f.ui->toolButton_Copy->menu() == f.page->copyMenu());
    QCOMPARE(f.ui->toolButton_Copy->popupMode(), QToolButton::InstantPopup);
    // There are exactly 16 copy entries, numbered from one in their text: entry k = 0 reads
    // channel 1. Index 16 returns null, as checked next.
    for (int k = 0; k < 16; ++k) {
        QVERIFY(f.page->copyAction(k)->isEnabled());
        QCOMPARE(f.page->copyAction(k)->text(), QStringLiteral("复制到通道%1").arg(k + 1));
    }
    QVERIFY(!f.page->copyAction(16));
    // Re-labelled at construction: the page's own texts, not the form's.
    QCOMPARE(f.ui->label_T_SEND->text(), u("音量发送"));
    QCOMPARE(f.ui->toolButton_ToPFLM_SW->text(), u("监听"));
}

// Loads channel 6 of a filled unit and checks every widget group against the record and the unit's
// block. Loading must neither write to the store nor send a frame.
void TestSlaveInputView::load()
{
    QFETCH(int, unit);
    fillChannel(unit, 6);
    // A Snapshot holds the store's tables at the moment it is built. Building this one before the
    // page, and comparing it with a fresh one after the load, proves the load only reads.
    const Snapshot before;
    Fixture f(unit);
    f.host.show();
    f.load(6);
    QCOMPARE(f.frames->count(), 0);
    QVERIFY(Snapshot() == before);  // loading only reads
    QVERIFY(f.page->isReady());
    // shownItem is zero-based: item 6 is titled channel 7 below.
    QCOMPARE(f.page->shownItem(), 6);

    QCOMPARE(f.ui->label_title->text(), u("（从机）通道7"));
    // Gain slider 47 reads -0.7dB, and 48 reads 0dB (see the gain slider edit).
    QCOMPARE(f.ui->label_Gain->text(), QString("-0.7dB"));
    QCOMPARE(f.ui->horizontalSlider_Gain->value(), 47);
    // Delay steps are 0.2 ms each: slider 7 gives 1.4ms, and 100 gives 20.0ms in the delay slider
    // edit.
    QCOMPARE(f.ui->label_Delay->text(), QString("1.4ms"));
    QCOMPARE(f.ui->horizontalSlider_Delay->value(), 7);
    // Pan is centred at 100. Slider 0 reads L 100% and 200 reads R 100% in other cases.
    QCOMPARE(f.ui->label_PAN->text(), QString("L = R "));
    QCOMPARE(f.ui->horizontalSlider_Pan->value(), 100);
    // Sends from the unit's block.
    QCOMPARE(f.ui->label_AUX1_VOL->text(), u("- ∞"));
    QCOMPARE(f.ui->horizontalSlider_AUX3_VOL_SEND->value(), 25);
    QCOMPARE(f.ui->horizontalSlider_AUXC_VOL_SEND->value(), 115);
    QCOMPARE(f.ui->horizontalSlider_EFF1_VOL_SEND->value(), 190);
    QCOMPARE(f.ui->label_EFF2_VOL_SEND->text(), u("- ∞"));
    QCOMPARE(f.ui->horizontalSlider_EFF4_VOL_SEND->value(), 250);
    QCOMPARE(f.ui->toolButton_auxiliary_Fader1->text(), u("推子前"));
    QCOMPARE(f.ui->toolButton_auxiliary_Fader2->text(), u("推子后"));
    QCOMPARE(f.ui->toolButton_L->styleSheet(), QLatin1String(InputSheet::RouteOn));
    QCOMPARE(f.ui->toolButton_R->styleSheet(), QLatin1String(StyleSheet::SwitchOff));
    QCOMPARE(f.ui->toolButton_ToPFLM_SW->styleSheet(), QLatin1String(ContainerSheet::MonitorOn));
    // Filters, bands and shapes.
    QCOMPARE(f.ui->label_LCut->text(), QString("80Hz"));
    QCOMPARE(f.ui->label_HCut->text(), QString("18000Hz"));
    // The low-cut combo index follows the stored low-cut type.
    QCOMPARE(f.ui->comboBox_L->currentIndex(), 2);
    // The stored high-cut type 9 matches no combo entry, so the combo shows no selection. The
    // chart still draws a four-section high cut, and the record is not rewritten.
    QCOMPARE(f.ui->comboBox_H->currentIndex(), -1);
    QCOMPARE(f.chart->params().highCutType, int(CutFourSectionC));
    QCOMPARE(unitRecord(unit, 6)[ChannelWord::HighCutType], 9);  // the stored type is kept
    // EQ gain is stored as 120 plus ten steps per dB. Slider 240 is +12.0, 120 is 0, 127 is +0.7
    // and 200 is +8.0 in the tests below.
    QCOMPARE(f.ui->lineEdit_EQ_DB1->text(), QString("-12.0"));
    QCOMPARE(f.ui->lineEdit_EQ_DB5->text(), QString("12.0"));
    QCOMPARE(f.ui->horizontalSlider_DB5->value(), 240);
    // Q is shown as the stored word divided by ten, and the chart receives the same 0.7.
    QCOMPARE(f.ui->doubleSpinBox_Q1->value(), 0.7);
    QCOMPARE(f.ui->lineEdit_EQ_Freq3->text(), QString("1000"));
    QCOMPARE(f.chart->params().q[0], 0.7f);
    // Band 1 shows its first shape button lit and band 5 its second, as read from the two shape
    // words.
    QCOMPARE(f.ui->toolButton_ls1->styleSheet(), QLatin1String(InputSheet::ShapeOn));
    QCOMPARE(f.ui->toolButton_pass1->styleSheet(), QLatin1String(InputSheet::ShapeOff));
    QCOMPARE(f.ui->toolButton_ls5->styleSheet(), QLatin1String(InputSheet::ShapeOff));
    QCOMPARE(f.ui->toolButton_pass5->styleSheet(), QLatin1String(InputSheet::ShapeOn));
    // Loading selects no chart band. A shape click later selects one.
    QCOMPARE(Chartview::selectedBand(), -1);
    // Switches: EQ off shows the chart's bypass; gate on with any non-zero word.
    QCOMPARE(f.ui->toolButton_eq_sw->text(), u("关"));
    QVERIFY(f.chart->isBypassed());
    QCOMPARE(f.ui->toolButton_gate_sw->text(), u("开"));
    QCOMPARE(f.ui->toolButton_comp_sw->text(), u("关"));
    // The 48V button is lit with the phantom word set, and keeps its fixed text.
    QCOMPARE(f.ui->toolButton_48V->styleSheet(), QLatin1String(StyleSheet::SwitchOn));
    QCOMPARE(f.ui->toolButton_48V->text(), QString("48V"));
    // Dynamics read-outs.
    QCOMPARE(f.ui->label_Limiter_Gate->text(), QString("-39dB"));
    QCOMPARE(f.ui->label_release_Gate->text(), QString("127ms"));
    QCOMPARE(f.ui->label_Limiter_Comp->text(), QString("+6.0dB"));
    QCOMPARE(f.ui->label_ratio_Comp->text(), QString("2.00 : 1"));
    QCOMPARE(f.ui->label_Start_time_Comp->text(), QString("3ms"));
    QCOMPARE(f.ui->label_release_Comp->text(), QString("2000ms"));
    // Copy entries: all but the shown channel's.
    for (int k = 0; k < 16; ++k)
        QCOMPARE(f.page->copyAction(k)->isEnabled(), k != 6);
}

// LoadChannel with an item outside 0..15 is ignored, both before any load and after a valid one.
void TestSlaveInputView::loadOutsideChannels()
{
    QFETCH(int, unit);
    fillChannel(unit, 4);
    Fixture f(unit);
    // Before any channel: nothing is shown, the flag stays clear.
    for (int item : {-1, -5, 16, 17, 99}) {
        f.page->LoadChannel(item);
        QCOMPARE(f.page->shownItem(), -1);
        QVERIFY(!f.page->isReady());
    }
    // After a valid load, the same bad items keep channel 4, the ready flag and the title.
    f.load(4);
    const QString title = f.ui->label_title->text();
    for (int item : {-1, -5, 16, 99}) {
        f.page->LoadChannel(item);
        QCOMPARE(f.page->shownItem(), 4);
        QVERIFY(f.page->isReady());
        QCOMPARE(f.ui->label_title->text(), title);
    }
    QCOMPARE(f.frames->count(), 0);
}

void TestSlaveInputView::noChannelShown()
{
    // Chart operations, edits and a re-label with no channel shown touch no
    // record, send nothing, leave the flag clear and the title as it was.
    QFETCH(int, unit);
    const Snapshot before;
    Fixture f(unit);
    const QString title = f.ui->label_title->text();
    // A band edit at band 1 / 500 Hz, then a low-cut handle edit. Both arrive through pack, as a
    // real chart drag would.
    GEQ_Param edit;
    edit.gainDb = 3.0f;
    edit.q = 2.0f;
    edit.bandAndFreq = GEQ_Param::pack(1, 500);
    f.page->OnCurveChanged(edit);
    edit.bandAndFreq = GEQ_Param::pack(EqLowCutHandle, 100);
    f.page->OnCurveChanged(edit);
    f.page->ResizeCurve();
    f.page->RefreshCurve();
    // Refreshing an item, moving widgets and clicking buttons all reach the page's handlers here,
    // yet nothing may be stored.
    f.page->RefreshItem(100);
    f.ui->horizontalSlider_Gain->setValue(10);
    f.ui->toolButton_ToPFLM_SW->click();
    f.ui->toolButton_eq_sw->click();
    f.ui->horizontalSlider_AUX1_VOL_SEND->setValue(30);
    // A LanguageChange event is delivered straight to the page to drive its re-label path.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(f.page, &change);
    QVERIFY(!f.page->isReady());
    QCOMPARE(f.frames->count(), 0);
    QVERIFY(Snapshot() == before);
    QCOMPARE(f.ui->label_title->text(), title);
    // services records every message box the page raises; none may appear here.
    QVERIFY(f.services.boxes.isEmpty());
}

// ---- Edits -------------------------------------------------------------------

namespace {
// One edit scenario. channel is the item loaded before act drives the widgets. change applies the
// expected store change to a snapshot copy of the page unit's tables. payloads returns the exact
// frame payloads expected for a unit; an empty list means only a frame count of one is checked.
struct EditCase {
    int channel;
    std::function<void(Fixture &)> act;
    std::function<void(UnitTables &)> change;            // on the page's unit's tables
    std::function<QList<QByteArray>(int unit)> payloads;
};


// Builds the edit scenarios keyed by row name. edits_data takes the keys and edits looks a case up
// by name, so the map is rebuilt on each call and the lambdas hold no state of their own.
QMap<QString, EditCase> editTable()
{
    QMap<QString, EditCase> t;
    // Send frames carry the zero-based send row: AUX3 is row 2 here, and AUX2 is row 1 in
    // throughContainer.
    t["AUX3 ch5 to 0"] = {5, [](Fixture &f) { f.ui->horizontalSlider_AUX3_VOL_SEND->setValue(0); },
                          [](UnitTables &u) { u.block.b[823] = 0; },
                          [](int unit) { return QList<QByteArray>{unitFrame(unit, {0x35, 5, 2, 0})}; }};
    // Each setValue sends its own frame, so two frames leave in order. The store keeps only the
    // last value, 250.
    t["EFF4 ch15 to 250"] = {15, [](Fixture &f) {
                                 f.ui->horizontalSlider_EFF4_VOL_SEND->setValue(10);
                                 f.ui->horizontalSlider_EFF4_VOL_SEND->setValue(250);
                             },
                             [](UnitTables &u) { u.block.b[63] = 250; },
                             [](int unit) {
                                 return QList<QByteArray>{unitFrame(unit, {0x37, 15, 3, 10}),
                                                          unitFrame(unit, {0x37, 15, 3, 250})};
                             }};
    // Clicking R on and then off sends 127 and then 0 on route side 1 (L is side 0). The block
    // byte ends at 0.
    t["R twice ch0"] = {0, [](Fixture &f) {
                            f.ui->toolButton_R->click();
                            QCOMPARE(f.ui->toolButton_R->styleSheet(), QLatin1String(InputSheet::RouteOn));
                            f.ui->toolButton_R->click();
                            QCOMPARE(f.ui->toolButton_R->styleSheet(), QLatin1String(StyleSheet::SwitchOff));
                        },
                        [](UnitTables &u) { u.block.b[1314] = 0; },
                        [](int unit) {
                            return QList<QByteArray>{unitFrame(unit, {0x33, 0, 1, 127}),
                                                     unitFrame(unit, {0x33, 0, 1, 0})};
                        }};
    // L starts lit after the load, so one click turns it off, stores 0 and sends 0 on side 0.
    t["L ch5 off"] = {5, [](Fixture &f) { f.ui->toolButton_L->click(); },
                      [](UnitTables &u) { u.block.routeLeft(5) = 0; },
                      [](int unit) { return QList<QByteArray>{unitFrame(unit, {0x33, 5, 0, 0})}; }};
    // A single click flips Fader3's pre/post text and stores 0 for row 2. The frame uses command
    // 0x36 with the zero-based row.
    t["Fader3 pre/post ch5"] = {5, [](Fixture &f) {
                                    f.ui->toolButton_auxiliary_Fader3->click();
                                    QCOMPARE(f.ui->toolButton_auxiliary_Fader3->text(), u("推子后"));
                                },
                                [](UnitTables &u) { u.block.b[475] = 0; },
                                [](int unit) { return QList<QByteArray>{unitFrame(unit, {0x36, 5, 2, 0})}; }};
    // Pan goes out as one value byte, with 0 reading fully left.
    t["pan ch5 to 0"] = {5, [](Fixture &f) {
                             f.ui->horizontalSlider_Pan->setValue(0);
                             QCOMPARE(f.ui->label_PAN->text(), QString("L 100%"));
                         },
                         [](UnitTables &u) { u.block.pan(5) = 0; },
                         [](int unit) { return QList<QByteArray>{unitFrame(unit, {0x38, 5, 0})}; }};
    // The monitor starts on after the load; one click stores 0, shows the plain off sheet and
    // sends 0.
    t["monitor ch5 off"] = {5, [](Fixture &f) {
                                f.ui->toolButton_ToPFLM_SW->click();
                                QCOMPARE(f.ui->toolButton_ToPFLM_SW->styleSheet(),
                                         QLatin1String(StyleSheet::SwitchOff));
                            },
                            [](UnitTables &u) { u.block.monitor(5) = 0; },
                            [](int unit) { return QList<QByteArray>{unitFrame(unit, {0x32, 5, 0})}; }};
    // Clicking band 5's first shape button stores 127 in its shape word and selects chart band 4,
    // the zero-based index of band 5.
    t["ls5 ch5"] = {5, [](Fixture &f) {
                        f.ui->toolButton_ls5->click();
                        QCOMPARE(f.ui->toolButton_ls5->styleSheet(), QLatin1String(InputSheet::ShapeOn));
                        QCOMPARE(Chartview::selectedBand(), 4);
                    },
                    [](UnitTables &u) { u.channel[5][ChannelWord::Band5Shape] = 127; },
                    [](int unit) { return QList<QByteArray>{unitFrame(unit, {0x0F, 5, 1, 127})}; }};
    // Turning EQ on clears the chart's bypass as well as storing 127.
    t["EQ on ch5"] = {5, [](Fixture &f) {
                          f.ui->toolButton_eq_sw->click();
                          QCOMPARE(f.ui->toolButton_eq_sw->text(), u("开"));
                          QVERIFY(!f.chart->isBypassed());
                      },
                      [](UnitTables &u) { u.channel[5][ChannelWord::EqOn] = 127; },
                      [](int unit) { return QList<QByteArray>{unitFrame(unit, {0x08, 5, 127})}; }};
    t["gate off ch5"] = {5, [](Fixture &f) { f.ui->toolButton_gate_sw->click(); },
                         [](UnitTables &u) { u.channel[5][ChannelWord::GateOn] = 0; },
                         [](int unit) { return QList<QByteArray>{unitFrame(unit, {0x0C, 5, 0})}; }};
    // Slider 48 is the gain's 0dB point.
    t["gain slider"] = {5, [](Fixture &f) {
                            f.ui->horizontalSlider_Gain->setValue(48);
                            QCOMPARE(f.ui->label_Gain->text(), QString("0dB"));
                        },
                        [](UnitTables &u) { u.channel[5][ChannelWord::Gain] = 48; },
                        [](int unit) { return QList<QByteArray>{unitFrame(unit, {0x19, 5, 48})}; }};
    // Delay goes out in two bytes, high byte first; 100 fits in the low byte.
    t["delay slider"] = {5, [](Fixture &f) {
                             f.ui->horizontalSlider_Delay->setValue(100);
                             QCOMPARE(f.ui->label_Delay->text(), QString("20.0ms"));
                         },
                         [](UnitTables &u) { u.channel[5][ChannelWord::Delay] = 100; },
                         [](int unit) { return QList<QByteArray>{unitFrame(unit, {0x0E, 5, 0, 100})}; }};
    // Typed 15 is clamped to 12.0, so band 1 stores 240 (120 + 12 × 10). Band 1's frame carries Q
    // 7 and 60 Hz.
    t["typed gain above 12"] = {5, [](Fixture &f) {
                                    typeInto(f.ui->lineEdit_EQ_DB1, "15");
                                    QCOMPARE(f.ui->lineEdit_EQ_DB1->text(), QString("12.0"));
                                },
                                [](UnitTables &u) { u.channel[5][ChannelWord::EqGain] = 240; },
                                // The slider moves with the flag set: its own frame, then the edit's.
                                [](int unit) {
                                    const QByteArray band = unitFrame(unit, {0x09, 5, 0, 240, 7, 0, 60});
                                    return QList<QByteArray>{band, band};
                                }};
    // Typed 0.7 becomes 127 (120 + 7). Band 2's frame carries Q 20 and 250 Hz.
    t["typed gain 0.7"] = {5, [](Fixture &f) { typeInto(f.ui->lineEdit_EQ_DB2, "0.7"); },
                           [](UnitTables &u) { u.channel[5][ChannelWord::EqGain + 1] = 127; },
                           [](int unit) {
                               const QByteArray band = unitFrame(unit, {0x09, 5, 1, 127, 20, 0, 250});
                               return QList<QByteArray>{band, band};
                           }};
    // Band 3's gain word was set to 120 by edits, so typing 0 changes nothing. Only the edit's own
    // frame leaves, because the slider does not move; 1000 Hz goes out as 0x03, 0xE8.
    t["typed gain unchanged"] = {5, [](Fixture &f) { typeInto(f.ui->lineEdit_EQ_DB3, "0"); },
                                 [](UnitTables &) {},
                                 [](int unit) {
                                     return QList<QByteArray>{unitFrame(unit, {0x09, 5, 2, 120, 30, 0x03, 0xE8})};
                                 }};
    // A frequency below 20 is raised to 20 in both the field and the record. Only one frame is
    // sent, since no slider moves.
    t["typed freq below 20"] = {5, [](Fixture &f) {
                                    typeInto(f.ui->lineEdit_EQ_Freq3, "5");
                                    QCOMPARE(f.ui->lineEdit_EQ_Freq3->text(), QString("20"));
                                },
                                [](UnitTables &u) { u.channel[5][ChannelWord::EqFreq + 2] = 20; },
                                [](int unit) { return QList<QByteArray>{unitFrame(unit, {0x09, 5, 2, 120, 30, 0, 20})}; }};
    // 99999 is lowered to 20000, which goes out high byte first as 0x4E, 0x20.
    t["typed freq above 20000"] = {5, [](Fixture &f) { typeInto(f.ui->lineEdit_EQ_Freq3, "99999"); },
                                   [](UnitTables &u) { u.channel[5][ChannelWord::EqFreq + 2] = 20000; },
                                   [](int unit) {
                                       return QList<QByteArray>{unitFrame(unit, {0x09, 5, 2, 120, 30, 0x4E, 0x20})};
                                   }};
    // A chart edit of band 2 at +1.0 dB, Q 2.99 and 300 Hz stores 130, Q 30 and 300. The Q spin
    // box shows 3.0, and the page stays ready. The same band frame is expected three times; 300 is
    // 0x01, 0x2C.
    t["chart band"] = {5, [](Fixture &f) {
                           GEQ_Param e;
                           e.gainDb = 1.0f;
                           e.q = 2.99f;
                           e.bandAndFreq = GEQ_Param::pack(1, 300);
                           f.page->OnCurveChanged(e);
                           QVERIFY(f.page->isReady());
                           QCOMPARE(f.ui->doubleSpinBox_Q2->value(), 3.0);
                       },
                       [](UnitTables &u) {
                           u.channel[5][ChannelWord::EqGain + 1] = 130;
                           u.channel[5][ChannelWord::EqQ + 1] = 30;  // rounded, not cut
                           u.channel[5][ChannelWord::EqFreq + 1] = 300;
                       },
                       [](int unit) {
                           const QByteArray band = unitFrame(unit, {0x09, 5, 1, 130, 30, 0x01, 0x2C});
                           return QList<QByteArray>{band, band, band};
                       }};
    // Packing the low-cut handle instead of a band index moves the low cut. The label and record
    // take 120 Hz, and the frame carries it in two bytes.
    t["chart low cut"] = {5, [](Fixture &f) {
                              GEQ_Param e;
                              e.bandAndFreq = GEQ_Param::pack(EqLowCutHandle, 120);
                              f.page->OnCurveChanged(e);
                              QCOMPARE(f.ui->label_LCut->text(), QString("120Hz"));
                          },
                          [](UnitTables &u) { u.channel[5][ChannelWord::LowCutFreq] = 120; },
                          [](int unit) { return QList<QByteArray>{unitFrame(unit, {0x04, 5, 0, 120})}; }};
    // Here the combo index and the stored high-cut type are the same number.
    t["high cut type"] = {5, [](Fixture &f) { f.ui->comboBox_H->setCurrentIndex(6); },
                          [](UnitTables &u) { u.channel[5][ChannelWord::HighCutType] = 6; },
                          [](int unit) { return QList<QByteArray>{unitFrame(unit, {0x07, 5, 6})}; }};
    // No payload list is given, so edits only checks that exactly one frame left. Ratio 100 reads
    // INF : 1.
    t["compressor ratio"] = {5, [](Fixture &f) {
                                 f.ui->horizontalSlider_ratio->setValue(100);
                                 QCOMPARE(f.ui->label_ratio_Comp->text(), QString("INF : 1"));
                             },
                             [](UnitTables &u) { u.channel[5][ChannelWord::CompRatio] = 100; },
                             [](int) { return QList<QByteArray>(); }};
    // The gate hold at 0 reads 0ms and, like the ratio, is checked by frame count only.
    t["gate hold"] = {5, [](Fixture &f) {
                          f.ui->horizontalSlider_Hold->setValue(0);
                          QCOMPARE(f.ui->label_Hold->text(), QString("0ms"));
                      },
                      [](UnitTables &u) { u.channel[5][ChannelWord::GateHold] = 0; },
                      [](int) { return QList<QByteArray>(); }};
    return t;
}
}  // namespace

// One row per unit per edit scenario, named with A or B in front of the key.
void TestSlaveInputView::edits_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("edit");
    const QStringList names = editTable().keys();
    for (int unit : {1, 2})
        for (const QString &name : names)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(unit == 1 ? 'A' : 'B').arg(name))) << unit << name;
}

// Runs one edit scenario against a fully filled unit with that unit addressed. It checks the whole
// store against the expected tables and the frames against the case's payloads.
void TestSlaveInputView::edits()
{
    QFETCH(int, unit);
    QFETCH(QString, edit);
    const EditCase c = editTable().value(edit);
    // All 16 channels are filled so that any scenario channel has a known record.
    for (int ch = 0; ch < 16; ++ch)
        fillChannel(unit, ch);
    // Band 3 of channel 5 gets gain 120, which the typed-gain-unchanged and typed-freq cases rely
    // on in their frames.
    unitRecord(unit, 5)[ChannelWord::EqGain + 2] = 120;
    // unitMode must name the page's unit, or the page neither stores nor sends (see
    // otherUnitAddressed).
    unitMode = unit;
    Fixture f(unit);
    f.host.show();
    f.load(c.channel);
    // The expected snapshot is taken after the load, which only reads, and before the act. change
    // then edits only this unit's tables.
    Snapshot expected;
    c.change(expected.units[unit - 1]);
    c.act(f);
    QVERIFY2(Snapshot() == expected, "store differs from the expected tables");
    const QList<QByteArray> want = c.payloads(unit);
    if (!want.isEmpty())
        QCOMPARE(f.payloads(), want);
    else
        QCOMPARE(f.frames->count(), 1);
    QVERIFY(f.page->isReady());
}

// Mode 0 addresses the console, and the other number addresses the other unit.
void TestSlaveInputView::otherUnitAddressed_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("mode");
    QTest::newRow("A while console") << 1 << 0;
    QTest::newRow("A while B") << 1 << 2;
    QTest::newRow("B while console") << 2 << 0;
    QTest::newRow("B while A") << 2 << 1;
}

void TestSlaveInputView::otherUnitAddressed()
{
    // The frame builder would address another unit or the console: nothing
    // is stored or sent, and no look changes to a value nobody was told.
    QFETCH(int, unit);
    QFETCH(int, mode);
    fillChannel(unit, 3);
    unitMode = unit;
    Fixture f(unit);
    f.load(3);
    // The address is switched only after the load, so the channel is shown normally and just the
    // edits meet the wrong address.
    unitMode = mode;
    const Snapshot before;
    f.ui->horizontalSlider_Gain->setValue(10);
    f.ui->horizontalSlider_AUX2_VOL_SEND->setValue(200);
    f.ui->horizontalSlider_EFF1_VOL_SEND->setValue(3);
    f.ui->horizontalSlider_Pan->setValue(0);
    f.ui->horizontalSlider_DB2->setValue(0);
    f.ui->toolButton_L->click();
    f.ui->toolButton_ToPFLM_SW->click();
    f.ui->toolButton_auxiliary_Fader1->click();
    f.ui->toolButton_eq_sw->click();
    // The chart edit is included too; it must not slip through where widget edits are refused.
    GEQ_Param e;
    e.bandAndFreq = GEQ_Param::pack(2, 700);
    f.page->OnCurveChanged(e);
    QCOMPARE(f.frames->count(), 0);
    QVERIFY(Snapshot() == before);
    // Buttons keep the looks from the load: L lit, monitor on, EQ off.
    QCOMPARE(f.ui->toolButton_L->styleSheet(), QLatin1String(InputSheet::RouteOn));
    QCOMPARE(f.ui->toolButton_ToPFLM_SW->styleSheet(), QLatin1String(ContainerSheet::MonitorOn));
    QCOMPARE(f.ui->toolButton_eq_sw->text(), u("关"));
}

void TestSlaveInputView::phantomQuestion_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("yes");
    QTest::newRow("A yes") << 1 << true;
    QTest::newRow("A no") << 1 << false;
    QTest::newRow("B yes") << 2 << true;
    QTest::newRow("B no") << 2 << false;
}

// Clicking 48V on channel 2 asks one question. Yes stores 127, sends one frame and lights the
// button; No leaves the word at 0, sends nothing and shows the button off.
void TestSlaveInputView::phantomQuestion()
{
    QFETCH(int, unit);
    QFETCH(bool, yes);
    unitMode = unit;
    Fixture f(unit);
    f.load(2);
    // The phantom word is cleared after the load and the page is refreshed, so the click starts
    // from the off state.
    unitRecord(unit, 2)[ChannelWord::Phantom] = 0;
    f.page->RefreshItem(113);
    // The recording services answer the box themselves, so the answer must be set before the
    // click.
    f.services.questionAnswer = yes ? QMessageBox::Yes : QMessageBox::No;
    f.ui->toolButton_48V->click();
    QCOMPARE(f.services.boxes.size(), 1);
    QCOMPARE(f.services.boxes[0].text, u("正在操作48V？"));
    QCOMPARE(unitRecord(unit, 2)[ChannelWord::Phantom], yes ? 127 : 0);
    QCOMPARE(f.payloads(), yes ? QList<QByteArray>{unitFrame(unit, {0x16, 2, 127})} : QList<QByteArray>());
    QCOMPARE(f.ui->toolButton_48V->styleSheet(),
             QLatin1String(yes ? StyleSheet::SwitchOn : StyleSheet::SwitchOff));
}

// ---- Language and model -----------------------------------------------------------

void TestSlaveInputView::languageAndModel_data()
{
    // 2 units × 3 languages × 3 models gives 18 rows. Models 0, 1 and 2 are named K32, K24 and
    // K20.
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("model");
    for (int unit : {1, 2})
        for (const char *language : {"none", "ch", "en"})
            for (int model : {0, 1, 2})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2 K%3")
                                             .arg(unit == 1 ? 'A' : 'B')
                                             .arg(language)
                                             .arg(model == 0 ? 32 : model == 1 ? 24 : 20)))
                    << unit << QString(language) << model;
}

// Builds the page under a given language and model. It checks texts set at construction, which
// send rows show, per-model captions, and how the title changes between a load and a re-label.
void TestSlaveInputView::languageAndModel()
{
    QFETCH(int, unit);
    QFETCH(QString, language);
    QFETCH(int, model);
    // The model chooses how many send rows the page shows. The defaults are loaded after the
    // reset, as in init.
    StoreFixture::reset(model);
    AllData::loadUnitDefaults();
    QTranslator translator;
    // The translator is installed before the page is built, so the labels set at construction
    // already use it. With none, the form's own texts stay.
    if (language != "none") {
        QVERIFY(translator.load(QStringLiteral(":/translations/%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
    }
    Fixture f(unit);
    f.host.show();
    const bool en = language == "en";
    const Ui_SlaveInputView &ui = *f.ui;
    // Re-labelled at construction, before any channel: the title keeps the form's text.
    const QString formTitle = ui.label_title->text();
    // Only ExpandA depends on the language, and even it differs between no translator and Chinese.
    // ExpandB keeps its text in every case.
    QCOMPARE(ui.toolButton_ExpandA->text(), language == "none" ? u("扩展A") : en ? QString("Expand") : u("扩展"));
    QCOMPARE(ui.toolButton_ExpandB->text(), u("扩展B"));
    QCOMPARE(ui.label_T_SEND->text(), en ? QString("SEND") : u("音量发送"));
    QCOMPARE(ui.toolButton_Copy->text(), en ? QString("COPY") : u("复制"));
    QCOMPARE(f.page->copyAction(8)->text(), en ? QString("CopyToCH9") : u("复制到通道9"));
    const auto *dialog = f.page->sendDialog()->form();
    // Unit 1's dialog label is the same in every language; only unit 2's has an English text.
    if (unit == 1)
        QCOMPARE(dialog->label_T_SEND->text(), u("派送到从机A"));
    else
        QCOMPARE(dialog->label_T_SEND->text(), en ? QString("Send to slave B") : u("派送到从机B"));

    // The twelve AUX caption labels and sliders, in row order.
    const QLabel *captions[12] = {ui.label_T_AUX1, ui.label_T_AUX2, ui.label_T_AUX3, ui.label_T_AUX4,
                                  ui.label_T_AUX5, ui.label_T_AUX6, ui.label_T_AUX7, ui.label_T_AUX8,
                                  ui.label_T_AUX9, ui.label_T_AUXA, ui.label_T_AUXB, ui.label_T_AUXC};
    const QWidget *sliders[12] = {ui.horizontalSlider_AUX1_VOL_SEND, ui.horizontalSlider_AUX2_VOL_SEND,
                                  ui.horizontalSlider_AUX3_VOL_SEND, ui.horizontalSlider_AUX4_VOL_SEND,
                                  ui.horizontalSlider_AUX5_VOL_SEND, ui.horizontalSlider_AUX6_VOL_SEND,
                                  ui.horizontalSlider_AUX7_VOL_SEND, ui.horizontalSlider_AUX8_VOL_SEND,
                                  ui.horizontalSlider_AUX9_VOL_SEND, ui.horizontalSlider_AUXA_VOL_SEND,
                                  ui.horizontalSlider_AUXB_VOL_SEND, ui.horizontalSlider_AUXC_VOL_SEND};
    // Model 0 shows all 12 rows, model 1 the first 9 and model 2 the first 5. Rows past the count
    // are hidden relative to the page.
    const int visibleRows = model == 0 ? 12 : model == 1 ? 9 : 5;
    for (int r = 0; r < 12; ++r) {
        QCOMPARE(captions[r]->isVisibleTo(f.page), r < visibleRows);
        QCOMPARE(sliders[r]->isVisibleTo(f.page), r < visibleRows);
    }
    // Only model 2 hides the fourth effect send and its caption.
    QCOMPARE(ui.horizontalSlider_EFF4_VOL_SEND->isVisibleTo(f.page), model != 2);
    QCOMPARE(ui.label_T_Fx3->isVisibleTo(f.page), model != 2);
    auto aux = [&](const char *zh, const char *english) { return en ? QString(english) : u(zh); };
    // Captions name output pairs that depend on the model. The fifth row reads AUX5/6 on model 1
    // but AUX7/8 on model 2.
    if (model == 1) {
        QCOMPARE(ui.label_T_AUX5->text(), aux("辅助5/6：", "AUX5/6："));
        QCOMPARE(ui.label_T_AUX9->text(), aux("辅助13/14：", "AUX13/14："));
    } else if (model == 2) {
        QCOMPARE(ui.label_T_AUX3->text(), aux("辅助3/4：", "AUX3/4："));
        QCOMPARE(ui.label_T_AUX5->text(), aux("辅助7/8：", "AUX7/8："));
    } else {
        QCOMPARE(ui.label_T_AUXB->text(), aux("辅助11/12：", "AUX11/12："));
    }
    // Construction never writes the title, so it keeps the form's text until a channel is loaded.
    QCOMPARE(ui.label_title->text(), formTitle);

    // A load titles with the unit prefix; a re-label drops it.
    unitMode = unit;
    f.load(4);
    QCOMPARE(ui.label_title->text(), en ? QString("(SLAVE)CH5") : u("（从机）通道5"));
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(f.page, &change);
    QCOMPARE(ui.label_title->text(), en ? QString("CH5") : u("通道5"));
    QCOMPARE(f.frames->count(), 0);
    // Removing the translator stops its texts leaking into later rows.
    if (language != "none")
        QCoreApplication::removeTranslator(&translator);
}

// ---- Console reports ------------------------------------------------------------

namespace {
// One console report. type, item and value go to setSynchronized. before writes what the reporter
// stored first, and change adds what the page itself stores. check inspects widgets after the
// events are processed, and boxes is the expected number of message boxes.
struct EchoCase {
    int type, item, value;
    std::function<void(int unit)> before;                      // store changes the reporter made
    std::function<void(UnitTables &)> change;                  // what the page itself stores
    std::function<void(Fixture &, int unit)> check;
    int boxes;
};

// Builds the report scenarios keyed by row name. Channel 5 is always shown and echoes looks the
// cases up by name.
QMap<QString, EchoCase> echoTable()
{
    QMap<QString, EchoCase> t;
    // A gate-parameter report for item 3 still refreshes the shown channel 5, whose hold word is
    // 99.
    t["gate params, other item"] = {ParamId::Gate, 3, 0, [](int unit) { unitRecord(unit, 5)[ChannelWord::GateHold] = 99; },
                                    [](UnitTables &) {},
                                    [](Fixture &f, int) {
                                        QCOMPARE(f.ui->horizontalSlider_Hold->value(), 99);
                                        QCOMPARE(f.ui->label_Hold->text(), QString("99ms"));
                                    },
                                    0};
    // The dispatcher stores a report; the page only shows the shown channel's word.
    t["gate on, other item: nothing stored"] = {ParamId::GateOn, 3, 127,
                                                [](int unit) { unitRecord(unit, 5)[ChannelWord::GateOn] = 0; },
                                                [](UnitTables &) {},
                                                [](Fixture &f, int) { QCOMPARE(f.ui->toolButton_gate_sw->text(), u("关")); },
                                                0};
    // Copying 2 to 7 makes record 7 equal to record 2 except for the Mute, Pfl and Fader words,
    // which keep 7's values. One completion box appears.
    t["copy done 2 to 7"] = {MsgByte::Copy, 2, 7, [](int) {},
                             [](UnitTables &u) {
                                 ChannelRecord kept = u.channel[7];
                                 u.channel[7] = u.channel[2];
                                 for (int w : {ChannelWord::Mute, ChannelWord::Pfl, ChannelWord::Fader})
                                     u.channel[7][w] = kept[w];
                             },
                             [](Fixture &f, int) { QCOMPARE(f.services.boxes[0].text, u("复制完成! ")); }, 1};
    // Target 16 is outside 0..15: nothing is stored and no box appears.
    t["copy done target 16"] = {MsgByte::Copy, 2, 16, [](int) {}, [](UnitTables &) {}, [](Fixture &, int) {}, 0};
    // Value 2 selects effect row index 2, so the third effect send shows 0 as minus infinity. The
    // report also refreshes pan from the block, and 200 reads fully right.
    t["effect send 3 and pan"] = {ParamId::UnitEffSend, 5, 2,
                                  [](int unit) {
                                      unitBlock(unit).effSend(2, 5) = 0;
                                      unitBlock(unit).pan(5) = 200;
                                  },
                                  [](UnitTables &) {},
                                  [](Fixture &f, int) {
                                      QCOMPARE(f.ui->horizontalSlider_EFF3_VOL_SEND->value(), 0);
                                      QCOMPARE(f.ui->label_EFF3_VOL_SEND->text(), u("- ∞"));
                                      QCOMPARE(f.ui->horizontalSlider_Pan->value(), 200);
                                      QCOMPARE(f.ui->label_PAN->text(), QString("R 100%"));
                                  },
                                  0};
    // Value 4 is past the last effect row, so nothing refreshes and pan stays at the loaded 100.
    t["effect send 4 out of range"] = {ParamId::UnitEffSend, 5, 4, [](int unit) { unitBlock(unit).pan(5) = 200; },
                                       [](UnitTables &) {},
                                       [](Fixture &f, int) { QCOMPARE(f.ui->horizontalSlider_Pan->value(), 100); }, 0};
    // A bulk report with the effect-mode block re-reads both the curve and the monitor. Band 3's
    // 200 shows as +8.0 dB on the chart.
    t["block 9: curve and monitor"] = {MsgByte::Bulk, 5, MsgByte::BulkFxMode,
                                       [](int unit) {
                                           unitRecord(unit, 5)[ChannelWord::EqGain + 2] = 200;
                                           unitBlock(unit).monitor(5) = 0;
                                       },
                                       [](UnitTables &) {},
                                       [](Fixture &f, int) {
                                           QCOMPARE(f.ui->horizontalSlider_DB3->value(), 200);
                                           QCOMPARE(f.chart->params().gain[2], 8.0f);
                                           QCOMPARE(f.ui->toolButton_ToPFLM_SW->styleSheet(),
                                                    QLatin1String(StyleSheet::SwitchOff));
                                       },
                                       0};
    // Block 0 refreshes only the monitor. Band 3's slider keeps the 120 set by echoes.
    t["block 0: monitor only"] = {MsgByte::Bulk, 5, 0,
                                  [](int unit) {
                                      unitRecord(unit, 5)[ChannelWord::EqGain + 2] = 200;
                                      unitBlock(unit).monitor(5) = 0;
                                  },
                                  [](UnitTables &) {},
                                  [](Fixture &f, int) {
                                      QCOMPARE(f.ui->horizontalSlider_DB3->value(), 120);
                                      QCOMPARE(f.ui->toolButton_ToPFLM_SW->styleSheet(),
                                               QLatin1String(StyleSheet::SwitchOff));
                                  },
                                  0};
    // Value 11 is the zero-based twelfth AUX row, the AUXC slider.
    t["AUX level row 12"] = {ParamId::UnitAuxLevel, 5, 11, [](int unit) { unitBlock(unit).auxLevel(11, 5) = 250; },
                             [](UnitTables &) {},
                             [](Fixture &f, int) { QCOMPARE(f.ui->horizontalSlider_AUXC_VOL_SEND->value(), 250); }, 0};
    // Value 1 is the right route side.
    t["route R"] = {ParamId::UnitRoute, 5, 1, [](int unit) { unitBlock(unit).routeRight(5) = 1; },
                    [](UnitTables &) {},
                    [](Fixture &f, int) {
                        QCOMPARE(f.ui->toolButton_R->styleSheet(), QLatin1String(InputSheet::RouteOn));
                    },
                    0};
    // Value 2 is the zero-based third row, so Fader3's text follows the cleared switch.
    t["pre/post row 3"] = {ParamId::UnitAuxSwitch, 5, 2, [](int unit) { unitBlock(unit).auxSwitch(2, 5) = 0; },
                           [](UnitTables &) {},
                           [](Fixture &f, int) { QCOMPARE(f.ui->toolButton_auxiliary_Fader3->text(), u("推子后")); }, 0};
    // A band report refreshes band index 2's frequency field and selects that band on the chart.
    t["EQ band 3"] = {ParamId::EqBand, 5, 2, [](int unit) { unitRecord(unit, 5)[ChannelWord::EqFreq + 2] = 2000; },
                      [](UnitTables &) {},
                      [](Fixture &f, int) {
                          QCOMPARE(f.ui->lineEdit_EQ_Freq3->text(), QString("2000"));
                          QCOMPARE(Chartview::selectedBand(), 2);
                      },
                      0};
    return t;
}
}  // namespace

// One row per unit per report scenario, named like the edit rows.
void TestSlaveInputView::echoes_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("echo");
    const QStringList names = echoTable().keys();
    for (int unit : {1, 2})
        for (const QString &name : names)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(unit == 1 ? 'A' : 'B').arg(name))) << unit << name;
}

// Feeds one report to a loaded channel 5. It checks the relay, the store, the boxes and the
// widgets, and that nothing is sent.
void TestSlaveInputView::echoes()
{
    QFETCH(int, unit);
    QFETCH(QString, echo);
    const EchoCase c = echoTable().value(echo);
    for (int ch = 0; ch < 16; ++ch)
        fillChannel(unit, ch);
    // The copy case needs records 2 and 7 to differ, or copying would change nothing visible.
    unitRecord(unit, 2)[ChannelWord::Gain] = 11;  // record 2 differs from record 7
    unitRecord(unit, 5)[ChannelWord::EqGain + 2] = 120;
    unitMode = unit;
    Fixture f(unit);
    f.load(5);
    // before runs after the load, like the reporter's own store writes. The expected snapshot
    // taken next already includes them.
    c.before(unit);
    Snapshot expected;
    c.change(expected.units[unit - 1]);
    f.page->setSynchronized(c.type, c.item, c.value);
    // Each report is relayed exactly once, carrying the same three values.
    QCOMPARE(f.relayed->count(), 1);
    QCOMPARE(f.relayed->at(0), (QList<QVariant>{c.type, c.item, c.value}));
    QVERIFY2(Snapshot() == expected, "store differs from the expected tables");
    // A box the report raises shows once the report is handled.
    QVERIFY(f.services.boxes.isEmpty());
    // Boxes appear only after the event loop runs, so the count is checked before and after.
    QCoreApplication::processEvents();
    QCOMPARE(f.services.boxes.size(), c.boxes);
    c.check(f, unit);
    // Handling a report never sends a frame.
    QCOMPARE(f.frames->count(), 0);
    QVERIFY(f.page->isReady());
}

void TestSlaveInputView::echoGuards()
{
    // Every report reaches the send dialog; one for the digital item or while
    // another item is selected changes nothing and leaves the flag as it was.
    QFETCH(int, unit);
    fillChannel(unit, 5);
    unitMode = unit;
    Fixture f(unit);
    // dialogSees counts every report the page passes on, whether or not the page itself reacts.
    QSignalSpy dialogSees(f.page, SIGNAL(synchronized(int, int, int)));
    // With nothing shown, a report leaves the page not ready.
    f.page->setSynchronized(ParamId::Gain, 5, 0);  // nothing shown yet
    QVERIFY(!f.page->isReady());
    f.load(5);
    // The gain word is changed behind the page; only a report the page accepts will show it.
    unitRecord(unit, 5)[ChannelWord::Gain] = 60;
    // Item 16 is outside 0..15 and is ignored, so the slider keeps the loaded 47.
    f.page->setSynchronized(ParamId::Gain, 16, 0);
    QCOMPARE(f.ui->horizontalSlider_Gain->value(), 47);
    // While item 20 is selected, a report for the shown item 5 is ignored too.
    selectedItem = 20;
    f.page->setSynchronized(ParamId::Gain, 5, 0);
    QCOMPARE(f.ui->horizontalSlider_Gain->value(), 47);
    // With item 5 selected, the same report re-reads the record and shows 60.
    selectedItem = 5;
    f.page->setSynchronized(ParamId::Gain, 5, 0);
    QCOMPARE(f.ui->horizontalSlider_Gain->value(), 60);
    // All four reports reached the signal, including the three the page ignored.
    QCOMPARE(dialogSees.count(), 4);
    QCOMPARE(f.frames->count(), 0);
    // The page only re-reads; the record keeps the 60 written by the test.
    QCOMPARE(unitRecord(unit, 5)[ChannelWord::Gain], 60);
}

// ---- Through the container ---------------------------------------------------------

void TestSlaveInputView::throughContainer()
{
    QFETCH(int, unit);
    RecordingUiServices services;
    // The recording services stay installed for the scope of this test.
    ScopedUiServices scope(&services);
    fillChannel(unit, 4);
    unitMode = unit;
    std::unique_ptr<SlaveMainViewBase> view;
    if (unit == 1)
        view.reset(new SlaveAmainview);
    else
        view.reset(new SlaveBmainview);
    QSignalSpy frames(view.get(), SIGNAL(CommunicationWrite(QByteArray, QByteArray)));
    view->SelectItem(4);
    // The current page is cast to the shared base; a failed cast gives null, which the next check
    // catches.
    auto *page = qobject_cast<SlaveInputViewBase *>(view->currentPage());
    QVERIFY(page);
    QCOMPARE(page->unit(), unit);
    QCOMPARE(page->shownItem(), 4);
    QCOMPARE(page->form()->label_title->text(), u("（从机）通道5"));
    QCOMPARE(page->form()->label_Delay->text(), QString("1.4ms"));
    QCOMPARE(frames.count(), 0);
    // An edit leaves through the container.
    page->form()->horizontalSlider_AUX2_VOL_SEND->setValue(0);
    QCOMPARE(frames.count(), 1);
    // The frame is the signal's second argument. AUX2 is send row 1 on item 4.
    QCOMPARE(payloadOf(frames.at(0).at(1).toByteArray()), unitFrame(unit, {0x35, 4, 1, 0}));

    // A screenshot is taken only when the shot-directory environment variable is set. The language
    // comes from a second variable, with English only when it says en.
    const QString dir = qEnvironmentVariable("VANTREL_SHOT_DIR");
    if (!dir.isEmpty()) {
        QTranslator language;
        const bool en = qEnvironmentVariable("VANTREL_SHOT_LANG") == QLatin1String("en");
        if (language.load(en ? QStringLiteral(":/translations/en.qm") : QStringLiteral(":/translations/ch.qm")))
            QCoreApplication::installTranslator(&language);
        view->SelectItem(4);
        // A fixed window size gives every shot the same dimensions.
        view->resize(958, 656);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        QDir().mkpath(dir);
        // The file name carries the unit and the language, so the four shots do not overwrite each
        // other.
        QVERIFY(view->grab().save(
            QDir(dir).filePath(QStringLiteral("slaveinputview_%1_%2.png").arg(unit).arg(en ? "en" : "ch"))));
        QCoreApplication::removeTranslator(&language);
    }
}

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class is defined in
// this file.
QTEST_MAIN(TestSlaveInputView)
#include "tst_slaveinputview.moc"
