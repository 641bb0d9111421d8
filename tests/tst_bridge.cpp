// The expander send dialogs Bridge, Bridge_A and Bridge_B: their shared
// form, the edits and the frames they send, the echoes their owners relay,
// the K32 MAIN bus's own bytes, items without send bytes, and the names the
// form shares with the input pages.

#include "alldata.h"
#include "formcensus.h"
#include "linkfixture.h"
#include "bridge.h"
#include "bridge_a.h"
#include "bridge_b.h"
#include "buildcodes.h"
#include "chartview.h"
#include "digitalview.h"
#include "dslider.h"
#include "inputview.h"
#include "containersheets.h"
#include "stereoview.h"
#include "storefixture.h"
#include "stylesheets.h"
#include "uiservices.h"

#define BRIDGE_FORM_HEADER "ui_bridge.h"
#include BRIDGE_FORM_HEADER

#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

QString u(const char *text) { return QString::fromUtf8(text); }

// Returns an empty array for anything shorter than Frame::Overhead. Otherwise it reads the
// two-byte big-endian length field and takes that many bytes less one from PayloadOffset. For
// example, length bytes 0x00 0x06 yield the five payload bytes a slider edit sends.
QByteArray payloadOf(const QByteArray &frame)
{
    if (frame.size() < Frame::Overhead)
        return QByteArray();
    const int length = (uint8_t(frame[Frame::LengthOffset]) << 8) | uint8_t(frame[Frame::LengthOffset + 1]);
    return frame.mid(Frame::PayloadOffset, length - 1);
}

// Masks each value to its low byte, so expectations can be written as plain ints: 201 becomes
// 0xC9, and 0x7F and 127 give the same byte.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v & 0xFF));
    return b;
}

// Passed through QTest data columns as int and turned into a dialog by makeDialog.
enum Kind { KindBridge, KindA, KindB };

// Any kind other than KindA or KindB builds the plain Bridge. The unique_ptr owns the dialog,
// while the parent only places it under the owner page.
std::unique_ptr<ExpanderSendDialog> makeDialog(int kind, QWidget *parent)
{
    switch (kind) {
    case KindA:
        return std::make_unique<Bridge_A>(parent);
    case KindB:
        return std::make_unique<Bridge_B>(parent);
    default:
        return std::make_unique<Bridge>(parent);
    }
}

// Both units' whole blocks, tails included.
QByteArray blocks()
{
    QByteArray out;
    // Unit 0's block comes first and unit 1's follows, so a byte's index is unit *
    // sizeof(UnitByteBlock) + its offset in the block.
    for (const UnitTables &t : unitTables)
        out.append(reinterpret_cast<const char *>(&t.block), sizeof t.block);
    return out;
}

// Positions (into blocks()) of the bytes that differ.
QVector<int> changedBytes(const QByteArray &before, const QByteArray &after)
{
    // Both arrays come from blocks(), so they have the same length and only changed values are
    // reported, never size changes.
    QVector<int> diff;
    for (int i = 0; i < before.size(); ++i)
        if (before[i] != after[i])
            diff << i;
    return diff;
}

// byte must refer into unitTables[unitIndex].block, as the bridge accessors' results do. Its
// pointer distance from the block start is its offset. For example, offset 10 in unit 1 gives
// sizeof(UnitByteBlock) + 10, matching blocks().
int positionOf(int unitIndex, const uint8_t &byte)
{
    const auto *unitBase = reinterpret_cast<const uint8_t *>(&unitTables[unitIndex].block);
    return int(unitIndex * sizeof(UnitByteBlock) + (&byte - unitBase));
}

// An owner page as far as the dialogs see it: it relays echoes through its
// synchronized(int,int,int) signal.
class StubOwner : public QWidget {
    Q_OBJECT
signals:
    // The first argument is a ParamId, the second an item. The third is a row for send echoes and
    // the new value for PFL echoes, as the echo tests use it.
    void synchronized(int control, int item, int num);
};

// Member order matters. owner must exist before dialog is parented to it, and ui and frames read
// dialog. Reverse destruction frees the dialog before its parent.
struct Fixture {
    StubOwner owner;
    std::unique_ptr<ExpanderSendDialog> dialog;
    Ui_Bridge *ui;
    // Each recorded emission holds the check at argument 0 and the frame at argument 1, as edits()
    // verifies.
    QSignalSpy frames;

