// Expander effects page: the form, the wiring, loading a unit effect return,
// the edits with their exact frames and the console reports, on units A and B.
#include "tst_inputview_common.h"

#include "chartview.h"
#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "fxparams.h"
#include "inputsheets.h"
#include "linkfixture.h"
#include "slaveA_eff_view.h"
#include "slaveB_eff_view.h"
#include "slavesend.h"
#include "uiservices.h"

// The form header is included through this macro name; Fixture and the tests reach its controls as
// ui members.
#define SLAVE_EFF_VIEW_FORM_HEADER "ui_slaveeff_view.h"
#include SLAVE_EFF_VIEW_FORM_HEADER

#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using InputViewTest::bytes;
using InputViewTest::payloadOf;
using InputViewTest::u;

namespace {

// Byte of parameter k of a block in the fixture record.
int fixtureParam(const FxParams::Param &p) { return p.minimum + (10 + 8 * p.block + p.k) % (p.maximum - p.minimum); }

// A unit effect return nobody would mistake for the defaults.
void fillUnitFx(int unit, int item, int seed)
{
    // seed sets the low cut, the five gains, the eight sends and the preset apart for each unit
    // and return. init passes i + 3 * unit, so unit 2's second return gets seed 7 and low cut 107,
    // as eqReports expects.
    FxReturnRecord &r = *Store::unitFxReturn(unit, item);
    r[FxWord::Pfl] = 127;
    r[FxWord::LowCutFreq] = 100 + seed;
    r[FxWord::HighCutFreq] = 12000;
    r[FxWord::LowCutType] = 2;
    r[FxWord::HighCutType] = 4;
    r[FxWord::EqOn] = 127;
    // Gains 100..140, each raised by seed, with Q in tenths, 10..50.
    const int gains[5] = {100, 110, 120, 130, 140};
    const int qs[5] = {10, 20, 30, 40, 50};
    const int freqs[5] = {60, 250, 1000, 4000, 10000};
    for (int b = 0; b < 5; ++b) {
        r[FxWord::EqGain + b] = gains[b] + seed;
        r[FxWord::EqQ + b] = qs[b];
        r[FxWord::EqFreq + b] = freqs[b];
    }
    // Band 1 starts on the shelf shape and band 5 on the peak.
    r[FxWord::Band1Shape] = 127;
    r[FxWord::Band5Shape] = 0;
    // Send levels 10 + seed, 30 + seed, up to 150 + seed; each differs, so a wrong row shows.
    for (int n = 0; n < 8; ++n)
        r[FxWord::OutSwitch + n] = 20 * n + 10 + seed;
    // Every effect parameter byte gets fixtureParam's value, minimum + (10 + 8 * block + k) modulo
    // the range width, which stays below maximum. For example, block 1, k 2 of a parameter from 0
    // to 100 gets 20.
    for (int i = 0; i < FxParams::ParamCount; ++i) {
        const FxParams::Param &p = FxParams::params()[i];
        r.byte(FxParams::byteOf(p)) = uint8_t(fixtureParam(p));
    }
    // After the parameters: Wah, Pitch and Mod are on (127), Distortion and DelayReverb are off,
    // then one type is set per block.
    r.byte(FxByte::Wah) = 127;
    r.byte(FxByte::Distortion) = 0;
    r.byte(FxByte::Pitch) = 127;
    r.byte(FxByte::DelayReverb) = 0;
    r.byte(FxByte::Mod) = 127;
    r.byte(FxParams::WahTypeByte) = 1;
    r.byte(FxParams::DistortionTypeByte) = 3;
    r.byte(FxParams::DelayReverbTypeByte) = 6;
    r.byte(FxParams::ModTypeByte) = 2;
    // Preset byte 5 + seed, so unit 1's first return holds 8.
    r.byte(FxByte::Preset) = 5 + seed;
}

// A host with the unit's chart and one page; frames and relayed reports recorded.
struct Fixture : PageTesting::ChartPageHost<SlaveEffViewBase> {
    // The factory picks the A or B page for the chart the host owns. The signal given is the one
    // the host records into relayed.
    explicit Fixture(int unit)
        : ChartPageHost(
              [unit](Chartview *chart, QWidget *host) {
                  return unit == 1 ? static_cast<SlaveEffViewBase *>(new SlaveAEFF_View(chart, host))
                                   : static_cast<SlaveEffViewBase *>(new SlaveBEFF_View(chart, host));
              },
              SIGNAL(synchronized(int, int, int, int)))
    {
        // Sets the global unit mode so this unit's page may edit; cleanup puts it back to 0.
        unitMode = unit;
    }
    // Sets the global selectedItem before LoadItem, then drops the load's own frames, so tests see
    // only their edits.
    void load(int item)
    {
        // Report handling reads selectedItem, so it must already name the return when the page
        // loads it.
        selectedItem = item;
        page->LoadItem(item);
        frames.clear();
    }
    template <typename T>
    T *w(const char *name) const
    {
        // Finds a control by object name among the page's children; an absent name gives null.
        return page->findChild<T *>(QLatin1String(name));
    }
    // The slider of parameter row k in a block, found through the form's effect panel.
    DSlider *param(int block, int k) const { return FxBlockPanel::row(ui->fxPanel, block, k)->slider; }
};

// The raw bytes of both effect returns and the 17 channel records (0..16) of one unit. They are
// used to show an edit touched nothing else of that unit or of the other.
QByteArray recordBytes(int unit)
{
    QByteArray b;
    for (int i = 0; i < 2; ++i)
        b.append(reinterpret_cast<const char *>(Store::unitFxReturn(unit, unitFx1Item + i)), sizeof(FxReturnRecord));
    for (int i = 0; i < 17; ++i)
        b.append(reinterpret_cast<const char *>(Store::unitChannel(unit, i)), sizeof(ChannelRecord));
    return b;
}

}  // namespace

