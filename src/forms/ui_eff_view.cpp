// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define EFF_VIEW_FORM_HEADER "ui_eff_view.h"
#include EFF_VIEW_FORM_HEADER

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "fxsheets.h"
#include "inputsheets.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace InputStrips;
using namespace InputPanels;

namespace {
// Translation context for every caption of this page, including those of the shared panels
// retranslated below.
constexpr char Context[] = "EFF_View";
// Font family passed to titleLabel for the send panel's title.
constexpr char TitleFamily[] = "方正兰亭黑简体";

// Shadows QObject::tr for this file; texts are looked up under Context.
QString tr(const char *source) { return QCoreApplication::translate(Context, source); }

// Same field layout as the digital page's equaliser names, but with this page's object names, 858
// in the fourth option field, and FxSheet::Slider as the slider sheet.
const EqPanelNames eqNames = {"label_T_EQ", "label_T_HPF", "label_T_LPF", "label_T_GAIN", "label_T_FREQ", "label_T_Q",
                              "label_26", 858, 0, false, FxSheet::Slider, InputSheet::TransparentLabel, false, 15, 12,
                              false};

// Builds a send row by string-literal joining on suffix s. For example AUX_ROW("A") yields the
// names "label_T_AUXA", "label_AUXA_VOL", "toolButton_auxiliary_FaderA" and
// "horizontalSlider_AUXA_VOL_SEND", followed by the caption texts, 160 and true.
#define AUX_ROW(s)                                                                                             \
    {"label_T_AUX" s, "label_AUX" s "_VOL", "toolButton_auxiliary_Fader" s, "horizontalSlider_AUX" s "_VOL_SEND", \
     "辅助" s "：", "推子前", 160, true}
// MAIN, then AUX1..9, A, B, C.
const SendRowSpec sendRowTable[13] = {
    {"label_T_MAIN", "label_MAIN_VOL_SEND", nullptr, "horizontalSlider_MAIN_VOL_SEND", "主通道：", nullptr, 160, true},
    AUX_ROW("1"), AUX_ROW("2"), AUX_ROW("3"), AUX_ROW("4"), AUX_ROW("5"), AUX_ROW("6"),
    AUX_ROW("7"), AUX_ROW("8"), AUX_ROW("9"), AUX_ROW("A"), AUX_ROW("B"), AUX_ROW("C"),
};
#undef AUX_ROW

// The four send columns: layout, spacer width, first row and row count.
struct SendColumn {
    // Name of the member layout that setupSends creates for the column.
    const char *layout;
    // Width of the spacer at the head of the column; its height is 13.
    int spacerWidth;
    // first and count pick a run of sendRowTable rows for the column.
    int first;
    int count;
};
// The runs 0-3, 4-7, 8-11 and 12 cover all 13 table rows once. That places MAIN and AUX1..3 in the
// first column, AUX4..7 in the second, AUX8..B in the third and AUXC alone in the fourth.
const SendColumn sendColumns[4] = {
    {"verticalLayout_3", 210, 0, 4},
    {"verticalLayout_29", 211, 4, 4},
    {"verticalLayout_33", 211, 8, 4},
    {"verticalLayout_26", 208, 12, 1},
};
}  // namespace

// Width never drops below 690 and has no cap. The top bar and the body are added in that order.
void Ui_EFF_View::setupUi(QWidget *EFF_View)
{
    if (EFF_View->objectName().isEmpty())
        EFF_View->setObjectName(QStringLiteral("EFF_View"));
    EFF_View->resize(690, 338);
    EFF_View->setMinimumSize(690, 0);
    EFF_View->setMaximumSize(NoLimit, NoLimit);

    verticalLayout = new QVBoxLayout(EFF_View);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    setupTopBar(EFF_View);
    setupBody(EFF_View);

    retranslateUi(EFF_View);
    // The modulation tab is made current only after every tab exists and has its texts.
    tabWidget->setCurrentIndex(FxBlockPanel::ModTab);
    QMetaObject::connectSlotsByName(EFF_View);
}

