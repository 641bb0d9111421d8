// The console page container: selection, titles and choosers per model, the
// strip edits and the frames they send, EQ reset by bus kind, the LED
// display, console changes, chart routing and language changes.

#include "alldata.h"
#include "formcensus.h"
#include "buildcodes.h"
#include "chartview.h"
#include "dcombobox.h"
#include "dslider.h"
#include "eff_view.h"
#include "inputpagebase.h"
#include "inputview.h"
#include "mainview.h"
#include "storefixture.h"
#include "vumeter2.h"
// Drives MainView through its form pointer and the store globals (channelTable, fxReturnTable,
// outputTable, selectedItem, rtaFlag, lastMonoItem, lastFxItem, mainItem) that StoreFixture
// rebuilds for a console model. Each test rebuilds the view with build(), changes store words,
// calls view slots or clicks form widgets, then checks widget state and the frames caught from
// CommunicationWrite. Frames are compared by payload through payloadOf and bytes; only stripEdits
// also checks the first signal argument. Data-driven tests pair a _data table with a body that
// fetches the columns in the order they were added.
#define MAINVIEW_FORM_HEADER "ui_mainview.h"
#include MAINVIEW_FORM_HEADER

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// The payload of a console frame: header (6), sequence, 16-bit length (payload + 1), payload, sum.
QByteArray payloadOf(const QByteArray &frame)
{
    // Header, sequence, two length bytes and the sum already make 10 bytes, so anything shorter
    // has no payload field to read and yields an empty array.
    if (frame.size() < 10)
        return {};
    // The length is big-endian in bytes 7 and 8 and counts the trailing sum byte, hence the minus
    // one. For example, payload {Mute, 2, 127} carries length 4 (bytes 0x00 0x04), and mid(9, 3)
    // returns those three bytes.
    const int length = (quint8(frame[7]) << 8) | quint8(frame[8]);
    return frame.mid(9, length - 1);
}

// Builds an expected payload from ints, each truncated to one byte, so a fader value of 190
// becomes 0xBE and compares bytewise with what the view sent.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

// Argument 1 of each captured CommunicationWrite is the whole frame. Argument 0 is the short
// prefix that stripEdits checks on its own.
QList<QByteArray> sentPayloads(const QSignalSpy &spy)
{
    QList<QByteArray> out;
    for (const QList<QVariant> &args : spy)
        out << payloadOf(args.at(1).toByteArray());
    return out;
}

// Delivers LanguageChange synchronously and only to w itself. This is the event Qt sends after a
// translator is installed, so tests can re-label the page without loading a catalogue.
void retranslate(QWidget *w)
{
    QEvent event(QEvent::LanguageChange);
    QCoreApplication::sendEvent(w, &event);
}

}  // namespace

// Holds one MainView per test in a unique_ptr, so build() and cleanup() destroy the previous
// instance. ui is borrowed from that view and is stale once it is reset.
class TestMainView : public QObject {
    Q_OBJECT

    std::unique_ptr<MainView> view;
    Ui_MainView *ui = nullptr;

    // The old view is destroyed before the store is reset and defaults are loaded, so the new
    // MainView is built against a freshly loaded store for this model. Data rows pass the model as
    // a plain int: 0, 1 or 2, in the K32, K24, K20 order their row names use.
    void build(int model)
    {
        view.reset();
        StoreFixture::reset(model);
        AllData::loadConsoleDefaults();
        view = std::make_unique<MainView>();
        ui = view->form();
        // As at start-up: the translator's installation re-labels the page once.
        retranslate(view.get());
    }

private slots:
    // Runs once before all test functions.
    void initTestCase()
    {
        FormCensus::quietSheetWarnings();
    }
    // Runs after every test function and every data row, so no window or selection carries into
    // the next one.
    void cleanup() { view.reset(); }

    // Builds MainView directly, without build(), so no defaults are loaded and no LanguageChange
    // arrives. It checks the form's design-time state. The 18-row input chooser here differs from
    // the per-model rows chooserRows sees after build().
    void formPlaceholders()
    {
        StoreFixture::reset(Store::K32);
        MainView fresh;
        Ui_MainView *f = fresh.form();
        QCOMPARE(f->comboBox_INCH->count(), 18);
        QCOMPARE(f->comboBox_INCH->itemText(15), QString("数字"));
        QCOMPARE(f->comboBox_OUTCH->count(), 13);
        QCOMPARE(f->comboBox_OUTCH->itemText(0), QString("主通道"));
        // Without any selection the slider keeps this design value; echoBeforeSelectionOnlyRelays
        // relies on the 50.
        QCOMPARE(f->horizontalSlider_Input->maximum(), 250);
        QCOMPARE(f->horizontalSlider_Input->value(), 50);
        QCOMPARE(f->toolButton_Reset->text(), QString("重置"));
        QVERIFY(f->toolButton_RTA->isHidden());
        QCOMPARE(fresh.findChild<Chartview *>("widget_EQ_View"), f->widget_EQ_View);
        QVERIFY(fresh.findChild<Vumeter2 *>("vumeter_out_R"));
        // The three LED bars of each side cover contiguous ranges, 0–90, 90–120 and 120–127, and
        // each starts at its minimum. The led test checks how one level is split across them.
        const struct { const char *name; int min, max; } bars[] = {
            {"progressBar_L1", 0, 90}, {"progressBar_L2", 90, 120}, {"progressBar_L3", 120, 127},
            {"progressBar_R1", 0, 90}, {"progressBar_R2", 90, 120}, {"progressBar_R3", 120, 127}};
        for (const auto &b : bars) {
            auto *bar = fresh.findChild<QProgressBar *>(b.name);
            QVERIFY2(bar, b.name);
            QCOMPARE(bar->minimum(), b.min);
            QCOMPARE(bar->maximum(), b.max);
            QCOMPARE(bar->value(), b.min);
        }
        // The input pages' expander buttons are hidden, the six pages are stacked.
        for (const char *page : {"InputView", "StereoView", "DigitalView", "EFF_View"}) {
            QWidget *p = fresh.findChild<QWidget *>(page);
            QVERIFY2(p, page);
            // The anchored pattern matches exactly toolButton_ExpandA and toolButton_ExpandB,
            // hence two per page.
            const QList<QWidget *> buttons = p->findChildren<QWidget *>(QRegularExpression("^toolButton_Expand[AB]$"));
            QCOMPARE(buttons.size(), 2);
            for (QWidget *b : buttons)
                QVERIFY(b->isHidden());
        }
        // Before any selection the mono page is current, and both sides report -1.
        QCOMPARE(fresh.currentPage(), fresh.page(MainView::MonoPage));
        QCOMPARE(fresh.inputItem(), -1);
        QCOMPARE(fresh.outputItem(), -1);
    }

