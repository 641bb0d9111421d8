/*
 * Runs the analyser settings dialog: the constructor groups the model's source buttons and the
 * three colour boxes and wires each group to a slot. The switch flips rtaFlag, redraws itself and
 * sends one console frame, while incoming synchronisation is forwarded and restyles the switch. A
 * stacked widget moves between the switch page and the model's source page, and the colour palette
 * takes the switch's place until a colour is picked.
 */
#include "rta_set.h"

#include "alldata.h"
#include "buildcodes.h"
#include "chartview.h"
#include "dcheckbox.h"
#include "stylesheets.h"

#define RTASET_FORM_HEADER "ui_rta_set.h"
#include RTASET_FORM_HEADER

#include <QButtonGroup>
#include <QCoreApplication>
#include <QStackedWidget>
#include <QToolButton>

namespace {
// Looks the text up in the "QLabel" translation context; text with no matching translation comes
// back unchanged.
QString label(const char *source) { return QCoreApplication::translate("QLabel", source); }

// The colour button's look after a choice; colour 1 is a deeper blue than the
// form's first swatch.
const char *const ColourSheets[3] = {
    "QToolButton{    background-color: rgb(67, 30, 255);    border-radius:0px;}",
    "QToolButton{    background-color: rgb(170, 170, 255);    border-radius:0px;}",
    "QToolButton{    background-color: rgb(85, 255, 255);    border-radius:0px;}",
};

// Item numbers of the two source pages: the channel items (mono, digital and
// stereo inputs) come first, the four effect returns have no button, then the
// AUX buses and MAIN.
struct SourceLayout {
    int lastChannel;
    int firstAux;
    int main;
};
// K24: channels 0-26, returns 27-30, AUX 31-39, MAIN 40; the page holds 37 buttons, indices 0-36.
constexpr SourceLayout K24Items = {26, 31, 40};
constexpr SourceLayout K32Items = {34, 39, 51};
constexpr int FxReturns = 4;

// Closes the gap the four returns leave. K24 example: item 26 gives 26, item 29 (a return) gives
// -1, item 31 gives 27 and MAIN 40 gives 36; negative or larger items also give -1.
int pageIndex(const SourceLayout &items, int item)
{
    if (item >= 0 && item <= items.lastChannel)
        return item;
    if (item >= items.firstAux && item <= items.main)
        return item - FxReturns;
    return -1;
}
}  // namespace

RTA_Set::RTA_Set(QWidget *parent) : QDialog(parent), ui(new Ui_RTA_Set)
{
    ui->setupUi(this);
    AllData::setToggleStyle(rtaFlag, ui->toolButton_RTA);
    ui->stackedWidget_RTA->setCurrentWidget(ui->page_RTA_SW);

    sourceGroup = new QButtonGroup(this);
    sourceGroup->setObjectName(QStringLiteral("sourceGroup"));
    // Only K32 and K24 have source pages; any other model leaves the group empty.
    const SourceLayout *items = modelIndex == Store::K32 ? &K32Items : modelIndex == Store::K24 ? &K24Items : nullptr;
    if (items) {
        for (int item = 0; item <= items->main; ++item) {
            // Button ids are item numbers, not page indices, so the slot receives the console
            // item; returns have no button and are skipped by the null check.
            QToolButton *b = modelIndex == Store::K32 ? sourceButtonK32(item) : sourceButtonK24(item);
            if (b)
                sourceGroup->addButton(b, item);
        }
    }
    connect(sourceGroup, SIGNAL(buttonClicked(int)), this, SLOT(allButton_RTA_CH_Group_SW(int)));

    colorGroup = new QButtonGroup(this);
    colorGroup->setObjectName(QStringLiteral("colorGroup"));
    // Non-exclusive, so Qt enforces no single check; showColorChoice clears and sets the three
    // boxes itself.
    colorGroup->setExclusive(false);
    colorGroup->addButton(ui->radioButton_color1, 1);
    colorGroup->addButton(ui->radioButton_color2, 2);
    colorGroup->addButton(ui->radioButton_color3, 3);
    connect(colorGroup, SIGNAL(buttonClicked(int)), this, SLOT(allButtonSlot_Color(int)));

    ui->widget_Rta_Color->hide();
}

