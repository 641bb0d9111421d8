// The AUX bus page: the bus page profile of every AUX bus (15 bands, routing
// to the main left/right bus, delay and right delay, frequency shift, copy).
#include "outputview.h"

#include "buildcodes.h"
#include "copyview.h"
#include "store.h"
#include "uiservices.h"

#define OUTPUTVIEW_FORM_HEADER "ui_outputview.h"
#include OUTPUTVIEW_FORM_HEADER

#include <QCoreApplication>
#include <QLabel>
#include <QSlider>
#include <QToolButton>

const BusPage::Profile &OutputView::pageProfile()
{
    static const Profile profile = [] {
        Profile p;
        p.kind = BusKind::Aux;
        p.bands = 15;
        p.newerDelayMax = 360;
        // Every slider acts only while the user holds it and the page is
        // ready, so neither a load nor an echo sends.
        p.edits[EditAttack] = {"horizontalSlider_Start_time", "label_Start_time", true, true};
        p.edits[EditRelease] = {"horizontalSlider_release", "label_release", true, true};
        p.edits[EditThreshold] = {"horizontalSlider_Limiter", "label_Limiter", true, true};
        p.edits[EditRatio] = {"horizontalSlider_ratio", "label_ratio", true, true};
        p.edits[EditOutGain] = {"horizontalSlider_CompGain", "label_Gain_Comp", true, true};
        p.edits[EditDelayLeft] = {"horizontalSlider_Delay", "label_Delay", true, true};
        p.edits[EditDelayRight] = {"horizontalSlider_Delay_R", "label_Delay_R", true, true};
        p.edits[EditFreqShift] = {"horizontalSlider_MF", "label_MF", true, true};
        p.edits[EditPan] = {nullptr, nullptr, true, true};
        p.switches = {
            {0, "toolButton_to_L", OutputWord::ToLeft, BuildCode::ToLeft, 0, SwitchLook::Route},
            {1, "toolButton_to_R", OutputWord::ToRight, BuildCode::ToRight, 1, SwitchLook::Route},
            {100, "toolButton_eq_sw", OutputWord::EqOn, BuildCode::EqOn, -1, SwitchLook::EqSwitch},
            {101, "toolButton_comp_sw", OutputWord::LimOn, BuildCode::DynamicsOn, -1, SwitchLook::DynamicsSwitch},
            {102, "toolButton_Phase", OutputWord::Phase, BuildCode::Phase, -1, SwitchLook::Phase},
        };
        p.sections = {{"pushButton_setting", nullptr}, {"pushButton_EQ", "frame_EQ"}, {"pushButton_comp", "frame_limiter"}};
        p.echoes = {
            {ParamId::LowCutFreq, EchoAction::LowCutFreq}, {ParamId::HighCutFreq, EchoAction::HighCutFreq},
            {ParamId::LowCutType, EchoAction::LowCutType}, {ParamId::HighCutType, EchoAction::HighCutType},
            {ParamId::EqOn, EchoAction::EqOn},             {ParamId::EqBand, EchoAction::EqBand},
            {ParamId::DynamicsOn, EchoAction::DynamicsOn}, {ParamId::Dynamics, EchoAction::Dynamics},
            {ParamId::Delay, EchoAction::DelayBoth},       {ParamId::MainAssign, EchoAction::Route},
            {ParamId::FreqShift, EchoAction::FreqShift},   {ParamId::Phase, EchoAction::Phase},
            {MsgByte::Bulk, EchoAction::Curve},
        };
        p.texts = {
            {"label_CH", QT_TRANSLATE_NOOP("QLabel", "通道设定")},
            {"pushButton_setting", QT_TRANSLATE_NOOP("QLabel", "通道设定")},
            {"pushButton_comp", QT_TRANSLATE_NOOP("QLabel", "压限器")},
            {"pushButton_EQ", QT_TRANSLATE_NOOP("QLabel", "均衡器")},
            {"toolButton_Expand", QT_TRANSLATE_NOOP("QLabel", "扩展")},
            {"toolButton_Copy", QT_TRANSLATE_NOOP("QLabel", "复制")},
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
            {"label_T_MF", QT_TRANSLATE_NOOP("QLabel", "移频")},
            {"toolButton_compType1", QT_TRANSLATE_NOOP("QLabel", "硬压")},
            {"toolButton_compType2", QT_TRANSLATE_NOOP("QLabel", "中等")},
            {"toolButton_compType3", QT_TRANSLATE_NOOP("QLabel", "软压")},
        };
        p.ownedPopupLists = false;
        p.expandHiddenAtStart = true;
        return p;
    }();
    return profile;
}

OutputView::OutputView(Chartview *chart, QWidget *parent)
    : BusPage(chart, pageProfile(), parent), ui(new Ui_OutputView)
{
    ui->setupUi(this);
    setupPage();
    copyView = new Copyview(this);
    connect(ui->toolButton_Copy, SIGNAL(clicked()), this, SLOT(Copy_Slot()));
    connect(copyView, SIGNAL(CommunicationWrite(QByteArray, QByteArray)), this,
            SIGNAL(CommunicationWrite(QByteArray, QByteArray)));
}

OutputView::~OutputView() { delete ui; }

void OutputView::loadRows(int item)
{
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
    if (busIndex() < 0 || busIndex() > lastAuxItem - Store::firstAuxItem())
        return;
    if (shownItem() < firstStereoOutputItem) {
        ui->label_T_DELAY->setText(QCoreApplication::translate("QLabel", "延时："));
    } else {
        ui->label_T_DELAY->setText(QCoreApplication::translate("QLabel", "延时-左："));
        ui->label_T_DELAY_R->setText(QCoreApplication::translate("QLabel", "延时-右："));
    }
}

void OutputView::Copy_Slot() { UiServices::instance()->execDialog(copyView); }
