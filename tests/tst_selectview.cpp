// The channel overview page: strips per model, edits (store, partner, look,
// exact payload), the console's reports, meters, link frames, level bars
// and captions in both languages.
#include "K_selectview.h"
#include "alldata.h"
#include "buildcodes.h"
#include "dslider.h"
#include "overviewtesting.h"
#include "selectsheets.h"
#include "storefixture.h"
#include "uiservices.h"
#include "vumeter2.h"

#define SELECTVIEW_FORM_HEADER "ui_selectview.h"
#include SELECTVIEW_FORM_HEADER

#include <QTemporaryDir>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

namespace {

using namespace OverviewTesting;

// Writes each channel's link word to name the other, so the pair is linked whichever strip is
// operated or reported. Callers pass items that exist in the current model's channel table.
void link(int a, int b)
{
    (*Store::channel(a))[ChannelWord::LinkPartner] = b;
    (*Store::channel(b))[ChannelWord::LinkPartner] = a;
}

// Every link word of the console set to "not linked", as after a download.
void unlinkAll()
{
    // The bound is inclusive, so every channel item up to lastChannelItem gets the same unlinked
    // word, including the stereo and digital items after the monos.
    for (int item = 0; item <= Store::lastChannelItem(); ++item)
        (*Store::channel(item))[ChannelWord::LinkPartner] = 100;
}

// The console overview on a model with every link cleared, and what it tells
// the other pages.
struct Fixture : OverviewHost<K_SelectView> {
    // Records each Synchronized_sign emission with its seven int arguments. It is built after the
    // page, so anything emitted while the page is constructed is never counted. The constructor's
    // RefreshAll does run after it, which lets tests assert that a refresh tells nothing.
    QSignalSpy told;

    // The factory runs inside the base constructor, so the store is reset to the model and its
    // links cleared before K_SelectView reads it. The host is sized 1264x653 for the tests that
    // show it.
    explicit Fixture(int model)
        : OverviewHost(
              [model](QWidget *host) {
                  // The reset must come before unlinkAll, because it rebuilds the tables that
                  // unlinkAll then overwrites.
                  StoreFixture::reset(model);
                  unlinkAll();
                  return new K_SelectView(host);
              },
              QSize(1264, 653)),
          told(page, SIGNAL(Synchronized_sign(int, int, int, int, int, int, int)))
    {
        // Loads every widget from the freshly reset store. The frame and told spies are already
        // attached at this point, so tests can check that this refresh sent nothing.
        page->RefreshAll();
    }

    // The check of each frame acknowledges that frame's own sequence byte.
    bool checksMatch() const
    {
        // Each captured frame holds the check in argument 0 and the sequence bytes in argument 1.
        // An empty frame list returns true.
        for (const QList<QVariant> &args : frames)
            if (args.at(0).toByteArray() != AllData::buildAckCheck(args.at(1).toByteArray()))
                return false;
        return true;
    }
    // Converts the arguments of the i-th told emission to ints in order, so one QCOMPARE against a
    // seven-element list checks the whole signal. i must be below told.count().
    QList<int> toldArgs(int i) const
    {
        QList<int> a;
        for (const QVariant &v : told.at(i))
            a << v.toInt();
        return a;
    }
};

}  // namespace

// Each *_data slot feeds rows to the slot of the same name. Every test builds its own Fixture, so
// the page and spies start fresh each time.
class TestSelectView : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this after every test function, restoring the global store tables to K32 so
    // values written by one test do not reach the next.
    void cleanup() { StoreFixture::reset(Store::K32); }

    // The rows come from addModels and are read back through QFETCH as the int column "model".
    void stripsPerModel_data() { addModels(); }
    void stripsPerModel();
    void enterAndFaderIds_data() { addModels(); }
    void enterAndFaderIds();
    void busSelection();

    void linkedMute();
    void partnerMustBeAnotherMono_data();
    void partnerMustBeAnotherMono();
    void switchToggles();
    void phantomAsksFirst();
    void linkedFader();
    void payloads_data();
    void payloads();
    void dcaEdits();
    void nothingActsDuringRefresh();

    void echoes();
    void echoFollowsOnlyValidPartners();
    void faderEchoWritesNothingBack();
    void readyAfterEveryReport_data();
    void readyAfterEveryReport();

    void meters_data() { addModels(); }
    void meters();
    void levelBars_data();
    void levelBars();
    void linkIndicators();
    void captions_data();
    void captions();
    void picture();
};

// ---- Strips per model ----------------------------------------------------------------

void TestSelectView::stripsPerModel()
{
    QFETCH(int, model);
    Fixture f(model);
    // Each link frame stands for one pair of mono inputs. With 24 monos, for example, pairs is 12,
    // so frames 0 to 11 are shown and 12 to 15 are hidden.
    const int pairs = Store::monoCount() / 2;
    for (int k = 0; k < 16; ++k)
        QCOMPARE(f.ui->link[k].frame->isHidden(), k >= pairs);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(f.ui->fx[i].frame->isHidden(), i >= Store::fxCount());
    for (int d = 0; d < 8; ++d)
        QVERIFY(!f.ui->dca[d].frame->isHidden());
    // MAIN shown with its selector lit, and nothing sent by building or refreshing.
    QCOMPARE(f.ui->stackedWidget->currentWidget()->objectName(), QStringLiteral("page_MAIN"));
    // sheet reads a widget's style sheet by object name. A lit selector carries SelectorMarked,
    // and unlit selectors carry an empty sheet, as busSelection checks.
    QCOMPARE(f.sheet("toolButton_MAIN_S"), QLatin1String(SelectSheet::SelectorMarked));
    QCOMPARE(f.page->shownBus(), 12);
    QCOMPARE(f.frames.count(), 0);
    QCOMPARE(f.told.count(), 0);
}