class TestSlaveEffView : public QObject {
    Q_OBJECT

private slots:
    // A fresh K32 store, then four distinct returns: seeds 3 and 4 for unit 1, and 6 and 7 for
    // unit 2.
    void init()
    {
        InputViewTest::resetStore(Store::K32);
        for (int unit : {1, 2})
            for (int i = 0; i < 2; ++i)
                fillUnitFx(unit, unitFx1Item + i, i + 3 * unit);
    }
    // unitMode is global and Fixture sets it, so it is reset after every test.
    void cleanup() { unitMode = 0; }

    void form();
    void wiring();
    void focusSelectsChartHandle_data();
    void focusSelectsChartHandle();
    void loadShowsEveryField();
    void edits_data();
    void edits();
    void repeatedRadioSendsNothing();
    void typeChoiceStoresAndMasks();
    void presetStoreAsksNothingAndShowsBox();
    void presetStoreNotSent_data();
    void presetStoreNotSent();
    void noItemNoEdits();
    void otherSideShownEditsNothing_data();
    void otherSideShownEditsNothing();
    void otherItemLeavesPageUsable();
    void reports_data();
    void reports();
    void reportsRelayedAlways();
    void eqSwitches_data();
    void eqSwitches();
    void eqReports_data();
    void eqReports();
    void chartDragConversions_data();
    void chartDragConversions();
    void monitorToggle();
    void languageChange();
    void screenshot();
};

// Checks the form before any load: tabs, control ranges, starting values, and that the page is
// ready with no return (fxIndex -1).
void TestSlaveEffView::form()
{
    Fixture f(1);
    QCOMPARE(f.page->objectName(), QStringLiteral("SlaveEFF_View"));
    // The page opens on the Mod tab, with five tabs.
    QCOMPARE(f.ui->tabWidget->currentIndex(), int(FxBlockPanel::ModTab));
    QCOMPARE(f.ui->tabWidget->count(), 5);
    // The page has no AUX rows; every other control the machinery drives is there.
    QStringList missing = f.page->missingControls();
    // missingControls lists the names the page looked for and did not find. AUX and auxiliary
    // names are dropped because this page has no such rows.
    missing.erase(std::remove_if(missing.begin(), missing.end(),
                                 [](const QString &n) { return n.contains(QLatin1String("AUX")) || n.contains(QLatin1String("auxiliary")); }),
                  missing.end());
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
    // The page is ready even though no return is loaded yet.
    QVERIFY(f.page->isReady());
    QCOMPARE(f.page->fxIndex(), -1);

    DSlider *tone = f.w<DSlider>("horizontalSlider_Pitch_Tone");
    QVERIFY(tone);
    // The pitch tone slider covers 52..76 and starts at its minimum.
    QCOMPARE(tone->minimum(), 52);
    QCOMPARE(tone->maximum(), 76);
    // Every band's Q spin runs 0.3..15, and its gain fader runs 0..240 starting at 50.
    QCOMPARE(tone->value(), 52);
    for (int b = 1; b <= 5; ++b) {
        auto *q = f.w<DDoubleSpinBox>(QByteArray("doubleSpinBox_Q" + QByteArray::number(b)).constData());
        auto *gain = f.w<DSlider>(QByteArray("horizontalSlider_DB" + QByteArray::number(b)).constData());
        QVERIFY(q && gain);
        QCOMPARE(q->minimum(), 0.3);
        QCOMPARE(q->maximum(), 15.0);
        QCOMPARE(gain->minimum(), 0);
        QCOMPARE(gain->maximum(), 240);
        QCOMPARE(gain->value(), 50);
    }
    for (int n = 1; n <= 8; ++n) {
        auto *s = f.w<DSlider>(QByteArray("horizontalSlider_OUT_VOL_" + QByteArray::number(n)).constData());
        QVERIFY(s);
        // The send faders reach 250, unlike the 240 of the EQ gains, and each row has a level
        // label and an output caption.
        QCOMPARE(s->maximum(), 250);
        QVERIFY(f.w<QLabel>(QByteArray("label_OUT_VOL_" + QByteArray::number(n)).constData()));
        QCOMPARE(f.w<QLabel>(QByteArray("label_OUT_" + QByteArray::number(n)).constData())->text(),
                 u("输出%1：").arg(n));
    }
    auto *user = f.w<DComboBox>("comboBox_UserMode");
    QVERIFY(user);
    // Twenty user presets, the last named User-20, matching the twenty save-menu entries.
    QCOMPARE(user->count(), 20);
    QCOMPARE(user->itemText(19), QStringLiteral("User-20"));
    QCOMPARE(f.w<DComboBox>("comboBox_Reverb")->count(), FxParams::DelayReverbTypeCount);
    QCOMPARE(f.w<DComboBox>("comboBox_Mode")->count(), FxParams::ModTypeCount);
    QCOMPARE(f.w<DComboBox>("comboBox_L")->count(), 7);
    // No type radio is checked until a return is loaded.
    for (QRadioButton *r : f.page->findChildren<QRadioButton *>())
        QVERIFY2(!r->isChecked(), qPrintable(r->objectName()));
    QVERIFY(f.ui->toolButton_ToPFLS_SW->isHidden());
    QVERIFY(f.ui->toolButton_Expand->isHidden());
    // The save menu exists before any load and holds one entry for each preset.
    QVERIFY(f.page->saveMenu());
    QCOMPARE(f.page->saveMenu()->actions().size(), 20);
}

