// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define MAINVIEW_FORM_HEADER "ui_mainview.h"
#include MAINVIEW_FORM_HEADER

#include "chartview.h"
#include "dcombobox.h"
#include "dslider.h"
#include "mainviewsheets.h"
#include "vumeter2.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr char Context[] = "MainView";
constexpr int NoLimit = 16777215;

QString tr(const char *source) { return QCoreApplication::translate(Context, source); }

// ---- Tables of names -------------------------------------------------------

struct MeterColumnNames {
    const char *column;
    const char *top;
    const char *meter;
    const char *bottom;
};

struct StripNames {
    const char *frame;
    const char *frameSheet;
    int spacerHeight;
    const char *combo;
    int comboRows;
    const char *enter;
    const char *mute;
    const char *pfl;
    const char *readout;
    const char *fader;
    MeterColumnNames columns[2];
};

const StripNames InputStrip = {"frame", MainViewSheet::InputStripFrame, 17, "comboBox_INCH", 18,
                               "toolButton_Input_enter", "toolButton_Mute_Input", "toolButton_PFL_Input",
                               "label_Input_Vol", "horizontalSlider_Input",
                               {{"gridWidget_54", "widget_157", "vumeter_in_L", "widget_159"},
                                {"gridWidget_55", "widget_160", "vumeter_in_R", "widget_162"}}};

const StripNames OutputStrip = {"frame_3", MainViewSheet::StripPanel, 20, "comboBox_OUTCH", 13,
                                "toolButton_Output_enter", "toolButton_Mute_Output", "toolButton_PFL_Output",
                                "label_Output_Vol", "horizontalSlider_Output",
                                {{"gridWidget_56", "widget_163", "vumeter_out_L", "widget_165"},
                                 {"gridWidget_57", "widget_166", "vumeter_out_R", "widget_168"}}};

struct BarSpec {
    const char *name;
    int maxHeight;
    int minimum;
    int maximum;
    const char *sheet;
};

struct LedColumnNames {
    const char *column;
    BarSpec bars[3];  // top to bottom
};

const LedColumnNames LedColumns[2] = {
    {"progressBar_L",
     {{"progressBar_L3", 40, 120, 127, MainViewSheet::LedRed},
      {"progressBar_L2", 110, 90, 120, MainViewSheet::LedYellow},
      {"progressBar_L1", 220, 0, 90, MainViewSheet::LedGreen}}},
    {"progressBar_R",
     {{"progressBar_R3", 40, 120, 127, MainViewSheet::LedRed},
      {"progressBar_R2", 110, 90, 120, MainViewSheet::LedYellow},
      {"progressBar_R1", 220, 0, 90, MainViewSheet::LedGreen}}},
};

// ---- Builders --------------------------------------------------------------

struct StripWidgets {
    QFrame *frame;
    DComboBox *combo;
    QToolButton *enter, *mute, *pfl;
    QLabel *readout;
    DSlider *fader;
    QWidget *column[2];
    QWidget *top[2];
    Vumeter2 *meter[2];
    QWidget *bottom[2];
};