void TestSelectView::enterAndFaderIds()
{
    QFETCH(int, model);
    Fixture f(model);
    // The expected ids follow the strip order of the page: monos, digital, ST1, ST2, the model's
    // FX returns, its aux buses, MAIN, then the eight DCAs. The enter buttons below are clicked in
    // the same order.
    QList<int> expected, got;
    for (int m = 0; m < Store::monoCount(); ++m)
        expected << m;
    for (int item : {digitalItem, stereo1Item, stereo2Item})
        expected << item;
    for (int i = 0; i < Store::fxCount(); ++i)
        expected << fx1Item + i;
    for (int bus = 0; bus < Store::auxCount(); ++bus)
        expected << Store::firstAuxItem() + bus;
    expected << mainItem;
    for (int d = 0; d < 8; ++d)
        expected << dcaItem[d];

    QList<QToolButton *> enters;
    for (int m = 0; m < Store::monoCount(); ++m)
        enters << f.ui->mono[m].enter;
    enters << f.ui->digital.enter << f.ui->stereo[0].enter << f.ui->stereo[1].enter;
    for (int i = 0; i < Store::fxCount(); ++i)
        enters << f.ui->fx[i].enter;
    for (int bus = 0; bus < Store::auxCount(); ++bus)
        enters << f.ui->bus(bus)->enter;
    enters << f.ui->bus(12)->enter;
    for (int d = 0; d < 8; ++d)
        enters << f.ui->dca[d].enter;
    for (QToolButton *b : enters)
        b->click();
    // entered collects one emission per click, and argument 0 is the item id the clicked strip
    // announces.
    for (const QList<QVariant> &args : f.entered)
        got << args.at(0).toInt();
    QCOMPARE(got, expected);

    // Every output fader sends its own item; pages the model lacks send nothing.
    for (int bus = 0; bus < 12; ++bus) {
        f.frames.clear();
        f.ui->bus(bus)->fader->setValue(77 + bus);
        if (bus < Store::auxCount()) {
            QCOMPARE(f.payloads(), QList<QByteArray>({bytes({ParamId::Fader, Store::firstAuxItem() + bus, 77 + bus})}));
            QCOMPARE(Store::output(Store::firstAuxItem() + bus)->get(OutputWord::Fader), 77 + bus);
        } else {
            QCOMPARE(f.frames.count(), 0);
        }
    }
    f.frames.clear();
    // Faders 0 to 7 are set to 10 to 17. Eight separate frames are expected, in DCA order, each
    // naming its own dcaItem.
    for (int d = 0; d < 8; ++d)
        f.ui->dca[d].fader->setValue(10 + d);
    QCOMPARE(f.frames.count(), 8);
    for (int d = 0; d < 8; ++d)
        QCOMPARE(f.payloads()[d], bytes({ParamId::Fader, dcaItem[d], 10 + d}));
    QVERIFY(f.checksMatch());
}

void TestSelectView::busSelection()
{
    Fixture f(Store::K24);
    (*Store::output(Store::firstAuxItem() + 4))[OutputWord::Fader] = 190;
    f.ui->selector(4)->click();  // AUX5
    QCOMPARE(f.ui->stackedWidget->currentWidget(), f.ui->bus(4)->page);
    QCOMPARE(f.ui->bus(4)->fader->value(), 190);
    QCOMPARE(f.ui->bus(4)->level->text(), AllData::levelText(190));
    QCOMPARE(f.ui->selector(4)->styleSheet(), QLatin1String(SelectSheet::SelectorMarked));
    QCOMPARE(f.ui->selector(12)->styleSheet(), QString());
    QCOMPARE(f.frames.count(), 0);  // selecting a page sends no fader
    // K24 has no AUXA to AUXC: their ids change nothing, not even the highlight.
    f.page->all_Button_allOut_slot(10);
    f.page->all_Button_allOut_slot(13);
    f.page->all_Button_allOut_slot(-1);
    QCOMPARE(f.page->shownBus(), 4);
    QCOMPARE(f.ui->selector(4)->styleSheet(), QLatin1String(SelectSheet::SelectorMarked));
    // A refresh ends on the remembered bus with its selector lit.
    (*Store::output(Store::firstAuxItem() + 4))[OutputWord::Fader] = 20;
    f.page->RefreshAll();
    QCOMPARE(f.ui->stackedWidget->currentWidget(), f.ui->bus(4)->page);
    QCOMPARE(f.ui->bus(4)->fader->value(), 20);
    QCOMPARE(f.ui->selector(4)->styleSheet(), QLatin1String(SelectSheet::SelectorMarked));
    QCOMPARE(f.frames.count(), 0);
}

// ---- Edits --------------------------------------------------------------------------------

