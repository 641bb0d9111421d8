// The scene storage dialog: its form, the frames and boxes of every choice in
// both modes, importing and exporting scene files, the marked button of the
// scene recalled last, dragging, and the main window dropping a push the
// console never confirmed. Set VANTREL_SHOT_DIR to save a picture of it.
#include "tst_mainwindow_common.h"

#include "buildcodes.h"
#include "communicationexecute.h"
#include "load_save.h"
#include "memorydevice.h"
#include "portenumerator.h"
#include "replydispatcher.h"
#include "storefixture.h"
#include "uiservices.h"

#define LOADSAVE_FORM_HEADER "ui_load_save.h"
#include LOADSAVE_FORM_HEADER

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Frames shorter than Frame::Overhead give an empty payload. Otherwise the payload starts at
// PayloadOffset and is the frame less its overhead: a frame of Overhead + 2 bytes yields 2 payload
// bytes.
QByteArray payloadOf(const QByteArray &frame)
{
    return frame.size() >= Frame::Overhead ? frame.mid(Frame::PayloadOffset, frame.size() - Frame::Overhead)
                                           : QByteArray();
}

// Concatenates the raw bytes of the three store tables in a fixed order, so two snapshots are
// equal only when every byte of the store matches; a refused import is checked against it.
QByteArray storeSnapshot()
{
    QByteArray s;
    auto add = [&s](const void *p, size_t n) { s.append(static_cast<const char *>(p), int(n)); };
    add(channelTable, sizeof channelTable);
    add(fxReturnTable, sizeof fxReturnTable);
    add(outputTable, sizeof outputTable);
    return s;
}

// Values of every width that a scene image carries, so an applied image shows.
void markStore(int value)
{
    // For value 77: every channel gets gain 77 and third EQ frequency 1077, output 0 gets left
    // delay 377, and FX return 0 gets preset 77. The preset is cast to uint8_t, so only values up
    // to 255 survive unchanged.
    for (int i = 0; i <= Store::lastChannelItem(); ++i) {
        channelTable[i][ChannelWord::Gain] = value;
        channelTable[i][ChannelWord::EqFreq + 2] = 1000 + value;
    }
    outputTable[0][OutputWord::DelayLeft] = 300 + value;
    fxReturnTable[0].byte(FxByte::Preset) = uint8_t(value);
}

// Returns the path only when the file opened and every byte was written, otherwise an empty
// string, so callers test the result for emptiness.
QString writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return path;
}

// A file that cannot be opened reads as an empty array, the same as an empty file.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Boxes and file dialogs join the log of what the dialog did, in order.
class LoggingUi : public RecordingUiServices {
public:
    // The test's shared log. While null, the overrides only forward to the base class.
    QStringList *log = nullptr;
    // The dialog under test. A box parented on it logs as "dialog", one with no parent as "none",
    // and any other parent as "other".
    QWidget *dialog = nullptr;
    QMessageBox::StandardButton messageBox(BoxKind kind, QWidget *parent, const QString &title, const QString &text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton) override
    {
        // Indexed by the BoxKind value, so the names follow that enum's order. Entries look like
        // "information(dialog) text"; the title is not logged, and actions checks it separately.
        static const char *const kinds[] = {"information", "warning", "critical", "question", "about"};
        if (log)
            log->append(QStringLiteral("%1(%2) %3")
                            .arg(QLatin1String(kinds[kind]),
                                 parent == nullptr ? QStringLiteral("none")
                                 : parent == dialog ? QStringLiteral("dialog")
                                                    : QStringLiteral("other"),
                                 text));
        // The answer returned, and the box's own record, come from RecordingUiServices.
        return RecordingUiServices::messageBox(kind, parent, title, text, buttons, defaultButton);
    }
    QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                            const QString &filter) override
    {
        // Logged before the base call, so the file dialog takes its place in the order of the
        // dialog's steps.
        if (log)
            log->append(QStringLiteral("open-file"));
        return RecordingUiServices::getOpenFileName(parent, caption, dir, filter);
    }
    QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                            const QString &filter) override
    {
        if (log)
            log->append(QStringLiteral("save-file"));
        // The name returned is what RecordingUiServices gives; the tests set saveFileName, and
        // leave it empty to cancel.
        return RecordingUiServices::getSaveFileName(parent, caption, dir, filter);
    }
};

// The console's end of an in-memory link: acknowledges every frame it gets.
class AckingPeer : public QObject {
public:
    // Polls every 20 ms on a QTimer, so it answers only while the test's thread runs its event
    // loop, as QTRY_COMPARE and processEvents do.
    explicit AckingPeer(communication::MemoryDeviceFactory *factory) : factory_(factory)
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { answer(); });
        timer_.start();
    }

