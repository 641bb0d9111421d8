// What the program sends, byte for byte, for one edit of every control of
// every page and dialog, on K32 and K20: the console's pages and tool dialogs
// with the console's side shown, each unit's pages and dialogs from that
// unit's side, and the DCA and feedback dialogs left open while a unit's page
// is shown. Driven through the main window (clicks, slider steps, combo
// entries, typed numbers, menu entries, chart drags, list double-clicks),
// made as the program's start makes it, its charts held at one size, and
// connected over the in-memory link only; the frames every sender under the
// window hands on are recorded in the order they leave. Each page or dialog starts
// from the connected window's state: the other windows closed, the store as
// it was, everything read again as the console's re-read does it. The lines
// are compared with the golden file; VANTREL_WRITE_GOLDEN=1 writes it again
// from this run, VANTREL_WIRE_TRACE=1 names each control before its edit.
#include "tst_core_dump_snapshot.h"
#include "tst_mainwindow_session.h"
#include "tst_wire_golden_driver.h"

#include "dumpcodec.h"
#include "selectstrips.h"
#include "slaveA_mainview.h"
#include "slaveA_selectview.h"
#include "slaveB_mainview.h"
#include "slaveB_selectview.h"

// Form headers by macro, so that the build does not look for .ui files of them.
#define SELECTVIEW_FORM_HEADER "ui_selectview.h"
#include SELECTVIEW_FORM_HEADER
#define SLAVESELECTVIEW_FORM_HEADER "ui_slaveselectview.h"
#include SLAVESELECTVIEW_FORM_HEADER

#include <QElapsedTimer>
#include <QStackedWidget>
#include <QStatusBar>

#include <cstring>

using namespace MainWindowTest;
using namespace WireGolden;

namespace {

// The size every chart of the window is held at. A chart turns pixels into
// values through its plot's scales (a drag's hertz and decibels, a cut
// slider's position and hertz), and lays the plot out from its own size
// alone: fixed margins, no font metrics, logical pixels at any device pixel
// ratio. Held at one size, it sends the same bytes whatever the fonts, their
// resolution or the screen make of the page around it. This is the size the
// console's and the units' pages give it in a window at its own size on the
// offscreen platform.
constexpr QSize PinnedChartSize(1022, 211);

// Every CommunicationWrite and IoWrite of the objects it is attached to, in
// the order they are emitted. A page's frame reaches the link through its
// container's signal: the relays carry the very same bytes, so a frame that
// shares its data with the one recorded just before is that frame again.
class FrameRecorder : public QObject {
    Q_OBJECT
public:
    void attach(QObject *root)
    {
        QList<QObject *> objects = root->findChildren<QObject *>();
        objects.prepend(root);
        for (QObject *o : objects) {
            const QMetaObject *meta = o->metaObject();
            if (meta->indexOfSignal("CommunicationWrite(QByteArray,QByteArray)") >= 0)
                connect(o, SIGNAL(CommunicationWrite(QByteArray, QByteArray)), this,
                        SLOT(onFrame(QByteArray, QByteArray)), Qt::DirectConnection);
            if (meta->indexOfSignal("IoWrite(QByteArray)") >= 0)
                connect(o, SIGNAL(IoWrite(QByteArray)), this, SLOT(onNotice(QByteArray)), Qt::DirectConnection);
        }
    }
    void clear() { frames.clear(); }
    // "-" for nothing, else each payload in hex; unacknowledged notices marked.
    QString text() const
    {
        if (frames.isEmpty())
            return QStringLiteral("-");
        QStringList parts;
        for (const Sent &s : frames)
            parts << (s.notice ? QStringLiteral("notice ") : QString())
                         + QString::fromLatin1(payloadOf(s.frame).toHex(' '));
        return parts.join(QStringLiteral(" ; "));
    }

private slots:
    void onFrame(QByteArray, QByteArray frame) { add(frame, false); }
    void onNotice(QByteArray frame) { add(frame, true); }

private:
    struct Sent {
        QByteArray frame;
        bool notice;
    };
    void add(const QByteArray &frame, bool notice)
    {
        if (!frames.isEmpty() && frames.last().frame.constData() == frame.constData())
            return;
        frames.push_back(Sent{frame, notice});
    }
    QList<Sent> frames;
};

// What a section starts from besides what the window shows: the store and
// the globals an edit may change.
struct SessionState {
    StoreSnapshot tables;
    int occupied[StoreSize::AutoMixSlots];
    UnitByteBlock working;
    int selected, active, expander, link, recalled, rta, colour, prePost, bridgeUnit, pcCall, replySeen;
    QByteArray copyTargets, fxData, preset, scene, slice;