void TestSelectView::linkedMute()
{
    Fixture f(Store::K32);
    // After link(0, 1), one mute click must still produce a single frame naming only item 0. The
    // partner's record and sheet change locally, but no frame is sent for it.
    link(0, 1);
    f.ui->mono[0].mute->click();
    QCOMPARE(f.payloads(), QList<QByteArray>({bytes({0x02, 0x00, 0x7F})}));
    QVERIFY(f.checksMatch());
    QCOMPARE(Store::channel(0)->get(ChannelWord::Mute), 127);
    QCOMPARE(Store::channel(1)->get(ChannelWord::Mute), 127);
    QCOMPARE(f.sheet("toolButton_mute_CH1"), MuteOn);
    QCOMPARE(f.sheet("toolButton_mute_CH2"), MuteOn);
    // PFL follows the partner the same way, still one frame.
    f.frames.clear();
    // The click is on CH2 this time, so the link is followed from either side, and the frame names
    // item 1.
    f.ui->mono[1].pfl->click();
    QCOMPARE(f.payloads(), QList<QByteArray>({bytes({0x03, 0x01, 0x7F})}));
    QCOMPARE(f.sheet("toolButton_PFL_CH1"), PflOn);
    QCOMPARE(Store::channel(0)->get(ChannelWord::Pfl), 127);
}

void TestSelectView::partnerMustBeAnotherMono_data()
{
    // The rows give link words that name the operated channel itself, a non-mono item, values
    // outside the channel table, or a mono index the model has no strip for.
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("partner");
    QTest::newRow("itself") << int(Store::K32) << 4;
    QTest::newRow("digital input") << int(Store::K32) << 32;
    QTest::newRow("beyond the items") << int(Store::K32) << 250;
    QTest::newRow("negative") << int(Store::K32) << -3;
    QTest::newRow("K20 mono 16 is the digital input") << int(Store::K20) << 16;
    QTest::newRow("K24 hidden mono strip") << int(Store::K24) << 28;
}

// A link word that names no other mono input of the model is not followed:
// the operated channel changes and is sent, nothing else is written.
void TestSelectView::partnerMustBeAnotherMono()
{
    QFETCH(int, model);
    QFETCH(int, partner);
    Fixture f(model);
    (*Store::channel(4))[ChannelWord::LinkPartner] = partner;
    // This is a snapshot of the whole channel table as raw bytes. It is compared after the edits
    // with CH5's record put back, so any write to another record shows up as a mismatch.
    const QByteArray before(reinterpret_cast<const char *>(channelTable), sizeof channelTable);
    f.ui->mono[4].mute->click();
    f.ui->mono[4].pfl->click();
    f.ui->mono[4].fader->setValue(222);
    f.ui->mono[4].phantom->click();
    // Four frames means each of the four edits went out, including the phantom click past its
    // prompt.
    QCOMPARE(f.frames.count(), 4);
    QByteArray after(reinterpret_cast<const char *>(channelTable), sizeof channelTable);
    for (int w : {ChannelWord::Mute, ChannelWord::Pfl, ChannelWord::Fader, ChannelWord::Phantom})
        QVERIFY((*Store::channel(4))[w] != 0);
    // Only CH5's record changed.
    const int recordSize = sizeof(ChannelRecord);
    // Record i starts at i * sizeof(ChannelRecord). Copying the old CH5 bytes into after leaves
    // only the other records to compare.
    after.replace(4 * recordSize, recordSize, before.mid(4 * recordSize, recordSize));
    QCOMPARE(after, before);
    // The console's reports for CH5 must not follow the bad partner either. The same comparison is
    // repeated after them.
    f.page->setSynchronized(ParamId::Mute, 4, 0);
    f.page->setSynchronized(ParamId::Phantom, 4, 0);
    after = QByteArray(reinterpret_cast<const char *>(channelTable), sizeof channelTable);
    after.replace(4 * recordSize, recordSize, before.mid(4 * recordSize, recordSize));
    QCOMPARE(after, before);
}

void TestSelectView::switchToggles()
{
    Fixture f(Store::K32);
    // Two clicks on MAIN's mute turn it on and then off. On K32 the frames name item 51 with 127
    // and then 0.
    f.ui->bus(12)->mute->click();
    f.ui->bus(12)->mute->click();
    (*Store::fxReturn(fx1Item + 1))[FxWord::Pfl] = 5;  // not 0: counts as on
    // Because the stored word was treated as on, this click turns it off and sends 0 for FX2's
    // item.
    f.ui->fx[1].pfl->click();
    f.ui->digital.mute->click();
    QCOMPARE(f.payloads(), QList<QByteArray>({bytes({0x02, 51, 127}), bytes({0x02, 51, 0}), bytes({0x03, 36, 0}),
                                              bytes({0x02, 32, 127})}));
    QCOMPARE(f.sheet("toolButton_mute_Main"), Off);
    QCOMPARE(f.sheet("toolButton_PFL_EFF2"), Off);
    QCOMPARE(f.sheet("toolButton_mute_digital"), MuteOn);
}