private:
    void answer()
    {
        // A changed or vanished peer device drops the buffer, so bytes from an earlier connection
        // are never parsed with the new one.
        communication::MemoryDevice *peer = factory_->peer();
        if (!peer || peer != current_) {
            current_ = peer;
            buffer_.clear();
        }
        if (!peer)
            return;
        buffer_ += peer->readAll();
        // Each frame is found by this fixed header. The sequence byte follows at offset 6, then a
        // two-byte length, so 9 bytes are needed before the length can be read.
        const QByteArray header = QByteArray::fromHex("c56735313130");
        for (;;) {
            const int at = buffer_.indexOf(header);
            if (at < 0 || buffer_.size() < at + 9)
                return;
            // The length is big-endian: bytes 0x01 and 0x02 give 258.
            const int length = (uint8_t(buffer_.at(at + 7)) << 8) | uint8_t(buffer_.at(at + 8));
            // A frame whose payload has not fully arrived stays buffered for the next tick.
            if (buffer_.size() < at + 9 + length)
                return;
            const int sequence = uint8_t(buffer_.at(at + 6));
            // Frames with sequence 0 get no reply; any other frame is answered with a fixed reply
            // ending in its sequence byte.
            if (sequence != 0)
                peer->write(QByteArray::fromHex("658248") + char(sequence));
            // Removes everything up to the end of this frame, including any bytes before its
            // header.
            buffer_.remove(0, at + 9 + length);
        }
    }

    // Not owned; the factory must outlive the peer.
    communication::MemoryDeviceFactory *factory_;
    // The device seen on the last tick, compared only to notice a new connection.
    communication::MemoryDevice *current_ = nullptr;
    QByteArray buffer_;
    QTimer timer_;
};

}  // namespace

class TestLoadSave : public QObject {
    Q_OBJECT

    QStringList log;  // what the dialog did: frames, overlay requests, boxes, file dialogs
    // Kept whole because the log shortens push frames to "f200...".
    QByteArray pushed;  // the payload of the last push-all frame
    LoggingUi ui;
    // Recreated in init, so files from one test never reach the next.
    std::unique_ptr<QTemporaryDir> dir;

    // A dialog whose signals join the log. Frames are logged by payload in hex,
    // "ack" for the acknowledged send (with a check that is not the frame's
    // own marked as such), "io" for the immediate write.
    Load_Save *dialog(int mode, bool connected)
    {
        // WA_DeleteOnClose is turned off because the dialog hides itself after a choice, and the
        // caller's unique_ptr owns and deletes it.
        auto *d = new Load_Save;
        d->setAttribute(Qt::WA_DeleteOnClose, false);
        d->RetranslateLabels();
        d->setMode(mode);
        d->setConnected(connected);
        // Set so that boxes parented on this dialog log as "dialog".
        ui.dialog = d;
        connect(d, &Load_Save::CommunicationWrite, this, [this](const QByteArray &check, const QByteArray &frame) {
            const QByteArray payload = payloadOf(frame);
            // Push-all payloads are long, so they are logged as "f200..." and kept in pushed for a
            // full comparison.
            const bool push = payload.startsWith(QByteArray::fromHex("f200"));
            if (push)
                pushed = payload;
            QString entry = QStringLiteral("ack ") +
                            (push ? QStringLiteral("f200...") : QString::fromLatin1(payload.toHex()));
            // Flags a check value that differs from the one FrameAssembly computes for this frame.
            if (check != FrameAssembly::checkOf(frame))
                entry += QStringLiteral(" (foreign check)");
            log << entry;
        });
        connect(d, &Load_Save::IoWrite, this, [this](const QByteArray &frame) {
            log << QStringLiteral("io ") + QString::fromLatin1(payloadOf(frame).toHex());
        });
        // The overlay requests to the main window: a label text, and hiding that label.
        connect(d, &Load_Save::setLabel, this, [this](const QString &text) { log << QStringLiteral("label ") + text; });
        connect(d, &Load_Save::hideMainWinLabel, this, [this] { log << QStringLiteral("hide"); });
        return d;
    }

    static QPushButton *button(Load_Save *d, const QString &name) { return d->findChild<QPushButton *>(name); }