    // Item numbers run mono, digital, two stereo, the FX returns, the AUX buses, then MAIN. On K32
    // these are 0–31, 32, 33–34, 35–38, 39–50 and 51, so the output row is item − 38 (AUX10 = 48 →
    // row 10). On K24 AUX1 is 31 (AUX4 = 34 → row 4); on K20 it is 21 (AUX12 = 32 → row 12). MAIN
    // is always row 0. inRight and outRight say whether each side's right meter shows: hidden for
    // mono inputs and single AUX buses, shown otherwise.
    void selectItem_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("inRow");
        QTest::addColumn<int>("outRow");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("inRight");
        QTest::addColumn<bool>("outRight");

        QTest::newRow("K32 CH1") << 0 << 0 << "通道1" << 0 << 0 << int(MainView::MonoPage) << false << true;
        QTest::newRow("K32 CH32") << 0 << 31 << "通道32" << 31 << 0 << int(MainView::MonoPage) << false << true;
        QTest::newRow("K32 DIGITAL") << 0 << 32 << "数字通道" << 32 << 0 << int(MainView::DigitalPage) << true << true;
        QTest::newRow("K32 ST2") << 0 << 34 << "立体声通道2" << 34 << 0 << int(MainView::StereoPage) << true << true;
        QTest::newRow("K32 FX1") << 0 << 35 << "效果通道1" << 35 << 0 << int(MainView::FxPage) << true << true;
        QTest::newRow("K32 AUX1 first") << 0 << 39 << "辅助输出1" << 0 << 1 << int(MainView::AuxPage) << false
                                        << false;
        QTest::newRow("K32 AUX10") << 0 << 48 << "辅助输出10" << 0 << 10 << int(MainView::AuxPage) << false << false;
        QTest::newRow("K32 AUX11/12") << 0 << 49 << "辅助输出11/12" << 0 << 11 << int(MainView::AuxPage) << false
                                      << true;
        QTest::newRow("K32 AUX13/14") << 0 << 50 << "辅助输出13/14" << 0 << 12 << int(MainView::AuxPage) << false
                                      << true;
        QTest::newRow("K32 MAIN") << 0 << 51 << "主通道" << 0 << 0 << int(MainView::MainPage) << false << true;
        QTest::newRow("K24 AUX4") << 1 << 34 << "辅助输出4" << 0 << 4 << int(MainView::AuxPage) << false << false;
        QTest::newRow("K24 AUX5/6") << 1 << 35 << "辅助输出5/6" << 0 << 5 << int(MainView::AuxPage) << false << true;
        QTest::newRow("K24 AUX11/12") << 1 << 38 << "辅助输出11/12" << 0 << 8 << int(MainView::AuxPage) << false
                                      << true;
        QTest::newRow("K24 AUX13/14") << 1 << 39 << "辅助输出13/14" << 0 << 9 << int(MainView::AuxPage) << false
                                      << true;
        QTest::newRow("K24 FX4") << 1 << 30 << "效果通道4" << 30 << 0 << int(MainView::FxPage) << true << true;
        QTest::newRow("K20 CH16") << 2 << 15 << "通道16" << 15 << 0 << int(MainView::MonoPage) << false << true;
        QTest::newRow("K20 DIGITAL") << 2 << 16 << "数字通道" << 16 << 0 << int(MainView::DigitalPage) << true
                                     << true;
        QTest::newRow("K20 AUX12") << 2 << 32 << "辅助输出12" << 0 << 12 << int(MainView::AuxPage) << false << false;
        QTest::newRow("K20 MAIN") << 2 << 33 << "主通道" << 0 << 0 << int(MainView::MainPage) << false << true;
    }

    // For an output selection the input side falls back to item 0 (mono, so its right meter
    // hides). For an input selection the output side falls back to MAIN (right meter shown).
    void selectItem()
    {
        QFETCH(int, model);
        QFETCH(int, item);
        QFETCH(QString, title);
        QFETCH(int, inRow);
        QFETCH(int, outRow);
        QFETCH(int, page);
        QFETCH(bool, inRight);
        QFETCH(bool, outRight);
        build(model);
        view->SelectItem(item);

        QCOMPARE(selectedItem, item);
        QCOMPARE(ui->label_title->text(), title);
        QCOMPARE(ui->comboBox_INCH->currentIndex(), inRow);
        QCOMPARE(ui->comboBox_OUTCH->currentIndex(), outRow);
        QCOMPARE(view->currentPage(), view->page(MainView::PageKind(page)));
        // Items above lastFxItem are outputs; lastFxItem is set per model by the fixture (38 on
        // K32).
        const bool output = item > lastFxItem;
        QCOMPARE(view->inputSideActive(), !output);
        // The other side gets its default: the first mono input or MAIN.
        QCOMPARE(view->inputItem(), output ? 0 : item);
        QCOMPARE(view->outputItem(), output ? item : mainItem);
        QCOMPARE(!ui->vumeter_in_R->isHidden(), inRight);
        QCOMPARE(!ui->vumeter_out_R->isHidden(), outRight);
        // The input side records item 0 as its default but does not load it into the input page,
        // so shownItem stays -1.
        if (output)
            QCOMPARE(view->inputView()->shownItem(), -1);  // the input page is not loaded
        else if (page == MainView::MonoPage)
            QCOMPARE(view->inputView()->shownItem(), item);
    }

    // Items below 0 or past MAIN (52 and beyond on K32) leave the selection, the input item and
    // the title exactly as they were after choosing item 3.
    void selectIgnoresOtherItems()
    {
        build(Store::K32);
        view->SelectItem(3);
        for (int item : {-1, 52, 60, 1000}) {
            view->SelectItem(item);
            QCOMPARE(selectedItem, 3);
            QCOMPARE(view->inputItem(), 3);
            // Titles count from 1, so item 3 is labelled as channel 4.
            QCOMPARE(ui->label_title->text(), QString("通道4"));
        }
    }

    // inputTail lists the chooser rows after the mono inputs. On K24 the output list pairs AUX
    // buses from 5/6 onward. On K20 it has twelve single AUX buses and only two FX returns.
    void chooserRows_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("inputTail");  // rows after the mono inputs
        QTest::addColumn<QStringList>("outputRows");
        QTest::newRow("K32") << 0 << QStringList{"数字通道", "立体声1", "立体声2", "效果1", "效果2", "效果3", "效果4"}
                             << QStringList{"主输出", "辅助1", "辅助2", "辅助3", "辅助4", "辅助5", "辅助6", "辅助7",
                                            "辅助8", "辅助9", "辅助10", "辅助11/12", "辅助13/14"};
        QTest::newRow("K24") << 1 << QStringList{"数字通道", "立体声1", "立体声2", "效果1", "效果2", "效果3", "效果4"}
                             << QStringList{"主输出", "辅助1", "辅助2", "辅助3", "辅助4", "辅助5/6", "辅助7/8",
                                            "辅助9/10", "辅助11/12", "辅助13/14"};
        QTest::newRow("K20") << 2 << QStringList{"数字通道", "立体声1", "立体声2", "效果1", "效果2"}
                             << QStringList{"主输出", "辅助1", "辅助2", "辅助3", "辅助4", "辅助5", "辅助6", "辅助7",
                                            "辅助8", "辅助9", "辅助10", "辅助11", "辅助12"};
    }

    void chooserRows()
    {
        QFETCH(int, model);
        QFETCH(QStringList, inputTail);
        QFETCH(QStringList, outputRows);
        build(model);
        QStringList input;
        for (int i = 0; i < ui->comboBox_INCH->count(); ++i)
            input << ui->comboBox_INCH->itemText(i);
        QStringList expectedInput;
        // Row i of the mono block is titled i + 1, up to lastMonoItem + 1 rows.
        for (int n = 1; n <= lastMonoItem + 1; ++n)
            expectedInput << QString("通道%1").arg(n);
        QCOMPARE(input, expectedInput + inputTail);
        // The input chooser's row index equals the item number, so K32 has 39 rows for items 0–38.
        QCOMPARE(input.size(), lastFxItem + 1);  // row = item
        QStringList output;
        for (int i = 0; i < ui->comboBox_OUTCH->count(); ++i)
            output << ui->comboBox_OUTCH->itemText(i);
        QCOMPARE(output, outputRows);
    }

    // Strip edits: the exact frame, the stored value and the partner's word.
    void stripEdits_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("partnerWord");  // word 91 of the item; -1 leaves the default
        QTest::addColumn<int>("mirroredTo");   // the item that must receive the value, -1 none
        QTest::newRow("linked mono") << 2 << 3 << 3;
        QTest::newRow("unlinked mono") << 2 << 100 << -1;
        QTest::newRow("partner names itself") << 2 << 2 << -1;
        QTest::newRow("partner names an FX return") << 2 << 35 << -1;
        QTest::newRow("partner names the digital input") << 2 << 32 << -1;
        QTest::newRow("partner out of range") << 2 << 200 << -1;
        QTest::newRow("negative partner") << 2 << -7 << -1;
        QTest::newRow("linked stereo input word") << 33 << 5 << 5;
        QTest::newRow("digital unlinked") << 32 << 100 << -1;
    }

    // Clicks mute on, PFL on, sets the fader to 190, then clicks mute off. The item therefore ends
    // with mute 0, PFL 127 and fader 190. Mute is not checked on the other records.
    void stripEdits()
    {
        QFETCH(int, item);
        QFETCH(int, partnerWord);
        QFETCH(int, mirroredTo);
        build(Store::K32);
        // Written before the selection, so the view sees the partner word as soon as it loads the
        // item.
        channelTable[item][ChannelWord::LinkPartner] = partnerWord;
        // Sentinels in every record that must not change.
        for (int i = 0; i < StoreSize::Channels; ++i) {
            channelTable[i][ChannelWord::Mute] = 0;
            channelTable[i][ChannelWord::Pfl] = 0;
            if (i != item)
                channelTable[i][ChannelWord::Fader] = 11;
        }
        view->SelectItem(item);
        // The spy is created after SelectItem, so frames from loading the item would not be
        // counted; loadingSendsNothing checks separately that there are none.
        QSignalSpy spy(view.get(), &MainView::CommunicationWrite);

        ui->toolButton_Mute_Input->click();
        ui->toolButton_PFL_Input->click();
        ui->horizontalSlider_Input->setValue(190);
        ui->toolButton_Mute_Input->click();

        // Each payload is the parameter id, the item and the new value. The two mute clicks toggle
        // 0 → 127 → 0.
        QCOMPARE(sentPayloads(spy), (QList<QByteArray>{bytes({ParamId::Mute, item, 127}),
                                                       bytes({ParamId::Pfl, item, 127}),
                                                       bytes({ParamId::Fader, item, 190}),
                                                       bytes({ParamId::Mute, item, 0})}));
        for (const QList<QVariant> &args : spy) {
            const QByteArray frame = args.at(1).toByteArray();
            // The first signal argument is a fixed three-byte prefix followed by the frame's
            // sequence byte at index 6.
            QCOMPARE(args.at(0).toByteArray(), bytes({0x65, 0x82, 0x48, quint8(frame[6])}));
        }
        QCOMPARE(channelTable[item][ChannelWord::Mute], 0);
        QCOMPARE(channelTable[item][ChannelWord::Pfl], 127);
        QCOMPARE(channelTable[item][ChannelWord::Fader], 190);
        // The level label shows AllData::levelText of the new fader value.
        QCOMPARE(ui->label_Input_Vol->text(), AllData::levelText(190));
        for (int i = 0; i < StoreSize::Channels; ++i) {
            if (i == item)
                continue;
            if (i == mirroredTo) {
                QCOMPARE(channelTable[i][ChannelWord::Pfl], 127);
                QCOMPARE(channelTable[i][ChannelWord::Fader], 190);
            } else {
                QCOMPARE(channelTable[i][ChannelWord::Pfl], 0);
                QCOMPARE(channelTable[i][ChannelWord::Fader], 11);
            }
        }
    }

    // Selecting FX2 and then AUX7 leaves FX2 as the input item while the output side is active.
    // The input widgets still edit item 36, stored at fxReturnTable[36 − 35 = 1], and the output
    // widgets edit item 45, stored at outputTable[45 − 39 = 6].
    void stripEditsFxAndOutput()
    {
        build(Store::K32);
        for (auto &f : fxReturnTable)
            f[FxWord::Mute] = f[FxWord::Pfl] = 0;
        for (auto &o : outputTable)
            o[OutputWord::Mute] = o[OutputWord::Pfl] = 0;
        view->SelectItem(36);  // FX2
        view->SelectItem(45);  // AUX7, output side active
        QSignalSpy spy(view.get(), &MainView::CommunicationWrite);
        ui->toolButton_Mute_Input->click();
        ui->horizontalSlider_Input->setValue(77);
        ui->toolButton_PFL_Output->click();
        ui->horizontalSlider_Output->setValue(201);
        ui->toolButton_Mute_Output->click();
        QCOMPARE(sentPayloads(spy), (QList<QByteArray>{bytes({ParamId::Mute, 36, 127}),
                                                       bytes({ParamId::Fader, 36, 77}),
                                                       bytes({ParamId::Pfl, 45, 127}),
                                                       bytes({ParamId::Fader, 45, 201}),
                                                       bytes({ParamId::Mute, 45, 127})}));
        QCOMPARE(fxReturnTable[1][FxWord::Mute], 127);
        QCOMPARE(fxReturnTable[1][FxWord::Fader], 77);
        QCOMPARE(outputTable[6][OutputWord::Pfl], 127);
        QCOMPARE(outputTable[6][OutputWord::Fader], 201);
        QCOMPARE(outputTable[6][OutputWord::Mute], 127);
    }

    // Selecting items and applying an echo both load sliders from the store without emitting a
    // frame. MAIN (item 51) reads outputTable[12], so the output slider shows 100. The echo for
    // item 5 reloads the input slider from 220 to 12.
    void loadingSendsNothing()
    {
        build(Store::K32);
        channelTable[0][ChannelWord::Fader] = 30;
        channelTable[5][ChannelWord::Fader] = 220;
        outputTable[12][OutputWord::Fader] = 100;
        QSignalSpy spy(view.get(), &MainView::CommunicationWrite);
        view->SelectItem(0);
        view->SelectItem(5);
        view->SelectItem(51);
        channelTable[5][ChannelWord::Fader] = 12;
        view->setSynchronized(ParamId::Fader, 5, 0);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(ui->horizontalSlider_Input->value(), 12);
        QCOMPARE(ui->horizontalSlider_Output->value(), 100);
    }

    // bands is the number of EQ bands the reset restores: 5 for mono, stereo and FX returns, 15
    // for an AUX bus, 31 for MAIN. K20's AUX12 also has 15.
    void reset_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("bands");
        QTest::newRow("mono") << 0 << 4 << 5;
        QTest::newRow("stereo") << 0 << 33 << 5;
        QTest::newRow("FX return") << 0 << 37 << 5;
        QTest::newRow("AUX bus") << 0 << 40 << 15;
        QTest::newRow("MAIN") << 0 << 51 << 31;
        QTest::newRow("K24 MAIN") << 1 << 40 << 31;
        QTest::newRow("K20 AUX12") << 2 << 32 << 15;
    }

    // The loops set every word from the first gain word up to the last default frequency word to 1
    // in every record type. A word that the reset misses or overshoots is then visible.
    void reset()
    {
        QFETCH(int, model);
        QFETCH(int, item);
        QFETCH(int, bands);
        build(model);
        // Every EQ word of every record off its default.
        for (auto &c : channelTable)
            for (int w = ChannelWord::EqGain; w < ChannelWord::EqFreq + 5; ++w)
                c[w] = 1;
        for (auto &f : fxReturnTable)
            for (int w = FxWord::EqGain; w < FxWord::EqFreq + 5; ++w)
                f[w] = 1;
        for (auto &o : outputTable)
            for (int w = OutputWord::EqGain; w < OutputWord::EqFreq + 31; ++w)
                o[w] = 1;
        view->SelectItem(item);
        QSignalSpy spy(view.get(), &MainView::CommunicationWrite);
        ui->toolButton_Reset->click();
        // A reset sends a single payload, 0xFD followed by the item, not one frame per changed
        // word.
        QCOMPARE(sentPayloads(spy), QList<QByteArray>{bytes({0xFD, item})});

        // The arrays are sized for MAIN's 31 bands; loadDefaultEq fills the first bands entries.
        int gains[31], freqs[31], qs[31];
        AllData::loadDefaultEq(gains, freqs, qs, bands);
        const int32_t *w = nullptr;
        int gain = 0, q = 0, freq = 0;
        // The record type is chosen by trying the channel, FX return and output lookups in that
        // order; the first non-null one holds the item's words.
        if (ChannelRecord *c = Store::channel(item)) {
            w = c->w;
            gain = ChannelWord::EqGain, q = ChannelWord::EqQ, freq = ChannelWord::EqFreq;
        } else if (FxReturnRecord *f = Store::fxReturn(item)) {
            w = f->w;
            gain = FxWord::EqGain, q = FxWord::EqQ, freq = FxWord::EqFreq;
        } else {
            w = Store::output(item)->w;
            gain = OutputWord::EqGain, q = OutputWord::EqQ, freq = OutputWord::EqFreq;
        }
        for (int b = 0; b < bands; ++b) {
            QCOMPARE(w[gain + b], 120);
            QCOMPARE(w[q + b], qs[b]);
            QCOMPARE(w[freq + b], freqs[b]);
        }
        // Bands past an AUX bus's 15 keep the 1 written above. Only output records are checked
        // here, because MAIN uses all 31 bands.
        if (bands < 31 && Store::output(item))
            QCOMPARE(w[gain + bands], 1);  // bands past the bus's count stay
        // No row resets item 0, so channel 0's first gain must still be 1, showing the reset
        // touched only the selected record.
        QCOMPARE(channelTable[0][ChannelWord::EqGain] == 120, item == 0);
    }

    // Resetting item 6 also resets its partner only when the link word names a valid mono item
    // (7). Naming FX1 (35) or an out-of-range number resets nothing else.
    void resetLinkedPartner_data()
    {
        QTest::addColumn<int>("partnerWord");
        QTest::addColumn<bool>("partnerReset");
        QTest::newRow("linked") << 7 << true;
        QTest::newRow("unlinked") << 100 << false;
        QTest::newRow("partner is the FX return item") << 35 << false;
        QTest::newRow("partner out of range") << 120 << false;
    }

    void resetLinkedPartner()
    {
        QFETCH(int, partnerWord);
        QFETCH(bool, partnerReset);
        build(Store::K32);
        channelTable[6][ChannelWord::LinkPartner] = partnerWord;
        // Sentinel gains of 3 on the possible partner and on FX1's record reveal any reset that
        // spreads beyond item 6.
        channelTable[7][ChannelWord::EqGain] = 3;
        fxReturnTable[0][FxWord::EqGain] = 3;
        view->SelectItem(6);
        ui->toolButton_Reset->click();
        QCOMPARE(channelTable[6][ChannelWord::EqGain], 120);
        QCOMPARE(channelTable[7][ChannelWord::EqGain], partnerReset ? 120 : 3);
        QCOMPARE(fxReturnTable[0][FxWord::EqGain], 3);
    }

    // Each level from 0 to 127 splits into green = min(level, 90), yellow = clamp(level, 90, 120)
    // and red = clamp(level, 120, 127). For 121 that gives 90, 120, 121. Levels outside 0–127 are
    // ignored, so the bars keep the state left by the preceding level of 100 (90, 100, 120).
    void led_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("yellow");
        QTest::addColumn<int>("red");
        QTest::newRow("0") << 0 << 0 << 90 << 120;
        QTest::newRow("45") << 45 << 45 << 90 << 120;
        QTest::newRow("90") << 90 << 90 << 90 << 120;
        QTest::newRow("91") << 91 << 90 << 91 << 120;
        QTest::newRow("120") << 120 << 90 << 120 << 120;
        QTest::newRow("121") << 121 << 90 << 120 << 121;
        QTest::newRow("127") << 127 << 90 << 120 << 127;
        // Out of range: the display keeps its last state (100).
        QTest::newRow("128") << 128 << 90 << 100 << 120;
        QTest::newRow("200") << 200 << 90 << 100 << 120;
        QTest::newRow("-1") << -1 << 90 << 100 << 120;
    }

    void led()
    {
        QFETCH(int, level);
        QFETCH(int, green);
        QFETCH(int, yellow);
        QFETCH(int, red);
        build(Store::K32);
        // Both sides first get 100, so an ignored level has a known state to keep.
        view->SetLeftLedLevel(100);
        view->SetRightLedLevel(100);
        view->SetLeftLedLevel(level);
        QCOMPARE(ui->progressBar_L1->value(), green);
        QCOMPARE(ui->progressBar_L2->value(), yellow);
        QCOMPARE(ui->progressBar_L3->value(), red);
        view->SetRightLedLevel(level);
        QCOMPARE(ui->progressBar_R1->value(), green);
        QCOMPARE(ui->progressBar_R2->value(), yellow);
        QCOMPARE(ui->progressBar_R3->value(), red);
    }

    // UpdateVumeter with nothing selected must simply read nothing. After ST1 (item 33) and
    // AUX11/12 (item 49, outputTable[10]) are chosen, each meter takes the left or right meter
    // word of the matching record.
    void meters()
    {
        build(Store::K32);
        channelTable[33][ChannelWord::MeterLeft] = 40;
        channelTable[33][ChannelWord::MeterRight] = 50;
        outputTable[10][OutputWord::MeterLeft] = 60;
        outputTable[10][OutputWord::MeterRight] = 70;
        view->UpdateVumeter();  // nothing selected: nothing read
        view->SelectItem(33);
        view->SelectItem(49);
        view->UpdateVumeter();
        QCOMPARE(ui->vumeter_in_L->leftValue(), 40.0);
        QCOMPARE(ui->vumeter_in_R->leftValue(), 50.0);
        QCOMPARE(ui->vumeter_out_L->leftValue(), 60.0);
        QCOMPARE(ui->vumeter_out_R->leftValue(), 70.0);
    }

    // Every page hears a console change before the strips are reloaded.
    void echoRelayOrder()
    {
        build(Store::K32);
        channelTable[4][ChannelWord::Fader] = 30;
        channelTable[4][ChannelWord::Mute] = 0;
        view->SelectItem(4);
        view->SelectItem(51);
        channelTable[4][ChannelWord::Mute] = 127;
        channelTable[4][ChannelWord::Fader] = 222;
        QList<int> seen;
        QVector<int> args;
        connect(view.get(), &MainView::setSynchronized_sign, this,
                [&](int type, int item, int a, int b, int c, int d, int e) {
                    seen << ui->horizontalSlider_Input->value();
                    args = {type, item, a, b, c, d, e};
                });
        view->setSynchronized(ParamId::Fader, 4, 1, 2, 3, 4, 5);
        QCOMPARE(seen, QList<int>{30});  // the strip still showed the old value when the pages ran
        QCOMPARE(args, (QVector<int>{ParamId::Fader, 4, 1, 2, 3, 4, 5}));
        QCOMPARE(ui->horizontalSlider_Input->value(), 222);
        // Another item's mute change still reloads both strip looks.
        const QString before = ui->toolButton_Mute_Input->styleSheet();
        view->setSynchronized(ParamId::Mute, 9, 0);
        QVERIFY(ui->toolButton_Mute_Input->styleSheet() != before);
        QVERIFY(ui->toolButton_Mute_Input->styleSheet().contains("160, 51, 51"));
    }

    // With nothing selected the echo is only relayed, and the slider keeps its design value of 50.
    void echoBeforeSelectionOnlyRelays()
    {
        build(Store::K32);
        QSignalSpy relayed(view.get(), &MainView::setSynchronized_sign);
        view->setSynchronized(ParamId::Fader, 4, 0);
        QCOMPARE(relayed.count(), 1);
        QCOMPARE(ui->horizontalSlider_Input->value(), 50);
    }

    // A focused chooser matters because chooserWithFocusSelects shows that a focused chooser's
    // index change selects an item. Re-labelling must not be taken as such a choice.
    void languageChangeKeepsSelection_data()
    {
        QTest::addColumn<bool>("focused");
        QTest::newRow("chooser without focus") << false;
        QTest::newRow("chooser with focus") << true;
    }

    // Retranslation refills the choosers and title but keeps both items, the active side, the
    // rows, the page and the labels, and it sends no frame.
    void languageChangeKeepsSelection()
    {
        QFETCH(bool, focused);
        build(Store::K32);
        view->SelectItem(35);
        view->SelectItem(49);
        if (focused) {
            // The window is shown and activated because a hidden or inactive window does not take
            // keyboard focus.
            view->show();
            QApplication::setActiveWindow(view.get());
            ui->comboBox_INCH->setFocus();
            QVERIFY2(ui->comboBox_INCH->hasFocus(), "the chooser takes the keyboard focus");
        }
        QSignalSpy spy(view.get(), &MainView::CommunicationWrite);
        retranslate(view.get());
        QCOMPARE(view->inputItem(), 35);
        QCOMPARE(view->outputItem(), 49);
        QCOMPARE(selectedItem, 49);
        QVERIFY(!view->inputSideActive());
        QCOMPARE(ui->comboBox_INCH->currentIndex(), 35);
        QCOMPARE(ui->comboBox_OUTCH->currentIndex(), 11);
        QCOMPARE(ui->label_title->text(), QString("辅助输出11/12"));
        QCOMPARE(view->currentPage(), view->page(MainView::AuxPage));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(ui->toolButton_Reset->text(), QString("重置"));
        QCOMPARE(ui->horizontalSlider_Output->toolTip(), QString("已混合到主输出"));
    }

    // With the program's English catalogue installed, the page re-labels itself.
    void englishCatalogue()
    {
        StoreFixture::reset(Store::K24);
        AllData::loadConsoleDefaults();
        view = std::make_unique<MainView>();
        ui = view->form();
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/translations/en.qm")));
        QCoreApplication::installTranslator(&english);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // On K24, item 38 is AUX11/12 (output row 8), item 26 is ST2 and item 40 is MAIN. Input
        // rows 24, 25 and 27 are the digital input, ST1 and FX1.
        view->SelectItem(38);
        QCOMPARE(ui->label_title->text(), QString("AUX11/12"));
        QCOMPARE(ui->comboBox_INCH->itemText(0), QString("CH1"));
        QCOMPARE(ui->comboBox_INCH->itemText(24), QString("DIGITAL"));
        QCOMPARE(ui->comboBox_INCH->itemText(25), QString("ST1"));
        QCOMPARE(ui->comboBox_INCH->itemText(27), QString("Fx1"));
        QCOMPARE(ui->comboBox_OUTCH->itemText(0), QString("Main"));
        QCOMPARE(ui->comboBox_OUTCH->itemText(5), QString("AUX5/6"));
        QCOMPARE(ui->comboBox_OUTCH->itemText(9), QString("AUX13/14"));
        QCOMPARE(ui->toolButton_Reset->text(), QString("RESET"));
        QCOMPARE(ui->toolButton_Input_enter->text(), QString("ENTER"));
        QCOMPARE(ui->toolButton_Mute_Output->text(), QString("MUTE"));
        QCOMPARE(ui->toolButton_PFL_Input->text(), QString("PFL"));
        QCOMPARE(ui->horizontalSlider_Output->toolTip(), QString("Mixed to the main output"));
        view->SelectItem(26);
        QCOMPARE(ui->label_title->text(), QString("ST2"));
        view->SelectItem(40);
        QCOMPARE(ui->label_title->text(), QString("MAIN"));
        // Removing the catalogue returns the application to the base language before the next test
        // builds its view.
        QCoreApplication::removeTranslator(&english);
        view.reset();
    }

    // With the input chooser focused, changing its row selects that item as if picked by the user:
    // the title, fader (240 from the store) and page follow, and still no frame is sent.
    void chooserWithFocusSelects()
    {
        build(Store::K32);
        view->SelectItem(51);
        view->show();
        QApplication::setActiveWindow(view.get());
        ui->comboBox_INCH->setFocus();
        QVERIFY2(ui->comboBox_INCH->hasFocus(), "the chooser takes the keyboard focus");
        channelTable[5][ChannelWord::Fader] = 240;
        QSignalSpy spy(view.get(), &MainView::CommunicationWrite);
        ui->comboBox_INCH->setCurrentIndex(5);
        QCOMPARE(view->inputItem(), 5);
        QCOMPARE(selectedItem, 5);
        QVERIFY(view->inputSideActive());
        QCOMPARE(ui->label_title->text(), QString("通道6"));
        QCOMPARE(ui->horizontalSlider_Input->value(), 240);
        QCOMPARE(spy.count(), 0);  // choosing sends no fader message
        QCOMPARE(view->currentPage(), view->page(MainView::MonoPage));
    }

    // The enter buttons switch the active side back to the remembered item without changing it:
    // input item 3, then output item 40. The home button only emits enterSelectWindow.
    void enterButtons()
    {
        build(Store::K32);
        view->SelectItem(3);
        view->SelectItem(40);
        ui->toolButton_Input_enter->click();
        QCOMPARE(selectedItem, 3);
        QVERIFY(view->inputSideActive());
        QCOMPARE(view->currentPage(), view->page(MainView::MonoPage));
        QCOMPARE(ui->label_title->text(), QString("通道4"));
        ui->toolButton_Output_enter->click();
        QCOMPARE(selectedItem, 40);
        QCOMPARE(view->currentPage(), view->page(MainView::AuxPage));
        QSignalSpy home(view.get(), &MainView::enterSelectWindow);
        ui->pushButton_home->click();
        QCOMPARE(home.count(), 1);
    }

    // Only the page in view draws on the shared chart.
    void hiddenPageLeavesChartAlone()
    {
        build(Store::K32);
        view->resize(958, 656);
        // Gains are stored as 120 + 10 per dB, so 150 gives (150 − 120) / 10 = +3 dB.
        channelTable[0][ChannelWord::EqGain] = 150;  // +3 dB
        view->SelectItem(0);
        QCOMPARE(view->chart()->params().gain[0], 3.0f);
        view->SelectItem(51);  // MAIN page in view: the chart shows MAIN's curve
        const float mainGain = view->chart()->params().gain[0];
        channelTable[0][ChannelWord::EqGain] = 60;
        // Refreshing item 0's curve while MAIN is in view must not redraw the chart; it keeps
        // MAIN's first gain.
        view->RefreshCurve(0);
        QCOMPARE(view->chart()->params().gain[0], mainGain);
        // Chart edits while MAIN is active do not reach the input page.
        GEQ_Param p;
        p.gainDb = -6.0f;
        p.q = 1.0f;
        p.bandAndFreq = GEQ_Param::pack(0, 100);
        view->chart()->setSelectedBand(0);
        QSignalSpy spy(view.get(), &MainView::CommunicationWrite);
        // A chart edit while MAIN is shown must not be written into channel 0's record.
        emit view->chart()->valueChange(p);
        QCOMPARE(channelTable[0][ChannelWord::EqGain], 60);
        // Whatever is sent is MAIN's own band edit, never the input's.
        for (const QList<QVariant> &args : spy)
            QCOMPARE(uint8_t(args.at(1).toByteArray().at(Frame::PayloadOffset + 1)), uint8_t(51));
    }

    void resetRedrawsShownItem()
    {
        build(Store::K32);
        view->resize(958, 656);
        // The offset + 1 is the second band: (200 − 120) / 10 = +8 dB.
        channelTable[2][ChannelWord::EqGain + 1] = 200;  // +8 dB on band 2
        view->SelectItem(2);
        QCOMPARE(view->chart()->params().gain[1], 8.0f);
        // The reset redraws the shown item's curve at once: gain back to 0 dB and frequency to its
        // default of 155 for that band.
        ui->toolButton_Reset->click();
        QCOMPARE(view->chart()->params().gain[1], 0.0f);
        QCOMPARE(view->chart()->params().freq[1], 155.0f);
    }

    // The pages' frames and switches leave through the container.
    void relays()
    {
        build(Store::K32);
        QSignalSpy frames(view.get(), &MainView::CommunicationWrite);
        // Each page's CommunicationWrite signal is emitted by name, with a one-byte frame holding
        // the page kind. The view must re-emit each frame, in page order.
        for (int kind = 0; kind < MainView::PageCount; ++kind) {
            QWidget *p = view->page(MainView::PageKind(kind));
            QVERIFY(QMetaObject::invokeMethod(p, "CommunicationWrite", Q_ARG(QByteArray, QByteArray("c")),
                                              Q_ARG(QByteArray, QByteArray(1, char(kind)))));
        }
        QCOMPARE(frames.count(), int(MainView::PageCount));
        for (int kind = 0; kind < MainView::PageCount; ++kind)
            QCOMPARE(frames.at(kind).at(1).toByteArray(), QByteArray(1, char(kind)));

        QSignalSpy enabled(view.get(), &MainView::interfaceEnabled);
        // interfaceEnabled from any page is re-emitted with its value; the first one carries
        // false.
        QVERIFY(QMetaObject::invokeMethod(view->page(MainView::MonoPage), "interfaceEnabled", Q_ARG(bool, false)));
        QVERIFY(QMetaObject::invokeMethod(view->page(MainView::AuxPage), "interfaceEnabled", Q_ARG(bool, true)));
        QCOMPARE(enabled.count(), 2);
        QCOMPARE(enabled.at(0).at(0).toBool(), false);

        // Effect data arrived: the effects page reloads its blocks from the store.
        auto *fx = qobject_cast<EFF_View *>(view->page(MainView::FxPage));
        QVERIFY(fx);
        view->SelectItem(fx1Item);
        auto *timeDel = fx->findChild<QSlider *>(QStringLiteral("horizontalSlider_Reverb_TimeDel"));
        QVERIFY(timeDel);
        // The effects page's reverb time slider reads this byte of FX1's record. Emitting
        // FxModechange must reload it to 64 without sending a frame.
        Store::fxReturn(fx1Item)->byte(FxByte::DelayReverb + 10) = 64;
        frames.clear();
        emit view->FxModechange();
        QCOMPARE(timeDel->value(), 64);
        QCOMPARE(frames.count(), 0);
    }

    // The link-mode and download reports restyle the input page's link switch.
    void refreshLinkButton()
    {
        build(Store::K32);
        view->SelectItem(0);
        auto *link = view->page(MainView::MonoPage)->findChild<QToolButton *>("toolButton_Link");
        QVERIFY(link);
        const QString unlinked = link->styleSheet();
        // Partner words naming each other (0 and 1) restyle the link switch. Setting both back to
        // 100 restores the unlinked look exactly.
        channelTable[0][ChannelWord::LinkPartner] = 1;
        channelTable[1][ChannelWord::LinkPartner] = 0;
        view->RefreshLinkButton();
        QVERIFY(link->styleSheet() != unlinked);
        channelTable[0][ChannelWord::LinkPartner] = 100;
        channelTable[1][ChannelWord::LinkPartner] = 100;
        view->RefreshLinkButton();
        QCOMPARE(link->styleSheet(), unlinked);
    }

    void inputPagesLoadTheirItem_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("page");
        QTest::newRow("ST1") << 33 << int(MainView::StereoPage);
        QTest::newRow("ST2") << 34 << int(MainView::StereoPage);
        QTest::newRow("DIGITAL") << 32 << int(MainView::DigitalPage);
        QTest::newRow("FX3") << 37 << int(MainView::FxPage);
    }

    void inputPagesLoadTheirItem()
    {
        QFETCH(int, item);
        QFETCH(int, page);
        build(Store::K32);
        view->SelectItem(item);
        QWidget *p = view->page(MainView::PageKind(page));
        QCOMPARE(view->currentPage(), p);
        // -2 is neither a shown item nor the "nothing loaded" -1, so a page of neither type fails
        // the comparison.
        int shown = -2;
        if (auto *inputPage = qobject_cast<InputPageBase *>(p))
            shown = inputPage->shownItem();
        else if (auto *fx = qobject_cast<EFF_View *>(p))
            shown = fx->shownItem();
        QCOMPARE(shown, item);
    }

    void rtaAndFxModeRelay()
    {
        build(Store::K32);
        view->SelectItem(7);
        QSignalSpy spy(view.get(), &MainView::CommunicationWrite);
        // The RTA slot is called by name. It must set rtaFlag to 127, send 0xF9 followed by the
        // flag, and style the button as AllData::setToggleStyle does for 127 on a spare button.
        QMetaObject::invokeMethod(view.get(), "on_toolButton_RTA_clicked");
        QCOMPARE(rtaFlag, 127);
        QCOMPARE(sentPayloads(spy), QList<QByteArray>{bytes({0xF9, 127})});
        QCOMPARE(ui->toolButton_RTA->styleSheet(),
                 [] { QToolButton b; AllData::setToggleStyle(127, &b); return b.styleSheet(); }());
    }
};

// MainView is a widget, so the test runs under a widget application.
QTEST_MAIN(TestMainView)
#include "tst_mainview.moc"