void TestSelectView::phantomAsksFirst()
{
    Fixture f(Store::K32);
    link(2, 3);
    const QString before = f.sheet("toolButton_48V_CH3");
    // questionAnswer is what the fake services return to the question box. No means the click is
    // abandoned before anything is stored, sent or restyled.
    f.services.questionAnswer = QMessageBox::No;
    f.ui->mono[2].phantom->click();
    // Exactly one box was shown, a Question with Yes and No buttons.
    QCOMPARE(f.services.texts(), QStringList({u("正在操作48V？")}));
    QCOMPARE(f.services.boxes[0].kind, UiServices::Question);
    QCOMPARE(f.services.boxes[0].buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(f.frames.count(), 0);
    QCOMPARE(Store::channel(2)->get(ChannelWord::Phantom), 0);
    QCOMPARE(f.sheet("toolButton_48V_CH3"), before);

    f.services.questionAnswer = QMessageBox::Yes;
    // With Yes, one frame names item 2 only, and the linked CH4 gets the store write and the lit
    // sheet along with CH3.
    f.ui->mono[2].phantom->click();
    QCOMPARE(f.payloads(), QList<QByteArray>({bytes({0x16, 2, 127})}));
    QCOMPARE(Store::channel(3)->get(ChannelWord::Phantom), 127);
    QCOMPARE(f.sheet("toolButton_48V_CH3"), QLatin1String(SelectSheet::PhantomOn));
    QCOMPARE(f.sheet("toolButton_48V_CH4"), QLatin1String(SelectSheet::PhantomOn));
}

void TestSelectView::linkedFader()
{
    Fixture f(Store::K32);
    link(4, 5);
    // The linked strip's fader, stored level and level caption all follow, but still only item 4
    // is sent. isReady stays true afterwards, so the next edit is not held back.
    f.ui->mono[4].fader->setValue(200);
    QCOMPARE(f.payloads(), QList<QByteArray>({bytes({0x01, 4, 200})}));
    QCOMPARE(f.ui->mono[5].fader->value(), 200);
    QCOMPARE(Store::channel(5)->get(ChannelWord::Fader), 200);
    QCOMPARE(f.ui->mono[5].level->text(), AllData::levelText(200));
    QCOMPARE(f.ui->mono[4].level->text(), AllData::levelText(200));
    QVERIFY(f.page->isReady());
}

void TestSelectView::payloads_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("control");
    // A negative value marks a row whose control is a button to click. Otherwise it is the slider
    // value to set.
    QTest::addColumn<int>("value");  // slider value; -1 for a click
    QTest::addColumn<QByteArray>("payload");
    QTest::newRow("MAIN pan") << int(Store::K32) << "horizontalSlider_MAIN_Pan" << 150 << bytes({0x10, 0x33, 150});
    // In the assign rows the third byte is 0 for an L button and 1 for an R button, as ST2 R and
    // AUX9 R show, and the last byte is 127.
    QTest::newRow("digital L") << int(Store::K32) << "toolButton_DIGITAL_L" << -1 << bytes({0x12, 0x20, 0, 127});
    QTest::newRow("ST2 R") << int(Store::K24) << "toolButton_ST2_R" << -1 << bytes({0x12, 26, 1, 127});
    QTest::newRow("CH7 pan") << int(Store::K20) << "horizontalSlider_CH7_Pan" << 20 << bytes({0x10, 6, 20});
    QTest::newRow("ST1 pan") << int(Store::K32) << "horizontalSlider_ST1_Pan" << 1 << bytes({0x10, 33, 1});
    QTest::newRow("AUX3 L") << int(Store::K32) << "toolButton_AUX3_L" << -1 << bytes({0x12, 41, 0, 127});
    QTest::newRow("K24 AUX9 R") << int(Store::K24) << "toolButton_AUX9_R" << -1 << bytes({0x12, 39, 1, 127});
    QTest::newRow("FX1 fader") << int(Store::K20) << "horizontalSlider_EFF1" << 250 << bytes({0x01, 19, 250});
    QTest::newRow("K20 DCA3 fader") << int(Store::K20) << "horizontalSlider_DCA3" << 99 << bytes({0x01, 0x25, 99});
}

void TestSelectView::payloads()
{
    QFETCH(int, model);
    QFETCH(QString, control);
    QFETCH(int, value);
    QFETCH(QByteArray, payload);
    Fixture f(model);
    // The control is looked up by object name from the form, so the same row can name a button or
    // a slider.
    if (value < 0)
        f.get<QToolButton>(control)->click();
    else
        f.get<DSlider>(control)->setValue(value);
    // Exactly one payload is expected per edit, and its check must acknowledge its own sequence.
    QCOMPARE(f.payloads(), QList<QByteArray>({payload}));
    QVERIFY(f.checksMatch());
}

void TestSelectView::dcaEdits()
{
    {
        Fixture f(Store::K20);
        f.ui->dca[2].fader->setValue(99);
        // dcaTable is indexed by group, so DCA3 is index 2. The told item 37 matches the item in
        // the K20 DCA3 payload row, 0x25.
        QCOMPARE(int(dcaTable[2].fader()), 99);
        QCOMPARE(f.ui->dca[2].level->text(), AllData::levelText(99));
        QCOMPARE(f.told.count(), 1);
        // A fader edit tells first argument 1 and a mute tells 2, with the item in the second
        // argument and zeros after it.
        QCOMPARE(f.toldArgs(0), QList<int>({1, 37, 0, 0, 0, 0, 0}));
        f.ui->dca[2].mute->click();
        QCOMPARE(f.toldArgs(1), QList<int>({2, 37, 0, 0, 0, 0, 0}));
        QCOMPARE(f.payloads().last(), bytes({0x02, 37, 127}));
    }
    {
        Fixture f(Store::K24);
        // Every byte of DCA1 is set to 127 first, so the clear must pick out only the membership
        // bytes.
        for (int b = 0; b < DcaByte::Count; ++b)
            dcaTable[0].b[b] = 127;
        f.ui->dca[0].clear->click();
        // The clear is one frame. Its second byte is DCA1's item 0x2A, and DCA8's frame below
        // carries 49, which is 42 + 7.
        QCOMPARE(f.payloads(), QList<QByteArray>({bytes({0x2A, 0x2A, 0x64})}));
        QVERIFY(f.checksMatch());
        // Membership for items 0 to 40 is zeroed. Item 41, the mute and the fader keep 127, so the
        // clear touches membership only.
        for (int item = 0; item <= 40; ++item)
            QCOMPARE(int(dcaTable[0].member(item)), 0);
        QCOMPARE(int(dcaTable[0].member(41)), 127);  // past MAIN
        QCOMPARE(int(dcaTable[0].mute()), 127);
        QCOMPARE(int(dcaTable[0].fader()), 127);
        // The DCA dialog takes the group's index, as in the console's report.
        QCOMPARE(f.toldArgs(0), QList<int>({42, 0, 100, 0, 0, 0, 0}));
        f.ui->dca[7].clear->click();
        QCOMPARE(f.toldArgs(1), QList<int>({42, 7, 100, 0, 0, 0, 0}));
        QCOMPARE(f.payloads().last(), bytes({0x2A, 49, 0x64}));
    }
}

