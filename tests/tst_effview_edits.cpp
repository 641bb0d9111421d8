// Effects page edits: every control writes the store and sends its frame at
// once; user presets, the preset dialog and preset files (.fx), all through
// UiServices. K32: FX1 is item 0x23, FX3 0x25, FX4 0x26.
#include "tst_effview_common.h"

#include "chartview.h"
#include "communicationexecute.h"
#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "memorydevice.h"

// The dialog's generated form header is needed because dialogImport reaches the dialog's widgets
// through d->form().
#define LOADFXMODE_FORM_HEADER "ui_loadfxmode.h"
#include LOADFXMODE_FORM_HEADER

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTranslator>

using namespace EffViewTest;

namespace {
// The single process-wide communication instance; every helper below acts on it, so a link opened
// in one test stays open until cleanup closes it.
communication::CommunicationExecute *link() { return communication::CommunicationExecute::instance(); }

// The process-wide link opened on an in-memory device (nothing leaves the process).
bool openLink()
{
    // Installed before init runs, so the device that init opens comes from the in-memory factory.
    link()->setDeviceFactory(std::make_shared<communication::MemoryDeviceFactory>());
    // Queued, so init runs from the event loop that qWaitFor spins below rather than inside this
    // call.
    QMetaObject::invokeMethod(link(), "init", Qt::QueuedConnection, Q_ARG(QString, QStringLiteral("COM1")));
    // Polls for up to 5 s and returns false if the link never reports open; callers wrap it in
    // QVERIFY so a failed open fails the test.
    return QTest::qWaitFor([] { return link()->isOpen(); }, 5000);
}

// Counterpart of openLink: Close is queued the same way, and the wait ends as soon as isOpen is
// false, which is at once when nothing was open.
bool closeLink()
{
    QMetaObject::invokeMethod(link(), "Close", Qt::QueuedConnection);
    return QTest::qWaitFor([] { return !link()->isOpen(); }, 5000);
}

// Raw byte snapshot of the whole fxReturnTable; tests compare a snapshot taken before an action
// with one taken after, to prove that no return was written.
QByteArray fxTables() { return QByteArray(reinterpret_cast<const char *>(fxReturnTable), sizeof fxReturnTable); }

// True only when the file opens and every byte is written; Truncate stops an older, longer file
// from keeping trailing bytes.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// An unreadable file yields an empty array, which never equals a built preset.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The preset of FX2 filled with other values than FX1's.
QByteArray otherPreset()
{
    // Seed 9 sets FX2 apart from FX1, e.g. its first EQ gain is 100+9 = 109, and byte 10 of its
    // DelayReverb block is 77, so an import shows on the Reverb TimeDel slider.
    fillFxRecord(fx2Item, 9);
    Store::fxReturn(fx2Item)->byte(FxByte::DelayReverb + 10) = 77;
    // buildFxPreset is called while selectedItem points at FX2, and the old value is restored
    // afterwards, so later loads and guards see the selection unchanged.
    const int keep = selectedItem;
    selectedItem = fx2Item;
    const QByteArray preset = AllData::buildFxPreset();
    selectedItem = keep;
    return preset;
}
}  // namespace

