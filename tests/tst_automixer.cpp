// The automatic mixer dialog: its form, slots by model, placing and taking out
// channels, emptying groups, the switch, and reloads on console changes.
#include "alldata.h"
#include "formcensus.h"
#include "auto_mixer.h"
#include "automixersheets.h"
#include "buildcodes.h"
#include "storefixture.h"
#include "stylesheets.h"

#define AUTO_MIXER_FORM_HEADER "ui_auto_mixer.h"
#include AUTO_MIXER_FORM_HEADER

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {
// Turns UTF-8 literals into QString, so the Chinese captions compare correctly.
QString u(const char *text) { return QString::fromUtf8(text); }

// Each value is masked to its low byte, so payloads can be written as plain int lists like {0xF8,
// 0xA0, 2, 0, 4}.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v & 0xFF));
    return b;
}

// Reads the two-byte big-endian length at Frame::LengthOffset and returns length - 1 bytes from
// Frame::PayloadOffset; a length field of 0x0006 gives five payload bytes. Frames shorter than
// Frame::Overhead give an empty array.
QByteArray payloadOf(const QByteArray &frame)
{
    if (frame.size() < Frame::Overhead)
        return QByteArray();
    const int length = (uint8_t(frame[Frame::LengthOffset]) << 8) | uint8_t(frame[Frame::LengthOffset + 1]);
    return frame.mid(Frame::PayloadOffset, length - 1);
}

// The members are initialised in declaration order, dialog first, so the spy only records frames
// emitted after the constructor has run.
struct Fixture {
    Auto_Mixer dialog;
    // Generated form of the dialog; formCensus also builds it on a bare QDialog to check what the
    // form alone sets, before Auto_Mixer's constructor changes anything.
    Ui_Auto_Mixer *ui;
    QSignalSpy frames;

    Fixture() : ui(dialog.form()), frames(&dialog, SIGNAL(CommunicationWrite(QByteArray, QByteArray))) {}

    // Argument 1 of each recorded CommunicationWrite is the whole frame, reduced here to its
    // payload; placeAndTakeOut compares argument 0 with FrameAssembly::checkOf of it.
    QList<QByteArray> payloads() const
    {
        QList<QByteArray> list;
        for (const QList<QVariant> &args : frames)
            list << payloadOf(args.at(1).toByteArray());
        return list;
    }
    // List row n holds channel n, zero-based, shown as "CH<n+1>".
    QListWidgetItem *row(int channel) const { return ui->listWidget_CH->item(channel); }
    // Calls the slot directly, so the dialog does not have to be shown or receive mouse events.
    void doubleClick(int channel) { dialog.on_listWidget_CH_itemDoubleClicked(row(channel)); }
    // Channels the list offers (rows not hidden).
    QList<int> offered() const
    {
        QList<int> list;
        for (int r = 0; r < ui->listWidget_CH->count(); ++r)
            if (!row(r)->isHidden())
                list << r;
        return list;
    }
    // Only type, item and a vary in these tests; the remaining four arguments are always zero.
    void sync(int type, int item, int a) { dialog.setSynchronized(type, item, a, 0, 0, 0, 0); }
};

// The channels 0..count-1 without those in `placed`; allBut(32, {3, 30}) is 30 channels, which is
// what the list offers when CH4 and CH31 are hidden.
QList<int> allBut(int count, std::initializer_list<int> placed)
{
    QList<int> list;
    for (int c = 0; c < count; ++c)
        if (std::find(placed.begin(), placed.end(), c) == placed.end())
            list << c;
    return list;
}
}  // namespace

class TestAutoMixer : public QObject {
    Q_OBJECT
private slots:
    // The message handler is process-wide, so installing it once covers every test.
    void initTestCase()
    {
        FormCensus::quietSheetWarnings();
    }
    // Each test starts on a K32 store; data-driven tests reset again with their own model.
    void init() { StoreFixture::reset(Store::K32); }