    explicit Fixture(int kind)
        : dialog(makeDialog(kind, &owner)),
          ui(dialog->form()),
          frames(dialog.get(), SIGNAL(CommunicationWrite(QByteArray, QByteArray)))
    {
        // Stands in for a real page's relay: every emitted synchronized reaches the dialog's
        // setSynchronized.
        QObject::connect(&owner, SIGNAL(synchronized(int, int, int)), dialog.get(),
                         SLOT(setSynchronized(int, int, int)));
    }

    // Both globals are set before show() because the dialog picks its item and unit when shown.
    // The hide-and-reopen tests rely on this.
    void open(int item, int select)
    {
        selectedItem = item;
        expanderSelect = select;
        dialog->show();
    }

    // Returns payloads in the order the frames were emitted.
    QList<QByteArray> payloads() const
    {
        QList<QByteArray> list;
        for (const QList<QVariant> &args : frames)
            list << payloadOf(args.at(1).toByteArray());
        return list;
    }

    // What every widget shows, to compare before and after.
    QStringList looks() const
    {
        // The layout is fixed: output row k puts its level text at index 2k and its slider value
        // at 2k+1, then come the effect rows, then the PFL sheet. Row 3 (AUX4), for example, sits
        // at indices 6 and 7.
        QStringList out;
        for (int k = 0; k < Ui_Bridge::OutputRows; ++k)
            out << ui->outputLevel(k)->text() << QString::number(ui->outputSlider(k)->value());
        for (int s = 0; s < Ui_Bridge::EffectRows; ++s)
            out << ui->effectLevel(s)->text() << QString::number(ui->effectSlider(s)->value());
        out << ui->toolButton_ToPFLS_SW->styleSheet();
        return out;
    }
};

// Writes nothing unless the shot-directory environment variable is set and non-empty, so normal
// runs leave no files.
void saveShot(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("VANTREL_SHOT_DIR");
    if (!dir.isEmpty())
        w->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

}  // namespace

// Registers QVector<int> with the meta-type system so it can be held in a QVariant.
Q_DECLARE_METATYPE(QVector<int>)

