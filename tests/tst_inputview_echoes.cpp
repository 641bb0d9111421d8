// Console echoes on the mono input page: which widget each echo refreshes,
// which items it accepts, the relay to the send dialogs, and that no echo
// ever sends a frame.
#include "tst_inputview_common.h"

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "inputsheets.h"
#include "stylesheets.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace InputViewTest;

namespace {
// Items 4 and 5 are linked to each other in init. Item 9 gets the same filled record, but its link
// word keeps the 100 that fillRecord writes.
constexpr int Shown = 4;
constexpr int Partner = 5;
constexpr int Other = 9;  // a mono input not linked to the shown one

// Names the item an echo addresses. The test body maps it to Shown, Partner or Other just before
// the echo is sent.
enum Target { ToShown, ToPartner, ToOther };

// Returns the text of styleSheet through the widget getter, so that branch expects a QWidget.
// Every other name goes through the meta-object property lookup, and an unknown name yields an
// invalid QVariant.
QVariant readProperty(QObject *o, const QString &property)
{
    if (property == QLatin1String("styleSheet"))
        return qobject_cast<QWidget *>(o)->styleSheet();
    return o->property(qPrintable(property));
}
}  // namespace

// Registers Target with the meta-type system so that QTest::addColumn<Target> and QFETCH can carry
// it in data rows.
Q_DECLARE_METATYPE(Target)