void Ui_EFF_View::setupTopBar(QWidget *page)
{
    // Pinned at a height of 36, with a leading 100x20 spacer before the foot-switch group and the
    // three buttons.
    frame = panelFrame(page, "frame", true);
    frame->setMinimumSize(0, 36);
    frame->setMaximumSize(NoLimit, 36);
    horizontalLayout_13 = hbox("horizontalLayout_13", 20);
    horizontalLayout_13->setContentsMargins(10, 0, 10, 0);
    frame->setLayout(horizontalLayout_13);
    addHSpacer(horizontalLayout_13, 100, 20);

    horizontalLayout_12 = hbox("horizontalLayout_12", 2);
    label_FootSW = label(frame, "label_FootSW", QSize(100, 30), QSize(150, 30), FxSheet::GreyText);
    label_FootSW->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // 9 pt bold, used only by the foot-switch caption.
    QFont bold;
    bold.setPointSize(9);
    bold.setBold(true);
    bold.setWeight(75);
    label_FootSW->setFont(bold);
    label_FootSW->setAlignment(Qt::AlignCenter);
    horizontalLayout_12->addWidget(label_FootSW);
    comboBox_FootSW = new QComboBox(frame);
    comboBox_FootSW->setObjectName(QStringLiteral("comboBox_FootSW"));
    comboBox_FootSW->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    comboBox_FootSW->setMinimumSize(70, 30);
    comboBox_FootSW->setMaximumSize(90, 30);
    horizontalLayout_12->addWidget(comboBox_FootSW);
    horizontalLayout_13->addLayout(horizontalLayout_12);

    const QString blue = QLatin1String(InputSheet::BlueButton);
    toolButton_ExpandA = toolButton(frame, "toolButton_ExpandA", QSize(80, 30), blue);
    horizontalLayout_13->addWidget(toolButton_ExpandA);
    toolButton_ExpandB = toolButton(frame, "toolButton_ExpandB", QSize(80, 30), blue);
    horizontalLayout_13->addWidget(toolButton_ExpandB);
    toolButton_Save = toolButton(frame, "toolButton_Save", QSize(100, 30), blue);
    horizontalLayout_13->addWidget(toolButton_Save);
    verticalLayout->addWidget(frame);
}

