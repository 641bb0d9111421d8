// The AUX bus page: the bus page profile of every AUX bus (15 bands, routing
// to the main left/right bus, delay and right delay, frequency shift, copy).
#include "outputview.h"

#include "buildcodes.h"
#include "busprofile.h"
#include "copyview.h"
#include "store.h"
#include "uiservices.h"

#define OUTPUTVIEW_FORM_HEADER "ui_outputview.h"
#include OUTPUTVIEW_FORM_HEADER

#include <QCoreApplication>
#include <QLabel>
#include <QSlider>
#include <QToolButton>

// The profile is built once, on the first call, and every OutputView shares it. Starting from the
// AUX base, the two route switches are inserted at positions 0 and 1, ahead of the base's
// switches. The setting section has no frame.
const BusPage::Profile &OutputView::pageProfile()
{
    static const Profile profile = [] {
        Profile p = baseBusProfile(BusKind::Aux, 15, 360);
        // The frequency-shift edit stays in the profile, but loadRows hides its row for every
        // item.
        p.edits[EditFreqShift] = {"horizontalSlider_MF", "label_MF", true, true};
        p.switches.insert(0, {0, "toolButton_to_L", OutputWord::ToLeft, BuildCode::ToLeft, 0, SwitchLook::Route});
        p.switches.insert(1, {1, "toolButton_to_R", OutputWord::ToRight, BuildCode::ToRight, 1, SwitchLook::Route});
        p.sections = {{"pushButton_setting", nullptr}, {"pushButton_EQ", "frame_EQ"}, {"pushButton_comp", "frame_limiter"}};
        p.echoes += {
            {ParamId::Delay, EchoAction::DelayBoth},
            {ParamId::MainAssign, EchoAction::Route},
            {ParamId::FreqShift, EchoAction::FreqShift},
            {ParamId::Phase, EchoAction::Phase},
            {MsgByte::Bulk, EchoAction::Curve},
        };
        addConsoleBusTexts(p);
        p.texts += {
            {"label_CH", QT_TRANSLATE_NOOP("QLabel", "通道设定")},
            {"pushButton_setting", QT_TRANSLATE_NOOP("QLabel", "通道设定")},
            {"toolButton_Copy", QT_TRANSLATE_NOOP("QLabel", "复制")},
            {"label_T_MF", QT_TRANSLATE_NOOP("QLabel", "移频")},
        };
        p.ownedPopupLists = false;
        p.expandHiddenAtStart = true;
        return p;
    }();
    return profile;
}

// setupPage runs after setupUi, so the widgets the profile names by object name already exist when
// the page is set up.
OutputView::OutputView(Chartview *chart, QWidget *parent)
    : BusPage(chart, pageProfile(), parent), ui(new Ui_OutputView)
{
    ui->setupUi(this);
    setupPage();
    // Frames from the copy dialog are passed on unchanged through this page's own
    // CommunicationWrite signal.
    copyView = new Copyview(this);
    connect(ui->toolButton_Copy, SIGNAL(clicked()), this, SLOT(Copy_Slot()));
    connect(copyView, SIGNAL(CommunicationWrite(QByteArray, QByteArray)), this,
            SIGNAL(CommunicationWrite(QByteArray, QByteArray)));
}

OutputView::~OutputView() { delete ui; }

void OutputView::loadRows(int item)
{
    // Items at or above firstStereoOutputItem are stereo and show the right-delay row. For mono
    // items that row is hidden, and only the single delay caption is used.
    const bool stereo = item >= firstStereoOutputItem;
    for (QWidget *w : {static_cast<QWidget *>(ui->label_T_DELAY_R), static_cast<QWidget *>(ui->label_Delay_R),
                       static_cast<QWidget *>(ui->horizontalSlider_Delay_R)})
        w->setVisible(stereo);
    // The frequency-shift row is loaded but never shown.
    for (QWidget *w : {static_cast<QWidget *>(ui->label_T_MF), static_cast<QWidget *>(ui->label_MF),
                       static_cast<QWidget *>(ui->horizontalSlider_MF)})
        w->hide();
    UpdateDelayLabels();
}

void OutputView::UpdateDelayLabels()
{
    // For a bus index outside 0..lastAuxItem - Store::firstAuxItem(), the captions are left as
    // they were.
    if (busIndex() < 0 || busIndex() > lastAuxItem - Store::firstAuxItem())
        return;
    if (shownItem() < firstStereoOutputItem) {
        ui->label_T_DELAY->setText(QCoreApplication::translate("QLabel", "延时："));
    } else {
        ui->label_T_DELAY->setText(QCoreApplication::translate("QLabel", "延时-左："));
        ui->label_T_DELAY_R->setText(QCoreApplication::translate("QLabel", "延时-右："));
    }
}

// The same copy dialog is reused for every copy and runs modally.
void OutputView::Copy_Slot() { UiServices::instance()->execDialog(copyView); }