    // Maps the global point into the widget, uses it as both local and window position, and
    // delivers the event synchronously, so position checks can follow at once.
    static void sendMouse(QWidget *w, QEvent::Type type, QPoint global, Qt::MouseButton button,
                          Qt::MouseButtons buttons)
    {
        const QPointF local = w->mapFromGlobal(global);
        QMouseEvent event(type, local, local, global, button, buttons, Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    }

private slots:
    void initTestCase()
    {
        DebugLog::setEnabled(false);
        // ui lives as long as the test object, so its log is wired once.
        ui.log = &log;
    }

    void init()
    {
        // Each test starts with a fresh K32 store and a known model title; actions checks every
        // box title against ModelTitle.
        StoreFixture::reset(Store::K32);
        ModelTitle = QStringLiteral("32-Digital Mixer");
        UiServices::setInstance(&ui);
        ui.clear();
        ui.openFileName.clear();
        ui.saveFileName.clear();
        // Question boxes answer Yes unless a test sets otherwise.
        ui.questionAnswer = QMessageBox::Yes;
        log.clear();
        pushed.clear();
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }

    void cleanup()
    {
        // The global services are detached after every test, and the dialog used for "dialog"
        // tagging is forgotten.
        UiServices::setInstance(nullptr);
        ui.dialog = nullptr;
    }

    // ---- Form ----------------------------------------------------------------

    void formCensus()
    {
        Load_Save d;
        QCOMPARE(d.objectName(), QStringLiteral("Load_Save"));
        // Size, minimum and maximum are all 523 x 283, so the dialog cannot be resized.
        QCOMPARE(d.size(), QSize(523, 283));
        QCOMPARE(d.minimumSize(), QSize(523, 283));
        QCOMPARE(d.maximumSize(), QSize(523, 283));
        QVERIFY(!(d.windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(d.styleSheet(), QStringLiteral("background-color: rgb(50, 50, 50);\n"));

        // 351 named objects of the six kinds, every name once.
        const QList<QObject *> all = d.findChildren<QObject *>();
        QStringList names;
        int buttons = 0, widgets = 0, grids = 0, boxes = 0, frames = 0, scrolls = 0;
        for (QObject *o : all) {
            // Unnamed objects and Qt's internal "qt_" children are skipped, so only the form's own
            // names are counted.
            if (o->objectName().isEmpty() || o->objectName().startsWith(QLatin1String("qt_")))
                continue;
            // Compared by exact class name, so a subclass of a listed class is skipped rather than
            // counted.
            const QString cls = QLatin1String(o->metaObject()->className());
            if (cls == QLatin1String("QPushButton"))
                ++buttons;
            else if (cls == QLatin1String("QWidget"))
                ++widgets;
            else if (cls == QLatin1String("QGridLayout"))
                ++grids;
            else if (cls == QLatin1String("QVBoxLayout"))
                ++boxes;
            else if (cls == QLatin1String("QFrame"))
                ++frames;
            else if (cls == QLatin1String("QScrollArea"))
                ++scrolls;
            else
                continue;
            names << o->objectName();
        }
        // 101 buttons are Mode1..Mode100 plus Mode_PC; 101 + 122 + 125 + 1 + 1 + 1 makes the 351
        // names.
        QCOMPARE(QList<int>({buttons, widgets, grids, boxes, frames, scrolls}), QList<int>({101, 122, 125, 1, 1, 1}));
        QCOMPARE(names.size(), 351);
        // removeDuplicates returns how many it removed, so 0 means every name is unique.
        QCOMPARE(names.removeDuplicates(), 0);

        auto *frame = d.findChild<QFrame *>(QStringLiteral("frame_content"));
        QVERIFY(frame);
        QCOMPARE(frame->styleSheet(), QString::fromLatin1(LoadSaveSheet::Frame));
        // The sheet is also checked literally, so a change to the shared constant alone still
        // fails the test.
        QVERIFY(frame->styleSheet().startsWith(QLatin1String("QFrame#frame_content{\n\tborder:2px solid")));
        auto *outer = d.findChild<QGridLayout *>(QStringLiteral("gridLayout_4"));
        QCOMPARE(outer->contentsMargins(), QMargins(5, 5, 5, 5));
        auto *split = d.findChild<QGridLayout *>(QStringLiteral("gridLayout_2"));
        // The two rows share the height 8 to 2: the slot grid above, the PC button below.
        QCOMPARE(split->rowStretch(0), 8);
        QCOMPARE(split->rowStretch(1), 2);
        auto *scroll = d.findChild<QScrollArea *>(QStringLiteral("scrollArea"));
        QCOMPARE(split->itemAtPosition(0, 0)->widget(), static_cast<QWidget *>(scroll));
        QVERIFY(scroll->widgetResizable());
        auto *pcHolder = d.findChild<QWidget *>(QStringLiteral("Ch4_BtnWidget_5"));
        QCOMPARE(split->itemAtPosition(1, 0)->widget(), pcHolder);
        auto *pcGrid = d.findChild<QGridLayout *>(QStringLiteral("gridLayout_22"));
        QCOMPARE(pcGrid->contentsMargins(), QMargins(5, 0, 0, 5));
        QPushButton *pc = button(&d, QStringLiteral("Mode_PC"));
        QCOMPARE(pcGrid->itemAtPosition(0, 1)->widget(), static_cast<QWidget *>(pc));
        QCOMPARE(pc->minimumSize(), QSize(68, 30));
        QCOMPARE(pc->font().pointSize(), 12);

        // Mode<n> sits in row r, column c of the grid, n = 5 (r - 1) + c.
        auto *rows = d.findChild<QVBoxLayout *>(QStringLiteral("verticalLayout"));
        QCOMPARE(rows->count(), 20);
        // 20 rows of 5 buttons. Mode<n> has n = 5 (r - 1) + c, so row 3, column 2 holds Mode12.
        // Row names are zero-padded: widget_CH1_CH8_01 to _20.
        for (int r = 1; r <= 20; ++r) {
            QWidget *row = rows->itemAt(r - 1)->widget();
            QCOMPARE(row->objectName(), QStringLiteral("widget_CH1_CH8_%1").arg(r, 2, 10, QLatin1Char('0')));
            auto *rowGrid = qobject_cast<QGridLayout *>(row->layout());
            QCOMPARE(rowGrid->horizontalSpacing(), 6);
            QCOMPARE(rowGrid->contentsMargins(), QMargins(6, 0, 6, 0));
            for (int c = 1; c <= 5; ++c) {
                const int n = 5 * (r - 1) + c;
                QWidget *holder = rowGrid->itemAtPosition(0, c - 1)->widget();
                // Only the first row's holders are checked by name.
                if (r == 1)
                    QCOMPARE(holder->objectName(), QStringLiteral("Ch%1_BtnWidget").arg(c));
                auto *b = qobject_cast<QPushButton *>(holder->layout()->itemAt(0)->widget());
                QVERIFY(b);
                QCOMPARE(b->objectName(), QStringLiteral("Mode%1").arg(n));
                QCOMPARE(b->minimumSize(), QSize(90, 40));
                QCOMPARE(b->maximumSize(), QSize(90, 40));
                QCOMPARE(b->font().family(), QStringLiteral("微软雅黑"));
                // The first column of rows 1, 5, 9, 13 and 17 (Mode1, 21, 41, 61, 81) uses point
                // size 11; every other button uses 12.
                QCOMPARE(b->font().pointSize(), (c == 1 && r % 4 == 1) ? 11 : 12);
                QVERIFY(!b->isCheckable());
                QVERIFY(b->styleSheet().isEmpty());
            }
        }

        // The form's own texts, then the dialog's relabelling.
        QCOMPARE(d.windowTitle(), QStringLiteral("Dialog"));
        // Before RetranslateLabels only Mode1 has the two-line text. Afterwards every slot uses
        // it, while the PC button keeps the form's text.
        QCOMPARE(pc->text(), QStringLiteral("上传到PC"));
        QCOMPARE(button(&d, QStringLiteral("Mode1"))->text(), QStringLiteral("模式\n1"));
        QCOMPARE(button(&d, QStringLiteral("Mode2"))->text(), QStringLiteral("模式2"));
        QCOMPARE(button(&d, QStringLiteral("Mode100"))->text(), QStringLiteral("模式100"));
        d.RetranslateLabels();
        QCOMPARE(button(&d, QStringLiteral("Mode2"))->text(), QStringLiteral("模式\n2"));
        QCOMPARE(button(&d, QStringLiteral("Mode100"))->text(), QStringLiteral("模式\n100"));
        QCOMPARE(pc->text(), QStringLiteral("上传到PC"));
    }

    void idsAndButtons()
    {
        // Ids 0..99 map to Mode1..Mode100, id 100 to Mode_PC, and any other id to nullptr.
        Load_Save d;
        for (int id = 0; id < 100; ++id)
            QCOMPARE(d.modeButton(id), static_cast<QAbstractButton *>(button(&d, QStringLiteral("Mode%1").arg(id + 1))));
        QCOMPARE(d.modeButton(100), static_cast<QAbstractButton *>(button(&d, QStringLiteral("Mode_PC"))));
        QCOMPARE(d.modeButton(-1), nullptr);
        QCOMPARE(d.modeButton(101), nullptr);
    }

    void englishTexts()
    {
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/translations/en.qm")));
        QCoreApplication::installTranslator(&english);
        // Built after the English catalogue is installed.
        std::unique_ptr<Load_Save> d(dialog(Load_Save::RecallMode, true));
        d->RetranslateLabels();
        QCOMPARE(button(d.get(), QStringLiteral("Mode7"))->text(), QStringLiteral("Mode\n7"));
        d->show();
        QCOMPARE(d->windowTitle(), QStringLiteral("Load"));
        QCOMPARE(button(d.get(), QStringLiteral("Mode_PC"))->text(), QStringLiteral("Import from PC"));
        d->setMode(Load_Save::StoreMode);  // shown: follows at once
        QCOMPARE(d->windowTitle(), QStringLiteral("Save"));
        QCOMPARE(button(d.get(), QStringLiteral("Mode_PC"))->text(), QStringLiteral("Save to PC"));
        // Every text the dialog shows has its English entry.
        for (const char *source :
             {"打开数据", "保存数据", "正在载入数据，请稍等。", "正在初始化数据，请稍等。", "数据错误，请核对数据!",
              "保存模式完成！", "数据保存完成!", "数据保存中，出现未知错误!", "请在联机状态使用!",
              "%1 已存在，是否替换？"}) {
            // Each text is looked up in the "QLabel" context. A missing entry comes back
            // unchanged, and QVERIFY2 then names the source that lacks one.
            const QString shown = QCoreApplication::translate("QLabel", source);
            QVERIFY2(shown != QString::fromUtf8(source), source);
        }
        QCoreApplication::removeTranslator(&english);
    }

    void screenshot()
    {
        QTemporaryDir scratch;
        QString shots = qEnvironmentVariable("VANTREL_SHOT_DIR");
        if (shots.isEmpty())
            shots = scratch.path();  // kept only when VANTREL_SHOT_DIR names a folder
        // Slot 3 is the one marked in the picture.
        lastRecalledScene = 3;
        std::unique_ptr<Load_Save> d(dialog(Load_Save::StoreMode, true));
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        QVERIFY(d->grab().save(QDir(shots).filePath(QStringLiteral("load_save.png"))));
    }

    // ---- Choices ---------------------------------------------------------------

    void actions_data()
    {
        // Modes are given as raw numbers 100, 200 and 0. Ids are zero-based, so id 6 is Mode7, and
        // lastRecalled is the slot number afterwards.
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("id");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("lastRecalled");  // lastRecalledScene afterwards (3 before)
        const QString offline = QStringLiteral("information(dialog) 请在联机状态使用!");
        QTest::newRow("recall 7") << 100 << true << 6
                                  << QStringList{"io f500", "label 正在载入数据，请稍等。", "ack f30107"} << 7;
        QTest::newRow("recall 100") << 100 << true << 99
                                    << QStringList{"io f500", "label 正在载入数据，请稍等。", "ack f30164"} << 100;
        QTest::newRow("store 100") << 200 << true << 99
                                   << QStringList{"ack f30064", "about(none) 保存模式完成！"} << 3;
        QTest::newRow("store 1") << 200 << true << 0 << QStringList{"ack f30001", "about(none) 保存模式完成！"} << 3;
        // When offline, a slot choice in either mode and the import show only the offline notice,
        // parented on the dialog.
        QTest::newRow("store offline") << 200 << false << 4 << QStringList{offline} << 3;
        QTest::newRow("recall offline") << 100 << false << 4 << QStringList{offline} << 3;
        QTest::newRow("import offline") << 100 << false << 100 << QStringList{offline} << 3;
        // The PC button in store mode with an empty saveFileName ends after the save-file dialog,
        // as if cancelled.
        QTest::newRow("Mode_PC in store mode, cancelled") << 200 << true << 100 << QStringList{"save-file"} << 3;
        // In mode 0 neither a slot nor the file button does anything that is logged, yet the
        // dialog still hides.
        QTest::newRow("mode 0, slot") << 0 << true << 0 << QStringList() << 3;
        QTest::newRow("mode 0, file") << 0 << true << 100 << QStringList() << 3;
    }
    void actions()
    {
        QFETCH(int, mode);
        QFETCH(bool, connected);
        QFETCH(int, id);
        QFETCH(QStringList, expected);
        QFETCH(int, lastRecalled);
        lastRecalledScene = 3;
        std::unique_ptr<Load_Save> d(dialog(mode, connected));
        d->show();
        log.clear();
        d->modeButton(id)->click();
        QCOMPARE(log, expected);
        QCOMPARE(lastRecalledScene, lastRecalled);
        // Every row closes the dialog, whatever was done.
        QVERIFY(!d->isVisible());
        // No row here imports, so no push is left waiting.
        QCOMPARE(PcCallFlag, 0);
        for (const RecordingUiServices::Box &b : ui.boxes)
            QCOMPARE(b.title, ModelTitle);
    }

    // ---- Import ---------------------------------------------------------------

    void import_data()
    {
        // accepted is true only when the file's size equals the scene image of that model and
        // generation. For K24 gen 1 that is 3262, so 3218, 4279 and 3263 are refused; K20 takes
        // 2817 in both generations. A read-only file can still be read and is accepted.
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("generation");
        QTest::addColumn<QString>("file");  // "size": a file of `size` bytes; "missing", "read-only", "cancel"
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("K24 gen 1 takes 3262") << 1 << 1 << "size" << 3262 << true;
        QTest::newRow("K24 gen 1 refuses 3218") << 1 << 1 << "size" << 3218 << false;
        QTest::newRow("K24 gen 1 refuses 4279") << 1 << 1 << "size" << 4279 << false;
        QTest::newRow("K24 gen 1 refuses one byte more") << 1 << 1 << "size" << 3263 << false;
        QTest::newRow("K32 gen 0 takes 4279") << 0 << 0 << "size" << 4279 << true;
        QTest::newRow("K20 gen 1 takes 2817") << 2 << 1 << "size" << 2817 << true;
        QTest::newRow("K20 gen 0 takes 2817") << 2 << 0 << "size" << 2817 << true;
        QTest::newRow("K20 refuses 2791") << 2 << 1 << "size" << 2791 << false;
        QTest::newRow("empty") << 0 << 0 << "size" << 0 << false;
        QTest::newRow("missing") << 0 << 0 << "missing" << 0 << false;
        QTest::newRow("read-only") << 1 << 1 << "read-only" << 3262 << true;
        QTest::newRow("cancel") << 0 << 0 << "cancel" << 0 << false;
    }
    void import()
    {
        QFETCH(int, model);
        QFETCH(int, generation);
        QFETCH(QString, file);
        QFETCH(int, size);
        QFETCH(bool, accepted);
        StoreFixture::reset(model);
        generationFlag = generation;

        // A file of the console's layout holds a marked state; any other size is filler.
        markStore(77);
        // The image is built while the store holds 77 and the store is then set to 5, so an
        // applied import is visible. Any other size gets 0x5A filler bytes.
        const QByteArray image = AllData::buildSceneImage();
        const QByteArray bytes = size == image.size() ? image : QByteArray(size, char(0x5A));
        markStore(5);
        const int nMono = Store::monoCount();
        for (int i = 0; i <= Store::lastChannelItem(); ++i)
            channelTable[i][ChannelWord::LinkPartner] = i ^ 1;
        const QString path = dir->filePath(QStringLiteral("scene.dr"));
        if (file == QLatin1String("size") || file == QLatin1String("read-only"))
            QVERIFY(!writeFile(path, bytes).isEmpty());
        if (file == QLatin1String("read-only"))
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser));
        const QFileDevice::Permissions permissions = QFile::permissions(path);
        ui.openFileName = file == QLatin1String("cancel") ? QString() : path;
        // Preset to a known value, to tell whether the import wrote the buffer.
        SceneImageBuffer = QByteArrayLiteral("waiting");
        const QByteArray before = storeSnapshot();

        std::unique_ptr<Load_Save> d(dialog(Load_Save::RecallMode, true));
        d->show();
        log.clear();
        d->modeButton(Load_Save::FileButtonId)->click();
        QVERIFY(!d->isVisible());

        // Exactly one open request, with the Chinese caption, folder "data" and filter "(*.dr)".
        QCOMPARE(ui.fileRequests.size(), 1);
        QCOMPARE(ui.fileRequests.at(0).save, false);
        QCOMPARE(ui.fileRequests.at(0).caption, QStringLiteral("打开数据"));
        QCOMPARE(ui.fileRequests.at(0).dir, QStringLiteral("data"));
        QCOMPARE(ui.fileRequests.at(0).filter, QStringLiteral("(*.dr)"));
        // Every import starts this way; the open-file dialog comes only after the io frame and the
        // label.
        const QStringList opening{"io f500", "label 正在初始化数据，请稍等。", "open-file"};
        if (accepted) {
            QCOMPARE(log, opening + QStringList({"ack f200...", "hide"}));
            // PcCallFlag 1 marks a push that is waiting for the console.
            QCOMPARE(PcCallFlag, 1);
            QCOMPARE(SceneImageBuffer, image);
            QCOMPARE(AllData::buildSceneImage(), image);  // the marked state is in the store
            // The push carries the whole state as the store now holds it.
            QCOMPARE(pushed, QByteArray::fromHex("f200") + AllData::pushAllData());
            // After an accepted import every mono item's link partner reads 100, while the other
            // items keep their i ^ 1 partner.
            for (int i = 0; i <= Store::lastChannelItem(); ++i)
                QCOMPARE(channelTable[i][ChannelWord::LinkPartner], i < nMono ? 100 : (i ^ 1));
        } else {
            // A refused or cancelled import hides the label and sends a closing io frame. The
            // error box comes only when a file was actually chosen.
            QStringList closing{"hide", "io f57f"};
            if (file != QLatin1String("cancel"))
                closing << QStringLiteral("information(dialog) 数据错误，请核对数据!");
            QCOMPARE(log, opening + closing);
            QCOMPARE(PcCallFlag, 0);
            QCOMPARE(SceneImageBuffer, QByteArrayLiteral("waiting"));
            // A refused import leaves every byte of the store as it was.
            QCOMPARE(storeSnapshot(), before);
        }
        // Reading changes nothing on disk and creates nothing.
        QCOMPARE(QFile::exists(path), file == QLatin1String("size") || file == QLatin1String("read-only"));
        // The import neither rewrites the file nor changes its permissions.
        if (QFile::exists(path)) {
            QCOMPARE(fileBytes(path), bytes);
            QCOMPARE(QFile::permissions(path), permissions);
        }
    }

    // ---- Export ---------------------------------------------------------------

    void exportOverLongerFile()
    {
        // K24 generation 1, whose scene image is 3262 bytes.
        StoreFixture::reset(Store::K24);
        generationFlag = 1;
        markStore(33);
        // An older file of 6000 bytes sits at the target path.
        const QString path = writeFile(dir->filePath(QStringLiteral("scene.dr")), QByteArray(6000, char(0x77)));
        QVERIFY(!path.isEmpty());
        ui.saveFileName = path;
        std::unique_ptr<Load_Save> d(dialog(Load_Save::StoreMode, true));
        d->modeButton(Load_Save::FileButtonId)->click();
        QCOMPARE(log, QStringList({"save-file", "about(none) 数据保存完成!"}));
        QCOMPARE(ui.fileRequests.at(0).caption, QStringLiteral("保存数据"));
        QCOMPARE(ui.fileRequests.at(0).dir, QStringLiteral("data"));
        QCOMPARE(ui.fileRequests.at(0).filter, QStringLiteral("(*.dr)"));
        const QByteArray saved = fileBytes(path);
        // The saved file is exactly the image size, so nothing of the longer old file remains
        // after it.
        QCOMPARE(saved.size(), 3262);
        QCOMPARE(saved, AllData::buildSceneImage());

        // The same console takes the file back.
        markStore(1);
        // The same dialog is switched to recall to read the file back.
        log.clear();
        ui.openFileName = path;
        d->setMode(Load_Save::RecallMode);
        d->modeButton(Load_Save::FileButtonId)->click();
        QVERIFY(log.contains(QStringLiteral("ack f200...")));
        // After the file is read back the store again builds the image that was saved, although
        // markStore(1) ran in between.
        QCOMPARE(AllData::buildSceneImage(), saved);
    }

    void failedExport_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("oldFile");
        // A legal name that leaves no room for the save's temporary name.
        QTest::newRow("old file kept") << QString(247, QLatin1Char('s')) + QStringLiteral(".dr") << true;
        // A path whose folders do not exist; the save fails and creates nothing.
        QTest::newRow("no such folder") << QStringLiteral("missing/dir/scene.dr") << false;
    }
    void failedExport()
    {
        QFETCH(QString, name);
        QFETCH(bool, oldFile);
        const QString path = dir->filePath(name);
        if (oldFile)
            QVERIFY(!writeFile(path, QByteArrayLiteral("old scene")).isEmpty());
        ui.saveFileName = path;
        std::unique_ptr<Load_Save> d(dialog(Load_Save::StoreMode, true));
        d->modeButton(Load_Save::FileButtonId)->click();
        // Either failure shows one error box, parented on the dialog.
        QCOMPARE(log, QStringList({"save-file", "information(dialog) 数据保存中，出现未知错误!"}));
        // A failed save leaves the old file's content whole.
        if (oldFile)
            QCOMPARE(fileBytes(path), QByteArrayLiteral("old scene"));
        else
            QVERIFY(!QFile::exists(path));
    }

