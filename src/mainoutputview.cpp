// The MAIN bus page: the bus page profile of the MAIN bus (31 bands, pan,
// left and right delay).
#include "mainoutputview.h"

#include "buildcodes.h"
#include "busprofile.h"
#include "debuglog.h"
#include "store.h"

#define MAINOUTPUTVIEW_FORM_HEADER "ui_mainoutputview.h"
#include MAINOUTPUTVIEW_FORM_HEADER

#include <QCoreApplication>

const BusPage::Profile &MainOutputView::pageProfile()
{
    // Built once on the first call and shared by every MainOutputView. The constructor hands it to
    // BusPage before the form exists.
    static const Profile profile = [] {
        // Starts from the base MAIN bus profile with 31 EQ bands; the lines below override or
        // extend it.
        Profile p = baseBusProfile(BusKind::Main, 31, 300);
        // The output gain follows any change while the page is ready.
        p.edits[EditOutGain].needsFocus = false;
        p.edits[EditDelayLeft] = {"horizontalSlider_Delay_L", "label_Delay_L", true, true};
        p.edits[EditPan] = {"horizontalSlider_Pan", "label_PAN", true, true};
        p.sections = {{"pushButton_EQ", nullptr}, {"pushButton_comp", "frame_limiter"}};
        // Console echoes this page reacts to, added to those of the base profile.
        p.echoes += {
            {ParamId::Delay, EchoAction::DelayBySub},
            {ParamId::Pan, EchoAction::Pan},
            {ParamId::Phase, EchoAction::Phase},
            {MsgByte::Bulk, EchoAction::Curve},
        };
        addConsoleBusTexts(p);
        p.texts += {
            {"label_T_DELAY_L", QT_TRANSLATE_NOOP("QLabel", "延时-左：")},
            {"label_T_DELAY_R", QT_TRANSLATE_NOOP("QLabel", "延时-右：")},
            {"label_T_PAN", QT_TRANSLATE_NOOP("QLabel", "声像：")},
        };
        p.ownedPopupLists = true;
        p.expandHiddenAtStart = false;
        return p;
    }();
    return profile;
}

MainOutputView::MainOutputView(Chartview *chart, QWidget *parent)
    : BusPage(chart, pageProfile(), parent), ui(new Ui_MainOutputView)
{
    ui->setupUi(this);
    // setupPage needs the form's widgets, so it follows setupUi.
    setupPage();
}

MainOutputView::~MainOutputView() { delete ui; }

// The MAIN page loads no rows of its own; it only logs the bus index.
void MainOutputView::loadRows(int)
{
    VLOG(QStringLiteral("当前输出通道：") + QString::number(busIndex()));
}

void MainOutputView::bandEchoSeen(int item)
{
    // Logs the echoed item's offset from the first aux item together with the bus index; nothing
    // else is done for the echo here.
    VLOG(QStringLiteral("收主机A的OUT_EQ2：") + QString::number(item - Store::firstAuxItem()) + QLatin1Char(' ')
         + QString::number(busIndex()));
}
