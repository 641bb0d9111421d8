// The expander units' input channel page, both units as a data parameter:
// the four send-dialog paths between the two units' pages, and the copy
// menu: what it copies and sends, when it refuses and what it says then, and
// the menu a language change rebuilds.

#include "tst_slaveinputview_common.h"

using namespace SlaveInputViewTest;

class TestSlaveInputViewMenus : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test: the K32 store is reset, unit defaults are loaded, and unitMode starts
    // at 1, so a row that does not set it addresses unit A.
    void init()
    {
        StoreFixture::reset(Store::K32);
        AllData::loadUnitDefaults();
        unitMode = 1;
    }

    void expandPaths_data();
    void expandPaths();
    void copy_data() { addUnitColumn(); }
    void copy();
    void copyRefused_data();
    void copyRefused();
    void copyMenuAfterLanguageChange_data() { addUnitColumn(); }
    void copyMenuAfterLanguageChange();
};

// ---- Send dialogs, copy ---------------------------------------------------------

void TestSlaveInputViewMenus::expandPaths_data()
{
    // page is the unit whose page is clicked, dialogUnit the unit whose send dialog must open, and
    // monitor whether that dialog shows toolButton_ToPFLS_SW; it shows only on the two bridge
    // rows.
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("dialogUnit");
    QTest::addColumn<bool>("monitor");
    QTest::newRow("A own") << 1 << "toolButton_ExpandA" << 1 << false;
    QTest::newRow("A bridge to B") << 1 << "toolButton_ExpandB" << 2 << true;
    QTest::newRow("B own") << 2 << "toolButton_ExpandB" << 2 << false;
    QTest::newRow("B bridge to A") << 2 << "toolButton_ExpandA" << 1 << true;
}

void TestSlaveInputViewMenus::expandPaths()
{
    QFETCH(int, page);
    QFETCH(QString, button);
    QFETCH(int, dialogUnit);
    QFETCH(bool, monitor);
    // Both pages share one chart, and host owns all three, destroying them at the end of the test.
    QWidget host;
    RecordingUiServices services;
    ScopedUiServices scope(&services);
    auto *chart = new Chartview(&host);
    auto *a = new SlaveAInputView(chart, &host);
    auto *b = new SlaveBInputView(chart, &host);
    // As the containers and the main window wire them.
    QObject::connect(a, SIGNAL(Open_ExpandB()), b, SLOT(Open_ExpandB_slot()));
    // With the line above, each page's request for the other unit's dialog reaches that unit's
    // slot; without these connections the bridge rows would see no exec at all.
    QObject::connect(b, SIGNAL(Open_ExpandA()), a, SLOT(Open_ExpandA_slot()));
    // unitMode is the clicked page's unit and bridgeUnitFlag starts at -1, so a 0 or 1 seen at
    // exec was set by the click.
    unitMode = page;
    bridgeUnitFlag = -1;
    struct Seen {
        QDialog *dialog;
        QString title;
        bool monitor;
        int flag;
        int mode;
    };
    QList<Seen> seen;
    // The exec hook records the dialog's state at the moment it would open and returns 0 without
    // showing it, so the test never blocks; a dialog that is no SlaveSendBase counts as showing no
    // monitor button.
    services.onExec = [&](QDialog *d) {
        auto *send = qobject_cast<SlaveSendBase *>(d);
        seen.append({d, d->windowTitle(), send && send->form()->toolButton_ToPFLS_SW->isVisibleTo(d), bridgeUnitFlag,
                     unitMode});
        return 0;
    };
    SlaveInputViewBase *from = page == 1 ? static_cast<SlaveInputViewBase *>(a) : b;
    SlaveInputViewBase *owner = dialogUnit == 1 ? static_cast<SlaveInputViewBase *>(a) : b;
    // For example, row 'B bridge to A' clicks ExpandA on B's page: B relays Open_ExpandA to A,
    // whose dialog opens titled BridgeA with the monitor button, bridgeUnitFlag 0 and unitMode
    // still 2.
    from->findChild<QToolButton *>(button)->click();
    QCOMPARE(seen.size(), 1);
    QVERIFY(seen[0].dialog == owner->sendDialog());
    QCOMPARE(seen[0].title, dialogUnit == 1 ? QString("BridgeA") : QString("BridgeB"));
    QCOMPARE(seen[0].monitor, monitor);
    QCOMPARE(seen[0].flag, dialogUnit - 1);
    QCOMPARE(seen[0].mode, page);
    QCOMPARE(unitMode, page);
    // The flag stays set after the dialog returns, and the click leaves unitMode as it was.
    QCOMPARE(bridgeUnitFlag, dialogUnit - 1);
}

