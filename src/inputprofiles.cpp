/*
 * Builds the tables that configure the input pages: translatable widget texts selected by group
 * bit flags, echo rows that tie console parameter ids to page echo actions, the channel page's
 * navigation buttons and frames, switch ids, and edits to a page's widget-name set. Each function
 * returns a new value or changes the Names passed in, and none keeps state between calls. texts
 * filters one fixed table, so an entry that carries two group flags, such as label_T_PAN, is
 * returned for either group.
 */
#include "inputprofiles.h"

#include "buildcodes.h"

namespace InputProfiles {

namespace {
// group is a bit mask; object is a widget object name; source is the untranslated text, marked by
// QT_TRANSLATE_NOOP in context "QLabel" for extraction and left unchanged.
struct GroupedText {
    unsigned group;
    const char *object;
    const char *source;
};
// An entry belongs to every group whose bit it carries. Output keeps table order.
const GroupedText textTable[] = {
    {SendRows, "toolButton_ExpandA", QT_TRANSLATE_NOOP("QLabel", "扩展A")},
    {SendRows, "toolButton_ExpandB", QT_TRANSLATE_NOOP("QLabel", "扩展B")},
    {SendRows, "label_T_AUX1", QT_TRANSLATE_NOOP("QLabel", "辅助1：")},
    {SendRows, "label_T_AUX2", QT_TRANSLATE_NOOP("QLabel", "辅助2：")},
    {Console, "label_T_AUX3", QT_TRANSLATE_NOOP("QLabel", "辅助3：")},
    {Console, "label_T_AUX4", QT_TRANSLATE_NOOP("QLabel", "辅助4：")},
    {Console, "pushButton_comp", QT_TRANSLATE_NOOP("QLabel", "压限器")},
    {Console, "pushButton_EQ", QT_TRANSLATE_NOOP("QLabel", "均衡器")},
    {Console, "pushButton_send", QT_TRANSLATE_NOOP("QLabel", "音量发送")},
    {Console, "label_T_SEND", QT_TRANSLATE_NOOP("QLabel", "音量派送")},
    {Console, "label_T_GAIN_3", QT_TRANSLATE_NOOP("QLabel", "输出增益：")},
    {Console | ChannelForm, "label_T_PAN", QT_TRANSLATE_NOOP("QLabel", "声像：")},
    {Console, "toolButton_compType1", QT_TRANSLATE_NOOP("QLabel", "硬压")},
    {Console, "toolButton_compType2", QT_TRANSLATE_NOOP("QLabel", "中等")},
    {Console, "toolButton_compType3", QT_TRANSLATE_NOOP("QLabel", "软压")},
    {ChannelForm, "label_T_EQ", QT_TRANSLATE_NOOP("QLabel", "均衡器")},
    {ChannelForm, "label_T_COMP", QT_TRANSLATE_NOOP("QLabel", "压限器")},
    {ChannelForm, "label_T_GATE", QT_TRANSLATE_NOOP("QLabel", "噪声门")},
    {ChannelForm, "label_T_GAIN", QT_TRANSLATE_NOOP("QLabel", "增益(dB)：")},
    {ChannelForm, "label_T_FREQ", QT_TRANSLATE_NOOP("QLabel", "频率(Hz)：")},
    {ChannelForm, "label_T_Q", QT_TRANSLATE_NOOP("QLabel", "Q：")},
    {ChannelForm, "label_T_ATTACK", QT_TRANSLATE_NOOP("QLabel", "启动时间：")},
    {ChannelForm, "label_T_HOLD", QT_TRANSLATE_NOOP("QLabel", "保持时间：")},
    {ChannelForm, "label_T_RELEASE", QT_TRANSLATE_NOOP("QLabel", "释放时间：")},
    {ChannelForm, "label_T_LIMIT", QT_TRANSLATE_NOOP("QLabel", "压缩阀值：")},
    {ChannelForm, "label_T_ATTACK_2", QT_TRANSLATE_NOOP("QLabel", "启动时间：")},
    {ChannelForm, "label_T_RATIO", QT_TRANSLATE_NOOP("QLabel", "压缩比率：")},
    {ChannelForm, "label_T_LIMIT_2", QT_TRANSLATE_NOOP("QLabel", "压缩阀值：")},
    {ChannelForm, "label_T_RELEASE_2", QT_TRANSLATE_NOOP("QLabel", "释放时间：")},
    {ChannelForm, "label_T_HPF", QT_TRANSLATE_NOOP("QLabel", "高通：")},
    {ChannelForm, "label_T_LPF", QT_TRANSLATE_NOOP("QLabel", "低通：")},
    {ChannelForm, "label_T_GAIN_2", QT_TRANSLATE_NOOP("QLabel", "增益：")},
    {ChannelSections, "label_CH", QT_TRANSLATE_NOOP("QLabel", "通道设定")},
    {ChannelSections, "pushButton_setting", QT_TRANSLATE_NOOP("QLabel", "通道设定")},
    {ChannelSections, "pushButton_gate", QT_TRANSLATE_NOOP("QLabel", "噪声门")},
    {FxDelayCopy, "label_T_Fx1", QT_TRANSLATE_NOOP("QLabel", "效果1:")},
    {FxDelayCopy, "label_T_Fx2", QT_TRANSLATE_NOOP("QLabel", "效果2:")},
    {FxDelayCopy, "label_T_Fx3", QT_TRANSLATE_NOOP("QLabel", "效果3:")},
    {FxDelayCopy, "label_T_Fx4", QT_TRANSLATE_NOOP("QLabel", "效果4:")},
    {FxDelayCopy, "label_T_Delay", QT_TRANSLATE_NOOP("QLabel", "延时：")},
    {FxDelayCopy, "toolButton_Copy", QT_TRANSLATE_NOOP("QLabel", "复制")},
    {DigitalForm, "label_EQ_T", QT_TRANSLATE_NOOP("QLabel", "均衡器")},
    {DigitalForm, "label_COMP_T", QT_TRANSLATE_NOOP("QLabel", "压限器")},
    {DigitalForm, "label_Attack_T", QT_TRANSLATE_NOOP("QLabel", "启动时间：")},
    {DigitalForm, "label_Limit_T", QT_TRANSLATE_NOOP("QLabel", "阀值：")},
    {DigitalForm, "label_Ratio_T", QT_TRANSLATE_NOOP("QLabel", "比率：")},
    {DigitalForm, "label_Release_T", QT_TRANSLATE_NOOP("QLabel", "释放时间：")},
    {DigitalForm, "label_GAIN_T", QT_TRANSLATE_NOOP("QLabel", "增益(dB):")},
    {DigitalForm, "label_FREQ_T", QT_TRANSLATE_NOOP("QLabel", "频率(Hz):")},
    {DigitalForm, "label_Q_T", QT_TRANSLATE_NOOP("QLabel", "Q:")},
    {DigitalForm, "label_HPF_T", QT_TRANSLATE_NOOP("QLabel", "高通：")},
    {DigitalForm, "label_LPF_T", QT_TRANSLATE_NOOP("QLabel", "低通：")},
};
}  // namespace

// texts(Console | ChannelForm) returns every entry of either group once, label_T_PAN included just
// once. Groups 0 returns an empty list.
Texts texts(unsigned groups)
{
    Texts out;
    for (const GroupedText &t : textTable)
        if (t.group & groups)
            out.append(InputPageBase::TextEntry{t.object, t.source});
    return out;
}

// Every row has sub -1, so it matches an echo of its type whatever sub it carries. EchoEqBand then
// reads the band from that sub.
Echoes filterEqEchoes(InputPageBase::EchoGuard guard)
{
    using B = InputPageBase;
    return {
        {ParamId::LowCutFreq, -1, guard, B::EchoLowCutFreq}, {ParamId::HighCutFreq, -1, guard, B::EchoHighCutFreq},
        {ParamId::LowCutType, -1, guard, B::EchoLowCutType}, {ParamId::HighCutType, -1, guard, B::EchoHighCutType},
        {ParamId::EqOn, -1, guard, B::EchoEqOn},             {ParamId::EqBand, -1, guard, B::EchoEqBand},
    };
}

// Compressor rows always come first; the two gate rows are added only when gate is true.
Echoes dynamicsEchoes(InputPageBase::EchoGuard guard, bool gate)
{
    using B = InputPageBase;
    Echoes rows = {{ParamId::DynamicsOn, -1, guard, B::EchoCompOn}, {ParamId::Dynamics, -1, guard, B::EchoCompParams}};
    if (gate)
        rows += {{ParamId::GateOn, -1, guard, B::EchoGateOn}, {ParamId::Gate, -1, guard, B::EchoGateParams}};
    return rows;
}

// Pairs a button name with a frame name; the settings button has no frame name (nullptr).
QVector<InputPageBase::NavSection> channelSections()
{
    return {{"pushButton_setting", nullptr},
            {"pushButton_EQ", "frame_EQ"},
            {"pushButton_send", "frame_send"},
            {"pushButton_gate", "frame_Gate"},
            {"pushButton_comp", "frame_limiter"}};
}

// Side ids 0 and 1 are set only when sides is true; otherwise toLeft and toRight keep SwitchIds'
// defaults. eq and comp are always set.
InputPageBase::SwitchIds switchIds(int eq, int comp, bool sides)
{
    InputPageBase::SwitchIds ids;
    if (sides) {
        ids.toLeft = 0;
        ids.toRight = 1;
    }
    ids.eq = eq;
    ids.comp = comp;
    return ids;
}

// Clears both the slider and the label name of each listed edit. Edits not listed keep their
// names.
void dropEdits(InputPageBase::Names &names, std::initializer_list<InputPageBase::Edit> edits)
{
    for (InputPageBase::Edit e : edits) {
        names.editSlider[e] = nullptr;
        names.editLabel[e] = nullptr;
    }
}

// Replaces only the four compressor label names; sliders and all other labels keep theirs.
void plainCompLabels(InputPageBase::Names &names)
{
    names.editLabel[InputPageBase::EditCompThreshold] = "label_Limiter";
    names.editLabel[InputPageBase::EditCompRatio] = "label_ratio";
    names.editLabel[InputPageBase::EditCompAttack] = "label_Start_time";
    names.editLabel[InputPageBase::EditCompRelease] = "label_release";
}
}  // namespace InputProfiles
