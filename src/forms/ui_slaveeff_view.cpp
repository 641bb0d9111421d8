// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define SLAVE_EFF_VIEW_FORM_HEADER "ui_slaveeff_view.h"
#include SLAVE_EFF_VIEW_FORM_HEADER

#include "dcombobox.h"
#include "dslider.h"
#include "fxsheets.h"
#include "inputsheets.h"

#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace InputStrips;
using namespace InputPanels;

namespace {
// Translation context used by tr below and handed to retranslateEqPanel, retranslateSendRow and
// FxBlockPanel::retranslate, so every string of this form, including those the shared builders
// set, is looked up under one context.
constexpr char Context[] = "SlaveEFF_View";
constexpr char TitleFamily[] = "方正兰亭黑简体";
// Count of preset entries: setupUi adds this many empty items to comboBox_UserMode and
// retranslateUi names the same indexes, so setItemText never addresses an item that does not
// exist.
constexpr int UserPresetCount = 20;

QString tr(const char *source) { return QCoreApplication::translate(Context, source); }

const EqPanelNames eqNames = {"label_T_EQ", "label_T_HPF", "label_T_LPF", "label_T_GAIN", "label_T_FREQ", "label_T_Q",
                              "label_26", 858, 0, false, FxSheet::Slider, InputSheet::TransparentLabel, false, 15, 12,
                              false};

// Pastes n into every object name and into the caption: OUT_ROW(3) yields label_OUT_3,
// label_OUT_VOL_3 and horizontalSlider_OUT_VOL_3, the names connectSlotsByName will see.
#define OUT_ROW(n) {"label_OUT_" #n, "label_OUT_VOL_" #n, nullptr, "horizontalSlider_OUT_VOL_" #n, "输出" #n "：", nullptr, 160, true}
// setupSends builds row r from entry r and retranslateUi re-reads the same entry, so entries 0 to
// 3 fill the left column and entries 4 to 7 the right.
const SendRowSpec sendRowTable[Ui_SlaveEFF_View::SendCount] = {
    OUT_ROW(1), OUT_ROW(2), OUT_ROW(3), OUT_ROW(4), OUT_ROW(5), OUT_ROW(6), OUT_ROW(7), OUT_ROW(8),
};
#undef OUT_ROW

constexpr char TitleRuleSheet[] = "color: rgb(0, 0, 0);";
constexpr char TitleSheet[] = "color: rgb(255, 255, 255);border:0px;";
}  // namespace

// Builds a new Names value on each call. The last name matches the member comboBox_UserMode, which
// setupUi fills from fxPanel.presetCombo.
FxBlockPanel::Names Ui_SlaveEFF_View::fxNames()
{
    return {"layoutWidget3", QRect(40, 10, 224, 32), "layoutWidget4",
            {"layoutWidget", "layoutWidget1", "layoutWidget2"}, nullptr, "comboBox_UserMode"};
}

