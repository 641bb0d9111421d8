// Edits on the mono input page: what each control stores, the exact payload
// it sends, what follows to the stereo-link partner, the confirmations, the
// EQ fields and the chart drags.
#include "tst_inputview_common.h"

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "stylesheets.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <functional>

using namespace InputViewTest;

namespace {
// Only these two items are used. They are linked only in the tests that call link.
constexpr int Shown = 4;
constexpr int Partner = 5;

using Action = std::function<void(Fixture &)>;

// std::function cannot be a QTest column type, so each row stores its action here under the row
// name. controls then looks the action up by that name. A row with a repeated name would replace
// the earlier entry.
QHash<QString, Action> &actions()
{
    static QHash<QString, Action> a;
    return a;
}

// Byte snapshot of the whole channel table, used to prove that an edit wrote no other record.
QByteArray tables() { return QByteArray(reinterpret_cast<const char *>(channelTable), sizeof channelTable); }

// The partner differs from the shown item in every word an edit touches.
void fillPartner()
{
    // Shifts every word except the link word into 1..100, so a word copied from the shown item is
    // visible. For example 48 becomes (49 % 100) + 1 = 50, 127 becomes 29, and 0 becomes 2.
    fillRecord(Partner);
    ChannelRecord &p = *Store::channel(Partner);
    for (int w = 0; w < ChannelRecord::size; ++w)
        if (w != ChannelWord::LinkPartner)
            p[w] = (p[w] + 1) % 100 + 1;
}
}  // namespace

class TestInputViewEdits : public QObject {
    Q_OBJECT
private slots:
    // Shown and Partner both keep a LinkPartner of 100 from fillRecord, so they are unlinked until
    // a test calls link.
    void init()
    {
        resetStore(Store::K32);
        fillRecord(Shown);
        fillPartner();
    }

