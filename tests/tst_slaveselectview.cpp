// The expander overview page of both units: routing of every strip control
// per model, the refresh from the store, edits (store and exact payload),
// the 48V question, edits while another unit is addressed, the K20 output
// pairs and their meters, the level bars and the captions before and after
// a language change.
#include "alldata.h"
#include "buildcodes.h"
#include "dslider.h"
#include "overviewtesting.h"
#include "selectsheets.h"
#include "slaveA_selectview.h"
#include "slaveB_selectview.h"
#include "storefixture.h"
#include "uiservices.h"
#include "vumeter2.h"

// Brings in Ui_Slaveselectview, whose InitialPage constant and widgets the tests reach through
// f.ui.
#define SLAVESELECTVIEW_FORM_HEADER "ui_slaveselectview.h"
#include SLAVESELECTVIEW_FORM_HEADER

#include <QTemporaryDir>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

using namespace OverviewTesting;

// A unit's overview in a host window, addressed as the main window does
// when the unit is chosen, with a recorder of what it emits and services
// that answer questions without blocking.
struct Fixture : OverviewHost<SlaveSelectViewBase> {
    // Resets the store for the model and sets the global unitMode before the page is built, so the
    // constructor sees the model's store while its own unit is addressed. Unit 2 builds the B view
    // and any other value builds the A view.
    static SlaveSelectViewBase *make(int model, int unit, QWidget *host)
    {
        StoreFixture::reset(model);
        unitMode = unit;
        if (unit == 2)
            return new SlaveBselectview(host);
        return new SlaveAselectview(host);
    }

    // The host window is 1321 by 653. With refresh left true, the page is refreshed once and
    // ready, so edits send frames. Passing false keeps it in the state it has before its first
    // RefreshAll, which refreshFromStore, notReadyNothingSends and layoutPerModelAtConstruction
    // need.
    Fixture(int model, int unit = 1, bool refresh = true)
        : OverviewHost([model, unit](QWidget *host) { return make(model, unit, host); }, QSize(1321, 653))
    {
        if (refresh)
            page->RefreshAll();
    }

    // Takes the payload of the second argument of the newest recorded frame. It gives an empty
    // array when nothing was sent, so a comparison against an expected payload fails rather than
    // indexing an empty list.
    QByteArray last() const { return frames.isEmpty() ? QByteArray() : payloadOf(frames.last().at(1).toByteArray()); }
    void click(const QString &name) const { get<QToolButton>(name)->click(); }
};

// Expected style sheets, compared with f.sheet() alongside MuteOn, PflOn and Off from
// OverviewTesting.
const QString PhantomOn = QLatin1String(SelectSheet::PhantomOn);
const QString SendOn = QLatin1String(SelectSheet::SendOn);
const QString SendOff = QLatin1String(SelectSheet::SendOff);
const QString Marked = QLatin1String(SelectSheet::SelectorMarked);

// Object-name part of every strip with its unit item on the model.
struct Strip {
    // Object names of the strip's enter, mute, monitor and fader controls; the digital strip's
    // names mix "digital" and "Digital" as the form has them.
    QString enter, mute, pfl, fader;
    // Item number the page sends in payloads and passes with the enter signal.
    int item;
};
// Builds 27 strips in order: channels 1 to 16 as items 0 to 15, the digital strip as item 16,
// effects 1 and 2 as items 17 and 18, then outputs 1 to 8 with the items from unitOutputItem,
// which on K24 run 19 to 26.
QList<Strip> strips()
{
    QList<Strip> list;
    for (int n = 1; n <= 16; ++n) {
        const QString ch = QStringLiteral("CH%1").arg(n);
        list << Strip{"toolButton_enter_" + ch, "toolButton_mute_" + ch, "toolButton_PFL_" + ch, "horizontalSlider_" + ch,
                      n - 1};
    }
    list << Strip{"toolButton_enter_digital", "toolButton_mute_digital", "toolButton_PFL_Digital",
                  "horizontalSlider_Digital", 16};
    for (int i = 1; i <= 2; ++i) {
        const QString fx = QStringLiteral("EFF%1").arg(i);
        list << Strip{"toolButton_enter_" + fx, "toolButton_mute_" + fx, "toolButton_PFL_" + fx, "horizontalSlider_" + fx,
                      16 + i};
    }
    for (int k = 1; k <= 8; ++k) {
        const QString sub = QStringLiteral("SUB%1").arg(k);
        list << Strip{"toolButton_enter_" + sub, "toolButton_mute_" + sub, "toolButton_PFL_" + sub,
                      "horizontalSlider_" + sub, unitOutputItem[k - 1]};
    }
    return list;
}

}  // namespace

