// Console echoes on the stereo input page: the acting rule (a stereo item
// selected and shown), the rows that run for the shown item only and those
// that run for either stereo item, the values taken from the echo's
// sub-index, the K24 rows, and the relay to the send dialogs.
#include "support_inputpages.h"

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "inputsheets.h"
#include "stylesheets.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace InputPagesTest;

namespace {
// Changes ST1's record in the words a type's row shows.
void changeForType(int type, int item)
{
    ChannelRecord &r = *Store::channel(item);
    switch (type) {
    case ParamId::EqOn:
        r[ChannelWord::EqOn] = 0;
        break;
    case ParamId::Gain:
        r[ChannelWord::Gain] = 5;
        break;
    case ParamId::AuxSend:
        r[ChannelWord::AuxSend + 3] = 222;
        break;
    case ParamId::AuxPrePost:
        r[ChannelWord::AuxPrePost + 11] = 127;  // fillRecord leaves odd rows post-fader
        break;
    case ParamId::Dynamics:
        r[ChannelWord::CompOutGain] = 250;
        break;
    default:
        break;
    }
}

// A read-out that a type's row changes on the page.
QString readout(StereoFixture &f, int type)
{
    switch (type) {
    case ParamId::EqOn:
        return f.ui->toolButton_eq_sw->text();
    case ParamId::Gain:
        return f.ui->label_Gain->text();
    case ParamId::AuxSend:
        return f.ui->label_AUX4_VOL->text();
    case ParamId::AuxPrePost:
        return f.ui->toolButton_auxiliary_FaderC->text();
    case ParamId::Dynamics:
        return f.ui->label_Gain_Comp->text();
    default:
        return QString();
    }
}
}  // namespace

