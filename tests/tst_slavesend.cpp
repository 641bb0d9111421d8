// The expander unit send dialog of both units: its form, own-unit and bridge
// edits with the store writes and exact frames, the states that edit nothing,
// selections that are no unit channel, filling on show without sending, the
// centring, console echoes and the texts in both languages.
#include "alldata.h"
#include "formcensus.h"
#include "linkfixture.h"
#include "uiservices.h"
#include "buildcodes.h"
#include "containersheets.h"
#include "dslider.h"
#include "inputsheets.h"
#include "slaveA_send.h"
#include "slaveB_send.h"
#include "storefixture.h"
#include "stylesheets.h"
// The form header is named by a macro and then included through it.
#define SLAVE_SEND_FORM_HEADER "ui_slave_send.h"
#include SLAVE_SEND_FORM_HEADER

#include <QTemporaryDir>
#include <QApplication>
#include <QDir>
#include <QDesktopWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <cstring>
#include <memory>

// A bare QDialog with slots named as setupUi's by-name connection expects, so formCensus can check
// that each control reaches its slot without building a real dialog; each slot appends one text to
// calls.
class SendSlotProbe : public QDialog {
    Q_OBJECT
public:
    // One entry per slot call, in call order; for example, a first fader set to 10 logs "fx1 10".
    QStringList calls;
public slots:
    void on_horizontalSlider_EFF1_VOL_SEND_valueChanged(int v) { calls << QStringLiteral("fx1 %1").arg(v); }
    void on_horizontalSlider_EFF2_VOL_SEND_valueChanged(int v) { calls << QStringLiteral("fx2 %1").arg(v); }
    void on_toolButton_ToPFLS_SW_clicked() { calls << "monitor"; }
};

namespace {

// The payload starts at Frame::PayloadOffset and is the frame size minus Frame::Overhead long. A
// frame shorter than the overhead gives an empty array instead of a negative-length mid.
QByteArray payloadOf(const QByteArray &frame)
{
    return frame.size() >= Frame::Overhead ? frame.mid(Frame::PayloadOffset, frame.size() - Frame::Overhead)
                                           : QByteArray();
}

// Each CommunicationWrite emission carries a check value and a frame. The payload is kept only
// when the check equals FrameAssembly::checkOf of the frame; otherwise the text "bad check" takes
// its place, so a comparison against expected payloads fails visibly.
QList<QByteArray> sent(const QSignalSpy &spy)
{
    QList<QByteArray> out;
    for (const QList<QVariant> &args : spy) {
        const QByteArray frame = args.at(1).toByteArray();
        out << (args.at(0).toByteArray() == FrameAssembly::checkOf(frame) ? payloadOf(frame) : QByteArray("bad check"));
    }
    return out;
}

// Compares the whole UnitTables byte by byte, so a stray write anywhere in a unit's tables is
// caught, not only the words a test names.
bool sameTables(const UnitTables &a, const UnitTables &b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Every control's state, to see what an echo touched.
QStringList controls(Ui_Slave_Send *f)
{
    // The positions that echoes_data indexes: 0 is the monitor button, 1 to 8 are OUT1 to OUT8, 9
    // and 10 are the first fader's value and read-out, and 11 and 12 are the second fader's.
    QStringList s;
    s << f->toolButton_ToPFLS_SW->styleSheet();
    for (int k = 0; k < 8; ++k)
        s << f->outputSwitch(k)->styleSheet();
    s << QString::number(f->horizontalSlider_EFF1_VOL_SEND->value()) << f->label_EFF1_VOL_SEND->text()
      << QString::number(f->horizontalSlider_EFF2_VOL_SEND->value()) << f->label_EFF2_VOL_SEND->text();
    return s;
}

}  // namespace

// Drives SlaveA_Send and SlaveB_Send through their shared SlaveSendBase. The dialog reads global
// state (store, mode, bridge flag, selection, link, unit presence), which build sets before each
// dialog is made.
class TestSlaveSend : public QObject {
    Q_OBJECT

    std::unique_ptr<SlaveSendBase> dialog;