// Every widget set from the store during a refresh moves its control, but
// no slot stores or sends anything meanwhile.
void TestSelectView::nothingActsDuringRefresh()
{
    Fixture f(Store::K32);
    // Every channel gets its own fader and pan, so each widget can be traced to its record. Item
    // 31 should show fader 41 and pan 149.
    for (int item = 0; item <= Store::lastChannelItem(); ++item) {
        ChannelRecord &r = *Store::channel(item);
        r[ChannelWord::Fader] = 10 + item;
        r[ChannelWord::Pan] = 180 - item;
    }
    // Index 12 of the output table is MAIN's record. It gets pan 11, which bus(12)'s pan slider
    // must show.
    for (int i = 0; i < 13; ++i)
        outputTable[i][OutputWord::Fader] = 30 + i;
    outputTable[12][OutputWord::Pan] = 11;
    for (int d = 0; d < 8; ++d)
        dcaTable[d].fader() = uint8_t(60 + d);
    const QByteArray before(reinterpret_cast<const char *>(channelTable), sizeof channelTable);
    f.page->RefreshAll();
    QCOMPARE(f.frames.count(), 0);
    QCOMPARE(f.told.count(), 0);
    // The channel table is unchanged byte for byte, so no slot wrote back while the widgets moved.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(channelTable), sizeof channelTable), before);
    QCOMPARE(f.ui->mono[31].fader->value(), 41);
    QCOMPARE(f.ui->mono[31].panLabel->text(), AllData::panText(149));
    QCOMPARE(f.ui->bus(12)->pan->value(), 11);
    QCOMPARE(f.ui->dca[7].fader->value(), 67);
    // isReady is true again once the refresh ends, so later user edits are sent.
    QVERIFY(f.page->isReady());
}

// ---- The console's reports ------------------------------------------------------------------

void TestSelectView::echoes()
{
    Fixture f(Store::K32);
    link(4, 5);
    (*Store::channel(4))[ChannelWord::Mute] = 127;
    // A mute report for a linked channel lights both strips and copies the value into the
    // partner's record without sending anything.
    f.page->setSynchronized(ParamId::Mute, 4, 0);
    QCOMPARE(f.sheet("toolButton_mute_CH5"), MuteOn);
    QCOMPARE(f.sheet("toolButton_mute_CH6"), MuteOn);
    QCOMPARE(Store::channel(5)->get(ChannelWord::Mute), 127);

    const QString auxPfl = f.sheet("toolButton_PFL_AUX1");
    const QString mainMute = f.sheet("toolButton_mute_Main");
    (*Store::output(mainItem))[OutputWord::Pfl] = 127;
    (*Store::output(mainItem))[OutputWord::Mute] = 127;  // reported apart, not with the PFL
    f.page->setSynchronized(ParamId::Pfl, mainItem, 0);
    QCOMPARE(f.sheet("toolButton_PFL_Main"), PflOn);
    QCOMPARE(f.sheet("toolButton_PFL_AUX1"), auxPfl);
    QCOMPARE(f.sheet("toolButton_mute_Main"), mainMute);

    (*Store::output(Store::firstAuxItem() + 2))[OutputWord::ToRight] = 127;
    // For a main-assign report, the third argument 1 picks the R side: R turns on and L shows off.
    f.page->setSynchronized(ParamId::MainAssign, Store::firstAuxItem() + 2, 1);
    QCOMPARE(f.sheet("toolButton_AUX3_R"), QLatin1String(SelectSheet::SendOn));
    QCOMPARE(f.sheet("toolButton_AUX3_L"), QLatin1String(SelectSheet::SendOff));

    (*Store::channel(stereo1Item))[ChannelWord::Pan] = 40;
    f.page->setSynchronized(ParamId::Pan, stereo1Item, 0);
    QCOMPARE(f.ui->stereo[0].pan->value(), 40);
    QCOMPARE(f.ui->stereo[0].panLabel->text(), AllData::panText(40));

    (*Store::channel(5))[ChannelWord::Phantom] = 127;
    // The report is for CH6, and the write reaches CH5's record, so echoes follow the link from
    // either end.
    f.page->setSynchronized(ParamId::Phantom, 5, 0);
    QCOMPARE(Store::channel(4)->get(ChannelWord::Phantom), 127);
    QCOMPARE(f.sheet("toolButton_48V_CH5"), QLatin1String(SelectSheet::PhantomOn));

    dcaTable[3].mute() = 127;
    // DCA reports are addressed by the group's item from dcaItem, not by its index.
    f.page->setSynchronized(ParamId::Mute, dcaItem[3], 0);
    QCOMPARE(f.sheet("toolButton_mute_DCA4"), MuteOn);
    QCOMPARE(f.frames.count(), 0);
}

