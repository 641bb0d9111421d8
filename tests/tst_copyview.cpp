// The copy dialog Copyview: its form and its quirks, the per-model layout,
// choosing targets, and what OK writes into the store and sends.

#include "alldata.h"
#include "formcensus.h"
#include "linkfixture.h"
#include "uiservices.h"
#include "buildcodes.h"
#include "copyview.h"
#include "storefixture.h"

// The generated form header is included by name through this macro; the tests reach the dialog's
// widgets through Ui_Copyview.
#define COPYVIEW_FORM_HEADER "ui_copyview.h"
#include COPYVIEW_FORM_HEADER

#include <QDir>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>
#include <memory>

namespace {

QByteArray payloadOf(const QByteArray &frame)
{
    // A frame shorter than the fixed overhead yields an empty payload instead of a read past its
    // end.
    if (frame.size() < Frame::Overhead)
        return QByteArray();
    // The length is a big-endian 16-bit value; the payload is that length minus one, so length
    // bytes 0x00 0x04 give three payload bytes.
    const int length = (uint8_t(frame[Frame::LengthOffset]) << 8) | uint8_t(frame[Frame::LengthOffset + 1]);
    return frame.mid(Frame::PayloadOffset, length - 1);
}

QByteArray bytes(std::initializer_list<int> values)
{
    // Each value keeps only its low 8 bits, so 0xF6 becomes one byte and a negative value wraps.
    QByteArray b;
    for (int v : values)
        b.append(char(v & 0xFF));
    return b;
}

// The record tables the dialog may write.
QByteArray storeSnapshot()
{
    // The raw bytes of both tables are joined, so one comparison shows whether the dialog wrote
    // anywhere.
    QByteArray out(reinterpret_cast<const char *>(channelTable), sizeof channelTable);
    out.append(reinterpret_cast<const char *>(outputTable), sizeof outputTable);
    return out;
}

// Every word of every record distinct: item * 1000 + word; no channel linked.
void fillDistinct()
{
    for (int i = 0; i < StoreSize::Channels; ++i) {
        for (int w = 0; w < ChannelWord::Count; ++w)
            channelTable[i][w] = i * 1000 + w;
        channelTable[i][ChannelWord::LinkPartner] = 100;
    }
    for (int i = 0; i < StoreSize::Outputs; ++i)
        for (int w = 0; w < OutputWord::Count; ++w)
            outputTable[i][w] = 50000 + i * 1000 + w;
}

// The words a copy target keeps from its own record: mute, PFL, fader and link partner.
const QVector<int> TargetKeeps = {ChannelWord::Mute, ChannelWord::Pfl, ChannelWord::Fader, ChannelWord::LinkPartner};
// The words a target's linked partner keeps from its own record.
const QVector<int> PartnerKeeps = {ChannelWord::Delay, ChannelWord::Pan, ChannelWord::ToLeft, ChannelWord::ToRight,
                                   ChannelWord::LinkPartner};

// An expected record: word w comes from the first layer that keeps w, else
// from the base item's record before OK.
struct Layer {
    int item;
    QVector<int> words;
};
// Worked example, the linked-target row: item 6 takes Pan from itself, Fader from target 5,
// LinkPartner from itself because its own layer comes first, and every other word from source 1.
struct Expected {
    int item;
    int base;
    QVector<Layer> layers;
};

struct Fixture {
    QWidget owner;
    std::unique_ptr<Copyview> dialog;
    Ui_Copyview *ui;
    // Spies on the dialog's CommunicationWrite; the second argument is the whole frame.
    QSignalSpy frames;

    // Members are initialised in declaration order, so the dialog exists before ui and frames read
    // it; reordering the fields would hand them a null pointer.
    Fixture()
        : dialog(std::make_unique<Copyview>(&owner)),
          ui(dialog->form()),
          frames(dialog.get(), SIGNAL(CommunicationWrite(QByteArray, QByteArray)))
    {
    }

    void open(int item)
    {
        // The global selectedItem is set before the show, because the dialog takes its source when
        // shown.
        selectedItem = item;
        dialog->show();
    }