    static SessionState take()
    {
        SessionState s{StoreSnapshot::take(), {}, workingBlock, selectedItem, activeUnit, expanderSelect, linkMode,
                       lastRecalledScene, rtaFlag, rtaColor, rtaPrePost, bridgeUnitFlag, PcCallFlag, ReplySeenFlag,
                       copyTargetList, FxDataBlock, FxPresetData, SceneImageBuffer, BatchSlice};
        std::memcpy(s.occupied, autoMixOccupied, sizeof s.occupied);
        return s;
    }
    void restore() const
    {
        tables.restore();
        std::memcpy(autoMixOccupied, occupied, sizeof occupied);
        workingBlock = working;
        selectedItem = selected;
        activeUnit = active;
        expanderSelect = expander;
        linkMode = link;
        lastRecalledScene = recalled;
        rtaFlag = rta;
        rtaColor = colour;
        rtaPrePost = prePost;
        bridgeUnitFlag = bridgeUnit;
        PcCallFlag = pcCall;
        ReplySeenFlag = replySeen;
        copyTargetList = copyTargets;
        FxDataBlock = fxData;
        FxPresetData = preset;
        SceneImageBuffer = scene;
        BatchSlice = slice;
    }
};

// The window and the pages the sections go to, found once.
struct Pages {
    MainWindow *w = nullptr;
    K_SelectView *overview = nullptr;
    MainView *container = nullptr;
    SlaveSelectViewBase *unitOverview[3] = {};
    SlaveMainViewBase *unitContainer[3] = {};