// Each control is checked through the byte it lands in. The reverb tone slider writes DelayReverb
// + 7.
void TestSlaveEffView::wiring()
{
    // Each control reaches its slot with its id: seen through the byte it stores.
    Fixture f(1);
    f.load(17);
    FxReturnRecord &r = *Store::unitFxReturn(1, 17);
    f.w<DSlider>("horizontalSlider_Reverb_ToneFreq")->setValue(99);
    QCOMPARE(int(r.byte(FxByte::DelayReverb + 7)), 99);
    // The mod level slider writes Mod + 1.
    f.w<DSlider>("horizontalSlider_Mod_Level")->setValue(98);
    QCOMPARE(int(r.byte(FxByte::Mod + 1)), 98);
    const int wahBefore = r.byte(FxByte::Wah);
    f.w<QToolButton>("toolButton_WahWah_SW")->click();
    // The Wah switch flips between 0 and 127, whatever it held. Its frame has FxBlockOn in byte 2
    // and the block number in byte 4.
    QCOMPARE(int(r.byte(FxByte::Wah)), wahBefore ? 0 : 127);
    QCOMPARE(int(uint8_t(f.payloads().last().at(2))), int(ParamId::FxBlockOn));
    QCOMPARE(int(f.payloads().last().at(4)), int(FxParams::Wah));
}

// Which chart selection a focused slider leaves: band 5's gain selects band index 4, the low cut
// selects its handle, and the high cut slider keeps the earlier selection 2.
void TestSlaveEffView::focusSelectsChartHandle_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("expected");
    QTest::newRow("band 5") << "horizontalSlider_DB5" << 4;
    QTest::newRow("low cut") << "horizontalSlider_LCut" << int(EqLowCutHandle);
    QTest::newRow("high cut keeps") << "horizontalSlider_HCut" << 2;
}

void TestSlaveEffView::focusSelectsChartHandle()
{
    QFETCH(QString, slider);
    QFETCH(int, expected);
    Fixture f(1);
    // The host is shown, exposed and activated so that setFocus really moves focus and the page's
    // focus handling runs.
    f.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    f.host.activateWindow();
    f.load(17);
    // A known selection is set first, so a slider that selects nothing leaves 2.
    f.chart->setSelectedBand(2);
    // Tab focus stands for keyboard navigation onto the slider.
    f.page->findChild<DSlider *>(slider)->setFocus(Qt::TabFocusReason);
    QCOMPARE(Chartview::selectedBand(), expected);
}

void TestSlaveEffView::loadShowsEveryField()
{
    Fixture f(1);
    // Return 18 is the page's second return, fxIndex 1, so the title ends in 2.
    f.load(18);
    const FxReturnRecord &r = *Store::unitFxReturn(1, 18);
    QCOMPARE(f.page->fxIndex(), 1);
    QCOMPARE(f.ui->label_title->text(), u("（从机）效果通道2"));
    // The load switches to the Distortion tab and sends nothing.
    QCOMPARE(f.ui->tabWidget->currentIndex(), int(FxBlockPanel::DistortionTab));
    QVERIFY(f.frames.isEmpty());
    // The faders and frequency texts show the record's words for each band.
    for (int b = 0; b < 5; ++b) {
        QCOMPARE(f.page->findChild<DSlider *>(QStringLiteral("horizontalSlider_DB%1").arg(b + 1))->value(),
                 r.get(FxWord::EqGain + b));
        QCOMPARE(f.page->findChild<QLineEdit *>(QStringLiteral("lineEdit_EQ_Freq%1").arg(b + 1))->text(),
                 QString::number(r.get(FxWord::EqFreq + b)));
    }
    QCOMPARE(f.ui->comboBox_L->currentIndex(), 2);
    QCOMPARE(f.ui->comboBox_H->currentIndex(), 4);
    for (int n = 0; n < 8; ++n)
        QCOMPARE(f.ui->sendRows[n].slider->value(), r.get(FxWord::OutSwitch + n));
    for (int i = 0; i < FxParams::ParamCount; ++i) {
        const FxParams::Param &p = FxParams::params()[i];
        // Each parameter row shows the fixture value and the readout text the parameter formats
        // for it.
        QCOMPARE(f.ui->fxPanel.rows[i].slider->value(), fixtureParam(p));
        QCOMPARE(f.ui->fxPanel.rows[i].readout->text(), p.text(fixtureParam(p)));
    }
    // The preset combo counts from zero: preset byte 9 (5 + seed 4) selects index 8.
    QCOMPARE(f.ui->comboBox_UserMode->currentIndex(), int(r.byte(FxByte::Preset)) - 1);
    QCOMPARE(f.ui->comboBox_Reverb->currentIndex(), 6);
    QCOMPARE(f.ui->comboBox_Mode->currentIndex(), 2);
    // The wah type 1 and distortion type 3 radios show the stored types; the block switch texts
    // follow the Wah byte 127 and the Distortion byte 0.
    QVERIFY(f.ui->fxPanel.wahTypes[1]->isChecked());
    QVERIFY(f.ui->fxPanel.distortionTypes[3]->isChecked());
    QCOMPARE(f.ui->fxPanel.blockSwitch[FxParams::Wah]->text(), u("开"));
    QCOMPARE(f.ui->fxPanel.blockSwitch[FxParams::Distortion]->text(), u("关"));
    // Pfl 127 colours the monitor button with this RGB triple.
    QVERIFY(f.ui->toolButton_ToPFLS_SW->styleSheet().contains(QLatin1String("160,160,50")));
}