class TestStereoViewEchoes : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        resetStore(Store::K32);
        fillRecord(stereo1Item);
        fillRecord(stereo2Item);
    }

    // An echo for the shown item changes the page; one for the other stereo
    // item changes nothing visible, whether its row runs for either item or not.
    void shownAndOtherItem_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("sub");
        QTest::newRow("EQ on (either)") << int(ParamId::EqOn) << 0;
        QTest::newRow("AUX levels (either)") << int(ParamId::AuxSend) << 0;
        QTest::newRow("AUX pre/post (either)") << int(ParamId::AuxPrePost) << 11;
        QTest::newRow("gain (shown)") << int(ParamId::Gain) << 0;
        QTest::newRow("compressor (shown)") << int(ParamId::Dynamics) << 0;
    }
    void shownAndOtherItem()
    {
        QFETCH(int, type);
        QFETCH(int, sub);
        {
            StereoFixture f;
            f.load(stereo1Item);
            const QString before = readout(f, type);
            changeForType(type, stereo2Item);
            f.page->setSynchronized(type, stereo2Item, sub);
            QCOMPARE(readout(f, type), before);
            QCOMPARE(f.relayed.count(), 1);  // accepted, so relayed
            changeForType(type, stereo1Item);
            f.page->setSynchronized(type, stereo1Item, sub);
            QVERIFY2(readout(f, type) != before, qPrintable(readout(f, type)));
            QCOMPARE(f.frames.count(), 0);
        }
    }

    // Output gain 215 reads 5 dB, from an echo as from loading.
    void compressorEchoShowsOutGain()
    {
        StereoFixture f;
        f.load(stereo1Item);
        (*Store::channel(stereo1Item))[ChannelWord::CompOutGain] = 190;
        f.page->setSynchronized(ParamId::Dynamics, stereo1Item, 0);
        (*Store::channel(stereo1Item))[ChannelWord::CompOutGain] = 215;
        f.page->setSynchronized(ParamId::Dynamics, stereo1Item, 0);
        QCOMPARE(f.ui->label_Gain_Comp->text(), QStringLiteral("5dB"));
        QCOMPARE(f.ui->horizontalSlider_CompGain->value(), 215);
    }

    // Echoes for other items, or while no stereo item is selected, are
    // neither applied nor relayed.
    void actingRule_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("selected");
        QTest::newRow("mono item") << 4 << 33;
        QTest::newRow("digital item") << 32 << 33;
        QTest::newRow("mono selected") << 33 << 4;
        QTest::newRow("other stereo selected") << 33 << 34;
        QTest::newRow("far out") << 9999 << 33;
        QTest::newRow("negative") << -1 << 33;
    }
    void actingRule()
    {
        QFETCH(int, item);
        QFETCH(int, selected);
        StereoFixture f;
        f.load(stereo1Item);
        selectedItem = selected;
        (*Store::channel(stereo1Item))[ChannelWord::Gain] = 5;
        const QString before = f.ui->label_Gain->text();
        f.page->setSynchronized(ParamId::Gain, item, 0);
        QCOMPARE(f.ui->label_Gain->text(), before);
        QCOMPARE(f.relayed.count(), 0);
        QCOMPARE(f.frames.count(), 0);
    }

    // Before any load the page ignores everything.
    void noShownItemIgnoresEchoes()
    {
        StereoFixture f;
        selectedItem = stereo1Item;
        f.page->setSynchronized(ParamId::Gain, stereo1Item, 0);
        QCOMPARE(f.relayed.count(), 0);
        QVERIFY(f.page->isReady());
    }

    // Values taken from the echo's sub-index.
    void valuesFromSub()
    {
        StereoFixture f;
        f.load(stereo1Item);
        // Pan: the slider takes the echoed value, the read-out the store.
        (*Store::channel(stereo1Item))[ChannelWord::Pan] = 100;
        f.page->setSynchronized(ParamId::Pan, stereo1Item, 30);
        QCOMPARE(f.ui->horizontalSlider_Pan->value(), 30);
        QCOMPARE(f.ui->label_PAN->text(), AllData::panText(100));
        // Gate on: styled from the sub.
        f.page->setSynchronized(ParamId::GateOn, stereo1Item, 0);
        QCOMPARE(f.ui->toolButton_gate_sw->text(), u("关"));
        f.page->setSynchronized(ParamId::GateOn, stereo1Item, 127);
        QCOMPARE(f.ui->toolButton_gate_sw->text(), u("开"));
        QCOMPARE(f.frames.count(), 0);
    }

    // Cut types from the store, as on every page: a four-section type leaves
    // no combo entry and is drawn, one beyond the table shows as Bypass.
    void cutTypesFromStore()
    {
        StereoFixture f;
        f.load(stereo1Item);
        ChannelRecord &r = *Store::channel(stereo1Item);
        const struct {
            int type, word, value, combo, drawn;
        } rows[] = {{ParamId::HighCutType, ChannelWord::HighCutType, 6, 6, 6},
                    {ParamId::HighCutType, ChannelWord::HighCutType, 8, -1, 8},
                    {ParamId::HighCutType, ChannelWord::HighCutType, 77, 0, 0},
                    {ParamId::LowCutType, ChannelWord::LowCutType, 9, -1, 9},
                    {ParamId::LowCutType, ChannelWord::LowCutType, 2, 2, 2}};
        for (const auto &row : rows) {
            r[row.word] = row.value;
            f.page->setSynchronized(row.type, stereo1Item, row.value);
            const bool high = row.type == ParamId::HighCutType;
            QCOMPARE((high ? f.ui->comboBox_H : f.ui->comboBox_L)->currentIndex(), row.combo);
            QCOMPARE(high ? f.chart->params().highCutType : f.chart->params().lowCutType, row.drawn);
            QCOMPARE(r[row.word], row.value);
        }
        QCOMPARE(f.frames.count(), 0);
    }

    // Band echoes: only the five bands; band shapes only subs 0 and 1.
    void bandEchoesCheckTheirIndex()
    {
        StereoFixture f;
        f.load(stereo1Item);
        (*Store::channel(stereo1Item))[ChannelWord::EqFreq + 4] = 8000;
        f.page->setSynchronized(ParamId::EqBand, stereo1Item, 4);
        QCOMPARE(f.ui->lineEdit_EQ_Freq5->text(), QStringLiteral("8000"));
        for (int sub : {-1, 5, 200})
            f.page->setSynchronized(ParamId::EqBand, stereo1Item, sub);
        (*Store::channel(stereo1Item))[ChannelWord::Band5Shape] = 127;
        f.page->setSynchronized(ParamId::BandShape, stereo1Item, 1);
        QCOMPARE(f.ui->toolButton_ls5->styleSheet(), QLatin1String(InputSheet::ShapeOn));
        QCOMPARE(f.frames.count(), 0);
    }

    // Types the stereo page has no row for change nothing (phantom, delay,
    // effect sends, frequency shift, PAD, link).
    void typesWithoutRow()
    {
        StereoFixture f;
        f.load(stereo1Item);
        f.ui->toolButton_48V->setStyleSheet(QStringLiteral("marker"));
        (*Store::channel(stereo1Item))[ChannelWord::Phantom] = 0;
        for (int type : {int(ParamId::Phantom), int(ParamId::Delay), int(ParamId::FxSend), int(ParamId::FreqShift),
                         int(ParamId::Pad), int(MsgByte::StereoLink)})
            f.page->setSynchronized(type, stereo1Item, 0);
        QCOMPARE(f.ui->toolButton_48V->styleSheet(), QStringLiteral("marker"));
        QVERIFY(f.ui->toolButton_48V->isHidden());
        QCOMPARE(f.relayed.count(), 6);
    }

    // K24: nine AUX rows; loading and echoes never touch rows A..C.
    void k24NineRows()
    {
        resetStore(Store::K24);
        fillRecord(stereo1Item);
        StereoFixture f;
        QCoreApplication::processEvents();
        f.load(stereo1Item);
        QStringList shown;
        const char *suffix = "123456789ABC";
        for (int r = 0; r < 12; ++r) {
            auto *caption = f.get<QLabel>(QByteArray("label_T_AUX").append(suffix[r]).constData());
            auto *slider = f.get<DSlider>(QByteArray("horizontalSlider_AUX").append(suffix[r]).append("_VOL_SEND").constData());
            auto *button = f.get<QToolButton>(QByteArray("toolButton_auxiliary_Fader").append(suffix[r]).constData());
            QCOMPARE(caption->isHidden(), r >= 9);
            QCOMPARE(slider->isHidden(), r >= 9);
            QCOMPARE(button->isHidden(), r >= 9);
            if (r < 9)
                shown << caption->text();
        }
        QCOMPARE(shown, QStringList({u("辅助1："), u("辅助2："), u("辅助3："), u("辅助4："), u("辅助5/6："),
                                     u("辅助7/8："), u("辅助9/10："), u("辅助11/12："), u("辅助13/14：")}));
        // Rows A..C keep the form's values through loading and echoes.
        QCOMPARE(f.ui->horizontalSlider_AUXA_VOL_SEND->value(), 0);
        QCOMPARE(f.ui->label_AUXC_VOL->text(), QStringLiteral("100Hz"));
        f.page->setSynchronized(ParamId::AuxSend, stereo1Item, 0);
        f.page->setSynchronized(ParamId::AuxPrePost, stereo1Item, 10);
        QCOMPARE(f.ui->horizontalSlider_AUXB_VOL_SEND->value(), 0);
        QCOMPARE(f.ui->label_AUXC_VOL->text(), QStringLiteral("100Hz"));
        QCOMPARE(f.ui->toolButton_auxiliary_FaderB->text(), u("推子前"));
        // The row 9 (AUX13/14) level shows its word.
        QCOMPARE(f.ui->horizontalSlider_AUX9_VOL_SEND->value(), 85);
    }

    // Switching from ST1 to ST2 reloads every widget from ST2's record.
    void switchingItemsReloads()
    {
        (*Store::channel(stereo2Item))[ChannelWord::Gain] = 9;
        (*Store::channel(stereo2Item))[ChannelWord::AuxSend + 2] = 3;
        StereoFixture f;
        f.load(stereo1Item);
        f.load(stereo2Item);
        QCOMPARE(f.page->shownItem(), stereo2Item);
        QCOMPARE(f.ui->label_Gain->text(), AllData::inputGainText(9));
        QCOMPARE(f.ui->horizontalSlider_AUX3_VOL_SEND->value(), 3);
        // A number outside the range keeps ST2 and reloads it.
        f.page->LoadChannel(4);
        QCOMPARE(f.page->shownItem(), stereo2Item);
        QVERIFY(f.ui->toolButton_48V->isHidden());
        QCOMPARE(f.frames.count(), 0);
    }

    // A language change re-texts the switches of the shown item.
    void languageChangeRetextsSwitches()
    {
        StereoFixture f;
        f.load(stereo2Item);
        f.ui->toolButton_comp_sw->setText(QStringLiteral("x"));
        f.ui->toolButton_auxiliary_Fader2->setText(QStringLiteral("x"));
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(f.page, &change);
        QCOMPARE(f.ui->toolButton_comp_sw->text(), u("关"));
        QCOMPARE(f.ui->toolButton_auxiliary_Fader2->text(), u("推子后"));
        QCOMPARE(f.ui->label_T_LIMIT->text(), u("压缩阀值："));
    }

    // A loaded page, shown at the console page's size (a picture with VANTREL_SHOT_DIR).
    void shownPage()
    {
        StereoFixture f;
        f.page->form()->toolButton_ExpandA->hide();
        f.page->form()->toolButton_ExpandB->hide();
        f.host.resize(1280, 620);
        f.host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.host));
        f.load(stereo1Item);
        QCoreApplication::processEvents();
        QVERIFY(f.page->form()->horizontalSlider_DB1->isVisible());
        saveShot(&f.host, QStringLiteral("stereoview"));
    }
};

QTEST_MAIN(TestStereoViewEchoes)
#include "tst_stereoview_echoes.moc"