void Ui_EFF_View::setupBody(QWidget *page)
{
    // Unlike the digital page, this body is built by hand: a 92 px navigation column with three
    // section buttons 15 px apart, then the scroll area, side by side in horizontalLayout.
    frame_2 = panelFrame(page, "frame_2", true);
    horizontalLayout = hbox("horizontalLayout", 0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    frame_2->setLayout(horizontalLayout);

    frame_4 = panelFrame(frame_2, "frame_4", true);
    frame_4->setMinimumSize(92, 0);
    frame_4->setMaximumSize(92, NoLimit);
    frame_4->setStyleSheet(InputSheet::navigationColumn("frame_4"));
    verticalLayout_21 = vbox("verticalLayout_21", 15);
    verticalLayout_21->setContentsMargins(2, 2, 0, 2);
    frame_4->setLayout(verticalLayout_21);
    pushButton_EQ = sectionButton(frame_4, "pushButton_EQ");
    pushButton_send = sectionButton(frame_4, "pushButton_send");
    pushButton_Fx = sectionButton(frame_4, "pushButton_Fx");
    for (QPushButton *b : {pushButton_EQ, pushButton_send, pushButton_Fx})
        verticalLayout_21->addWidget(b);
    horizontalLayout->addWidget(frame_4);

    scrollArea = new QScrollArea(frame_2);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setStyleSheet(QLatin1String(InputSheet::GreyLabelText));
    scrollArea->setWidgetResizable(true);
    // Created without a parent and handed to the scroll area by setWidget below.
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(0, 0, 2742, 294);
    scrollAreaWidgetContents->setStyleSheet(QLatin1String(InputSheet::BlackCanvas));
    scrollArea->setWidget(scrollAreaWidgetContents);  // placed first: its children are styled once, where they stay
    horizontalLayout_24 = new QHBoxLayout(scrollAreaWidgetContents);
    horizontalLayout_24->setObjectName(QStringLiteral("horizontalLayout_24"));
    horizontalLayout_24->setSpacing(2);
    horizontalLayout_24->setContentsMargins(2, 2, 2, 2);

    // Captions come from the built panel's fields: the two cut captions, the shared gain,
    // frequency and Q captions, and the number label of band 4.
    eqPanel = buildEqPanel(scrollAreaWidgetContents, eqNames);
    takeBandMembers(*this, eqPanel);
    label_T_EQ = eqPanel.title;
    label_T_HPF = eqPanel.cut[0].caption;
    label_T_LPF = eqPanel.cut[1].caption;
    label_T_GAIN = eqPanel.gainCaption;
    label_T_FREQ = eqPanel.freqCaption;
    label_T_Q = eqPanel.qCaption;
    label_26 = eqPanel.bands[4].number;
    // Added only after takeBandMembers has run.
    horizontalLayout_24->addWidget(frame_EQ);

    // setupSends creates frame_send, so it must run before the frame is added.
    setupSends();
    horizontalLayout_24->addWidget(frame_send);

    // The effects block uses the console name set; takeFxMembers copies its widgets out before
    // frame_limiter is added to the strip.
    fxPanel = FxBlockPanel::build(scrollAreaWidgetContents, FxBlockPanel::consoleNames());
    takeFxMembers();
    horizontalLayout_24->addWidget(frame_limiter);

    horizontalLayout->addWidget(scrollArea);
    verticalLayout->addWidget(frame_2);
}

// frame_send stacks a title and a row of four send columns. Every row built here is kept in
// sendRows so retranslateUi can reach it by table index.
void Ui_EFF_View::setupSends()
{
    frame_send = panelFrame(scrollAreaWidgetContents, "frame_send", false);
    frame_send->setMinimumSize(896, 0);
    frame_send->setMaximumSize(468, NoLimit);
    frame_send->setStyleSheet(InputSheet::sectionPanel("frame_send"));
    verticalLayout_2 = new QVBoxLayout(frame_send);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    label_T_SEND = titleLabel(frame_send, "label_T_SEND", QSize(0, 30), QSize(700, 30), TitleFamily,
                              InputSheet::BorderlessLabel);
    verticalLayout_2->addWidget(label_T_SEND);
    addVSpacer(verticalLayout_2, 0, 0);

    horizontalLayout_15 = hbox("horizontalLayout_15");
    // Pointers to the four column members, in sendColumns order, so the loop stores each new
    // column into its member.
    QVBoxLayout **columns[4] = {&verticalLayout_3, &verticalLayout_29, &verticalLayout_33, &verticalLayout_26};
    // Starts from {true} with the rest at defaults, then widens the read-out and slider minimums
    // and uses the effects slider sheet.
    SendRowLook look = {true};
    look.readoutMin = QSize(50, 20);
    look.sliderMin = QSize(100, 20);
    look.sliderSheet = FxSheet::Slider;
    for (int c = 0; c < 4; ++c) {
        const SendColumn &col = sendColumns[c];
        QVBoxLayout *column = vbox(col.layout);
        *columns[c] = column;
        // The head spacer's width differs per column as sendColumns lists it.
        addVSpacer(column, col.spacerWidth, 13);
        for (int r = col.first; r < col.first + col.count; ++r) {
            // sendRows[r] is built from sendRowTable[r], so index 0 is MAIN and 1..12 are
            // AUX1..AUXC.
            sendRows[r] = buildSendRow(frame_send, look, sendRowTable[r]);
            column->addLayout(sendRows[r].layout);
        }
        horizontalLayout_15->addLayout(column);
    }
    verticalLayout_2->addLayout(horizontalLayout_15);

    // MAIN stays in its own members and is not part of the aux panel.
    label_T_MAIN = sendRows[0].caption;
    label_MAIN_VOL_SEND = sendRows[0].readout;
    horizontalSlider_MAIN_VOL_SEND = sendRows[0].slider;
    // A panel assembled by hand so takeAuxMembers can fill the AUX members the same way the shared
    // send panel does.
    SendPanel aux;
    aux.frame = frame_send;
    aux.title = label_T_SEND;
    // Shift by one: aux.rows[0] is sendRows[1] (AUX1) and aux.rows[11] is sendRows[12] (AUXC).
    for (int r = 0; r < 12; ++r)
        aux.rows[r] = sendRows[r + 1];
    takeAuxMembers(*this, aux);
}

void Ui_EFF_View::takeFxMembers()
{
    // Copies widgets out of the built effects panel into this form's named members.
    const FxBlockPanel::Panel &p = fxPanel;
    frame_limiter = p.frame;
    tabWidget = p.tabWidget;
    // Tab members map to panel tabs by kind rather than position: tab_2 holds distortion, tab
    // holds wah, tab_3 pitch, tab_4 delay and reverb, tab_5 modulation.
    tab_2 = p.tabs[FxBlockPanel::DistortionTab];
    tab = p.tabs[FxBlockPanel::WahTab];
    tab_3 = p.tabs[FxBlockPanel::PitchTab];
    tab_4 = p.tabs[FxBlockPanel::DelayReverbTab];
    tab_5 = p.tabs[FxBlockPanel::ModTab];
    label_FxMode_T = p.label_FxMode_T;
    toolButton_LoadMode = p.presetButton;
    toolButton_WahWah_SW = p.blockSwitch[FxParams::Wah];
    toolButton_Distortion_SW = p.blockSwitch[FxParams::Distortion];
    toolButton_Pitch_SW = p.blockSwitch[FxParams::Pitch];
    toolButton_Reverb_SW = p.blockSwitch[FxParams::DelayReverb];
    toolButton_Mode_SW = p.blockSwitch[FxParams::Mod];
    comboBox_Reverb = p.comboReverb;
    comboBox_Mode = p.comboMode;
    // Pointers to the seven distortion members, in the same order as p.distortionTypes.
    QRadioButton **distortion[7] = {&radioButton_Raw,    &radioButton_Hyperbolic, &radioButton_Tubel1,
                                    &radioButton_Tubel2, &radioButton_Tubel3,     &radioButton_Parabolic1,
                                    &radioButton_Parabolic2};
    for (int t = 0; t < 7; ++t)
        *distortion[t] = p.distortionTypes[t];
    radioButton_LPF = p.wahTypes[0];
    radioButton_BPF = p.wahTypes[1];
    // The rows follow the parameter table, as the member list does.
    int i = 0;
// Each expansion takes the slider and read-out of row i and advances i. EFF_VIEW_PARAM_WIDGETS
// must therefore list its pairs in the same order as p.rows, or members pick up another row's
// widgets.
#define EFF_VIEW_TAKE(S, V) \
    S = p.rows[i].slider;     \
    V = p.rows[i].readout;    \
    ++i;
    EFF_VIEW_PARAM_WIDGETS(EFF_VIEW_TAKE)
#undef EFF_VIEW_TAKE
}

// The section, send and effects captions are set here, while the shared equaliser and effects
// panels retranslate themselves under Context.
void Ui_EFF_View::retranslateUi(QWidget *EFF_View)
{
    EFF_View->setWindowTitle(tr("Form"));
    label_FootSW->setText(tr("脚踏开关："));
    toolButton_ExpandA->setText(tr("扩展A"));
    toolButton_ExpandB->setText(tr("扩展B"));
    toolButton_Save->setText(tr("FxSave"));
    pushButton_EQ->setText(tr("均衡器"));
    pushButton_send->setText(tr("音量发送"));
    pushButton_Fx->setText(tr("效果参数"));
    retranslateEqPanel(eqPanel, Context);
    label_T_SEND->setText(tr("音量派送"));
    for (const SendRow &row : sendRows) {
        // The pointer difference gives the row's index in sendRows, which is also its index in
        // sendRowTable, so each row is retranslated with its own spec.
        const int r = int(&row - sendRows);
        retranslateSendRow(row, sendRowTable[r], Context);
    }
    // The effects panel retranslates its own tabs and captions.
    FxBlockPanel::retranslate(fxPanel, Context);
}