    // ---- Form ------------------------------------------------------------------
    void formCensus()
    {
        // A bare QDialog, so the title "Dialog" and the empty slot sheets are the form's own;
        // dialogLooks checks what the constructor replaces them with.
        QDialog d;
        Ui_Auto_Mixer ui;
        ui.setupUi(&d);
        QCOMPARE(d.objectName(), QStringLiteral("Auto_Mixer"));
        QCOMPARE(d.size(), QSize(1058, 490));
        QCOMPARE(d.minimumSize(), QSize(519, 0));
        QCOMPARE(d.styleSheet(), QLatin1String(AutoMixerSheet::DialogSheet));
        QCOMPARE(d.windowTitle(), QStringLiteral("Dialog"));
        QCOMPARE(ui.label->geometry(), QRect(60, 10, 100, 40));
        QCOMPARE(ui.label_2->geometry(), QRect(60, 250, 100, 40));
        QCOMPARE(ui.label->text(), QStringLiteral("X:"));
        QCOMPARE(ui.label_2->text(), QStringLiteral("Y:"));
        QCOMPARE(ui.label->font().pointSize(), 18);
        QCOMPARE(ui.label->alignment(), Qt::AlignCenter);
        const struct {
            const char *name;
            QRect geometry;
        } places[] = {
            {"toolButton_Mix1", {60, 70, 100, 40}},    {"toolButton_Mix6", {660, 70, 100, 40}},
            {"toolButton_Mix7", {60, 130, 100, 40}},   {"toolButton_Mix16", {420, 190, 100, 40}},
            {"toolButton_Mix17", {60, 310, 100, 40}},  {"toolButton_Mix23", {60, 370, 100, 40}},
            {"toolButton_Mix28", {660, 370, 100, 40}}, {"toolButton_Mix32", {420, 430, 100, 40}},
            {"toolButton_Clear_X", {660, 190, 100, 40}}, {"toolButton_Clear_Y", {660, 430, 100, 40}},
            {"toolButton_Switch", {790, 10, 100, 40}},
        };
        for (const auto &p : places) {
            auto *b = d.findChild<QToolButton *>(QLatin1String(p.name));
            QVERIFY2(b, p.name);
            QCOMPARE(b->geometry(), p.geometry);
        }
        // mixButton(k) must be the button named toolButton_Mix<k+1>.
        for (int k = 0; k < 32; ++k) {
            QToolButton *b = d.findChild<QToolButton *>(QStringLiteral("toolButton_Mix%1").arg(k + 1));
            QCOMPARE(b, ui.mixButton(k));
            QCOMPARE(b->text(), QStringLiteral("X"));
            QCOMPARE(b->styleSheet(), QString());
        }
        QCOMPARE(ui.toolButton_Clear_X->text(), QStringLiteral("Clear"));
        QCOMPARE(ui.toolButton_Clear_Y->styleSheet(), QLatin1String(AutoMixerSheet::ClearSheet));
        QCOMPARE(ui.toolButton_Switch->text(), u("关闭"));
        QCOMPARE(ui.scrollArea->geometry(), QRect(790, 70, 251, 321));
        QVERIFY(ui.scrollArea->widgetResizable());
        QCOMPARE(ui.scrollArea->widget(), ui.scrollAreaWidgetContents);
        QCOMPARE(ui.scrollArea->styleSheet(), QLatin1String(AutoMixerSheet::ScrollAreaSheet));
        QCOMPARE(ui.listWidget_CH->parentWidget(), ui.scrollAreaWidgetContents);
        QCOMPARE(ui.listWidget_CH->styleSheet(), QLatin1String(AutoMixerSheet::ListSheet));
        QCOMPARE(ui.gridLayout->contentsMargins(), QMargins(3, 3, 3, 3));
    }