    explicit Pages(MainWindow *window) : w(window)
    {
        overview = w->findChild<K_SelectView *>();
        container = w->findChild<MainView *>();
        for (auto *o : w->findChildren<SlaveSelectViewBase *>())
            unitOverview[o->unit()] = o;
        for (auto *c : w->findChildren<SlaveMainViewBase *>())
            unitContainer[c->unit()] = c;
    }
    QAction *action(const char *name) const { return w->findChild<QAction *>(QLatin1String(name)); }
    void invoke(const char *slot, int item = -1) const
    {
        if (item < 0)
            QMetaObject::invokeMethod(w, slot, Qt::DirectConnection);
        else
            QMetaObject::invokeMethod(w, slot, Qt::DirectConnection, Q_ARG(int, item));
    }
    // The console's side in front, its overview shown.
    void toConsole() const
    {
        if (unitMode != 0)
            QMetaObject::invokeMethod(w->replyDispatcher(), "returnToMaster", Qt::DirectConnection);
        if (w->shownPage() != overview)
            invoke("enterSelectWindow");
    }
    // The unit's side in front, entered through the menu from the console's overview.
    void toUnit(int unit) const
    {
        if (unitMode == unit)
            return;
        toConsole();
        action(unit == 1 ? "actionUnitA" : "actionUnitB")->trigger();
    }
};

// One page or dialog: how to bring it into view from anywhere (its root
// comes back), and whether it is still in view as entered.
struct Section {
    QString side;
    QString name;
    std::function<QWidget *(const Pages &)> enter;
    std::function<bool(const Pages &)> inView;
    QWidget *exclude = nullptr;  // driven in sections of its own
};

QString unitSide(int unit) { return QStringLiteral("unit %1").arg(QLatin1Char(unit == 1 ? 'A' : 'B')); }

QString itemName(int item)
{
    if (item == stereo1Item)
        return QStringLiteral("ST1");
    if (item == digitalItem)
        return QStringLiteral("DIG");
    if (item == fx1Item)
        return QStringLiteral("FX1");
    if (item == mainItem)
        return QStringLiteral("MAIN");
    if (Store::isAuxItem(item))
        return QStringLiteral("AUX%1").arg(item - Store::firstAuxItem() + 1);
    return QStringLiteral("CH%1").arg(item + 1);
}

QString unitItemName(int item)
{
    if (item == unitDigitalItem)
        return QStringLiteral("DIG");
    if (item == unitFx1Item)
        return QStringLiteral("FX1");
    if (item >= unitOutputItem[0])
        return QStringLiteral("OUT%1").arg(item - unitOutputItem[0] + 1);
    return QStringLiteral("CH%1").arg(item + 1);
}

QString classOf(const QObject *o) { return QLatin1String(o->metaObject()->className()); }

// The output strips of an overview: one in front at a time, chosen with the
// selector column. Each strip is a section, entered by its selector.
template <typename Form>
QList<Section> stripSections(const QString &side, QWidget *overview, Form *form,
                             const std::function<void(const Pages &)> &toOverview,
                             const std::function<QString(int)> &stripName)
{
    QList<Section> out;
    for (int page = 0; page < form->selectors.count && page < int(std::size(form->output)); ++page) {
        QToolButton *selector = form->selectors.button[page];
        QWidget *strip = form->output[page].page;
        if (!selector || !strip || selector->isHidden())
            continue;
        out << Section{side, classOf(overview) + QLatin1Char(' ') + stripName(page) + QStringLiteral(" strip"),
                       [=](const Pages &x) -> QWidget * {
                           toOverview(x);
                           if (form->stackedWidget->currentWidget() != strip)
                               selector->click();
                           return strip;
                       },
                       [=](const Pages &x) {
                           return x.w->shownPage() == overview && form->stackedWidget->currentWidget() == strip;
                       }};
    }
    return out;
}

// The console's overview, its six kinds of item page in their container, and the player.
QList<Section> consoleSections(const Pages &win)
{
    const QString side = QStringLiteral("console");
    QList<Section> out;
    Ui_K_SelectView *form = win.overview->form();
    out << Section{side, classOf(win.overview),
                   [](const Pages &x) -> QWidget * {
                       x.toConsole();
                       return x.overview;
                   },
                   [](const Pages &x) { return unitMode == 0 && x.w->shownPage() == x.overview; },
                   form->stackedWidget};
    out += stripSections(side, win.overview, form, [](const Pages &x) { x.toConsole(); }, [](int page) {
        return page == Ui_K_SelectView::MainPage ? QStringLiteral("MAIN") : itemName(auxItem[page - 1]);
    });
    for (int item : {0, stereo1Item, digitalItem, fx1Item, Store::firstAuxItem(), mainItem}) {
        const MainView::PageKind kind = MainView::pageKindOf(item);
        const bool input = Store::isInputItem(item) || Store::isFxItem(item);
        out << Section{side, classOf(win.container->page(kind)) + QLatin1Char(' ') + itemName(item),
                       [item](const Pages &x) -> QWidget * {
                           x.toConsole();
                           x.invoke("enterInterface", item);
                           return x.container;
                       },
                       [item, kind, input](const Pages &x) {
                           MainView *v = x.container;
                           return unitMode == 0 && x.w->shownPage() == v && v->currentPage() == v->page(kind)
                                  && v->inputSideActive() == input
                                  && (input ? v->inputItem() : v->outputItem()) == item;
                       }};
    }
    out << Section{side, QStringLiteral("player"),
                   [](const Pages &x) -> QWidget * {
                       x.toConsole();
                       Session::receive(x.w, meterFrame(modelIndex, true, true, true));
                       return x.w->statusBar();
                   },
                   [](const Pages &x) { return x.w->statusBar()->isVisible(); }};
    return out;
}

// The tool dialogs of the menu bar: on the console's side all of them; with
// a unit's overview shown the DCA and feedback dialogs, opened on the
// console's side and left open (they are modeless) while the user enters the unit.
QList<Section> toolSections(int unit)
{
    struct Tool {
        const char *action;
        const char *name;
        const char *dialog;
    };
    QList<Tool> tools = {{"actionDca", "DCA", "DCA"}, {"actionFeedback", "K_FeedBackDialog", "K_FeedBackDialog"}};
    if (unit == 0)
        tools += {{"actionAutoMix", "Auto_Mixer", "Auto_Mixer"},
                  {"actionRta", "RTA_Set", "RTA_Set"},
                  {"actionSave", "Load_Save store", "Load_Save"},
                  {"actionLoad", "Load_Save recall", "Load_Save"}};
    const QString side = unit == 0 ? QStringLiteral("console") : unitSide(unit) + QStringLiteral(" page shown");
    QList<Section> out;
    for (const Tool &t : tools) {
        const QByteArray actionName = t.action;
        const QString dialogName = QLatin1String(t.dialog);
        auto dialogOf = [dialogName](const Pages &x) {
            return x.w->findChild<QDialog *>(dialogName, Qt::FindDirectChildrenOnly);
        };
        out << Section{side, QLatin1String(t.name),
                       [=](const Pages &x) -> QWidget * {
                           QDialog *d = dialogOf(x);
                           if (!d->isVisible() || unitMode != unit) {
                               d->hide();
                               x.toConsole();
                               x.action(actionName.constData())->trigger();
                               if (unit != 0)
                                   x.toUnit(unit);
                           }
                           QApplication::setActiveWindow(d);
                           return d;
                       },
                       [=](const Pages &x) {
                           return dialogOf(x)->isVisible() && unitMode == unit
                                  && (unit == 0 || x.w->shownPage() == x.unitOverview[unit]);
                       }};
    }
    return out;
}

// A unit's overview and its four kinds of item page in the unit's container.
QList<Section> unitSections(const Pages &win, int unit)
{
    const QString side = unitSide(unit);
    QList<Section> out;
    Ui_Slaveselectview *form = win.unitOverview[unit]->form();
    auto toOverview = [unit](const Pages &x) {
        x.toUnit(unit);
        x.invoke("enterSlaveWindow");
    };
    out << Section{side, classOf(win.unitOverview[unit]),
                   [=](const Pages &x) -> QWidget * {
                       toOverview(x);
                       return x.unitOverview[unit];
                   },
                   [unit](const Pages &x) { return unitMode == unit && x.w->shownPage() == x.unitOverview[unit]; },
                   form->stackedWidget};
    out += stripSections(side, win.unitOverview[unit], form, toOverview,
                         [](int page) { return unitItemName(unitOutputItem[page]); });
    for (int item : {unitInputItem, unitDigitalItem, unitFx1Item, unitOutputItem[0]}) {
        const SlaveMainViewBase::PageKind kind = SlaveMainViewBase::pageKindOf(item);
        const bool input = !SlaveMainViewBase::isOutputSide(item);
        out << Section{side, classOf(win.unitContainer[unit]->page(kind)) + QLatin1Char(' ') + unitItemName(item),
                       [unit, item](const Pages &x) -> QWidget * {
                           x.toUnit(unit);
                           x.invoke("enterInterface", item);
                           return x.unitContainer[unit];
                       },
                       [unit, item, kind, input](const Pages &x) {
                           SlaveMainViewBase *c = x.unitContainer[unit];
                           return unitMode == unit && x.w->shownPage() == c && c->currentPage() == c->page(kind)
                                  && c->inputSideActive() == input
                                  && (input ? c->inputItem() : c->outputItem()) == item;
                       }};
    }
    return out;
}

// The offscreen platform says for every menu opened that it grabs no keyboard.
QtMessageHandler previousHandler = nullptr;
void quietPlatform(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support")))
        return;
    previousHandler(type, context, text);
}

}  // namespace

