// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define SLAVEINPUTVIEW_FORM_HEADER "ui_slaveinputview.h"
#include SLAVEINPUTVIEW_FORM_HEADER

#include "bussheets.h"
#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "inputsheets.h"
#include "mainviewsheets.h"

#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace InputStrips;
using namespace InputPanels;

namespace {
// Translation context for tr; the strip profile below carries it as well.
constexpr char Context[] = "SlaveInputView";

QString tr(const char *source) { return QCoreApplication::translate(Context, source); }

// ---- Channel panel ---------------------------------------------------------
// Captions up to 60 wide: the English "Delay：" does not fit in 40.
const FaderRowLook channelLook = {QSize(), QSize(60, 20), QSize(0, 20), QSize(NoLimit, 20),
                                  InputSheet::TransparentLabel, InputSheet::TransparentLabel, 1,
                                  QSize(200, 20), QSize(300, 20), InputSheet::HorizontalFader, false};
// Gain and delay rows, both in channelLook; the strip profile takes this table together with the
// count 2 that follows it.
const ChannelRow channelRowTable[2] = {
    {&channelLook, {"label_T_GAIN_2", "label_Gain", "horizontalSlider_Gain", 0, 63, 0, -1, -1, "100dB"}, "增益："},
    {&channelLook, {"label_T_Delay", "label_Delay", "horizontalSlider_Delay", 0, 100, 0, -1, -1, "100dB"}, "延时："},
};

// Compressor captions in the order of the compressor's four caption labels in the strip profile,
// label_T_ATTACK_2 through label_T_RATIO.
const char *const compCaptions[4] = {"启动时间：", "释放时间：", "阀值：", "比率："};

// Panels 275..295 high.
const InputStripProfile strip = {
    Context,
    QRect(0, 0, 2540, 276),
    295,
    275,
    {QSize(230, 275), QSize(230, 295), "", "verticalLayout_3", 6, false},
    channelRowTable,
    2,
    {"label_T_EQ", "label_T_HPF", "label_T_LPF", "label_T_GAIN", "label_T_FREQ", "label_T_Q", "label_26", 858, 0, true,
     InputSheet::HorizontalFader, InputSheet::TransparentLabel, false, 15, 12, 0,
     {"horizontalLayout_28", "verticalLayout_18", "horizontalLayout_3", "verticalLayout_16", "verticalLayout_17",
      "horizontalLayout_23", "verticalLayout_14"},
     275, 295, 6, 100, false},
    {QSize(896, 275), QSize(896, NoLimit), true, "verticalLayout_6", 200, 13, "horizontalLayout_10",
     "verticalLayout_36", {"verticalLayout_4", "verticalLayout_2", "verticalLayout_31"},
     {QSize(), QSize(211, 13), QSize(20, 13), QSize(20, 13)}, true},
    {false},
    {{"label_T_ATTACK", "label_T_RELEASE", "label_T_LIMIT", "label_T_HOLD"}, 80, nullptr, nullptr, QSize(272, 275),
     QSize(295, 295), "verticalLayout_26", 6, "horizontalLayout_29"},
    {"label_T_COMP",
     {"label_T_ATTACK_2", "label_T_RELEASE_2", "label_T_LIMIT_2", "label_T_RATIO"},
     {"label_Start_time_Comp", "label_release_Comp", "label_Limiter_Comp", "label_ratio_Comp"},
     80, nullptr, 4, false, nullptr, 80, QSize(272, 275), QSize(295, 295), "verticalLayout_23", 6,
     "horizontalLayout_26", false},
    compCaptions,
};

// Creates a frame owned by parent and sets its object name, which style sheets and
// connectSlotsByName match on.
QFrame *frameNamed(QWidget *parent, const char *name)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    return f;
}

// Adds the styled-panel shape and the given shadow to a frameNamed frame.
QFrame *styledFrame(QWidget *parent, const char *name, QFrame::Shadow shadow)
{
    QFrame *f = frameNamed(parent, name);
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(shadow);
    return f;
}

}  // namespace