    void dialogLooks()
    {
        // autoMixOn is a global, set here so that the switch's starting sheet is the off one.
        autoMixOn = 0;
        Fixture f;
        QCOMPARE(f.dialog.windowTitle(), u("自动混音"));
        QVERIFY(!(f.dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(f.ui->toolButton_Switch->styleSheet(), QLatin1String(StyleSheet::SwitchOff));
        QCOMPARE(f.ui->mixButton(0)->styleSheet(), QLatin1String(AutoMixerSheet::SlotSheet));
        QCOMPARE(f.ui->scrollArea->verticalScrollBar()->styleSheet(),
                 QLatin1String(AutoMixerSheet::VerticalScrollBarSheet));
        QCOMPARE(f.dialog.selectedSlot(), -1);
        // The picture is only taken when VANTREL_SHOT_DIR is set; two slots are filled and button
        // 4 is selected first, so the picture shows both filled and selected looks.
        const QString dir = qEnvironmentVariable("VANTREL_SHOT_DIR");
        if (!dir.isEmpty()) {
            autoMixSlots[0] = 4;
            autoMixSlots[20] = 9;
            f.dialog.show();
            f.ui->mixButton(3)->click();
            QVERIFY(QTest::qWaitForWindowExposed(&f.dialog));
            f.dialog.grab().save(QDir(dir).filePath(QStringLiteral("automixer.png")));
        }
    }

    // ---- Slots by model ----------------------------------------------------------
    void slotsByModel_data()
    {
        // Slot-to-button mapping: group 2 always begins at toolButton_Mix17. On K32, slot 20 is
        // group 2 position 4, because group 1 holds slots 0 to 15. On K24, slot 12 is Mix17 at
        // position 0. On K20, slot 8 is Mix17.
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("position");
        QTest::newRow("K32 slot 0") << int(Store::K32) << 0 << "toolButton_Mix1" << 1 << 0;
        QTest::newRow("K32 slot 15") << int(Store::K32) << 15 << "toolButton_Mix16" << 1 << 15;
        QTest::newRow("K32 slot 20") << int(Store::K32) << 20 << "toolButton_Mix21" << 2 << 4;
        QTest::newRow("K24 slot 11") << int(Store::K24) << 11 << "toolButton_Mix12" << 1 << 11;
        QTest::newRow("K24 slot 12") << int(Store::K24) << 12 << "toolButton_Mix17" << 2 << 0;
        QTest::newRow("K24 slot 23") << int(Store::K24) << 23 << "toolButton_Mix28" << 2 << 11;
        QTest::newRow("K20 slot 8") << int(Store::K20) << 8 << "toolButton_Mix17" << 2 << 0;
        QTest::newRow("K20 slot 15") << int(Store::K20) << 15 << "toolButton_Mix24" << 2 << 7;
    }
    void slotsByModel()
    {
        QFETCH(int, model);
        QFETCH(int, slot);
        QFETCH(QString, button);
        QFETCH(int, group);
        QFETCH(int, position);
        StoreFixture::reset(model);
        Fixture f;
        QCOMPARE(f.dialog.slotButton(slot)->objectName(), button);
        QCOMPARE(Auto_Mixer::groupOf(slot), group);
        QCOMPARE(Auto_Mixer::positionOf(slot), position);
        // The first slot past the model's last mono input has no button.
        QVERIFY(!f.dialog.slotButton(lastMonoItem + 1));
        // Filling and emptying the slot address the same group and position.
        const int channel = lastMonoItem;
        // Button 0 is selected first, so the check below shows that the selection moves: button 0
        // keeps the selected sheet only when it is the slot under test.
        f.ui->mixButton(0)->click();
        f.dialog.slotButton(slot)->click();
        QCOMPARE(f.dialog.selectedSlot(), slot);
        QCOMPARE(f.dialog.slotButton(slot)->styleSheet(), QLatin1String(AutoMixerSheet::SelectedSlotSheet));
        QCOMPARE(f.ui->mixButton(0)->styleSheet(), slot == 0 ? QLatin1String(AutoMixerSheet::SelectedSlotSheet)
                                                              : QLatin1String(AutoMixerSheet::SlotSheet));
        // Selecting a slot sends nothing; only placing or emptying sends a frame.
        QVERIFY(f.frames.isEmpty());
        f.doubleClick(channel);
        f.dialog.slotButton(slot)->click();
        // Filling sends the channel and emptying sends 0x64, the value autoMixSlots holds for an
        // empty slot, both to the same group and position.
        QCOMPARE(f.payloads(), QList<QByteArray>({bytes({0xF8, 0xA0, group, position, channel}),
                                                  bytes({0xF8, 0xA0, group, position, 0x64})}));
        // These words are checked after the slot was emptied, so emptying leaves the channel
        // record as placing wrote it.
        QCOMPARE(channelTable[channel][ChannelWord::AutoMixAssign], 160);
        QCOMPARE(channelTable[channel][ChannelWord::AutoMixGroup], group);
        QCOMPARE(channelTable[channel][ChannelWord::AutoMixPosition], position);
    }

    void modelButtonsAndList_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QList<int>>("visible");  // 1-based button numbers
        QTest::addColumn<int>("channels");
        // Inclusive range of 1-based button numbers.
        auto range = [](int a, int b) {
            QList<int> l;
            for (int i = a; i <= b; ++i)
                l << i;
            return l;
        };
        QTest::newRow("K32") << int(Store::K32) << range(1, 32) << 32;
        QTest::newRow("K24") << int(Store::K24) << range(1, 12) + range(17, 28) << 24;
        QTest::newRow("K20") << int(Store::K20) << range(1, 8) + range(17, 24) << 16;
    }
    void modelButtonsAndList()
    {
        QFETCH(int, model);
        QFETCH(QList<int>, visible);
        QFETCH(int, channels);
        StoreFixture::reset(model);
        // Every slot is given a channel beforehand, so the loop below shows that the constructor
        // empties each slot of the model (100) and marks it unoccupied.
        for (int &s : autoMixSlots)
            s = 3;  // the constructor empties every slot
        Fixture f;
        for (int k = 0; k < 32; ++k)
            QCOMPARE(f.ui->mixButton(k)->isHidden(), !visible.contains(k + 1));
        QCOMPARE(f.ui->listWidget_CH->count(), channels);
        QCOMPARE(f.row(0)->text(), QStringLiteral("CH1"));
        // The list holds one row per mono input, from CH1 up to CH<channels>.
        QCOMPARE(f.row(channels - 1)->text(), QStringLiteral("CH%1").arg(channels));
        for (int s = 0; s < channels; ++s) {
            QCOMPARE(autoMixSlots[s], 100);
            QCOMPARE(autoMixOccupied[s], 0);
        }
    }

    // ---- Edits -------------------------------------------------------------------
    // The worked case: CH5 into slot 12 on K24, then out again.
    void placeAndTakeOut()
    {
        // On K24, toolButton_Mix17 is slot 12, which is group 2 position 0, so placing CH5 (row 4)
        // sends F8 A0 02 00 04.
        StoreFixture::reset(Store::K24);
        Fixture f;
        f.ui->toolButton_Mix17->click();
        QVERIFY(f.frames.isEmpty());
        f.doubleClick(4);
        QCOMPARE(f.payloads(), QList<QByteArray>({bytes({0xF8, 0xA0, 0x02, 0x00, 0x04})}));
        QCOMPARE(f.ui->toolButton_Mix17->text(), QStringLiteral("CH5"));
        QVERIFY(f.row(4)->isHidden());
        QCOMPARE(autoMixSlots[12], 4);
        QCOMPARE(autoMixOccupied[12], 1);
        QCOMPARE(channelTable[4][ChannelWord::AutoMixAssign], 160);
        QCOMPARE(channelTable[4][ChannelWord::AutoMixGroup], 2);
        QCOMPARE(channelTable[4][ChannelWord::AutoMixPosition], 0);
        QCOMPARE(f.frames.first().at(0).toByteArray(), FrameAssembly::checkOf(f.frames.first().at(1).toByteArray()));

        // A filled selected slot takes no second channel.
        f.doubleClick(6);
        // Still one frame: the double-click on a filled slot changed nothing.
        QCOMPARE(f.frames.size(), 1);
        QVERIFY(!f.row(6)->isHidden());
        QCOMPARE(f.ui->toolButton_Mix17->text(), QStringLiteral("CH5"));

        // Clicking it empties it at once.
        f.ui->toolButton_Mix17->click();
        // Clicking a filled slot empties it at once, sends 0x64 to the same address and offers CH5
        // in the list again.
        QCOMPARE(f.payloads().last(), bytes({0xF8, 0xA0, 0x02, 0x00, 0x64}));
        QCOMPARE(f.ui->toolButton_Mix17->text(), QStringLiteral("X"));
        QVERIFY(!f.row(4)->isHidden());
        QCOMPARE(autoMixSlots[12], 100);
        QCOMPARE(autoMixOccupied[12], 0);
    }

    void nothingBeforeASlotIsClicked()
    {
        // selectedSlot is -1 here, so the double-click has no slot to fill and is ignored.
        Fixture f;
        f.doubleClick(0);
        QVERIFY(f.frames.isEmpty());
        QVERIFY(!f.row(0)->isHidden());
        for (int s = 0; s < 32; ++s) {
            QCOMPARE(autoMixSlots[s], 100);
            QCOMPARE(f.dialog.slotButton(s)->text(), QStringLiteral("X"));
        }
    }

    void clearGroup_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("group");
        QTest::newRow("K32 X") << int(Store::K32) << 1;
        QTest::newRow("K24 X") << int(Store::K24) << 1;
        QTest::newRow("K20 X") << int(Store::K20) << 1;
        QTest::newRow("K32 Y") << int(Store::K32) << 2;
        QTest::newRow("K20 Y") << int(Store::K20) << 2;
    }
    void clearGroup()
    {
        QFETCH(int, model);
        QFETCH(int, group);
        StoreFixture::reset(model);
        Fixture f;
        // Slots per group: lastMonoItem / 2 + 1, which gives 16 on K32 (lastMonoItem 31) and 8 on
        // K20 (lastMonoItem 15).
        const int count = lastMonoItem / 2 + 1;
        QToolButton *clear = group == 1 ? f.ui->toolButton_Clear_X : f.ui->toolButton_Clear_Y;
        // Nothing placed: still sent.
        clear->click();
        // The clear payload is F2 F8 <group> followed by one 0x64 for each slot of the group, so
        // it is 19 bytes on K32.
        QByteArray expected = bytes({0xF2, 0xF8, group});
        expected.append(QByteArray(count, char(0x64)));
        QCOMPARE(f.payloads(), QList<QByteArray>({expected}));

        // One channel in each group: only the named group is emptied.
        const int mine = group == 1 ? 1 : count + 1, other = group == 1 ? count + 1 : 1;
        f.dialog.slotButton(mine)->click();
        f.doubleClick(7);
        f.dialog.slotButton(other)->click();
        f.doubleClick(2);
        // Kept for comparison with channel 7's record after the clear, which leaves its words
        // unchanged.
        const ChannelRecord before = channelTable[7];
        clear->click();
        QCOMPARE(f.payloads().last(), expected);
        QCOMPARE(f.dialog.slotButton(mine)->text(), QStringLiteral("X"));
        QCOMPARE(autoMixSlots[mine], 100);
        QCOMPARE(autoMixOccupied[mine], 0);
        QCOMPARE(f.dialog.slotButton(other)->text(), QStringLiteral("CH3"));
        // Channel 7 returns to the list; only CH3, still placed in the other group, stays hidden.
        QCOMPARE(f.offered(), allBut(lastMonoItem + 1, {2}));
        QVERIFY(std::equal(before.w, before.w + ChannelWord::Count, channelTable[7].w));
    }

