// The MAIN bus page: the bus page profile of the MAIN bus (31 bands, pan,
// left and right delay).
#include "mainoutputview.h"

#include "buildcodes.h"
#include "debuglog.h"
#include "store.h"

#define MAINOUTPUTVIEW_FORM_HEADER "ui_mainoutputview.h"
#include MAINOUTPUTVIEW_FORM_HEADER

#include <QCoreApplication>

const BusPage::Profile &MainOutputView::pageProfile()
{
    static const Profile profile = [] {
        Profile p;
        p.kind = BusKind::Main;
        p.bands = 31;
        p.newerDelayMax = 300;
        p.edits[EditAttack] = {"horizontalSlider_Start_time", "label_Start_time", true, true};
        p.edits[EditRelease] = {"horizontalSlider_release", "label_release", true, true};
        p.edits[EditThreshold] = {"horizontalSlider_Limiter", "label_Limiter", true, true};
        p.edits[EditRatio] = {"horizontalSlider_ratio", "label_ratio", true, true};
        // The output gain follows any change while the page is ready.
        p.edits[EditOutGain] = {"horizontalSlider_CompGain", "label_Gain_Comp", false, true};
        p.edits[EditDelayLeft] = {"horizontalSlider_Delay_L", "label_Delay_L", true, true};
        p.edits[EditDelayRight] = {"horizontalSlider_Delay_R", "label_Delay_R", true, true};
        p.edits[EditFreqShift] = {nullptr, nullptr, true, true};
        p.edits[EditPan] = {"horizontalSlider_Pan", "label_PAN", true, true};
        p.switches = {
            {100, "toolButton_eq_sw", OutputWord::EqOn, BuildCode::EqOn, -1, SwitchLook::EqSwitch},
            {101, "toolButton_comp_sw", OutputWord::LimOn, BuildCode::DynamicsOn, -1, SwitchLook::DynamicsSwitch},
            {102, "toolButton_Phase", OutputWord::Phase, BuildCode::Phase, -1, SwitchLook::Phase},
        };
        p.sections = {{"pushButton_EQ", nullptr}, {"pushButton_comp", "frame_limiter"}};
        p.echoes = {
            {ParamId::LowCutFreq, EchoAction::LowCutFreq}, {ParamId::HighCutFreq, EchoAction::HighCutFreq},
            {ParamId::LowCutType, EchoAction::LowCutType}, {ParamId::HighCutType, EchoAction::HighCutType},
            {ParamId::EqOn, EchoAction::EqOn},             {ParamId::EqBand, EchoAction::EqBand},
            {ParamId::DynamicsOn, EchoAction::DynamicsOn}, {ParamId::Dynamics, EchoAction::Dynamics},
            {ParamId::Delay, EchoAction::DelayBySub},      {ParamId::Pan, EchoAction::Pan},
            {ParamId::Phase, EchoAction::Phase},           {MsgByte::Bulk, EchoAction::Curve},
        };
        p.texts = {
            {"pushButton_comp", QT_TRANSLATE_NOOP("QLabel", "压限器")},
            {"pushButton_EQ", QT_TRANSLATE_NOOP("QLabel", "均衡器")},
            {"label_T_EQ", QT_TRANSLATE_NOOP("QLabel", "均衡器")},
            {"label_T_COMP", QT_TRANSLATE_NOOP("QLabel", "压限器")},
            {"label_T_GAIN", QT_TRANSLATE_NOOP("QLabel", "增益(dB)：")},
            {"label_T_FREQ", QT_TRANSLATE_NOOP("QLabel", "频率(Hz)：")},
            {"label_T_Q", QT_TRANSLATE_NOOP("QLabel", "Q：")},
            {"label_T_ATTACK", QT_TRANSLATE_NOOP("QLabel", "启动时间：")},
            {"label_T_RATIO", QT_TRANSLATE_NOOP("QLabel", "压缩比率：")},
            {"label_T_RELEASE", QT_TRANSLATE_NOOP("QLabel", "释放时间：")},
            {"label_T_LIMIT", QT_TRANSLATE_NOOP("QLabel", "压缩阀值：")},
            {"label_T_GAIN_3", QT_TRANSLATE_NOOP("QLabel", "输出增益：")},
            {"label_T_HPF", QT_TRANSLATE_NOOP("QLabel", "高通：")},
            {"label_T_LPF", QT_TRANSLATE_NOOP("QLabel", "低通：")},
            {"toolButton_Expand", QT_TRANSLATE_NOOP("QLabel", "扩展")},
            {"label_T_DELAY_L", QT_TRANSLATE_NOOP("QLabel", "延时-左：")},
            {"label_T_DELAY_R", QT_TRANSLATE_NOOP("QLabel", "延时-右：")},
            {"label_T_PAN", QT_TRANSLATE_NOOP("QLabel", "声像：")},
            {"toolButton_compType1", QT_TRANSLATE_NOOP("QLabel", "硬压")},
            {"toolButton_compType2", QT_TRANSLATE_NOOP("QLabel", "中等")},
            {"toolButton_compType3", QT_TRANSLATE_NOOP("QLabel", "软压")},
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
    setupPage();
}

MainOutputView::~MainOutputView() { delete ui; }

void MainOutputView::loadRows(int)
{
    VLOG(QStringLiteral("当前输出通道：") + QString::number(busIndex()));
}

void MainOutputView::bandEchoSeen(int item)
{
    VLOG(QStringLiteral("收主机A的OUT_EQ2：") + QString::number(item - Store::firstAuxItem()) + QLatin1Char(' ')
         + QString::number(busIndex()));
}