class TestEffViewEdits : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        quietSheetWarnings();
        QVERIFY(dir.isValid());
        // ModelTitle becomes the title of message boxes; userPreset compares against it.
        ModelTitle = QStringLiteral("32-Digital Mixer");
    }
    void init()
    {
        // Each test starts from a fresh K32 store, and the title is set again after the reset.
        resetStore(Store::K32);
        ModelTitle = QStringLiteral("32-Digital Mixer");
        // FX1 gets seed 0 and FX3 seed 2, so the two returns differ in the seeded fields and
        // switching between them is visible.
        fillFxRecord(fx1Item);
        fillFxRecord(fx3Item, 2);
    }
    // Closing after every test stops a link opened in one test from passing another test's checks
    // that need the link.
    void cleanup() { QVERIFY(closeLink()); }

    // Block edits: byte, then the frame built from it.
    void blockEdits()
    {
        // The Fixture builds the host, the chart and the page and records every frame the page
        // emits; load shows the given item.
        Fixture f;
        f.load(fx1Item);
        FxReturnRecord &r = *Store::fxReturn(fx1Item);
        // 64 is written to byte 10 of the DelayReverb block and goes out as 0x40, the last payload
        // byte; the readout uses the long ms text.
        f.ui->horizontalSlider_Reverb_TimeDel->setValue(64);
        QCOMPARE(int(r.byte(FxByte::DelayReverb + 10)), 64);
        QCOMPARE(f.lastPayload(), bytes({0x20, 0x23, 0x03, 0x0A, 0x40}));
        QCOMPARE(f.ui->label_Reverb_TimeDel_V->text(), ValueText::fxLongMsText(64));

        f.frames.clear();
        // The fixture set DistortionTypeByte to 3, which this button already shows, so clicking it
        // sends nothing.
        f.ui->radioButton_Tubel2->click();  // the checked type (3): nothing
        QCOMPARE(f.frames.count(), 0);
        // A new type is written to the type byte and sent in exactly one frame.
        f.ui->radioButton_Parabolic1->click();
        QCOMPARE(f.payloads(), QList<QByteArray>({bytes({0x20, 0x23, 0x01, 0x06, 5})}));
        QCOMPARE(int(r.byte(FxParams::DistortionTypeByte)), 5);
        f.frames.clear();
        f.ui->radioButton_LPF->click();
        // The LPF radio sends its type 0 in its own block's frame.
        QCOMPARE(f.payloads(), QList<QByteArray>({bytes({0x20, 0x23, 0x00, 0x04, 0})}));

        f.frames.clear();
        // Two clicks turn the switch on and then off, sending 0x7F and then 0x00, and leave the
        // button showing the off text.
        f.ui->toolButton_Reverb_SW->click();
        f.ui->toolButton_Reverb_SW->click();
        QCOMPARE(f.payloads(),
                 QList<QByteArray>({bytes({0x1D, 0x23, 0x03, 0x7F}), bytes({0x1D, 0x23, 0x03, 0x00})}));
        QCOMPARE(f.ui->toolButton_Reverb_SW->text(), u("关"));

        f.frames.clear();
        // Setting 0 lands on the slider's lowest position, so the stored byte, the readout and the
        // frame all carry 52.
        f.ui->horizontalSlider_Pitch_Tone->setValue(0);  // clamps to its lowest position
        QCOMPARE(int(r.byte(FxByte::Pitch + 1)), 52);
        QCOMPARE(f.ui->label_Pitch_Tone_V->text(), ValueText::pitchText(52));
        QCOMPARE(f.lastPayload(), bytes({0x20, 0x23, 0x02, 0x01, 52}));

        f.frames.clear();
        // Index 9 is sent unchanged and stored as the type byte.
        f.ui->comboBox_Reverb->setCurrentIndex(9);
        QCOMPARE(f.payloads(), QList<QByteArray>({bytes({0x1E, 0x23, 0x03, 9})}));
        QCOMPARE(int(r.byte(FxParams::DelayReverbTypeByte)), 9);
    }

    // A Mod-Fx type enables its sliders before its frame leaves; a disabled
    // slider cannot send.
    void typeMaskBeforeFrame()
    {
        Fixture f;
        f.load(fx1Item);
        int maskAtSend = -1;
        // The lambda runs synchronously on the emit, so the mask it records is the slider state at
        // the moment the frame leaves.
        connect(f.page, &EFF_View::CommunicationWrite, f.page, [&] { maskAtSend = enabledMask(f, FxParams::Mod); });
        f.ui->comboBox_Mode->setCurrentIndex(7);
        QCOMPARE(f.payloads(), QList<QByteArray>({bytes({0x1E, 0x23, 0x04, 7})}));
        // 0x60 has only bits 5 and 6 set: sliders k=5 and k=6 are enabled and every other slider
        // of the block is off.
        QCOMPARE(maskAtSend, 0x60);  // Rate and Depth
        f.frames.clear();
        QVERIFY(!f.ui->horizontalSlider_Mod_Level->isEnabled());
        // A key press on the disabled slider must produce no frame.
        QTest::keyClick(f.ui->horizontalSlider_Mod_Level, Qt::Key_Right);
        QCOMPARE(f.frames.count(), 0);
    }

    // Return EQ through the input pages' machinery, over the return's words.
    void eqEdits_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        // The gain rows fit ten steps per dB starting at -12: 13 clamps to 240 (12.0), -12.05
        // clamps to 0, and 0.7 gives (0.7+12)*10 = 127.
        QTest::newRow("gain 13") << "gain" << "13" << 240 << "12.0";
        QTest::newRow("gain -12.05") << "gain" << "-12.05" << 0 << "-12.0";
        QTest::newRow("gain 0.7") << "gain" << "0.7" << 127 << "0.7";
        // Frequency clamps to 20..20000, and an empty text falls back to 20.
        QTest::newRow("freq 5") << "freq" << "5" << 20 << "20";
        QTest::newRow("freq empty") << "freq" << "" << 20 << "20";
        QTest::newRow("freq 25000") << "freq" << "25000" << 20000 << "20000";
    }
    void eqEdits()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(int, stored);
        QFETCH(QString, shown);
        Fixture f;
        f.load(fx1Item);
        const bool gain = field == QLatin1String("gain");
        // Band 2 (index 1) is edited through its line edit.
        QLineEdit *edit = gain ? f.ui->lineEdit_EQ_DB2 : f.ui->lineEdit_EQ_Freq2;
        edit->setText(text);
        // The page reacts to editingFinished, which setText does not emit, so the test emits it by
        // hand.
        emit edit->editingFinished();
        const FxReturnRecord &r = *Store::fxReturn(fx1Item);
        QCOMPARE(int(r[(gain ? FxWord::EqGain : FxWord::EqFreq) + 1]), stored);
        QCOMPARE(edit->text(), shown);
        // At least one frame is required, but only the last one must be the full band frame.
        QVERIFY(f.frames.count() >= 1);
        // The band frame carries the frequency as two bytes with the high byte first, e.g. 1500 Hz
        // gives 0x05, 0xDC.
        const int hz = r[FxWord::EqFreq + 1];
        QCOMPARE(f.lastPayload(), bytes({ParamId::EqBand, 0x23, 1, r[FxWord::EqGain + 1], r[FxWord::EqQ + 1], hz >> 8,
                                         hz & 0xFF}));
    }

    void switches()
    {
        Fixture f;
        f.load(fx1Item);
        // Band1Shape was already 127; the click sends 0x7F again instead of toggling it off.
        f.ui->toolButton_ls1->click();  // already a shelf: sent again
        QCOMPARE(f.payloads(), QList<QByteArray>({bytes({0x0F, 0x23, 0x00, 0x7F})}));
        f.frames.clear();
        // Band5Shape was 0, and 0x00 is what goes out.
        f.ui->toolButton_pass5->click();
        QCOMPARE(f.payloads(), QList<QByteArray>({bytes({0x0F, 0x23, 0x01, 0x00})}));
        f.frames.clear();
        // Aux send 11 (0x0B): the fixture gave odd n the value 0, so the click changes it to 127
        // and the button text changes with it.
        f.ui->toolButton_auxiliary_FaderC->click();  // word 48 was 0 (odd row)
        QCOMPARE(f.payloads(), QList<QByteArray>({bytes({0x15, 0x23, 0x0B, 0x7F})}));
        QCOMPARE(f.ui->toolButton_auxiliary_FaderC->text(), u("推子前"));
        f.frames.clear();
        // EqOn was 127; the click turns EQ off, and this frame carries no value byte.
        f.ui->toolButton_eq_sw->click();
        QCOMPARE(f.payloads(), QList<QByteArray>({bytes({0x08, 0x23, 0x00})}));
        QCOMPARE(f.ui->toolButton_eq_sw->text(), u("关"));
    }

    void sendsAndFootSwitch()
    {
        Fixture f;
        f.load(fx1Item);
        // The main send is stored in the MainSend word and sent with the new value.
        f.ui->horizontalSlider_MAIN_VOL_SEND->setValue(100);
        QCOMPARE(f.payloads(), QList<QByteArray>({bytes({0x12, 0x23, 0x00, 100})}));
        QCOMPARE(int(Store::fxReturn(fx1Item)->operator[](FxWord::MainSend)), 100);
        f.frames.clear();
        // The AUX C slider addresses send 11, the same index as the AUX C pre/post button.
        f.ui->horizontalSlider_AUXC_VOL_SEND->setValue(200);
        QCOMPARE(f.payloads(), QList<QByteArray>({bytes({0x14, 0x23, 0x0B, 200})}));

        f.load(fx3Item);
        // Combo index 2 becomes the value 3 in the shared footSwitch34, which is sent with FX4's
        // item 0x26 even though FX3 is shown.
        f.ui->comboBox_FootSW->setCurrentIndex(2);  // "FX3 + FX4"
        QCOMPARE(footSwitch34, 3);
        QCOMPARE(f.payloads(), QList<QByteArray>({bytes({0x22, 0x26, 0x03})}));
        // Showing FX4 reads the shared value back into the combo and must send nothing.
        f.load(fx4Item());
        QCOMPARE(f.ui->comboBox_FootSW->currentText(), QStringLiteral("FX3 + FX4"));
        QCOMPARE(f.frames.count(), 0);
    }

    // Chart edits: a band drag sends its band three times, a cut handle once.
    void chartEdits()
    {
        Fixture f;
        f.load(fx1Item);
        GEQ_Param p;
        // Gain 3.0 dB maps to (3+12)*10 = 150; q 2.49 times ten is 24.9, which is rounded to 25.
        p.gainDb = 3.0f;
        p.q = 2.49f;
        p.bandAndFreq = GEQ_Param::pack(2, 1500);
        // OnCurveChanged is called directly, as the chart would call it during a drag.
        f.page->OnCurveChanged(p);
        const FxReturnRecord &r = *Store::fxReturn(fx1Item);
        QCOMPARE(int(r[FxWord::EqQ + 2]), 25);  // rounded, not cut
        QCOMPARE(int(r[FxWord::EqGain + 2]), 150);
        const QByteArray band = bytes({0x09, 0x23, 2, 150, 25, 1500 >> 8, 1500 & 0xFF});
        // One change produces the same band frame three times.
        QCOMPARE(f.payloads(), QList<QByteArray>({band, band, band}));
        QVERIFY(f.page->isReady());

        f.frames.clear();
        // The low cut handle is selected and its frequency is set on the chart first, because the
        // slider must match the chart's cutFilterSliderPos afterwards.
        f.chart->setSelectedBand(EqLowCutHandle);
        p.bandAndFreq = GEQ_Param::pack(EqLowCutHandle, 250);
        f.chart->setCutFilterFreq(0, 250.0f);
        f.page->OnCurveChanged(p);
        // A cut handle move sends exactly one frame, with 250 as its value byte.
        QCOMPARE(f.payloads(), QList<QByteArray>({bytes({0x04, 0x23, 0, 250})}));
        QCOMPARE(f.ui->horizontalSlider_LCut->value(), f.chart->cutFilterSliderPos(0));
        QCOMPARE(f.ui->label_LCut->text(), QStringLiteral("250Hz"));
    }

    void focusSelectsBand()
    {
        Fixture f;
        // Focus checks need a shown, active window; otherwise hasFocus stays false.
        f.host.show();
        QApplication::setActiveWindow(&f.host);
        QVERIFY(QTest::qWaitForWindowActive(&f.host));
        f.load(fx1Item);
        f.chart->setSelectedBand(-1);
        // Band index 4 is the fifth band: focus goes to its slider DB5, the chart selection
        // follows, and no frame is sent.
        f.page->FocusBand(4);
        // QTRY_ because the selection may only follow once the event loop runs.
        QTRY_COMPARE(Chartview::selectedBand(), 4);
        QVERIFY(f.ui->horizontalSlider_DB5->hasFocus());
        QCOMPARE(f.frames.count(), 0);
    }

    // Storing a user preset needs the link; the box shows after the frame left.
    void userPreset()
    {
        Fixture f;
        f.load(fx1Item);
        // Without a link the slot refuses: no frame, and one box titled with ModelTitle.
        f.page->SaveMenu_slot(7);
        QCOMPARE(f.frames.count(), 0);
        QCOMPARE(f.services.texts(), QStringList({u("请先连接到设备!")}));
        QCOMPARE(f.services.boxes.at(0).title, ModelTitle);
        f.services.clear();
        QVERIFY(openLink());
        // The same store, reached through the menu's seventh action once the link is open.
        f.page->saveMenu()->actions().at(6)->trigger();  // "User-7"
        // A single frame ending in 0x1B, followed by the success box.
        QCOMPARE(f.payloads(), QList<QByteArray>({bytes({0x21, 0x23, 0x1B})}));
        QCOMPARE(f.services.texts(), QStringList({u("成功保存到效果模式7!")}));
    }

    // The save menu is a wait. An entry of a menu left over from another
    // state (another return shown, the page hidden, another link opened since,
    // the menu replaced by a language change and the return changed since)
    // does nothing and says nothing; one of the menu opened on what the page
    // still shows stores the preset or says why it cannot.
    void saveMenuRechecks_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("box");
        const QString saved = u("成功保存到效果模式7!");
        // Each row expects either that box text or, when the box is empty, nothing shown and
        // nothing sent.
        QTest::newRow("nothing changes") << "nothing" << saved;
        QTest::newRow("language change") << "language" << saved;
        QTest::newRow("link lost") << "link lost" << u("请先连接到设备!");
        QTest::newRow("another return shown") << "other return" << QString();
        QTest::newRow("page hidden") << "page hidden" << QString();
        QTest::newRow("link lost and opened again") << "reopened" << QString();
        QTest::newRow("language change, then another return") << "language, other return" << QString();
        QTest::newRow("page hidden and link lost") << "page hidden, link lost" << QString();
    }
    void saveMenuRechecks()
    {
        QFETCH(QString, change);
        QFETCH(QString, box);
        Fixture f;
        f.load(fx1Item);
        f.host.show();
        QVERIFY(openLink());
        // The QPointer becomes null if the page deletes this menu, so the later QVERIFY(menu)
        // catches a deleted old menu.
        QPointer<QMenu> menu = f.page->saveMenu();
        // Popped up so the entry is triggered on a menu that is actually open.
        menu->popup(QPoint());
        if (change.startsWith("language")) {
            QEvent language(QEvent::LanguageChange);
            QCoreApplication::sendEvent(f.page, &language);
            // A language change must build a new menu while the old one stays alive.
            QVERIFY(f.page->saveMenu() != menu);
        }
        if (change.endsWith("other return"))
            f.load(fx3Item);
        if (change.startsWith("page hidden"))
            f.host.hide();
        // Both "link lost" rows end with that text; "reopened" also closes the link before opening
        // it again.
        if (change.endsWith("link lost") || change == "reopened")
            QVERIFY(closeLink());
        if (change == "reopened")
            QVERIFY(openLink());
        QVERIFY(menu);
        // Storing to the device must leave every stored return unchanged, whatever the row.
        const QByteArray before = fxTables();
        menu->actions().at(6)->trigger();  // "User-7"
        menu->hide();
        QCOMPARE(f.services.texts(), box.isEmpty() ? QStringList() : QStringList{box});
        const bool stored = box == u("成功保存到效果模式7!");
        // Only the success row may send the store frame.
        QCOMPARE(f.payloads(), stored ? QList<QByteArray>{bytes({0x21, 0x23, 0x1B})} : QList<QByteArray>());
        QCOMPARE(fxTables(), before);
    }

    // The preset button opens the dialog only while the link is open.
    void presetButton()
    {
        Fixture f;
        f.load(fx1Item);
        // The first click, with no link, records no dialog and shows only the message.
        f.ui->toolButton_LoadMode->click();
        QCOMPARE(f.services.dialogs, QStringList());
        QCOMPARE(f.services.texts(), QStringList({u("请先连接到设备!")}));
        QVERIFY(openLink());
        f.ui->toolButton_LoadMode->click();
        QCOMPARE(f.services.dialogs, QStringList({QStringLiteral("LoadFxMode")}));
    }

    // Import of a valid file: the record, then 65 and 66 for the selected item.
    void importValidFile()
    {
        // Built before the Fixture, because otherPreset fills FX2 and moves selectedItem for a
        // moment.
        const QByteArray preset = otherPreset();
        const QString path = dir.filePath(QStringLiteral("good.fx"));
        QVERIFY(writeFile(path, preset));
        Fixture f;
        f.load(fx1Item);
        QVERIFY(openLink());
        f.services.openFileName = path;
        // Slot 40 is the import entry; it asks the services for a file name and receives path.
        f.page->SaveMenu_slot(40);
        const FxReturnRecord &r = *Store::fxReturn(fx1Item);
        QCOMPARE(int(r.byte(FxByte::DelayReverb + 10)), 77);
        // 109 is FX2's seeded first gain, which now sits in FX1.
        QCOMPARE(int(r[FxWord::EqGain]), 109);
        const QList<QByteArray> sent = f.payloads();
        // Exactly two frames: the effect data first, then the EQ data.
        QCOMPARE(sent.size(), 2);
        // A five-byte header followed by the preset's FX section verbatim; the second frame has a
        // four-byte header before the EQ section.
        QCOMPARE(sent[0].left(5), bytes({0xF2, 0xA0, 0x23, 0x00, 0xFF}));
        QCOMPARE(sent[0].mid(5), preset.mid(SceneCodec::FxDataOffset, SceneCodec::FxDataSize));
        QCOMPARE(sent[1].left(4), bytes({0xF2, 0x09, 0x23, 0x00}));
        QCOMPARE(sent[1].mid(4), preset.mid(SceneCodec::EqDataOffset, SceneCodec::EqDataSize));
        QCOMPARE(f.services.texts(), QStringList({u("数据调用完成!")}));
        // The services stub records the filter and directory the page asked with.
        QCOMPARE(f.services.fileRequests.at(0).filter, QStringLiteral("Text Files(*.fx)"));
        QCOMPARE(f.services.fileRequests.at(0).dir, QStringLiteral("Data"));
        // The whole return is shown: blocks, EQ and chart.
        QCOMPARE(f.ui->horizontalSlider_Reverb_TimeDel->value(), 77);
        // 109 on the gain scale reads (109-120)/10 = -1.1 dB, in the line edit and in the chart.
        QCOMPARE(f.ui->lineEdit_EQ_DB1->text(), QStringLiteral("-1.1"));
        QCOMPARE(f.chart->params().gain[0], -1.1f);
    }

    void importRefused_data()
    {
        QTest::addColumn<int>("kind");
        // From the row names the valid file is 91 bytes; one byte fewer or one byte more is
        // refused.
        QTest::newRow("90 bytes") << 0;
        QTest::newRow("92 bytes") << 1;
        QTest::newRow("broken marker") << 2;
        QTest::newRow("unreadable") << 3;
    }
    void importRefused()
    {
        QFETCH(int, kind);
        QByteArray data = otherPreset();
        QString path = dir.filePath(QStringLiteral("bad%1.fx").arg(kind));
        // Each kind damages the valid preset in a different way: length, marker byte, or no file
        // at all.
        if (kind == 0)
            data.chop(1);
        else if (kind == 1)
            data.append('\0');
        else if (kind == 2)
            data[SceneCodec::EqSectionOffset + 1] = 0;
        // Kind 3 points at a file that is never written.
        if (kind == 3)
            path = dir.filePath(QStringLiteral("missing.fx"));
        else
            QVERIFY(writeFile(path, data));
        Fixture f;
        f.load(fx1Item);
        QVERIFY(openLink());
        // Snapshots of the tables and of FxDataBlock show that a refused file changes neither.
        const QByteArray before = fxTables();
        const QByteArray fxData = FxDataBlock;
        f.services.openFileName = path;
        f.page->SaveMenu_slot(40);
        QCOMPARE(f.frames.count(), 0);
        QCOMPARE(fxTables(), before);
        QCOMPARE(FxDataBlock, fxData);
        // All four cases show the same data error message and send nothing.
        QCOMPARE(f.services.texts(), QStringList({u("数据错误，请核对数据!")}));
        // Opening a missing file for reading must not create it.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("missing.fx"))));  // reading creates nothing
    }

    // The link lost while the file dialog is open: nothing is read, stored or
    // sent, and the user is told why.
    void importLinkLostWhileChoosing()
    {
        const QString path = dir.filePath(QStringLiteral("late.fx"));
        QVERIFY(writeFile(path, otherPreset()));
        Fixture f;
        f.load(fx1Item);
        QVERIFY(openLink());
        // The override closes the link while the file dialog would be open and then answers as
        // usual, so the page only sees the lost link after the dialog returns.
        struct Closing : RecordingUiServices {
            QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter) override
            {
                closeLink();
                return RecordingUiServices::getOpenFileName(parent, caption, dir, filter);
            }
        } closing;
        closing.openFileName = path;
        // For this scope the page uses closing as its services, so closing's records, not
        // f.services, hold the requests and boxes.
        ScopedUiServices scope(&closing);
        const QByteArray before = fxTables();
        const QByteArray fxData = FxDataBlock;
        f.page->SaveMenu_slot(40);
        // The file is still asked for once; after that nothing is read, stored or sent, and only
        // the link message appears.
        QCOMPARE(closing.fileRequests.size(), 1);
        QCOMPARE(f.frames.count(), 0);
        QCOMPARE(fxTables(), before);
        QCOMPARE(FxDataBlock, fxData);
        QCOMPARE(closing.texts(), QStringList({u("请先连接到设备!")}));
    }

    // Import needs the link and an effect return as the selected item;
    // cancelled dialogs do nothing.
    void importGuards()
    {
        const QString path = dir.filePath(QStringLiteral("guard.fx"));
        QVERIFY(writeFile(path, otherPreset()));
        Fixture f;
        f.load(fx1Item);
        const QByteArray before = fxTables();
        f.services.openFileName = path;
        // Without a link, import says so before any file dialog.
        f.page->SaveMenu_slot(40);
        QCOMPARE(f.services.texts(), QStringList({u("请先连接到设备!")}));
        QCOMPARE(f.services.fileRequests.size(), 0);
        QVERIFY(openLink());
        f.services.clear();
        // With a DCA as the selected item, neither import, export nor the dialog's preset button
        // asks for a file.
        selectedItem = dcaItem[0];  // the DCA dialog made a DCA the selected item
        f.page->SaveMenu_slot(40);
        f.page->SaveMenu_slot(30);
        f.page->presetDialog()->PresetButton(3)->click();
        QCOMPARE(f.services.fileRequests.size(), 0);
        selectedItem = fx1Item;
        // Empty names make the stubs answer as if the dialog was cancelled.
        f.services.openFileName.clear();
        f.services.saveFileName.clear();
        f.page->SaveMenu_slot(40);
        f.page->SaveMenu_slot(30);
        f.page->SaveMenu_slot(31);
        // Two file requests across the three calls, and no frame, box or stored change.
        QCOMPARE(f.services.fileRequests.size(), 2);
        QCOMPARE(f.frames.count(), 0);
        QCOMPARE(f.services.boxes.size(), 0);
        QCOMPARE(fxTables(), before);
    }

    // Export replaces the file whole; a name without suffix gets ".fx".
    void exportFile()
    {
        Fixture f;
        f.load(fx1Item);
        const QString path = dir.filePath(QStringLiteral("long.fx"));
        // The 300-byte file must come back as exactly FxPresetSize bytes, which shows the write
        // truncates.
        QVERIFY(writeFile(path, QByteArray(300, 'x')));
        f.services.saveFileName = path;
        f.page->SaveMenu_slot(30);
        const QByteArray written = readFile(path);
        QCOMPARE(written.size(), int(SceneCodec::FxPresetSize));
        QCOMPARE(written, AllData::buildFxPreset());
        QCOMPARE(f.services.texts(), QStringList({u("数据保存完成!")}));
        QCOMPARE(f.services.fileRequests.at(0).caption, u("保存数据"));

        f.services.clear();
        // A name without a suffix is written with ".fx" appended.
        f.services.saveFileName = dir.filePath(QStringLiteral("plain"));
        f.page->SaveMenu_slot(30);
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("plain.fx"))));
        f.services.clear();
        // A path in a directory that does not exist cannot be opened; the error box appears and no
        // frame is sent.
        f.services.saveFileName = dir.filePath(QStringLiteral("no/such/dir/x.fx"));
        f.page->SaveMenu_slot(30);
        QCOMPARE(f.services.texts(), QStringList({u("数据保存中，出现未知错误!")}));
        QCOMPARE(f.frames.count(), 0);
    }

    // The file dialog's wait changes nothing of what is saved: another return
    // shown, or the link lost, while it is open, the file still holds the
    // return shown when it opened (a file needs no link).
    void exportKeepsTheReturnShownAtOpening_data()
    {
        QTest::addColumn<bool>("linkLost");
        QTest::newRow("another return shown") << false;
        QTest::newRow("link lost and another return shown") << true;
    }
    void exportKeepsTheReturnShownAtOpening()
    {
        QFETCH(bool, linkLost);
        Fixture f;
        f.load(fx1Item);
        if (linkLost)
            QVERIFY(openLink());
        // The expected bytes are built before the dialog; the override then moves selectedItem,
        // and in one row closes the link, while the dialog is open.
        const QByteArray expected = AllData::buildFxPreset();
        struct Moving : RecordingUiServices {
            bool linkLost = false;
            QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter) override
            {
                if (linkLost)
                    closeLink();
                // fx1Item + 1 is an item other than the one shown.
                selectedItem = fx1Item + 1;
                return RecordingUiServices::getSaveFileName(parent, caption, dir, filter);
            }
        } moving;
        moving.linkLost = linkLost;
        moving.saveFileName = dir.filePath(QStringLiteral("moved%1.fx").arg(linkLost));
        ScopedUiServices scope(&moving);
        f.page->SaveMenu_slot(30);
        QCOMPARE(moving.fileRequests.size(), 1);
        QFile file(moving.saveFileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file holds the preset of the return shown when the dialog opened, and the lost link
        // does not stop the save.
        QCOMPARE(file.readAll(), expected);
        QCOMPARE(moving.texts(), QStringList({u("数据保存完成!")}));
    }

    // The preset dialog: a preset button recalls, captions, closes; the
    // highlight follows on the next opening.
    void dialogRecall()
    {
        Fixture f;
        f.load(fx1Item);
        QVERIFY(openLink());
        LoadFxMode *d = f.page->presetDialog();
        // The spy watches the dialog's own signal, since the page's recorder only sees frames the
        // page relays.
        QSignalSpy dialogFrames(d, SIGNAL(CommunicationWrite(QByteArray, QByteArray)));
        d->show();
        // 21 is the Preset byte the fixture wrote.
        QCOMPARE(d->highlightedPreset(), 21);
        QCOMPARE(d->PresetButton(20)->text(), u("用户 - 1"));
        QCOMPARE(d->PresetButton(38)->text(), u("用户 - 19"));
        QCOMPARE(d->PresetButton(18)->text(), u("实力"));
        // Button 18 sends 0x13 (19) and becomes the highlighted preset on the next opening.
        d->PresetButton(18)->click();
        QCOMPARE(f.payloads(), QList<QByteArray>({bytes({0x1F, 0x23, 0x13})}));  // relayed by the page
        QCOMPARE(dialogFrames.count(), 1);
        QCOMPARE(f.ui->toolButton_LoadMode->text(), u("实力"));
        QCOMPARE(f.services.texts(), QStringList({u("调用完成!")}));
        // The recall closes the dialog.
        QVERIFY(!d->isVisible());
        d->show();
        QCoreApplication::processEvents();
        // saveShot stores a picture of the reopened dialog.
        InputPagesTest::saveShot(d, QStringLiteral("loadfxmode"));
        QCOMPARE(d->highlightedPreset(), 19);
        QVERIFY(d->PresetButton(18)->styleSheet().contains(QStringLiteral("rgb(255,127,39)")));
        QCOMPARE(d->PresetButton(20)->styleSheet(), QString());
        d->close();
        // Preset byte 0 keeps the old highlight.
        Store::fxReturn(fx1Item)->byte(FxByte::Preset) = 0;
        d->show();
        QCOMPARE(d->highlightedPreset(), 19);
        d->close();
    }

    // The preset dialog is a wait: a click acts on the link and the return it
    // opened on. The link closed (by the console's end or a loss), closed and
    // opened again, or another return shown meanwhile: nothing is stored or
    // sent, and no box says the recall was done.
    void dialogRecallAfterChange_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("link closed") << "link closed" << QStringList{u("请先连接到设备!")};
        QTest::newRow("link closed and opened again") << "reopened" << QStringList{u("请先连接到设备!")};
        QTest::newRow("another return shown") << "other return" << QStringList();
    }
    void dialogRecallAfterChange()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, boxes);
        Fixture f;
        f.load(fx1Item);
        QVERIFY(openLink());
        LoadFxMode *d = f.page->presetDialog();
        QSignalSpy dialogFrames(d, SIGNAL(CommunicationWrite(QByteArray, QByteArray)));
        d->show();
        // Every row except "other return" closes the link while the dialog is shown.
        if (change != "other return")
            QVERIFY(closeLink());
        if (change == "reopened")
            QVERIFY(openLink());
        if (change == "other return")
            f.load(fx3Item);
        const QByteArray before = fxTables();
        // In every row the click sends nothing from the dialog and changes no return, yet still
        // closes the dialog.
        d->PresetButton(18)->click();
        QCOMPARE(dialogFrames.count(), 0);
        QCOMPARE(fxTables(), before);
        QCOMPARE(f.services.texts(), boxes);
        QVERIFY(!d->isVisible());
    }

    // The dialog's import is the page's: the whole return is shown after it.
    void dialogImport()
    {
        const QString path = dir.filePath(QStringLiteral("dialog.fx"));
        QVERIFY(writeFile(path, otherPreset()));
        Fixture f;
        f.load(fx1Item);
        QVERIFY(openLink());
        f.services.openFileName = path;
        LoadFxMode *d = f.page->presetDialog();
        d->show();
        // The dialog's Mode_PC button runs the page's import, so the same two frames and the same
        // refreshed widgets follow.
        d->form()->Mode_PC->click();
        QCOMPARE(f.frames.count(), 2);
        QCOMPARE(f.services.fileRequests.at(0).filter, QStringLiteral("Text Files(*.fx)"));
        QCOMPARE(f.ui->lineEdit_EQ_DB1->text(), QStringLiteral("-1.1"));
        QCOMPARE(f.ui->horizontalSlider_Reverb_TimeDel->value(), 77);
        QVERIFY(!d->isVisible());
    }

    void dialogEnglish()
    {
        // The translator is installed before the Fixture is built so the dialog comes out in
        // English; the inner scope destroys the fixture before the translator is removed.
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/translations/en.qm")));
        QCoreApplication::installTranslator(&english);
        {
            Fixture f;
            LoadFxMode *d = f.page->presetDialog();
            // Buttons 20 to 39 read "Mode - 1" to "Mode - 20".
            for (int n = 1; n <= 20; ++n)
                QCOMPARE(d->PresetButton(19 + n)->text(), QStringLiteral("Mode - %1").arg(n));
            QCOMPARE(d->windowTitle(), QStringLiteral("FxMode"));
            QCOMPARE(d->PresetButton(18)->text(), QStringLiteral("Strength"));
        }
        QCoreApplication::removeTranslator(&english);
    }

private:
    // FX4 is lastFxItem in this store.
    static int fx4Item() { return lastFxItem; }
    // One temporary directory for the whole run, removed together with the test object; each test
    // uses its own file names inside it.
    QTemporaryDir dir;
};

// QTEST_MAIN creates the application that widgets need and runs each private slot, calling init
// before and cleanup after each test.
QTEST_MAIN(TestEffViewEdits)
#include "tst_effview_edits.moc"