    // Export needs no connection, unlike slot choices and import.
    void exportOffline()
    {
        markStore(21);
        const QString path = dir->filePath(QStringLiteral("offline.dr"));
        ui.saveFileName = path;
        std::unique_ptr<Load_Save> d(dialog(Load_Save::StoreMode, false));
        d->modeButton(Load_Save::FileButtonId)->click();
        QCOMPARE(log, QStringList({"save-file", "about(none) 数据保存完成!"}));
        QCOMPARE(fileBytes(path), AllData::buildSceneImage());
    }

    // The file dialog adds no extension here: the dialog does, and asks before
    // the name it made replaces a file.
    void exportAddsExtension_data()
    {
        // The name chosen has no extension; answer is what the replace question returns.
        QTest::addColumn<bool>("existing");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("written");
        QTest::newRow("new file") << false << int(QMessageBox::Yes) << true;
        QTest::newRow("replace, yes") << true << int(QMessageBox::Yes) << true;
        QTest::newRow("replace, no") << true << int(QMessageBox::No) << false;
    }
    void exportAddsExtension()
    {
        QFETCH(bool, existing);
        QFETCH(int, answer);
        QFETCH(bool, written);
        const QString target = dir->filePath(QStringLiteral("live.dr"));
        if (existing)
            QVERIFY(!writeFile(target, QByteArrayLiteral("older")).isEmpty());
        // The name is given without ".dr", so the dialog adds the extension and asks about the
        // live.dr that it made.
        ui.saveFileName = dir->filePath(QStringLiteral("live"));
        ui.questionAnswer = QMessageBox::StandardButton(answer);
        std::unique_ptr<Load_Save> d(dialog(Load_Save::StoreMode, true));
        d->modeButton(Load_Save::FileButtonId)->click();
        QStringList expected{"save-file"};
        if (existing)
            expected << QStringLiteral("question(dialog) live.dr 已存在，是否替换？");
        if (written)
            expected << QStringLiteral("about(none) 数据保存完成!");
        QCOMPARE(log, expected);
        // Nothing is ever written under the bare name.
        QVERIFY(!QFile::exists(ui.saveFileName));
        // Answering No keeps the older file unchanged.
        QCOMPARE(fileBytes(target), written ? AllData::buildSceneImage() : QByteArrayLiteral("older"));
    }

