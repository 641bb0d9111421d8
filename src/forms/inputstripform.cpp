/*
 * Builds the shared input strip from an InputStripProfile and later re-applies its translated
 * texts. setupStrip creates the scroll area and its black contents widget, then builds the
 * channel, equaliser, send, gate and compressor panels inside it. It copies the widgets each panel
 * returns into the form's named members and lays the panels out left to right. retranslateStrip
 * reuses the stored profile to set each panel's texts, so it may only run after setupStrip.
 */
#include "inputstripform.h"

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "inputsheets.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace InputStrips;
using namespace InputPanels;

void InputStripForm::setupStrip(QWidget *parent, const InputStripProfile &profile)
{
    // Only the address is kept, and retranslateStrip reads the profile through it later, so the
    // profile has to outlive the form.
    m_strip = &profile;
    scrollArea = new QScrollArea(parent);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    // A positive height pins the scroll area to exactly that height, with minimum and maximum
    // equal, while its width stays free; with 0 neither bound is set and the area sizes from its
    // layout.
    if (profile.height > 0) {
        scrollArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        scrollArea->setMinimumSize(0, profile.height);
        scrollArea->setMaximumSize(NoLimit, profile.height);
    }
    scrollArea->setStyleSheet(QLatin1String(InputSheet::GreyLabelText));
    scrollArea->setFrameShape(QFrame::StyledPanel);
    scrollArea->setFrameShadow(QFrame::Sunken);
    scrollArea->setWidgetResizable(true);
    scrollArea->setAlignment(Qt::AlignCenter);
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(profile.contentsGeometry);
    // The contents' minimum height is applied only together with a fixed height; with height 0,
    // contentsMinHeight is ignored.
    if (profile.height > 0)
        scrollAreaWidgetContents->setMinimumSize(0, profile.contentsMinHeight);
    scrollAreaWidgetContents->setStyleSheet(QLatin1String(InputSheet::BlackCanvas));
    scrollArea->setWidget(scrollAreaWidgetContents);  // placed first: its children are styled once, where they stay
    horizontalLayout_24 = new QHBoxLayout(scrollAreaWidgetContents);
    horizontalLayout_24->setObjectName(QStringLiteral("horizontalLayout_24"));
    horizontalLayout_24->setSpacing(2);
    horizontalLayout_24->setContentsMargins(2, 2, 2, 2);

    // Panels are added to horizontalLayout_24 in the order they are built, giving the
    // left-to-right order channel, equaliser, send, gate, compressor.
    channel = buildChannelPanel(scrollAreaWidgetContents, profile.channel, profile.channelRows, profile.channelRowCount);
    frame_CH = channel.frame;
    verticalLayout_3 = channel.layout;
    takeRows(channel.rows, {{label_T_GAIN_2, label_Gain, horizontalSlider_Gain},
                            {label_T_Delay, label_Delay, horizontalSlider_Delay}});
    horizontalLayout_24->addWidget(frame_CH);

    eq = buildEqPanel(scrollAreaWidgetContents, profile.eq);
    takeBandMembers(*this, eq);
    takeEqCaptions(eq, {label_T_EQ, label_T_HPF, label_T_LPF, label_T_GAIN, label_T_FREQ, label_T_Q, label_26});
    horizontalLayout_28 = eq.layout;
    verticalLayout_18 = eq.filters;
    verticalLayout_16 = eq.cut[0].layout;
    verticalLayout_17 = eq.cut[1].layout;
    horizontalLayout_23 = eq.bandRow;
    verticalLayout_14 = eq.legend;
    // frame_EQ, like frame_send and frame_Gate below, is not assigned in this method, so it holds
    // whatever the preceding take calls left in it; keep those calls ahead of addWidget.
    horizontalLayout_24->addWidget(frame_EQ);

    sends = buildSendPanel(scrollAreaWidgetContents, profile.send, profile.sendRows, AuxSendRows);
    takeAuxMembers(*this, sends);
    takeFxMembers(*this, sends);
    horizontalLayout_24->addWidget(frame_send);

    gate = buildGatePanel(scrollAreaWidgetContents, profile.gate);
    takeGateMembers(*this, gate);
    verticalLayout_26 = gate.layout;
    // Gate rows are indexed in build order: 0 attack, 1 release, 2 limit, 3 hold.
    label_T_ATTACK = gate.rows[0].caption;
    label_T_RELEASE = gate.rows[1].caption;
    label_T_LIMIT = gate.rows[2].caption;
    label_T_HOLD = gate.rows[3].caption;
    horizontalLayout_24->addWidget(frame_Gate);

    comp = buildCompPanel(scrollAreaWidgetContents, profile.comp);
    frame_limiter = comp.frame;
    label_T_COMP = comp.title;
    toolButton_comp_sw = comp.compSwitch;
    takeRows(comp.rows, {{label_T_ATTACK_2, label_Start_time_Comp, horizontalSlider_Start_time},
                         {label_T_RELEASE_2, label_release_Comp, horizontalSlider_release},
                         {label_T_LIMIT_2, label_Limiter_Comp, horizontalSlider_Limiter},
                         {label_T_RATIO, label_ratio_Comp, horizontalSlider_ratio}});
    horizontalLayout_24->addWidget(frame_limiter);
}

void InputStripForm::retranslateStrip()
{
    // Dereferenced without a check, because m_strip is null until setupStrip has run.
    const InputStripProfile &p = *m_strip;
    retranslateChannelPanel(channel, p.channelRows, p.channelRowCount, p.context);
    retranslateEqPanel(eq, p.context);
    retranslateSendPanel(sends, p.context);
    retranslateGatePanel(gate, p.context);
    retranslateCompPanel(comp, p.compCaptions, p.context);
}
