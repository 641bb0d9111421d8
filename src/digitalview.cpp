#include "digitalview.h"

#include "alldata.h"
#include "buildcodes.h"
#include "debuglog.h"
// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define DIGITALVIEW_FORM_HEADER "ui_digitalview.h"
#include DIGITALVIEW_FORM_HEADER

namespace {
using Spec = InputPageBase::SwitchSpec;
using Guard = InputPageBase::EchoGuard;

// The mono page's ids, but phase is 124 here (the mono page's 48V id); no
// question is asked and no diagnostic written for any of them.
QVector<Spec> digitalSwitches()
{
    InputPageBase::SwitchIds ids;
    ids.toLeft = 0;
    ids.toRight = 1;
    ids.eq = 100;
    ids.comp = 101;
    ids.prePost = 102;
    ids.shapes = 120;
    ids.phase = 124;
    return InputPageBase::switchTable(ids);
}

// The page has one item, so no row needs a guard.
QVector<InputPageBase::EchoRow> digitalEchoes()
{
    using B = InputPageBase;
    return {
        {ParamId::LowCutFreq, -1, Guard::None, B::EchoLowCutFreq},
        {ParamId::HighCutFreq, -1, Guard::None, B::EchoHighCutFreq},
        {ParamId::LowCutType, -1, Guard::None, B::EchoLowCutType},
        {ParamId::HighCutType, -1, Guard::None, B::EchoHighCutType},
        {ParamId::EqOn, -1, Guard::None, B::EchoEqOn},
        {ParamId::EqBand, -1, Guard::None, B::EchoEqBand},
        {ParamId::DynamicsOn, -1, Guard::None, B::EchoCompOn},
        {ParamId::Dynamics, -1, Guard::None, B::EchoCompParams},
        {ParamId::BandShape, -1, Guard::None, B::EchoBandShape},
        {ParamId::Pan, -1, Guard::None, B::EchoPanFromSub},
        {ParamId::MainAssign, -1, Guard::None, B::EchoRoute},
        {ParamId::AuxSend, -1, Guard::None, B::EchoAuxLevels},
        {ParamId::AuxPrePost, -1, Guard::None, B::EchoAuxPrePost},
        {ParamId::Phase, -1, Guard::None, B::EchoPhase},
        {MsgByte::Bulk, MsgByte::BulkFxMode, Guard::None, B::EchoCurve},
        {MsgByte::Bulk, ParamId::AuxSend, Guard::None, B::EchoAuxLevels},
    };
}

QVector<InputPageBase::TextEntry> digitalTexts()
{
#define T(object, source) {object, QT_TRANSLATE_NOOP("QLabel", source)}
    return {
        T("toolButton_ExpandA", "扩展A"),   T("toolButton_ExpandB", "扩展B"),
        T("label_T_AUX1", "辅助1："),       T("label_T_AUX2", "辅助2："),
        T("label_T_AUX3", "辅助3："),       T("label_T_AUX4", "辅助4："),
        T("pushButton_comp", "压限器"),     T("label_COMP_T", "压限器"),
        T("pushButton_EQ", "均衡器"),       T("label_EQ_T", "均衡器"),
        T("pushButton_send", "音量发送"),   T("label_T_SEND", "音量派送"),
        T("label_Attack_T", "启动时间："),  T("label_Limit_T", "阀值："),
        T("label_Ratio_T", "比率："),       T("label_Release_T", "释放时间："),
        T("label_T_GAIN_3", "输出增益："),  T("label_GAIN_T", "增益(dB):"),
        T("label_FREQ_T", "频率(Hz):"),     T("label_Q_T", "Q:"),
        T("label_HPF_T", "高通："),         T("label_LPF_T", "低通："),
        T("label_T_PAN", "声像："),         T("toolButton_compType1", "硬压"),
        T("toolButton_compType2", "中等"),  T("toolButton_compType3", "软压"),
    };
#undef T
}

InputPageBase::Profile buildProfile()
{
    InputPageBase::Profile p;
    p.range = InputPageBase::ItemRange::Digital;
    p.readyAtStart = true;
    p.startsOnDigitalItem = true;
    p.mirrorsPartner = false;
    p.relaysEveryEcho = true;
    auto &n = p.names;
    for (InputPageBase::Edit e :
         {InputPageBase::EditGain, InputPageBase::EditDelay, InputPageBase::EditFreqShift,
          InputPageBase::EditGateThreshold, InputPageBase::EditGateAttack, InputPageBase::EditGateHold,
          InputPageBase::EditGateRelease}) {
        n.editSlider[e] = nullptr;
        n.editLabel[e] = nullptr;
    }
    n.editLabel[InputPageBase::EditCompThreshold] = "label_Limiter";
    n.editLabel[InputPageBase::EditCompRatio] = "label_ratio";
    n.editLabel[InputPageBase::EditCompAttack] = "label_Start_time";
    n.editLabel[InputPageBase::EditCompRelease] = "label_release";
    n.gateSwitch = nullptr;
    n.fxSends = false;
    p.switches = digitalSwitches();
    p.echoes = digitalEchoes();
    p.sections = {{"pushButton_EQ", nullptr}, {"pushButton_send", "frame_send"}, {"pushButton_comp", "frame_limiter"}};
    p.lastSectionOnlyAtEnd = false;
    p.texts = digitalTexts();
    return p;
}
}  // namespace

const InputPageBase::Profile &DigitalView::pageProfile()
{
    static const Profile profile = buildProfile();
    return profile;
}

DigitalView::DigitalView(Chartview *chart, QWidget *parent)
    : InputPageBase(chart, pageProfile(), parent), ui(new Ui_DigitalView)
{
    ui->setupUi(this);
    setupPage();
}

DigitalView::~DigitalView() { delete ui; }

void DigitalView::afterStore(Edit edit, int value)
{
    if (edit == EditCompOutGain)
        VLOG(QStringLiteral("滑块数值：%1 赋值:%2 当前通道：%3")
                 .arg(value)
                 .arg(word(ChannelWord::CompOutGain))
                 .arg(shownItem()));
}