class TestWireGolden : public QObject {
    Q_OBJECT
    Environment env;
    WaitingServices services;
    Session session{env};
    FrameRecorder recorder;
    QStringList lines;
    SessionState startState;
    // What a modal exec() does in the session. The services call a copy, so a
    // handler may put another in place while it runs.
    std::function<int(QDialog *)> execHandler;
    const bool trace = qEnvironmentVariableIntValue("VANTREL_WIRE_TRACE") == 1;
    QElapsedTimer clock;

    struct Opener {
        QString key;
        QString dialog;
    };

    Pages newWindow(int model);
    void startSection(const Pages &win);
    void driveControls(const Pages &win, const QString &prefix, const Section &s, QWidget *root,
                       QList<Opener> *openers, const std::function<QWidget *()> &reenter);
    void runSection(const Pages &win, const Section &s);
    void runDialogSection(const Pages &win, const Section &parent, const Opener &opener);
    // What was shown is laid out, as the user sees it before a click, and
    // queued calls have run; painting is left out.
    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    static QString prefixOf(const QString &side, const QString &name)
    {
        return QStringLiteral("%1 | %2 | %3").arg(QLatin1String(modelName(modelIndex)), side, name);
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init() { session.setUp(&services); }
    void cleanup() { session.tearDown(); }

    void wireSessionMatchesGolden();
};

void TestWireGolden::initTestCase()
{
    Session::setUpCase();
    // No heartbeat or time-out fires during the session.
    ConnectionTiming quiet;
    quiet.identifyMs = quiet.connectMs = quiet.downloadMs = quiet.consoleDownloadMs = quiet.unitRequestMs =
        quiet.heartbeatMs = 3600 * 1000;
    MainWindow::setConnectionTiming(quiet);
    previousHandler = qInstallMessageHandler(quietPlatform);
}

void TestWireGolden::cleanupTestCase()
{
    qInstallMessageHandler(previousHandler);
    MainWindow::setConnectionTiming(ConnectionTiming());
    Session::tearDownCase();
}

// A window of the model connected with both units present; every section
// in it starts from the state it has now.
Pages TestWireGolden::newWindow(int model)
{
    session.tearDown();
    session.setUp(&services);
    services.onExec = [this](QDialog *d) {
        const std::function<int(QDialog *)> run = execHandler;
        return run ? run(d) : int(QDialog::Rejected);
    };
    MainWindow *w = env.startedWindow(model);
    for (Chartview *chart : w->findChildren<Chartview *>())
        chart->setFixedSize(PinnedChartSize);
    session.connectWindow(w);
    // The window's pages and dialogs, and any window of the program's own.
    recorder.attach(w);
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top != w && !top->parent())
            recorder.attach(top);
    startState = SessionState::take();
    return Pages(w);
}

