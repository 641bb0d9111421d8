// The digital input page: edits with its own switch ids, the echoes it
// applies (and relays before its guard), loading, the K24 rows and the
// three-section navigation.
#include "support_inputpages.h"

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "inputsheets.h"
#include "stylesheets.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <functional>

using namespace InputPagesTest;

namespace {
using Action = std::function<void(DigitalFixture &)>;

// Keeps each row's action under its row name, since the test data holds only the name and
// controls() looks the callable up; the static persists across rows, and controls_data fills it
// before controls runs.
QHash<QString, Action> &actions()
{
    static QHash<QString, Action> a;
    return a;
}
}  // namespace

class TestDigitalView : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Each test starts on a K32 store with the digital item's record filled by fillRecord.
        resetStore(Store::K32);
        fillRecord(digitalItem);
    }

    void controls_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QByteArray>("payload");
        // Registers the action and adds the row; word is the ChannelWord the edit changes and
        // stored is its expected value.
        auto row = [](const char *name, Action act, int word, int stored, QByteArray payload) {
            actions().insert(QLatin1String(name), act);
            QTest::newRow(name) << QString::fromLatin1(name) << word << stored << payload;
        };
        const int n = 32;  // the digital input on the K32
        row("pan", [](DigitalFixture &f) { f.ui->horizontalSlider_Pan->setValue(200); }, ChannelWord::Pan, 200,
            bytes({ParamId::Pan, n, 200}));
        row("high-cut type", [](DigitalFixture &f) { f.ui->comboBox_H->setCurrentIndex(1); }, ChannelWord::HighCutType,
            1, bytes({ParamId::HighCutType, n, 1}));
        // Slider position 500 stores 632, sent high byte first: 0x02 0x78 is 2 x 256 + 120 = 632.
        row("low-cut slider", [](DigitalFixture &f) { f.ui->horizontalSlider_LCut->setValue(500); },
            ChannelWord::LowCutFreq, 632, bytes({ParamId::LowCutFreq, n, 0x02, 0x78}));
        row("band 1 fader", [](DigitalFixture &f) { f.ui->horizontalSlider_DB1->setValue(0); }, ChannelWord::EqGain,
            0, bytes({ParamId::EqBand, n, 0, 0, 10, 0x00, 0x3C}));
        // Every compressor edit sends the whole dynamics payload, with the threshold first, attack
        // third, release fourth, output gain fifth and knee sixth, and the rest from the record.
        // Each row therefore differs from 40, 50, 127, 60, 215, 1 in one place.
        row("comp threshold", [](DigitalFixture &f) { f.ui->horizontalSlider_Limiter->setValue(56); },
            ChannelWord::CompThreshold, 56, bytes({ParamId::Dynamics, n, 56, 50, 127, 60, 215, 1}));
        row("comp attack", [](DigitalFixture &f) { f.ui->horizontalSlider_Start_time->setValue(0); },
            ChannelWord::CompAttack, 0, bytes({ParamId::Dynamics, n, 40, 50, 0, 60, 215, 1}));
        row("comp release", [](DigitalFixture &f) { f.ui->horizontalSlider_release->setValue(1); },
            ChannelWord::CompRelease, 1, bytes({ParamId::Dynamics, n, 40, 50, 127, 1, 215, 1}));
        row("comp output gain", [](DigitalFixture &f) { f.ui->horizontalSlider_CompGain->setValue(190); },
            ChannelWord::CompOutGain, 190, bytes({ParamId::Dynamics, n, 40, 50, 127, 60, 190, 1}));
        row("soft knee", [](DigitalFixture &f) { f.ui->toolButton_compType3->click(); }, ChannelWord::CompKnee, 2,
            bytes({ParamId::Dynamics, n, 40, 50, 127, 60, 215, 2}));
        // Aux rows go by zero-based index: send 9 is sub 8 and word AuxSend + 8.
        row("aux send 9", [](DigitalFixture &f) { f.ui->horizontalSlider_AUX9_VOL_SEND->setValue(250); },
            ChannelWord::AuxSend + 8, 250, bytes({ParamId::AuxSend, n, 8, 250}));
        // Pre/post row 6 is sub 5.
        row("aux 6 pre/post", [](DigitalFixture &f) { f.ui->toolButton_auxiliary_Fader6->click(); },
            ChannelWord::AuxPrePost + 5, 127, bytes({ParamId::AuxPrePost, n, 5, 127}));
        row("to L", [](DigitalFixture &f) { f.ui->toolButton_to_L->click(); }, ChannelWord::ToLeft, 0,
            bytes({ParamId::MainAssign, n, 0, 0}));
        row("EQ switch", [](DigitalFixture &f) { f.ui->toolButton_eq_sw->click(); }, ChannelWord::EqOn, 0,
            bytes({ParamId::EqOn, n, 0}));
        row("comp switch", [](DigitalFixture &f) { f.ui->toolButton_comp_sw->click(); }, ChannelWord::CompOn, 127,
            bytes({ParamId::DynamicsOn, n, 127}));
        row("band 5 shelf", [](DigitalFixture &f) { f.ui->toolButton_ls5->click(); }, ChannelWord::Band5Shape, 127,
            bytes({ParamId::BandShape, n, 1, 127}));
        row("phase", [](DigitalFixture &f) { f.ui->toolButton_Phase->click(); }, ChannelWord::Phase, 127,
            bytes({ParamId::Phase, n, 127}));
    }
    void controls()
    {
        QFETCH(QString, action);
        QFETCH(int, word);
        QFETCH(int, stored);
        QFETCH(QByteArray, payload);
        DigitalFixture f;
        f.load(digitalItem);
        const QByteArray before = tables();
        actions().value(action)(f);
        QByteArray expected = before;
        // tables() is read as a ChannelRecord array indexed by item, and only the one word may
        // change; any other write fails the comparison.
        reinterpret_cast<ChannelRecord *>(expected.data())[digitalItem][word] = stored;
        QCOMPARE(tables(), expected);
        // The edit must give one frame with the exact payload and a matching check value, and no
        // message box.
        QCOMPARE(f.frames.count(), 1);
        QCOMPARE(f.lastPayload().toHex(' '), payload.toHex(' '));
        QCOMPARE(f.frames.last().at(0).toByteArray(), FrameAssembly::checkOf(f.frames.last().at(1).toByteArray()));
        QVERIFY(f.services.boxes.isEmpty());
    }

    void switchIds()
    {
        DigitalFixture f;
        // missingControls must be empty, so every control the page looks up exists on the form.
        QVERIFY(f.page->missingControls().isEmpty());
        QButtonGroup *group = f.ui->toolButton_Phase->group();
        QVERIFY(group);
        // The switches share one QButtonGroup: 100 EQ, 101 compressor, 102 to 113 the twelve
        // pre/post rows, ls1 at 120, pass5 at 123 and phase at 124.
        QCOMPARE(group->id(f.ui->toolButton_Phase), 124);
        QCOMPARE(group->id(f.ui->toolButton_eq_sw), 100);
        QCOMPARE(group->id(f.ui->toolButton_comp_sw), 101);
        QCOMPARE(group->id(f.ui->toolButton_auxiliary_Fader1), 102);
        QCOMPARE(group->id(f.ui->toolButton_auxiliary_FaderC), 113);
        QCOMPARE(group->id(f.ui->toolButton_ls1), 120);
        QCOMPARE(group->id(f.ui->toolButton_pass5), 123);
        // Ids of the mono page's gate, link and PAD do nothing here.
        f.load(digitalItem);
        const QByteArray before = tables();
        // Other pages' ids reach the slot by name through invokeMethod and must leave every table
        // unchanged and send nothing.
        for (int id : {125, 126, 127, 128, 2, 3, 114, 115}) {
            QMetaObject::invokeMethod(f.page, "allButtonSlot_SW", Q_ARG(int, id));
            QVERIFY2(tables() == before, qPrintable(QString::number(id)));
        }
        QCOMPARE(f.frames.count(), 0);
    }

    // Ready and on the digital item from construction.
    void startsOnTheDigitalItem()
    {
        DigitalFixture f;
        // Without load() the page is ready and already on the digital item, so a pan edit writes
        // the store and sends a frame.
        QCOMPARE(f.page->shownItem(), digitalItem);
        QVERIFY(f.page->isReady());
        // The view starts at the EQ section, whose button stays disabled while that section is
        // shown.
        QVERIFY(!f.ui->pushButton_EQ->isEnabled());
        f.ui->horizontalSlider_Pan->setValue(0);
        QCOMPARE((*Store::channel(digitalItem))[ChannelWord::Pan], 0);
        QCOMPARE(f.frames.count(), 1);
    }

    // Loading: shapes on the chart and buttons, pre/post buttons of every row.
    void loading()
    {
        ChannelRecord &r = *Store::channel(digitalItem);
        r[ChannelWord::Band1Shape] = 0;
        r[ChannelWord::Band5Shape] = 127;
        r[ChannelWord::AuxPrePost + 9] = 0;
        r[ChannelWord::AuxPrePost + 10] = 127;
        DigitalFixture f;
        f.load(digitalItem);
        // Band 5 is shape index 4; its 127 lights the shelf button, and band 1's 0 lights the pass
        // button.
        QCOMPARE(f.chart->params().shape[4], 127);
        QCOMPARE(f.chart->params().shape[0], 0);
        QCOMPARE(f.ui->toolButton_ls5->styleSheet(), QLatin1String(InputSheet::ShapeOn));
        QCOMPARE(f.ui->toolButton_pass1->styleSheet(), QLatin1String(InputSheet::ShapeOn));
        // Rows A and B, words +9 and +10, hold 0 and 127, which show as the two different pre/post
        // captions.
        QCOMPARE(f.ui->toolButton_auxiliary_FaderA->text(), u("推子后"));
        QCOMPARE(f.ui->toolButton_auxiliary_FaderB->text(), u("推子前"));
        QCOMPARE(f.ui->label_Gain_Comp->text(), QStringLiteral("5dB"));
        QCOMPARE(f.ui->label_PAN->text(), AllData::panText(150));
        // Loading sends nothing.
        QCOMPARE(f.frames.count(), 0);
    }

    // Every echo is relayed first; only echoes for the selected digital item apply.
    void relayBeforeGuard_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("applies");
        QTest::newRow("digital selected") << 32 << 32 << true;
        QTest::newRow("mono echo") << 4 << 32 << false;
        QTest::newRow("mono selected") << 32 << 4 << false;
        // An item far past the store must still be relayed and must not be applied.
        QTest::newRow("far out") << 70000 << 32 << false;
    }
    void relayBeforeGuard()
    {
        QFETCH(int, item);
        QFETCH(int, selected);
        QFETCH(bool, applies);
        DigitalFixture f;
        f.load(digitalItem);
        // selectedItem is set after load, so only the echo's guard reads it.
        selectedItem = selected;
        (*Store::channel(digitalItem))[ChannelWord::Pan] = 10;
        f.page->setSynchronized(ParamId::Pan, item, 10);
        // Every row is relayed once, before the item and the selection are checked.
        QCOMPARE(f.relayed.count(), 1);
        QCOMPARE(f.relayed.first().at(1).toInt(), item);
        // 150 is the pan loading showed, and it stays when the echo does not apply.
        QCOMPARE(f.ui->horizontalSlider_Pan->value(), applies ? 10 : 150);
    }

    void echoes()
    {
        DigitalFixture f;
        f.load(digitalItem);
        ChannelRecord &r = *Store::channel(digitalItem);
        // Pre/post by sub: AUX 6 (id 107) from word 57.
        r[ChannelWord::AuxPrePost + 5] = 127;
        f.page->setSynchronized(ParamId::AuxPrePost, digitalItem, 5);
        QCOMPARE(f.ui->toolButton_auxiliary_Fader6->text(), u("推子前"));
        // Band-1 shelf.
        r[ChannelWord::Band1Shape] = 127;
        f.page->setSynchronized(ParamId::BandShape, digitalItem, 0);
        QCOMPARE(f.ui->toolButton_ls1->styleSheet(), QLatin1String(InputSheet::ShapeOn));
        QCOMPARE(f.chart->params().shape[0], 127);
        // Pan: slider to the sub, read-out from the store.
        r[ChannelWord::Pan] = 100;
        // The slider takes the sub 20, while the label reads the store's 100.
        f.page->setSynchronized(ParamId::Pan, digitalItem, 20);
        QCOMPARE(f.ui->horizontalSlider_Pan->value(), 20);
        QCOMPARE(f.ui->label_PAN->text(), AllData::panText(100));
        // High-cut type from the store (unlike the stereo page).
        r[ChannelWord::HighCutType] = 3;
        // The sub 6 is ignored; the combo and the chart take the stored 3.
        f.page->setSynchronized(ParamId::HighCutType, digitalItem, 6);
        QCOMPARE(f.ui->comboBox_H->currentIndex(), 3);
        QCOMPARE(f.chart->params().highCutType, 3);
        r[ChannelWord::HighCutType] = 8;  // four-section: drawn, no combo entry
        f.page->setSynchronized(ParamId::HighCutType, digitalItem, 8);
        // Type 8 has no combo entry, so the combo shows none (-1) while the chart still draws it.
        QCOMPARE(f.ui->comboBox_H->currentIndex(), -1);
        QCOMPARE(f.chart->params().highCutType, 8);
        // Phase.
        r[ChannelWord::Phase] = 127;
        f.page->setSynchronized(ParamId::Phase, digitalItem, 0);
        QCOMPARE(f.ui->toolButton_Phase->text(), u("反相"));
        // Soft knee from a compressor echo, without sending.
        r[ChannelWord::CompKnee] = 2;
        // The knee button follows the store, and the echo sends nothing.
        f.page->setSynchronized(ParamId::Dynamics, digitalItem, 0);
        QCOMPARE(f.ui->toolButton_compType3->styleSheet(), QLatin1String(InputSheet::KneeChosen));
        // Pre/post sub beyond the rows does nothing.
        f.page->setSynchronized(ParamId::AuxPrePost, digitalItem, 12);
        f.page->setSynchronized(ParamId::AuxPrePost, digitalItem, -5);
        QCOMPARE(f.frames.count(), 0);
    }

    // K24: nine AUX rows, rows 10..12 untouched by loading and echoes.
    void k24NineRows()
    {
        resetStore(Store::K24);
        fillRecord(digitalItem);
        DigitalFixture f;
        f.load(digitalItem);
        // Rows A to C are hidden, and rows 5 and 9 are captioned as stereo pairs.
        QVERIFY(f.ui->label_T_AUXA->isHidden());
        QVERIFY(f.ui->horizontalSlider_AUXB_VOL_SEND->isHidden());
        QVERIFY(f.ui->toolButton_auxiliary_FaderC->isHidden());
        QVERIFY(!f.ui->label_T_AUX9->isHidden());
        QCOMPARE(f.ui->label_T_AUX5->text(), u("辅助5/6："));
        QCOMPARE(f.ui->label_T_AUX9->text(), u("辅助13/14："));
        // Hidden rows keep the slider at 0 and the label at its form text, through loading and
        // through an AuxSend echo for sub 0.
        QCOMPARE(f.ui->horizontalSlider_AUXA_VOL_SEND->value(), 0);
        f.page->setSynchronized(ParamId::AuxSend, digitalItem, 0);
        QCOMPARE(f.ui->horizontalSlider_AUXC_VOL_SEND->value(), 0);
        QCOMPARE(f.ui->label_AUXB_VOL->text(), QStringLiteral("100Hz"));
        // Moving a hidden row's slider sends nothing.
        f.ui->horizontalSlider_AUXA_VOL_SEND->setValue(5);
        QCOMPARE(f.frames.count(), 0);
    }

    // Three sections: EQ at 0, sends and compressor at their panels.
    void navigation()
    {
        DigitalFixture f;
        // At 900 x 560 the page is wider than the view, so the scroll bar has a range.
        f.host.resize(900, 560);
        f.host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.host));
        QScrollBar *bar = f.ui->scrollArea->horizontalScrollBar();
        QVERIFY(bar->maximum() > 0);
        f.ui->pushButton_send->click();
        QVERIFY(!f.ui->pushButton_send->isEnabled());
        QVERIFY(f.ui->pushButton_EQ->isEnabled());
        // A section button scrolls to its panel's x less 2, clamped to the bar's maximum, and the
        // shown section's button is disabled.
        QCOMPARE(bar->value(), std::min(f.ui->frame_send->x() - 2, bar->maximum()));
        f.ui->pushButton_EQ->click();
        QCOMPARE(bar->value(), 0);
        // Moving the bar by hand updates the buttons too: at the end the compressor's button is
        // disabled, and at 0 the EQ's.
        bar->setValue(bar->maximum());
        QVERIFY(!f.ui->pushButton_comp->isEnabled());
        bar->setValue(0);
        QVERIFY(!f.ui->pushButton_EQ->isEnabled());
        QCOMPARE(f.frames.count(), 0);
    }

    // A loaded page, shown at the console page's size (a picture with VANTREL_SHOT_DIR).
    void shownPage()
    {
        DigitalFixture f;
        f.page->form()->toolButton_ExpandA->hide();
        f.page->form()->toolButton_ExpandB->hide();
        f.host.resize(1280, 620);
        f.host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.host));
        // Loading after show and then processing events lets the layout settle before the band 1
        // fader is checked and the picture is grabbed.
        f.load(digitalItem);
        QCoreApplication::processEvents();
        QVERIFY(f.page->form()->horizontalSlider_DB1->isVisible());
        saveShot(&f.host, QStringLiteral("digitalview"));
    }
};

QTEST_MAIN(TestDigitalView)
#include "tst_digitalview.moc"