// Each row names an action for edits to perform and the bytes every frame must begin with (0xE2,
// unit, type, item). It also gives the word to check, or -1 when the action writes a byte instead.
void TestSlaveEffView::edits_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QByteArray>("prefix");  // every frame starts so
    QTest::addColumn<int>("word");           // word changed (-1: none checked)
    QTest::addColumn<int>("value");
    for (int unit : {1, 2}) {
        const QByteArray u8 = QByteArray::number(unit);
        // Typed 15 dB on band 2 stores the top index 240.
        QTest::newRow(("gain typed, unit " + u8).constData())
            << unit << 17 << "gain" << bytes({0xE2, unit, ParamId::EqBand, 17}) << int(FxWord::EqGain) + 1 << 240;
        // The low cut slider at 500 stores 632 Hz, framed as 0x02 0x78.
        QTest::newRow(("low cut 500, unit " + u8).constData())
            << unit << 17 << "lcut" << bytes({0xE2, unit, ParamId::LowCutFreq, 17, 0x02, 0x78}) << int(FxWord::LowCutFreq)
            << 632;
        // Send 3 of return 18 at 77, framed as output index 2 with level 77.
        QTest::newRow(("send 3, unit " + u8).constData())
            << unit << 18 << "send" << bytes({0xE2, unit, ParamId::OutAssign, 18, 2, 77}) << int(FxWord::OutSwitch) + 2
            << 77;
        // The tone frequency is a parameter byte, checked inside edits; word -1 skips the word
        // check.
        QTest::newRow(("tone freq, unit " + u8).constData())
            << unit << 17 << "tonefreq" << bytes({0xE2, unit, ParamId::FxParam, 17, 3, 7, 55}) << -1 << 0;
    }
}

// Snapshots the other unit's records and this unit's other return, then runs the action. It checks
// every frame's prefix and that nothing but the targeted return changed.
void TestSlaveEffView::edits()
{
    QFETCH(int, unit);
    QFETCH(int, item);
    QFETCH(QString, action);
    QFETCH(QByteArray, prefix);
    QFETCH(int, word);
    QFETCH(int, value);
    Fixture f(unit);
    f.load(item);
    // 3 - unit picks the other unit: 2 for unit 1 and 1 for unit 2.
    const QByteArray otherUnit = recordBytes(3 - unit);
    const FxReturnRecord other = *Store::unitFxReturn(unit, item == 17 ? 18 : 17);
    if (action == "gain") {
        f.ui->lineEdit_EQ_DB2->setText(QStringLiteral("15"));
        // editingFinished is a signal; invoking it through the meta-object runs the page's handler
        // as if the user left the field.
        QMetaObject::invokeMethod(f.ui->lineEdit_EQ_DB2, "editingFinished");
    } else if (action == "lcut") {
        f.ui->horizontalSlider_LCut->setValue(500);
        QCOMPARE(f.ui->label_LCut->text(), QStringLiteral("632Hz"));
    } else if (action == "send") {
        f.ui->sendRows[2].slider->setValue(77);
    } else if (action == "tonefreq") {
        f.page->findChild<DSlider *>(QStringLiteral("horizontalSlider_Reverb_ToneFreq"))->setValue(55);
        QCOMPARE(int(Store::unitFxReturn(unit, item)->byte(FxByte::DelayReverb + 7)), 55);
    }
    // Each action must send at least one frame, and every frame must start with the row's prefix.
    QVERIFY(!f.frames.isEmpty());
    for (const QByteArray &p : f.payloads())
        QVERIFY2(p.startsWith(prefix), p.toHex(' ').constData());
    if (word >= 0)
        QCOMPARE(Store::unitFxReturn(unit, item)->get(word), value);
    // The other unit's returns and channels stay byte for byte.
    QCOMPARE(recordBytes(3 - unit), otherUnit);
    QVERIFY(memcmp(&other, Store::unitFxReturn(unit, item == 17 ? 18 : 17), sizeof other) == 0);
}

// Item 17 already holds wah type 1 and distortion type 3, so clicking those radios must send
// nothing.
void TestSlaveEffView::repeatedRadioSendsNothing()
{
    Fixture f(1);
    f.load(17);
    f.ui->fxPanel.distortionTypes[3]->click();  // already the stored curve
    f.ui->fxPanel.wahTypes[1]->click();
    // A radio that already shows the stored type changes neither the store nor the link.
    QVERIFY(f.frames.isEmpty());
    f.ui->fxPanel.wahTypes[0]->click();
    // Compares against the expected bytes cut to the length of the frame actually sent, so that
    // frame must be a leading part of 0xE2, 1, FxParam, 17, 0, 4, 0.
    QCOMPARE(f.payloads().last(), bytes({0xE2, 1, ParamId::FxParam, 17, 0, 4, 0}).left(f.payloads().last().size()));
    QCOMPARE(int(Store::unitFxReturn(1, 17)->byte(FxParams::WahTypeByte)), 0);
}

// Choosing reverb type 10 stores the type byte and sends one frame that is not a parameter frame.
// Each DelayReverb row is then enabled only when bit k of the type's mask is set; for example, a
// mask of 5 enables rows 0 and 2.
void TestSlaveEffView::typeChoiceStoresAndMasks()
{
    Fixture f(1);
    f.load(17);
    f.ui->comboBox_Reverb->setCurrentIndex(10);  // "Long Delay"
    QCOMPARE(int(Store::unitFxReturn(1, 17)->byte(FxParams::DelayReverbTypeByte)), 10);
    QCOMPARE(f.frames.size(), 1);
    QVERIFY(uint8_t(f.payloads().first().at(2)) != ParamId::FxParam);
    const int mask = FxParams::typeMask(FxParams::DelayReverb, 10);
    for (int k = 0; k < FxParams::paramCount(FxParams::DelayReverb); ++k)
        QCOMPARE(f.param(FxParams::DelayReverb, k)->isEnabled(), bool((mask >> k) & 1));
}

// The link is open and unit A is present, the two conditions the save needs.
void TestSlaveEffView::presetStoreAsksNothingAndShowsBox()
{
    LinkFixture::open();
    unitPresentA = 1;
    Fixture f(1);
    f.load(17);
    f.page->saveMenu()->actions().at(19)->trigger();  // "User-20"
    QCOMPARE(f.frames.size(), 1);
    // The last save entry sends one frame starting 0x21, item 17, preset 20, with no question
    // asked first.
    QVERIFY2(f.payloads().first().startsWith(bytes({0x21, 17, 20})), f.payloads().first().toHex(' ').constData());
    // Only the completion text is shown.
    QCOMPARE(f.services.texts(), QStringList{u("效果模式保存完成!")});
    // Saving does not change the stored preset byte, which keeps 8 (5 + seed 3).
    QCOMPARE(int(Store::unitFxReturn(1, 17)->byte(FxByte::Preset)), 5 + 3);

    // Choosing a preset in the combo does store: index 11 becomes byte 12, and a second frame goes
    // out.
    f.ui->comboBox_UserMode->setCurrentIndex(11);
    QCOMPARE(int(Store::unitFxReturn(1, 17)->byte(FxByte::Preset)), 12);
    QCOMPARE(f.frames.size(), 2);
}

