#include "stereoview.h"

#include "alldata.h"
#include "buildcodes.h"
#include "chartview.h"
#include "dcombobox.h"
// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define STEREOVIEW_FORM_HEADER "ui_stereoview.h"
#include STEREOVIEW_FORM_HEADER

#include <QAbstractButton>
#include <QSignalMapper>
#include <QToolButton>

namespace {
using Spec = InputPageBase::SwitchSpec;
using Guard = InputPageBase::EchoGuard;

// The stereo page numbers its switches apart from the mono page (EQ 2,
// compressor 3, shapes 109..112, 48V 113, gate 114, phase 115); its pre/post
// buttons are not switches here but have a mapper of their own.
QVector<Spec> stereoSwitches()
{
    InputPageBase::SwitchIds ids;
    ids.toLeft = 0;
    ids.toRight = 1;
    ids.eq = 2;
    ids.comp = 3;
    ids.shapes = 109;
    ids.phantom = 113;
    ids.gate = 114;
    ids.phase = 115;
    return InputPageBase::switchTable(ids);
}

// Exact: only for the shown stereo item; None: for either stereo item (the
// page shows its own shown item's record).
QVector<InputPageBase::EchoRow> stereoEchoes()
{
    using B = InputPageBase;
    return {
        {ParamId::LowCutFreq, -1, Guard::Exact, B::EchoLowCutFreq},
        {ParamId::HighCutFreq, -1, Guard::Exact, B::EchoHighCutFreq},
        {ParamId::LowCutType, -1, Guard::Exact, B::EchoLowCutType},
        {ParamId::HighCutType, -1, Guard::Exact, StereoView::EchoHighCutTypeFromSub},
        {ParamId::EqOn, -1, Guard::None, B::EchoEqOn},
        {ParamId::EqBand, -1, Guard::Exact, B::EchoEqBand},
        {ParamId::DynamicsOn, -1, Guard::Exact, B::EchoCompOn},
        {ParamId::Dynamics, -1, Guard::Exact, B::EchoCompParams},
        {ParamId::GateOn, -1, Guard::Exact, StereoView::EchoGateOnFromSub},
        {ParamId::Gate, -1, Guard::Exact, B::EchoGateParams},
        {ParamId::BandShape, -1, Guard::Exact, B::EchoBandShape},
        {ParamId::Pan, -1, Guard::Exact, B::EchoPanFromSub},
        {ParamId::MainAssign, -1, Guard::Exact, B::EchoRoute},
        {ParamId::AuxSend, -1, Guard::None, B::EchoAuxLevels},
        {ParamId::AuxPrePost, -1, Guard::None, StereoView::EchoAllPrePost},
        {ParamId::Phase, -1, Guard::Exact, B::EchoPhase},
        {ParamId::Gain, -1, Guard::Exact, B::EchoGain},
        {MsgByte::Bulk, MsgByte::BulkFxMode, Guard::None, B::EchoCurve},
        {MsgByte::Bulk, ParamId::AuxSend, Guard::None, B::EchoAuxLevels},
    };
}

QVector<InputPageBase::TextEntry> stereoTexts()
{
#define T(object, source) {object, QT_TRANSLATE_NOOP("QLabel", source)}
    return {
        T("label_T_AUX1", "辅助1："),        T("label_T_AUX2", "辅助2："),
        T("label_T_AUX3", "辅助3："),        T("label_T_AUX4", "辅助4："),
        T("label_CH", "通道设定"),           T("pushButton_setting", "通道设定"),
        T("pushButton_comp", "压限器"),      T("label_T_COMP", "压限器"),
        T("pushButton_EQ", "均衡器"),        T("label_T_EQ", "均衡器"),
        T("pushButton_gate", "噪声门"),      T("label_T_GATE", "噪声门"),
        T("pushButton_send", "音量发送"),    T("label_T_SEND", "音量派送"),
        T("label_T_GAIN", "增益(dB)："),     T("label_T_FREQ", "频率(Hz)："),
        T("label_T_Q", "Q："),               T("label_T_ATTACK_2", "启动时间："),
        T("label_T_ATTACK", "启动时间："),   T("label_T_HOLD", "保持时间："),
        T("label_T_RELEASE_2", "释放时间："), T("label_T_RELEASE", "释放时间："),
        T("label_T_LIMIT_2", "压缩阀值："),  T("label_T_LIMIT", "压缩阀值："),
        T("label_T_RATIO", "压缩比率："),    T("label_T_GAIN_3", "输出增益："),
        T("label_T_HPF", "高通："),          T("label_T_LPF", "低通："),
        T("toolButton_ExpandA", "扩展A"),    T("toolButton_ExpandB", "扩展B"),
        T("label_T_GAIN_2", "增益："),       T("label_T_PAN", "声像："),
        T("toolButton_compType1", "硬压"),   T("toolButton_compType2", "中等"),
        T("toolButton_compType3", "软压"),
    };
#undef T
}

InputPageBase::Profile buildProfile()
{
    InputPageBase::Profile p;
    p.range = InputPageBase::ItemRange::Stereo;
    p.readyAtStart = true;
    p.mirrorsPartner = false;
    p.relaysEveryEcho = false;
    auto &n = p.names;
    n.editSlider[InputPageBase::EditDelay] = nullptr;
    n.editLabel[InputPageBase::EditDelay] = nullptr;
    n.editSlider[InputPageBase::EditFreqShift] = nullptr;
    n.editLabel[InputPageBase::EditFreqShift] = nullptr;
    n.editLabel[InputPageBase::EditCompThreshold] = "label_Limiter";
    n.editLabel[InputPageBase::EditCompRatio] = "label_ratio";
    n.editLabel[InputPageBase::EditCompAttack] = "label_Start_time";
    n.editLabel[InputPageBase::EditCompRelease] = "label_release";
    n.fxSends = false;
    p.switches = stereoSwitches();
    p.echoes = stereoEchoes();
    p.sections = {{"pushButton_setting", nullptr},
                  {"pushButton_EQ", "frame_EQ"},
                  {"pushButton_send", "frame_send"},
                  {"pushButton_gate", "frame_Gate"},
                  {"pushButton_comp", "frame_limiter"}};
    p.lastSectionOnlyAtEnd = true;
    p.texts = stereoTexts();
    return p;
}

int auxRowsInUse() { return std::min(std::max(Store::auxCount(), 0), 12); }
}  // namespace