    // One edit: the shown record's word, the payload, and the partner's copy.
    void controls_data()
    {
        // stored is the shown record's word after the edit. payload is the frame content that
        // lastPayload reports. follows tells whether the partner's word becomes stored as well.
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("follows");
        auto row = [](const char *name, Action act, int word, int stored, QByteArray payload, bool follows) {
            actions().insert(QLatin1String(name), act);
            QTest::newRow(name) << QString::fromLatin1(name) << word << stored << payload << follows;
        };
        const int n = Shown;
        row("gain", [](Fixture &f) { f.ui->horizontalSlider_Gain->setValue(63); }, ChannelWord::Gain, 63,
            bytes({ParamId::Gain, n, 63}), true);
        // Delay travels as two bytes, high byte first: 100 becomes 0, 100. The partner does not
        // follow it.
        row("delay", [](Fixture &f) { f.ui->horizontalSlider_Delay->setValue(100); }, ChannelWord::Delay, 100,
            bytes({ParamId::Delay, n, 0, 100}), false);
        row("pan", [](Fixture &f) { f.ui->horizontalSlider_Pan->setValue(0); }, ChannelWord::Pan, 0,
            bytes({ParamId::Pan, n, 0}), false);
        row("low-cut type", [](Fixture &f) { f.ui->comboBox_L->setCurrentIndex(5); }, ChannelWord::LowCutType, 5,
            bytes({ParamId::LowCutType, n, 5}), true);
        row("high-cut type", [](Fixture &f) { f.ui->comboBox_H->setCurrentIndex(1); }, ChannelWord::HighCutType, 1,
            bytes({ParamId::HighCutType, n, 1}), true);
        // A slider position of 500 stores 632 Hz. The frequency goes out big-endian: 632 = 0x02 ·
        // 256 + 0x78.
        row("low-cut slider", [](Fixture &f) { f.ui->horizontalSlider_LCut->setValue(500); },
            ChannelWord::LowCutFreq, 632, bytes({ParamId::LowCutFreq, n, 0x02, 0x78}), true);
        // Position 1000 gives 20000 Hz, which is 0x4E20.
        row("high-cut slider", [](Fixture &f) { f.ui->horizontalSlider_HCut->setValue(1000); },
            ChannelWord::HighCutFreq, 20000, bytes({ParamId::HighCutFreq, n, 0x4E, 0x20}), true);
        // A band message carries band index, gain, Q and a two-byte frequency. Here these are band
        // 2, gain 200, Q 30 and 0x03E8 = 1000 Hz from fillRecord.
        row("band 3 fader", [](Fixture &f) { f.ui->horizontalSlider_DB3->setValue(200); }, ChannelWord::EqGain + 2,
            200, bytes({ParamId::EqBand, n, 2, 200, 30, 0x03, 0xE8}), true);
        // Each gate edit resends all four gate words (threshold, attack, hold, release), with only
        // the edited one changed.
        row("gate threshold", [](Fixture &f) { f.ui->horizontalSlider_Limiter_Gate->setValue(32); },
            ChannelWord::GateThreshold, 32, bytes({ParamId::Gate, n, 32, 20, 30, 40}), true);
        row("gate attack", [](Fixture &f) { f.ui->horizontalSlider_Start_time_Gate->setValue(100); },
            ChannelWord::GateAttack, 100, bytes({ParamId::Gate, n, 10, 100, 30, 40}), true);
        row("gate hold", [](Fixture &f) { f.ui->horizontalSlider_Hold->setValue(7); }, ChannelWord::GateHold, 7,
            bytes({ParamId::Gate, n, 10, 20, 7, 40}), true);
        row("gate release", [](Fixture &f) { f.ui->horizontalSlider_release_Gate->setValue(127); },
            ChannelWord::GateRelease, 127, bytes({ParamId::Gate, n, 10, 20, 30, 127}), true);
        // Each compressor edit resends threshold, ratio, attack, release, output gain and knee,
        // with only the edited one changed.
        row("comp threshold", [](Fixture &f) { f.ui->horizontalSlider_Limiter->setValue(56); },
            ChannelWord::CompThreshold, 56, bytes({ParamId::Dynamics, n, 56, 50, 127, 60, 215, 1}), true);
        row("comp ratio", [](Fixture &f) { f.ui->horizontalSlider_ratio->setValue(100); }, ChannelWord::CompRatio,
            100, bytes({ParamId::Dynamics, n, 40, 100, 127, 60, 215, 1}), true);
        row("comp attack", [](Fixture &f) { f.ui->horizontalSlider_Start_time->setValue(0); },
            ChannelWord::CompAttack, 0, bytes({ParamId::Dynamics, n, 40, 50, 0, 60, 215, 1}), true);
        row("comp release", [](Fixture &f) { f.ui->horizontalSlider_release->setValue(1); },
            ChannelWord::CompRelease, 1, bytes({ParamId::Dynamics, n, 40, 50, 127, 1, 215, 1}), true);
        row("comp output gain", [](Fixture &f) { f.ui->horizontalSlider_CompGain->setValue(250); },
            ChannelWord::CompOutGain, 250, bytes({ParamId::Dynamics, n, 40, 50, 127, 60, 250, 1}), true);
        // The soft-knee button stores knee 2 without following to the partner, unlike the other
        // compressor words.
        row("soft knee", [](Fixture &f) { f.ui->toolButton_compType3->click(); }, ChannelWord::CompKnee, 2,
            bytes({ParamId::Dynamics, n, 40, 50, 127, 60, 215, 2}), false);
        row("effect send 2", [](Fixture &f) { f.ui->horizontalSlider_EFF2_VOL_SEND->setValue(200); },
            ChannelWord::FxSend + 1, 200, bytes({ParamId::FxSend, n, 1, 200}), true);
        row("effect send 4", [](Fixture &f) { f.ui->horizontalSlider_EFF4_VOL_SEND->setValue(1); },
            ChannelWord::FxSend + 3, 1, bytes({ParamId::FxSend, n, 3, 1}), true);
        row("aux send C", [](Fixture &f) { f.ui->horizontalSlider_AUXC_VOL_SEND->setValue(77); },
            ChannelWord::AuxSend + 11, 77, bytes({ParamId::AuxSend, n, 11, 77}), true);
        row("aux send 1", [](Fixture &f) { f.ui->horizontalSlider_AUX1_VOL_SEND->setValue(0); },
            ChannelWord::AuxSend, 0, bytes({ParamId::AuxSend, n, 0, 0}), true);
        // Route buttons toggle: ToLeft goes from 127 to 0 and ToRight from 0 to 127. The payload
        // carries side 0 or 1 and the new word, and the partner keeps its own.
        row("to L", [](Fixture &f) { f.ui->toolButton_to_L->click(); }, ChannelWord::ToLeft, 0,
            bytes({ParamId::MainAssign, n, 0, 0}), false);
        row("to R", [](Fixture &f) { f.ui->toolButton_to_R->click(); }, ChannelWord::ToRight, 127,
            bytes({ParamId::MainAssign, n, 1, 127}), false);
        row("EQ switch", [](Fixture &f) { f.ui->toolButton_eq_sw->click(); }, ChannelWord::EqOn, 0,
            bytes({ParamId::EqOn, n, 0}), true);
        row("comp switch", [](Fixture &f) { f.ui->toolButton_comp_sw->click(); }, ChannelWord::CompOn, 127,
            bytes({ParamId::DynamicsOn, n, 127}), true);
        // Aux 3 is index 2, which fillRecord set to 127 (even index), so a click stores 0.
        row("aux 3 pre/post", [](Fixture &f) { f.ui->toolButton_auxiliary_Fader3->click(); },
            ChannelWord::AuxPrePost + 2, 0, bytes({ParamId::AuxPrePost, n, 2, 0}), true);
        // Shape sub 0 is band 1 and sub 1 is band 5. Each click flips that band's word between 127
        // and 0.
        row("band 5 shelf", [](Fixture &f) { f.ui->toolButton_ls5->click(); }, ChannelWord::Band5Shape, 127,
            bytes({ParamId::BandShape, n, 1, 127}), true);
        row("band 1 peak", [](Fixture &f) { f.ui->toolButton_pass1->click(); }, ChannelWord::Band1Shape, 0,
            bytes({ParamId::BandShape, n, 0, 0}), true);
        // The fixture's question box answers in a way that lets the change go through, since
        // Phantom goes from 127 to 0.
        row("48V", [](Fixture &f) { f.ui->toolButton_48V->click(); }, ChannelWord::Phantom, 0,
            bytes({ParamId::Phantom, n, 0}), true);
        row("gate switch", [](Fixture &f) { f.ui->toolButton_gate_sw->click(); }, ChannelWord::GateOn, 0,
            bytes({ParamId::GateOn, n, 0}), true);
        row("phase", [](Fixture &f) { f.ui->toolButton_Phase->click(); }, ChannelWord::Phase, 127,
            bytes({ParamId::Phase, n, 127}), false);
        row("PAD", [](Fixture &f) { f.ui->toolButton_PAD->click(); }, ChannelWord::Pad, 127,
            bytes({ParamId::Pad, n, 127}), false);
    }
    // Links the items, runs the row's action on a loaded page, and checks four things. Exactly one
    // word of the shown record changed, and one frame went out. That frame's first argument equals
    // FrameAssembly::checkOf of its second. The partner changed only in that word, and only when
    // the row says it follows.
    void controls()
    {
        QFETCH(QString, action);
        QFETCH(int, word);
        QFETCH(int, stored);
        QFETCH(QByteArray, payload);
        QFETCH(bool, follows);
        link(Shown, Partner);
        Fixture f;
        f.load(Shown);
        const ChannelRecord partnerBefore = *Store::channel(Partner);
        const ChannelRecord shownBefore = *Store::channel(Shown);

        actions().value(action)(f);

        const ChannelRecord &rec = *Store::channel(Shown);
        QCOMPARE(rec[word], stored);
        for (int w = 0; w < ChannelRecord::size; ++w)
            if (w != word)
                QCOMPARE(rec[w], shownBefore[w]);
        QCOMPARE(f.frames.count(), 1);
        QCOMPARE(f.lastPayload().toHex(' '), payload.toHex(' '));
        const QByteArray frame = f.frames.last().at(1).toByteArray();
        QCOMPARE(f.frames.last().at(0).toByteArray(), FrameAssembly::checkOf(frame));

        const ChannelRecord &partner = *Store::channel(Partner);
        QCOMPARE(partner[word], follows ? stored : partnerBefore[word]);
        for (int w = 0; w < ChannelRecord::size; ++w)
            if (w != word)
                QCOMPARE(partner[w], partnerBefore[w]);
    }