    // ---- Marked button, texts, dragging ----------------------------------------

    void highlightFollowsShows()
    {
        std::unique_ptr<Load_Save> d(dialog(Load_Save::RecallMode, true));
        // Slot numbers are 1-based, so slot n is modeButton(n - 1). A marked slot is disabled with
        // the orange sheet; a plain one is enabled with an empty sheet.
        auto marked = [&d](int n) {
            QAbstractButton *b = d->modeButton(n - 1);
            return !b->isEnabled() && b->styleSheet() == QLatin1String("QPushButton{color:rgb(255,127,39)}");
        };
        auto plain = [&d](int n) {
            QAbstractButton *b = d->modeButton(n - 1);
            return b->isEnabled() && b->styleSheet().isEmpty();
        };
        // 0 means no scene recalled, so no slot is marked and highlightedSlot is -1.
        lastRecalledScene = 0;
        d->show();
        QCOMPARE(d->highlightedSlot(), -1);
        QCOMPARE(d->windowTitle(), QStringLiteral("调用"));
        QCOMPARE(button(d.get(), QStringLiteral("Mode_PC"))->text(), QStringLiteral("从电脑导入"));
        d->hide();

        lastRecalledScene = 7;
        d->show();
        QVERIFY(marked(7));
        QCOMPARE(d->highlightedSlot(), 7);
        d->hide();

        lastRecalledScene = 9;
        d->setMode(Load_Save::StoreMode);
        d->show();
        QVERIFY(marked(9));
        // The next show moves the mark, clearing slot 7.
        QVERIFY(plain(7));
        QCOMPARE(d->windowTitle(), QStringLiteral("保存"));
        QCOMPARE(button(d.get(), QStringLiteral("Mode_PC"))->text(), QStringLiteral("导出到电脑"));
        // The marked button cannot be clicked, in either mode.
        log.clear();
        // modeButton(8) is slot 9. A disabled button ignores click, so nothing is logged and the
        // dialog stays open.
        d->modeButton(8)->click();
        QVERIFY(log.isEmpty());
        QVERIFY(d->isVisible());
        d->hide();

        lastRecalledScene = 0;  // no report: the mark stays
        d->show();
        QVERIFY(marked(9));
        QCOMPARE(d->highlightedSlot(), 9);
        // Exactly one of the 100 slots is disabled.
        int markedCount = 0;
        for (int n = 1; n <= 100; ++n)
            markedCount += d->modeButton(n - 1)->isEnabled() ? 0 : 1;
        QCOMPARE(markedCount, 1);
    }