const InputPageBase::Profile &StereoView::pageProfile()
{
    static const Profile profile = buildProfile();
    return profile;
}

StereoView::StereoView(Chartview *chart, QWidget *parent)
    : InputPageBase(chart, pageProfile(), parent), ui(new Ui_StereoView)
{
    ui->setupUi(this);
    setupPage();

    // Only the rows the model has: a hidden row's button never reaches the slot.
    m_prePostMapper = new QSignalMapper(this);
    const int rows = auxRowsInUse();
    for (int r = 0; r < rows; ++r) {
        if (QAbstractButton *b = c.auxPrePost[r]) {
            m_prePostMapper->setMapping(b, r);
            connect(b, SIGNAL(clicked()), m_prePostMapper, SLOT(map()));
        }
    }
    connect(m_prePostMapper, &QSignalMapper::mappedInt, this, &StereoView::OutSend_ToolButton_ButtonClick_slot);
}

StereoView::~StereoView() { delete ui; }

void StereoView::OutSend_ToolButton_ButtonClick_slot(int row)
{
    if (!isReady() || row < 0 || row >= auxRowsInUse())
        return;
    ChannelRecord *rec = record();
    if (!rec)
        return;
    const int w = ChannelWord::AuxPrePost + row;
    (*rec)[w] = (*rec)[w] == 0 ? 127 : 0;
    AllData::setSendSwitchStyle((*rec)[w], c.auxPrePost[row]);
    send(BuildCode::AuxPrePost, row);
}

void StereoView::showPrePost(int rows)
{
    for (int r = 0; r < rows && r < 12; ++r)
        AllData::setSendSwitchStyle(word(ChannelWord::AuxPrePost + r), c.auxPrePost[r]);
}

void StereoView::loadExtras()
{
    // Stereo inputs have no phantom power: the form's button stays hidden.
    ui->toolButton_48V->hide();
    showPrePost(auxRowsInUse());
}

void StereoView::retranslateExtras()
{
    // The pre/post texts come from the translator: all twelve, whatever the model.
    if (record())
        showPrePost(12);
}

void StereoView::applyEcho(int action, int item, int sub)
{
    switch (action) {
    case EchoHighCutTypeFromSub: {
        // The combo takes the echoed type, the chart the stored one; a type
        // the combo does not offer leaves the combo as it is.
        if (sub >= CutBypass && sub <= CutLinkwitz24 && c.highCutCombo)
            c.highCutCombo->setCurrentIndex(sub);
        const int stored = word(ChannelWord::HighCutType);
        chart->setHighCutType((stored >= CutBypass && stored <= CutLinkwitz24) ? stored : CutBypass);
        break;
    }
    case EchoGateOnFromSub:
        if (c.gateSwitch)
            AllData::setSwitchStyle(sub, c.gateSwitch);
        break;
    case EchoAllPrePost:
        showPrePost(auxRowsInUse());
        break;
    default:
        InputPageBase::applyEcho(action, item, sub);
        break;
    }
}
