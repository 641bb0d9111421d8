// The expander units end to end against console-sim on 127.0.0.1 with units A
// and B attached: the unit menu appears with the meter frames, unit A is
// entered through it, a PFL click and a fader step of the unit's page
// container reach the simulator as unit frames, the DCA dialog left open from
// the console's page still speaks to the console, a scene recall there reads
// the console's state again, and the menu goes with the link. The pages and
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
// An EQ's three arrays, and the simulator's text of them.
struct EqWords {
    explicit EqWords(int bands = 0) : gains(bands), qs(bands), freqs(bands) {}
    static EqWords of(const int32_t *g, const int32_t *q, const int32_t *f, int bands)
    {
        EqWords w(bands);
        std::copy(g, g + bands, w.gains.begin());
        std::copy(q, q + bands, w.qs.begin());
        std::copy(f, f + bands, w.freqs.begin());
        return w;
    }
    QString text() const
    {
        const auto list = [](const QVector<int> &v) {
            QStringList out;
            for (int x : v)
                out << QString::number(x);
            return out.join(QLatin1Char(','));
        };
        return QStringLiteral("gains %1 qs %2 freqs %3").arg(list(gains), list(qs), list(freqs));
    }
    QVector<int> gains, qs, freqs;
};

// What the program's store holds of a unit item's EQ: a channel's or an output's.
EqWords eqWords(int unit, int item, int bands)
{
    if (const ChannelRecord *c = Store::unitChannel(unit, item))
        return EqWords::of(&(*c)[ChannelWord::EqGain], &(*c)[ChannelWord::EqQ], &(*c)[ChannelWord::EqFreq], bands);
    const OutputRecord *o = Store::unitOutput(unit, item);
    return o ? EqWords::of(&(*o)[OutputWord::EqGain], &(*o)[OutputWord::EqQ], &(*o)[OutputWord::EqFreq], bands)
             : EqWords();
}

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
        QVERIFY(sim.start({QStringLiteral("--model"), QStringLiteral("K32"), QStringLiteral("--units"),
                           QStringLiteral("A,B")}));
        StoreFixture::reset(Store::K32);
        ModelTitle = QStringLiteral("32-Digital Mixer");
        VersionText = QStringLiteral("1.0.0");
        work->pointAt(sim.port());
        auto window = std::make_unique<MainWindow>();
        QCOMPARE(NetworkTarget.ip, QStringLiteral("127.0.0.1"));  // never the console's own address
        window->show();

        auto *menu = window->findChild<QMenu *>(QStringLiteral("menuUnits"));
        auto *entryA = window->findChild<QAction *>(QStringLiteral("actionUnitA"));
        auto *connectAction = window->findChild<QAction *>(QStringLiteral("actionConnect"));
        QVERIFY(menu && entryA && connectAction);
        QVERIFY(!menu->menuAction()->isVisible());

        connectAction->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(ui.texts().contains(QStringLiteral("数据更新完成!")), 10000);
        // The meter frames report both units: the menu is offered.
        QTRY_VERIFY_WITH_TIMEOUT(menu->menuAction()->isVisible(), 3000);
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
        QVERIFY(sim.start({QStringLiteral("--model"), QStringLiteral("K32"), QStringLiteral("--units"),
                           QStringLiteral("A,B"), QStringLiteral("--commands")}));
        StoreFixture::reset(Store::K32);
        ModelTitle = QStringLiteral("32-Digital Mixer");
        VersionText = QStringLiteral("1.0.0");
        work->pointAt(sim.port());
        auto window = std::make_unique<MainWindow>();
        QCOMPARE(NetworkTarget.ip, QStringLiteral("127.0.0.1"));
        window->show();
        window->findChild<QAction *>(QStringLiteral("actionConnect"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(ui.texts().contains(QStringLiteral("数据更新完成!")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(window->findChild<QMenu *>(QStringLiteral("menuUnits"))->menuAction()->isVisible(),
                                 3000);

        // The console's channel of the same number: band 1 at -2.0 dB, on both ends.
        ChannelRecord &consoleChannel = channelTable[item];
        consoleChannel[ChannelWord::EqGain] = 100;
        const BuiltFrame edit = AllData::buildFrame(Side::Console, BuildCode::EqBand, item, 0, -1);
        emit window->findChild<MainView *>()->CommunicationWrite(edit.check, edit.frame);
        QTRY_VERIFY_WITH_TIMEOUT(sim.received(payloadHex(edit.frame).constData()) == 1, 3000);
        const ChannelRecord consoleBefore = consoleChannel;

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
        const QByteArray lastBand = QByteArray::fromHex("e2") + char(unit) + char(ParamId::EqBand) + char(item)
                                    + char(bands - 1);
        const QString lastBandRx = QStringLiteral(" RX frame seq=\\d+ %1").arg(QLatin1String(lastBand.toHex()));
        if (ChannelRecord *c = Store::unitChannel(unit, item))
            (*c)[ChannelWord::EqGain + bands - 1] = 100;
        else
            (*Store::unitOutput(unit, item))[OutputWord::EqGain + bands - 1] = 100;
        const BuiltFrame unitEdit = AllData::buildFrame(sideOf(unit), BuildCode::EqBand, item, bands - 1, -1);
        emit container->CommunicationWrite(unitEdit.check, unitEdit.frame);
        QTRY_VERIFY_WITH_TIMEOUT(sim.count(lastBandRx) == 1, 3000);

        container->form()->toolButton_Reset->click();

        const EqWords page = eqWords(unit, item, bands);
        EqWords defaults(bands);
        AllData::loadDefaultEq(defaults.gains.data(), defaults.freqs.data(), defaults.qs.data(), bands);
        QCOMPARE(page.text(), defaults.text());
        // The last band's frame out again, then what each end holds.
        QTRY_VERIFY_WITH_TIMEOUT(sim.count(lastBandRx) == 2, 3000);
        QCOMPARE(sim.count(QStringLiteral(" RX frame seq=\\d+ fd")), 0);
        QVERIFY(sim.command(QByteArray("eq ") + QByteArray::number(unit) + ' ' + QByteArray::number(item)));
        QVERIFY(sim.command(QByteArray("eq 0 ") + QByteArray::number(item)));
        const QString unitLine = QStringLiteral("eq unit=%1 item=%2 ").arg(unit).arg(item);
        const QString consoleLine = QStringLiteral("eq unit=0 item=%1 ").arg(item);
        QTRY_VERIFY_WITH_TIMEOUT(sim.count(consoleLine) == 1, 3000);
        QCOMPARE(sim.lines(unitLine).value(0).section(unitLine, 1), page.text());
        const QString consoleText = EqWords::of(&consoleBefore[ChannelWord::EqGain], &consoleBefore[ChannelWord::EqQ],
                                                &consoleBefore[ChannelWord::EqFreq], 5)
                                        .text();
        QCOMPARE(sim.lines(consoleLine).value(0).section(consoleLine, 1), consoleText);
        QCOMPARE(EqWords::of(&consoleChannel[ChannelWord::EqGain], &consoleChannel[ChannelWord::EqQ],
                             &consoleChannel[ChannelWord::EqFreq], 5)
                     .text(),
                 consoleText);

        QMetaObject::invokeMethod(link(), "Close", Qt::BlockingQueuedConnection);
        window.reset();
        ui.clear();
    }

    void screenshots()
    {
        E2eSim sim;
        QVERIFY(sim.start({QStringLiteral("--model"), QStringLiteral("K32"), QStringLiteral("--units"),
                           QStringLiteral("A,B")}));
        StoreFixture::reset(Store::K32);
        ModelTitle = QStringLiteral("32-Digital Mixer");
        VersionText = QStringLiteral("1.0.0");
        work->pointAt(sim.port());
        auto window = std::make_unique<MainWindow>();
        QTranslator translator;
        QCoreApplication::installTranslator(&translator);
        window->setTranslator(&translator, 0);
        window->resize(1400, 860);
        window->show();
        window->findChild<QAction *>(QStringLiteral("actionConnect"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(ui.texts().contains(QStringLiteral("数据更新完成!")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(window->findChild<QMenu *>(QStringLiteral("menuUnits"))->menuAction()->isVisible(),
                                 3000);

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