// Back to the state of the connected window: every other window closed, the
// console's overview in front, the player away, the store as it was, and the
// pages read again as the console's re-read does it.
void TestWireGolden::startSection(const Pages &win)
{
    execHandler = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top != win.w && top->isVisible())
            top->hide();
    win.toConsole();
    Session::receive(win.w, meterFrame(modelIndex, true, true));
    startState.restore();
    win.container->chart()->setSelectedBand(-1);  // the selection every chart shares
    Session::receive(win.w, hex("f1007f"));
    Session::receive(win.w, hex("f200") + DumpCodec::buildFullDump());
    QCOMPARE(win.w->connectionPhase(), ConnectionPhase::Connected);
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    QApplication::setActiveWindow(win.w);
    QCoreApplication::processEvents();
    services.clear();
    recorder.clear();
}

// One line for each control under `root`, edited when it is shown and
// enabled. The section is entered again whenever an edit left it; controls
// an edit revealed (another page of a stack, a tab) get their turn in the
// next pass. The modal dialogs the controls open are answered at once and
// noted in `openers`.
void TestWireGolden::driveControls(const Pages &win, const QString &prefix, const Section &s, QWidget *root,
                                   QList<Opener> *openers, const std::function<QWidget *()> &reenter)
{
    const std::vector<Control> controls = controlsOf(root, s.exclude);
    std::vector<bool> done(controls.size(), false);
    for (bool progress = true; progress;) {
        progress = false;
        for (size_t i = 0; i < controls.size(); ++i) {
            const Control &c = controls[i];
            if (done[i])
                continue;
            if (!s.inView(win)) {
                root = reenter();
                settle();
            }
            if (!root)
                QFAIL(qPrintable(s.name + QStringLiteral(" is not there again")));
            if (c.widget && !c.widget->isVisible() && revealTab(c.widget, root))
                settle();
            if (!editable(c))
                continue;
            done[i] = true;
            progress = true;
            const QString key = c.key;
            if (trace)
                qInfo("%lld %s | %s", clock.elapsed(), qPrintable(prefix), qPrintable(key));
            execHandler = [openers, key](QDialog *d) {
                bool known = false;
                for (const Opener &o : *openers)
                    known |= o.key == key;
                if (!known)
                    openers->append(Opener{key, classOf(d)});
                return int(QDialog::Rejected);
            };
            recorder.clear();
            if (!editControl(c))
                continue;
            // The edit ends with the user leaving the control: what a field
            // sends when it loses the focus belongs to it.
            if (QWidget *focused = QApplication::focusWidget())
                focused->clearFocus();
            // Queued slot calls run; painting waits for the next section.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            lines << prefix + QStringLiteral(" | ") + c.key + QStringLiteral(" | ") + recorder.text();
        }
    }
    execHandler = nullptr;
}