// The save box follows what went out: with the link or the unit gone nothing
// is sent and the box says why; an entry of a menu left over from another
// state (its page hidden, another return shown, another link opened, or the
// menu replaced by a language change and the return changed since) does
// nothing and says nothing, whatever the link is now.
void TestSlaveEffView::presetStoreNotSent_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("box");
    QTest::newRow("link closed") << "link closed" << u("请在联机状态使用!");
    QTest::newRow("unit absent") << "unit absent" << u("未连接从机A!");
    QTest::newRow("link lost while open") << "link lost" << u("请在联机状态使用!");
    QTest::newRow("unit lost while open") << "unit lost" << u("未连接从机A!");
    QTest::newRow("page hidden while open") << "page hidden" << QString();
    QTest::newRow("other return while open") << "other return" << QString();
    QTest::newRow("page hidden and link lost while open") << "page hidden, link lost" << QString();
    QTest::newRow("link lost and opened again while open") << "reopened" << QString();
    QTest::newRow("language change, then other return while open") << "language, other return" << QString();
}

void TestSlaveEffView::presetStoreNotSent()
{
    QFETCH(QString, change);
    QFETCH(QString, box);
    // Every row starts from an open link with unit A present, then applies its change.
    LinkFixture::open();
    unitPresentA = 1;
    Fixture f(1);
    f.load(17);
    f.host.show();
    if (change == "link closed")
        LinkFixture::close();
    if (change == "unit absent")
        unitPresentA = 0;
    // The menu is taken before any change, so a later trigger reaches this menu even if the page
    // has replaced it.
    QMenu *menu = f.page->saveMenu();
    menu->popup(QPoint());
    if (change.startsWith("language")) {
        QEvent language(QEvent::LanguageChange);
        QCoreApplication::sendEvent(f.page, &language);
        // A language change must build a new save menu, which leaves the held one as a leftover.
        QVERIFY(f.page->saveMenu() != menu);
    }
    if (change.startsWith("page hidden"))
        f.host.hide();
    // "reopened" closes and then reopens the link, so the link is up again when the entry fires.
    if (change.endsWith("link lost") || change == "reopened")
        LinkFixture::close();
    if (change == "reopened")
        LinkFixture::open();
    if (change == "unit lost")
        unitPresentA = 0;
    // Loading return 18 moves the page off the return the menu was opened for.
    if (change.endsWith("other return"))
        f.load(18);
    const QByteArray before = recordBytes(1);
    // The last entry fires as if the user chose it. Whatever changed, no frame goes out and unit
    // 1's records stay byte for byte.
    menu->actions().at(19)->trigger();  // "User-20"
    menu->hide();
    QVERIFY(f.frames.isEmpty());
    QCOMPARE(recordBytes(1), before);
    // An empty box column means no message at all.
    QCOMPARE(f.services.texts(), box.isEmpty() ? QStringList() : QStringList{box});
}

// Without a load, every control, the save menu, onParamInit and a report leave unit 1's records
// untouched, with no frame and no message box.
void TestSlaveEffView::noItemNoEdits()
{
    Fixture f(1);
    const QByteArray before = recordBytes(1);
    f.ui->sendRows[0].slider->setValue(30);
    f.ui->horizontalSlider_DB1->setValue(200);
    // The first block switch is clicked while no return is shown.
    f.ui->fxPanel.blockSwitch[0]->click();
    f.param(FxParams::Mod, 0)->setValue(40);
    f.ui->comboBox_Reverb->setCurrentIndex(3);
    f.ui->comboBox_UserMode->setCurrentIndex(4);
    f.page->saveMenu()->actions().at(0)->trigger();
    f.page->onParamInit();
    // A report arrives with no return loaded.
    f.page->setSynchronized(ParamId::FxParam, 17, 0, 1);
    QVERIFY(f.frames.isEmpty());
    QVERIFY(f.services.boxes.isEmpty());
    QCOMPARE(recordBytes(1), before);
}

// A unit's page edits only while the window shows that unit: with the other
// unit's pages or the console's in view, no control stores or sends.
void TestSlaveEffView::otherSideShownEditsNothing_data()
{
    QTest::addColumn<int>("shown");
    QTest::newRow("other unit shown") << 2;
    QTest::newRow("console shown") << 0;
}

void TestSlaveEffView::otherSideShownEditsNothing()
{
    QFETCH(int, shown);
    Fixture f(1);
    f.load(17);
    // The mode moves away after the load, so the page holds a return yet must refuse every edit,
    // the monitor switch included.
    unitMode = shown;
    const QByteArray before = recordBytes(1);
    f.ui->sendRows[0].slider->setValue(30);
    f.ui->fxPanel.blockSwitch[0]->click();
    f.param(FxParams::Mod, 0)->setValue(40);
    f.ui->comboBox_Reverb->setCurrentIndex(3);
    f.ui->comboBox_UserMode->setCurrentIndex(4);
    f.ui->toolButton_ToPFLS_SW->click();
    QVERIFY(f.frames.isEmpty());
    QCOMPARE(recordBytes(1), before);
}