class TestSlaveSelectView : public QObject {
    Q_OBJECT
private slots:
    void routing_data() { addModels(); }
    void routing();
    void sendRouting();
    void unusedPagesAreUnconnected();
    void refreshFromStore();
    void reselectingTheShownOutputChangesNothing();
    void edits_data();
    void edits();
    void switchesToggleAnyOnValueOff();
    void phantomNeedsYes();
    void notReadyNothingSends();
    void otherUnitAddressedNothingChanges();
    void unitsKeepTheirOwnFlags();
    void layoutPerModelAtConstruction_data() { addModels(); }
    void layoutPerModelAtConstruction();
    void meters_data() { addModels(); }
    void meters();
    void levelBars_data();
    void levelBars();
    void captionsFollowLanguage();
    void shot();
};

// Every strip's enter, mute, monitor button and fader reach their slots
// with the strip's unit item number on the model.
void TestSlaveSelectView::routing()
{
    QFETCH(int, model);
    Fixture f(model);
    for (const Strip &s : strips()) {
        // Both recorders are cleared per strip, so the counts below hold for this strip alone.
        f.entered.clear();
        f.frames.clear();
        f.click(s.enter);
        QCOMPARE(f.entered.count(), 1);
        QCOMPARE(f.entered.at(0).at(0).toInt(), s.item);

        // The store starts reset, so each mute and monitor click goes from off to on and sends
        // 127.
        f.click(s.mute);
        QCOMPARE(f.last(), bytes({0xE2, 1, ParamId::Mute, s.item, 127}));
        f.click(s.pfl);
        QCOMPARE(f.last(), bytes({0xE2, 1, ParamId::UnitMonitor, s.item, 127}));
        f.get<DSlider>(s.fader)->setValue(77);
        QCOMPARE(f.last(), bytes({0xE2, 1, ParamId::Fader, s.item, 77}));
        // Three frames from mute, monitor and fader show that the enter click sent none.
        QCOMPARE(f.frames.count(), 3);
    }
    // On K24 the output items start at 19, and the first output strip's mute and fader edits land
    // in output row 0 of unit 1's store.
    if (model == Store::K24) {
        QCOMPARE(unitOutputItem[0], 19);
        QCOMPARE(unitOutputItem[7], 26);
        QCOMPARE(Store::unit(1)->output[0][OutputWord::Mute], 127);
        QCOMPARE(Store::unit(1)->output[0][OutputWord::Fader], 77);
    }
}

// Send button k of strip n reaches output k's slot with strip n; 48V with
// the channel's item.
void TestSlaveSelectView::sendRouting()
{
    Fixture f(Store::K32);
    for (int n = 1; n <= 16; ++n)
        for (int k = 1; k <= 8; ++k) {
            // A send payload carries six bytes: the channel index and the output index both follow
            // the parameter id. For example, CH3 and SUB5 give 2 and 4.
            f.click(QStringLiteral("toolButton_CH%1_SUB%2").arg(n).arg(k));
            QCOMPARE(f.last(), bytes({0xE2, 1, ParamId::OutAssign, n - 1, k - 1, 127}));
        }
    for (int k = 1; k <= 8; ++k) {
        f.click(QStringLiteral("toolButton_DIG_SUB%1").arg(k));
        // The digital strip's sends use channel index 16.
        QCOMPARE(f.last(), bytes({0xE2, 1, ParamId::OutAssign, 16, k - 1, 127}));
    }
    // The 48V change goes through here with the services' default answer; phantomNeedsYes covers a
    // No.
    f.click("toolButton_48V_CH9");
    QCOMPARE(f.last(), bytes({0xE2, 1, ParamId::Phantom, 8, 127}));
}

void TestSlaveSelectView::unusedPagesAreUnconnected()
{
    // On K24 the ninth output page and the Main page are not wired. Clicks and fader moves there
    // send nothing, emit no enter, and leave output row 8 of the store at 0.
    Fixture f(Store::K24);
    for (const char *name : {"toolButton_enter_SUB9", "toolButton_mute_SUB9", "toolButton_PFL_SUB9",
                             "toolButton_enter_Main", "toolButton_mute_Main", "toolButton_PFL_Main"})
        f.click(name);
    f.get<DSlider>("horizontalSlider_SUB9")->setValue(90);
    f.get<DSlider>("horizontalSlider_Main")->setValue(90);
    QCOMPARE(f.frames.count(), 0);
    QCOMPARE(f.entered.count(), 0);
    QCOMPARE(Store::unit(1)->output[8][OutputWord::Fader], 0);
}

