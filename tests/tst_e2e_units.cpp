// The expander units end to end against console-sim on 127.0.0.1 with units A
// and B attached: the unit menu appears with the meter frames, unit A is
// entered through it, a PFL click and a fader step of the unit's page
// container reach the simulator as unit frames, the DCA dialog left open from
// the console's page still speaks to the console, a scene recall there reads
// the console's state again, and the menu goes with the link. A unit page's EQ
// reset reaches that unit and nothing of the console's. The pages and
// dialogs these paths reach, grabbed in both languages while connected (kept
// when VANTREL_SHOT_DIR names a folder).
#include "tst_e2e_connection_sim.h"

#include "communicationexecute.h"
#include "dca.h"
#include "K_feedbackdialog.h"
#include "eff_view.h"
#include "loadfxmode.h"
#include "mainview.h"
#include "slaveA_InputView.h"
#include "slaveeff_view.h"
#include "slavesend.h"
#include "dslider.h"
#include "frame.h"
#include "load_save.h"
#include "K_selectview.h"
#include "mainwindow.h"
#include "portenumerator.h"
#include "replydispatcher.h"
#include "slaveA_mainview.h"
#include "slaveB_mainview.h"
#include "alldata.h"
#include "eqdefaults.h"
#include "simstate.h"
#include "buildcodes.h"
#include "storefixture.h"
#include "uiservices.h"
#define SLAVEMAINVIEW_FORM_HEADER "ui_slavemainview.h"
#include SLAVEMAINVIEW_FORM_HEADER

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {
QByteArray payloadHex(const QByteArray &frame)
{
    return frame.mid(Frame::PayloadOffset, frame.size() - Frame::Overhead).toHex();
}
}  // namespace

class TestE2eUnits : public QObject {
    Q_OBJECT

    std::unique_ptr<E2eWorkDir> work;
    RecordingUiServices ui;
    std::unique_ptr<ScopedUiServices> scopedUi;

    communication::CommunicationExecute *link() { return communication::CommunicationExecute::instance(); }

    // console-sim (K32 with both units, and `extra`) on 127.0.0.1 and a
    // window pointed at it, not yet shown; false when either failed.
    bool startWindow(E2eSim &sim, std::unique_ptr<MainWindow> &window, const QStringList &extra = {})
    {
        if (!sim.start(QStringList{QStringLiteral("--model"), QStringLiteral("K32"), QStringLiteral("--units"),
                                   QStringLiteral("A,B")}
                       + extra))
            return false;
        StoreFixture::reset(Store::K32);
        ModelTitle = QStringLiteral("32-Digital Mixer");
        VersionText = QStringLiteral("1.0.0");
        work->pointAt(sim.port());
        window = std::make_unique<MainWindow>();
        return NetworkTarget.ip == QStringLiteral("127.0.0.1");  // never the console's own address
    }
    // Connects: the download completes and the meter frames offer the units.
    bool connectWindow(MainWindow *window)
    {
        window->findChild<QAction *>(QStringLiteral("actionConnect"))->trigger();
        const QMenu *units = window->findChild<QMenu *>(QStringLiteral("menuUnits"));
        return QTest::qWaitFor([&] { return ui.texts().contains(QStringLiteral("数据更新完成!")); }, 10000)
               && QTest::qWaitFor([&] { return units->menuAction()->isVisible(); }, 3000);
    }

private slots:
    void initTestCase()
    {
        work = std::make_unique<E2eWorkDir>();
        scopedUi = std::make_unique<ScopedUiServices>(&ui);
        MainWindow::setConnectionTiming(e2eTiming());
        MainWindow::setPortEnumerator(std::make_shared<communication::FixedPortEnumerator>(QStringList()));
    }
    void cleanupTestCase()
    {
        MainWindow::setPortEnumerator(nullptr);
        MainWindow::setConnectionTiming(ConnectionTiming());
        scopedUi.reset();
        work.reset();
    }