// Reports for items the page has no strip for (a K20 hidden mono, FX3,
// beyond the tables) change nothing and read no record the model lacks.
void TestSelectView::echoFollowsOnlyValidPartners()
{
    Fixture f(Store::K20);
    (*Store::channel(2))[ChannelWord::LinkPartner] = 17;  // ST1's item on K20
    (*Store::channel(2))[ChannelWord::Mute] = 127;
    // On K20, item 17 is ST1, not a mono, so the partner's mute stays 0 while CH3 itself is lit.
    f.page->setSynchronized(ParamId::Mute, 2, 0);
    QCOMPARE(Store::channel(17)->get(ChannelWord::Mute), 0);
    QCOMPARE(f.sheet("toolButton_mute_CH3"), MuteOn);
    // Every pairing of these items and types is reported with third argument 7. The hidden CH20's
    // sheet must not change and nothing may be sent.
    const QString hidden = f.sheet("toolButton_mute_CH20");
    for (int item : {20, 21 + 12, 300, -5})
        for (int type : {1, 2, 3, 16, 18, 22})
            f.page->setSynchronized(type, item, 7);
    QCOMPARE(f.sheet("toolButton_mute_CH20"), hidden);
    QCOMPARE(f.frames.count(), 0);
}

// The fader report shows the stored levels and writes none back: a stored
// level above the fader's range stays in the store.
void TestSelectView::faderEchoWritesNothingBack()
{
    Fixture f(Store::K32);
    (*Store::channel(3))[ChannelWord::Fader] = 300;
    (*Store::channel(4))[ChannelWord::Fader] = 120;
    outputTable[12][OutputWord::Fader] = 190;
    dcaTable[5].fader() = 33;
    // One fader report for item 4 also reloads CH4, MAIN and DCA6. The stored 300 shows as 250 on
    // CH4's slider but stays 300 in the store.
    f.page->setSynchronized(ParamId::Fader, 4, 0);
    QCOMPARE(Store::channel(3)->get(ChannelWord::Fader), 300);
    QCOMPARE(f.ui->mono[3].fader->value(), 250);
    QCOMPARE(f.ui->mono[4].fader->value(), 120);
    QCOMPARE(f.ui->mono[4].level->text(), AllData::levelText(120));
    QCOMPARE(f.ui->bus(12)->fader->value(), 190);
    QCOMPARE(f.ui->dca[5].fader->value(), 33);
    QCOMPARE(f.frames.count(), 0);
    QCOMPARE(f.told.count(), 0);
}

void TestSelectView::readyAfterEveryReport_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("item");
    // The types include ones the page handles and ones it does not (42, 99, -1), all for item 3,
    // and each is a separate row.
    for (int type : {1, 2, 3, 16, 18, 22, 42, 99, -1})
        QTest::newRow(qPrintable(QStringLiteral("type %1").arg(type))) << type << 3;
}

void TestSelectView::readyAfterEveryReport()
{
    QFETCH(int, type);
    QFETCH(int, item);
    Fixture f(Store::K32);
    // Whatever the type, the page must come back ready. Otherwise the click below would not send
    // its frame.
    f.page->setSynchronized(type, item, 0);
    QVERIFY(f.page->isReady());
    QCOMPARE(f.frames.count(), 0);
    // The next edit goes out.
    f.ui->mono[0].mute->click();
    QCOMPARE(f.frames.count(), 1);
}

// ---- Meters, bars, link frames --------------------------------------------------------------

void TestSelectView::meters()
{
    QFETCH(int, model);
    Fixture f(model);
    // Channel meters follow item*3 and item*5, both modulo 128, so each strip's expected value can
    // be computed from its item. With 32 monos, for example, the last mono's left meter shows 93.
    for (int item = 0; item <= Store::lastChannelItem(); ++item) {
        (*Store::channel(item))[ChannelWord::MeterLeft] = (item * 3) % 128;
        (*Store::channel(item))[ChannelWord::MeterRight] = (item * 5) % 128;
    }
    for (int i = 0; i < 4; ++i) {
        fxReturnTable[i][FxWord::MeterLeft] = 90 + i;
        fxReturnTable[i][FxWord::MeterRight] = 100 + i;
    }
    for (int i = 0; i < 13; ++i) {
        outputTable[i][OutputWord::MeterLeft] = 20 + i;
        outputTable[i][OutputWord::MeterRight] = 60 + i;
    }
    f.page->UpdateVumeter();
    const int last = Store::monoCount() - 1;
    // leftValue is read on both the left and the right meter widgets, because each side is its own
    // Vumeter2.
    QCOMPARE(f.ui->mono[last].left.meter->leftValue(), double((last * 3) % 128));
    QCOMPARE(f.ui->digital.right.meter->leftValue(), double((digitalItem * 5) % 128));
    QCOMPARE(f.ui->stereo[1].left.meter->leftValue(), double((stereo2Item * 3) % 128));
    QCOMPARE(f.ui->fx[Store::fxCount() - 1].right.meter->leftValue(), double(100 + Store::fxCount() - 1));
    if (Store::fxCount() < 4)
        QCOMPARE(f.ui->fx[3].left.meter->leftValue(), 0.0);  // hidden, never fed
    for (int bus = 0; bus < Store::auxCount(); ++bus) {
        const SelectStrips::OutputStrip &p = *f.ui->bus(bus);
        QCOMPARE(p.left.meter->leftValue(), double(20 + bus));
        // Some output strips have no right meter, and for those the null pointer skips the check.
        if (p.right.meter)
            QCOMPARE(p.right.meter->leftValue(), double(60 + bus));
    }
    // MAIN's meters come from the output record at mainItem minus firstAuxItem, so its right meter
    // shows 60 plus that offset.
    const int mainRecord = mainItem - Store::firstAuxItem();
    QCOMPARE(f.ui->bus(12)->right.meter->leftValue(), double(60 + mainRecord));
    if (model == Store::K32)
        QCOMPARE(f.get<Vumeter2>("vumeter_out_R_AUX8")->leftValue(), double(60 + 7));
    // Meters beyond the range show full, and nothing is sent.
    (*Store::channel(0))[ChannelWord::MeterLeft] = 500;
    f.page->UpdateVumeter();
    QCOMPARE(f.ui->mono[0].left.meter->leftValue(), 127.0);
    QCOMPARE(f.frames.count(), 0);
}