    void switchOnAndOff()
    {
        // Each click toggles autoMixOn between 127 and 0 and sends F8 A1 with that value.
        Fixture f;
        f.ui->toolButton_Switch->click();
        QCOMPARE(autoMixOn, 127);
        QCOMPARE(f.ui->toolButton_Switch->text(), u("开启"));
        QCOMPARE(f.ui->toolButton_Switch->styleSheet(), QLatin1String(StyleSheet::SwitchOn));
        f.ui->toolButton_Switch->click();
        QCOMPARE(autoMixOn, 0);
        QCOMPARE(f.ui->toolButton_Switch->text(), u("关闭"));
        QCOMPARE(f.ui->toolButton_Switch->styleSheet(), QLatin1String(StyleSheet::SwitchOff));
        QCOMPARE(f.payloads(), QList<QByteArray>({bytes({0xF8, 0xA1, 0x7F}), bytes({0xF8, 0xA1, 0x00})}));
        // The same payload for an expander unit: never wrapped.
        unitMode = 1;
        f.ui->toolButton_Switch->click();
        unitMode = 0;
        QCOMPARE(f.payloads().last(), bytes({0xF8, 0xA1, 0x7F}));
    }

    // ---- Console changes ------------------------------------------------------------
    void reloads_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("a");
        QTest::addColumn<bool>("reloads");
        // In these rows, type 242 reloads only when a is 248, type 248 reloads for both values of
        // a given, and type 42 never reloads.
        QTest::newRow("filter block of a download") << 242 << 5 << 9 << false;
        QTest::newRow("group emptied") << 242 << 0 << 248 << true;
        QTest::newRow("slot") << 248 << 20 << 160 << true;
        QTest::newRow("switch") << 248 << 0 << 161 << true;
        QTest::newRow("other type") << 42 << 0 << 3 << false;
    }
    void reloads()
    {
        QFETCH(int, type);
        QFETCH(int, item);
        QFETCH(int, a);
        QFETCH(bool, reloads);
        Fixture f;
        // Globals changed behind the dialog's back; only a reload shows them: slot 0 as CH4, slot
        // 20 as CH31, and the switch on.
        autoMixSlots[0] = 3;
        autoMixSlots[20] = 30;
        autoMixOn = 127;
        f.sync(type, item, a);
        // Reloading never sends a frame.
        QVERIFY(f.frames.isEmpty());
        if (reloads) {
            QCOMPARE(f.ui->toolButton_Mix1->text(), QStringLiteral("CH4"));
            QCOMPARE(f.ui->toolButton_Mix21->text(), QStringLiteral("CH31"));
            QCOMPARE(f.ui->toolButton_Switch->text(), u("开启"));
            QCOMPARE(autoMixOccupied[0], 1);
            QCOMPARE(f.offered(), allBut(32, {3, 30}));
        } else {
            QCOMPARE(f.ui->toolButton_Mix1->text(), QStringLiteral("X"));
            QCOMPARE(f.ui->toolButton_Switch->text(), u("关闭"));
            QCOMPARE(autoMixOccupied[0], 0);
            QCOMPARE(f.offered(), allBut(32, {}));
        }
        // Ready again afterwards.
        f.ui->toolButton_Switch->click();
        QCOMPARE(f.frames.size(), 1);
    }

    // Each show reloads; the selection survives it.
    void showReloads()
    {
        Fixture f;
        // Slot 2 is selected before the show, and slot 5 is given channel 0 behind the dialog; the
        // show must display CH1 there, hide row 0 and keep slot 2 selected.
        f.ui->toolButton_Mix3->click();
        autoMixSlots[5] = 0;
        f.dialog.show();
        QCOMPARE(f.ui->toolButton_Mix6->text(), QStringLiteral("CH1"));
        QVERIFY(f.row(0)->isHidden());
        QCOMPARE(f.dialog.selectedSlot(), 2);
        QCOMPARE(f.ui->toolButton_Mix3->styleSheet(), QLatin1String(AutoMixerSheet::SelectedSlotSheet));
        QVERIFY(f.frames.isEmpty());
    }

    // Entries that name no mono input of the model show as empty and hide nothing.
    void foreignEntries_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("entry");
        // 77 and -1 name no channel; 33 is a stereo input on K32; 20 lies beyond K20's 16 mono
        // inputs.
        QTest::newRow("K32 77") << int(Store::K32) << 77;
        QTest::newRow("K32 -1") << int(Store::K32) << -1;
        QTest::newRow("K32 stereo input") << int(Store::K32) << 33;
        QTest::newRow("K20 CH21") << int(Store::K20) << 20;
    }
    void foreignEntries()
    {
        QFETCH(int, model);
        QFETCH(int, entry);
        StoreFixture::reset(model);
        Fixture f;
        autoMixSlots[2] = entry;
        // A type 248 sync reloads the slots.
        f.sync(248, 2, 160);
        QCOMPARE(f.ui->toolButton_Mix3->text(), QStringLiteral("X"));
        QCOMPARE(autoMixOccupied[2], 0);
        QCOMPARE(f.offered(), allBut(lastMonoItem + 1, {}));
        QCOMPARE(autoMixSlots[2], entry);  // kept until a channel is placed there
        // The slot takes a channel as an empty one does.
        f.ui->toolButton_Mix3->click();
        QVERIFY(f.frames.isEmpty());
        f.doubleClick(1);
        // Slot 2 is group 1 position 2, and the entry is replaced by the placed channel.
        QCOMPARE(f.payloads(), QList<QByteArray>({bytes({0xF8, 0xA0, 0x01, 0x02, 0x01})}));
        QCOMPARE(autoMixSlots[2], 1);
    }

    // A caption that names no channel moves no list row.
    void captionWithoutChannel()
    {
        Fixture f;
        // After the reload CH6 and CH7 are hidden; their captions are then overwritten with texts
        // that name no channel, so emptying their slots must not return any row to the list.
        autoMixSlots[0] = 5;
        autoMixSlots[1] = 6;
        f.sync(248, 0, 160);
        const QList<int> before = f.offered();
        f.ui->toolButton_Mix1->setText(QStringLiteral("CH99"));
        f.ui->toolButton_Mix2->setText(QStringLiteral("FX1"));
        f.ui->toolButton_Mix1->click();
        QCOMPARE(f.offered(), before);
        QCOMPARE(f.ui->toolButton_Mix1->text(), QStringLiteral("X"));
        QCOMPARE(autoMixSlots[0], 100);
        QVERIFY(f.frames.isEmpty());  // no channel to address
        f.ui->toolButton_Clear_X->click();
        QCOMPARE(f.offered(), before);
        QCOMPARE(f.frames.size(), 1);
        // Only "CH1" to "CH32" map to a channel (zero-based); other numbers or non-numeric texts
        // give -1.
        QCOMPARE(Auto_Mixer::channelOfText(QStringLiteral("CH32")), 31);
        QCOMPARE(Auto_Mixer::channelOfText(QStringLiteral("CH33")), -1);
        QCOMPARE(Auto_Mixer::channelOfText(QStringLiteral("CH0")), -1);
        QCOMPARE(Auto_Mixer::channelOfText(QStringLiteral("X")), -1);
        QCOMPARE(Auto_Mixer::channelOfText(QStringLiteral("CHx")), -1);
    }

    // Slot calls with an index outside the model do nothing.
    void badIndices()
    {
        Fixture f;
        // 32 is out of range even on K32, whose slots are 0 to 31; a null list item is ignored
        // too.
        f.dialog.allButton_AutoMixGroup(-1);
        f.dialog.allButton_AutoMixGroup(32);
        f.dialog.on_listWidget_CH_itemDoubleClicked(nullptr);
        QCOMPARE(f.dialog.selectedSlot(), -1);
        QVERIFY(f.frames.isEmpty());
    }
};

// QTEST_MAIN creates the application the widgets need before the tests run.
QTEST_MAIN(TestAutoMixer)
#include "tst_automixer.moc"