void TestWireGolden::runSection(const Pages &win, const Section &s)
{
    startSection(win);
    QWidget *root = s.enter(win);
    settle();
    QVERIFY2(root && s.inView(win), qPrintable(s.name));
    QList<Opener> openers;
    driveControls(win, prefixOf(s.side, s.name), s, root, &openers, [&] { return s.enter(win); });
    for (const Opener &o : openers) {
        runDialogSection(win, s, o);
        if (QTest::currentTestFailed())
            return;
    }
}

// A modal dialog a control of the section opens, driven while it is open.
void TestWireGolden::runDialogSection(const Pages &win, const Section &parent, const Opener &opener)
{
    startSection(win);
    QWidget *root = parent.enter(win);
    settle();
    QVERIFY2(root, qPrintable(parent.name));
    const std::vector<Control> controls = controlsOf(root, parent.exclude);
    const Control *c = findControl(controls, opener.key);
    QVERIFY2(c && editable(*c), qPrintable(opener.key));
    const QString name = parent.name + QStringLiteral(" > ") + opener.key + QStringLiteral(" > ") + opener.dialog;
    const QString prefix = prefixOf(parent.side, name);
    bool ran = false;
    execHandler = [&](QDialog *d) {
        execHandler = nullptr;
        ran = true;
        d->show();
        QApplication::setActiveWindow(d);
        settle();
        const Section inside{parent.side, name, nullptr, [d](const Pages &) { return d->isVisible(); }};
        QList<Opener> nested;
        driveControls(win, prefix, inside, d, &nested, [d]() -> QWidget * {
            d->show();
            QApplication::setActiveWindow(d);
            return d;
        });
        for (const Opener &o : nested)
            qWarning("%s opens %s, not driven", qPrintable(o.key), qPrintable(o.dialog));
        d->hide();
        return int(QDialog::Rejected);
    };
    editControl(*c);
    QVERIFY2(ran, qPrintable(opener.key));
    execHandler = nullptr;
}

void TestWireGolden::wireSessionMatchesGolden()
{
    clock.start();
    lines.clear();
    auto run = [&](const Pages &win, const QList<Section> &sections) {
        for (const Section &s : sections) {
            runSection(win, s);
            if (QTest::currentTestFailed())
                return false;
        }
        return true;
    };
    for (int model : {int(Store::K32), int(Store::K20)}) {
        // The console's and the units' own sections share one window; the tool
        // dialogs left open on a unit's side share another.
        const Pages win = newWindow(model);
        const QList<Section> own = consoleSections(win) + toolSections(0) + unitSections(win, 1)
                                   + unitSections(win, 2);
        if (!run(win, own))
            return;
        if (!run(newWindow(model), toolSections(1) + toolSections(2)))
            return;
    }
    qInfo("%d lines in %lld ms", int(lines.size()), clock.elapsed());
    // A key names one edit: two alike would make the comparison blind to one of them.
    QSet<QString> keys;
    for (const QString &line : lines) {
        QVERIFY2(!keys.contains(keyOf(line)), qPrintable(line));
        keys.insert(keyOf(line));
    }

    const QString golden = QStringLiteral(VANTREL_WIRE_GOLDEN);
    if (qEnvironmentVariableIntValue("VANTREL_WRITE_GOLDEN") == 1) {
        QVERIFY2(writeLines(golden, lines), qPrintable(golden));
        return;
    }
    const QStringList expected = readLines(golden);
    QVERIFY2(!expected.isEmpty(), qPrintable(golden + QStringLiteral(" is missing; VANTREL_WRITE_GOLDEN=1 writes it")));
    const QStringList diff = differences(expected, lines, 40);
    QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("the session sent other bytes than %1:\n").arg(golden)
                                        + diff.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestWireGolden)
#include "tst_wire_golden.moc"