void TestSelectView::levelBars_data()
{
    QTest::addColumn<int>("level");
    // Each row starts from the state left by setting 40: green 40, yellow 90, red 120. Level 100
    // then gives green 90, yellow 100, red 120.
    QTest::addColumn<QList<int>>("segments");  // green, yellow, red after 40 then level
    QTest::newRow("90") << 90 << QList<int>({90, 90, 120});
    QTest::newRow("100") << 100 << QList<int>({90, 100, 120});
    QTest::newRow("120") << 120 << QList<int>({90, 120, 120});
    QTest::newRow("127") << 127 << QList<int>({90, 120, 127});
    QTest::newRow("128 changes nothing") << 128 << QList<int>({40, 90, 120});
}

void TestSelectView::levelBars()
{
    QFETCH(int, level);
    QFETCH(QList<int>, segments);
    Fixture f(Store::K32);
    for (int side = 0; side < 2; ++side) {
        // Each side is first set to 40, so every row starts from the same bars. With 128, which is
        // ignored, the bars keep the state from 40.
        side == 0 ? f.page->setProgressMeterL(40) : f.page->setProgressMeterR(40);
        side == 0 ? f.page->setProgressMeterL(level) : f.page->setProgressMeterR(level);
        const SelectStrips::LevelBar &bar = f.ui->levelBars.bar[side];
        // Each side has its own bar set, and both are checked against the same segments.
        QCOMPARE(QList<int>({bar.green->value(), bar.yellow->value(), bar.red->value()}), segments);
    }
}

void TestSelectView::linkIndicators()
{
    Fixture f(Store::K24);
    // After construction the labels of the frames built clear are hidden.
    K_SelectView fresh;
    QVERIFY(fresh.form()->link[1].label->isHidden());
    QVERIFY(!fresh.form()->link[0].label->isHidden());

    // Frame k is named frame_Link_k from 1, while the form's link array is indexed from 0, hence
    // link[k - 1] below.
    const auto frameSheet = [&](int k, const char *tail) {
        return QStringLiteral("#frame_Link_%1").arg(k) + QLatin1String(tail);
    };
    // linkMode is a global read by UpdateLinkIndicators. Mode 0 colours a frame when its two
    // neighbouring monos are linked.
    linkMode = 0;
    link(0, 1);
    f.page->UpdateLinkIndicators();
    QCOMPARE(f.ui->link[0].frame->styleSheet(), frameSheet(1, SelectSheet::LinkedTail));
    QVERIFY(!f.ui->link[0].label->isHidden());
    QCOMPARE(f.ui->link[1].frame->styleSheet(), frameSheet(2, SelectSheet::UnlinkedTail));
    QVERIFY(f.ui->link[1].label->isHidden());
    // Strips of linked and unlinked pairs stay in line.
    f.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    QWidget *row = f.ui->scrollAreaWidgetContents;
    QCOMPARE(f.ui->mono[2].fader->mapTo(row, QPoint()).y(), f.ui->mono[0].fader->mapTo(row, QPoint()).y());
    unlinkAll();
    f.page->UpdateLinkIndicators();
    QCOMPARE(f.ui->link[0].frame->styleSheet(), frameSheet(1, SelectSheet::UnlinkedTail));
    QVERIFY(f.ui->link[0].label->isHidden());

    // Linked across the halves: no frame is coloured.
    linkMode = 1;
    link(0, 12);
    f.page->UpdateLinkIndicators();
    for (int k = 1; k <= 12; ++k) {
        QCOMPARE(f.ui->link[k - 1].frame->styleSheet(), frameSheet(k, SelectSheet::HalvesTail));
        QVERIFY(f.ui->link[k - 1].label->isHidden());
    }
    // Frames the model lacks keep the form's sheet.
    QCOMPARE(f.ui->link[12].frame->styleSheet(), SelectSheet::linkFrameAmber("frame_Link_13"));
    QCOMPARE(f.frames.count(), 0);
}

// ---- Captions ------------------------------------------------------------------------------------

void TestSelectView::captions_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("english");
    // Six rows: the three models in Chinese, then in English.
    for (bool english : {false, true}) {
        const char *lang = english ? "en" : "ch";
        QTest::newRow(qPrintable(QStringLiteral("K32 %1").arg(lang))) << int(Store::K32) << english;
        QTest::newRow(qPrintable(QStringLiteral("K24 %1").arg(lang))) << int(Store::K24) << english;
        QTest::newRow(qPrintable(QStringLiteral("K20 %1").arg(lang))) << int(Store::K20) << english;
    }
}