    // Unlinked, no edit writes any other record.
    void unlinkedTouchesNoOtherRecord()
    {
        // Three edits on an unlinked page give three frames. Once the shown record is restored in
        // the copy, the table must match the snapshot.
        Fixture f;
        f.load(Shown);
        const QByteArray before = tables();
        f.ui->horizontalSlider_Limiter_Gate->setValue(31);
        f.ui->toolButton_eq_sw->click();
        f.ui->horizontalSlider_AUX4_VOL_SEND->setValue(3);
        QByteArray after = tables();
        ChannelRecord *shownRec = reinterpret_cast<ChannelRecord *>(after.data()) + Shown;
        const ChannelRecord *old = reinterpret_cast<const ChannelRecord *>(before.constData()) + Shown;
        *shownRec = *old;
        QCOMPARE(after, before);
        QCOMPARE(f.frames.count(), 3);
    }

    // A partner word naming no other mono input is never written through.
    void invalidPartnerWordIsNotFollowed_data()
    {
        // Partner words naming a stereo item, the shown item itself, a negative item or an item
        // far beyond the table are all ignored.
        QTest::addColumn<int>("partner");
        QTest::newRow("stereo item") << 33;
        QTest::newRow("self") << Shown;
        QTest::newRow("negative") << -3;
        QTest::newRow("far out") << 5000;
    }
    void invalidPartnerWordIsNotFollowed()
    {
        QFETCH(int, partner);
        (*Store::channel(Shown))[ChannelWord::LinkPartner] = partner;
        Fixture f;
        f.load(Shown);
        const QByteArray before = tables();
        f.ui->horizontalSlider_Gain->setValue(1);
        QCOMPARE(f.frames.count(), 1);
        QByteArray after = tables();
        // 48 is the gain that fillRecord gave the shown item. Restoring it in the copy leaves only
        // writes to other records to detect.
        reinterpret_cast<ChannelRecord *>(after.data())[Shown][ChannelWord::Gain] = 48;
        QCOMPARE(after, before);
    }