void TestSlaveEffView::otherItemLeavesPageUsable()
{
    Fixture f(1);
    f.load(17);
    // Item 5 is not one of this page's returns. The page keeps return 17 (fxIndex 0), stays ready,
    // and a send fader still stores one word and sends one frame.
    f.page->LoadItem(5);
    QCOMPARE(f.page->fxIndex(), 0);
    QVERIFY(f.page->isReady());
    f.ui->sendRows[0].slider->setValue(33);
    QCOMPARE(Store::unitFxReturn(1, 17)->get(FxWord::OutSwitch), 33);
    QCOMPARE(f.frames.size(), 1);
}

// acts tells whether the control shows the record's changed value after the report; selected is
// the global selected item at report time. Band and parameter reports act only for the shown
// return 18. Send reports act while 18 is selected even when the report names 17, and not when
// input 3 is selected.
void TestSlaveEffView::reports_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("acts");
    // Shown item 18.
    QTest::newRow("band, other return") << int(ParamId::EqBand) << 17 << 18 << false;
    QTest::newRow("band, shown return") << int(ParamId::EqBand) << 18 << 18 << true;
    QTest::newRow("sends, other return") << int(ParamId::OutAssign) << 17 << 18 << true;
    QTest::newRow("sends, input selected") << int(ParamId::OutAssign) << 17 << 3 << false;
    QTest::newRow("params, other return") << int(ParamId::FxParam) << 17 << 18 << false;
    QTest::newRow("params, shown return") << int(ParamId::FxParam) << 18 << 18 << true;
}

void TestSlaveEffView::reports()
{
    QFETCH(int, type);
    QFETCH(int, item);
    QFETCH(int, selected);
    QFETCH(bool, acts);
    Fixture f(1);
    f.load(18);
    FxReturnRecord &r = *Store::unitFxReturn(1, 18);
    // Changes the shown return's record behind the page, so a control that reloads from the record
    // shows 222, 199 or 101.
    r[FxWord::EqGain + 1] = 222;
    r[FxWord::OutSwitch + 4] = 199;
    r.byte(FxByte::Mod + 1) = 101;
    selectedItem = selected;
    // The report's sub and value arguments are 1 and 0, and none of the checked controls would
    // show them.
    f.page->setSynchronized(type, item, 1, 0);
    int shown = 0, expected = 0;
    if (type == ParamId::EqBand) {
        shown = f.ui->horizontalSlider_DB2->value();
        expected = 222;
    } else if (type == ParamId::OutAssign) {
        shown = f.ui->sendRows[4].slider->value();
        expected = 199;
    } else {
        shown = f.param(FxParams::Mod, 0)->value();
        expected = 101;
    }
    QCOMPARE(shown == expected, acts);
    // A report only redraws; it never sends.
    QVERIFY(f.frames.isEmpty());
    QVERIFY(f.page->isReady());
}

// Every report goes out through the recorded signal, even one before any load and one for an input
// item.
void TestSlaveEffView::reportsRelayedAlways()
{
    Fixture f(2);
    QSignalSpy dialog(f.page->sendDialog(), SIGNAL(CommunicationWrite(QByteArray, QByteArray)));
    f.page->setSynchronized(ParamId::FxBlockOn, 17, 0, 0);  // before any load
    f.load(17);
    selectedItem = 3;
    // With an input selected, the Pfl report is still relayed; its value 127 is the fourth signal
    // argument.
    f.page->setSynchronized(ParamId::Pfl, 3, 0, 127);
    QCOMPARE(f.relayed.size(), 2);
    QCOMPARE(f.relayed.at(1).at(3).toInt(), 127);
    selectedItem = 17;
    // A block switch report for the shown return sets the switch text from the report's 127, while
    // the stored Distortion byte stays 0.
    f.page->setSynchronized(ParamId::FxBlockOn, 17, FxParams::Distortion, 127);
    // The switch shows the report's value, not the store's.
    QCOMPARE(f.ui->fxPanel.blockSwitch[FxParams::Distortion]->text(), u("开"));
    QCOMPARE(int(Store::unitFxReturn(2, 17)->byte(FxByte::Distortion)), 0);
    QVERIFY(f.frames.isEmpty());
}

// before is written into the record ahead of the load, and after is the word the click must leave.
// shape(side, v) builds the band shape frame, with side 0 for band 1 and side 1 for band 5.
void TestSlaveEffView::eqSwitches_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<QByteArray>("payload");
    for (int unit : {1, 2}) {
        const QByteArray n = " unit " + QByteArray::number(unit);
        auto shape = [unit](int side, int v) { return bytes({0xE2, unit, ParamId::BandShape, 17, side, v}); };
        // The EQ switch flips 127 to 0 and 0 to 127.
        QTest::newRow(("EQ off" + n).constData()) << unit << "toolButton_eq_sw" << int(FxWord::EqOn) << 127 << 0
                                                  << bytes({0xE2, unit, ParamId::EqOn, 17, 0});
        QTest::newRow(("EQ on" + n).constData()) << unit << "toolButton_eq_sw" << int(FxWord::EqOn) << 0 << 127
                                                 << bytes({0xE2, unit, ParamId::EqOn, 17, 127});
        QTest::newRow(("band 1 shelf" + n).constData()) << unit << "toolButton_ls1" << int(FxWord::Band1Shape) << 0
                                                        << EqShelfShape << shape(0, EqShelfShape);
        QTest::newRow(("band 1 pass" + n).constData()) << unit << "toolButton_pass1" << int(FxWord::Band1Shape)
                                                       << EqShelfShape << 0 << shape(0, 0);
        QTest::newRow(("band 5 shelf" + n).constData()) << unit << "toolButton_ls5" << int(FxWord::Band5Shape) << 0
                                                        << EqShelfShape << shape(1, EqShelfShape);
        QTest::newRow(("band 5 pass" + n).constData()) << unit << "toolButton_pass5" << int(FxWord::Band5Shape)
                                                       << EqShelfShape << 0 << shape(1, 0);
    }
}

