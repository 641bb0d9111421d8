/*
 * Builds the container pages' widgets: the strip panel (item chooser, enter, mute and PFL buttons,
 * level read-out, and a vertical fader flanked by two meter columns), the LED panel of two
 * three-bar columns, and the chart frame with its view and button columns. buildStripRow places
 * input strip, centre widget, output strip and LED panel left to right in one row. Each builder
 * creates its widgets, passes them through named, sizes and styles them, and returns their
 * pointers in a struct for the form to keep. Height::Fixed pins heights, while any other Height
 * only caps them. setLedLevel drives a column's three bars at run time and defers their painting.
 */
#include "containerstrips.h"

#include "chartview.h"
#include "containersheets.h"
#include "dcombobox.h"
#include "dslider.h"
#include "vumeter2.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

// Resources of a static library must be registered by hand, outside any namespace.
static void registerStripImages() { Q_INIT_RESOURCE(mainview); }

namespace ContainerForm {
namespace {

// This is the largest size Qt allows a widget. It is used as a maximum to lift any cap on the
// meters and the chart view.
constexpr int NoLimit = 16777215;
constexpr int PanelHeight = 380;
constexpr int LedColumnHeight = 372;
// The three bars add up to 370, which fits within the 372-high column.
constexpr int LedBarHeights[3] = {40, 110, 220};  // red, yellow, green
// These ranges are contiguous, so one level from 0 to 127 maps onto exactly one active bar. See
// setLedLevel.
constexpr int LedRanges[3][2] = {{120, 127}, {90, 120}, {0, 90}};
// The index order is red, yellow, green, matching LedBarHeights and LedRanges. It is also the
// top-down order in which buildLedColumn stacks the bars.
constexpr const char *LedSheets[3] = {ContainerSheet::LedRed, ContainerSheet::LedYellow, ContainerSheet::LedGreen};

// With Fixed, the widget is pinned at px. With any other Height, only the maximum is set, so the
// layout may shrink the widget below px.
void capHeight(QWidget *w, Height height, int px)
{
    if (height == Height::Fixed)
        w->setMinimumHeight(px);
    w->setMaximumHeight(px);
}

// The buttons have a fixed 60 by 25 size and a Fixed policy, so the strip's button column never
// stretches them.
QToolButton *stripButton(QWidget *parent, const char *name, const char *sheet)
{
    auto *button = named(new QToolButton(parent), name);
    button->setFixedSize(60, 25);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setStyleSheet(QString::fromUtf8(sheet));
    return button;
}

// Builds one LED column (side 0 or 1) and writes the column, its layout and its three bars into
// out at that side, as well as returning the column.
QFrame *buildLedColumn(QWidget *parent, const LedPanelNames &n, int side, LedPanelWidgets &out)
{
    QFrame *column = named(new QFrame(parent), n.column[side]);
    column->setFrameShape(QFrame::NoFrame);
    column->setFrameShadow(QFrame::Raised);
    column->setFixedWidth(17);
    capHeight(column, n.height, LedColumnHeight);
    column->setStyleSheet(QString::fromUtf8(ContainerSheet::Borderless));
    auto *layout = new QVBoxLayout(column);
    layout->setObjectName(QString::fromLatin1(n.columnLayout[side]));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 3; ++i) {
        QProgressBar *bar = named(new QProgressBar(column), n.bars[side][i]);
        bar->setFixedWidth(15);
        // When the height is not Fixed, a minimum of 0 lets the bars shrink with the panel instead
        // of forcing the column taller than the page.
        if (n.height == Height::Fixed)
            bar->setMinimumHeight(LedBarHeights[i]);
        else
            bar->setMinimumHeight(0);
        bar->setMaximumHeight(LedBarHeights[i]);
        bar->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
        bar->setRange(LedRanges[i][0], LedRanges[i][1]);
        // Each bar starts at the low end of its own range, so it shows empty. For example, the
        // yellow bar starts at 90 in 90..120.
        bar->setValue(LedRanges[i][0]);
        bar->setOrientation(Qt::Vertical);
        bar->setAlignment(Qt::AlignCenter);
        bar->setTextVisible(true);
        bar->setInvertedAppearance(false);
        bar->setTextDirection(QProgressBar::BottomToTop);
        bar->setStyleSheet(QString::fromUtf8(LedSheets[i]));
        layout->addWidget(bar);
        out.bars[side][i] = bar;
    }
    out.column[side] = column;
    out.columnLayout[side] = layout;
    return column;
}

}  // namespace