    void enterUnitAndEdit()
    {
        E2eSim sim;
        std::unique_ptr<MainWindow> window;
        QVERIFY(startWindow(sim, window));
        window->show();

        auto *menu = window->findChild<QMenu *>(QStringLiteral("menuUnits"));
        auto *entryA = window->findChild<QAction *>(QStringLiteral("actionUnitA"));
        auto *connectAction = window->findChild<QAction *>(QStringLiteral("actionConnect"));
        QVERIFY(menu && entryA && connectAction);
        QVERIFY(!menu->menuAction()->isVisible());

        // The meter frames report both units: the menu is offered.
        QVERIFY(connectWindow(window.get()));
        QVERIFY(entryA->isEnabled());

        // From the console page, unit A's entry opens the unit's container on its first input.
        auto *overview = window->findChild<K_SelectView *>();
        QVERIFY(overview);
        QVERIFY(QMetaObject::invokeMethod(overview, "enterInterface", Qt::DirectConnection, Q_ARG(int, 0)));
        // The DCA dialog, opened from the console's side, stays open.
        QVERIFY(QMetaObject::invokeMethod(window.get(), "enterInterface", Q_ARG(int, dcaItem[0])));
        auto *dca = window->findChild<DCA *>();
        QVERIFY(dca && dca->isVisible());
        entryA->trigger();
        auto *container = window->findChild<SlaveAmainview *>();
        QVERIFY(container);
        QTRY_VERIFY_WITH_TIMEOUT(container->isVisible(), 3000);
        QTRY_VERIFY_WITH_TIMEOUT(sim.received("e201fff200") == 1, 3000);
        QTRY_VERIFY_WITH_TIMEOUT(window->isEnabled(), 5000);  // the unit's data arrived
        QCOMPARE(unitMode, 1);
        QCOMPARE(container->inputItem(), 0);

        Ui_Slavemainview *form = container->form();
        const int monitorBefore = unitTables[0].block.monitor(0);
        form->toolButton_PFL_Input->click();
        const int monitor = unitTables[0].block.monitor(0);
        QCOMPARE(monitor, monitorBefore == 0 ? 127 : 0);
        const QByteArray pfl = QByteArray::fromHex("e2013200") + QByteArray(1, char(monitor));
        QTRY_VERIFY_WITH_TIMEOUT(sim.received(pfl.toHex().constData()) == 1, 3000);

        const int fader = form->horizontalSlider_Input->value() < 250 ? form->horizontalSlider_Input->value() + 1 : 249;
        form->horizontalSlider_Input->setValue(fader);
        const QByteArray step = QByteArray::fromHex("e2010100") + QByteArray(1, char(fader));
        QTRY_VERIFY_WITH_TIMEOUT(sim.received(step.toHex().constData()) == 1, 3000);
        QCOMPARE(unitTables[0].channel[0][ChannelWord::Fader], fader);

        // A DCA mute with unit A's page shown goes to the console, unwrapped.
        QVERIFY(dca->isVisible());
        dca->findChild<QToolButton *>(QStringLiteral("toolButton_DCA_Mute"))->click();
        QByteArray dcaMute = QByteArray::fromHex("02") + char(dcaItem[0]) + char(dcaTable[0].mute());
        QTRY_VERIFY_WITH_TIMEOUT(sim.received(dcaMute.toHex().constData()) == 1, 3000);
        QCOMPARE(sim.received((QByteArray::fromHex("e201") + dcaMute).toHex().constData()), 0);

        // A scene recall on the unit's page: the console asks for its state to
        // be read, and that download completes here too.
        QCOMPARE(sim.received("fff200"), 1);
        window->findChild<QAction *>(QStringLiteral("actionLoad"))->trigger();
        auto *scenes = window->findChild<Load_Save *>();
        QVERIFY(scenes && scenes->isVisible());
        scenes->modeButton(0)->click();
        QTRY_VERIFY_WITH_TIMEOUT(sim.received("f30101") == 1, 3000);
        QTRY_VERIFY_WITH_TIMEOUT(sim.received("fff200") == 2, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(window->connectionPhase(), ConnectionPhase::Connected, 5000);
        QVERIFY(window->isEnabled());
        QCOMPARE(sim.received("e201fff200"), 1);  // the unit was asked for its data once only
        QCOMPARE(unitMode, 1);

        // The user's disconnect closes the link: the units are no longer offered.
        connectAction->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(window->connectionPhase(), ConnectionPhase::Disconnected, 3000);
        QVERIFY(!menu->menuAction()->isVisible());
        QMetaObject::invokeMethod(link(), "Close", Qt::BlockingQueuedConnection);
        window.reset();
        ui.clear();
    }

    // A unit page's EQ reset reaches that unit, band by band, and leaves the
    // console's item of the same number as it was, in the program's store and
    // in the simulator's. The console's item carries an edit of its own first,
    // so that a reset of it would show.
    void unitEqResetReachesTheUnit_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("bands");
        QTest::newRow("unit A CH3") << 1 << 2 << 5;
        QTest::newRow("unit B OUT1") << 2 << 21 << 11;
    }
    void unitEqResetReachesTheUnit()
    {
        QFETCH(int, unit);
        QFETCH(int, item);
        QFETCH(int, bands);
        E2eSim sim;
        std::unique_ptr<MainWindow> window;
        QVERIFY(startWindow(sim, window, {QStringLiteral("--commands")}));
        window->show();
        QVERIFY(connectWindow(window.get()));

        // The console's channel of the same number: band 1 at -2.0 dB, on both ends.
        channelTable[item][ChannelWord::EqGain] = 100;
        const BuiltFrame edit = AllData::buildFrame(Side::Console, BuildCode::EqBand, item, 0, -1);
        emit window->findChild<MainView *>()->CommunicationWrite(edit.check, edit.frame);
        QTRY_VERIFY_WITH_TIMEOUT(sim.received(payloadHex(edit.frame).constData()) == 1, 3000);
        const QString consoleBefore = consolesim::SimState::eqText(0, item);

        window->findChild<QAction *>(unit == 1 ? QStringLiteral("actionUnitA") : QStringLiteral("actionUnitB"))
            ->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(window->isEnabled(), 5000);
        QCOMPARE(unitMode, unit);
        QVERIFY(QMetaObject::invokeMethod(window.get(), "enterInterface", Q_ARG(int, item)));
        QCOMPARE(selectedItem, item);
        auto *container = unit == 1 ? static_cast<SlaveMainViewBase *>(window->findChild<SlaveAmainview *>())
                                    : static_cast<SlaveMainViewBase *>(window->findChild<SlaveBmainview *>());
        QVERIFY(container && container->isVisible());
        // The unit's last band off its default too, sent as the page sends it.
        const EqDefaults::Arrays page = EqDefaults::of(sideOf(unit), item);
        QCOMPARE(page.bands, bands);
        const QByteArray lastBand = QByteArray::fromHex("e2") + char(unit) + char(ParamId::EqBand) + char(item)
                                    + char(bands - 1);
        const QString lastBandRx = QStringLiteral(" RX frame seq=\\d+ %1").arg(QLatin1String(lastBand.toHex()));
        page.gains[bands - 1] = 100;
        const BuiltFrame unitEdit = AllData::buildFrame(sideOf(unit), BuildCode::EqBand, item, bands - 1, -1);
        emit container->CommunicationWrite(unitEdit.check, unitEdit.frame);
        QTRY_VERIFY_WITH_TIMEOUT(sim.count(lastBandRx) == 1, 3000);

        container->form()->toolButton_Reset->click();

        int gains[11], freqs[11], qs[11];
        AllData::loadDefaultEq(gains, freqs, qs, bands);
        QVERIFY(std::equal(gains, gains + bands, page.gains) && std::equal(freqs, freqs + bands, page.freqs)
                && std::equal(qs, qs + bands, page.qs));
        // The last band's frame out again, then what each end holds.
        QTRY_VERIFY_WITH_TIMEOUT(sim.count(lastBandRx) == 2, 3000);
        QCOMPARE(sim.count(QStringLiteral(" RX frame seq=\\d+ fd")), 0);
        QVERIFY(sim.command(QByteArray("eq ") + QByteArray::number(unit) + ' ' + QByteArray::number(item)));
        QVERIFY(sim.command(QByteArray("eq 0 ") + QByteArray::number(item)));
        const QString unitLine = QStringLiteral("eq unit=%1 item=%2 ").arg(unit).arg(item);
        const QString consoleLine = QStringLiteral("eq unit=0 item=%1 ").arg(item);
        QTRY_VERIFY_WITH_TIMEOUT(sim.count(consoleLine) == 1, 3000);
        // The simulator's words for each end, against this program's store
        // once the echoes of the band frames are in.
        QTRY_COMPARE_WITH_TIMEOUT(consolesim::SimState::eqText(unit, item),
                                  sim.lines(unitLine).value(0).section(unitLine, 1), 3000);
        QCOMPARE(sim.lines(consoleLine).value(0).section(consoleLine, 1), consoleBefore);
        QCOMPARE(consolesim::SimState::eqText(0, item), consoleBefore);

        QMetaObject::invokeMethod(link(), "Close", Qt::BlockingQueuedConnection);
        window.reset();
        ui.clear();
    }

