// Menus, page navigation, expander-unit selection, the tool dialogs, the
// network and about dialogs and the language switch.
#include "mainwindow.h"
#include "mainwindow_p.h"
#include "mainwindowform.h"

#include "K_feedbackdialog.h"
#include "K_selectview.h"
#include "aboutdialog.h"
#include "alldata.h"
#include "buildcodes.h"
#include "auto_mixer.h"
#include "dca.h"
#include "debuglog.h"
#include "load_save.h"
#include "mainview.h"
#include "networkdialog.h"
#include "replydispatcher.h"
#include "rta_set.h"
#include "settings.h"
#include "slaveA_mainview.h"
#include "slaveA_selectview.h"
#include "slaveB_mainview.h"
#include "slaveB_selectview.h"
#include "SlaveTitelalllevelA.h"
#include "SlaveTitelalllevelB.h"
#include "store.h"
#include "uiservices.h"

#include <QAction>
#include <QStackedLayout>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

using MainWindowText::label;

// The stack is switched only when another page is asked for, so showing the page already on top
// changes nothing.
void MainWindow::showPage(QWidget *page)
{
    if (pageStack->currentWidget() != page)
        pageStack->setCurrentWidget(page);
}

// The dispatcher decides from the page shown which page it tells directly.
void MainWindow::pageChanged()
{
    using Page = ReplyDispatcher::ShownPage;
    QWidget *page = pageStack->currentWidget();
    // Any widget other than the six pages listed here, such as a tool page, is reported as Other.
    Page shown = Page::Other;
    if (page == mainView)
        shown = Page::MainView;
    else if (page == selectView)
        shown = Page::SelectView;
    else if (page == unitAMainView)
        shown = Page::UnitAMain;
    else if (page == unitASelectView)
        shown = Page::UnitASelect;
    else if (page == unitBMainView)
        shown = Page::UnitBMain;
    else if (page == unitBSelectView)
        shown = Page::UnitBSelect;
    dispatcher->setShownPage(shown);
}

void MainWindow::enterInterface(int num)
{
    // unitMode 0 is the console. 1 and 2 mean a unit, and enterUnit sets activeUnit to the same
    // number.
    if (unitMode == 0) {
        // In console mode, items 0..lastAuxItem and mainItem open on the main view. An item that
        // Store::dcaIndex maps to a DCA opens the DCA dialog instead. Every other number is
        // ignored.
        if ((num >= 0 && num <= lastAuxItem) || num == mainItem) {
            mainView->SelectItem(num);
            showPage(mainView);
        } else if (Store::dcaIndex(num) >= 0) {
            // Only a DCA item updates selectedItem here. The dialog is shown once and refreshed on
            // every call, so picking a second DCA while it is open just reloads it.
            selectedItem = num;
            if (!dcaDialog->isShown())
                dcaDialog->show();
            dcaDialog->refreshView();
        }
        return;
    }
    // In unit mode, items outside unitInputItem..unitLastOutputItem are dropped. So is an
    // activeUnit other than 1 or 2, which falls through both branches.
    if (num < unitInputItem || num > unitLastOutputItem)
        return;
    if (activeUnit == 1) {
        unitAMainView->SelectItem(num);
        showPage(unitAMainView);
    } else if (activeUnit == 2) {
        unitBMainView->SelectItem(num);
        showPage(unitBMainView);
    }
}

void MainWindow::enterSelectWindow()
{
    showPage(selectView);
    selectView->RefreshAll();
}

void MainWindow::enterSlaveWindow()
{
    SlaveSelectViewBase *overview = nullptr;
    if (activeUnit == 1)
        overview = unitASelectView;
    else if (activeUnit == 2)
        overview = unitBSelectView;
    // There is no overview while activeUnit is 0 or any value other than 1 or 2.
    if (!overview)
        return;
    // The overview is refreshed only on arrival. While it is already shown, unitReport refreshes
    // it on each report.
    if (pageStack->currentWidget() != overview)
        overview->RefreshAll();
    showPage(overview);
}

void MainWindow::Action_SlaveA()
{
    enterUnit(1);
}

void MainWindow::Action_SlaveB()
{
    enterUnit(2);
}

