// Edits on the stereo input page: what each control stores and sends, the
// page's own switch ids and pre/post mapper, the hidden phantom power, and
// that no edit writes another record.
#include "support_inputpages.h"

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "stylesheets.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <functional>

using namespace InputPagesTest;

namespace {
using Action = std::function<void(StereoFixture &)>;

// The data table can carry only the row's name, so each action lambda is kept here under that
// name. controls_data fills this map before controls runs and looks the name up. The static map
// outlives every row, and inserting a name a second time replaces the earlier action.
QHash<QString, Action> &actions()
{
    static QHash<QString, Action> a;
    return a;
}
}  // namespace

class TestStereoViewEdits : public QObject {
    Q_OBJECT
private slots:
    // Every test starts on the K32 with both stereo records filled, so item numbers and payload
    // values are the same from row to row. ST2's gain is set to 7 after filling, which makes
    // loading ST2 put a value on the gain slider other than the 63 the gain row sets.
    void init()
    {
        resetStore(Store::K32);
        fillRecord(stereo1Item);
        fillRecord(stereo2Item);
        (*Store::channel(stereo2Item))[ChannelWord::Gain] = 7;
    }

    // One edit on ST2: its word, the exact payload, and nothing else written.
    void controls_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QByteArray>("payload");
        auto row = [](const char *name, Action act, int word, int stored, QByteArray payload) {
            actions().insert(QLatin1String(name), act);
            QTest::newRow(name) << QString::fromLatin1(name) << word << stored << payload;
        };
        const int n = 34;  // ST2 on the K32
        row("gain", [](StereoFixture &f) { f.ui->horizontalSlider_Gain->setValue(63); }, ChannelWord::Gain, 63,
            bytes({ParamId::Gain, n, 63}));
        row("pan", [](StereoFixture &f) { f.ui->horizontalSlider_Pan->setValue(0); }, ChannelWord::Pan, 0,
            bytes({ParamId::Pan, n, 0}));
        row("low-cut type", [](StereoFixture &f) { f.ui->comboBox_L->setCurrentIndex(5); }, ChannelWord::LowCutType,
            5, bytes({ParamId::LowCutType, n, 5}));
        // The slider position is not what gets stored: position 1000 stores 20000 Hz, and the
        // payload sends it high byte first as 0x4E 0x20 (0x4E20 = 20000).
        row("high-cut slider", [](StereoFixture &f) { f.ui->horizontalSlider_HCut->setValue(1000); },
            ChannelWord::HighCutFreq, 20000, bytes({ParamId::HighCutFreq, n, 0x4E, 0x20}));
        // A band message carries the zero-based band index (2 for band 3), then the new gain 200,
        // then the band's other values from the record, ending in 0x03 0xE8 = 1000 high byte
        // first.
        row("band 3 fader", [](StereoFixture &f) { f.ui->horizontalSlider_DB3->setValue(200); },
            ChannelWord::EqGain + 2, 200, bytes({ParamId::EqBand, n, 2, 200, 30, 0x03, 0xE8}));
        // A gate message always carries all four gate values. The threshold edit replaces the
        // first (10 becomes 32), and the hold edit on the next row replaces the third (30 becomes
        // 7).
        row("gate threshold", [](StereoFixture &f) { f.ui->horizontalSlider_Limiter_Gate->setValue(32); },
            ChannelWord::GateThreshold, 32, bytes({ParamId::Gate, n, 32, 20, 30, 40}));
        row("gate hold", [](StereoFixture &f) { f.ui->horizontalSlider_Hold->setValue(7); }, ChannelWord::GateHold, 7,
            bytes({ParamId::Gate, n, 10, 20, 7, 40}));
        // A dynamics message carries six values. The ratio edit changes the second (50 to 100),
        // output gain the fifth (215 to 250), and the soft-knee button the sixth (1 to 2).
        row("comp ratio", [](StereoFixture &f) { f.ui->horizontalSlider_ratio->setValue(100); },
            ChannelWord::CompRatio, 100, bytes({ParamId::Dynamics, n, 40, 100, 127, 60, 215, 1}));
        row("comp output gain", [](StereoFixture &f) { f.ui->horizontalSlider_CompGain->setValue(250); },
            ChannelWord::CompOutGain, 250, bytes({ParamId::Dynamics, n, 40, 50, 127, 60, 250, 1}));
        row("soft knee", [](StereoFixture &f) { f.ui->toolButton_compType3->click(); }, ChannelWord::CompKnee, 2,
            bytes({ParamId::Dynamics, n, 40, 50, 127, 60, 215, 2}));
        // Row C is bus index 11 on the K32, so both the stored word and the payload's sub-index
        // are 11.
        row("aux send C", [](StereoFixture &f) { f.ui->horizontalSlider_AUXC_VOL_SEND->setValue(77); },
            ChannelWord::AuxSend + 11, 77, bytes({ParamId::AuxSend, n, 11, 77}));
        // A pre/post click flips the stored value between 0 and 127: row 11 starts at 0 and
        // becomes 127, while row 0 (next row) starts at 127 and becomes 0.
        row("aux 13/14 pre/post", [](StereoFixture &f) { f.ui->toolButton_auxiliary_FaderC->click(); },
            ChannelWord::AuxPrePost + 11, 127, bytes({ParamId::AuxPrePost, n, 11, 127}));
        row("aux 1 pre/post", [](StereoFixture &f) { f.ui->toolButton_auxiliary_Fader1->click(); },
            ChannelWord::AuxPrePost, 0, bytes({ParamId::AuxPrePost, n, 0, 0}));
        // Both main-assign buttons send the same message type, and the sub-index tells them apart:
        // 0 for left, 1 for right.
        row("to L", [](StereoFixture &f) { f.ui->toolButton_to_L->click(); }, ChannelWord::ToLeft, 0,
            bytes({ParamId::MainAssign, n, 0, 0}));
        row("to R", [](StereoFixture &f) { f.ui->toolButton_to_R->click(); }, ChannelWord::ToRight, 127,
            bytes({ParamId::MainAssign, n, 1, 127}));
        row("EQ switch", [](StereoFixture &f) { f.ui->toolButton_eq_sw->click(); }, ChannelWord::EqOn, 0,
            bytes({ParamId::EqOn, n, 0}));
        row("comp switch", [](StereoFixture &f) { f.ui->toolButton_comp_sw->click(); }, ChannelWord::CompOn, 127,
            bytes({ParamId::DynamicsOn, n, 127}));
        row("band 5 shelf", [](StereoFixture &f) { f.ui->toolButton_ls5->click(); }, ChannelWord::Band5Shape, 127,
            bytes({ParamId::BandShape, n, 1, 127}));
        row("band 1 peak", [](StereoFixture &f) { f.ui->toolButton_pass1->click(); }, ChannelWord::Band1Shape, 0,
            bytes({ParamId::BandShape, n, 0, 0}));
        row("gate switch", [](StereoFixture &f) { f.ui->toolButton_gate_sw->click(); }, ChannelWord::GateOn, 0,
            bytes({ParamId::GateOn, n, 0}));
        row("phase", [](StereoFixture &f) { f.ui->toolButton_Phase->click(); }, ChannelWord::Phase, 127,
            bytes({ParamId::Phase, n, 127}));
    }
    void controls()
    {
        QFETCH(QString, action);
        QFETCH(int, word);
        QFETCH(int, stored);
        QFETCH(QByteArray, payload);
        StereoFixture f;
        f.load(stereo2Item);
        // The snapshot covers every record's bytes, so a write to any other item or word would
        // show up as a difference below.
        const QByteArray before = tables();

        actions().value(action)(f);

        QCOMPARE((*Store::channel(stereo2Item))[word], stored);
        // Nothing but that one word changed anywhere in the tables.
        QByteArray expected = before;
        // The snapshot is laid out as ChannelRecords indexed by item number, so patching ST2's one
        // word gives exactly the tables the edit should leave.
        reinterpret_cast<ChannelRecord *>(expected.data())[stereo2Item][word] = stored;
        QCOMPARE(tables(), expected);
        QCOMPARE(f.frames.count(), 1);
        QCOMPARE(f.lastPayload().toHex(' '), payload.toHex(' '));
        const QByteArray frame = f.frames.last().at(1).toByteArray();
        // Element 0 of the emitted frame must equal FrameAssembly::checkOf applied to element 1,
        // the frame bytes.
        QCOMPARE(f.frames.last().at(0).toByteArray(), FrameAssembly::checkOf(frame));
        // None of these edits may open a dialog; only phantom power asks first.
        QVERIFY(f.services.boxes.isEmpty());
    }

    // The switch group holds the stereo ids; the pre/post buttons are not in it.
    void switchIds_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("button");
        const std::pair<int, const char *> ids[] = {
            {0, "toolButton_to_L"},    {1, "toolButton_to_R"},    {2, "toolButton_eq_sw"},
            {3, "toolButton_comp_sw"}, {109, "toolButton_ls1"},   {110, "toolButton_ls5"},
            {111, "toolButton_pass1"}, {112, "toolButton_pass5"}, {113, "toolButton_48V"},
            {114, "toolButton_gate_sw"}, {115, "toolButton_Phase"}};
        // Each row is named after its button, so a failing id points straight at the widget.
        for (const auto &id : ids)
            QTest::newRow(id.second) << id.first << QString::fromLatin1(id.second);
    }
    void switchIds()
    {
        QFETCH(int, id);
        QFETCH(QString, button);
        StereoFixture f;
        auto *b = f.get<QAbstractButton>(button.toLatin1().constData());
        QVERIFY(b);
        QVERIFY(b->group());
        QCOMPARE(b->group()->id(b), id);
        // The pre/post buttons go through the page's own mapper instead, so they must stay out of
        // the switch group.
        QVERIFY(!f.ui->toolButton_auxiliary_Fader1->group());
        QVERIFY(f.page->missingControls().isEmpty());
    }

    // The switch slot with an id of the mono page changes nothing.
    void monoIdsDoNothing()
    {
        StereoFixture f;
        f.load(stereo1Item);
        const QByteArray before = tables();
        // These are the mono page's switch ids. The slot must fall through for each of them and
        // write or send nothing.
        for (int id : {100, 101, 102, 120, 124, 125, 126, 127, 128})
            QMetaObject::invokeMethod(f.page, "allButtonSlot_SW", Q_ARG(int, id));
        // 113 is this page's phantom power: answered No it changes nothing either.
        f.services.questionAnswer = QMessageBox::No;
        QMetaObject::invokeMethod(f.page, "allButtonSlot_SW", Q_ARG(int, 113));
        QCOMPARE(tables(), before);
        QCOMPARE(f.frames.count(), 0);
    }

    // Phantom power (hidden) asks first. The console has no phantom-power
    // message for a stereo input, so even Yes leaves the store as the
    // console has it and sends nothing.
    void phantomAsksFirst_data()
    {
        // Every answer leaves the stored 127 and sends no frame; only the question box is common
        // to all three.
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("sent");
        QTest::newRow("yes") << int(QMessageBox::Yes) << 127 << 0;
        QTest::newRow("no") << int(QMessageBox::No) << 127 << 0;
        QTest::newRow("closed") << int(QMessageBox::Cancel) << 127 << 0;
    }
    void phantomAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(int, stored);
        QFETCH(int, sent);
        StereoFixture f;
        f.load(stereo1Item);
        QVERIFY(f.ui->toolButton_48V->isHidden());
        f.services.questionAnswer = QMessageBox::StandardButton(answer);
        // click() still fires the slot while the button is hidden, which is how the hidden switch
        // is reached here.
        f.ui->toolButton_48V->click();
        QCOMPARE(f.services.boxes.size(), 1);
        QCOMPARE(f.services.boxes.first().text, u("正在操作48V？"));
        QCOMPARE((*Store::channel(stereo1Item))[ChannelWord::Phantom], stored);
        QCOMPARE(f.frames.count(), sent);
    }

    void phaseShowsItsState()
    {
        StereoFixture f;
        f.load(stereo1Item);
        QCOMPARE(f.ui->toolButton_Phase->text(), u("正相"));
        f.ui->toolButton_Phase->click();
        QCOMPARE(f.ui->toolButton_Phase->text(), u("反相"));
        // The inverted state shows the switch-off style as well as the other text.
        QCOMPARE(f.ui->toolButton_Phase->styleSheet(), QLatin1String(StyleSheet::SwitchOff));
        QVERIFY(f.services.boxes.isEmpty());
    }

    // The pre/post row index is the bus index on every model; K24 rows A..C
    // have no mapping.
    void prePostRowsPerModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("sub");
        // sub is the bus index the button must map to on that model, and -1 marks a row with no
        // mapping.
        QTest::newRow("K24 AUX5/6") << int(Store::K24) << "toolButton_auxiliary_Fader5" << 4;
        QTest::newRow("K24 AUX13/14") << int(Store::K24) << "toolButton_auxiliary_Fader9" << 8;
        QTest::newRow("K24 row A") << int(Store::K24) << "toolButton_auxiliary_FaderA" << -1;
        QTest::newRow("K24 row C") << int(Store::K24) << "toolButton_auxiliary_FaderC" << -1;
        QTest::newRow("K20 AUX12") << int(Store::K20) << "toolButton_auxiliary_FaderC" << 11;
    }
    void prePostRowsPerModel()
    {
        QFETCH(int, model);
        QFETCH(QString, button);
        QFETCH(int, sub);
        resetStore(model);
        fillRecord(stereo1Item);
        StereoFixture f;
        f.load(stereo1Item);
        const QByteArray before = tables();
        auto *b = f.get<QToolButton>(button.toLatin1().constData());
        QVERIFY(b);
        b->click();
        // An unmapped row's click must leave the tables unchanged and send nothing.
        if (sub < 0) {
            QCOMPARE(f.frames.count(), 0);
            QCOMPARE(tables(), before);
            return;
        }
        const int w = ChannelWord::AuxPrePost + sub;
        const int old = reinterpret_cast<const ChannelRecord *>(before.constData())[stereo1Item][w];
        // The expected value is the flip of the stored one: 0 becomes 127, and any other value
        // becomes 0.
        const int now = old == 0 ? 127 : 0;
        QCOMPARE((*Store::channel(stereo1Item))[w], now);
        QCOMPARE(f.lastPayload().toHex(' '), bytes({ParamId::AuxPrePost, stereo1Item, sub, now}).toHex(' '));
        // 127 reads as pre-fader and 0 as post-fader.
        QCOMPARE(b->text(), now ? u("推子前") : u("推子后"));
    }

    // Before the first load (and for an item outside the range) nothing is sent.
    void nothingWithoutAStereoItem()
    {
        StereoFixture f;
        QVERIFY(f.page->isReady());
        // -1 means no item has been loaded yet.
        QCOMPARE(f.page->shownItem(), -1);
        const QByteArray before = tables();
        f.ui->horizontalSlider_Gain->setValue(10);
        f.ui->toolButton_eq_sw->click();
        f.ui->toolButton_auxiliary_Fader2->click();
        // Item 4 is a mono item, so loading it must leave the page with no shown item.
        f.page->LoadChannel(4);
        QCOMPARE(f.page->shownItem(), -1);
        f.ui->horizontalSlider_Pan->setValue(3);
        QCOMPARE(f.frames.count(), 0);
        QCOMPARE(tables(), before);
    }

    // A chart drag on band 3 sends three band messages with equal payloads.
    void chartDragSendsThreeBandMessages()
    {
        StereoFixture f;
        f.load(stereo1Item);
        GEQ_Param p;
        p.gainDb = 3.0f;
        p.q = 2.0f;
        // Band index 2 is band 3, and frequency 2000 appears in the payload as 0x07 0xD0.
        p.bandAndFreq = GEQ_Param::pack(2, 2000);
        f.page->OnCurveChanged(p);
        // A 3 dB gain goes out as 150 and a Q of 2.0 as 20, after the band index.
        const QByteArray expected = bytes({ParamId::EqBand, stereo1Item, 2, 150, 20, 0x07, 0xD0});
        QCOMPARE(f.frames.count(), 3);
        for (const QByteArray &payload : f.payloads())
            QCOMPARE(payload.toHex(' '), expected.toHex(' '));
    }
};

QTEST_MAIN(TestStereoViewEdits)
#include "tst_stereoview_edits.moc"