    void drag()
    {
        std::unique_ptr<Load_Save> d(dialog(Load_Save::RecallMode, true));
        d->show();
        d->move(100, 100);
        QCoreApplication::processEvents();
        const QPoint start = d->pos();
        // The grip point, offset 40, 250, lies inside the fixed 523 x 283 dialog.
        const QPoint grip = start + QPoint(40, 250);

        // A right-button press and move must not move the dialog.
        sendMouse(d.get(), QEvent::MouseButtonPress, grip, Qt::RightButton, Qt::RightButton);
        sendMouse(d.get(), QEvent::MouseMove, grip + QPoint(60, 30), Qt::NoButton, Qt::RightButton);
        QCOMPARE(d->pos(), start);
        sendMouse(d.get(), QEvent::MouseButtonRelease, grip + QPoint(60, 30), Qt::RightButton, Qt::NoButton);

        sendMouse(d.get(), QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
        sendMouse(d.get(), QEvent::MouseMove, grip + QPoint(60, 30), Qt::NoButton, Qt::LeftButton);
        // With the left button held the dialog follows the mouse by the same offset from where it
        // was pressed.
        QCOMPARE(d->pos(), start + QPoint(60, 30));
        sendMouse(d.get(), QEvent::MouseMove, grip + QPoint(-20, 10), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(d->pos(), start + QPoint(-20, 10));
        sendMouse(d.get(), QEvent::MouseButtonRelease, grip + QPoint(-20, 10), Qt::LeftButton, Qt::NoButton);
        // After release, a move even with the left button reported down does not move it: dragging
        // runs only between press and release.
        sendMouse(d.get(), QEvent::MouseMove, grip + QPoint(80, 80), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(d->pos(), start + QPoint(-20, 10));
    }

    // ---- The main window and a push the console never confirmed ---------------

    // A push the console confirms is applied and the console told the transfer
    // is complete; one that a reset overtook is dropped and a later request
    // reads the console's state instead.
    void pushDroppedByReset_data()
    {
        // How the pending push is overtaken: not at all, the console ending the connection, a lost
        // link, or the user disconnecting.
        QTest::addColumn<QString>("reset");
        QTest::newRow("none: the console confirms") << "none";
        QTest::newRow("console ends the connection") << "console";
        QTest::newRow("link lost") << "lost";
        QTest::newRow("user disconnect") << "user";
    }
    void pushDroppedByReset()
    {
        QFETCH(QString, reset);
        MainWindowTest::Environment env;
        env.setUp();
        // In-memory devices stand in for a port, and AckingPeer answers on the far end.
        auto factory = std::make_shared<communication::MemoryDeviceFactory>();
        auto *link = communication::CommunicationExecute::instance();
        link->setDeviceFactory(factory);
        // An empty port list for the main window.
        MainWindow::setPortEnumerator(std::make_shared<communication::FixedPortEnumerator>(QStringList()));
        AckingPeer peer(factory.get());
        auto closeAll = [&] {
            // Close runs in the link object's thread, and this waits for it to finish.
            QVERIFY(QMetaObject::invokeMethod(link, "Close", Qt::BlockingQueuedConnection));
            env.dropWindows();
            env.tearDown();
            MainWindow::setPortEnumerator(nullptr);
            // Puts the test's logging services back after the environment's teardown.
            UiServices::setInstance(&ui);
        };
        MainWindow *w = env.window(Store::K32);
        QAction *connectAction = w->findChild<QAction *>(QStringLiteral("actionConnect"));
        ReplyDispatcher *replies = w->replyDispatcher();
        // Triggers connect, waits while the event loop runs, then feeds two replies; the window
        // must then be downloading.
        auto connectByHand = [&] {
            connectAction->trigger();
            QTRY_COMPARE(w->connectionPhase(), ConnectionPhase::Identifying);
            replies->dispatch(QByteArray::fromHex("f71232"));
            replies->dispatch(QByteArray::fromHex("f1f07f"));
            QCOMPARE(w->connectionPhase(), ConnectionPhase::Downloading);
        };
        connectByHand();
        // Enabled by hand, as it would be at the end of the download.
        w->setEnabled(true);  // as at the end of the download

        // Import a scene: the push waits for the console's confirmation.
        markStore(77);
        const QString path = writeFile(dir->filePath(QStringLiteral("push.dr")), AllData::buildSceneImage());
        markStore(5);
        env.ui.openFileName = path;
        auto *scenes = w->findChild<Load_Save *>();
        QVERIFY(scenes && scenes->isConnected());
        scenes->setMode(Load_Save::RecallMode);
        scenes->modeButton(Load_Save::FileButtonId)->click();
        // The import left a push waiting for the console's confirmation.
        QCOMPARE(PcCallFlag, 1);
        markStore(5);  // what the console holds after, say, a recall on its own panel

        // On confirmation nothing acknowledged is written; one io notice with sequence 0 goes out,
        // PcCallFlag clears, and the imported values (77 and 1077) are in the store.
        if (reset == QLatin1String("none")) {
            QSignalSpy writes(w, &MainWindow::CommunicationWrite);
            QSignalSpy notices(w, &MainWindow::IoWrite);
            replies->dispatch(QByteArray::fromHex("f1007f"));
            QCOMPARE(writes.count(), 0);
            QCOMPARE(notices.count(), 1);
            const QByteArray notice = notices.at(0).at(0).toByteArray();
            QCOMPARE(int(notice.at(Frame::SequenceOffset)), 0);
            QCOMPARE(payloadOf(notice), QByteArray::fromHex("f57f"));
            QCOMPARE(PcCallFlag, 0);
            QCOMPARE(channelTable[0][ChannelWord::Gain], 77);
            QCOMPARE(channelTable[0][ChannelWord::EqFreq + 2], 1077);
            closeAll();
            return;
        }
        if (reset == QLatin1String("console")) {
            replies->dispatch(QByteArray::fromHex("f1007e"));
        } else if (reset == QLatin1String("lost")) {
            QVERIFY(QMetaObject::invokeMethod(w, "CommunicationCheckout", Q_ARG(int, -3)));
        } else {
            connectAction->trigger();
            // Runs the disconnect countdown to its end: disconnectMessages + 1 ticks of
            // closeTimer.
            for (int tick = 0; tick <= MainWindow::connectionTiming().disconnectMessages; ++tick)
                w->closeTimer();
        }
        // Every reset ends disconnected, with the waiting push dropped and the dialog told it is
        // offline.
        QCOMPARE(w->connectionPhase(), ConnectionPhase::Disconnected);
        QCOMPARE(PcCallFlag, 0);
        QVERIFY(!scenes->isConnected());

        // After reconnecting, the same reply that confirmed a push before now leads to one request
        // for the console's state.
        connectByHand();
        QVERIFY(scenes->isConnected());
        QSignalSpy writes(w, &MainWindow::CommunicationWrite);
        QSignalSpy notices(w, &MainWindow::IoWrite);
        replies->dispatch(QByteArray::fromHex("f1007f"));
        // The console asked for its state: it is requested, nothing old is applied.
        QCOMPARE(writes.count(), 1);
        QCOMPARE(payloadOf(writes.at(0).at(1).toByteArray()), QByteArray::fromHex("fff200"));
        QCOMPARE(notices.count(), 0);
        // Nothing old is applied: gain 5 and delay 305 are the values markStore(5) put in the
        // store.
        QCOMPARE(channelTable[0][ChannelWord::Gain], 5);
        QCOMPARE(outputTable[0][OutputWord::DelayLeft], 305);
        closeAll();
    }
};

QTEST_MAIN(TestLoadSave)
#include "tst_loadsave.moc"
