// The DCA group dialog: its form, the model's buttons and captions, edits as
// store bytes and exact payloads, console changes, the tab and shown flag.
#include "alldata.h"
#include "formcensus.h"
#include "buildcodes.h"
#include "dca.h"
#include "dcasheets.h"
#include "dslider.h"
#include "storefixture.h"
#include "stylesheets.h"

#define DCA_FORM_HEADER "ui_dca.h"
#include DCA_FORM_HEADER

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

namespace {
// Turns a UTF-8 literal into a QString; the Chinese captions and the "- ∞" read-out are compared
// through it.
QString u(const char *text) { return QString::fromUtf8(text); }

// Builds a byte array from ints and keeps only each value's low byte, so 0x7F gives the byte 0x7F
// and 256 would give 0x00; the expected payloads are written with it.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v & 0xFF));
    return b;
}

// Cuts the payload out of a sent frame. The length is a big-endian 16-bit field at
// Frame::LengthOffset, and the payload is that length minus one bytes from Frame::PayloadOffset,
// so a length field of 0x00 0x05 yields four bytes. A frame shorter than Frame::Overhead gives an
// empty array, which no expected payload matches.
QByteArray payloadOf(const QByteArray &frame)
{
    if (frame.size() < Frame::Overhead)
        return QByteArray();
    const int length = (uint8_t(frame[Frame::LengthOffset]) << 8) | uint8_t(frame[Frame::LengthOffset + 1]);
    return frame.mid(Frame::PayloadOffset, length - 1);
}

// Saves a picture as name.png only when VANTREL_SHOT_DIR is set; otherwise it does nothing, so the
// shot tests pass without a directory.
void saveShot(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("VANTREL_SHOT_DIR");
    if (!dir.isEmpty())
        w->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// A dialog as the main window keeps it, with a recorder of what it sends and
// of what it tells the channel overview.
struct Fixture {
    // Members start in declaration order, so the dialog exists before ui and both spies are
    // attached to it.
    DCA dialog;
    // Points at the dialog's own form, so widgets reached through it are the ones the dialog
    // reacts to.
    Ui_DCA *ui;
    // Records CommunicationWrite: argument 0 is the check value and argument 1 the frame, as
    // edits() checks with FrameAssembly::checkOf.
    QSignalSpy frames;
    // Records Synchronized_sign. Argument 0 is the change type, 1 for the fader and 2 for mute in
    // edits(), and argument 1 is the DCA item.
    QSignalSpy told;

    Fixture()
        : ui(dialog.form()),
          frames(&dialog, SIGNAL(CommunicationWrite(QByteArray, QByteArray))),
          told(&dialog, SIGNAL(Synchronized_sign(int, int, int, int, int, int, int)))
    {
        // Sets the labels once, as the main window does, before any test opens the dialog.
        dialog.RetranslateLabels();
    }

    // Opens the dialog the way entering a DCA strip does.
    void open(int item)
    {
        // selectedItem is global; open() writes it so refreshView takes the group from it, and
        // cleanup() sets it back to 0.
        selectedItem = item;
        // Shows only while the dialog's own shown flag is clear, which is how it is entered again
        // after being closed.
        if (!dialog.isShown())
            dialog.show();
        dialog.refreshView();
        // Drops whatever loading emitted, so each test counts only the frames and reports its own
        // actions cause.
        frames.clear();
        told.clear();
    }

    // Collects the payload of every recorded frame in order, using payloadOf on argument 1.
    QList<QByteArray> payloads() const
    {
        QList<QByteArray> list;
        for (const QList<QVariant> &args : frames)
            list << payloadOf(args.at(1).toByteArray());
        return list;
    }

    // Finds a button by object name; the result is dereferenced without a check, so callers pass
    // names that exist.
    QToolButton *button(const char *name) const { return dialog.findChild<QToolButton *>(QLatin1String(name)); }
    QString sheet(const char *name) const { return button(name)->styleSheet(); }
    // Sends a console change with the last three arguments zero. type picks the kind, a is the
    // item or group, and for type 42 b and c are the member index and value.
    void sync(int type, int a, int b = 0, int c = 0) { dialog.setSynchronized(type, a, b, c, 0, 0, 0); }
};

// The two switch sheets an item button carries when it is in or out of the shown group.
const QString on() { return QLatin1String(StyleSheet::SwitchOn); }
const QString off() { return QLatin1String(StyleSheet::SwitchOff); }
}  // namespace