// Builds from top to bottom. The outer layout comes first because setupTitle adds to it, then the
// scroll strip, whose row takes the EQ, send and effect panels in that left-to-right order.
// retranslateUi runs only once every widget it writes exists, and connectSlotsByName runs last so
// that it sees every named child.
void Ui_SlaveEFF_View::setupUi(QWidget *SlaveEFF_View)
{
    if (SlaveEFF_View->objectName().isEmpty())
        SlaveEFF_View->setObjectName(QStringLiteral("SlaveEFF_View"));
    // Height is pinned at 380 by the equal minimum and maximum; width may range from 690 upward
    // with no limit.
    SlaveEFF_View->resize(893, 380);
    SlaveEFF_View->setMinimumSize(690, 380);
    SlaveEFF_View->setMaximumSize(NoLimit, 380);

    verticalLayout_3 = new QVBoxLayout(SlaveEFF_View);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(2);
    verticalLayout_3->setContentsMargins(5, 5, 5, 2);

    setupTitle(SlaveEFF_View);

    scrollArea = new QScrollArea(SlaveEFF_View);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setMinimumHeight(295);
    scrollArea->setMaximumHeight(295);
    scrollArea->setStyleSheet(QLatin1String(InputSheet::GreyLabelText));
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    // The starting width equals the row's total: panels of 858 + 442 + 980 = 2280, plus two
    // spacings of 2 and a margin of 2 on each side, gives 2288. widgetResizable then lets the
    // scroll area size the widget.
    scrollAreaWidgetContents->setGeometry(0, 0, 2288, 276);
    scrollAreaWidgetContents->setMinimumHeight(275);
    scrollAreaWidgetContents->setStyleSheet(QLatin1String(InputSheet::BlackCanvas));
    scrollArea->setWidget(scrollAreaWidgetContents);  // placed first: its children are styled once, where they stay
    horizontalLayout_24 = new QHBoxLayout(scrollAreaWidgetContents);
    horizontalLayout_24->setObjectName(QStringLiteral("horizontalLayout_24"));
    horizontalLayout_24->setSpacing(2);
    horizontalLayout_24->setContentsMargins(2, 2, 2, 2);

    eqPanel = buildEqPanel(scrollAreaWidgetContents, eqNames);
    // frame_EQ is not declared by this class but comes from the EqBandMembers base, which is
    // filled here from eqPanel, so frame_EQ is only usable after this call.
    takeBandMembers(*this, eqPanel);
    frame_EQ->setFixedSize(858, 275);
    label_T_EQ = eqPanel.title;
    label_T_HPF = eqPanel.cut[0].caption;
    label_T_LPF = eqPanel.cut[1].caption;
    label_T_GAIN = eqPanel.gainCaption;
    label_T_FREQ = eqPanel.freqCaption;
    label_T_Q = eqPanel.qCaption;
    // label_26 is the number label of band index 4, so the panel needs at least five bands.
    label_26 = eqPanel.bands[4].number;
    horizontalLayout_24->addWidget(frame_EQ);

    setupSends();
    horizontalLayout_24->addWidget(frame_send);

    fxPanel = FxBlockPanel::build(scrollAreaWidgetContents, fxNames());
    frame_limiter = fxPanel.frame;
    frame_limiter->setFixedSize(980, 275);
    tabWidget = fxPanel.tabWidget;
    comboBox_UserMode = fxPanel.presetCombo;
    // Size and 8-point font are set after the build, so they win over any the builder chose.
    comboBox_UserMode->setFixedSize(100, 30);
    comboBox_UserMode->setFocusPolicy(Qt::StrongFocus);
    QFont small;
    small.setPointSize(8);
    comboBox_UserMode->setFont(small);
    // Items are added with empty text; retranslateUi gives them their names.
    for (int i = 0; i < UserPresetCount; ++i)
        comboBox_UserMode->addItem(QString());
    comboBox_Reverb = fxPanel.comboReverb;
    comboBox_Mode = fxPanel.comboMode;
    horizontalLayout_24->addWidget(frame_limiter);

    verticalLayout_3->addWidget(scrollArea);

    retranslateUi(SlaveEFF_View);
    tabWidget->setCurrentIndex(FxBlockPanel::ModTab);
    QMetaObject::connectSlotsByName(SlaveEFF_View);
}

void Ui_SlaveEFF_View::setupTitle(QWidget *page)
{
    const TitleRow t = buildTitleRow(page, {"horizontalLayout", "verticalLayout", "verticalLayout_2",
                                            TitleRuleSheet, TitleSheet});
    horizontalLayout = t.row;
    label_title = t.title;
    verticalLayout_3->addLayout(horizontalLayout);

    frame = panelFrame(page, "frame", true);
    frame->setMinimumHeight(36);
    frame->setMaximumHeight(36);
    horizontalLayout_25 = hbox("horizontalLayout_25", 10);
    horizontalLayout_25->setContentsMargins(10, 0, 10, 0);
    frame->setLayout(horizontalLayout_25);
    addHSpacer(horizontalLayout_25, 100, 20);
    const QString blue = QLatin1String(InputSheet::BlueButton);
    toolButton_ToPFLS_SW = toolButton(frame, "toolButton_ToPFLS_SW", QSize(75, 30), blue);
    toolButton_ToPFLS_SW->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    toolButton_Expand = toolButton(frame, "toolButton_Expand", QSize(80, 30), blue);
    toolButton_Save = toolButton(frame, "toolButton_Save", QSize(80, 30), blue);
    for (QToolButton *b : {toolButton_ToPFLS_SW, toolButton_Expand, toolButton_Save})
        horizontalLayout_25->addWidget(b);
    verticalLayout_3->addWidget(frame);
}