    // The old dialog is destroyed before any global changes. The store is reset for the K32 model
    // with unit defaults, and the link is opened with both units present, so edits are allowed
    // unless a test takes one of these away.
    void build(int unit, int mode, int flag, int channel)
    {
        dialog.reset();
        StoreFixture::reset(Store::K32);
        AllData::loadUnitDefaults();
        unitMode = mode;
        bridgeUnitFlag = flag;
        selectedItem = channel;
        // The dialog edits while the link is open and the units it addresses present.
        LinkFixture::open();
        unitPresentA = unitPresentB = 1;
        if (unit == 1)
            dialog.reset(new SlaveA_Send);
        else
            dialog.reset(new SlaveB_Send);
        // Opened, as the input pages do, from the page shown: the other unit's is a bridge.
        dialog->setBridge(mode == 3 - unit);
    }

private slots:
    void initTestCase()
    {
        FormCensus::quietSheetWarnings();
    }
    void cleanup() { dialog.reset(); }
    // build opens the link for every test; it is closed only once, after the last test.
    void cleanupTestCase() { LinkFixture::close(); }

    // The form is built on the probe, not on the dialog, so the object name, size, texts and
    // ranges checked here come from the form file alone.
    void formCensus()
    {
        SendSlotProbe probe;
        Ui_Slave_Send form;
        form.setupUi(&probe);
        // Building the form must not fire any of the by-name connected slots.
        QVERIFY(probe.calls.isEmpty());
        QCOMPARE(probe.objectName(), QString("Slave_Send"));
        QCOMPARE(probe.size(), QSize(272, 284));
        QCOMPARE(probe.windowTitle(), QString("Dialog"));
        auto *title = probe.findChild<QLabel *>("label_T_SEND");
        QVERIFY(title);
        QCOMPARE(title->text(), QString("到主机派送"));
        QVERIFY(title->font().bold());
        QCOMPARE(title->font().pointSize(), 11);
        for (int k = 0; k < 8; ++k) {
            auto *b = probe.findChild<QToolButton *>(QStringLiteral("toolButton_to_SUB%1").arg(k + 1));
            QVERIFY(b);
            QCOMPARE(b->text(), QStringLiteral("OUT%1").arg(k + 1));
            QCOMPARE(b->maximumSize(), QSize(50, 30));
        }
        // Two rows of four.
        QCOMPARE(form.horizontalLayout_14->count(), 4);
        QCOMPARE(form.horizontalLayout_15->count(), 4);
        auto *monitor = probe.findChild<QToolButton *>("toolButton_ToPFLS_SW");
        QVERIFY(monitor);
        QCOMPARE(monitor->text(), QString("从机监听"));
        QCOMPARE(monitor->maximumSize(), QSize(75, 30));
        for (const char *name : {"horizontalSlider_EFF1_VOL_SEND", "horizontalSlider_EFF2_VOL_SEND"}) {
            auto *s = probe.findChild<DSlider *>(name);
            QVERIFY2(s, name);
            QCOMPARE(s->minimum(), 0);
            QCOMPARE(s->maximum(), 250);
            QCOMPARE(s->orientation(), Qt::Horizontal);
            QCOMPARE(s->minimumSize(), QSize(250, 20));
        }
        QCOMPARE(probe.findChild<QLabel *>("label_T_Fx1")->text(), QString("效果1："));
        QCOMPARE(probe.findChild<QLabel *>("label_T_Fx2")->text(), QString("效果2："));
        QCOMPARE(probe.findChild<QLabel *>("label_EFF1_VOL_SEND")->text(), QString("100Hz"));

        // The dialog's slots bind by name.
        form.horizontalSlider_EFF1_VOL_SEND->setValue(10);
        form.horizontalSlider_EFF2_VOL_SEND->setValue(20);
        monitor->click();
        // Each control reached its own slot exactly once, in the order it was touched.
        QCOMPARE(probe.calls, QStringList({"fx1 10", "fx2 20", "monitor"}));
    }