void TestSlaveSelectView::refreshFromStore()
{
    Fixture f(Store::K32, 1, false);
    UnitTables &a = *Store::unit(1);
    a.channel[2][ChannelWord::Mute] = 127;
    // The channel record's PFL word stays apart from the monitor flags. The monitor button reads
    // block.monitor(item), so CH3 shows Off while CH5 (item 4) shows on.
    a.channel[2][ChannelWord::Pfl] = 127;  // the record's PFL word is not the monitor
    a.block.monitor(4) = 127;
    a.block.monitor(unitFx2Item) = 127;
    a.block.monitor(unitOutputItem[5]) = 127;
    a.channel[6][ChannelWord::Phantom] = 127;
    a.channel[9][ChannelWord::OutSwitch + 3] = 127;
    a.channel[9][ChannelWord::Fader] = 0;
    a.channel[10][ChannelWord::Fader] = 190;
    a.fxReturn[0][FxWord::Mute] = 127;
    a.fxReturn[1][FxWord::Fader] = 120;
    a.output[0][OutputWord::Fader] = 200;
    a.output[7][OutputWord::Mute] = 127;
    // Unit 2's mute must not reach this unit-1 page's CH1 button.
    Store::unit(2)->channel[0][ChannelWord::Mute] = 127;  // the other unit's

    QCOMPARE(f.ui->stackedWidget->currentIndex(), int(Ui_Slaveselectview::InitialPage));
    // Until the first RefreshAll the stack shows the form's initial page and the page reports not
    // ready.
    QVERIFY(!f.page->isReady());
    f.page->RefreshAll();
    QVERIFY(f.page->isReady());
    // Refreshing only reads the store and never sends.
    QCOMPARE(f.frames.count(), 0);

    QCOMPARE(f.sheet("toolButton_mute_CH3"), MuteOn);
    QCOMPARE(f.sheet("toolButton_PFL_CH3"), Off);
    QCOMPARE(f.sheet("toolButton_PFL_CH5"), PflOn);
    QCOMPARE(f.sheet("toolButton_PFL_EFF2"), PflOn);
    QCOMPARE(f.sheet("toolButton_PFL_SUB6"), PflOn);
    QCOMPARE(f.sheet("toolButton_mute_CH1"), Off);
    QCOMPARE(f.sheet("toolButton_mute_EFF1"), MuteOn);
    QCOMPARE(f.sheet("toolButton_mute_SUB8"), MuteOn);
    QCOMPARE(f.sheet("toolButton_48V_CH7"), PhantomOn);
    QCOMPARE(f.sheet("toolButton_48V_CH8"), Off);
    QCOMPARE(f.sheet("toolButton_CH10_SUB4"), SendOn);
    QCOMPARE(f.sheet("toolButton_CH10_SUB3"), SendOff);
    QCOMPARE(f.get<DSlider>("horizontalSlider_CH11")->value(), 190);
    QCOMPARE(f.get<QLabel>("label_CH11")->text(), AllData::levelText(190));
    // A fader word of 0 shows the infinity caption instead of AllData::levelText.
    QCOMPARE(f.get<QLabel>("label_CH10")->text(), u("- ∞"));
    QCOMPARE(f.get<DSlider>("horizontalSlider_EFF2")->value(), 120);
    // Output 1 is shown and marked first.
    QCOMPARE(f.page->shownOutput(), 0);
    QCOMPARE(f.ui->stackedWidget->currentIndex(), 0);
    QCOMPARE(f.get<DSlider>("horizontalSlider_SUB1")->value(), 200);
    QCOMPARE(f.sheet("toolButton_SUB1_S"), Marked);
    QCOMPARE(f.sheet("toolButton_SUB8_S"), QString());
    // The store was only read.
    QCOMPARE(a.channel[10][ChannelWord::Fader], 190);

    // Another output shown stays shown across a refresh, with fresh values.
    f.click("toolButton_SUB3_S");
    // Selecting output 3 switches the stack to index 2 and moves the mark off SUB1.
    QCOMPARE(f.ui->stackedWidget->currentIndex(), 2);
    QCOMPARE(f.sheet("toolButton_SUB1_S"), QString());
    a.output[2][OutputWord::Fader] = 33;
    // A refresh keeps the shown output and reloads its fader from the store (33) and its mark.
    f.page->RefreshAll();
    QCOMPARE(f.ui->stackedWidget->currentIndex(), 2);
    QCOMPARE(f.get<DSlider>("horizontalSlider_SUB3")->value(), 33);
    QCOMPARE(f.sheet("toolButton_SUB3_S"), Marked);
    QCOMPARE(f.frames.count(), 0);
}