// Lays the page out from top to bottom in verticalLayout_25: title row, control bar, then the
// scrolling strip. The strip must exist before the aliasing steps below read its layouts, and
// retranslateUi and connectSlotsByName run only once every widget exists.
void Ui_SlaveInputView::setupUi(QWidget *SlaveInputView)
{
    if (SlaveInputView->objectName().isEmpty())
        SlaveInputView->setObjectName(QStringLiteral("SlaveInputView"));
    // Height is pinned at 380 by the equal minimum and maximum; width is 690 or more.
    SlaveInputView->resize(893, 380);
    SlaveInputView->setMinimumSize(690, 380);
    SlaveInputView->setMaximumSize(NoLimit, 380);
    // An empty sheet clears any sheet set before, leaving the looks to the child widgets' own
    // sheets.
    SlaveInputView->setStyleSheet(QString());

    verticalLayout_25 = new QVBoxLayout(SlaveInputView);
    verticalLayout_25->setObjectName(QStringLiteral("verticalLayout_25"));
    verticalLayout_25->setSpacing(2);
    verticalLayout_25->setContentsMargins(5, 5, 5, 2);

    setupTitleRow(SlaveInputView);
    setupControlBar(SlaveInputView);

    // After this call the eq, sends, gate and comp parts of the base hold the strip's layouts. The
    // following steps copy them into this form's own member names, so they must come after it.
    setupStrip(SlaveInputView, strip);
    horizontalLayout_3 = eq.header;
    // frame_3 is appended to horizontalLayout_28 after what the builder put there, so it closes
    // the equaliser row.
    frame_3 = styledFrame(frame_EQ, "frame_3", QFrame::Raised);
    horizontalLayout_28->addWidget(frame_3);
    verticalLayout_6 = sends.layout;
    horizontalLayout_10 = sends.columnsLayout;
    // The four send columns keep their order: sends.columns[0] to [3] become verticalLayout_36,
    // verticalLayout_4, verticalLayout_2 and verticalLayout_31.
    verticalLayout_36 = sends.columns[0];
    verticalLayout_4 = sends.columns[1];
    verticalLayout_2 = sends.columns[2];
    verticalLayout_31 = sends.columns[3];
    horizontalLayout_29 = gate.header;
    verticalLayout_23 = comp.layout;
    horizontalLayout_26 = comp.header;

    verticalLayout_25->addWidget(scrollArea);

    retranslateUi(SlaveInputView);
    QMetaObject::connectSlotsByName(SlaveInputView);
}

// takeTitleRow fills the TitleRowMembers base, including label_title, which retranslateUi writes.
void Ui_SlaveInputView::setupTitleRow(QWidget *page)
{
    const TitleRow t = buildTitleRow(page, {"horizontalLayout_8", "verticalLayout_12", "verticalLayout_24",
                                            MainViewSheet::BlackLine, MainViewSheet::Title});
    horizontalLayout_8 = t.row;
    verticalLayout_12 = t.left;
    verticalLayout_24 = t.right;
    takeTitleRow(*this, t);
    verticalLayout_25->addLayout(horizontalLayout_8);
}