    // A fresh dialog hides the monitor button, has no context-help button, is not shown and
    // reports shownChannel -1, meaning no channel is loaded yet.
    void construction()
    {
        build(1, 1, 0, 0);
        QVERIFY(dialog->form()->toolButton_ToPFLS_SW->isHidden());
        QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
        QVERIFY(dialog->isHidden());
        QCOMPARE(dialog->shownChannel(), -1);
    }

    // {A, B} x {own, bridge, refused} x {output, effect, monitor}: the store
    // writes (whole unit tables compared) and the exact frame.
    void edits_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("flag");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("control");  // out<k>, fx<n>, monitor
        QTest::addColumn<int>("value");        // fader value, or the switch after the click
        QTest::addColumn<int>("word");         // record word written in the dialog's unit, -1 none
        QTest::addColumn<int>("byte");         // byte written in the other unit's block, -1 none
        QTest::addColumn<QByteArray>("payload");

        // In own mode (unit 1, mode 1, channel 5), clicking OUT3 ("out2") sets the switch to 127
        // in record word 80 of A's channel 5, leaves B's block untouched and sends one frame. Its
        // second payload byte is 01, the unit addressed.
        QTest::newRow("A own OUT3 ch5") << 1 << 1 << 0 << 5 << "out2" << 127 << 80 << -1
                                        << QByteArray::fromHex("e2011305027f");
        QTest::newRow("B own OUT8 ch15") << 2 << 2 << 0 << 15 << "out7" << 127 << 85 << -1
                                         << QByteArray::fromHex("e202130f077f");
        // The send faders start at 100 in edits, so setting 0 is a real change; the read-out then
        // shows "- ∞".
        QTest::newRow("B own Fx2 ch7 to 0") << 2 << 2 << 1 << 7 << "fx1" << 0 << 49 << -1
                                            << QByteArray::fromHex("e20211070100");
        // Bridge rows write both the dialog's own record word and one byte of the other unit's
        // block. Their frame's second byte names the other unit: here 02 for A's dialog opened
        // from B's page.
        QTest::newRow("A bridge OUT1 ch3") << 1 << 2 << 0 << 3 << "out0" << 127 << 78 << 1918
                                           << QByteArray::fromHex("e2023c0300017f");
        QTest::newRow("B bridge OUT1 ch0") << 2 << 1 << 1 << 0 << "out0" << 127 << 78 << 1915
                                           << QByteArray::fromHex("e2013c0000007f");
        QTest::newRow("A bridge Fx1 ch4") << 1 << 2 << 0 << 4 << "fx0" << 200 << 48 << 1887
                                          << QByteArray::fromHex("e2023d040001c8");
        QTest::newRow("B bridge Fx2 ch9") << 2 << 1 << 1 << 9 << "fx1" << 33 << 49 << 1908
                                          << QByteArray::fromHex("e2013d09010021");
        QTest::newRow("A bridge monitor ch3") << 1 << 2 << 0 << 3 << "monitor" << 127 << 86 << 2046
                                              << QByteArray::fromHex("e2023e03017f");
        QTest::newRow("B bridge monitor ch15") << 2 << 1 << 1 << 15 << "monitor" << 127 << 86 << 2058
                                               << QByteArray::fromHex("e2013e0f007f");
        // States that are neither own-unit nor bridge mode edit nothing.
        QTest::newRow("A, console") << 1 << 0 << 0 << 2 << "out0" << 0 << -1 << -1 << QByteArray();
        // Bridge edits go through only when bridgeUnitFlag equals unit - 1 (0 for A, 1 for B).
        // This row and the next give the other flag, so nothing is written or sent.
        QTest::newRow("A, unit B, B's dialog last") << 1 << 2 << 1 << 2 << "fx0" << 90 << -1 << -1 << QByteArray();
        QTest::newRow("B, unit A, A's dialog last") << 2 << 1 << 0 << 2 << "monitor" << 0 << -1 << -1 << QByteArray();
        QTest::newRow("B, console") << 2 << 0 << 1 << 2 << "fx1" << 90 << -1 << -1 << QByteArray();
        // The monitor belongs to the bridge: in own-unit mode a click changes nothing.
        QTest::newRow("A own monitor") << 1 << 1 << 0 << 3 << "monitor" << 0 << -1 << -1 << QByteArray();
        QTest::newRow("B own monitor") << 2 << 2 << 1 << 3 << "monitor" << 0 << -1 << -1 << QByteArray();
    }
    // Each row makes one edit on a prepared record. The test then checks the control's look,
    // compares both whole unit tables against the expected copies and compares the list of sent
    // payloads.
    void edits()
    {
        QFETCH(int, unit);
        QFETCH(int, mode);
        QFETCH(int, flag);
        QFETCH(int, channel);
        QFETCH(QString, control);
        QFETCH(int, value);
        QFETCH(int, word);
        QFETCH(int, byte);
        QFETCH(QByteArray, payload);
        build(unit, mode, flag, channel);
        // All switches off, both sends at 100 and the monitor off, so every click turns something
        // on and every fader value differs from the start.
        ChannelRecord &rec = unitTables[unit - 1].channel[channel];
        for (int k = 0; k < 8; ++k)
            rec[ChannelWord::OutSwitch + k] = 0;
        rec[ChannelWord::FxSend] = rec[ChannelWord::FxSend + 1] = 100;
        rec[ChannelWord::BridgePfl] = 0;
        dialog->SetMonitorVisible(true);
        dialog->RefreshFromData();
        // The expected tables copy the store after the refresh and then apply only the row's word
        // and byte. The byte must fit in eight bits: 127, 200 and 33 all do.
        UnitTables expected[2] = {unitTables[0], unitTables[1]};
        if (word >= 0)
            expected[unit - 1].channel[channel][word] = value;
        if (byte >= 0)
            expected[2 - unit].block.b[byte] = uint8_t(value);
        // The spy is created after the refresh, so only frames caused by the edit are recorded.
        QSignalSpy frames(dialog.get(), &SlaveSendBase::CommunicationWrite);

        Ui_Slave_Send *f = dialog->form();
        if (control.startsWith("out")) {
            // "out2" gives k = 2, which is the OUT3 button.
            const int k = control.mid(3).toInt();
            f->outputSwitch(k)->click();
            if (word >= 0)
                QCOMPARE(f->outputSwitch(k)->styleSheet(), QString::fromLatin1(InputSheet::RouteOn));
        } else if (control.startsWith("fx")) {
            const int n = control.mid(2).toInt();
            (n == 0 ? f->horizontalSlider_EFF1_VOL_SEND : f->horizontalSlider_EFF2_VOL_SEND)->setValue(value);
            if (word >= 0)
                QCOMPARE((n == 0 ? f->label_EFF1_VOL_SEND : f->label_EFF2_VOL_SEND)->text(),
                         value == 0 ? QStringLiteral("- ∞") : ValueText::levelText(value));
        } else {
            f->toolButton_ToPFLS_SW->click();
            if (word >= 0)
                QCOMPARE(f->toolButton_ToPFLS_SW->styleSheet(), QString::fromLatin1(ContainerSheet::MonitorOn));
        }
        // For refused rows the expected tables were never changed, so any write at all fails here.
        QVERIFY(sameTables(unitTables[0], expected[0]));
        QVERIFY(sameTables(unitTables[1], expected[1]));
        // Either exactly one frame with the row's payload, or none.
        QCOMPARE(sent(frames), payload.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{payload});
    }