RTA_Set::~RTA_Set()
{
    delete ui;
}

void RTA_Set::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
}

QToolButton *RTA_Set::sourceButtonK24(int item) const { return ui->k24Source(pageIndex(K24Items, item)); }
QToolButton *RTA_Set::sourceButtonK32(int item) const { return ui->k32Source(pageIndex(K32Items, item)); }

void RTA_Set::showSwitch(bool on)
{
    ui->toolButton_RTA->setText(on ? label("开启") : label("关闭"));
    ui->toolButton_RTA->setStyleSheet(QString::fromLatin1(on ? StyleSheet::SwitchOn : StyleSheet::SwitchOff));
}

void RTA_Set::RefreshRtaButton()
{
    showSwitch(rtaFlag != 0);
}

void RTA_Set::on_toolButton_RTA_clicked()
{
    // Any non-zero flag goes to 0; 0 goes to 127.
    rtaFlag = rtaFlag ? 0 : 127;
    showSwitch(rtaFlag != 0);
    const BuiltFrame built = AllData::buildFrame(Side::Console, BuildCode::Rta, 0, 0, -1);
    // An empty build sends nothing, though the flag and the switch's look have already changed.
    if (!built.isEmpty())
        emit CommunicationWrite(built.check, built.frame);
}

void RTA_Set::setSynchronized(int type, int item, int a, int b, int c, int d, int e)
{
    // The message is forwarded unchanged first; only analyser messages then restyle the switch
    // from rtaFlag.
    emit setSynchronized_sign(type, item, a, b, c, d, e);
    if (type == MsgByte::Rta)
        AllData::setToggleStyle(rtaFlag, ui->toolButton_RTA);
}

void RTA_Set::on_toolButton_Rta_CH_clicked()
{
    // Any other model leaves the current page showing.
    if (modelIndex == Store::K32)
        ui->stackedWidget_RTA->setCurrentWidget(ui->page_RTA_CH_K32);
    else if (modelIndex == Store::K24)
        ui->stackedWidget_RTA->setCurrentWidget(ui->page_RTA_CH);
}

void RTA_Set::on_toolButton_RT_Close_clicked()
{
    ui->stackedWidget_RTA->setCurrentWidget(ui->page_RTA_SW);
}

void RTA_Set::on_toolButton_RT_Close_K32_clicked()
{
    ui->stackedWidget_RTA->setCurrentWidget(ui->page_RTA_SW);
}

void RTA_Set::allButton_RTA_CH_Group_SW(int)
{
    // The choice is not stored: the chart shows both cut handles and no band.
    ui->widget_EQ->setCutHandlesEnabled(true);
    ui->widget_EQ->setHighCutHandleVisible(true);
    ui->widget_EQ->setLowCutHandleVisible(true);
    ui->widget_EQ->setActive(false);
    ui->widget_EQ->setActive(true);
}

void RTA_Set::on_toolButton_Rta_color_clicked()
{
    // The switch hides while the palette shows; allButtonSlot_Color swaps them back after a
    // choice.
    ui->widget_Rta_Color->show();
    ui->toolButton_RTA->hide();
}

void RTA_Set::allButtonSlot_Color(int num)
{
    rtaColor = num;
    showColorChoice(num);
    ui->widget_Rta_Color->hide();
    ui->toolButton_RTA->show();
}

void RTA_Set::showColorChoice(int color)
{
    DCheckBox *boxes[3] = {ui->radioButton_color1, ui->radioButton_color2, ui->radioButton_color3};
    for (DCheckBox *box : boxes)
        box->setChecked(false);
    // A colour outside 1-3 leaves all boxes unchecked and the colour button's look unchanged;
    // colour 2 checks boxes[1] and applies ColourSheets[1].
    if (color < 1 || color > 3)
        return;
    boxes[color - 1]->setChecked(true);
    ui->toolButton_Rta_color->setStyleSheet(QString::fromLatin1(ColourSheets[color - 1]));
}

void RTA_Set::on_toolButton_Rta_Pre_clicked()
{
    ui->toolButton_Rta_Pre->setText(rtaPrePost ? QStringLiteral("RTA Pre") : QStringLiteral("RTA Post"));
}