    void screenshots()
    {
        E2eSim sim;
        std::unique_ptr<MainWindow> window;
        QVERIFY(startWindow(sim, window));
        QTranslator translator;
        QCoreApplication::installTranslator(&translator);
        window->setTranslator(&translator, 0);
        window->resize(1400, 860);
        window->show();
        QVERIFY(connectWindow(window.get()));

        QTemporaryDir scratch;
        QString dir = qEnvironmentVariable("VANTREL_SHOT_DIR");
        if (dir.isEmpty())
            dir = scratch.path();
        QString language;
        auto shot = [&](QWidget *w, const char *name) {
            QCoreApplication::processEvents();
            const QPixmap picture = w->grab();
            QVERIFY2(!picture.isNull(), name);
            QVERIFY(picture.save(QDir(dir).filePath(language + QLatin1Char('_') + QLatin1String(name) + ".png")));
        };
        auto enter = [&](int item) {
            QVERIFY(QMetaObject::invokeMethod(window.get(), "enterInterface", Q_ARG(int, item)));
        };
        auto *mainView = window->findChild<MainView *>();
        for (const char *entry : {"actionChinese", "actionEnglish"}) {
            language = QString::fromLatin1(entry).mid(6).toLower();
            emit window->replyDispatcher()->returnToMaster();  // back on the console's pages
            window->findChild<QAction *>(QLatin1String(entry))->trigger();
            enter(0);
            shot(window.get(), "input");
            enter(Store::firstAuxItem());
            shot(window.get(), "aux");
            enter(fx1Item);
            auto *fx = qobject_cast<EFF_View *>(mainView->page(MainView::FxPage));
            QVERIFY(fx);
            shot(window.get(), "effects");
            fx->saveMenu()->popup(window->mapToGlobal(QPoint(200, 200)));
            shot(fx->saveMenu(), "effects_savemenu");
            fx->saveMenu()->hide();
            fx->presetDialog()->show();
            shot(fx->presetDialog(), "presets");
            fx->presetDialog()->hide();

            enter(dcaItem[0]);
            auto *dca = window->findChild<DCA *>();
            window->findChild<QAction *>(QStringLiteral("actionFeedback"))->trigger();
            auto *feedback = window->findChild<K_FeedBackDialog *>();
            window->findChild<QAction *>(QStringLiteral("actionUnitA"))->trigger();
            QTRY_VERIFY_WITH_TIMEOUT(window->isEnabled(), 5000);
            shot(window.get(), "unitA_input");
            shot(dca, "dca_on_unitA");
            shot(feedback, "feedback_on_unitA");
            dca->close();
            feedback->close();
            auto *unitInput = window->findChild<SlaveAInputView *>();
            QVERIFY(unitInput);
            unitInput->sendDialog()->show();
            shot(unitInput->sendDialog(), "unitA_send");
            unitInput->sendDialog()->hide();
            enter(2);
            window->findChild<SlaveAmainview *>()->form()->toolButton_Reset->click();
            shot(window.get(), "unitA_input_reset");
            enter(unitDigitalItem);
            shot(window.get(), "unitA_digital");
            enter(unitFx1Item);
            shot(window.get(), "unitA_effects");
        }
        QMetaObject::invokeMethod(link(), "Close", Qt::BlockingQueuedConnection);
        window.reset();
        QCoreApplication::removeTranslator(&translator);
        ui.clear();
    }
};

QTEST_MAIN(TestE2eUnits)
#include "tst_e2e_units.moc"