void TestSelectView::captions()
{
    QFETCH(int, model);
    QFETCH(bool, english);
    Fixture f(model);
    QTranslator translator;
    QVERIFY(translator.load(english ? ":/translations/en.qm" : ":/translations/ch.qm"));
    // Installing a translator posts LanguageChange events. sendPostedEvents delivers them now, so
    // the form retranslates before its texts are read.
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const QString aux = english ? "AUX" : u("辅助");
    const QString caption5 = f.get<QLabel>("label_T_AUX5")->text();
    const QString selector5 = f.get<QToolButton>("toolButton_AUX5_S")->text();
    const QString captionB = f.get<QLabel>("label_T_AUXB")->text();
    const QString ch7 = f.get<QLabel>("label_T_CH7")->text();
    const QString mute = f.get<QToolButton>("toolButton_mute_DCA1")->text();
    const QString clear = f.get<QToolButton>("toolButton_Clear_DCA1")->text();
    const QString tip = f.ui->bus(0)->fader->toolTip();
    const QString dca2 = f.get<QLabel>("label_T_Fx4_9")->text();
    const QString digital = f.get<QLabel>("label_T_Digital")->text();
    const QString caption9 = f.get<QLabel>("label_T_AUX9")->text();
    // The translator is removed, and the widgets restored, before any comparison. A failing
    // compare therefore cannot leave the translation in place for later tests.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    QCOMPARE(ch7, (english ? QStringLiteral("CH") : u("通道")) + "7");
    QCOMPARE(mute, english ? QStringLiteral("MUTE") : u("静音"));
    QCOMPARE(clear, english ? QStringLiteral("CLEAR") : u("清除"));
    QCOMPARE(tip, english ? QStringLiteral("Mixed to the main output") : u("已混合到主输出"));
    QCOMPARE(dca2, QStringLiteral("DCA2"));
    QCOMPARE(digital, english ? QStringLiteral("DIGITAL") : u("数字通道"));
    // K24's aux captions name pairs, for example 5/6, while the other models name single buses.
    // The selector puts a line break between the prefix and the number.
    const char *name5 = model == Store::K24 ? "5/6" : "5";
    QCOMPARE(caption5, aux + name5);
    QCOMPARE(selector5, aux + "\n" + name5);
    if (model == Store::K32)
        QCOMPARE(captionB, aux + "11/12");
    if (model == Store::K20)
        QCOMPARE(captionB, aux + "11");
    // K24's AUXA to AUXC selectors are hidden, and shown on the other models.
    for (const char *s : {"toolButton_AUXA_S", "toolButton_AUXB_S", "toolButton_AUXC_S"})
        QCOMPARE(f.get<QWidget>(s)->isHidden(), model == Store::K24);
    if (model == Store::K24)
        QCOMPARE(caption9, aux + "13/14");
    // Right meters of aux buses are hidden on K20 and for the first four buses. MAIN's right meter
    // is always shown.
    for (int bus = 0; bus < 12; ++bus)
        if (Vumeter2 *right = f.ui->bus(bus)->right.meter)
            QCOMPARE(right->isHidden(), model == Store::K20 || bus < 4);
    QVERIFY(!f.ui->bus(12)->right.meter->isHidden());
}

// With VANTREL_SHOT_DIR set, a picture of a live K32 desk.
void TestSelectView::picture()
{
    // QTemporaryDir deletes its folder when destroyed, so pictures saved there are discarded at
    // the end of the test.
    QTemporaryDir scratch;
    QString dir = qEnvironmentVariable("VANTREL_SHOT_DIR");
    if (dir.isEmpty())
        dir = scratch.path();  // kept only when VANTREL_SHOT_DIR names a folder
    Fixture f(Store::K32);
    linkMode = 0;
    link(0, 1);
    link(6, 7);
    // The modulo patterns give every strip a different fader, pan, switch state and meter, so the
    // picture shows a varied desk.
    for (int item = 0; item <= Store::lastChannelItem(); ++item) {
        ChannelRecord &r = *Store::channel(item);
        r[ChannelWord::Fader] = (item * 37) % 250;
        r[ChannelWord::Pan] = (item * 23) % 200;
        r[ChannelWord::Mute] = item % 5 == 0 ? 127 : 0;
        r[ChannelWord::Pfl] = item % 7 == 0 ? 127 : 0;
        r[ChannelWord::Phantom] = item % 3 == 0 ? 127 : 0;
        r[ChannelWord::ToLeft] = item % 2 ? 127 : 0;
        r[ChannelWord::MeterLeft] = (item * 13) % 128;
        r[ChannelWord::MeterRight] = (item * 17) % 128;
    }
    for (int i = 0; i < 13; ++i) {
        outputTable[i][OutputWord::Fader] = 150 + i;
        outputTable[i][OutputWord::MeterLeft] = 100;
        outputTable[i][OutputWord::MeterRight] = 80;
    }
    // The refresh loads the widgets from the store and UpdateVumeter feeds the meters. The bars
    // are set afterwards, so they show 100 and 124 when grabbed.
    f.page->RefreshAll();
    f.page->UpdateVumeter();
    f.page->setProgressMeterL(100);
    f.page->setProgressMeterR(124);
    f.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    QVERIFY(f.host.grab().save(dir + "/selectview_k32.png"));
    // processEvents lets the resize lay the page out again before the larger picture is grabbed.
    f.host.resize(1920, 1080);
    QApplication::processEvents();
    QVERIFY(f.host.grab().save(dir + "/selectview_k32_1920.png"));
}

// Creates the application QtTest needs, runs every private slot of TestSelectView in order, and
// returns the failure count as the exit code.
QTEST_MAIN(TestSelectView)
#include "tst_selectview.moc"