void TestSlaveSelectView::reselectingTheShownOutputChangesNothing()
{
    Fixture f(Store::K32);
    // The store's fader changes after the refresh. If the already-shown output's selector redid
    // its work, the slider would read 150 and the cleared sheet would come back.
    Store::unit(1)->output[0][OutputWord::Fader] = 150;
    const QString label = f.get<QLabel>("label_SUB1")->text();
    f.get<QToolButton>("toolButton_SUB1_S")->setStyleSheet(QString());
    f.click("toolButton_SUB1_S");
    QCOMPARE(f.get<QLabel>("label_SUB1")->text(), label);
    QCOMPARE(f.get<DSlider>("horizontalSlider_SUB1")->value(), 0);
    QCOMPARE(f.sheet("toolButton_SUB1_S"), QString());
    QCOMPARE(f.frames.count(), 0);
}

// One edit: the button or fader, the store word it must change, and the
// exact payload.
void TestSlaveSelectView::edits_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("control");
    // -1 marks a click; any other value is set on the named DSlider.
    QTest::addColumn<int>("fader");  // -1: a click
    QTest::addColumn<QByteArray>("payload");

    // Payload layout: 0xE2, the unit number, the parameter id, the item (plus the output index for
    // sends), then the value. The literal ids here pin the numbers that routing checks by ParamId
    // name.
    QTest::newRow("channel 3 monitor") << int(Store::K32) << 1 << "toolButton_PFL_CH3" << -1
                                       << bytes({0xE2, 0x01, 0x32, 0x02, 0x7F});
    QTest::newRow("channel 16 send 8") << int(Store::K32) << 1 << "toolButton_CH16_SUB8" << -1
                                       << bytes({0xE2, 0x01, 0x13, 0x0F, 0x07, 0x7F});
    // Item 19 is unitOutputItem[0] on K24, as routing confirms.
    QTest::newRow("K24 output 1 mute") << int(Store::K24) << 1 << "toolButton_mute_SUB1" << -1
                                       << bytes({0xE2, 0x01, 0x02, 19, 0x7F});
    QTest::newRow("K24 output 1 fader") << int(Store::K24) << 1 << "horizontalSlider_SUB1" << 123
                                        << bytes({0xE2, 0x01, 0x01, 19, 123});
    // Effect 2 is item 18 (16 + 2 in strips()); the unit byte follows the B page.
    QTest::newRow("unit B effect 2 mute") << int(Store::K20) << 2 << "toolButton_mute_EFF2" << -1
                                          << bytes({0xE2, 0x02, 0x02, 18, 0x7F});
    QTest::newRow("unit B channel 1 48V") << int(Store::K32) << 2 << "toolButton_48V_CH1" << -1
                                          << bytes({0xE2, 0x02, 0x16, 0, 0x7F});
}

void TestSlaveSelectView::edits()
{
    QFETCH(int, model);
    QFETCH(int, unit);
    QFETCH(QString, control);
    QFETCH(int, fader);
    QFETCH(QByteArray, payload);
    Fixture f(model, unit);
    if (fader < 0)
        f.click(control);
    else
        f.get<DSlider>(control)->setValue(fader);
    // Exactly one frame must go out for one edit.
    QCOMPARE(f.payloads(), QList<QByteArray>({payload}));
    // The first frame argument must be AllData::buildAckCheck of the second, so the check is
    // derived from the whole frame the page built.
    QCOMPARE(f.frames.at(0).at(0).toByteArray(), AllData::buildAckCheck(f.frames.at(0).at(1).toByteArray()));

    UnitTables &t = *Store::unit(unit);
    const QString tag = QTest::currentDataTag();
    if (tag == "channel 3 monitor") {
        // The monitor edit goes to the block's monitor flag at item 2 and leaves the channel
        // record's PFL word at 0.
        QCOMPARE(int(t.block.monitor(2)), 127);
        QCOMPARE(t.channel[2][ChannelWord::Pfl], 0);
        QCOMPARE(f.sheet(control), PflOn);
    } else if (tag == "channel 16 send 8") {
        QCOMPARE(t.channel[15][ChannelWord::OutSwitch + 7], 127);
        QCOMPARE(f.sheet(control), SendOn);
    } else if (tag == "K24 output 1 mute") {
        QCOMPARE(t.output[0][OutputWord::Mute], 127);
        QCOMPARE(f.sheet(control), MuteOn);
    } else if (tag == "K24 output 1 fader") {
        QCOMPARE(t.output[0][OutputWord::Fader], 123);
        QCOMPARE(f.get<QLabel>("label_SUB1")->text(), AllData::levelText(123));
    } else if (tag == "unit B effect 2 mute") {
        QCOMPARE(t.fxReturn[1][FxWord::Mute], 127);
        // A unit B edit changes only unit 2's tables; unit 1's same word stays 0.
        QCOMPARE(Store::unit(1)->fxReturn[1][FxWord::Mute], 0);
    } else if (tag == "unit B channel 1 48V") {
        QCOMPARE(t.channel[0][ChannelWord::Phantom], 127);
        QCOMPARE(Store::unit(1)->channel[0][ChannelWord::Phantom], 0);
        QCOMPARE(f.sheet(control), PhantomOn);
    }
}