void TestSlaveInputViewMenus::copy()
{
    QFETCH(int, unit);
    // Record 7 is then given its own mute, PFL and fader words, which the copy must keep while
    // every other word comes from record 3.
    fillChannel(unit, 3);
    unitRecord(unit, 7)[ChannelWord::Mute] = 0;
    unitRecord(unit, 7)[ChannelWord::Pfl] = 127;
    unitRecord(unit, 7)[ChannelWord::Fader] = 33;
    // The open link, the present unit and unitMode on this unit are what let the copy send;
    // copyRefused takes them away one at a time.
    ModelTitle = QStringLiteral("K32 test");
    unitMode = unit;
    LinkFixture::open();
    (unit == 1 ? unitPresentA : unitPresentB) = 1;
    Fixture f(unit);
    f.load(3);
    Snapshot expected;
    ChannelRecord &target = expected.units[unit - 1].channel[7];
    target = expected.units[unit - 1].channel[3];
    target[ChannelWord::Mute] = 0;
    target[ChannelWord::Pfl] = 127;
    target[ChannelWord::Fader] = 33;

    // The entry for the shown channel 3 is disabled, so a channel is never offered as a copy onto
    // itself.
    QVERIFY(!f.page->copyAction(3)->isEnabled());
    f.page->copyAction(7)->trigger();
    // Exactly one frame goes out, carrying source 3 and target 7, wrapped for this unit by
    // unitFrame.
    QCOMPARE(f.payloads(), QList<QByteArray>{unitFrame(unit, {0xF6, 3, 7})});
    QVERIFY(Snapshot() == expected);  // record 7 only; the block is unchanged
    // Success is reported in a single About box titled with ModelTitle.
    QCOMPARE(f.services.boxes.size(), 1);
    QCOMPARE(int(f.services.boxes[0].kind), int(UiServices::BoxKind::About));
    QCOMPARE(f.services.boxes[0].title, QString("K32 test"));
    QCOMPARE(f.services.boxes[0].text, u("复制完成!    "));
}

void TestSlaveInputViewMenus::copyRefused_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("why");
    QTest::addColumn<QString>("box");
    // Rows are named by unit letter and reason, e.g. 'B link closed'; box stays empty where the
    // refusal must show no message.
    for (int unit : {1, 2}) {
        const QString absent = unit == 1 ? u("未连接从机A!") : u("未连接从机B!");
        const QList<QPair<const char *, QString>> rows = {{"no channel", QString()},
                                                          {"another selection", QString()},
                                                          {"other unit addressed", QString()},
                                                          {"console addressed", QString()},
                                                          {"link closed", u("请在联机状态使用!")},
                                                          {"unit absent", absent},
                                                          {"page hidden while the menu is open", QString()},
                                                          {"page hidden and link lost while the menu is open",
                                                           QString()}};
        for (const auto &row : rows)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(unit == 1 ? 'A' : 'B').arg(row.first)))
                << unit << QString(row.first) << row.second;
    }
}

void TestSlaveInputViewMenus::copyRefused()
{
    // The frame names selectedItem as the source, the local copy the shown
    // channel: with none shown or the two apart nothing is copied; nor when
    // no frame can leave, and then the user is told why; nor from a menu
    // that outlived the page it was opened on, and that says nothing even
    // with the link gone since.
    QFETCH(int, unit);
    QFETCH(QString, why);
    QFETCH(QString, box);
    fillChannel(unit, 3);
    unitMode = unit;
    LinkFixture::open();
    (unit == 1 ? unitPresentA : unitPresentB) = 1;
    Fixture f(unit);
    // 'no channel' skips load, so the page shows no channel and there is nothing to copy from.
    if (why != "no channel")
        f.load(3);
    if (why == "another selection")
        selectedItem = 20;
    // 3 - unit gives the other unit's number: 2 for A, 1 for B.
    if (why == "other unit addressed")
        unitMode = 3 - unit;
    if (why == "console addressed")
        unitMode = 0;
    if (why == "link closed")
        LinkFixture::close();
    if (why == "unit absent")
        (unit == 1 ? unitPresentA : unitPresentB) = 0;
    // The menu is popped up on a shown host, then the host is hidden under it, so the triggered
    // entry belongs to a menu that outlived its page.
    if (why.startsWith("page hidden")) {
        f.host.show();
        f.page->copyMenu()->popup(QPoint());
        f.host.hide();
        if (why.contains("link lost"))
            LinkFixture::close();
    }
    // Taken after every setup step, so the comparison shows that the trigger itself wrote nothing.
    const Snapshot before;
    f.page->copyAction(7)->trigger();
    QCOMPARE(f.frames->count(), 0);
    QVERIFY(Snapshot() == before);
    QCOMPARE(f.services.texts(), box.isEmpty() ? QStringList() : QStringList{box});
    // Closes the popped-up menu so it does not stay open into the next row.
    f.page->copyMenu()->hide();
}

void TestSlaveInputViewMenus::copyMenuAfterLanguageChange()
{
    QFETCH(int, unit);
    Fixture f(unit);
    f.load(4);
    // QPointer becomes null once the old menu is deleted, which is checked after the deferred
    // deletions run.
    QPointer<QMenu> old = f.page->copyMenu();
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(f.page, &change);
    // The language change builds a new menu and attaches it to toolButton_Copy in place of the old
    // one.
    QVERIFY(f.page->copyMenu() != old.data());
    QVERIFY(f.ui->toolButton_Copy->menu() == f.page->copyMenu());
    // The old menu goes only through a posted deferred delete, so those events are flushed before
    // its pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.isNull());  // the replaced menu is gone
    // Sixteen entries, one per channel; only channel 4, the one loaded, is disabled.
    for (int k = 0; k < 16; ++k)
        QCOMPARE(f.page->copyAction(k)->isEnabled(), k != 4);
    // The fresh menu's entries copy.
    unitMode = unit;
    LinkFixture::open();
    (unit == 1 ? unitPresentA : unitPresentB) = 1;
    // Entry 0 of the new menu sends one frame with source 4 and target 0.
    f.page->copyAction(0)->trigger();
    QCOMPARE(f.payloads(), QList<QByteArray>{unitFrame(unit, {0xF6, 4, 0})});
}

QTEST_MAIN(TestSlaveInputViewMenus)
#include "tst_slaveinputview_menus.moc"