template <class T>
T *named(T *object, const char *name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

QToolButton *stripButton(QWidget *parent, const char *name, const char *sheet)
{
    auto *button = named(new QToolButton(parent), name);
    button->setFixedSize(60, 25);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setStyleSheet(QString::fromUtf8(sheet));
    return button;
}

StripWidgets buildStrip(QWidget *parent, const StripNames &n)
{
    StripWidgets s{};
    s.frame = named(new QFrame(parent), n.frame);
    s.frame->setFrameShape(QFrame::StyledPanel);
    s.frame->setFrameShadow(QFrame::Raised);
    s.frame->setFixedWidth(90);
    s.frame->setMaximumHeight(380);
    s.frame->setStyleSheet(QString::fromUtf8(n.frameSheet));
    auto *outer = new QVBoxLayout(s.frame);
    outer->setObjectName(QStringLiteral("verticalLayout_%1").arg(QString::fromLatin1(n.frame)));
    outer->setContentsMargins(4, 3, 4, 2);

    s.combo = named(new DComboBox(s.frame), n.combo);
    s.combo->setFixedSize(80, 30);
    QFont comboFont;
    comboFont.setPointSize(10);
    s.combo->setFont(comboFont);
    s.combo->setFocusPolicy(Qt::StrongFocus);
    s.combo->setStyleSheet(QString::fromUtf8(MainViewSheet::ItemChooser));
    for (int row = 0; row < n.comboRows; ++row)
        s.combo->addItem(QString());
    outer->addWidget(s.combo);

    auto *body = new QHBoxLayout();
    body->setObjectName(QStringLiteral("horizontalLayout_%1").arg(QString::fromLatin1(n.frame)));
    body->addItem(new QSpacerItem(9, n.spacerHeight, QSizePolicy::Minimum, QSizePolicy::Minimum));
    auto *column = new QVBoxLayout();
    column->setObjectName(QStringLiteral("verticalLayout_column_%1").arg(QString::fromLatin1(n.frame)));
    column->setSpacing(2);
    s.enter = stripButton(s.frame, n.enter, MainViewSheet::EnterButton);
    s.mute = stripButton(s.frame, n.mute, MainViewSheet::StripMute);
    s.pfl = stripButton(s.frame, n.pfl, MainViewSheet::StripPfl);
    column->addWidget(s.enter);
    column->addWidget(s.mute);
    column->addWidget(s.pfl);

    s.readout = named(new QLabel(s.frame), n.readout);
    s.readout->setFixedSize(60, 20);
    s.readout->setAlignment(Qt::AlignCenter);
    s.readout->setStyleSheet(QString::fromUtf8(MainViewSheet::LevelReadout));
    column->addWidget(s.readout);

    auto *faderGrid = new QGridLayout();
    faderGrid->setObjectName(QStringLiteral("gridLayout_%1").arg(QString::fromLatin1(n.frame)));
    faderGrid->setSpacing(0);
    faderGrid->setContentsMargins(-1, -1, 0, -1);
    s.fader = named(new DSlider(s.frame), n.fader);
    s.fader->setOrientation(Qt::Vertical);
    s.fader->setRange(0, 250);
    s.fader->setValue(50);
    s.fader->setTickPosition(QSlider::TicksBothSides);
    s.fader->setFocusPolicy(Qt::WheelFocus);
    s.fader->setFixedWidth(60);
    s.fader->setMinimumHeight(100);
    s.fader->setMaximumHeight(296);
    s.fader->setSizeIncrement(20, 0);
    s.fader->setStyleSheet(QString::fromUtf8(MainViewSheet::StripFader));
    faderGrid->addWidget(s.fader, 0, 0);

    for (int side = 0; side < 2; ++side) {
        const MeterColumnNames &c = n.columns[side];
        QWidget *holder = named(new QWidget(s.frame), c.column);
        holder->setMaximumWidth(7);
        holder->setMinimumHeight(100);
        holder->setMaximumHeight(296);
        auto *grid = new QGridLayout(holder);
        grid->setObjectName(QStringLiteral("gridLayout_%1").arg(QString::fromLatin1(c.column)));
        grid->setSpacing(0);
        grid->setContentsMargins(1, 1, 1, 1);
        s.column[side] = holder;
        s.top[side] = named(new QWidget(holder), c.top);
        s.meter[side] = named(new Vumeter2(holder), c.meter);
        s.meter[side]->setMinimumSize(0, 0);
        s.meter[side]->setMaximumSize(NoLimit, NoLimit);
        s.bottom[side] = named(new QWidget(holder), c.bottom);
        grid->addWidget(s.top[side], 0, 0);
        grid->addWidget(s.meter[side], 1, 0);
        grid->addWidget(s.bottom[side], 2, 0);
        grid->setRowStretch(0, 4);
        grid->setRowStretch(1, 7);
        grid->setRowStretch(2, 3);
        faderGrid->addWidget(holder, 0, 1 + side);
    }
    column->addLayout(faderGrid);
    body->addLayout(column);
    body->addItem(new QSpacerItem(9, n.spacerHeight, QSizePolicy::Minimum, QSizePolicy::Minimum));
    outer->addLayout(body);
    return s;
}

QFrame *buildLedColumn(QWidget *parent, const LedColumnNames &n, QProgressBar *bars[3])
{
    QFrame *column = named(new QFrame(parent), n.column);
    column->setFrameShape(QFrame::NoFrame);
    column->setFrameShadow(QFrame::Raised);
    column->setFixedWidth(17);
    column->setMaximumHeight(372);
    column->setStyleSheet(QString::fromUtf8(MainViewSheet::Borderless));
    auto *layout = new QVBoxLayout(column);
    layout->setObjectName(QStringLiteral("verticalLayout_%1").arg(QString::fromLatin1(n.column)));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 3; ++i) {
        const BarSpec &b = n.bars[i];
        QProgressBar *bar = named(new QProgressBar(column), b.name);
        bar->setFixedWidth(15);
        bar->setMinimumHeight(0);
        bar->setMaximumHeight(b.maxHeight);
        bar->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
        bar->setRange(b.minimum, b.maximum);
        bar->setValue(b.minimum);
        bar->setOrientation(Qt::Vertical);
        bar->setAlignment(Qt::AlignCenter);
        bar->setTextVisible(true);
        bar->setInvertedAppearance(false);
        bar->setTextDirection(QProgressBar::BottomToTop);
        bar->setStyleSheet(QString::fromUtf8(b.sheet));
        layout->addWidget(bar);
        bars[i] = bar;
    }
    return column;
}