void TestSlaveSelectView::switchesToggleAnyOnValueOff()
{
    Fixture f(Store::K32);
    UnitTables &a = *Store::unit(1);
    // Nonzero values other than 127 (1 and 5) must show as on after refresh.
    a.channel[4][ChannelWord::Mute] = 1;
    a.block.monitor(4) = 5;
    f.page->RefreshAll();
    QCOMPARE(f.sheet("toolButton_mute_CH5"), MuteOn);
    QCOMPARE(f.sheet("toolButton_PFL_CH5"), PflOn);
    f.click("toolButton_mute_CH5");
    f.click("toolButton_PFL_CH5");
    // A click on a switch that reads as on writes 0, not a toggled bit pattern, and the sheets
    // follow.
    QCOMPARE(a.channel[4][ChannelWord::Mute], 0);
    QCOMPARE(int(a.block.monitor(4)), 0);
    QCOMPARE(f.sheet("toolButton_mute_CH5"), Off);
    QCOMPARE(f.sheet("toolButton_PFL_CH5"), Off);
}

void TestSlaveSelectView::phantomNeedsYes()
{
    Fixture f(Store::K32);
    // The services record each box instead of blocking; answering No must cancel the change.
    f.services.questionAnswer = QMessageBox::No;
    const QString before = f.sheet("toolButton_48V_CH2");
    f.click("toolButton_48V_CH2");
    // One question with an empty title and Yes/No buttons; afterwards the store, the button sheet
    // and the frame list are all unchanged.
    QCOMPARE(f.services.texts(), QStringList({u("正在操作48V？")}));
    QCOMPARE(f.services.boxes.at(0).title, QString());
    QCOMPARE(f.services.boxes.at(0).buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(Store::unit(1)->channel[1][ChannelWord::Phantom], 0);
    QCOMPARE(f.sheet("toolButton_48V_CH2"), before);
    QCOMPARE(f.frames.count(), 0);
}

// Before the first refresh nothing sends and no question is asked; the enter
// buttons work all the same.
void TestSlaveSelectView::notReadyNothingSends()
{
    // refresh is false, so the page is not ready. Edits of every kind, including 48V, are dropped
    // before any question is asked.
    Fixture f(Store::K32, 1, false);
    f.click("toolButton_mute_CH1");
    f.click("toolButton_PFL_SUB2");
    f.click("toolButton_48V_CH1");
    f.click("toolButton_CH1_SUB1");
    f.get<DSlider>("horizontalSlider_CH1")->setValue(100);
    QCOMPARE(f.frames.count(), 0);
    QCOMPARE(f.services.boxes.count(), 0);
    QCOMPARE(Store::unit(1)->channel[0][ChannelWord::Mute], 0);
    QCOMPARE(Store::unit(1)->channel[0][ChannelWord::Fader], 0);
    f.click("toolButton_enter_CH4");
    QCOMPARE(f.entered.count(), 1);
    // CH4's enter still emits its item 3 while not ready.
    QCOMPARE(f.entered.at(0).at(0).toInt(), 3);
}

// The frame builder takes the unit from unitMode: an overview that edits
// while another unit is addressed would store into its own unit and send
// the other unit's block. It stores and sends nothing instead.
void TestSlaveSelectView::otherUnitAddressedNothingChanges()
{
    // unitMode 0 and 2 are both "not this page's unit" for the unit-1 page, so each is tried on a
    // fresh fixture.
    for (int mode : {0, 2}) {
        Fixture f(Store::K32, 1);
        // The fader word is set and refreshed so the slider's starting value is known.
        Store::unit(1)->channel[3][ChannelWord::Fader] = 60;
        f.page->RefreshAll();
        unitMode = mode;
        f.click("toolButton_mute_CH4");
        f.click("toolButton_PFL_CH4");
        f.click("toolButton_48V_CH4");
        f.click("toolButton_CH4_SUB2");
        f.get<DSlider>("horizontalSlider_CH4")->setValue(140);
        QCOMPARE(f.frames.count(), 0);
        QCOMPARE(f.services.boxes.count(), 0);
        UnitTables &a = *Store::unit(1);
        QCOMPARE(a.channel[3][ChannelWord::Mute], 0);
        QCOMPARE(int(a.block.monitor(3)), 0);
        QCOMPARE(a.channel[3][ChannelWord::OutSwitch + 1], 0);
        // The store keeps 60 and the slider snaps back from 140 to 60, so the page restores the
        // control instead of leaving the unsent value shown.
        QCOMPARE(a.channel[3][ChannelWord::Fader], 60);
        QCOMPARE(f.get<DSlider>("horizontalSlider_CH4")->value(), 60);
        QCOMPARE(f.sheet("toolButton_mute_CH4"), Off);
        // Enter and the selectors still work.
        f.click("toolButton_enter_SUB2");
        QCOMPARE(f.entered.count(), 1);
        f.click("toolButton_SUB2_S");
        // The SUB2 selector still switches the shown output to index 1.
        QCOMPARE(f.page->shownOutput(), 1);
    }
}

void TestSlaveSelectView::unitsKeepTheirOwnFlags()
{
    // Two views of different units share one host and one store.
    StoreFixture::reset(Store::K32);
    QWidget host;
    auto *a = new SlaveAselectview(&host);
    auto *b = new SlaveBselectview(&host);
    QSignalSpy framesB(b, SIGNAL(CommunicationWrite(QByteArray, QByteArray)));
    // Unit 1's monitor flags differ from unit 2's, which the reset store is expected to leave at
    // 0.
    Store::unit(1)->block.monitor(2) = 0;
    Store::unit(1)->block.monitor(7) = 127;
    a->RefreshAll();
    b->RefreshAll();
    // B is addressed, so B's click stores into unit 2 and sends with unit byte 0x02. Unit 1's flag
    // at item 2 stays 0.
    unitMode = 2;
    b->findChild<QToolButton *>("toolButton_PFL_CH3")->click();
    QCOMPARE(int(Store::unit(2)->block.monitor(2)), 127);
    QCOMPARE(int(Store::unit(1)->block.monitor(2)), 0);
    QCOMPARE(payloadOf(framesB.at(0).at(1).toByteArray()), bytes({0xE2, 0x02, 0x32, 0x02, 0x7F}));
    // A re-read of A shows only unit 1's flags: CH8 (item 7) on, CH3 off. B's CH8 stays off.
    a->RefreshAll();
    QCOMPARE(a->findChild<QToolButton *>("toolButton_PFL_CH3")->styleSheet(), Off);
    QCOMPARE(a->findChild<QToolButton *>("toolButton_PFL_CH8")->styleSheet(), PflOn);
    QCOMPARE(b->findChild<QToolButton *>("toolButton_PFL_CH8")->styleSheet(), Off);
    QCOMPARE(QString::fromLatin1(a->metaObject()->className()), QStringLiteral("SlaveAselectview"));
    QCOMPARE(QString::fromLatin1(b->metaObject()->className()), QStringLiteral("SlaveBselectview"));
    // Both classes keep the form's object name "Slaveselectview"; only their class names differ.
    QCOMPARE(a->objectName(), QStringLiteral("Slaveselectview"));
}

// The model's output layout holds from construction, before any language
// change, and after any number of them.
void TestSlaveSelectView::layoutPerModelAtConstruction()
{
    QFETCH(int, model);
    // No refresh is done, so only construction sets the layout.
    Fixture f(model, 1, false);
    // Each round ends with a LanguageChange event, so round two checks that retranslating keeps
    // the model's layout.
    for (int round = 0; round < 2; ++round) {
        const bool k20 = model == Store::K20;
        for (int k : {3, 5, 7}) {
            // On K20 the selectors for outputs 3, 5 and 7 are hidden, and the right meters on
            // pages 4, 6 and 8 (indices 3, 5, 7) are shown. Other models do the reverse.
            QCOMPARE(f.get<QToolButton>(QStringLiteral("toolButton_SUB%1_S").arg(k))->isHidden(), k20);
            QCOMPARE(f.get<Vumeter2>(QStringLiteral("vumeter_out_R_%1").arg(k))->isHidden(), !k20);
        }
        // K20 selectors and captions name output pairs; other models name single outputs, and
        // output 2 is a single output on every model.
        QCOMPARE(f.get<QToolButton>("toolButton_SUB4_S")->text(), k20 ? u("输出\n3/4") : u("输出\n4"));
        QCOMPARE(f.get<QToolButton>("toolButton_SUB8_S")->text(), k20 ? u("输出\n7/8") : u("输出\n8"));
        QCOMPARE(f.get<QLabel>("label_T_SUB6")->text(), k20 ? u("输出5/6") : u("输出6"));
        QCOMPARE(f.get<QLabel>("label_T_SUB2")->text(), u("输出2"));
        QCOMPARE(f.get<QLabel>("label_T_CH12")->text(), u("通道12"));
        // The digital strip's frame (frame_18, see the form test) is hidden on every model.
        QVERIFY(f.get<QWidget>("frame_18")->isHidden());
        QCoreApplication::sendEvent(f.page, new QEvent(QEvent::LanguageChange));
    }
}

void TestSlaveSelectView::meters()
{
    QFETCH(int, model);
    // Unit 2's page, fed from unit 2's tables; unit 1's value further down must not show.
    Fixture f(model, 2);
    UnitTables &t = *Store::unit(2);
    for (int n = 0; n < 17; ++n)
        t.channel[n][ChannelWord::MeterLeft] = 10 + n;
    t.channel[16][ChannelWord::MeterRight] = 99;
    t.fxReturn[0][FxWord::MeterLeft] = 41;
    t.fxReturn[0][FxWord::MeterRight] = 42;
    t.fxReturn[1][FxWord::MeterLeft] = 43;
    t.fxReturn[1][FxWord::MeterRight] = 200;  // held at the meter's top
    for (int k = 0; k < 8; ++k)
        t.output[k][OutputWord::MeterLeft] = 60 + k;
    Store::unit(1)->channel[0][ChannelWord::MeterLeft] = 1;  // the other unit's
    f.page->UpdateVumeter();
    auto level = [&](const QString &name) { return f.get<Vumeter2>(name)->leftValue(); };
    QCOMPARE(level("vumeter_in_L_0"), 10.0);
    QCOMPARE(level("vumeter_in_L_15"), 25.0);
    QCOMPARE(level("vumeter_in_L_16"), 26.0);  // hidden strip, still fed
    QCOMPARE(level("vumeter_in_R_1"), 99.0);
    QCOMPARE(level("vumeter_in_L_17"), 41.0);
    QCOMPARE(level("vumeter_in_R_2"), 42.0);
    QCOMPARE(level("vumeter_in_L_18"), 43.0);
    // The effect 2 right word of 200 shows as 127, the meter's top.
    QCOMPARE(level("vumeter_in_R_3"), 127.0);
    QCOMPARE(level("vumeter_out_L_0"), 60.0);
    QCOMPARE(level("vumeter_out_L_1"), 61.0);
    if (model == Store::K20) {
        // Pages 4, 6 and 8 show the pairs 3/4, 5/6, 7/8.
        QCOMPARE(level("vumeter_out_L_3"), 62.0);
        QCOMPARE(level("vumeter_out_R_3"), 63.0);
        QCOMPARE(level("vumeter_out_L_5"), 64.0);
        QCOMPARE(level("vumeter_out_R_5"), 65.0);
        QCOMPARE(level("vumeter_out_L_7"), 66.0);
        QCOMPARE(level("vumeter_out_R_7"), 67.0);
    } else {
        // Other models give each output page its own row's left word; the right meter on page 4
        // gets nothing and stays 0.
        for (int k = 0; k < 8; ++k)
            QCOMPARE(level(QStringLiteral("vumeter_out_L_%1").arg(k)), 60.0 + k);
        QCOMPARE(level("vumeter_out_R_3"), 0.0);
    }
    QCOMPARE(f.frames.count(), 0);
}

void TestSlaveSelectView::levelBars_data()
{
    // The three bars cover 0–90, 90–120 and 120–127, per the form test; each expected value is
    // traced from a start at 100.
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("yellow");
    QTest::addColumn<int>("red");
    // Start from 100 (green full, yellow 100, red empty).
    QTest::newRow("90") << 90 << 90 << 90 << 120;
    QTest::newRow("91") << 91 << 90 << 91 << 120;
    // 127 fills green and yellow (90, 120) and sets red to 127.
    QTest::newRow("127") << 127 << 90 << 120 << 127;
    // 128 and -1 are outside 0–127 and leave the bars as the level of 100 set them: 90, 100, 120.
    QTest::newRow("128") << 128 << 90 << 100 << 120;
    QTest::newRow("-1") << -1 << 90 << 100 << 120;
}

void TestSlaveSelectView::levelBars()
{
    QFETCH(int, level);
    QFETCH(int, green);
    QFETCH(int, yellow);
    QFETCH(int, red);
    Fixture f(Store::K32);
    for (int side = 0; side < 2; ++side) {
        const QString s = side == 0 ? "L" : "R";
        // Setting 100 first gives each row a known prior state, so an ignored out-of-range level
        // is visible.
        side == 0 ? f.page->SetLevelBarLeft(100) : f.page->SetLevelBarRight(100);
        side == 0 ? f.page->SetLevelBarLeft(level) : f.page->SetLevelBarRight(level);
        QCOMPARE(f.get<QProgressBar>("progressBar_" + s + "1")->value(), green);
        QCOMPARE(f.get<QProgressBar>("progressBar_" + s + "2")->value(), yellow);
        QCOMPARE(f.get<QProgressBar>("progressBar_" + s + "3")->value(), red);
    }
}

void TestSlaveSelectView::captionsFollowLanguage()
{
    // K20 is used so the pair captions (OUT7/8, OUT 5/6) are covered in the translated form.
    Fixture f(Store::K20);
    QTranslator translator;
    QVERIFY(translator.load(":/translations/en.qm"));
    QCoreApplication::installTranslator(&translator);
    // Flushing posted LanguageChange events makes the page retranslate now, before its texts are
    // read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const QString ch3 = f.get<QLabel>("label_T_CH3")->text();
    const QString fx2 = f.get<QLabel>("label_T_Fx2")->text();
    const QString digital = f.get<QLabel>("label_T_Digital")->text();
    const QString out8 = f.get<QLabel>("label_T_SUB8")->text();
    const QString sel6 = f.get<QToolButton>("toolButton_SUB6_S")->text();
    const QString mute = f.get<QToolButton>("toolButton_mute_SUB2")->text();
    const QString enter = f.get<QToolButton>("toolButton_enter_CH1")->text();
    const QString phantom = f.get<QToolButton>("toolButton_48V_CH1")->text();
    const QString main = f.get<QLabel>("label_T_MAIN")->text();
    QCoreApplication::removeTranslator(&translator);
    // The translator is removed and the page retranslated again, so the check below shows the
    // captions return to the form's own text.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    QCOMPARE(ch3, QStringLiteral("CH3"));
    QCOMPARE(fx2, QStringLiteral("Fx2"));
    QCOMPARE(digital, QStringLiteral("DIGITAL"));
    QCOMPARE(out8, QStringLiteral("OUT7/8"));
    QCOMPARE(sel6, QStringLiteral("OUT\n5/6"));
    QCOMPARE(mute, QStringLiteral("MUTE"));
    QCOMPARE(enter, QStringLiteral("ENTER"));
    QCOMPARE(phantom, QStringLiteral("48V"));
    QCOMPARE(main, u("主输出"));  // the form's text, set before the translator
    QCOMPARE(f.get<QLabel>("label_T_CH3")->text(), u("通道3"));
}

// A picture for looking at, kept when VANTREL_SHOT_DIR names a folder.
void TestSlaveSelectView::shot()
{
    // The temporary folder is the fallback target, so the picture is always written somewhere and
    // the save is checked.
    QTemporaryDir scratch;
    QString dir = qEnvironmentVariable("VANTREL_SHOT_DIR");
    if (dir.isEmpty())
        dir = scratch.path();
    for (int model : {int(Store::K32), int(Store::K20)}) {
        Fixture f(model);
        UnitTables &a = *Store::unit(1);
        for (int n = 0; n < 16; ++n) {
            a.channel[n][ChannelWord::MeterLeft] = 8 * n;
            a.channel[n][ChannelWord::Fader] = 12 * n;
            // Channel n switches on send n mod 8, so every output gets two channels in the
            // picture.
            a.channel[n][ChannelWord::OutSwitch + n % 8] = 127;
        }
        a.channel[2][ChannelWord::Mute] = 127;
        a.block.monitor(5) = 127;
        a.channel[1][ChannelWord::Phantom] = 127;
        for (int k = 0; k < 8; ++k)
            a.output[k][OutputWord::MeterLeft] = 90 + 4 * k;
        a.fxReturn[0][FxWord::MeterLeft] = 70;
        a.fxReturn[0][FxWord::MeterRight] = 110;
        f.page->RefreshAll();
        // Output 4's page is shown, which on K20 is the 3/4 pair with its right meter.
        f.click("toolButton_SUB4_S");
        f.page->UpdateVumeter();
        f.page->SetLevelBarLeft(100);
        f.page->SetLevelBarRight(124);
        f.host.show();
        // The 50 ms wait lets the shown host paint before grab().
        QTest::qWait(50);
        // One file per model, named by the model number.
        QVERIFY(f.host.grab().save(dir + QStringLiteral("/slaveselectview_%1.png").arg(model)));
    }
}

QTEST_MAIN(TestSlaveSelectView)
#include "tst_slaveselectview.moc"