void Ui_SlaveEFF_View::setupSends()
{
    frame_send = panelFrame(scrollAreaWidgetContents, "frame_send", false);
    frame_send->setFixedSize(442, 275);
    frame_send->setStyleSheet(InputSheet::sectionPanel("frame_send"));
    verticalLayout_15 = new QVBoxLayout(frame_send);
    verticalLayout_15->setObjectName(QStringLiteral("verticalLayout_15"));
    verticalLayout_15->setContentsMargins(5, 5, 5, 5);
    label_T_SEND = titleLabel(frame_send, "label_T_SEND", QSize(0, 30), QSize(700, 30), TitleFamily,
                              InputSheet::BorderlessLabel);
    verticalLayout_15->addWidget(label_T_SEND);
    addVSpacer(verticalLayout_15, 20, 8);

    horizontalLayout_38 = hbox("horizontalLayout_38", 5);
    // {true} sets only the first member; the rest keep their defaults until the lines below set
    // the readout size, slider size and slider sheet.
    SendRowLook look = {true};
    look.readoutMin = QSize(50, 20);
    look.sliderMin = QSize(100, 20);
    look.sliderSheet = FxSheet::Slider;
    // Pointers to the two column members let the loop store each new layout under its own member
    // name.
    QVBoxLayout **columns[2] = {&verticalLayout_36, &verticalLayout_41};
    const char *columnNames[2] = {"verticalLayout_36", "verticalLayout_41"};
    for (int c = 0; c < 2; ++c) {
        QVBoxLayout *column = vbox(columnNames[c]);
        column->setContentsMargins(0, 0, 0, 0);
        *columns[c] = column;
        // Four rows per column: c = 0 gives rows 0 to 3 and c = 1 gives rows 4 to 7, together
        // SendCount.
        for (int r = 4 * c; r < 4 * c + 4; ++r) {
            sendRows[r] = buildSendRow(frame_send, look, sendRowTable[r]);
            sendRows[r].slider->setRange(0, 250);
            sendRows[r].slider->setFocusPolicy(Qt::WheelFocus);
            column->addLayout(sendRows[r].layout);
        }
        horizontalLayout_38->addLayout(column);
    }
    verticalLayout_15->addLayout(horizontalLayout_38);
}

void Ui_SlaveEFF_View::retranslateUi(QWidget *SlaveEFF_View)
{
    SlaveEFF_View->setWindowTitle(tr("Form"));
    label_title->setText(tr("效果通道"));
    toolButton_ToPFLS_SW->setText(tr("从机监听"));
    toolButton_Expand->setText(tr("扩展"));
    toolButton_Save->setText(tr("FxSave"));
    retranslateEqPanel(eqPanel, Context);
    label_T_SEND->setText(tr("音量派送"));
    // Each row's readout is reset to the same fixed text after its captions are retranslated.
    for (int r = 0; r < SendCount; ++r) {
        retranslateSendRow(sendRows[r], sendRowTable[r], Context);
        sendRows[r].readout->setText(tr("100Hz"));
    }
    FxBlockPanel::retranslate(fxPanel, Context);
    // Index i is shown as i + 1: item 0 reads User-1 and item 19 reads User-20. These texts do not
    // go through tr.
    for (int i = 0; i < UserPresetCount; ++i)
        comboBox_UserMode->setItemText(i, QStringLiteral("User-%1").arg(i + 1));
}