void TestSlaveEffView::eqSwitches()
{
    QFETCH(int, unit);
    QFETCH(QString, button);
    QFETCH(int, word);
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(QByteArray, payload);
    Fixture f(unit);
    (*Store::unitFxReturn(unit, 17))[word] = before;
    // The load comes after the word is set, so the page shows the before state.
    f.load(17);
    const QByteArray otherUnit = recordBytes(3 - unit);
    const FxReturnRecord other = *Store::unitFxReturn(unit, 18);
    // The lookup uses the button's object name from the row.
    f.w<QToolButton>(qPrintable(button))->click();
    QCOMPARE(f.payloads(), QList<QByteArray>{payload});
    QCOMPARE(Store::unitFxReturn(unit, 17)->get(word), after);
    QCOMPARE(recordBytes(3 - unit), otherUnit);
    QVERIFY(memcmp(&other, Store::unitFxReturn(unit, 18), sizeof other) == 0);
    // The EQ switch label follows the new word. A shape click also selects that band on the chart,
    // index 0 or 4.
    if (word == FxWord::EqOn) {
        QCOMPARE(f.ui->toolButton_eq_sw->text(), after ? u("开") : u("关"));
    } else {
        QToolButton *shelf = word == FxWord::Band1Shape ? f.ui->toolButton_ls1 : f.ui->toolButton_ls5;
        QCOMPARE(shelf->styleSheet(), QLatin1String(after ? InputSheet::ShapeOn : InputSheet::ShapeOff));
        QCOMPARE(Chartview::selectedBand(), word == FxWord::Band1Shape ? 0 : 4);
    }
}

// Each report type is listed for the shown return 18 and for the other return 17; the Bulk row
// uses sub BulkFxMode.
void TestSlaveEffView::eqReports_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("sub");
    QTest::addColumn<int>("item");  // the page shows return 18
    for (int item : {18, 17}) {
        const QByteArray of = item == 18 ? ", shown return" : ", other return";
        QTest::newRow(("low cut frequency" + of).constData()) << int(ParamId::LowCutFreq) << 0 << item;
        QTest::newRow(("high cut frequency" + of).constData()) << int(ParamId::HighCutFreq) << 0 << item;
        QTest::newRow(("low cut type" + of).constData()) << int(ParamId::LowCutType) << 0 << item;
        QTest::newRow(("high cut type" + of).constData()) << int(ParamId::HighCutType) << 0 << item;
        QTest::newRow(("EQ on" + of).constData()) << int(ParamId::EqOn) << 0 << item;
        QTest::newRow(("band 5 shape" + of).constData()) << int(ParamId::BandShape) << 1 << item;
        QTest::newRow(("EQ block" + of).constData()) << int(MsgByte::Bulk) << int(MsgByte::BulkFxMode) << item;
    }
}

// The reporter has stored the reported return's new words; the page shows the
// shown return's words, at once for its own report, and no other return's.
void TestSlaveEffView::eqReports()
{
    QFETCH(int, type);
    QFETCH(int, sub);
    QFETCH(int, item);
    Fixture f(2);
    // Unit 2's page shows return 18, which is also the selected item, with band 2 selected on the
    // chart.
    f.load(18);
    selectedItem = 18;
    f.chart->setSelectedBand(2);
    // The new word is written into the reported return first, because the page reads the store,
    // not the report's value.
    FxReturnRecord &reported = *Store::unitFxReturn(2, item);
    switch (type) {
    case ParamId::LowCutFreq: reported[FxWord::LowCutFreq] = 800; break;
    case ParamId::HighCutFreq: reported[FxWord::HighCutFreq] = 9000; break;
    case ParamId::LowCutType: reported[FxWord::LowCutType] = 3; break;
    case ParamId::HighCutType: reported[FxWord::HighCutType] = 1; break;
    case ParamId::EqOn: reported[FxWord::EqOn] = 0; break;
    case ParamId::BandShape: reported[FxWord::Band5Shape] = EqShelfShape; break;
    default: reported[FxWord::EqGain + 2] = 200; break;
    }
    // The page must not write any of unit 2's records while it handles the report.
    const QByteArray before = recordBytes(2);
    f.page->setSynchronized(type, item, sub, 0);

    const FxReturnRecord &r = *Store::unitFxReturn(2, 18);
    const bool own = item == 18;
    int band = 2;  // the chart's selection moves only for the shown return's filters and shapes
    switch (type) {
    case ParamId::LowCutFreq:
        QCOMPARE(f.ui->label_LCut->text(), QStringLiteral("%1Hz").arg(r.get(FxWord::LowCutFreq)));
        // For the other return the label keeps return 18's own low cut, 100 + seed 7 = 107.
        QCOMPARE(r.get(FxWord::LowCutFreq), own ? 800 : 100 + 6 + 1);
        if (own)
            band = EqLowCutHandle;
        break;
    case ParamId::HighCutFreq:
        QCOMPARE(f.ui->label_HCut->text(), QStringLiteral("%1Hz").arg(r.get(FxWord::HighCutFreq)));
        QCOMPARE(f.ui->label_HCut->text(), own ? QStringLiteral("9000Hz") : QStringLiteral("12000Hz"));
        if (own)
            band = EqHighCutHandle;
        break;
    case ParamId::LowCutType:
        // For the other return the types stay at the filled 2 and 4, in the combo and the chart
        // alike.
        QCOMPARE(f.ui->comboBox_L->currentIndex(), own ? 3 : 2);
        QCOMPARE(f.chart->params().lowCutType, own ? 3 : 2);
        break;
    case ParamId::HighCutType:
        QCOMPARE(f.ui->comboBox_H->currentIndex(), own ? 1 : 4);
        QCOMPARE(f.chart->params().highCutType, own ? 1 : 4);
        break;
    case ParamId::EqOn:
        // EqOn 0 in the shown return turns the label off; the other return leaves the filled 127
        // on.
        QCOMPARE(f.ui->toolButton_eq_sw->text(), own ? u("关") : u("开"));
        break;
    case ParamId::BandShape:
        QCOMPARE(f.ui->toolButton_ls5->styleSheet(), QLatin1String(own ? InputSheet::ShapeOn : InputSheet::ShapeOff));
        if (own)
            band = 4;
        break;
    default:
        // Band 3's gain is 200 when reloaded, or else the filled 120 + 7 = 127, compared in dB
        // through gainIndexToDb.
        QCOMPARE(f.chart->params().gain[2], AllData::gainIndexToDb(own ? 200 : 120 + 6 + 1));
        band = -1;  // a whole block names no band
        break;
    }
    // A whole-block report is not checked against any selection.
    if (band != -1)
        QCOMPARE(Chartview::selectedBand(), band);
    QCOMPARE(recordBytes(2), before);
    QVERIFY(f.frames.isEmpty());
    QVERIFY(f.page->isReady());
}