    // With the question answered No, a click on 48V or link sends nothing, stores nothing, and
    // keeps the button's sheet and text. Exactly one question box must appear, with an empty
    // title, the given text, and Yes and No buttons.
    void declinedConfirmations_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("question");
        QTest::newRow("48V") << QStringLiteral("toolButton_48V") << u("正在操作48V？");
        QTest::newRow("link") << QStringLiteral("toolButton_Link") << u("正在操作Linked？");
    }
    void declinedConfirmations()
    {
        QFETCH(QString, button);
        QFETCH(QString, question);
        link(Shown, Partner);
        Fixture f;
        f.services.questionAnswer = QMessageBox::No;
        f.load(Shown);
        auto *b = f.page->findChild<QToolButton *>(button);
        const QString sheet = b->styleSheet();
        const QString text = b->text();
        const QByteArray before = tables();
        b->click();
        QCOMPARE(f.frames.count(), 0);
        QCOMPARE(tables(), before);
        QCOMPARE(b->styleSheet(), sheet);
        QCOMPARE(b->text(), text);
        QCOMPARE(f.services.boxes.size(), 1);
        QCOMPARE(f.services.boxes[0].kind, UiServices::Question);
        QCOMPARE(f.services.boxes[0].title, QString());
        QCOMPARE(f.services.boxes[0].text, question);
        QCOMPARE(f.services.boxes[0].buttons, QMessageBox::Yes | QMessageBox::No);
    }

    // Answering Yes restyles the 48V button from the new word.
    void confirmedPhantom()
    {
        // Phantom goes from 127 to 0, and the button shows the off sheet while keeping its 48V
        // label.
        Fixture f;
        f.load(Shown);
        f.ui->toolButton_48V->click();
        QCOMPARE((*Store::channel(Shown))[ChannelWord::Phantom], 0);
        QCOMPARE(f.ui->toolButton_48V->styleSheet(), QLatin1String(StyleSheet::SwitchOff));
        QCOMPARE(f.ui->toolButton_48V->text(), QStringLiteral("48V"));
    }

    // Phase goes from 0 to 127. The button then shows its inverted-phase text while keeping the
    // off sheet.
    void phaseShowsItsText()
    {
        Fixture f;
        f.load(Shown);
        f.ui->toolButton_Phase->click();
        QCOMPARE(f.ui->toolButton_Phase->text(), u("反相"));
        QCOMPARE(f.ui->toolButton_Phase->styleSheet(), QLatin1String(StyleSheet::SwitchOff));
    }

    // Typed band values are limited, stored to the nearest step and shown back.
    void bandFields_data()
    {
        // messages is 2 when the typed gain moves the band's fader, because the fader sends the
        // band again, and 1 otherwise. Hz values are stored as typed, limited to 20..20000, and an
        // empty field stores 20.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("messages");
        // 15 dB is clamped to 12.0 (word 240) and −30 dB to −12.0 (word 0). 0.7 dB becomes 120 + 7
        // = 127.
        QTest::newRow("dB above range") << "lineEdit_EQ_DB1" << "15" << ChannelWord::EqGain + 0 << 240 << "12.0" << 2;
        QTest::newRow("dB below range") << "lineEdit_EQ_DB2" << "-30" << ChannelWord::EqGain + 1 << 0 << "-12.0" << 2;
        QTest::newRow("dB to the nearest step") << "lineEdit_EQ_DB3" << "0.7" << ChannelWord::EqGain + 2 << 127
                                                << "0.7" << 2;
        // Band 3 already holds 120 from fillRecord, so typing 0 leaves the fader still and only
        // one message goes out.
        QTest::newRow("dB unchanged") << "lineEdit_EQ_DB3" << "0" << ChannelWord::EqGain + 2 << 120 << "0.0" << 1;
        QTest::newRow("Hz below range") << "lineEdit_EQ_Freq4" << "5" << ChannelWord::EqFreq + 3 << 20 << "20" << 1;
        QTest::newRow("Hz above range") << "lineEdit_EQ_Freq5" << "30000" << ChannelWord::EqFreq + 4 << 20000
                                        << "20000" << 1;
        QTest::newRow("Hz empty") << "lineEdit_EQ_Freq1" << "" << ChannelWord::EqFreq + 0 << 20 << "20" << 1;
    }
    // setText does not emit editingFinished, so the test emits it itself. The partner must receive
    // the same word, and every frame must be a band message with identical payloads.
    void bandFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(int, word);
        QFETCH(int, stored);
        QFETCH(QString, shown);
        QFETCH(int, messages);
        link(Shown, Partner);
        Fixture f;
        f.load(Shown);
        auto *edit = f.page->findChild<QLineEdit *>(field);
        edit->setText(typed);
        emit edit->editingFinished();
        QCOMPARE((*Store::channel(Shown))[word], stored);
        QCOMPARE((*Store::channel(Partner))[word], stored);
        QCOMPARE(edit->text(), shown);
        // A gain that moves the band's fader sends the band once more, from
        // the fader; both messages carry the same payload.
        QCOMPARE(f.frames.count(), messages);
        const QList<QByteArray> p = f.payloads();
        QCOMPARE(p.first(), p.last());
        QCOMPARE(uint8_t(p.last()[0]), uint8_t(ParamId::EqBand));
    }

    // Q 1.5 is stored in tenths as 15. The band message for band 1 carries gain 110, Q 15 and
    // 0x00FA = 250 Hz from fillRecord. The chart selects band 1 and shows Q 1.5.
    void qBox()
    {
        Fixture f;
        f.load(Shown);
        f.ui->doubleSpinBox_Q2->setValue(1.5);
        emit f.ui->doubleSpinBox_Q2->editingFinished();
        QCOMPARE((*Store::channel(Shown))[ChannelWord::EqQ + 1], 15);
        QCOMPARE(f.lastPayload(), bytes({ParamId::EqBand, Shown, 1, 110, 15, 0x00, 0xFA}));
        QCOMPARE(Chartview::selectedBand(), 1);
        QCOMPARE(f.chart->params().q[1], 1.5f);
    }

    // The window is shown and exposed so that a simulated double-click reaches the slider. The
    // double-click resets band 1 to word 120 (0 dB) and sends Q 10 and 60 Hz unchanged.
    void faderDoubleClickGivesZeroDb()
    {
        Fixture f;
        f.host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.host));
        f.load(Shown);
        QTest::mouseDClick(f.ui->horizontalSlider_DB1, Qt::LeftButton);
        QCOMPARE((*Store::channel(Shown))[ChannelWord::EqGain], 120);
        QCOMPARE(f.lastPayload(), bytes({ParamId::EqBand, Shown, 0, 120, 10, 0x00, 60}));
    }

    // A drag step on a band sends three identical band messages.
    void chartBandDrag()
    {
        // A drag of 3.0 dB, Q 2.96 and 800 Hz on band 2 is stored as 120 + 30 = 150, Q 30 and 800
        // (0x0320). The partner copies all three words, and the fields and the fader show the new
        // values.
        link(Shown, Partner);
        Fixture f;
        f.load(Shown);
        GEQ_Param p;
        p.gainDb = 3.0f;
        p.q = 2.96f;
        p.bandAndFreq = GEQ_Param::pack(2, 800);
        f.page->OnCurveChanged(p);
        QVERIFY(f.page->isReady());
        const ChannelRecord &rec = *Store::channel(Shown);
        QCOMPARE(rec[ChannelWord::EqGain + 2], 150);
        QCOMPARE(rec[ChannelWord::EqQ + 2], 30);  // to the nearest step
        QCOMPARE(rec[ChannelWord::EqFreq + 2], 800);
        QCOMPARE(f.frames.count(), 3);
        const QByteArray expected = bytes({ParamId::EqBand, Shown, 2, 150, 30, 0x03, 0x20});
        for (const QByteArray &payload : f.payloads())
            QCOMPARE(payload, expected);
        const ChannelRecord &partner = *Store::channel(Partner);
        QCOMPARE(partner[ChannelWord::EqGain + 2], 150);
        QCOMPARE(partner[ChannelWord::EqQ + 2], 30);
        QCOMPARE(partner[ChannelWord::EqFreq + 2], 800);
        QCOMPARE(f.ui->lineEdit_EQ_DB3->text(), QStringLiteral("3.0"));
        QCOMPARE(f.ui->lineEdit_EQ_Freq3->text(), QStringLiteral("800"));
        QCOMPARE(f.ui->horizontalSlider_DB3->value(), 150);
    }

    // A cut-handle drag sends one message; its slider follows silently.
    void chartCutDrag()
    {
        // A high-cut drag to 15000 Hz sends 0x3A98 once, and the slider lands at the position the
        // chart computes for that handle. A low-cut drag to 90 Hz sends 0, 90.
        Fixture f;
        f.load(Shown);
        GEQ_Param p;
        p.bandAndFreq = GEQ_Param::pack(EqHighCutHandle, 15000);
        f.page->OnCurveChanged(p);
        QCOMPARE((*Store::channel(Shown))[ChannelWord::HighCutFreq], 15000);
        QCOMPARE(f.frames.count(), 1);
        QCOMPARE(f.lastPayload(), bytes({ParamId::HighCutFreq, Shown, 0x3A, 0x98}));
        QCOMPARE(f.ui->label_HCut->text(), QStringLiteral("15000Hz"));
        QCOMPARE(f.ui->horizontalSlider_HCut->value(), f.chart->cutFilterSliderPos(1));

        f.frames.clear();
        p.bandAndFreq = GEQ_Param::pack(EqLowCutHandle, 90);
        f.page->OnCurveChanged(p);
        QCOMPARE(f.lastPayload(), bytes({ParamId::LowCutFreq, Shown, 0, 90}));

        f.frames.clear();
        const QByteArray before = tables();
        // Drags on these element numbers must send nothing, store nothing and leave the page
        // ready.
        for (int element : {7, 31, 150, -1}) {
            p.bandAndFreq = GEQ_Param::pack(element, 500);
            f.page->OnCurveChanged(p);
        }
        QCOMPARE(f.frames.count(), 0);
        QCOMPARE(tables(), before);
        QVERIFY(f.page->isReady());
    }

    // Resize and curve refresh re-show without sending.
    void resizeAndRefreshSendNothing()
    {
        // Words are changed behind the page's back. ResizeCurve brings back the cut labels and
        // RefreshCurve the EQ fields and chart gains, and neither sends a frame.
        Fixture f;
        f.load(Shown);
        (*Store::channel(Shown))[ChannelWord::EqGain + 4] = 240;
        (*Store::channel(Shown))[ChannelWord::LowCutFreq] = 400;
        f.page->ResizeCurve();
        QCOMPARE(f.ui->label_LCut->text(), QStringLiteral("400Hz"));
        f.page->RefreshCurve();
        QCOMPARE(f.ui->lineEdit_EQ_DB5->text(), QStringLiteral("12.0"));
        QCOMPARE(f.chart->params().gain[4], 12.0f);
        QCOMPARE(f.chart->params().lowCutType, 2);  // cut filters stay as the chart has them
        QCOMPARE(f.frames.count(), 0);
        QVERIFY(f.page->isReady());
    }

    // The frequency-shift slider sends only while the user holds it, never
    // for a load or an echo.
    void frequencyShift()
    {
        // showActive gives the window activation so the slider can really take focus. Without
        // focus, a value change sends nothing.
        generationFlag = 1;
        Fixture f;
        QVERIFY(f.showActive());
        f.load(Shown);
        f.ui->horizontalSlider_MFX->setValue(1);
        QCOMPARE(f.frames.count(), 0);  // not focused

        f.ui->horizontalSlider_MFX->setFocus();
        QVERIFY(f.ui->horizontalSlider_MFX->hasFocus());
        // With focus, moving to 4 sends one FreqShift message and the label shows FB4.
        f.ui->horizontalSlider_MFX->setValue(4);
        QCOMPARE(f.frames.count(), 1);
        QCOMPARE(f.lastPayload(), bytes({ParamId::FreqShift, Shown, 4}));
        QCOMPARE(f.ui->label_MFX->text(), QStringLiteral("FB4"));

        // An echo moves the focused slider: nothing goes back.
        f.frames.clear();
        (*Store::channel(Shown))[ChannelWord::FreqShift] = 2;
        f.page->setSynchronized(ParamId::FreqShift, Shown, 0);
        QCOMPARE(f.ui->horizontalSlider_MFX->value(), 2);
        QCOMPARE(f.frames.count(), 0);

        // So does a load, even with the focus put back on the slider.
        f.ui->horizontalSlider_MFX->setFocus();
        (*Store::channel(Shown))[ChannelWord::FreqShift] = 5;
        f.page->LoadChannel(Shown);
        QCOMPARE(f.ui->horizontalSlider_MFX->value(), 5);
        QCOMPARE(f.frames.count(), 0);
    }

    // ToLeft is not followed even on a linked item, so the partner's word stays as it was.
    void toLeftOnLinkedItemStaysOwn()
    {
        link(Shown, Partner);
        Fixture f;
        f.load(Shown);
        const int partnerLeft = (*Store::channel(Partner))[ChannelWord::ToLeft];
        f.ui->toolButton_to_L->click();
        QCOMPARE((*Store::channel(Shown))[ChannelWord::ToLeft], 0);
        QCOMPARE((*Store::channel(Partner))[ChannelWord::ToLeft], partnerLeft);
    }

    // The knee is stored and shown whatever the flag; only the message waits.
    void kneeWithoutReadyFlag()
    {
        // Before any load, allButtonType(2) stores nothing and sends nothing, so the knee keeps
        // fillRecord's 1.
        Fixture f;
        f.page->allButtonType(2);  // nothing shown: nothing stored
        QCOMPARE((*Store::channel(Shown))[ChannelWord::CompKnee], 1);
        QCOMPARE(f.frames.count(), 0);
        f.load(Shown);
        f.page->allButtonType(7);  // out of range: every button plain
        QCOMPARE((*Store::channel(Shown))[ChannelWord::CompKnee], 1);
        QCOMPARE(f.frames.count(), 0);
        // After a load, knee 0 goes out in a full compressor message with the other five words
        // unchanged.
        f.page->allButtonType(0);
        QCOMPARE(f.lastPayload(), bytes({ParamId::Dynamics, Shown, 40, 50, 127, 60, 215, 0}));
    }

    // On the K24 the AUX rows past the ninth send nothing.
    void k24AuxRowsBeyondModel()
    {
        // On a K24 store, AUX B (index 10) sends nothing and its word keeps fillRecord's 10 · 10 +
        // 5 = 105. AUX 9 (index 8) still sends.
        resetStore(Store::K24);
        fillRecord(Shown);
        Fixture f;
        f.load(Shown);
        f.ui->horizontalSlider_AUXB_VOL_SEND->setValue(9);
        QCOMPARE(f.frames.count(), 0);
        QCOMPARE((*Store::channel(Shown))[ChannelWord::AuxSend + 10], 105);
        f.ui->horizontalSlider_AUX9_VOL_SEND->setValue(9);
        QCOMPARE(f.lastPayload(), bytes({ParamId::AuxSend, Shown, 8, 9}));
    }
};

// Generates main for this test class. The moc include is needed because the class is declared in
// this file.
QTEST_MAIN(TestInputViewEdits)
#include "tst_inputview_edits.moc"