class TestBridge : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        FormCensus::quietSheetWarnings();
    }
    void init()
    {
        // init runs before every test function and data row, so each starts from a K32 store.
        // Tests for other models reset the store again themselves.
        StoreFixture::reset(Store::K32);
        // The dialogs edit while the link is open and their unit present.
        LinkFixture::open();
        // Both units are marked present, so A-side and B-side edits are both allowed.
        unitPresentA = unitPresentB = 1;
    }
    // The link is opened per test but closed only once, after the last test.
    void cleanupTestCase() { LinkFixture::close(); }

    // ---- Form ----------------------------------------------------------------

    void form_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("title");
        QTest::newRow("Bridge") << int(KindBridge) << "Bridge" << "Bridge";
        QTest::newRow("Bridge_A") << int(KindA) << "Bridge_A" << "BridgeA";
        // Only Bridge_A's title differs from the object name.
        QTest::newRow("Bridge_B keeps the title Bridge") << int(KindB) << "Bridge_B" << "Bridge";
    }

    void form()
    {
        QFETCH(int, kind);
        QFETCH(QString, className);
        QFETCH(QString, title);
        Fixture f(kind);
        ExpanderSendDialog &d = *f.dialog;
        QCOMPARE(QString::fromLatin1(d.metaObject()->className()), className);
        QCOMPARE(d.objectName(), QStringLiteral("Bridge"));
        QCOMPARE(d.windowTitle(), title);
        QVERIFY(!(d.windowFlags() & Qt::WindowContextHelpButtonHint));
        // The width is fixed at 317, while the height may grow from 284.
        QCOMPARE(d.minimumWidth(), 317);
        QCOMPARE(d.maximumWidth(), 317);
        QCOMPARE(d.minimumHeight(), 284);
        QCOMPARE(f.ui->scrollArea->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

        // The shortest allowed dialog scrolls the rows vertically only.
        selectedItem = 0;
        d.show();
        // A request below the minimum is clamped, so the size stays 317×284. At that height the
        // rows overflow, which brings up only the vertical bar.
        d.resize(200, 100);
        QCoreApplication::processEvents();
        QCOMPARE(d.size(), QSize(317, 284));
        QVERIFY(!f.ui->scrollArea->horizontalScrollBar()->isVisible());
        QVERIFY(f.ui->scrollArea->verticalScrollBar()->isVisible());

        const QList<DSlider *> sliders = d.findChildren<DSlider *>();
        // Eight output rows plus two effect rows. Each runs 0 to 250.
        QCOMPARE(sliders.size(), 10);
        for (DSlider *s : sliders) {
            QCOMPARE(s->minimum(), 0);
            QCOMPARE(s->maximum(), 250);
            QCOMPARE(s->orientation(), Qt::Horizontal);
        }
        // Building and showing the dialog sends nothing.
        QCOMPARE(f.frames.count(), 0);
    }

    // The row names take the language loaded when the dialog is built and
    // keep it; the owner relabels only the section title and the PFL button.
    void englishRowNames()
    {
        // The translator is installed before the Fixture is built, so construction sees English.
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/translations/en.qm")));
        QCoreApplication::installTranslator(&english);
        Fixture f(KindA);
        QCOMPARE(f.ui->label_T_AUX1->text(), u("AUX1："));
        QCOMPARE(f.ui->label_T_AUX8->text(), u("AUX8："));
        QCOMPARE(f.ui->label_T_Fx1->text(), u("Fx1："));
        QCOMPARE(f.ui->label_T_Fx2->text(), u("Fx2："));
        // Only the section title and the PFL button are relabelled by this call.
        f.dialog->RetranslateLabels();
        QCOMPARE(f.dialog->sendTitle(), QStringLiteral("SEND TO SLAVE"));
        QCOMPARE(f.ui->toolButton_ToPFLS_SW->text(), QStringLiteral("PFL"));
        QCoreApplication::removeTranslator(&english);
        // Delivers the language-change events. The row labels must still read English afterwards.
        QCoreApplication::processEvents();
        QCOMPARE(f.ui->label_T_AUX1->text(), u("AUX1："));
        QCOMPARE(f.ui->label_T_Fx2->text(), u("Fx2："));
    }

    // ---- Edits -------------------------------------------------------------------

    void edits_data()
    {
        QTest::addColumn<int>("kind");
        // 0 selects unit A and 1 unit B; the dialog's unit() reports this plus one.
        QTest::addColumn<int>("select");  // expanderSelect as the opener sets it
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("action");
        const struct {
            const char *name;
            int kind;
            int select;
        } dialogs[] = {{"A", KindA, 0}, {"B", KindB, 1}, {"Bridge/A", KindBridge, 0}, {"Bridge/B", KindBridge, 1}};
        for (const auto &d : dialogs) {
            // The input-side dialogs are shown for inputs and returns, Bridge for buses.
            const QList<int> items = d.kind == KindBridge ? QList<int>{39, 50, 51} : QList<int>{0, 31, 32, 34, 38};
            for (int item : items)
                for (const char *action : {"pfl", "slider3", "effect2"}) {
                    // Effect rows exist only for mono items, so effect2 rows are skipped
                    // elsewhere.
                    if (QByteArray(action) == "effect2" && !Store::isMonoItem(item))
                        continue;
                    // Row names look like "A item 31 slider3".
                    QTest::addRow("%s item %d %s", d.name, item, action) << d.kind << d.select << item << action;
                }
        }
    }

    void edits()
    {
        QFETCH(int, kind);
        QFETCH(int, select);
        QFETCH(int, item);
        QFETCH(QString, action);
        // The other unit holds different values, so a wrong block shows.
        unitTables[1 - select].block.bridgePfl(item) = 127;
        Fixture f(kind);
        f.open(item, select);
        QCOMPARE(f.frames.count(), 0);  // opening sends nothing
        QCOMPARE(f.dialog->unit(), select + 1);
        // The snapshot is taken after opening, so only the edit's own write is counted.
        const QByteArray before = blocks();
        UnitByteBlock &mine = unitTables[select].block;

        QByteArray expected;
        int position = -1;
        if (action == QLatin1String("pfl")) {
            f.ui->toolButton_ToPFLS_SW->click();
            // Clicking turns the stored 0 into 0x7F. The payload is 0x3E, item, unit index, new
            // value.
            expected = bytes({0x3E, item, select, 0x7F});
            position = positionOf(select, mine.bridgePfl(item));
            QCOMPARE(f.ui->toolButton_ToPFLS_SW->styleSheet(), QLatin1String(ContainerSheet::PflOn));
        } else if (action == QLatin1String("slider3")) {
            f.ui->horizontalSlider_AUX3_VOL_SEND->setValue(77);
            // AUX3 is row index 2. Send payloads carry the row before the unit index, unlike the
            // PFL payload.
            expected = bytes({0x3C, item, 0x02, select, 77});
            position = positionOf(select, mine.bridgeOutSend(2, item));
            QCOMPARE(f.ui->label_AUX3_VOL->text(), AllData::levelText(77));
            // An untouched row at 0 keeps its "- ∞" text.
            QCOMPARE(f.ui->label_AUX2_VOL->text(), u("- ∞"));
        } else {
            f.ui->horizontalSlider_EFF2_VOL_SEND->setValue(201);
            // EFF2 is effect index 1, under the 0x3D first byte.
            expected = bytes({0x3D, item, 0x01, select, 201});
            position = positionOf(select, mine.bridgeFxSend(1, item));
            QCOMPARE(f.ui->label_EFF2_VOL_SEND->text(), AllData::levelText(201));
        }
        QCOMPARE(f.payloads(), QList<QByteArray>{expected});
        // Exactly one byte in both units changes, which catches writes to the wrong unit, item or
        // row.
        QCOMPARE(changedBytes(before, blocks()), QVector<int>{position});
        // The check matches the frame.
        const QList<QVariant> args = f.frames.first();
        // Every frame travels with its own check built from the frame bytes.
        QCOMPARE(args.at(0).toByteArray(), FrameBuilder::buildAckCheck(args.at(1).toByteArray()));
    }

    // An edit needs the link and the dialog's unit: without either the
    // dialog stores and sends nothing, says why and closes.
    void editsNeedLinkAndUnit_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("lost");
        QTest::addColumn<QString>("why");
        // The expected text is the first message reported for each case.
        QTest::newRow("A, link closed") << int(KindA) << "link" << u("请在联机状态使用!");
        QTest::newRow("A, unit A gone") << int(KindA) << "unit" << u("未连接从机A!");
        QTest::newRow("B, unit B gone") << int(KindB) << "unit" << u("未连接从机B!");
    }
    void editsNeedLinkAndUnit()
    {
        QFETCH(int, kind);
        QFETCH(QString, lost);
        QFETCH(QString, why);
        RecordingUiServices services;
        ScopedUiServices scope(&services);
        Fixture f(kind);
        const int select = kind == KindB ? 1 : 0;
        f.open(0, select);
        const QStringList looks = f.looks();
        const QByteArray before = blocks();
        // The loss happens after a normal opening, so the dialog was shown with link and unit
        // present.
        if (lost == QLatin1String("link"))
            LinkFixture::close();
        else
            (select == 0 ? unitPresentA : unitPresentB) = 0;
        f.ui->horizontalSlider_AUX3_VOL_SEND->setValue(77);
        f.ui->toolButton_ToPFLS_SW->click();
        // Both edits are refused: no frame, no stored byte and no changed widget, and the dialog
        // hides itself.
        QCOMPARE(f.frames.count(), 0);
        QCOMPARE(blocks(), before);
        QCOMPARE(f.looks(), looks);
        QVERIFY(!f.dialog->isVisible());
        QVERIFY(!services.texts().isEmpty());
        QCOMPARE(services.texts().first(), why);
    }

    // Effect rows show for mono inputs only: items 0–31 on K32 and 0–15 on K20.
    void effectRowsForMonoInputsOnly_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("visible");
        QTest::newRow("K32 CH1") << int(Store::K32) << 0 << true;
        QTest::newRow("K32 CH32") << int(Store::K32) << 31 << true;
        QTest::newRow("K32 digital") << int(Store::K32) << 32 << false;
        QTest::newRow("K32 stereo") << int(Store::K32) << 33 << false;
        QTest::newRow("K32 return") << int(Store::K32) << 35 << false;
        QTest::newRow("K32 AUX") << int(Store::K32) << 39 << false;
        QTest::newRow("K32 MAIN") << int(Store::K32) << 51 << false;
        QTest::newRow("K20 CH16") << int(Store::K20) << 15 << true;
        QTest::newRow("K20 digital") << int(Store::K20) << 16 << false;
    }

    void effectRowsForMonoInputsOnly()
    {
        QFETCH(int, model);
        QFETCH(int, item);
        QFETCH(bool, visible);
        StoreFixture::reset(model);
        unitPresentA = unitPresentB = 1;
        Fixture f(KindA);
        // Shown once for the other kind of item first, so the rows must change.
        f.open(visible ? mainItem : 0, 0);
        f.dialog->hide();
        f.open(item, 0);
        for (QWidget *w : {static_cast<QWidget *>(f.ui->label_T_Fx1), static_cast<QWidget *>(f.ui->label_EFF1_VOL_SEND),
                           static_cast<QWidget *>(f.ui->horizontalSlider_EFF1_VOL_SEND),
                           static_cast<QWidget *>(f.ui->label_T_Fx2), static_cast<QWidget *>(f.ui->label_EFF2_VOL_SEND),
                           static_cast<QWidget *>(f.ui->horizontalSlider_EFF2_VOL_SEND)})
            QCOMPARE(w->isVisible(), visible);
        // Output rows stay visible for every item.
        QVERIFY(f.ui->horizontalSlider_AUX8_VOL_SEND->isVisible());
    }

    // Each row shows its own stored level, 0 as "- ∞" in the larger font.
    void openingLoadsEveryRow()
    {
        // Unit B, item 5. Output row k holds k*30, so 0, 30, … 210.
        UnitByteBlock &b = unitTables[1].block;
        for (int k = 0; k < 8; ++k)
            b.bridgeOutSend(k, 5) = uint8_t(k * 30);
        b.bridgeFxSend(0, 5) = 190;
        b.bridgeFxSend(1, 5) = 250;
        Fixture f(KindB);
        f.open(5, 1);
        for (int k = 0; k < 8; ++k) {
            QCOMPARE(f.ui->outputSlider(k)->value(), k * 30);
            QCOMPARE(f.ui->outputLevel(k)->text(), k == 0 ? u("- ∞") : AllData::levelText(k * 30));
            // Only a zero level switches to the 12-point font; other levels use 9.
            QCOMPARE(f.ui->outputLevel(k)->font().pointSize(), k == 0 ? 12 : 9);
        }
        QCOMPARE(f.ui->horizontalSlider_EFF1_VOL_SEND->value(), 190);
        QCOMPARE(f.ui->label_EFF2_VOL_SEND->text(), AllData::levelText(250));
        // A stored 0 shows the off sheet.
        QCOMPARE(f.ui->toolButton_ToPFLS_SW->styleSheet(), QLatin1String(StyleSheet::SwitchOff));
        QCOMPARE(f.frames.count(), 0);
        saveShot(f.dialog.get(), QStringLiteral("bridge_b_ch6"));
    }

    // A PFL byte a download delivered as 5 counts as on; one click turns it off.
    void pflAnyNonZeroIsOn()
    {
        // Any nonzero byte counts as on. The first click stores and sends 0, and the second sends
        // 127 rather than restoring 5.
        unitTables[0].block.bridgePfl(3) = 5;
        Fixture f(KindA);
        f.open(3, 0);
        QCOMPARE(f.ui->toolButton_ToPFLS_SW->styleSheet(), QLatin1String(ContainerSheet::PflOn));
        f.ui->toolButton_ToPFLS_SW->click();
        QCOMPARE(int(unitTables[0].block.bridgePfl(3)), 0);
        QCOMPARE(f.ui->toolButton_ToPFLS_SW->styleSheet(), QLatin1String(StyleSheet::SwitchOff));
        f.ui->toolButton_ToPFLS_SW->click();
        QCOMPARE(f.payloads(), QList<QByteArray>({bytes({0x3E, 3, 0, 0}), bytes({0x3E, 3, 0, 127})}));
    }

    void doubleClickSends120()
    {
        Fixture f(KindB);
        f.open(33, 1);
        DSlider *s = f.ui->horizontalSlider_AUX1_VOL_SEND;
        // A double-click sets the slider to 120, which is both stored and sent for unit B (index
        // 1).
        QTest::mouseDClick(s, Qt::LeftButton, Qt::NoModifier, s->rect().center());
        QCOMPARE(s->value(), 120);
        QCOMPARE(f.payloads().last(), bytes({0x3C, 33, 0, 1, 120}));
        QCOMPARE(int(unitTables[1].block.bridgeOutSend(0, 33)), 120);
    }

    // K32 MAIN (item 51) has bytes of its own, apart from the rows' item 0.
    void k32MainHasItsOwnBytes()
    {
        const QByteArray before = blocks();
        Fixture f(KindBridge);
        f.open(mainItem, 0);
        f.ui->horizontalSlider_AUX8_VOL_SEND->setValue(200);
        // 0x33 is item 51, row 7 is AUX8, and 0xC8 is 200.
        QCOMPARE(f.payloads(), QList<QByteArray>{bytes({0x3C, 0x33, 0x07, 0x00, 0xC8})});
        UnitByteBlock &a = unitTables[0].block;
        QCOMPARE(int(a.bridgeOutSend(7, 51)), 200);
        // CH1's PFL and all eight of CH1's sends stay 0, so MAIN never writes item 0's bytes.
        QCOMPARE(int(a.bridgePfl(0)), 0);
        for (int k = 0; k < 8; ++k)
            QCOMPARE(int(a.bridgeOutSend(k, 0)), 0);
        QCOMPARE(changedBytes(before, blocks()).size(), 1);

        // Shown again, the row reads the MAIN byte back; CH1 stays 0.
        f.dialog->hide();
        // Reopening reloads from the store, so the slider shows the saved 200 for MAIN and 0 for
        // CH1.
        f.open(mainItem, 0);
        QCOMPARE(f.ui->horizontalSlider_AUX8_VOL_SEND->value(), 200);
        f.dialog->hide();
        f.open(0, 0);
        QCOMPARE(f.ui->horizontalSlider_AUX8_VOL_SEND->value(), 0);
    }

    // ---- Echoes ------------------------------------------------------------------

    void echoes()
    {
        UnitByteBlock &a = unitTables[0].block;
        Fixture f(KindA);
        f.open(4, 0);
        // The baseline for comparing widgets after the reported echo.
        const QStringList start = f.looks();

        // The console changed row 3 and row 5 of item 4; only row 3 is reported.
        a.bridgeOutSend(3, 4) = 90;
        a.bridgeOutSend(5, 4) = 91;
        // Only the reported row reloads. Row 5 (AUX6) keeps 0 though its byte is now 91.
        emit f.owner.synchronized(ParamId::BridgeOutSend, 4, 3);
        QCOMPARE(f.ui->horizontalSlider_AUX4_VOL_SEND->value(), 90);
        QCOMPARE(f.ui->label_AUX4_VOL->text(), AllData::levelText(90));
        QCOMPARE(f.ui->horizontalSlider_AUX6_VOL_SEND->value(), 0);
        QStringList expected = start;
        // Row 3's level text and slider value sit at looks() indices 6 and 7.
        expected[6] = AllData::levelText(90);
        expected[7] = QStringLiteral("90");
        QCOMPARE(f.looks(), expected);

        a.bridgeFxSend(0, 4) = 30;
        a.bridgeFxSend(1, 4) = 40;
        // One effect echo reloads both effect rows, so 40 appears although only index 1 was
        // reported.
        emit f.owner.synchronized(ParamId::BridgeFxSend, 4, 1);
        QCOMPARE(f.ui->horizontalSlider_EFF1_VOL_SEND->value(), 30);
        QCOMPARE(f.ui->horizontalSlider_EFF2_VOL_SEND->value(), 40);

        a.bridgePfl(4) = 127;
        emit f.owner.synchronized(ParamId::BridgePfl, 4, 127);
        QCOMPARE(f.ui->toolButton_ToPFLS_SW->styleSheet(), QLatin1String(ContainerSheet::PflOn));

        // Reports for another item, another unit, no row, another parameter.
        const QStringList now = f.looks();
        a.bridgeOutSend(0, 7) = 55;
        // Item 7 is not the shown item.
        emit f.owner.synchronized(ParamId::BridgeOutSend, 7, 0);
        unitTables[1].block.bridgeOutSend(1, 4) = 66;
        // This byte was changed in unit B, but the dialog reads unit A, where row 1 is still 0.
        emit f.owner.synchronized(ParamId::BridgeOutSend, 4, 1);
        // Rows 8 and -1 lie outside the eight output rows.
        emit f.owner.synchronized(ParamId::BridgeOutSend, 4, 8);
        emit f.owner.synchronized(ParamId::BridgeOutSend, 4, -1);
        // A parameter the dialog does not handle.
        emit f.owner.synchronized(ParamId::Gain, 4, 5);
        QCOMPARE(f.looks(), now);
        QCOMPARE(f.frames.count(), 0);  // no echo sends anything

        // Still editable after the echoes.
        f.ui->horizontalSlider_AUX1_VOL_SEND->setValue(10);
        // A single edit after the echoes sends a single frame.
        QCOMPARE(f.frames.count(), 1);
    }

    // Before the first showing the dialog has no item: echoes read nothing
    // and the controls edit nothing.
    void beforeFirstShowing()
    {
        UnitByteBlock &a = unitTables[0].block;
        a.bridgeOutSend(0, 0) = 99;
        a.bridgePfl(0) = 127;
        Fixture f(KindA);
        // -1 means no item has been shown yet.
        QCOMPARE(f.dialog->shownItem(), -1);
        const QStringList start = f.looks();
        emit f.owner.synchronized(ParamId::BridgeOutSend, 0, 0);
        emit f.owner.synchronized(ParamId::BridgePfl, 0, 127);
        QCOMPARE(f.looks(), start);
        const QByteArray before = blocks();
        f.ui->horizontalSlider_AUX1_VOL_SEND->setValue(20);
        f.ui->horizontalSlider_EFF1_VOL_SEND->setValue(20);
        f.ui->toolButton_ToPFLS_SW->click();
        // The slot is called directly as well, in case it bypasses the widgets' own checks.
        f.dialog->Out_ButtonClick_slot(0);
        QCOMPARE(blocks(), before);
        QCOMPARE(f.frames.count(), 0);
    }

    // An item past MAIN (or negative) has no bytes: the accessors would fold
    // it onto MAIN's, so the dialog loads, stores and sends nothing for it.
    void itemWithoutSendBytes_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("item");
        QTest::newRow("K32 player") << int(Store::K32) << 52;
        QTest::newRow("K32 DCA") << int(Store::K32) << 55;
        QTest::newRow("K32 far") << int(Store::K32) << 200;
        // -1 stands for no item.
        QTest::newRow("none") << int(Store::K32) << -1;
        QTest::newRow("K24 past MAIN") << int(Store::K24) << 41;
    }

    void itemWithoutSendBytes()
    {
        QFETCH(int, model);
        QFETCH(int, item);
        StoreFixture::reset(model);
        unitPresentA = unitPresentB = 1;
        for (UnitTables &t : unitTables) {
            // Every tail byte is set to 33 and MAIN's PFL is switched on, so anything folded onto
            // MAIN's bytes would show. On K32, MAIN's send bytes fall inside the tail, as the 33
            // read back at the end confirms.
            std::fill(std::begin(t.block.tail), std::end(t.block.tail), uint8_t(33));
            t.block.bridgePfl(mainItem) = 127;
        }
        Fixture f(KindBridge);
        f.open(item, 0);
        QCOMPARE(f.ui->horizontalSlider_AUX1_VOL_SEND->value(), 0);
        // The rows show 0 and are disabled for such an item.
        QVERIFY(!f.ui->scrollAreaWidgetContents->isEnabled());
        const QByteArray before = blocks();
        const QStringList start = f.looks();
        emit f.owner.synchronized(ParamId::BridgeOutSend, item, 0);
        emit f.owner.synchronized(ParamId::BridgePfl, item, 0);
        QCOMPARE(f.looks(), start);
        f.ui->horizontalSlider_AUX1_VOL_SEND->setValue(40);
        f.ui->horizontalSlider_EFF1_VOL_SEND->setValue(40);
        // The slot is also called directly, and still writes and sends nothing.
        f.dialog->Out_SliderValue_slot(0);
        f.ui->toolButton_ToPFLS_SW->click();
        QCOMPARE(blocks(), before);
        QCOMPARE(f.frames.count(), 0);

        // The next showing for a real item works as usual.
        f.dialog->hide();
        f.open(mainItem, 0);
        QVERIFY(f.ui->scrollAreaWidgetContents->isEnabled());
        // The result is 33 on K32, where MAIN's sends lie in the tail, and 0 on the other models.
        QCOMPARE(f.ui->horizontalSlider_AUX1_VOL_SEND->value(), 33 * (model == Store::K32));
        f.ui->horizontalSlider_AUX2_VOL_SEND->setValue(41);
        QCOMPARE(f.frames.count(), 1);
    }

    // ---- The input pages' names ----------------------------------------------

    // The form repeats the input pages' row names; the pages relabel their
    // own rows by name, and that must never reach their dialogs' rows.
    void pageLanguageChangeLeavesDialogRows_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("mono") << 0;
        QTest::newRow("stereo") << 1;
        QTest::newRow("digital") << 2;
    }

    void pageLanguageChangeLeavesDialogRows()
    {
        QFETCH(int, page);
        // host owns the chart and the page, and the page owns its two dialogs.
        QWidget host;
        auto *chart = new Chartview(&host);
        InputPageBase *p = nullptr;
        if (page == 0)
            p = new InputView(chart, &host);
        else if (page == 1)
            p = new StereoView(chart, &host);
        else
            p = new DigitalView(chart, &host);
        auto *layout = new QVBoxLayout(&host);
        layout->addWidget(chart);
        layout->addWidget(p);

        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/translations/en.qm")));
        QCoreApplication::installTranslator(&english);
        // Delivers the language change to the page after everything was built untranslated.
        QCoreApplication::processEvents();

        for (ExpanderSendDialog *d : {static_cast<ExpanderSendDialog *>(p->bridgeA()),
                                      static_cast<ExpanderSendDialog *>(p->bridgeB())}) {
            Ui_Bridge *ui = d->form();
            // The dialogs' row labels keep their original texts.
            QCOMPARE(ui->label_T_AUX1->text(), u("辅助1："));
            QCOMPARE(ui->label_T_AUX4->text(), u("辅助4："));
            QCOMPARE(ui->label_T_Fx1->text(), u("效果1："));
            QCOMPARE(ui->label_T_Fx2->text(), u("效果2："));
            QCOMPARE(ui->label_AUX1_VOL->text(), QStringLiteral("100Hz"));
        }
        // The page did relabel: its own row and the dialogs' titles.
        QCOMPARE(p->findChild<QLabel *>(QStringLiteral("label_T_AUX1"))->text(), u("AUX1："));
        // The label found by name is the page's own and not one inside bridgeA.
        QVERIFY(p->findChild<QLabel *>(QStringLiteral("label_T_AUX1"))->window() != p->bridgeA());
        // Only B's title is expected in English; A's keeps the untranslated text, and its PFL
        // button reads "PFL".
        QCOMPARE(p->bridgeB()->sendTitle(), QStringLiteral("Send to slave B"));
        QCOMPARE(p->bridgeA()->sendTitle(), u("派送到从机A"));
        QCOMPARE(p->bridgeA()->form()->toolButton_ToPFLS_SW->text(), QStringLiteral("PFL"));
        QCoreApplication::removeTranslator(&english);
    }
};

// Creates the application and runs every private slot. The moc include supplies the meta-code for
// the Q_OBJECT classes defined in this file.
QTEST_MAIN(TestBridge)
#include "tst_bridge.moc"
