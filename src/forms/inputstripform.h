#pragma once
// The scrolling strip that the mono and unit input forms share: channel,
// equaliser, send, gate and compressor panels side by side in a scroll
// area. The two forms differ in sizes, a few captions and the names of
// some layouts; each describes its strip in an InputStripProfile. The
// members below carry the object names both forms give their widgets.

#include "inputpanels.h"

#include <QRect>

class DComboBox;
class DDoubleSpinBox;
class DSlider;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class QWidget;

struct InputStripProfile {
    const char *context;        // the form's translation context
    QRect contentsGeometry;
    int height;                 // fixed height of the scroll area; 0: free
    int contentsMinHeight;      // with a fixed height
    InputPanels::ChannelPanelLook channel;
    const InputPanels::ChannelRow *channelRows;
    int channelRowCount;
    InputPanels::EqPanelNames eq;
    InputPanels::SendPanelLook send;
    InputStrips::SendRowLook sendRows;
    InputPanels::GatePanelNames gate;
    InputPanels::CompPanelNames comp;
    const char *const *compCaptions;
};

class InputStripForm : public InputPanels::EqBandMembers, public InputPanels::AuxSendMembers {
public:
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QHBoxLayout *horizontalLayout_24;

    // Channel panel
    QFrame *frame_CH;
    QVBoxLayout *verticalLayout_3;
    QLabel *label_T_GAIN_2, *label_Gain;
    DSlider *horizontalSlider_Gain;
    QLabel *label_T_Delay, *label_Delay;
    DSlider *horizontalSlider_Delay;

    // Equaliser panel
    QHBoxLayout *horizontalLayout_28;
    QVBoxLayout *verticalLayout_18;
    QLabel *label_T_EQ;
    QVBoxLayout *verticalLayout_16, *verticalLayout_17;
    QLabel *label_T_HPF, *label_T_LPF;
    QHBoxLayout *horizontalLayout_23;
    QVBoxLayout *verticalLayout_14;
    QLabel *label_T_GAIN, *label_T_FREQ, *label_T_Q, *label_26;

    // Send panel
    QLabel *label_T_Fx1, *label_T_Fx2, *label_T_Fx3, *label_T_Fx4;
    QLabel *label_EFF_VOL_SEND, *label_EFF2_VOL_SEND, *label_EFF3_VOL_SEND, *label_EFF4_VOL_SEND;
    DSlider *horizontalSlider_EFF1_VOL_SEND, *horizontalSlider_EFF2_VOL_SEND, *horizontalSlider_EFF3_VOL_SEND,
        *horizontalSlider_EFF4_VOL_SEND;

    // Gate panel
    QFrame *frame_Gate;
    QVBoxLayout *verticalLayout_26;
    QLabel *label_T_GATE;
    QToolButton *toolButton_gate_sw;
    QLabel *label_T_ATTACK, *label_Start_time_Gate;
    DSlider *horizontalSlider_Start_time_Gate;
    QLabel *label_T_RELEASE, *label_release_Gate;
    DSlider *horizontalSlider_release_Gate;
    QLabel *label_T_LIMIT, *label_Limiter_Gate;
    DSlider *horizontalSlider_Limiter_Gate;
    QLabel *label_T_HOLD, *label_Hold;
    DSlider *horizontalSlider_Hold;

    // Compressor panel
    QFrame *frame_limiter;
    QLabel *label_T_COMP;
    QToolButton *toolButton_comp_sw;
    QLabel *label_T_ATTACK_2, *label_Start_time_Comp;
    DSlider *horizontalSlider_Start_time;
    QLabel *label_T_RELEASE_2, *label_release_Comp;
    DSlider *horizontalSlider_release;
    QLabel *label_T_LIMIT_2, *label_Limiter_Comp;
    DSlider *horizontalSlider_Limiter;
    QLabel *label_T_RATIO, *label_ratio_Comp;
    DSlider *horizontalSlider_ratio;

    // The panels as built.
    InputPanels::ChannelPanel channel;
    InputPanels::EqPanel eq;
    InputPanels::SendPanel sends;
    InputPanels::GatePanel gate;
    InputPanels::CompPanel comp;

protected:
    // The scroll area (a child of `parent`) and its five panels; the form
    // puts scrollArea into its own layout.
    void setupStrip(QWidget *parent, const InputStripProfile &profile);
    void retranslateStrip();

private:
    const InputStripProfile *m_strip = nullptr;
};