QFrame *blackLine(QWidget *parent, const char *name)
{
    QFrame *line = named(new QFrame(parent), name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(3);
    line->setMidLineWidth(3);
    line->setFixedHeight(3);
    line->setMaximumWidth(NoLimit);
    line->setStyleSheet(QString::fromUtf8(MainViewSheet::BlackLine));
    return line;
}

QToolButton *chartButton(QWidget *parent, const char *name)
{
    QToolButton *button = named(new QToolButton(parent), name);
    QFont font;
    font.setPointSize(11);
    font.setWeight(75);
    button->setFont(font);
    button->setStyleSheet(QString::fromUtf8(MainViewSheet::ChartButton));
    return button;
}

QVBoxLayout *underSpacer(QToolButton *button, const char *name)
{
    auto *column = new QVBoxLayout();
    column->setObjectName(QString::fromLatin1(name));
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    column->addWidget(button);
    return column;
}

}  // namespace

void Ui_MainView::setupUi(QWidget *MainView)
{
    if (MainView->objectName().isEmpty())
        MainView->setObjectName(QStringLiteral("MainView"));
    MainView->resize(958, 656);
    MainView->setStyleSheet(QString::fromUtf8(MainViewSheet::Page));
    verticalLayout = new QVBoxLayout(MainView);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(2);
    verticalLayout->setContentsMargins(5, 5, 5, 5);

    // ---- Chart with its corner buttons
    widget_EQ_Frame = named(new QWidget(MainView), "widget_EQ_Frame");
    widget_EQ_Frame->setMinimumHeight(200);
    widget_EQ_Frame->setStyleSheet(QString::fromUtf8(MainViewSheet::ChartFrame));
    horizontalLayout_EQ = new QHBoxLayout(widget_EQ_Frame);
    horizontalLayout_EQ->setObjectName(QStringLiteral("horizontalLayout_EQ"));
    horizontalLayout_EQ->setSpacing(2);
    widget_EQ_View = named(new Chartview(widget_EQ_Frame), "widget_EQ_View");
    widget_EQ_View->setMinimumSize(0, 0);
    widget_EQ_View->setMaximumSize(NoLimit, NoLimit);
    widget_EQ_View->setSizeIncrement(0, 300);
    widget_EQ_View->setStyleSheet(QString::fromUtf8(MainViewSheet::ChartBackground));
    horizontalLayout_EQ_View = new QHBoxLayout(widget_EQ_View);
    horizontalLayout_EQ_View->setObjectName(QStringLiteral("horizontalLayout_EQ_View"));
    horizontalLayout_EQ_View->setContentsMargins(-1, -1, 20, 25);
    horizontalLayout_EQ_View->addItem(new QSpacerItem(840, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    toolButton_RTA = chartButton(widget_EQ_View, "toolButton_RTA");
    toolButton_RTA->setFixedSize(50, 25);
    toolButton_RTA->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    horizontalLayout_EQ_View->addLayout(underSpacer(toolButton_RTA, "verticalLayout_RTA"));
    toolButton_Reset = chartButton(widget_EQ_View, "toolButton_Reset");
    toolButton_Reset->setMinimumSize(50, 25);
    toolButton_Reset->setMaximumSize(70, 25);
    toolButton_Reset->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    horizontalLayout_EQ_View->addLayout(underSpacer(toolButton_Reset, "verticalLayout_Reset"));
    horizontalLayout_EQ->addWidget(widget_EQ_View);
    verticalLayout->addWidget(widget_EQ_Frame);

    // ---- Strip row
    horizontalLayout_strips = new QHBoxLayout();
    horizontalLayout_strips->setObjectName(QStringLiteral("horizontalLayout_strips"));
    horizontalLayout_strips->setSpacing(2);
    horizontalLayout_strips->setSizeConstraint(QLayout::SetFixedSize);

    const StripWidgets in = buildStrip(MainView, InputStrip);
    frame = in.frame;
    comboBox_INCH = in.combo;
    toolButton_Input_enter = in.enter;
    toolButton_Mute_Input = in.mute;
    toolButton_PFL_Input = in.pfl;
    label_Input_Vol = in.readout;
    horizontalSlider_Input = in.fader;
    gridWidget_54 = in.column[0];
    widget_157 = in.top[0];
    vumeter_in_L = in.meter[0];
    widget_159 = in.bottom[0];
    gridWidget_55 = in.column[1];
    widget_160 = in.top[1];
    vumeter_in_R = in.meter[1];
    widget_162 = in.bottom[1];
    horizontalLayout_strips->addWidget(frame);

    // Centre panel: title bar above the page host.
    widget_view = named(new QWidget(MainView), "widget_view");
    widget_view->setMinimumWidth(690);
    widget_view->setMaximumHeight(380);
    widget_view->setStyleSheet(QString::fromUtf8(MainViewSheet::CentrePanel));
    verticalLayout_view = new QVBoxLayout(widget_view);
    verticalLayout_view->setObjectName(QStringLiteral("verticalLayout_view"));
    verticalLayout_view->setSpacing(0);
    verticalLayout_view->setContentsMargins(0, 0, 0, 0);

    widget = named(new QWidget(widget_view), "widget");
    widget->setMinimumHeight(30);
    widget->setMaximumHeight(36);
    horizontalLayout_title = new QHBoxLayout(widget);
    horizontalLayout_title->setObjectName(QStringLiteral("horizontalLayout_title"));
    horizontalLayout_title->setSpacing(10);
    horizontalLayout_title->setContentsMargins(0, 3, 0, 3);
    auto *linesLeft = new QVBoxLayout();
    linesLeft->setObjectName(QStringLiteral("verticalLayout_lines_left"));
    linesLeft->setSpacing(10);
    line_9 = blackLine(widget, "line_9");
    line_10 = blackLine(widget, "line_10");
    line_11 = blackLine(widget, "line_11");
    linesLeft->addWidget(line_9);
    linesLeft->addWidget(line_10);
    linesLeft->addWidget(line_11);
    horizontalLayout_title->addLayout(linesLeft);
    pushButton_home = named(new QPushButton(widget), "pushButton_home");
    pushButton_home->setMinimumHeight(30);
    pushButton_home->setMaximumSize(30, 30);
    pushButton_home->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    pushButton_home->setIconSize(QSize(30, 30));
    pushButton_home->setStyleSheet(QString::fromUtf8(MainViewSheet::HomeButton));
    horizontalLayout_title->addWidget(pushButton_home);
    label_title = named(new QLabel(widget), "label_title");
    label_title->setFixedSize(150, 30);
    QFont titleFont;
    titleFont.setFamily(QString::fromUtf8("方正兰亭黑简体"));
    titleFont.setPointSize(12);
    titleFont.setWeight(75);
    label_title->setFont(titleFont);
    label_title->setAlignment(Qt::AlignCenter);
    label_title->setStyleSheet(QString::fromUtf8(MainViewSheet::Title));
    horizontalLayout_title->addWidget(label_title);
    auto *linesRight = new QVBoxLayout();
    linesRight->setObjectName(QStringLiteral("verticalLayout_lines_right"));
    linesRight->setSpacing(10);
    line_12 = blackLine(widget, "line_12");
    line_13 = blackLine(widget, "line_13");
    line_14 = blackLine(widget, "line_14");
    linesRight->addWidget(line_12);
    linesRight->addWidget(line_13);
    linesRight->addWidget(line_14);
    horizontalLayout_title->addLayout(linesRight);
    verticalLayout_view->addWidget(widget);

    widget_2 = named(new QWidget(widget_view), "widget_2");
    gridLayout_control = new QGridLayout(widget_2);
    gridLayout_control->setObjectName(QStringLiteral("gridLayout_control"));
    gridLayout_control->setHorizontalSpacing(2);
    gridLayout_control->setVerticalSpacing(0);
    gridLayout_control->setContentsMargins(3, 3, 3, 3);
    widget_control = named(new QWidget(widget_2), "widget_control");
    gridLayout_control->addWidget(widget_control, 0, 0);
    verticalLayout_view->addWidget(widget_2);
    horizontalLayout_strips->addWidget(widget_view);

    const StripWidgets out = buildStrip(MainView, OutputStrip);
    frame_3 = out.frame;
    comboBox_OUTCH = out.combo;
    toolButton_Output_enter = out.enter;
    toolButton_Mute_Output = out.mute;
    toolButton_PFL_Output = out.pfl;
    label_Output_Vol = out.readout;
    horizontalSlider_Output = out.fader;
    gridWidget_56 = out.column[0];
    widget_163 = out.top[0];
    vumeter_out_L = out.meter[0];
    widget_165 = out.bottom[0];
    gridWidget_57 = out.column[1];
    widget_166 = out.top[1];
    vumeter_out_R = out.meter[1];
    widget_168 = out.bottom[1];
    horizontalLayout_strips->addWidget(frame_3);

    // LED display: left and right column of three bars.
    frame_LR = named(new QFrame(MainView), "frame_LR");
    frame_LR->setFrameShape(QFrame::NoFrame);
    frame_LR->setFrameShadow(QFrame::Raised);
    frame_LR->setFixedWidth(50);
    frame_LR->setMaximumHeight(380);
    frame_LR->setStyleSheet(QString::fromUtf8(MainViewSheet::StripPanel));
    horizontalLayout_LR = new QHBoxLayout(frame_LR);
    horizontalLayout_LR->setObjectName(QStringLiteral("horizontalLayout_LR"));
    horizontalLayout_LR->setSpacing(2);
    horizontalLayout_LR->setContentsMargins(8, 0, 8, 0);
    QProgressBar *left[3];
    QProgressBar *right[3];
    progressBar_L = buildLedColumn(frame_LR, LedColumns[0], left);
    progressBar_R = buildLedColumn(frame_LR, LedColumns[1], right);
    progressBar_L3 = left[0];
    progressBar_L2 = left[1];
    progressBar_L1 = left[2];
    progressBar_R3 = right[0];
    progressBar_R2 = right[1];
    progressBar_R1 = right[2];
    horizontalLayout_LR->addWidget(progressBar_L);
    horizontalLayout_LR->addWidget(progressBar_R);
    horizontalLayout_strips->addWidget(frame_LR);

    verticalLayout->addLayout(horizontalLayout_strips);

    retranslateUi(MainView);
    QMetaObject::connectSlotsByName(MainView);
}

void Ui_MainView::retranslateUi(QWidget *MainView)
{
    MainView->setWindowTitle(tr("Form"));
    toolButton_RTA->setText(tr("RTA"));
    toolButton_Reset->setText(tr("重置"));
    toolButton_Input_enter->setText(tr("进入"));
    toolButton_Output_enter->setText(tr("进入"));
    toolButton_Mute_Input->setText(tr("静音"));
    toolButton_Mute_Output->setText(tr("静音"));
    toolButton_PFL_Input->setText(tr("监听"));
    toolButton_PFL_Output->setText(tr("监听"));
    label_title->setText(tr("通道 "));
    label_Input_Vol->setText(QString());
    label_Output_Vol->setText(QString());
    pushButton_home->setText(QString());

    // Placeholder rows; the page refills both choosers per model.
    static const char *const inputRows[18] = {"通道1",   "通道2",   "通道3",   "通道4",   "通道5",   "通道6",
                                              "通道7",   "通道8",   "通道9",   "通道10",  "通道11",  "通道12",
                                              "立体声1", "立体声2", "立体声3", "数字",    "效果1",   "效果2"};
    static const char *const outputRows[13] = {"主通道", "辅助1", "辅助2", "辅助3",  "辅助4",  "辅助5", "辅助6",
                                               "辅助7",  "辅助8", "辅助9", "辅助10", "辅助11", "辅助12"};
    for (int row = 0; row < 18 && row < comboBox_INCH->count(); ++row)
        comboBox_INCH->setItemText(row, tr(inputRows[row]));
    for (int row = 0; row < 13 && row < comboBox_OUTCH->count(); ++row)
        comboBox_OUTCH->setItemText(row, tr(outputRows[row]));

    for (QProgressBar *bar : {progressBar_L3, progressBar_L2, progressBar_L1, progressBar_R3, progressBar_R2,
                              progressBar_R1})
        bar->setFormat(QString());
}
