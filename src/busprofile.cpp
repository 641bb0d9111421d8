/*
 * Builds the profile that bus pages start from. baseBusProfile fills in the kind, band count and
 * delay limit, then the slider and label pairs, three toggle switches, the parameter echoes and
 * the section captions, and returns the profile by value so each caller edits its own copy.
 * addConsoleBusTexts then adds more captions to a profile that already has these.
 */
#include "busprofile.h"

#include "buildcodes.h"
#include "recordlayout.h"

#include <QCoreApplication>

BusPage::Profile baseBusProfile(BusPage::BusKind kind, int bands, int newerDelayMax)
{
    using B = BusPage;
    B::Profile p;
    p.kind = kind;
    p.bands = bands;
    p.newerDelayMax = newerDelayMax;
    // Every slider acts only while the user holds it and the page is ready,
    // so neither a load nor an echo sends.
    p.edits[B::EditAttack] = {"horizontalSlider_Start_time", "label_Start_time", true, true};
    p.edits[B::EditRelease] = {"horizontalSlider_release", "label_release", true, true};
    p.edits[B::EditThreshold] = {"horizontalSlider_Limiter", "label_Limiter", true, true};
    p.edits[B::EditRatio] = {"horizontalSlider_ratio", "label_ratio", true, true};
    p.edits[B::EditOutGain] = {"horizontalSlider_CompGain", "label_Gain_Comp", true, true};
    p.edits[B::EditDelayLeft] = {"horizontalSlider_Delay", "label_Delay", true, true};
    p.edits[B::EditDelayRight] = {"horizontalSlider_Delay_R", "label_Delay_R", true, true};
    // Frequency shift and pan carry no slider or label name here, but they keep the same two flags
    // as the sliders above.
    p.edits[B::EditFreqShift] = {nullptr, nullptr, true, true};
    p.edits[B::EditPan] = {nullptr, nullptr, true, true};
    // Every switch entry gives its fields in the same order: a number (100, 101, 102), the
    // button's object name, an output word, a build code, -1 and a look.
    p.switches = {
        {100, "toolButton_eq_sw", OutputWord::EqOn, BuildCode::EqOn, -1, B::SwitchLook::EqSwitch},
        {101, "toolButton_comp_sw", OutputWord::LimOn, BuildCode::DynamicsOn, -1, B::SwitchLook::DynamicsSwitch},
        {102, "toolButton_Phase", OutputWord::Phase, BuildCode::Phase, -1, B::SwitchLook::Phase},
    };
    p.echoes = {
        {ParamId::LowCutFreq, B::EchoAction::LowCutFreq}, {ParamId::HighCutFreq, B::EchoAction::HighCutFreq},
        {ParamId::LowCutType, B::EchoAction::LowCutType}, {ParamId::HighCutType, B::EchoAction::HighCutType},
        {ParamId::EqOn, B::EchoAction::EqOn},             {ParamId::EqBand, B::EchoAction::EqBand},
        {ParamId::DynamicsOn, B::EchoAction::DynamicsOn}, {ParamId::Dynamics, B::EchoAction::Dynamics},
    };
    // QT_TRANSLATE_NOOP only marks these strings for extraction under the context "QLabel". The
    // profile keeps them in their source form, so any lookup must use that same context.
    p.texts = {
        {"toolButton_Expand", QT_TRANSLATE_NOOP("QLabel", "扩展")},
        {"label_T_EQ", QT_TRANSLATE_NOOP("QLabel", "均衡器")},
        {"label_T_COMP", QT_TRANSLATE_NOOP("QLabel", "压限器")},
        {"label_T_GAIN", QT_TRANSLATE_NOOP("QLabel", "增益(dB)：")},
        {"label_T_FREQ", QT_TRANSLATE_NOOP("QLabel", "频率(Hz)：")},
        {"label_T_Q", QT_TRANSLATE_NOOP("QLabel", "Q：")},
        {"label_T_ATTACK", QT_TRANSLATE_NOOP("QLabel", "启动时间：")},
        {"label_T_RATIO", QT_TRANSLATE_NOOP("QLabel", "压缩比率：")},
        {"label_T_RELEASE", QT_TRANSLATE_NOOP("QLabel", "释放时间：")},
        {"label_T_LIMIT", QT_TRANSLATE_NOOP("QLabel", "压缩阀值：")},
        {"label_T_HPF", QT_TRANSLATE_NOOP("QLabel", "高通：")},
        {"label_T_LPF", QT_TRANSLATE_NOOP("QLabel", "低通：")},
    };
    return p;
}

// This must run after baseBusProfile, because that function assigns texts outright and would drop
// anything added earlier.
void addConsoleBusTexts(BusPage::Profile &p)
{
    p.texts += {
        {"pushButton_comp", QT_TRANSLATE_NOOP("QLabel", "压限器")},
        {"pushButton_EQ", QT_TRANSLATE_NOOP("QLabel", "均衡器")},
        {"label_T_GAIN_3", QT_TRANSLATE_NOOP("QLabel", "输出增益：")},
        {"toolButton_compType1", QT_TRANSLATE_NOOP("QLabel", "硬压")},
        {"toolButton_compType2", QT_TRANSLATE_NOOP("QLabel", "中等")},
        {"toolButton_compType3", QT_TRANSLATE_NOOP("QLabel", "软压")},
    };
}