// -3.55 dB stores 85, about 35 tenths below the 0 dB index 120; 30 dB and -30 dB clamp to 240 and
// 0. Q is stored in tenths, so 0.7, 2.0 and 1.0 become 7, 20 and 10.
void TestSlaveEffView::chartDragConversions_data()
{
    QTest::addColumn<float>("db");
    QTest::addColumn<float>("q");
    QTest::addColumn<int>("gainIndex");
    QTest::addColumn<int>("qWord");
    QTest::newRow("rounded") << -3.55f << 0.7f << 85 << 7;
    QTest::newRow("above the range") << 30.0f << 2.0f << 240 << 20;
    QTest::newRow("below the range") << -30.0f << 1.0f << 0 << 10;
}

void TestSlaveEffView::chartDragConversions()
{
    QFETCH(float, db);
    QFETCH(float, q);
    QFETCH(int, gainIndex);
    QFETCH(int, qWord);
    Fixture f(2);
    f.load(18);
    GEQ_Param param;
    param.gainDb = db;
    param.q = q;
    param.bandAndFreq = GEQ_Param::pack(1, 800);
    // A drag on band index 1 at 800 Hz for unit 2's return 18.
    f.page->OnCurveChanged(param);
    const FxReturnRecord &r = *Store::unitFxReturn(2, 18);
    // The gain and Q words take the converted values, and the frequency word takes 800 as it
    // stands.
    QCOMPARE(r.get(FxWord::EqGain + 1), gainIndex);
    QCOMPARE(r.get(FxWord::EqQ + 1), qWord);
    QCOMPARE(r.get(FxWord::EqFreq + 1), 800);
    QVERIFY(!f.frames.isEmpty());
    for (const QByteArray &p : f.payloads())
        QVERIFY2(p.startsWith(bytes({0xE2, 2, ParamId::EqBand, 18})), p.toHex(' ').constData());
}

void TestSlaveEffView::monitorToggle()
{
    Fixture f(1);
    // The page holds no return yet, so nothing is sent.
    f.page->findChild<QToolButton *>(QStringLiteral("toolButton_ToPFLS_SW"))->click();  // nothing shown yet
    QVERIFY(f.frames.isEmpty());
    f.load(18);
    // Calls the slot by name without going through the button. Pfl 127 from the fill goes to 0 and
    // then back to 127.
    QMetaObject::invokeMethod(f.page, "on_toolButton_ToPFLS_SW_clicked");
    QCOMPARE(Store::unitFxReturn(1, 18)->get(FxWord::Pfl), 0);
    QVERIFY2(f.payloads().last().startsWith(bytes({0xE2, 1, ParamId::Pfl, 18})),
             f.payloads().last().toHex(' ').constData());
    QMetaObject::invokeMethod(f.page, "on_toolButton_ToPFLS_SW_clicked");
    QCOMPARE(Store::unitFxReturn(1, 18)->get(FxWord::Pfl), 127);
    // Back at 127, the button shows the highlight colour again.
    QVERIFY(f.ui->toolButton_ToPFLS_SW->styleSheet().contains(QLatin1String("160,160,50")));
}

// Before any load, a language change sets the title ending in 0 and leaves the block switch text
// as it was.
void TestSlaveEffView::languageChange()
{
    Fixture f(1);
    const QString before = f.ui->fxPanel.blockSwitch[0]->text();
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(f.page, &change);
    QCOMPARE(f.ui->label_title->text(), u("效果通道0"));
    QCOMPARE(f.ui->fxPanel.blockSwitch[0]->text(), before);
    // The send captions are rewritten with their output number.
    QCOMPARE(f.ui->sendRows[7].caption->text(), u("输出8："));
    f.load(18);
    QCoreApplication::sendEvent(f.page, &change);
    QCOMPARE(f.ui->label_title->text(), u("（从机）效果通道2"));
    // After loading 18, a second language change keeps the unit prefix and number, and the save
    // menu again has twenty entries.
    QCOMPARE(f.page->saveMenu()->actions().size(), 20);
    QVERIFY(f.frames.isEmpty());
}

void TestSlaveEffView::screenshot()
{
    // QTemporaryDir deletes its folder when it goes out of scope at the end of the test.
    QTemporaryDir scratch;
    QString dir = qEnvironmentVariable("VANTREL_SHOT_DIR");
    if (dir.isEmpty())
        dir = scratch.path();  // kept only when VANTREL_SHOT_DIR names a folder
    Fixture f(1);
    f.host.resize(1400, 600);
    f.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    f.load(17);
    // The first picture shows the page as loaded with return 17.
    QVERIFY(f.host.grab().save(dir + QStringLiteral("/slaveeffview.png")));
    // Scrolls fully right, so the second picture shows the effect panel.
    f.ui->scrollArea->horizontalScrollBar()->setValue(f.ui->scrollArea->horizontalScrollBar()->maximum());
    QVERIFY(f.host.grab().save(dir + QStringLiteral("/slaveeffview_fx.png")));
}

QTEST_MAIN(TestSlaveEffView)
#include "tst_slaveeffview.moc"