// The function-local static is initialised only on the first call, so the resource is registered
// once however many forms call initImages.
void initImages()
{
    static const bool done = [] {
        registerStripImages();
        return true;
    }();
    Q_UNUSED(done);
}

// The widgets are stacked top-down: the combo, then a body row of spacer, button column and
// spacer. The button column holds enter, mute, PFL, the read-out and the fader grid.
StripWidgets buildStrip(QWidget *parent, const StripNames &n)
{
    StripWidgets s;
    s.frame = named(new QFrame(parent), n.frame);
    s.frame->setFrameShape(QFrame::StyledPanel);
    s.frame->setFrameShadow(QFrame::Raised);
    s.frame->setFixedWidth(90);
    capHeight(s.frame, n.height, PanelHeight);
    s.frame->setStyleSheet(QString::fromUtf8(n.frameSheet));
    s.outerLayout = new QVBoxLayout(s.frame);
    s.outerLayout->setObjectName(QString::fromLatin1(n.outerLayout));
    s.outerLayout->setContentsMargins(4, 3, 4, 2);

    s.combo = named(new DComboBox(s.frame), n.combo);
    s.combo->setFixedSize(80, 30);
    QFont comboFont;
    comboFont.setPointSize(10);
    s.combo->setFont(comboFont);
    s.combo->setFocusPolicy(Qt::StrongFocus);
    s.combo->setStyleSheet(QString::fromUtf8(ContainerSheet::ItemChooser));
    // This adds comboRows entries with empty text as placeholders.
    for (int row = 0; row < n.comboRows; ++row)
        s.combo->addItem(QString());
    s.outerLayout->addWidget(s.combo);

    s.bodyLayout = new QHBoxLayout();
    s.bodyLayout->setObjectName(QString::fromLatin1(n.bodyLayout));
    // A negative bodySpacing leaves the layout's default spacing in place.
    if (n.bodySpacing >= 0)
        s.bodyLayout->setSpacing(n.bodySpacing);
    s.bodyLayout->addItem(new QSpacerItem(9, n.spacerHeight, QSizePolicy::Minimum, QSizePolicy::Minimum));
    s.columnLayout = new QVBoxLayout();
    s.columnLayout->setObjectName(QString::fromLatin1(n.columnLayout));
    s.columnLayout->setSpacing(2);
    s.enter = stripButton(s.frame, n.enter, ContainerSheet::EnterButton);
    s.mute = stripButton(s.frame, n.mute, ContainerSheet::StripMute);
    s.pfl = stripButton(s.frame, n.pfl, ContainerSheet::StripPfl);
    s.columnLayout->addWidget(s.enter);
    s.columnLayout->addWidget(s.mute);
    s.columnLayout->addWidget(s.pfl);

    s.readout = named(new QLabel(s.frame), n.readout);
    s.readout->setFixedSize(60, 20);
    s.readout->setAlignment(Qt::AlignCenter);
    s.readout->setStyleSheet(QString::fromUtf8(ContainerSheet::LevelReadout));
    s.columnLayout->addWidget(s.readout);

    s.faderGrid = new QGridLayout();
    s.faderGrid->setObjectName(QString::fromLatin1(n.faderGrid));
    s.faderGrid->setSpacing(0);
    // A value of -1 keeps the style's default margins on those sides. Only the right margin is
    // forced to 0, so the last meter column sits against the strip's edge.
    s.faderGrid->setContentsMargins(-1, -1, 0, -1);
    s.fader = named(new DSlider(s.frame), n.fader);
    s.fader->setOrientation(Qt::Vertical);
    // The fader runs from 0 to 250 and starts at 50.
    s.fader->setRange(0, 250);
    s.fader->setValue(50);
    s.fader->setTickPosition(QSlider::TicksBothSides);
    s.fader->setFocusPolicy(Qt::WheelFocus);
    s.fader->setFixedWidth(60);
    s.fader->setMinimumHeight(100);
    s.fader->setMaximumHeight(296);
    s.fader->setSizeIncrement(20, 0);
    s.fader->setStyleSheet(QString::fromUtf8(ContainerSheet::StripFader));
    s.faderGrid->addWidget(s.fader, 0, 0);

    // The two meter columns go into grid columns 1 and 2, to the right of the fader in column 0.
    // Each column shares the fader's height limits, 100 to 296.
    for (int side = 0; side < 2; ++side) {
        const MeterColumnNames &c = n.columns[side];
        QWidget *holder = named(new QWidget(s.frame), c.column);
        holder->setMinimumWidth(0);
        holder->setMaximumWidth(7);
        holder->setMinimumHeight(100);
        holder->setMaximumHeight(296);
        auto *grid = new QGridLayout(holder);
        grid->setObjectName(QString::fromLatin1(c.grid));
        grid->setSpacing(0);
        grid->setContentsMargins(1, 1, 1, 1);
        s.column[side] = holder;
        s.columnGrid[side] = grid;
        s.top[side] = named(new QWidget(holder), c.top);
        s.meter[side] = named(new Vumeter2(holder), c.meter);
        s.meter[side]->setMinimumSize(0, 0);
        s.meter[side]->setMaximumSize(NoLimit, NoLimit);
        s.bottom[side] = named(new QWidget(holder), c.bottom);
        grid->addWidget(s.top[side], 0, 0);
        grid->addWidget(s.meter[side], 1, 0);
        grid->addWidget(s.bottom[side], 2, 0);
        // The row stretches split the height 4:7:3. For example, at 296 high minus the 2 px of
        // margins, the top spacer gets 84, the meter 147 and the bottom spacer 63.
        grid->setRowStretch(0, 4);
        grid->setRowStretch(1, 7);
        grid->setRowStretch(2, 3);
        s.faderGrid->addWidget(holder, 0, 1 + side);
    }
    // The layouts are nested inside out: the grid goes under the read-out, the column goes between
    // the two spacers, and the body goes under the combo. Each layout is created without a parent
    // and is adopted when it is added.
    s.columnLayout->addLayout(s.faderGrid);
    s.bodyLayout->addLayout(s.columnLayout);
    s.bodyLayout->addItem(new QSpacerItem(9, n.spacerHeight, QSizePolicy::Minimum, QSizePolicy::Minimum));
    s.outerLayout->addLayout(s.bodyLayout);
    return s;
}