class TestInputViewEchoes : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and every data row. Each row therefore starts from a fresh
    // K32 store with items 4, 5 and 9 filled identically and items 4 and 5 linked.
    void init()
    {
        resetStore(Store::K32);
        generationFlag = 1;
        fillRecord(Shown);
        fillRecord(Partner);
        fillRecord(Other);
        link(Shown, Partner);
    }

    // The new value is written into the shown item's record (as if it had
    // been stored earlier); the echo names the target item. An echo that
    // applies shows the value, one that its guard refuses leaves the widget.
    void table_data()
    {
        // type is the echoed parameter id, or a MsgByte code for block and link reports. sub is
        // the echo's sub-index. word and value are written into the shown record before the echo
        // arrives.
        QTest::addColumn<int>("type");
        QTest::addColumn<Target>("target");
        QTest::addColumn<int>("sub");
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<bool>("applies");
        // Builds one row. The object and property strings become QStrings, which the test later
        // uses with findChild and readProperty.
        auto row = [](const char *name, int type, Target t, int sub, int word, int value, const char *object,
                      const char *property, QVariant expected, bool applies) {
            QTest::newRow(name) << type << t << sub << word << value << QString::fromLatin1(object)
                                << QString::fromLatin1(property) << expected << applies;
        };
        // Expected button texts for switch echoes: on is expected when a word becomes 127 and off
        // when it becomes 0.
        const QString on = u("开"), off = u("关");
        row("low-cut freq", ParamId::LowCutFreq, ToShown, 0, ChannelWord::LowCutFreq, 1000, "label_LCut", "text",
            QStringLiteral("1000Hz"), true);
        row("low-cut freq of partner", ParamId::LowCutFreq, ToPartner, 0, ChannelWord::LowCutFreq, 1000,
            "label_LCut", "text", QStringLiteral("1000Hz"), true);
        // The same low-cut echo is applied for the partner but refused for an unlinked item. A
        // refused row expects the widget to keep the value it had before the echo.
        row("low-cut freq of other", ParamId::LowCutFreq, ToOther, 0, ChannelWord::LowCutFreq, 1000, "label_LCut",
            "text", QVariant(), false);
        row("high-cut freq", ParamId::HighCutFreq, ToShown, 0, ChannelWord::HighCutFreq, 5000, "label_HCut", "text",
            QStringLiteral("5000Hz"), true);
        row("low-cut type", ParamId::LowCutType, ToShown, 0, ChannelWord::LowCutType, 3, "comboBox_L",
            "currentIndex", 3, true);
        // A stored four-section type of 9 leaves the combo with no current index (-1), while the
        // chart still receives 9.
        row("high-cut type four-section", ParamId::HighCutType, ToShown, 9, ChannelWord::HighCutType, 9,
            "comboBox_H", "currentIndex", -1, true);
        // A stored type of 10 lies past the table. The combo falls back to index 0 and the chart
        // draws Bypass (0).
        row("high-cut type unknown", ParamId::HighCutType, ToShown, 10, ChannelWord::HighCutType, 10, "comboBox_H",
            "currentIndex", 0, true);
        row("EQ on", ParamId::EqOn, ToPartner, 0, ChannelWord::EqOn, 0, "toolButton_eq_sw", "text", off, true);
        row("EQ on of other", ParamId::EqOn, ToOther, 0, ChannelWord::EqOn, 0, "toolButton_eq_sw", "text",
            QVariant(), false);
        // Band 3 is sub 2. A gain word of 200 shows as 8.0: each step is 0.1 dB and 120 is 0 dB,
        // so (200 − 120) / 10 = 8.0.
        row("band 3", ParamId::EqBand, ToShown, 2, ChannelWord::EqGain + 2, 200, "lineEdit_EQ_DB3", "text",
            QStringLiteral("8.0"), true);
        row("band 3 fader", ParamId::EqBand, ToPartner, 2, ChannelWord::EqGain + 2, 200, "horizontalSlider_DB3",
            "value", 200, true);
        // Q is stored in tenths, so a word of 75 shows as 7.5 in the band's spin box.
        row("band 5 Q", ParamId::EqBand, ToShown, 4, ChannelWord::EqQ + 4, 75, "doubleSpinBox_Q5", "value", 7.5,
            true);
        // Sub 5 is past bands 0..4 and sub −1 is before them. The guard refuses both, so the DB
        // field keeps its text.
        row("band out of range", ParamId::EqBand, ToShown, 5, ChannelWord::EqGain + 4, 200, "lineEdit_EQ_DB5",
            "text", QVariant(), false);
        row("band negative", ParamId::EqBand, ToShown, -1, ChannelWord::EqGain, 200, "lineEdit_EQ_DB1", "text",
            QVariant(), false);
        // Only the shown record holds the new value. An echo for Other that applies therefore
        // shows the shown item's word, not item 9's.
        row("comp on", ParamId::DynamicsOn, ToOther, 0, ChannelWord::CompOn, 127, "toolButton_comp_sw", "text", on,
            true);
        row("comp parameters", ParamId::Dynamics, ToShown, 0, ChannelWord::CompAttack, 0, "label_Start_time_Comp",
            "text", QStringLiteral("0ms"), true);
        row("comp knee", ParamId::Dynamics, ToShown, 0, ChannelWord::CompKnee, 2, "toolButton_compType3",
            "styleSheet", QLatin1String(InputSheet::KneeChosen), true);
        row("gate on", ParamId::GateOn, ToShown, 0, ChannelWord::GateOn, 0, "toolButton_gate_sw", "text", off, true);
        row("gate parameters", ParamId::Gate, ToOther, 0, ChannelWord::GateThreshold, 45, "label_Limiter_Gate",
            "text", QStringLiteral("0dB"), true);
        row("delay", ParamId::Delay, ToShown, 0, ChannelWord::Delay, 100, "label_Delay", "text",
            QStringLiteral("40.0ms"), true);
        row("band 5 shape", ParamId::BandShape, ToShown, 1, ChannelWord::Band5Shape, 127, "toolButton_ls5",
            "styleSheet", QLatin1String(InputSheet::ShapeOn), true);
        row("shape sub out of range", ParamId::BandShape, ToShown, 3, ChannelWord::Band5Shape, 127, "toolButton_ls5",
            "styleSheet", QVariant(), false);
        // A pan word of 30 shows as L 70%, and 200 shows as R 100% in shortConnections. Both agree
        // with a centre of 100.
        row("pan", ParamId::Pan, ToShown, 30, ChannelWord::Pan, 30, "label_PAN", "text", QStringLiteral("L 70%"),
            true);
        row("effect sends", ParamId::FxSend, ToShown, 0, ChannelWord::FxSend, 0, "label_EFF_VOL_SEND", "text",
            u("- ∞"), true);
        row("to R", ParamId::MainAssign, ToShown, 1, ChannelWord::ToRight, 127, "toolButton_to_R", "styleSheet",
            QLatin1String(InputSheet::RouteOn), true);
        // Sub 100 falls outside the route switches. The EQ button serves as a probe that must not
        // change.
        row("route sub out of range", ParamId::MainAssign, ToShown, 100, ChannelWord::EqOn, 0, "toolButton_eq_sw",
            "text", QVariant(), false);
        row("aux levels", ParamId::AuxSend, ToShown, 1, ChannelWord::AuxSend + 1, 190, "label_AUX2_VOL", "text",
            QStringLiteral("0dB"), true);
        row("aux 4 pre/post", ParamId::AuxPrePost, ToShown, 3, ChannelWord::AuxPrePost + 3, 127,
            "toolButton_auxiliary_Fader4", "text", u("推子前"), true);
        row("aux pre/post out of range", ParamId::AuxPrePost, ToShown, 20, ChannelWord::Band1Shape, 0,
            "toolButton_ls1", "styleSheet", QVariant(), false);
        row("48V", ParamId::Phantom, ToShown, 0, ChannelWord::Phantom, 0, "toolButton_48V", "styleSheet",
            QLatin1String(StyleSheet::SwitchOff), true);
        row("frequency shift", ParamId::FreqShift, ToShown, 0, ChannelWord::FreqShift, 5, "label_MFX", "text",
            QStringLiteral("FB5"), true);
        // Frequency shift, phase and PAD echoes are applied for the shown item only, never for its
        // partner.
        row("frequency shift of partner", ParamId::FreqShift, ToPartner, 0, ChannelWord::FreqShift, 5, "label_MFX",
            "text", QVariant(), false);
        row("phase", ParamId::Phase, ToShown, 0, ChannelWord::Phase, 127, "toolButton_Phase", "text", u("反相"),
            true);
        row("phase of partner", ParamId::Phase, ToPartner, 0, ChannelWord::Phase, 127, "toolButton_Phase", "text",
            QVariant(), false);
        row("gain", ParamId::Gain, ToOther, 0, ChannelWord::Gain, 63, "label_Gain", "text", QStringLiteral("10dB"),
            true);
        row("PAD", ParamId::Pad, ToShown, 0, ChannelWord::Pad, 127, "toolButton_PAD", "styleSheet",
            QLatin1String(StyleSheet::SwitchOn), true);
        row("PAD of partner", ParamId::Pad, ToPartner, 0, ChannelWord::Pad, 127, "toolButton_PAD", "styleSheet",
            QVariant(), false);
        // A block report carries MsgByte::Bulk as type and the section in sub. Filters/EQ, effect
        // sends and aux levels are accepted, even from an unlinked item.
        row("block: filters and EQ", MsgByte::Bulk, ToOther, MsgByte::BulkFxMode, ChannelWord::EqGain, 240,
            "lineEdit_EQ_DB1", "text", QStringLiteral("12.0"), true);
        row("block: effect send", MsgByte::Bulk, ToOther, ParamId::FxSend, ChannelWord::FxSend + 2, 190,
            "label_EFF3_VOL_SEND", "text", QStringLiteral("0dB"), true);
        row("block: aux level", MsgByte::Bulk, ToOther, ParamId::AuxSend, ChannelWord::AuxSend, 0, "label_AUX1_VOL",
            "text", u("- ∞"), true);
        // Section 5 is not a block the page handles, so the EQ field keeps its text.
        row("block: other section", MsgByte::Bulk, ToShown, 5, ChannelWord::EqGain, 240, "lineEdit_EQ_DB1", "text",
            QVariant(), false);
        // A link report restyles the link button from the shown item's LinkPartner word. A word of
        // 100 gives the off sheet.
        row("link report", MsgByte::StereoLink, ToShown, 0, ChannelWord::LinkPartner, 100, "toolButton_Link",
            "styleSheet", QLatin1String(StyleSheet::SwitchOff), true);
        // Fader, mute and bridge-send echoes change nothing on this page. label_Gain only checks
        // that the gain word written above is not shown.
        row("fader", ParamId::Fader, ToShown, 0, ChannelWord::Gain, 63, "label_Gain", "text", QVariant(), false);
        row("mute", ParamId::Mute, ToShown, 0, ChannelWord::Gain, 63, "label_Gain", "text", QVariant(), false);
        row("bridge send", ParamId::BridgeOutSend, ToShown, 0, ChannelWord::Gain, 63, "label_Gain", "text",
            QVariant(), false);
    }
    // Each row builds its own fixture, snapshots the probed property and the whole channel table,
    // writes one word, and sends one echo. It then checks the widget, the chart, that no frames
    // were sent, the readiness flag, the relay, and that no record changed.
    void table()
    {
        QFETCH(int, type);
        QFETCH(Target, target);
        QFETCH(int, sub);
        QFETCH(int, word);
        QFETCH(int, value);
        QFETCH(QString, object);
        QFETCH(QString, property);
        QFETCH(QVariant, expected);
        QFETCH(bool, applies);

        Fixture f;
        f.load(Shown);
        // Spies on the relay that forwards echoes to the send dialogs.
        QSignalSpy relay(f.page, SIGNAL(synchronized(int, int, int)));
        QObject *o = f.page->findChild<QObject *>(object);
        QVERIFY2(o, qPrintable(object));
        // For a row whose guard refuses the echo, the property must still equal this snapshot
        // afterwards.
        const QVariant before = readProperty(o, property);
        // Byte copy of every channel record, taken before the test's own write.
        const QByteArray tablesBefore(reinterpret_cast<const char *>(channelTable), sizeof channelTable);

        (*Store::channel(Shown))[word] = value;
        const int item = target == ToShown ? Shown : target == ToPartner ? Partner : Other;
        // Calls the full seven-argument form; the trailing values are unused by these rows.
        f.page->setSynchronized(type, item, sub, 0, 0, 0, 0);

        QCOMPARE(readProperty(o, property), applies ? expected : before);
        if (applies && (type == ParamId::LowCutType || type == ParamId::HighCutType)) {
            // The chart draws the stored type: four-section ones as they are, others past the table as Bypass.
            const EqCurveParams p = f.chart->params();
            QCOMPARE(int(type == ParamId::LowCutType ? p.lowCutType : p.highCutType), value <= 9 ? value : 0);
        }
        QCOMPARE(f.frames.count(), 0);
        QVERIFY(f.page->isReady());
        // The relay fires once for every row, including rows whose guard left the widget
        // unchanged. Only the refused test shows echoes that are not relayed.
        QCOMPARE(relay.count(), 1);
        QCOMPARE(relay[0], QList<QVariant>({type, item, sub}));
        // Echo handling writes no record (beyond the value set above).
        QByteArray tablesAfter(reinterpret_cast<const char *>(channelTable), sizeof channelTable);
        // Puts the word changed by the test back into the after-copy, so that any remaining
        // difference must come from the page.
        reinterpret_cast<ChannelRecord *>(tablesAfter.data())[Shown][word] =
            reinterpret_cast<const ChannelRecord *>(tablesBefore.constData())[Shown][word];
        QCOMPARE(tablesAfter, tablesBefore);
    }

    // Echoes the page does not accept are neither applied nor relayed.
    void refused_data()
    {
        // Items 33, 32, 36 and −1 are not mono inputs. The last two rows refuse a valid item
        // because another item is selected, or because no load has happened yet.
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("stereo item") << 33 << Shown << true;
        QTest::newRow("digital item") << 32 << Shown << true;
        QTest::newRow("effect return") << 36 << Shown << true;
        QTest::newRow("negative item") << -1 << Shown << true;
        QTest::newRow("another item selected") << Shown << 33 << true;
        QTest::newRow("before the first load") << Shown << Shown << false;
    }
    // Sends a gain echo and a bridge-send echo for the row's item. Neither may relay or change the
    // gain label, and the page is ready only if it was loaded.
    void refused()
    {
        QFETCH(int, item);
        QFETCH(int, selected);
        QFETCH(bool, loaded);
        Fixture f;
        if (loaded)
            f.load(Shown);
        // Set after load, because load itself overwrites selectedItem with the loaded item.
        selectedItem = selected;
        QSignalSpy relay(f.page, SIGNAL(synchronized(int, int, int)));
        // The gain word is then cleared, so an applied echo would have to change this text.
        const QString gain = f.ui->label_Gain->text();
        (*Store::channel(Shown))[ChannelWord::Gain] = 0;
        f.page->setSynchronized(ParamId::Gain, item, 0, 0, 0, 0, 0);
        f.page->setSynchronized(ParamId::BridgeOutSend, item, 0, 0, 0, 0, 0);
        QCOMPARE(relay.count(), 0);
        QCOMPARE(f.ui->label_Gain->text(), gain);
        QCOMPARE(f.page->isReady(), loaded);
    }

    // A band echo selects the band on the chart and moves it there.
    void bandEchoMovesChart()
    {
        // Writes band 4 (index 3) into the shown record and echoes it for the partner. The chart
        // shows 60 as −6.0 dB ((60 − 120) / 10), Q 25 as 2.5, and 3000 Hz. Field names count bands
        // from 1, so the frequency appears in lineEdit_EQ_Freq4.
        Fixture f;
        f.load(Shown);
        ChannelRecord &r = *Store::channel(Shown);
        r[ChannelWord::EqGain + 3] = 60;
        r[ChannelWord::EqFreq + 3] = 3000;
        r[ChannelWord::EqQ + 3] = 25;
        // Calls the three-argument overload.
        f.page->setSynchronized(ParamId::EqBand, Partner, 3);
        QCOMPARE(Chartview::selectedBand(), 3);
        const EqCurveParams p = f.chart->params();
        QCOMPARE(p.gain[3], -6.0f);
        QCOMPARE(p.freq[3], 3000.0f);
        QCOMPARE(p.q[3], 2.5f);
        QCOMPARE(f.ui->lineEdit_EQ_Freq4->text(), QStringLiteral("3000"));

        // A high-cut echo takes the selection to its handle.
        f.page->setSynchronized(ParamId::HighCutFreq, Shown, 0);
        QCOMPARE(Chartview::selectedBand(), int(EqHighCutHandle));
        // A band outside 0..4 leaves chart and widgets alone.
        f.page->setSynchronized(ParamId::EqBand, Shown, 30);
        QCOMPARE(Chartview::selectedBand(), int(EqHighCutHandle));
    }

    // A block of one AUX level for every channel arrives once per item; the
    // page refreshes for the mono items among them and never sends.
    void auxBlockForEveryItem()
    {
        // Sends one aux block for every item from 0 through mainItem. The relay count must equal
        // Store::monoCount, so only mono items are relayed. AUX 7 reads AuxSend + 6 = 190, which
        // shows as 0dB.
        Fixture f;
        f.load(Shown);
        (*Store::channel(Shown))[ChannelWord::AuxSend + 6] = 190;
        QSignalSpy relay(f.page, SIGNAL(synchronized(int, int, int)));
        for (int item = 0; item <= mainItem; ++item)
            f.page->setSynchronized(MsgByte::Bulk, item, ParamId::AuxSend);
        QCOMPARE(relay.count(), Store::monoCount());
        QCOMPARE(f.ui->label_AUX7_VOL->text(), QStringLiteral("0dB"));
        QCOMPARE(f.frames.count(), 0);
    }

    // The shorter overloads reach the same slot.
    void shortConnections()
    {
        // invokeMethod returns true only if an invokable setSynchronized with that exact argument
        // list exists. This checks that the two-argument and four-argument forms are reachable by
        // name.
        Fixture f;
        f.load(Shown);
        (*Store::channel(Shown))[ChannelWord::Pan] = 200;
        QVERIFY(QMetaObject::invokeMethod(f.page, "setSynchronized", Q_ARG(int, ParamId::Pan), Q_ARG(int, Shown)));
        QCOMPARE(f.ui->label_PAN->text(), QStringLiteral("R 100%"));
        QVERIFY(QMetaObject::invokeMethod(f.page, "setSynchronized", Q_ARG(int, ParamId::Pan), Q_ARG(int, Shown),
                                          Q_ARG(int, 0), Q_ARG(int, 0)));
    }

    // The send dialogs are wired to the relay.
    void relayReachesDialogs()
    {
        // A UniqueConnection connect returns false when the identical connection already exists. A
        // false result therefore proves the page already connected its relay to each bridge's
        // slot.
        Fixture f;
        QVERIFY(!QObject::connect(f.page, SIGNAL(synchronized(int, int, int)), f.page->bridgeA(),
                                 SLOT(setSynchronized(int, int, int)), Qt::UniqueConnection));
        QVERIFY(!QObject::connect(f.page, SIGNAL(synchronized(int, int, int)), f.page->bridgeB(),
                                 SLOT(setSynchronized(int, int, int)), Qt::UniqueConnection));
        // Frames of the dialogs leave through the page.
        emit f.page->bridgeA()->CommunicationWrite(QByteArray("c"), QByteArray("f"));
        emit f.page->copyDialog()->CommunicationWrite(QByteArray("c2"), QByteArray("f2"));
        QCOMPARE(f.frames.count(), 2);
        QCOMPARE(f.frames[1].at(1).toByteArray(), QByteArray("f2"));
    }
};

// Generates main for this test class. The moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(TestInputViewEchoes)
#include "tst_inputview_echoes.moc"