    // The dialog speaks to the side it was opened for: its frames go to the
    // unit whose page opened it, and when the window shows another side later
    // it does not turn into the other mode and send there.
    void sideFixedAtOpening_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("openedOn");  // the unit whose page opened it
        QTest::addColumn<int>("later");     // the side the window shows afterwards
        QTest::newRow("A's own, unit B shown later") << 1 << 1 << 2;
        QTest::newRow("A's as a bridge, unit A shown later") << 1 << 2 << 1;
        QTest::newRow("B's own, unit A shown later") << 2 << 2 << 1;
        QTest::newRow("B's as a bridge, unit B shown later") << 2 << 1 << 2;
        QTest::newRow("B's as a bridge, the console shown later") << 2 << 1 << 0;
    }
    void sideFixedAtOpening()
    {
        QFETCH(int, unit);
        QFETCH(int, openedOn);
        QFETCH(int, later);
        // The bridge flag is set to unit - 1 so the bridge rows are allowed at opening; channel 3
        // is the selection.
        build(unit, openedOn, unit - 1, 3);
        dialog->SetMonitorVisible(true);
        dialog->RefreshFromData();
        QSignalSpy frames(dialog.get(), &SlaveSendBase::CommunicationWrite);
        dialog->form()->outputSwitch(1)->click();
        QCOMPARE(sent(frames).size(), 1);
        // For example, B's dialog opened from A's page (openedOn 1) sends MsgByte::Unit followed
        // by 1.
        QVERIFY(sent(frames).at(0).startsWith(QByteArray(1, char(MsgByte::Unit)) + char(openedOn)));
        // The dialog's own unit record holds the switch in both own and bridge mode.
        QCOMPARE(unitTables[unit - 1].channel[3][ChannelWord::OutSwitch + 1], 127);

        frames.clear();
        // Only the global mode changes and setBridge is not called again, so the side fixed at
        // opening no longer matches. All three edits below must be refused.
        unitMode = later;
        const UnitTables a = unitTables[0], b = unitTables[1];
        dialog->form()->outputSwitch(0)->click();
        dialog->form()->horizontalSlider_EFF1_VOL_SEND->setValue(90);
        dialog->form()->toolButton_ToPFLS_SW->click();
        QVERIFY(frames.isEmpty());
        QVERIFY(sameTables(unitTables[0], a));
        QVERIFY(sameTables(unitTables[1], b));
    }

    // An edit needs the link and the units it addresses: without them the
    // dialog stores and sends nothing, says why and closes.
    void editsNeedLinkAndUnits_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("lost");
        QTest::addColumn<QString>("why");
        QTest::newRow("A own, link closed") << 1 << 1 << "link" << QString::fromUtf8("请在联机状态使用!");
        QTest::newRow("A own, unit A gone") << 1 << 1 << "A" << QString::fromUtf8("未连接从机A!");
        QTest::newRow("A bridge, unit B gone") << 1 << 2 << "B" << QString::fromUtf8("未连接从机B!");
    }
    void editsNeedLinkAndUnits()
    {
        QFETCH(int, unit);
        QFETCH(int, mode);
        QFETCH(QString, lost);
        QFETCH(QString, why);
        // The recording services capture the text the dialog reports when it refuses, for as long
        // as scope lives.
        RecordingUiServices services;
        ScopedUiServices scope(&services);
        build(unit, mode, 0, 3);
        // The dialog is shown first so that closing it can be seen through isVisible.
        dialog->show();
        const UnitTables before[2] = {unitTables[0], unitTables[1]};
        QSignalSpy frames(dialog.get(), &SlaveSendBase::CommunicationWrite);
        if (lost == QLatin1String("link"))
            LinkFixture::close();
        else
            (lost == QLatin1String("A") ? unitPresentA : unitPresentB) = 0;
        dialog->form()->outputSwitch(2)->click();
        dialog->form()->horizontalSlider_EFF1_VOL_SEND->setValue(90);
        QVERIFY(sameTables(unitTables[0], before[0]));
        QVERIFY(sameTables(unitTables[1], before[1]));
        QVERIFY(frames.isEmpty());
        QVERIFY(!dialog->isVisible());
        // Only the first recorded text is checked, although two edits were tried.
        QCOMPARE(services.texts().value(0), why);
    }

    // A switch word other than 0 and 127 counts as on.
    void oddSwitchValueIsOn()
    {
        build(1, 1, 0, 6);
        // 5 is neither 0 nor 127. The refresh shows it as on, and a click toggles it to 0, not to
        // 127.
        unitTables[0].channel[6][ChannelWord::OutSwitch + 1] = 5;
        dialog->RefreshFromData();
        QCOMPARE(dialog->form()->toolButton_to_SUB2->styleSheet(), QString::fromLatin1(InputSheet::RouteOn));
        dialog->form()->toolButton_to_SUB2->click();
        QCOMPARE(unitTables[0].channel[6][ChannelWord::OutSwitch + 1], 0);
        QCOMPARE(dialog->form()->toolButton_to_SUB2->styleSheet(), QString::fromLatin1(InputSheet::RouteOff));
    }

    // Only a unit channel 1-16 is read, stored or sent; records 17..28 do not exist.
    void selectionThatIsNoChannel_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("selected");
        QTest::newRow("A digital") << 1 << 16;
        QTest::newRow("A Fx1") << 1 << 17;
        QTest::newRow("B OUT8") << 2 << 28;
        QTest::newRow("B -1") << 2 << -1;
    }
    void selectionThatIsNoChannel()
    {
        QFETCH(int, unit);
        QFETCH(int, selected);
        // Own mode with a matching bridge flag, so a valid channel would be editable; only the
        // selection is out of range.
        build(unit, unit, unit - 1, selected);
        dialog->SetMonitorVisible(true);
        const UnitTables a = unitTables[0], b = unitTables[1];
        const QStringList before = controls(dialog->form());
        QSignalSpy frames(dialog.get(), &SlaveSendBase::CommunicationWrite);
        // With no unit channel selected, a refresh loads nothing: the controls keep their earlier
        // state and shownChannel stays -1.
        dialog->RefreshFromData();
        QCOMPARE(dialog->shownChannel(), -1);
        QCOMPARE(controls(dialog->form()), before);
        for (int k = 0; k < 8; ++k)
            dialog->allButtonSlot_SW(k);
        dialog->form()->horizontalSlider_EFF1_VOL_SEND->setValue(70);
        dialog->form()->horizontalSlider_EFF2_VOL_SEND->setValue(71);
        dialog->form()->toolButton_ToPFLS_SW->click();
        // The same selection is then tried as a bridge, with the flag that would allow the bridge
        // edit for a valid channel.
        unitMode = unit == 1 ? 2 : 1;  // and as a bridge
        bridgeUnitFlag = unit - 1;
        dialog->setBridge(true);
        dialog->allButtonSlot_SW(0);
        dialog->form()->toolButton_ToPFLS_SW->click();
        QVERIFY(frames.isEmpty());
        QVERIFY(sameTables(unitTables[0], a));
        QVERIFY(sameTables(unitTables[1], b));
    }

    // Showing fills every control without storing or sending, and centres the
    // dialog on the desktop each time.
    void showFillsAndCentres()
    {
        // Unit B on its own page, channel 4. Alternating switches and a zero second send cover
        // both styles and the "- ∞" read-out.
        build(2, 2, 1, 4);
        ChannelRecord &rec = unitTables[1].channel[4];
        rec[ChannelWord::FxSend] = 180;
        rec[ChannelWord::FxSend + 1] = 0;
        rec[ChannelWord::BridgePfl] = 127;
        for (int k = 0; k < 8; ++k)
            rec[ChannelWord::OutSwitch + k] = k % 2 ? 127 : 0;
        const UnitTables a = unitTables[0], b = unitTables[1];
        QSignalSpy frames(dialog.get(), &SlaveSendBase::CommunicationWrite);
        // Showing alone fills the controls; no refresh is called.
        dialog->show();
        Ui_Slave_Send *f = dialog->form();
        QCOMPARE(f->horizontalSlider_EFF1_VOL_SEND->value(), 180);
        QCOMPARE(f->label_EFF1_VOL_SEND->text(), ValueText::levelText(180));
        QCOMPARE(f->label_EFF2_VOL_SEND->text(), QStringLiteral("- ∞"));
        QCOMPARE(f->toolButton_ToPFLS_SW->styleSheet(), QString::fromLatin1(ContainerSheet::MonitorOn));
        for (int k = 0; k < 8; ++k)
            QCOMPARE(f->outputSwitch(k)->styleSheet(),
                     QString::fromLatin1(k % 2 ? InputSheet::RouteOn : InputSheet::RouteOff));
        QVERIFY(frames.isEmpty());
        QVERIFY(sameTables(unitTables[0], a));
        QVERIFY(sameTables(unitTables[1], b));
        // Filling on show leaves the dialog ready for edits.
        QVERIFY(dialog->isReady());

        const QSize desk = QApplication::desktop()->size();
        // The centre uses integer halves: on a 1920x1080 desktop a 272x284 dialog goes to 960 -
        // 136 = 824 and 540 - 142 = 398.
        const QPoint centre(desk.width() / 2 - dialog->width() / 2, desk.height() / 2 - dialog->height() / 2);
        QCOMPARE(dialog->geometry().topLeft(), centre);
        // After being moved away and shown again, the dialog is back at the centre, so centring
        // happens on every show, not only the first.
        dialog->move(centre + QPoint(37, 21));
        dialog->hide();
        dialog->show();
        QCOMPARE(dialog->geometry().topLeft(), centre);
        dialog->hide();
    }

    // Echoes restyle only the control they name, from the store, and send nothing.
    void echoes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("control");  // position in controls(), -1 none
        QTest::newRow("monitor 3") << 3 << 0 << 0;
        QTest::newRow("bridge monitor 62") << 62 << 0 << 0;
        // An effect echo with index n changes position 9 + 2n; index 0 gives 9 and index 1 gives
        // 11, each together with its read-out.
        QTest::newRow("effect send 17 index 0") << 17 << 0 << 9;
        QTest::newRow("bridge effect send 61 index 1") << 61 << 1 << 11;
        // Index 5 lies past the two sends, so no control changes.
        QTest::newRow("effect send 17 index 5") << 17 << 5 << -1;
        // An output echo with index k changes position 1 + k; index 4 gives 5, the OUT5 button.
        QTest::newRow("output switch 19 index 4") << 19 << 4 << 5;
        // Index 9 lies past the eight switches, so no control changes.
        QTest::newRow("bridge output switch 60 index 9") << 60 << 9 << -1;
        QTest::newRow("other type 5") << 5 << 0 << -1;
    }
    void echoes()
    {
        QFETCH(int, type);
        QFETCH(int, index);
        QFETCH(int, control);
        // The same echo is checked on both units, each in its own mode with channel 2 selected.
        for (int unit : {1, 2}) {
            build(unit, unit, unit - 1, 2);
            // The controls are filled before the store changes, so only an echo that rereads the
            // store can make a named control differ.
            dialog->RefreshFromData();
            ChannelRecord &rec = unitTables[unit - 1].channel[2];
            rec[ChannelWord::BridgePfl] = 127;
            rec[ChannelWord::FxSend] = 77;
            rec[ChannelWord::FxSend + 1] = 66;
            for (int k = 0; k < 8; ++k)
                rec[ChannelWord::OutSwitch + k] = 127;
            const QStringList before = controls(dialog->form());
            QSignalSpy frames(dialog.get(), &SlaveSendBase::CommunicationWrite);
            // The second argument, 2, matches the selected channel.
            dialog->setSynchronized(type, 2, index);
            const QStringList after = controls(dialog->form());
            for (int i = 0; i < before.size(); ++i) {
                // The slider and its read-out go together.
                const bool named = control >= 0 && (i == control || (control >= 9 && i == control + 1));
                if (!named)
                    QCOMPARE(after.at(i), before.at(i));
                else
                    QVERIFY2(after.at(i) != before.at(i), qPrintable(QString::number(i)));
            }
            QVERIFY(frames.isEmpty());
            QVERIFY(dialog->isReady());
        }
    }

    // An echo while the selection is no unit channel changes nothing and
    // leaves the dialog ready: later edits still go out.
    void refusedEchoKeepsReady()
    {
        build(1, 1, 0, 3);
        dialog->RefreshFromData();
        // Item 20 is no unit channel, so the echo must be refused; afterwards the valid selection
        // 3 is restored.
        selectedItem = 20;
        const QStringList before = controls(dialog->form());
        dialog->setSynchronized(ParamId::OutAssign, 20, 0);
        QCOMPARE(controls(dialog->form()), before);
        QVERIFY(dialog->isReady());
        selectedItem = 3;
        QSignalSpy frames(dialog.get(), &SlaveSendBase::CommunicationWrite);
        dialog->form()->toolButton_to_SUB1->click();
        // A refused echo must not leave the dialog blocked: the next click sends exactly one
        // frame.
        QCOMPARE(frames.count(), 1);
    }

    void texts()
    {
        build(2, 2, 1, 0);
        // A second dialog for unit A shows that each unit has its own title text.
        std::unique_ptr<SlaveSendBase> a(new SlaveA_Send);
        dialog->RetranslateLabels();
        a->RetranslateLabels();
        QCOMPARE(dialog->form()->label_T_SEND->text(), QString("派送到从机B"));
        QCOMPARE(a->form()->label_T_SEND->text(), QString("派送到从机A"));
        QCOMPARE(dialog->form()->toolButton_ToPFLS_SW->text(), QString("从机监听"));

        QTranslator english;
        // The English catalogue is loaded from the application's resources; while it is installed,
        // B's title and the monitor button are translated.
        QVERIFY(english.load(QStringLiteral(":/translations/en.qm")));
        QCoreApplication::installTranslator(&english);
        dialog->RetranslateLabels();
        a->RetranslateLabels();
        QCOMPARE(dialog->form()->label_T_SEND->text(), QString("Send to slave B"));
        QCOMPARE(a->form()->label_T_SEND->text(), QString("派送到从机A"));  // no entry
        QCOMPARE(dialog->form()->toolButton_ToPFLS_SW->text(), QString("ToSlavePFL"));
        QCoreApplication::removeTranslator(&english);
        dialog->RetranslateLabels();
        // Removing the translator and retranslating restores the built-in texts.
        QCOMPARE(dialog->form()->label_T_SEND->text(), QString("派送到从机B"));
        QCOMPARE(dialog->form()->toolButton_ToPFLS_SW->text(), QString("从机监听"));
        // SetTitleText overrides the title directly; no retranslation is needed.
        dialog->SetTitleText(QStringLiteral("X"));
        QCOMPARE(dialog->form()->label_T_SEND->text(), QString("X"));
    }

    // A picture of the bridge dialog for looking at, kept when VANTREL_SHOT_DIR names a folder.
    void picture()
    {
        QTemporaryDir scratch;
        // Without the variable, the picture goes to a temporary folder that is removed when
        // scratch goes out of scope.
        QString dir = qEnvironmentVariable("VANTREL_SHOT_DIR");
        if (dir.isEmpty())
            dir = scratch.path();
        build(1, 2, 0, 3);
        // Unit 1 in mode 2 is A's dialog opened as a bridge; two outputs, a send level and the
        // monitor are set so the picture shows both on and off styles.
        ChannelRecord &rec = unitTables[0].channel[3];
        rec[ChannelWord::OutSwitch + 0] = rec[ChannelWord::OutSwitch + 5] = 127;
        rec[ChannelWord::FxSend] = 160;
        rec[ChannelWord::BridgePfl] = 127;
        dialog->RetranslateLabels();
        dialog->SetMonitorVisible(true);
        dialog->show();
        // The window must be exposed before grab, or the picture may be blank.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QDir().mkpath(dir);
        QVERIFY(dialog->grab().save(QDir(dir).filePath(QStringLiteral("slave_send.png"))));
    }

    void bridgeUnitFlagIsReset()
    {
        bridgeUnitFlag = 1;
        // Store::reset must clear bridgeUnitFlag to 0 as well as the tables.
        Store::reset();
        QCOMPARE(bridgeUnitFlag, 0);
    }
};

// QTEST_MAIN creates the QApplication, which the dialogs and the desktop size need.
QTEST_MAIN(TestSlaveSend)
#include "tst_slavesend.moc"