// The panel is 50 wide with margins of 8 on each side. It holds the side 0 column on the left and
// the side 1 column on the right, both recorded in the returned struct by buildLedColumn.
LedPanelWidgets buildLedPanel(QWidget *parent, const LedPanelNames &n)
{
    LedPanelWidgets w;
    w.panel = named(new QFrame(parent), n.panel);
    w.panel->setFrameShape(QFrame::NoFrame);
    w.panel->setFrameShadow(QFrame::Raised);
    w.panel->setFixedWidth(50);
    capHeight(w.panel, n.height, PanelHeight);
    w.panel->setStyleSheet(QString::fromUtf8(n.panelSheet));
    w.panelLayout = new QHBoxLayout(w.panel);
    w.panelLayout->setObjectName(QString::fromLatin1(n.panelLayout));
    w.panelLayout->setSpacing(2);
    w.panelLayout->setContentsMargins(8, 0, 8, 0);
    for (int side = 0; side < 2; ++side)
        w.panelLayout->addWidget(buildLedColumn(w.panel, n, side, w));
    return w;
}

namespace {
// QProgressBar::setValue paints the bar at once. The columns follow the meter
// frames, ten or twenty a second with up to three bars each, so a change only
// asks for a paint, and the window paints every change of a frame in one pass.
void setLedValue(QProgressBar *bar, int value)
{
    // An unchanged value returns at once, so repeated meter frames at the same level cause no
    // paint request at all.
    if (bar->value() == value)
        return;
    if (!bar->updatesEnabled()) {
        bar->setValue(value);  // nothing is painted now; the paint follows when updates come back
        return;
    }
    bar->setUpdatesEnabled(false);
    bar->setValue(value);
    bar->setUpdatesEnabled(true);  // asks for the paint
}
}  // namespace