    QList<QByteArray> payloads() const
    {
        QList<QByteArray> list;
        for (const QList<QVariant> &args : frames)
            list << payloadOf(args.at(1).toByteArray());
        return list;
    }
};

void saveShot(QWidget *w, const QString &name)
{
    // Images are written only when the shot directory variable is set; otherwise this does
    // nothing.
    const QString dir = qEnvironmentVariable("VANTREL_SHOT_DIR");
    if (!dir.isEmpty())
        w->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

}  // namespace

// Both types are registered so they can serve as data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(QVector<int>)
Q_DECLARE_METATYPE(QVector<Expected>)

class TestCopyview : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Silences the form census's style sheet warnings that name propagateSizeHints before any
        // dialog is built.
        FormCensus::quietSheetWarnings({"propagateSizeHints"});
    }
    // The link is closed once after all tests.
    void cleanupTestCase() { LinkFixture::close(); }
    void init()
    {
        // Each test starts from a K32 store; the tests that need another model reset it again.
        StoreFixture::reset(Store::K32);
        // The dialog copies over the link only.
        LinkFixture::open();
        QVERIFY(LinkFixture::link()->isOpen());
    }

    // ---- Form --------------------------------------------------------------------

    void form()
    {
        Fixture f;
        Ui_Copyview *ui = f.ui;
        QCOMPARE(f.dialog->objectName(), QStringLiteral("Copyview"));
        // Minimum and maximum are the same, so the dialog cannot be resized.
        QCOMPARE(f.dialog->minimumSize(), QSize(680, 248));
        QCOMPARE(f.dialog->maximumSize(), QSize(680, 248));
        QVERIFY(!(f.dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(ui->stackedWidget->currentWidget(), ui->page_Output);  // the form's choice, before a show

        // The containers of CH30 and CH31 carry each other's names.
        QCOMPARE(ui->Ch30_Btn->parentWidget()->objectName(), QStringLiteral("Ch31_BtnWidget"));
        QCOMPARE(ui->Ch31_Btn->parentWidget()->objectName(), QStringLiteral("Ch30_BtnWidget"));
        QCOMPARE(ui->Ch31_BtnWidget->layout()->objectName(), QStringLiteral("gridLayout_35"));

        const QList<QPushButton *> buttons = f.dialog->findChildren<QPushButton *>();
        // 32 channel buttons, 12 AUX buttons and OK make 45.
        QCOMPARE(buttons.size(), 45);
        for (QPushButton *b : buttons) {
            // Every button uses the same font family.
            QCOMPARE(b->font().family(), QString::fromUtf8("微软雅黑"));
            QFont twelve = b->font();
            twelve.setPointSize(12);
            // A caption is checked at 12 pt against the button's maximum width minus 6 px of
            // border.
            if (QFontMetrics(twelve).horizontalAdvance(b->text()) <= b->maximumWidth() - 6)
                QCOMPARE(b->font().pointSize(), 12);
            else  // a caption wider than its button is set smaller
                QVERIFY2(b->font().pointSizeF() < 12, qPrintable(b->text()));
            QVERIFY(!b->autoDefault());
            // Before a show only CH1 and OK carry a style sheet.
            const bool sheet = b == ui->Ch1_Btn || b == ui->PushButton_OK;
            QVERIFY2(b->styleSheet().isEmpty() != sheet, qPrintable(b->objectName()));
        }
        QCOMPARE(ui->Ch1_Btn->text(), QStringLiteral("CH1"));
        QCOMPARE(ui->Ch32_Btn->text(), QStringLiteral("CH32"));

        // Shown for an input, the fourth row runs CH25..CH32 from left to right.
        f.open(0);
        QCoreApplication::processEvents();
        QCOMPARE(ui->stackedWidget->currentWidget(), ui->page_Input);
        // Despite the swapped container names, x must rise strictly from CH25 to CH32.
        int x = -1;
        for (int n = 24; n < 32; ++n) {
            const int bx = ui->channelButton(n)->mapTo(ui->widget_CH25_CH32, QPoint()).x();
            QVERIFY2(bx > x, qPrintable(ui->channelButton(n)->objectName()));
            x = bx;
        }
        saveShot(f.dialog.get(), QStringLiteral("copyview_k32_ch1"));

        // OK reaches the dialog by name: with nothing chosen it only closes.
        QTest::mouseClick(ui->PushButton_OK, Qt::LeftButton);
        QVERIFY(!f.dialog->isVisible());
        // With no target chosen, OK sends no frame.
        QCOMPARE(f.frames.count(), 0);
    }

    void models_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QStringList>("auxLabels");
        QTest::addColumn<int>("auxSource");
        QTest::addColumn<QString>("auxTitle");
        QStringList k32, k24, k20;
        // K20 shows AUX1 to AUX12 as single buses.
        for (int k = 1; k <= 12; ++k)
            k20 << QStringLiteral("AUX%1").arg(k);
        // K32 shows AUX1 to AUX10 and two paired buses, 12 buttons in all.
        k32 = k20.mid(0, 10) + QStringList{"AUX11/12", "AUX13/14"};
        // K24 shows AUX1 to AUX4 and five paired buses, 9 buttons in all.
        k24 = k20.mid(0, 4) + QStringList{"AUX5/6", "AUX7/8", "AUX9/10", "AUX11/12", "AUX13/14"};
        // Read from the rows: on K32 item 39 is AUX1, so item 49 is the eleventh button, whose
        // title is the bare paired label.
        QTest::newRow("K32 two-channel bus") << int(Store::K32) << QSize(680, 248) << 32 << k32 << 49 << "AUX11/12";
        QTest::newRow("K32 AUX3") << int(Store::K32) << QSize(680, 248) << 32 << k32 << 41 << "AUX3 Copy to";
        // On K24 item 31 is the first AUX, so 35 is AUX5/6; on K20 item 21 is, so 32 is AUX12,
        // titled with Copy to.
        QTest::newRow("K24 AUX5/6") << int(Store::K24) << QSize(680, 248) << 24 << k24 << 35 << "AUX5/6";
        QTest::newRow("K24 AUX13/14") << int(Store::K24) << QSize(680, 248) << 24 << k24 << 39 << "AUX13/14";
        QTest::newRow("K20 AUX12") << int(Store::K20) << QSize(660, 200) << 16 << k20 << 32 << "AUX12 Copy to";
    }

    void models()
    {
        QFETCH(int, model);
        QFETCH(QSize, size);
        QFETCH(int, channels);
        QFETCH(QStringList, auxLabels);
        QFETCH(int, auxSource);
        QFETCH(QString, auxTitle);
        StoreFixture::reset(model);
        Fixture f;
        QCOMPARE(f.dialog->size(), size);
        // Channel buttons past the model's count are hidden on the input page.
        for (int n = 0; n < 32; ++n)
            QCOMPARE(f.ui->channelButton(n)->isVisibleTo(f.ui->page_Input), n < channels);
        QStringList labels;
        for (int k = 0; k < 12; ++k) {
            QPushButton *b = f.ui->auxButton(k);
            // Hidden AUX buttons are skipped, so labels lists only the model's buses.
            if (!b->isVisibleTo(f.ui->page_Output))
                continue;
            labels << b->text();
            // The caption reads whole inside the button's border.
            QVERIFY2(QFontMetrics(b->font()).horizontalAdvance(b->text()) <= b->maximumWidth() - 6,
                     qPrintable(b->text()));
        }
        QCOMPARE(labels, auxLabels);

        // An input source: its own button disabled and dim, the others off.
        f.open(4);
        QCOMPARE(f.dialog->windowTitle(), QStringLiteral("CH5 Copy to"));
        QCOMPARE(f.ui->stackedWidget->currentWidget(), f.ui->page_Input);
        QVERIFY(!f.ui->Ch5_Btn->isEnabled());
        QVERIFY(f.ui->Ch5_Btn->styleSheet().contains(QLatin1String("QPushButton:!enabled")));
        QVERIFY(f.ui->Ch4_Btn->isEnabled());
        QCOMPARE(f.dialog->size(), size);
        QCOMPARE(f.dialog->inputTargets().size(), channels);
        f.dialog->hide();

        f.open(auxSource);
        QCOMPARE(f.dialog->windowTitle(), auxTitle);
        QCOMPARE(f.ui->stackedWidget->currentWidget(), f.ui->page_Output);
        // The AUX page resizes the dialog to 700 by 140, unlike the input page.
        QCOMPARE(f.dialog->size(), QSize(700, 140));
        // k is the source's button index; only that button is disabled.
        const int k = auxSource - Store::firstAuxItem();
        for (int i = 0; i < 12; ++i)
            QCOMPARE(f.ui->auxButton(i)->isEnabled(), i != k);
        // The target list has one entry per visible AUX button.
        QCOMPARE(f.dialog->auxTargets().size(), auxLabels.size());
        saveShot(f.dialog.get(), QStringLiteral("copyview_model%1_aux").arg(model));
        QCOMPARE(f.frames.count(), 0);
    }

    // ---- Choosing ----------------------------------------------------------------

    void choosing()
    {
        StoreFixture::reset(Store::K24);
        Fixture f;
        // Before a show the lists are empty: no id is a target.
        f.dialog->CopyChINSlot(0);
        f.dialog->CopyChOutSlot(0);
        QVERIFY(f.dialog->inputTargets().isEmpty() && f.dialog->auxTargets().isEmpty());

        f.open(1);
        // A click chooses CH3 and colours its button green; a second click unchooses it.
        f.ui->Ch3_Btn->click();
        QVERIFY(f.dialog->inputTargets()[2]);
        QVERIFY(f.ui->Ch3_Btn->styleSheet().contains(QLatin1String("rgb(41, 83, 41)")));
        f.ui->Ch3_Btn->click();
        QVERIFY(!f.dialog->inputTargets()[2]);
        // The unchosen style sheet holds the rule for the disabled state.
        QVERIFY(f.ui->Ch3_Btn->styleSheet().contains(QLatin1String("QPushButton:!enabled")));
        // Beyond the model's channels, negative, and the source itself.
        f.dialog->CopyChINSlot(24);
        f.dialog->CopyChINSlot(-1);
        f.dialog->CopyChINSlot(1);
        QCOMPARE(f.dialog->inputTargets(), QVector<bool>(24, false));
        // CH7 is chosen, and the reopen below must forget it.
        f.ui->Ch7_Btn->click();
        f.dialog->hide();
        f.open(1);  // reopening forgets the choice
        QCOMPARE(f.dialog->inputTargets(), QVector<bool>(24, false));
        f.dialog->hide();

        // K24 has nine AUX buses: ids 9..11 name none.
        f.open(31);
        for (int k = 9; k < 12; ++k)
            f.dialog->CopyChOutSlot(k);
        f.dialog->CopyChOutSlot(0);  // the source
        QCOMPARE(f.dialog->auxTargets(), QVector<bool>(9, false));
        const QByteArray before = storeSnapshot();
        // With no valid target, OK sends nothing and leaves the store unchanged.
        f.ui->PushButton_OK->click();
        QCOMPARE(f.frames.count(), 0);
        QCOMPARE(storeSnapshot(), before);
    }

    // ---- OK ------------------------------------------------------------------------

    void inputCopy_data()
    {
        QTest::addColumn<int>("source");
        // Pairs of item and value written into each item's link-partner word.
        QTest::addColumn<QVector<int>>("links");  // item, partner word, ...
        QTest::addColumn<QVector<int>>("clicks");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QVector<Expected>>("expected");

        // A plain target takes the source's record except its own TargetKeeps words.
        const auto asTarget = [](int item, int source) {
            return Expected{item, source, {{item, TargetKeeps}}};
        };
        QTest::newRow("unlinked target") << 1 << QVector<int>{} << QVector<int>{3} << bytes({0xF6, 1, 3})
                                         << QVector<Expected>{asTarget(3, 1)};
        // Targets go into the payload in index order, not click order: clicks 2 then 0 give 0, 2
        // after 0xF6 and the source.
        QTest::newRow("CH2 to CH3, CH1") << 1 << QVector<int>{} << QVector<int>{2, 0} << bytes({0xF6, 1, 0, 2})
                                         << QVector<Expected>{asTarget(0, 1), asTarget(2, 1)};
        // Items 5 and 6 are linked both ways; only 5 is sent, but partner 6 also takes the
        // source's record and the target's mute, PFL and fader.
        QTest::newRow("linked target") << 1 << QVector<int>{5, 6, 6, 5} << QVector<int>{5} << bytes({0xF6, 1, 5})
                                       << QVector<Expected>{asTarget(5, 1),
                                                            {6, 1, {{6, PartnerKeeps}, {5, TargetKeeps}}}};
        // The source's own partner as a target: the source keeps its settings
        // but takes the partner's mute, PFL and fader.
        QTest::newRow("source's partner") << 1 << QVector<int>{1, 2, 2, 1} << QVector<int>{2} << bytes({0xF6, 1, 2})
                                          << QVector<Expected>{asTarget(2, 1),
                                                               {1, 1, {{1, PartnerKeeps}, {2, TargetKeeps}}}};
        // Partner words that name no other mono input are not followed.
        QTest::newRow("partner is a stereo input") << 1 << QVector<int>{7, 33} << QVector<int>{7}
                                                   << bytes({0xF6, 1, 7}) << QVector<Expected>{asTarget(7, 1)};
        QTest::newRow("partner out of range") << 1 << QVector<int>{7, 5000} << QVector<int>{7} << bytes({0xF6, 1, 7})
                                              << QVector<Expected>{asTarget(7, 1)};
        QTest::newRow("partner negative") << 1 << QVector<int>{7, -3} << QVector<int>{7} << bytes({0xF6, 1, 7})
                                          << QVector<Expected>{asTarget(7, 1)};
        QTest::newRow("partner is itself") << 1 << QVector<int>{7, 7} << QVector<int>{7} << bytes({0xF6, 1, 7})
                                           << QVector<Expected>{asTarget(7, 1)};
    }

    void inputCopy()
    {
        QFETCH(int, source);
        QFETCH(QVector<int>, links);
        QFETCH(QVector<int>, clicks);
        QFETCH(QByteArray, payload);
        QFETCH(QVector<Expected>, expected);
        fillDistinct();
        // Each pair writes the partner value into that item's link-partner word.
        for (int i = 0; i + 1 < links.size(); i += 2)
            channelTable[links[i]][ChannelWord::LinkPartner] = links[i + 1];
        // A full copy of the channel table before OK, the baseline for every expected word.
        ChannelRecord before[StoreSize::Channels];
        std::copy(std::begin(channelTable), std::end(channelTable), before);
        const QByteArray outputs(reinterpret_cast<const char *>(outputTable), sizeof outputTable);

        Fixture f;
        f.open(source);
        for (int n : clicks)
            f.ui->channelButton(n)->click();
        f.ui->PushButton_OK->click();
        QVERIFY(!f.dialog->isVisible());
        QCOMPARE(f.payloads(), QList<QByteArray>{payload});
        // The global target list holds the payload without its first two bytes, the command and
        // the source.
        QCOMPARE(copyTargetList, payload.mid(2));

        for (int item = 0; item < StoreSize::Channels; ++item) {
            // The last Expected entry for an item wins; each row names an item at most once.
            const Expected *e = nullptr;
            for (const Expected &x : expected)
                if (x.item == item)
                    e = &x;
            for (int w = 0; w < ChannelWord::Count; ++w) {
                int want = before[item][w];
                if (e) {
                    want = before[e->base][w];
                    // Walking the layers backwards lets earlier layers overwrite later ones, so
                    // the first layer that keeps a word decides it.
                    for (auto layer = e->layers.crbegin(); layer != e->layers.crend(); ++layer)
                        if (layer->words.contains(w))
                            want = before[layer->item][w];
                }
                if (channelTable[item][w] != want)
                    QFAIL(qPrintable(QStringLiteral("item %1 word %2: %3, expected %4")
                                         .arg(item).arg(w).arg(channelTable[item][w]).arg(want)));
            }
        }
        // An input copy leaves the output table as it was.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(outputTable), sizeof outputTable), outputs);
    }

    // An AUX copy keeps each target bus's mute, PFL and fader.
    void auxCopy()
    {
        fillDistinct();
        OutputRecord before[StoreSize::Outputs];
        std::copy(std::begin(outputTable), std::end(outputTable), before);
        const QByteArray channels(reinterpret_cast<const char *>(channelTable), sizeof channelTable);
        Fixture f;
        f.open(40);  // AUX2
        f.ui->Aux56Btn->click();  // AUX5, item 43
        f.ui->Aux1Btn->click();
        f.ui->PushButton_OK->click();
        // Targets go in ascending order: item 39 is AUX1 and item 43 is AUX5.
        QCOMPARE(f.payloads(), QList<QByteArray>{bytes({0xF6, 40, 39, 43})});
        const QVector<int> kept = {OutputWord::Mute, OutputWord::Pfl, OutputWord::Fader};
        for (int k = 0; k < StoreSize::Outputs; ++k) {
            // Output index k is item minus 39, so the source AUX2 is index 1 and the targets are 0
            // and 4.
            const bool target = k == 0 || k == 4;
            for (int w = 0; w < OutputWord::Count; ++w) {
                // A target takes the source's record except its kept words; every other output
                // stays as before.
                const int want = target && !kept.contains(w) ? before[1][w] : before[k][w];
                QCOMPARE(outputTable[k][w], want);
            }
        }
        // An AUX copy leaves the channel table as it was.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(channelTable), sizeof channelTable), channels);
    }

    // OK with nothing chosen, or for an item that is no copy source.
    void okCopiesNothing_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("earlier");  // shown before, with a target chosen, then closed
        QTest::newRow("input, nothing chosen") << int(Store::K32) << 4 << -1;
        QTest::newRow("AUX, nothing chosen") << int(Store::K32) << 45 << -1;
        // Item 51 is 51 - 39 = 12 on K32, one past the last of 12 AUX buttons.
        QTest::newRow("K32 MAIN after an AUX") << int(Store::K32) << 51 << 45;
        // Item 40 is 40 - 31 = 9 on K24, one past the last of nine buses.
        QTest::newRow("K24 MAIN after an AUX") << int(Store::K24) << 40 << 31;
        QTest::newRow("stereo input after CH1") << int(Store::K32) << 33 << 0;
        QTest::newRow("far item after CH1") << int(Store::K20) << 90 << 0;
    }

    void okCopiesNothing()
    {
        QFETCH(int, model);
        QFETCH(int, source);
        QFETCH(int, earlier);
        StoreFixture::reset(model);
        fillDistinct();
        Fixture f;
        // Showing an earlier source with a target chosen leaves a choice behind that a later OK
        // must not use.
        if (earlier >= 0) {
            f.open(earlier);
            // A mono source picks the next channel as target; an AUX source picks the next AUX
            // button.
            if (Store::isMonoItem(earlier))
                f.dialog->CopyChINSlot(earlier + 1);
            else
                f.dialog->CopyChOutSlot(earlier - Store::firstAuxItem() + 1);
            f.dialog->hide();
        }
        const QString title = f.dialog->windowTitle();
        const QByteArray before = storeSnapshot();
        f.open(source);
        if (earlier >= 0)
            QCOMPARE(f.dialog->windowTitle(), title);  // no copy source: the dialog stays as it was
        f.ui->PushButton_OK->click();
        QVERIFY(!f.dialog->isVisible());
        QCOMPARE(f.frames.count(), 0);
        QCOMPARE(storeSnapshot(), before);
        // A refused OK leaves the global target list empty.
        QVERIFY(copyTargetList.isEmpty());
    }

    // Without the link the dialog opened on, OK copies and sends nothing and says why.
    void okWithoutLink_data()
    {
        QTest::addColumn<bool>("closedBefore");  // else closed while the dialog is open
        QTest::newRow("closed before opening") << true;
        QTest::newRow("closed while open") << false;
    }
    void okWithoutLink()
    {
        QFETCH(bool, closedBefore);
        fillDistinct();
        // Records the texts the dialog shows, installed only for this scope.
        RecordingUiServices services;
        ScopedUiServices scope(&services);
        Fixture f;
        // The link is closed either before the show or after a target is chosen, covering both
        // orders.
        if (closedBefore)
            LinkFixture::close();
        f.open(4);
        f.ui->channelButton(6)->click();
        if (!closedBefore)
            LinkFixture::close();
        const QByteArray before = storeSnapshot();
        f.ui->PushButton_OK->click();
        QVERIFY(!f.dialog->isVisible());
        QCOMPARE(f.frames.count(), 0);
        QCOMPARE(storeSnapshot(), before);
        // OK shows exactly this one message.
        QCOMPARE(services.texts(), QStringList{QString::fromUtf8("请在联机状态使用!")});
    }

    // The source is the item the dialog opened on: another item shown by OK
    // copies nothing.
    void sourceFixedAtOpening()
    {
        fillDistinct();
        Fixture f;
        f.open(4);
        f.ui->channelButton(6)->click();
        const QByteArray before = storeSnapshot();
        // The global selection moves away while the dialog is open.
        selectedItem = 0;
        f.ui->PushButton_OK->click();
        QCOMPARE(f.frames.count(), 0);
        QCOMPARE(storeSnapshot(), before);
    }
};

QTEST_MAIN(TestCopyview)
#include "tst_copyview.moc"