// Fills one 36-pixel bar from left to right: the copy and 48V buttons, an expanding spacer, the
// routing tray and the two expander buttons. The spacer takes any surplus width, so the tray and
// the expander buttons stay on the right.
void Ui_SlaveInputView::setupControlBar(QWidget *page)
{
    frame = styledFrame(page, "frame", QFrame::Raised);
    frame->setMinimumSize(0, 36);
    frame->setMaximumSize(NoLimit, 36);
    horizontalLayout_2 = new QHBoxLayout(frame);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    // A spacing of 20 separates the bar's items; the margins leave 10 pixels at each end and none
    // above or below.
    horizontalLayout_2->setSpacing(20);
    horizontalLayout_2->setContentsMargins(10, 0, 10, 0);

    const QString blue = QLatin1String(InputSheet::BlueButton);
    const QString grey = QLatin1String(InputSheet::ShelfButton);
    toolButton_Copy = toolButton(frame, "toolButton_Copy", QSize(80, 30), blue);
    // Only the 48V button takes the switch sheet; the copy button uses the blue one.
    toolButton_48V = toolButton(frame, "toolButton_48V", QSize(80, 30), QLatin1String(InputSheet::Switch));
    horizontalLayout_2->addWidget(toolButton_Copy);
    horizontalLayout_2->addWidget(toolButton_48V);
    addHSpacer(horizontalLayout_2, 100, 20);

    // The routing tray is 480 wide while the bar has room; on a narrower page
    // it gives way (to its layout's minimum) before the buttons beside it
    // would be drawn over it.
    frame_2 = styledFrame(frame, "frame_2", QFrame::Raised);
    frame_2->setMaximumSize(480, 35);
    frame_2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    frame_2->setStyleSheet(QLatin1String(InputSheet::ButtonTray));
    horizontalLayout_11 = new QHBoxLayout(frame_2);
    horizontalLayout_11->setObjectName(QStringLiteral("horizontalLayout_11"));
    horizontalLayout_11->setContentsMargins(0, 0, 5, 0);
    // The pan caption and pan value sit in a row above the pan slider in this column.
    verticalLayout_11 = vbox("verticalLayout_11", 0);
    horizontalLayout_27 = hbox("horizontalLayout_27", 0);
    label_T_PAN = label(frame_2, "label_T_PAN", QSize(40, 15), QSize(150, 15), BusSheet::GreyLabel);
    label_PAN = label(frame_2, "label_PAN", QSize(40, 15), QSize(150, 15), BusSheet::GreyLabel);
    label_T_PAN->setAlignment(Qt::AlignCenter);
    label_PAN->setAlignment(Qt::AlignCenter);
    horizontalLayout_27->addWidget(label_T_PAN);
    horizontalLayout_27->addWidget(label_PAN);
    verticalLayout_11->addLayout(horizontalLayout_27);
    // The pan slider may grow from 150 to 208 wide inside the tray's 480.
    horizontalSlider_Pan = slider(frame_2, "horizontalSlider_Pan", Qt::Horizontal, 0, 200, 50, QSize(150, 0),
                                  QSize(208, NoLimit), QLatin1String(InputSheet::HorizontalFader));
    verticalLayout_11->addWidget(horizontalSlider_Pan);
    horizontalLayout_11->addLayout(verticalLayout_11);

    toolButton_L = toolButton(frame_2, "toolButton_L", QSize(75, 30), grey);
    toolButton_R = toolButton(frame_2, "toolButton_R", QSize(75, 30), grey);
    toolButton_ToPFLM_SW = toolButton(frame_2, "toolButton_ToPFLM_SW", QSize(80, 30), grey);
    // A minimum of 50, below the 75 and 80 pixel sizes, lets these buttons shrink when the tray
    // gives way.
    for (QToolButton *b : {toolButton_L, toolButton_R, toolButton_ToPFLM_SW}) {
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        b->setMinimumWidth(50);
        horizontalLayout_11->addWidget(b);
    }
    horizontalLayout_2->addWidget(frame_2);

    toolButton_ExpandA = toolButton(frame, "toolButton_ExpandA", QSize(50, 30), blue);
    toolButton_ExpandB = toolButton(frame, "toolButton_ExpandB", QSize(50, 30), blue);
    horizontalLayout_2->addWidget(toolButton_ExpandA);
    horizontalLayout_2->addWidget(toolButton_ExpandB);

    verticalLayout_25->addWidget(frame);
}

void Ui_SlaveInputView::retranslateUi(QWidget *SlaveInputView)
{
    SlaveInputView->setWindowTitle(tr("Form"));
    label_title->setText(tr("数字通道 "));
    toolButton_Copy->setText(tr("复制"));
    toolButton_48V->setText(tr("48V"));
    label_T_PAN->setText(tr("声像："));
    label_PAN->setText(tr("L = R"));
    toolButton_L->setText(tr("L"));
    toolButton_R->setText(tr("R"));
    toolButton_ToPFLM_SW->setText(tr("主机监听"));
    toolButton_ExpandA->setText(tr("扩展A"));
    toolButton_ExpandB->setText(tr("扩展B"));
    // The 50-px expander buttons are narrower than their English text.
    fitButtonText(toolButton_ExpandA);
    fitButtonText(toolButton_ExpandB);

    // retranslateStrip covers the panels of the scrolling strip; the calls above cover only the
    // title row and the control bar.
    retranslateStrip();
}