// Levels outside 0..127 are ignored. The bars below the active one are filled to the top of their
// range and those above it are emptied to the bottom. For example, a level of 100 gives green 90
// (full), yellow 100 (a third of 90..120) and red 120 (empty). A level of exactly 90 still belongs
// to green, and exactly 120 still belongs to yellow.
void setLedLevel(QProgressBar *green, QProgressBar *yellow, QProgressBar *red, int level)
{
    if (level < 0 || level > 127)
        return;
    if (level <= 90) {
        setLedValue(yellow, 90);
        setLedValue(red, 120);
        setLedValue(green, level);
    } else if (level <= 120) {
        setLedValue(green, 90);
        setLedValue(red, 120);
        setLedValue(yellow, level);
    } else {
        setLedValue(green, 90);
        setLedValue(yellow, 120);
        setLedValue(red, level);
    }
}

// The frame and view get fixed names, and the ChartFrame sheet's selector relies on
// widget_EQ_Frame. The view layout's right margin of 20 and bottom margin of 25 keep the button
// columns in from the chart's corner.
ChartFrame buildChartFrame(QWidget *page, const char *frameLayout, const char *viewLayout)
{
    ChartFrame c;
    c.frame = named(new QWidget(page), "widget_EQ_Frame");
    c.frame->setMinimumHeight(200);
    c.frame->setStyleSheet(QString::fromUtf8(ContainerSheet::ChartFrame));
    c.frameLayout = named(new QHBoxLayout(c.frame), frameLayout);
    c.frameLayout->setSpacing(2);
    c.view = named(new Chartview(c.frame), "widget_EQ_View");
    c.view->setMinimumSize(0, 0);
    c.view->setMaximumSize(NoLimit, NoLimit);
    c.view->setStyleSheet(QString::fromUtf8(ContainerSheet::ChartBackground));
    c.viewLayout = named(new QHBoxLayout(c.view), viewLayout);
    c.viewLayout->setContentsMargins(-1, -1, 20, 25);
    // This expanding spacer comes first in the view layout. It pushes every button column that
    // addChartButtonColumn appends later over to the right.
    c.spacer = new QSpacerItem(840, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    c.viewLayout->addItem(c.spacer);
    c.frameLayout->addWidget(c.view);
    return c;
}

// This gives a bold 11 pt button with the translucent chart look, for buttons that sit over the
// chart.
QToolButton *chartButton(QWidget *parent, const char *name)
{
    QToolButton *button = named(new QToolButton(parent), name);
    QFont font;
    font.setPointSize(11);
    font.setWeight(QFont::Bold);
    button->setFont(font);
    button->setStyleSheet(QString::fromUtf8(ContainerSheet::ChartButton));
    return button;
}

// The expanding spacer above the button pushes it to the bottom of the view. Columns are appended
// after the wide spacer and after earlier columns, so the buttons line up left to right in the
// bottom-right corner. The spacer is handed back only when spacer is not null.
QVBoxLayout *addChartButtonColumn(const ChartFrame &chart, QToolButton *button, const char *name, QSpacerItem **spacer)
{
    auto *column = named(new QVBoxLayout(), name);
    auto *above = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    column->addItem(above);
    column->addWidget(button);
    chart.viewLayout->addLayout(column);
    if (spacer)
        *spacer = above;
    return column;
}

// Children are added in call order, so the row always reads input strip, centre widget, output
// strip, LED panel. The centre callback is called once, after the input strip is built, and its
// widget is placed as returned.
StripRow buildStripRow(QWidget *page, QHBoxLayout *row, const StripNames &input, const StripNames &output,
                       const LedPanelNames &leds, const std::function<QWidget *()> &centre)
{
    StripRow r;
    r.input = buildStrip(page, input);
    row->addWidget(r.input.frame);
    r.centre = centre();
    row->addWidget(r.centre);
    r.output = buildStrip(page, output);
    row->addWidget(r.output.frame);
    r.leds = buildLedPanel(page, leds);
    row->addWidget(r.leds.panel);
    return r;
}

}  // namespace ContainerForm