class TestDca : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        FormCensus::quietSheetWarnings();
    }
    // Each test starts from a fresh K32 store; tests for other models reset again before building
    // their fixture.
    void init() { StoreFixture::reset(Store::K32); }
    // selectedItem outlives the fixture, so it is put back to 0 for the next test.
    void cleanup() { selectedItem = 0; }

    // ---- Form ------------------------------------------------------------------
    void formCensus()
    {
        // A bare QDialog with the generated form and none of DCA's own setup, so the values
        // checked are the form's as laid out.
        QDialog d;
        Ui_DCA ui;
        ui.setupUi(&d);
        QCOMPARE(d.objectName(), QStringLiteral("DCA"));
        // Size, minimum and maximum are equal, so the dialog cannot be resized.
        QCOMPARE(d.size(), QSize(653, 364));
        QCOMPARE(d.minimumSize(), QSize(653, 364));
        QCOMPARE(d.maximumSize(), QSize(653, 364));
        QCOMPARE(d.styleSheet(), QLatin1String(DcaSheet::DialogSheet));

        DSlider *fader = d.findChild<DSlider *>(QStringLiteral("horizontalSlider_DCA"));
        QVERIFY(fader);
        QCOMPARE(fader->orientation(), Qt::Vertical);
        QCOMPARE(fader->minimum(), 0);
        QCOMPARE(fader->maximum(), 250);
        QCOMPARE(fader->value(), 50);
        QCOMPARE(fader->tickPosition(), QSlider::TicksBothSides);
        QCOMPARE(fader->focusPolicy(), Qt::WheelFocus);
        QCOMPARE(fader->minimumSize(), QSize(60, 200));
        QCOMPARE(fader->maximumSize(), QSize(60, 296));
        QCOMPARE(fader->styleSheet(), QLatin1String(DcaSheet::FaderSheet));

        // 52 item buttons with their captions and the item sheet, all shown and enabled.
        QStringList items;
        // 32 channels, then the 8 FX, stereo, digital and main buttons, then 12 aux buttons named
        // 1 to 9 and A to C: 32 + 8 + 12 = 52.
        for (int k = 1; k <= 32; ++k)
            items << QStringLiteral("CH%1").arg(k);
        items << QStringLiteral("FX1") << QStringLiteral("FX2") << QStringLiteral("FX3") << QStringLiteral("FX4")
              << QStringLiteral("ST1") << QStringLiteral("ST2") << QStringLiteral("DIG") << QStringLiteral("MAIN");
        for (const char *aux : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C"})
            items << QStringLiteral("AUX") + QLatin1String(aux);
        QCOMPARE(items.size(), 52);
        for (const QString &caption : items) {
            auto *b = d.findChild<QToolButton *>(QStringLiteral("toolButton_") + caption);
            QVERIFY2(b, qPrintable(caption));
            QCOMPARE(b->text(), caption);
            QCOMPARE(b->styleSheet(), QLatin1String(DcaSheet::ItemSheet));
            QVERIFY(!b->isHidden());
            QVERIFY(b->isEnabled());
        }
        // A sample of fixed 60 x 30 buttons taken from both group boxes and the two action
        // buttons.
        for (const char *name : {"toolButton_MAIN", "toolButton_AUX1", "toolButton_AUXC", "toolButton_FX1",
                                 "toolButton_DIG", "toolButton_DCA_Mute", "toolButton_Clean"}) {
            auto *b = d.findChild<QToolButton *>(QLatin1String(name));
            QCOMPARE(b->minimumSize(), QSize(60, 30));
            QCOMPARE(b->maximumSize(), QSize(60, 30));
        }
        QCOMPARE(ui.toolButton_CH1->minimumSize(), QSize(60, 30));
        QCOMPARE(ui.toolButton_CH1->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);

        // Tabs: DCA1 checked with the selected-tab sheet, the rest plain.
        for (int k = 0; k < 8; ++k) {
            // Only the first of the eight tabs starts checked with the selected-tab sheet; DCA's
            // refresh later gives the shown group's tab the current-tab sheet.
            QToolButton *tab = ui.groupTab(k);
            QCOMPARE(tab->objectName(), QStringLiteral("toolButton_DCA%1").arg(k + 1));
            QCOMPARE(tab->text(), QStringLiteral("DCA%1").arg(k + 1));
            QVERIFY(tab->isCheckable());
            QCOMPARE(tab->isChecked(), k == 0);
            QCOMPARE(tab->styleSheet(), k == 0 ? QLatin1String(DcaSheet::SelectedTabSheet) : QString());
            QCOMPARE(tab->font().pointSize(), 15);
            QVERIFY(tab->font().bold());
        }
        // The default captions are Chinese; formInEnglish checks that only these two change under
        // the English catalogue.
        QCOMPARE(ui.toolButton_DCA_Mute->text(), u("静音"));
        QCOMPARE(ui.toolButton_Clean->text(), u("清除"));
        QCOMPARE(ui.toolButton_Clean->font().pointSize(), 11);
        QCOMPARE(ui.label_DCA_Vol->text(), QString());
        QCOMPARE(ui.label_DCA_Vol->alignment(), Qt::AlignCenter);
        QCOMPARE(ui.groupBox_Input->title(), QStringLiteral("Input"));
        QCOMPARE(ui.groupBox_Output->title(), QStringLiteral("Output"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Dialog"));

        // The tree: holders, an empty last holder, the tab strip.
        QCOMPARE(ui.toolButton_CH9->parentWidget(), ui.widget_CH9_CH16);
        QCOMPARE(ui.toolButton_ST1->parentWidget(), ui.widget_8);
        QCOMPARE(ui.toolButton_ST1->geometry(), QRect(0, 0, 60, 30));
        // widget_19 holds no widgets but keeps a 60 x 30 minimum, so the last row keeps its place.
        QCOMPARE(ui.widget_19->findChildren<QWidget *>().size(), 0);
        QCOMPARE(ui.widget_19->minimumSize(), QSize(60, 30));
        QCOMPARE(ui.frame_DCA->geometry(), QRect(1, 0, 633, 32));
        QCOMPARE(ui.toolButton_DCA5->parentWidget(), ui.frame_DCA);
        QCOMPARE(ui.toolButton_AUX8->parentWidget(), ui.groupBox_Output);
        QCOMPARE(ui.layoutWidget->geometry(), QRect(12, 37, 616, 328));
        // Once shown, the layout places the 635 x 346 frame 9 px in from each side: (653 - 635) /
        // 2 = 9 and (364 - 346) / 2 = 9.
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(ui.frame->geometry(), QRect(9, 9, 635, 346));  // centred
        QCOMPARE(ui.toolButton_MAIN->size(), QSize(60, 30));

        // setupUi leaves an object name that is already set, so a dialog named beforehand keeps
        // it.
        QDialog named;
        named.setObjectName(QStringLiteral("kept"));
        Ui_DCA second;
        second.setupUi(&named);
        QCOMPARE(named.objectName(), QStringLiteral("kept"));
    }

    // With the English catalogue only the mute and clear captions change.
    void formInEnglish()
    {
        // source is built before the translator is installed and d while it is installed; it is
        // removed right after, so later tests see the default texts.
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/translations/en.qm")));
        QDialog source;
        Ui_DCA sourceUi;
        sourceUi.setupUi(&source);
        QCoreApplication::installTranslator(&english);
        QDialog d;
        Ui_DCA ui;
        ui.setupUi(&d);
        QCoreApplication::removeTranslator(&english);
        QStringList changed;
        // Each widget is matched to its twin by object name, so the names must be unique for the
        // comparison to hold; group box titles must not change at all.
        for (QWidget *w : d.findChildren<QWidget *>()) {
            QWidget *twin = source.findChild<QWidget *>(w->objectName());
            QVERIFY(twin);
            // Widgets without a text property give an empty string on both sides, so only
            // captioned widgets can land in the list.
            const QString text = w->property("text").toString();
            if (text != twin->property("text").toString())
                changed << w->objectName() + QLatin1Char('=') + text;
            if (auto *box = qobject_cast<QGroupBox *>(w))
                QCOMPARE(box->title(), qobject_cast<QGroupBox *>(twin)->title());
        }
        changed.sort();
        QCOMPARE(changed, QStringList({QStringLiteral("toolButton_Clean=CLEAR"),
                                       QStringLiteral("toolButton_DCA_Mute=MUTE")}));
        QCOMPARE(d.windowTitle(), source.windowTitle());
    }

    void shot()
    {
        // Prepared so the picture shows CH3 in DCA1, CH6 held by DCA2 and so disabled, mute on and
        // the fader at 190.
        Fixture f;
        dcaTable[0].member(2) = 127;
        dcaTable[1].member(5) = 127;
        dcaTable[0].mute() = 127;
        dcaTable[0].fader() = 190;
        f.open(dcaItem[0]);
        QVERIFY(QTest::qWaitForWindowExposed(&f.dialog));
        saveShot(&f.dialog, QStringLiteral("dca"));
    }

    // ---- Per model -----------------------------------------------------------------
    void modelButtons_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QStringList>("captions");  // object=text after re-labelling
        // On the K32 nothing is hidden; AUXB and AUXC are renamed to stereo pairs while AUXA keeps
        // its form caption.
        QTest::newRow("K32") << int(Store::K32) << QStringList()
                             << QStringList({"toolButton_AUXA=AUXA", "toolButton_AUXB=AUX11/12",
                                             "toolButton_AUXC=AUX13/14", "toolButton_AUX5=AUX5"});
        // The K24 hides the last channel block, the stereo and digital buttons and AUXA to AUXC,
        // and from AUX5 on the captions name stereo pairs.
        QTest::newRow("K24") << int(Store::K24)
                             << QStringList({"widget_CH25_CH32", "toolButton_ST1", "toolButton_ST2", "toolButton_DIG",
                                             "toolButton_AUXA", "toolButton_AUXB", "toolButton_AUXC"})
                             << QStringList({"toolButton_AUX4=AUX4", "toolButton_AUX5=AUX5/6",
                                             "toolButton_AUX6=AUX7/8", "toolButton_AUX7=AUX9/10",
                                             "toolButton_AUX8=AUX11/12", "toolButton_AUX9=AUX13/14"});
        // The K20 hides channels 17 to 32 and FX3 and FX4, and numbers the aux buttons A to C as
        // AUX10 to AUX12.
        QTest::newRow("K20") << int(Store::K20)
                             << QStringList({"widget_CH17_CH24", "widget_CH25_CH32", "toolButton_FX3",
                                             "toolButton_FX4"})
                             << QStringList({"toolButton_AUX9=AUX9", "toolButton_AUXA=AUX10",
                                             "toolButton_AUXB=AUX11", "toolButton_AUXC=AUX12"});
    }
    void modelButtons()
    {
        QFETCH(int, model);
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, captions);
        StoreFixture::reset(model);
        Fixture f;
        // Every child's hidden state must match the list exactly; buttons inside a hidden holder
        // are not listed, so they must not be hidden themselves.
        for (QWidget *w : f.dialog.findChildren<QWidget *>())
            QCOMPARE(w->isHidden(), hidden.contains(w->objectName()));
        for (const QString &c : captions) {
            const QStringList parts = c.split(QLatin1Char('='));
            QCOMPARE(f.dialog.findChild<QToolButton *>(parts[0])->text(), parts[1]);
        }
        // The window title on every model comes from DCA, not from the form's plain title.
        QCOMPARE(f.dialog.windowTitle(), u("DCA编组"));
    }

    // Shown, every item button reads whole inside the frame and takes a click at
    // its centre, in the screen's font and in both languages.
    void rowsReadWhole_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("english");
        // Six rows: each model in Chinese and in English.
        for (int model : {int(Store::K32), int(Store::K24), int(Store::K20)})
            for (bool english : {false, true})
                QTest::addRow("%s %s", model == Store::K32 ? "K32" : model == Store::K24 ? "K24" : "K20",
                              english ? "en" : "zh")
                    << model << english;
    }
    void rowsReadWhole()
    {
        QFETCH(int, model);
        QFETCH(bool, english);
        QTranslator catalogue;
        // The catalogue must be installed before the fixture is built so that the dialog is
        // labelled in English.
        if (english) {
            QVERIFY(catalogue.load(QStringLiteral(":/translations/en.qm")));
            QCoreApplication::installTranslator(&catalogue);
        }
        StoreFixture::reset(model);
        Fixture f;
        f.open(dcaItem[0]);
        QVERIFY(QTest::qWaitForWindowExposed(&f.dialog));
        const QRect inside = f.ui->frame->rect().adjusted(2, 2, -2, -2);  // within the frame's border
        int shown = 0;
        // Buttons hidden for the model or outside layoutWidget are skipped. The rest must lie
        // wholly inside the frame and be the widget found at their own centre, so no neighbour
        // overlaps them.
        for (QToolButton *b : f.dialog.findChildren<QToolButton *>()) {
            if (!b->isVisibleTo(&f.dialog) || !f.ui->layoutWidget->isAncestorOf(b))  // the tabs top the frame
                continue;
            ++shown;
            const QRect r(b->mapTo(f.ui->frame, QPoint(0, 0)), b->size());
            QVERIFY2(inside.contains(r), qPrintable(b->objectName()));
            QCOMPARE(f.dialog.childAt(b->mapTo(&f.dialog, b->rect().center())), b);
        }
        // Keeps the loop from passing with no buttons checked.
        QVERIFY(shown > 0);
        QVERIFY(f.dialog.rect().contains(f.ui->frame->geometry()));
    }

    // ---- Edits ---------------------------------------------------------------------
    void edits_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("storeByte");  // DcaRecord byte that the edit sets
        QTest::addColumn<int>("storeValue");
        QTest::addColumn<QByteArray>("payload");
        // The first payload byte is the type the echoes use for membership, 0x2A being 42. The
        // second is the group's item, 0x37 = 55 for DCA1 on the K32 as tabClick shows. The third
        // is the member index, storeByte minus DcaByte::Member (CH4 is 3, MAIN is 51 = 0x33), and
        // the last is the value 127.
        QTest::newRow("K32 DCA1 CH4") << int(Store::K32) << 0 << "toolButton_CH4" << DcaByte::Member + 3 << 127
                                      << bytes({0x2A, 0x37, 0x03, 0x7F});
        QTest::newRow("K24 FX1") << int(Store::K24) << 0 << "toolButton_FX1" << DcaByte::Member + 27 << 127
                                 << bytes({0x2A, 0x2A, 0x1B, 0x7F});
        QTest::newRow("K20 AUXC") << int(Store::K20) << 0 << "toolButton_AUXC" << DcaByte::Member + 32 << 127
                                  << bytes({0x2A, 0x23, 0x20, 0x7F});
        QTest::newRow("K20 DIG") << int(Store::K20) << 0 << "toolButton_DIG" << DcaByte::Member + 16 << 127
                                 << bytes({0x2A, 0x23, 0x10, 0x7F});
        QTest::newRow("K32 MAIN") << int(Store::K32) << 0 << "toolButton_MAIN" << DcaByte::Member + 51 << 127
                                  << bytes({0x2A, 0x37, 0x33, 0x7F});
        QTest::newRow("K32 DCA6 ST2") << int(Store::K32) << 5 << "toolButton_ST2" << DcaByte::Member + 34 << 127
                                      << bytes({0x2A, 0x3C, 0x22, 0x7F});
        // Clearing sends three bytes with 0x64, that is 100, in the index place, the same 100 the
        // echoes use for a cleared group; the store check is on member 7, which edits() sets
        // beforehand.
        QTest::newRow("K32 clear DCA4") << int(Store::K32) << 3 << "toolButton_Clean" << DcaByte::Member + 7 << 0
                                        << bytes({0x2A, 0x3A, 0x64});
        // Mute and fader payloads start with 0x02 and 0x01, the same types the dialog reports
        // through Synchronized_sign.
        QTest::newRow("K32 DCA1 mute") << int(Store::K32) << 0 << "toolButton_DCA_Mute" << int(DcaByte::Mute) << 127
                                       << bytes({0x02, 0x37, 0x7F});
        QTest::newRow("K32 DCA1 fader to 0") << int(Store::K32) << 0 << "fader" << int(DcaByte::Fader) << 0
                                             << bytes({0x01, 0x37, 0x00});
    }
    void edits()
    {
        QFETCH(int, model);
        QFETCH(int, group);
        QFETCH(QString, control);
        QFETCH(int, storeByte);
        QFETCH(int, storeValue);
        QFETCH(QByteArray, payload);
        StoreFixture::reset(model);
        // Fader 120 makes the move to 0 a real change, and member 7 gives the clear row something
        // to clear.
        dcaTable[group].fader() = 120;
        dcaTable[group].member(7) = 127;  // cleared by the clear row
        Fixture f;
        f.open(dcaItem[group]);
        // open() cleared the spies, and loading must have added nothing after that.
        QVERIFY(f.frames.isEmpty());
        if (control == QLatin1String("fader"))
            f.ui->horizontalSlider_DCA->setValue(0);
        else
            f.button(control.toLatin1().constData())->click();
        // b is the raw record, so storeByte addresses member, mute and fader bytes alike.
        QCOMPARE(int(dcaTable[group].b[storeByte]), storeValue);
        QCOMPARE(f.payloads(), QList<QByteArray>({payload}));
        // The check value sent with the frame must be the one FrameAssembly::checkOf computes over
        // it.
        QCOMPARE(f.frames.first().at(0).toByteArray(), FrameAssembly::checkOf(f.frames.first().at(1).toByteArray()));
        if (control == QLatin1String("fader")) {
            // Fader 0 reads as minus infinity, and the dialog reports type 1 with its own item.
            QCOMPARE(f.ui->label_DCA_Vol->text(), u("- ∞"));
            QCOMPARE(f.told.size(), 1);
            QCOMPARE(f.told.first().at(0).toInt(), 1);
            QCOMPARE(f.told.first().at(1).toInt(), dcaItem[group]);
        } else if (control == QLatin1String("toolButton_DCA_Mute")) {
            QCOMPARE(f.sheet("toolButton_DCA_Mute"), QLatin1String(DcaSheet::MuteOnSheet));
            QCOMPARE(f.told.size(), 1);
            QCOMPARE(f.told.first().at(0).toInt(), 2);
        } else if (control == QLatin1String("toolButton_Clean")) {
            // Member 7 is CH8, set in the store before opening, and it now shows as out.
            QCOMPARE(f.sheet("toolButton_CH8"), off());
            // Membership changes are not reported to the overview.
            QVERIFY(f.told.isEmpty());
        } else {
            QCOMPARE(f.sheet(control.toLatin1().constData()), on());
            QVERIFY(f.told.isEmpty());
            // A second click takes the item out again.
            f.button(control.toLatin1().constData())->click();
            QCOMPARE(int(dcaTable[group].b[storeByte]), 0);
            // The removal frame repeats the first three bytes with 0 as the value.
            QCOMPARE(f.payloads().last(), payload.left(3) + bytes({0}));
        }
    }

    // A linked pair joins together in the store; only the clicked channel is sent.
    void linkedToggle()
    {
        // CH1 and CH2 name each other as partners; CH3's partner value 100 names no channel
        // either.
        channelTable[0][ChannelWord::LinkPartner] = 1;
        channelTable[1][ChannelWord::LinkPartner] = 0;
        channelTable[2][ChannelWord::LinkPartner] = 100;
        channelTable[3][ChannelWord::LinkPartner] = 77;  // nonsense from a dump: no partner
        Fixture f;
        f.open(dcaItem[0]);
        f.ui->toolButton_CH1->click();
        QCOMPARE(int(dcaTable[0].member(0)), 127);
        QCOMPARE(int(dcaTable[0].member(1)), 127);
        QCOMPARE(f.sheet("toolButton_CH1"), on());
        QCOMPARE(f.sheet("toolButton_CH2"), on());
        // Both members are set in the store, but only CH1's frame goes out.
        QCOMPARE(f.payloads(), QList<QByteArray>({bytes({0x2A, 0x37, 0x00, 0x7F})}));
        f.ui->toolButton_CH3->click();
        f.ui->toolButton_CH4->click();
        QCOMPARE(int(dcaTable[0].member(2)), 127);
        QCOMPARE(int(dcaTable[0].member(3)), 127);
        QCOMPARE(int(dcaTable[0].member(4)), 0);
        QCOMPARE(f.sheet("toolButton_CH5"), off());
        // Three clicks give three frames: neither CH3 nor CH4 pulled a partner in, and CH5 stays
        // out.
        QCOMPARE(f.frames.size(), 3);
    }

    // Loading shows the store and sends nothing; the tab, looks and enables follow the group.
    void refreshShowsGroup()
    {
        dcaTable[4].member(0) = 127;   // CH1 in DCA5
        dcaTable[1].member(10) = 127;  // CH11 in DCA2
        dcaTable[4].mute() = 127;
        dcaTable[4].fader() = 190;
        Fixture f;
        f.open(dcaItem[4]);
        // group() is the index 0 to 7 taken from selectedItem.
        QCOMPARE(f.dialog.group(), 4);
        // The shown group's tab gets the current-tab sheet and every other tab an empty one,
        // replacing the form's selected-tab sheet on DCA1.
        QCOMPARE(f.sheet("toolButton_DCA5"), QLatin1String(DcaSheet::CurrentTabSheet));
        QCOMPARE(f.sheet("toolButton_DCA1"), QString());
        QCOMPARE(f.sheet("toolButton_DCA_Mute"), QLatin1String(DcaSheet::MuteOnSheet));
        QCOMPARE(f.ui->horizontalSlider_DCA->value(), 190);
        // The read-out is AllData::levelText of the stored fader value.
        QCOMPARE(f.ui->label_DCA_Vol->text(), AllData::levelText(190));
        QCOMPARE(f.sheet("toolButton_CH1"), on());
        QCOMPARE(f.sheet("toolButton_MAIN"), off());
        QVERIFY(f.ui->toolButton_CH1->isEnabled());
        QVERIFY(!f.ui->toolButton_CH11->isEnabled());  // held by DCA2
        QVERIFY(f.ui->toolButton_CH12->isEnabled());   // free
        // A second refresh repeats the load and still sends and reports nothing.
        f.dialog.refreshView();
        QVERIFY(f.frames.isEmpty());
        QVERIFY(f.told.isEmpty());

        // Switching to DCA2 reverses the enables: CH11 is now its own member and CH1 belongs to
        // DCA5.
        f.open(dcaItem[1]);
        QVERIFY(f.ui->toolButton_CH11->isEnabled());
        QVERIFY(!f.ui->toolButton_CH1->isEnabled());
        QCOMPARE(f.sheet("toolButton_CH11"), on());
        QCOMPARE(f.sheet("toolButton_DCA_Mute"), off());

        // Not a DCA item: DCA1.
        f.open(5);
        QCOMPARE(f.dialog.group(), 0);
    }

    // Clearing frees the group's items for every other group.
    void clearFreesItems()
    {
        // CH9 is in DCA4, so it is disabled while DCA1 is shown.
        dcaTable[3].member(8) = 127;
        Fixture f;
        f.open(dcaItem[0]);
        QVERIFY(!f.ui->toolButton_CH9->isEnabled());
        f.open(dcaItem[3]);
        // Clearing DCA4 re-enables CH9 at once, and it stays enabled when DCA1 is shown again.
        f.ui->toolButton_Clean->click();
        QVERIFY(f.ui->toolButton_CH9->isEnabled());
        QCOMPARE(f.sheet("toolButton_CH9"), off());
        f.open(dcaItem[0]);
        QVERIFY(f.ui->toolButton_CH9->isEnabled());
    }

    // A tab click replaces selectedItem only when it already names a DCA item.
    void tabClick_data()
    {
        // selected is the item before the click, and selectedAfter the value expected after
        // clicking DCA3.
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("selectedAfter");
        QTest::newRow("channel kept") << 5 << 5;
        QTest::newRow("aux kept") << 40 << 40;
        // 55 is DCA1's item here, so after the click selectedItem becomes DCA3's, 57; channel and
        // aux items stay as they were.
        QTest::newRow("DCA item follows") << 55 << 57;
    }
    void tabClick()
    {
        QFETCH(int, selected);
        QFETCH(int, selectedAfter);
        dcaTable[2].member(6) = 127;
        Fixture f;
        f.open(selected);
        f.ui->toolButton_DCA3->click();
        QCOMPARE(selectedItem, selectedAfter);
        QCOMPARE(f.dialog.group(), 2);
        QCOMPARE(f.sheet("toolButton_DCA3"), QLatin1String(DcaSheet::CurrentTabSheet));
        QCOMPARE(f.sheet("toolButton_DCA1"), QString());
        // CH7, member 6, shows as on from the store, with nothing sent.
        QCOMPARE(f.sheet("toolButton_CH7"), on());
        QVERIFY(f.frames.isEmpty());
        // Edits now go to DCA3.
        f.ui->toolButton_CH1->click();
        // 0x39 is 57, DCA3's item, so edits address the group the tab chose.
        QCOMPARE(f.payloads(), QList<QByteArray>({bytes({0x2A, 0x39, 0x00, 0x7F})}));
    }

    // The shown flag follows every way the dialog leaves the screen.
    void shownFlag_data()
    {
        // how selects the Esc key, hide(), close() or reject().
        QTest::addColumn<int>("how");
        QTest::newRow("Esc") << 0;
        QTest::newRow("hide") << 1;
        QTest::newRow("close") << 2;
        QTest::newRow("reject") << 3;
    }
    void shownFlag()
    {
        QFETCH(int, how);
        Fixture f;
        // The flag is clear until the first open.
        QVERIFY(!f.dialog.isShown());
        f.open(dcaItem[0]);
        QVERIFY(f.dialog.isShown());
        QVERIFY(QTest::qWaitForWindowExposed(&f.dialog));
        switch (how) {
        case 0: QTest::keyClick(&f.dialog, Qt::Key_Escape); break;
        case 1: f.dialog.hide(); break;
        case 2: f.dialog.close(); break;
        default: f.dialog.reject(); break;
        }
        // Each way out must clear the flag as well as hide the window, or open() would skip
        // show().
        QVERIFY(!f.dialog.isVisible());
        QVERIFY(!f.dialog.isShown());
        // Entering a DCA strip shows it again, for that group.
        f.open(dcaItem[6]);
        QVERIFY(f.dialog.isVisible());
        QVERIFY(f.dialog.isShown());
        QCOMPARE(f.dialog.group(), 6);
    }

    // ---- Console changes -----------------------------------------------------------
    void echoes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("expected");  // sheet name, "enabled", "disabled" or a label text
        // Level and mute carry DCA1's item 55 in a; the stored fader 190 reads as 0dB.
        QTest::newRow("level") << 1 << 55 << 0 << 0 << "label_DCA_Vol" << "0dB";
        QTest::newRow("mute") << 2 << 55 << 0 << 0 << "toolButton_DCA_Mute" << "muted";
        // Type 42 carries group, member index and value; member 4 is CH5.
        QTest::newRow("member of the shown group") << 42 << 0 << 4 << 127 << "toolButton_CH5" << "on";
        QTest::newRow("member of another group") << 42 << 1 << 4 << 127 << "toolButton_CH5" << "disabled";
        QTest::newRow("left another group") << 42 << 2 << 9 << 0 << "toolButton_CH10" << "enabled";
        // b of 100 clears the whole group, which frees CH10 held by DCA3.
        QTest::newRow("another group cleared") << 42 << 2 << 100 << 0 << "toolButton_CH10" << "enabled";
        QTest::newRow("shown group cleared") << 42 << 0 << 100 << 0 << "toolButton_CH2" << "off";
        // Groups outside 0 to 7 change nothing: CH4 stays free, and in the next row CH10 stays
        // held by DCA3.
        QTest::newRow("group 8 ignored") << 42 << 8 << 3 << 127 << "toolButton_CH4" << "enabled";
        QTest::newRow("group -1 ignored") << 42 << -1 << 100 << 0 << "toolButton_CH10" << "disabled";
        // A member index past MAIN is ignored, so MAIN stays free.
        QTest::newRow("item beyond MAIN ignored") << 42 << 1 << 52 << 127 << "toolButton_MAIN" << "enabled";
        QTest::newRow("other type ignored") << 9 << 0 << 0 << 0 << "toolButton_CH2" << "on";
    }
    void echoes()
    {
        QFETCH(int, type);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(QString, widget);
        QFETCH(QString, expected);
        // Start state: CH2 on in DCA1, and CH10 held by DCA3 and so disabled.
        dcaTable[0].member(1) = 127;  // CH2 in DCA1
        dcaTable[2].member(9) = 127;  // CH10 in DCA3
        Fixture f;
        f.open(dcaItem[0]);
        QVERIFY(!f.ui->toolButton_CH10->isEnabled());
        // The report as the main window stores it.
        if (type == 1)
            dcaTable[0].fader() = 190;
        else if (type == 2)
            dcaTable[0].mute() = 127;
        else if (type == 42 && a >= 0 && a < 8 && b == 100)
            for (int n = 0; n <= mainItem; ++n)
                dcaTable[a].member(n) = 0;
        else if (type == 42 && a >= 0 && a < 8 && b <= mainItem)
            dcaTable[a].member(b) = uint8_t(c);
        // For level and mute the new state can only come from the store written above, since the
        // arguments carry neither 190 nor 127.
        f.sync(type, a, b, c);
        QWidget *w = f.dialog.findChild<QWidget *>(widget);
        QVERIFY(w);
        if (expected == QLatin1String("enabled") || expected == QLatin1String("disabled"))
            QCOMPARE(w->isEnabled(), expected == QLatin1String("enabled"));
        else if (expected == QLatin1String("on"))
            QCOMPARE(w->styleSheet(), on());
        else if (expected == QLatin1String("off"))
            QCOMPARE(w->styleSheet(), off());
        else if (expected == QLatin1String("muted"))
            QCOMPARE(w->styleSheet(), QLatin1String(DcaSheet::MuteOnSheet));
        else
            QCOMPARE(qobject_cast<QLabel *>(w)->text(), expected);
        // The fader follows the stored 190 as well as the label.
        if (type == 1)
            QCOMPARE(f.ui->horizontalSlider_DCA->value(), 190);
        // Echoes neither send frames nor report to the overview.
        QVERIFY(f.frames.isEmpty());
        QVERIFY(f.told.isEmpty());
        // The dialog is ready again afterwards.
        f.ui->toolButton_CH20->click();
        QCOMPARE(f.frames.size(), 1);
    }

    // While hidden the dialog leaves its widgets alone; the next show reloads.
    void hiddenIgnoresChanges()
    {
        Fixture f;
        f.open(dcaItem[0]);
        f.dialog.hide();
        // The store changes while the dialog is hidden, and the echoes for those changes arrive
        // then.
        dcaTable[0].mute() = 127;
        dcaTable[0].member(3) = 127;
        f.sync(2, dcaItem[0]);
        f.sync(42, 0, 3, 127);
        // Hidden, the widgets keep their state from before.
        QCOMPARE(f.sheet("toolButton_DCA_Mute"), off());
        QCOMPARE(f.sheet("toolButton_CH4"), off());
        // Showing again reloads from the store without open(), and sends nothing.
        f.dialog.show();
        QCOMPARE(f.sheet("toolButton_DCA_Mute"), QLatin1String(DcaSheet::MuteOnSheet));
        QCOMPARE(f.sheet("toolButton_CH4"), on());
        QVERIFY(f.frames.isEmpty());
    }

    // An overview that answers every change with its own report makes no loop.
    void muteReachesOverviewOnce()
    {
        Fixture f;
        f.open(dcaItem[1]);
        // Acts as the overview and answers each report with an echo of the same type and item.
        QObject overview;
        int received = 0;
        connect(&f.dialog, &DCA::Synchronized_sign, &overview, [&](int t, int item, int, int, int, int, int) {
            ++received;
            f.dialog.setSynchronized(t, item, 0, 0, 0, 0, 0);
        });
        f.ui->toolButton_DCA_Mute->click();
        // One report only: the echo fed back does not make the dialog report again.
        QCOMPARE(received, 1);
        QCOMPARE(f.told.first().at(1).toInt(), dcaItem[1]);
        // 0x38 is DCA2's item, the same item the report carried.
        QCOMPARE(f.payloads(), QList<QByteArray>({bytes({0x02, 0x38, 0x7F})}));
        QCOMPARE(f.sheet("toolButton_DCA_Mute"), QLatin1String(DcaSheet::MuteOnSheet));
    }

    // Nothing is sent before the first load.
    void notReadyBeforeShow()
    {
        // Without open() the dialog has never loaded.
        Fixture f;
        dcaTable[0].member(4) = 127;
        f.ui->toolButton_CH1->click();
        f.ui->toolButton_Clean->click();
        f.ui->toolButton_DCA_Mute->click();
        f.ui->horizontalSlider_DCA->setValue(10);
        // Before the first load no control writes the store or sends: the clear leaves member 4
        // set and mute stays 0.
        QVERIFY(f.frames.isEmpty());
        QCOMPARE(int(dcaTable[0].member(0)), 0);
        QCOMPARE(int(dcaTable[0].member(4)), 127);
        QCOMPARE(int(dcaTable[0].mute()), 0);
    }
};

QTEST_MAIN(TestDca)
#include "tst_dca.moc"