void MainWindow::enterUnit(int unit)
{
    // Without a connection a unit whose data are not loaded cannot be asked
    // for them: it counts as absent, and the window is not held for a reply.
    const bool present =
        (unit == 1 ? unitPresentA : unitPresentB) != 0 && (dispatcher->isConnected() || !unitNotLoaded(unit));
    if (!present) {
        UiServices::instance()->warning(this, ModelTitle, unit == 1 ? label("未连接从机A!") : label("未连接从机B!"));
        return;
    }
    // Both fields take the unit. returnToMaster clears only unitMode, so activeUnit keeps naming
    // the last unit entered, and enterSlaveWindow still uses it.
    activeUnit = unit;
    unitMode = unit;
    // Every entry into a unit starts on that unit's input item, whatever was selected before.
    selectedItem = unitInputItem;
    ui->toolButton_MAIN_SLAVE->setFont(unitButtonFont);
    ui->toolButton_MAIN_SLAVE->setText(unit == 1 ? QStringLiteral("A") : QStringLiteral("B"));

    SlaveMainViewBase *container = unit == 1 ? static_cast<SlaveMainViewBase *>(unitAMainView)
                                             : static_cast<SlaveMainViewBase *>(unitBMainView);
    SlaveSelectViewBase *overview = unit == 1 ? static_cast<SlaveSelectViewBase *>(unitASelectView)
                                              : static_cast<SlaveSelectViewBase *>(unitBSelectView);
    QWidget *target = nullptr;
    // From the console main view, entry goes straight to the unit's container on its input item.
    // From any other page it goes to the unit's overview, which is refreshed first.
    if (pageStack->currentWidget() == mainView) {
        container->SelectItem(selectedItem);
        target = container;
    } else {
        overview->RefreshAll();
        target = overview;
    }
    stripStack->setCurrentWidget(unit == 1 ? static_cast<QWidget *>(unitAStrip) : static_cast<QWidget *>(unitBStrip));
    showPage(target);

    // If the unit's data are not loaded, the window is disabled and a bulk request is sent.
    // detectionTimer bounds the wait by unitRequestMs. The dispatcher's stopDetectionTimer and
    // interfaceEnabled signals are wired to stop that timer and re-enable the window.
    if (unitNotLoaded(unit)) {
        detectionTimer->start(connectionTiming().unitRequestMs);
        setEnabled(false);
        setLabel(label("正在连接到从机，请稍等。"));
        sendSystem(BuildCode::System, MsgByte::Unit, unit, MsgByte::Bulk);
    }
}

void MainWindow::returnToMaster()
{
    unitMode = 0;
    ui->toolButton_MAIN_SLAVE->setFont(unitButtonFont);
    ui->toolButton_MAIN_SLAVE->setText(QStringLiteral("M"));
    // Only a unit page is swapped for its console counterpart: an overview for selectView, a
    // container for mainView on selectedItem. On any other page only the button text changes, and
    // the strip stays as it is.
    QWidget *page = pageStack->currentWidget();
    if (page == unitASelectView || page == unitBSelectView) {
        selectView->RefreshAll();
        stripStack->setCurrentWidget(titleStrip);
        showPage(selectView);
    } else if (page == unitAMainView || page == unitBMainView) {
        mainView->SelectItem(selectedItem);
        showPage(mainView);
        stripStack->setCurrentWidget(titleStrip);
    }
}

void MainWindow::interfaceMenu(QAction *action)
{
    if (action == actionModel) {
        // Changing the model is refused while connected is nonzero. Otherwise modelChangeFlag is
        // set before enterIDSelect is emitted and the window closes.
        if (connected == 0) {
            modelChangeFlag = true;
            emit enterIDSelect();
            close();
        } else {
            UiServices::instance()->about(nullptr, ModelTitle, label("请先断开当前连接!"));
        }
    } else if (action == actionFeedback) {
        feedbackDialog->show();
    } else if (action == actionDca) {
        dcaDialog->show();
    } else if (action == actionAutoMix) {
        autoMixDialog->show();
    } else if (action == actionRta) {
        // The RTA dialog's button is refreshed before each showing.
        rtaDialog->RefreshRtaButton();
        rtaDialog->show();
    }
}

void MainWindow::interfaceEnabled(bool on)
{
    // While disconnected the connection state machine owns the enabled state.
    if (connected == 1)
        setEnabled(on);
}

void MainWindow::activateWindow()
{
    // A minimized window is restored before AllData::bringToFront raises it.
    if (isMinimized())
        showNormal();
    AllData::bringToFront(this);
}

void MainWindow::Actoin_Load()
{
    // Recall needs connected == 1. Actoin_Save below opens the same dialog in store mode without
    // checking the connection.
    if (connected == 1) {
        sceneDialog->setMode(Load_Save::RecallMode);
        sceneDialog->show();
    } else {
        UiServices::instance()->information(this, ModelTitle, label("请在联机状态使用!"));
    }
}

void MainWindow::Actoin_Save()
{
    sceneDialog->setMode(Load_Save::StoreMode);
    sceneDialog->show();
}

void MainWindow::SetNetWork()
{
    // The dialog is modal and lives on the stack, so it is destroyed when execDialog returns.
    // NetWorkDialog's changeEvent relies on this.
    NetWorkDialog dialog(this);
    dialog.setWindowTitle(label("网络设置"));
    UiServices::instance()->execDialog(&dialog);
}

void MainWindow::About()
{
    DAbout dialog(this);
    dialog.setWindowTitle(label("关于"));
    UiServices::instance()->execDialog(&dialog);
}

void MainWindow::action_Language(QAction *action)
{
    // language is 1 for English and 0 for Chinese. Choosing the language already set returns
    // before the settings file is written. A failed write is only logged, and the new language
    // stays in effect.
    if (action == actionEnglish) {
        if (translator)
            translator->load(MainWindowText::englishCatalogue());
        if (language == 1)
            return;
        language = 1;
    } else {
        if (language == 0)
            return;
        language = 0;
        if (translator)
            translator->load(MainWindowText::chineseCatalogue());
    }
    if (!writeConfigValue(Settings::fileName(), QLatin1String(Settings::KeyLanguage), QString::number(language)))
        VLOG(QStringLiteral("language not saved to %1").arg(Settings::fileName()));
}
