/*
 * Builds the widgets of the channel overview page from name tables: input strips of several kinds,
 * linked pairs, output strips in a stack, the bus selector column, the master level bars and the
 * scrolling strip row. Each builder creates, names, sizes and styles its widgets and returns them
 * in a struct whose members the form keeps; no builder sets visible text. The retranslate
 * functions set those texts afterwards through the caller's translation context. setBarLevel
 * drives the level bars at run time.
 */
#include "selectstrips.h"

#include "dslider.h"
#include "containerstrips.h"
#include "selectsheets.h"
#include "vumeter2.h"

#include <QFont>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace SelectStrips {

namespace {

// Title and strip buttons are pinned to 60 x 30; read-outs and the narrow pan parts to 60 x 20.
const QSize ButtonSize(60, 30);
const QSize ReadoutSize(60, 20);
const QSize SendButtonSize(28, 24);

// The sheet constants are plain ASCII, so Latin-1 conversion is enough. title() is UTF-8 and is
// passed as a QString instead.
QString sheet(const char *text) { return QLatin1String(text); }

// Equal minimum and maximum pin the widget to one size whatever its size policy says.
void fix(QWidget *w, QSize size)
{
    w->setMinimumSize(size);
    w->setMaximumSize(size);
}

// An empty style leaves the label's own sheet unset, so it takes the look of its parents' sheets.
QLabel *newLabel(QWidget *parent, const QString &name, QSize minimum, QSize maximum, const QString &style)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setMinimumSize(minimum);
    l->setMaximumSize(maximum);
    if (!style.isEmpty())
        l->setStyleSheet(style);
    return l;
}

// Strip title: bold 10 pt, centred, fixed to the button size, and styled by SelectSheet::title().
QLabel *titleLabel(QWidget *parent, const QString &name)
{
    QLabel *l = newLabel(parent, name, ButtonSize, ButtonSize, QString());
    QFont font;
    font.setPointSize(10);
    font.setBold(true);
    font.setWeight(75);
    l->setFont(font);
    l->setStyleSheet(SelectSheet::title());
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QToolButton *stripButton(QWidget *parent, const QString &name, const char *style)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Copies the button's current height-for-width flag, so the new policy changes only the
    // stretch types.
    policy.setHeightForWidth(b->sizePolicy().hasHeightForWidth());
    b->setSizePolicy(policy);
    fix(b, ButtonSize);
    b->setStyleSheet(sheet(style));
    b->setArrowType(Qt::NoArrow);
    return b;
}

QToolButton *sendButton(QWidget *parent, const QString &name, const char *style)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    // The fixed 28 x 24 size wins over the Expanding policy set next.
    fix(b, SendButtonSize);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    policy.setHeightForWidth(b->sizePolicy().hasHeightForWidth());
    b->setSizePolicy(policy);
    b->setStyleSheet(sheet(style));
    return b;
}

QLabel *levelLabel(QWidget *parent, const QString &name)
{
    QLabel *l = newLabel(parent, name, ReadoutSize, ReadoutSize, sheet(SelectSheet::LevelLabel));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// Pan slider 0..200.
DSlider *panSlider(QWidget *parent, const QString &name, QSize minimum, QSize maximum, int value)
{
    auto *s = new DSlider(parent);
    s->setObjectName(name);
    s->setMinimumSize(minimum);
    s->setMaximumSize(maximum);
    s->setFocusPolicy(Qt::WheelFocus);
    s->setStyleSheet(sheet(SelectSheet::Pan));
    s->setMaximum(200);
    s->setValue(value);
    s->setOrientation(Qt::Horizontal);
    return s;
}

// Fader 0..250 with the scale on both sides.
DSlider *fader(QWidget *parent, const QString &name, int minimumHeight, bool fixedWidthPolicy, int value)
{
    // Fixed at 60 px wide and between minimumHeight and 250 px high. As with the pan slider, the
    // range is set before the value so the value is not clamped.
    auto *s = new DSlider(parent);
    s->setObjectName(name);
    if (fixedWidthPolicy) {
        QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        policy.setHeightForWidth(s->sizePolicy().hasHeightForWidth());
        s->setSizePolicy(policy);
    }
    s->setMinimumSize(QSize(60, minimumHeight));
    s->setMaximumSize(QSize(60, 250));
    // A width increment of 20 asks the window system to resize the fader in 20 px steps.
    s->setSizeIncrement(QSize(20, 0));
    s->setFocusPolicy(Qt::WheelFocus);
    s->setStyleSheet(sheet(SelectSheet::Fader));
    s->setMinimum(0);
    s->setMaximum(250);
    s->setValue(value);
    s->setOrientation(Qt::Vertical);
    s->setTickPosition(QSlider::TicksBothSides);
    return s;
}

// An empty named widget that only takes up a grid cell.
QWidget *filler(QWidget *parent, const QString &name)
{
    auto *w = new QWidget(parent);
    w->setObjectName(name);
    return w;
}

// Unlike the forms' own vbox helper, this one always sets the spacing it is given.
QVBoxLayout *vbox(const QString &name, int spacing)
{
    auto *l = new QVBoxLayout();
    l->setObjectName(name);
    l->setSpacing(spacing);
    return l;
}

// Styled, raised frame; the style argument must be a plain ASCII constant.
QFrame *panel(QWidget *parent, const QString &name, const char *style)
{
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    f->setStyleSheet(sheet(style));
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Raised);
    return f;
}

}  // namespace

// The meters' backdrops match the grey page behind the input strips and the darker output frame.
QColor stripBackdrop() { return QColor(60, 60, 60); }
QColor outputBackdrop() { return QColor(40, 40, 40); }

// The holder is at most 7 px wide and 240..296 px high. Its grid has an upper filler, the meter
// and a lower filler, stretched 2:8:1 so the spare height lands mostly around the meter.
MeterHolder buildMeterHolder(QWidget *parent, const MeterHolderNames &names, const QColor &backdrop)
{
    MeterHolder h;
    h.holder = new QWidget(parent);
    h.holder->setObjectName(names.holder);
    h.holder->setMinimumSize(QSize(0, 240));
    h.holder->setMaximumSize(QSize(7, 296));
    h.grid = new QGridLayout(h.holder);
    h.grid->setSpacing(0);
    h.grid->setObjectName(names.grid);
    h.grid->setContentsMargins(1, 1, 1, 1);
    h.upper = filler(h.holder, names.upper);
    h.grid->addWidget(h.upper, 0, 0, 1, 1);
    // An empty meter name builds only the upper filler, which then fills the whole holder.
    if (!names.meter.isEmpty()) {
        h.meter = new Vumeter2(h.holder);
        h.meter->setObjectName(names.meter);
        h.meter->setMinimumSize(QSize(0, MeterHeight));
        h.meter->setMaximumSize(QSize(NoLimit, MeterHeight));
        h.meter->setBackdrop(backdrop);
        h.grid->addWidget(h.meter, 1, 0, 1, 1);
        h.lower = filler(h.holder, names.lower);
        h.grid->addWidget(h.lower, 2, 0, 1, 1);
        h.grid->setRowStretch(1, 8);
        h.grid->setRowStretch(2, 1);
    }
    h.grid->setRowStretch(0, 2);
    return h;
}

// Stacks, top to bottom: title, enter, mute, PFL or clear, the pan or placeholder items, the send
// frame, the level label and the fader grid. Only mono, stereo and digital strips get pan and
// sends; DCA and any other kind get placeholders in those places.
InputStrip buildInputStrip(QWidget *parent, StripKind kind, const InputStripNames &n, const InputStripLook &look)
{
    const bool mono = kind == StripKind::Mono;
    const bool withPan = mono || kind == StripKind::Stereo || kind == StripKind::Digital;
    const bool dca = kind == StripKind::Dca;

    InputStrip s;
    s.frame = panel(parent, n.frame, SelectSheet::StripFrame);
    s.frame->setMinimumSize(QSize(StripWidth, 280));
    s.frame->setMaximumSize(QSize(look.maxWidth, NoLimit));
    s.layout = new QVBoxLayout(s.frame);
    s.layout->setSpacing(2);
    s.layout->setObjectName(n.layout);
    s.layout->setContentsMargins(8, 8, 8, 8);

    s.title = titleLabel(s.frame, n.title);
    s.layout->addWidget(s.title);
    s.enter = stripButton(s.frame, n.enter, SelectSheet::Enter);
    s.layout->addWidget(s.enter);
    // A null sheet in look falls back to the default strip sheet.
    s.mute = stripButton(s.frame, n.mute, look.muteSheet ? look.muteSheet : SelectSheet::Mute);
    s.layout->addWidget(s.mute);
    if (dca) {
        // A DCA strip's fourth button is named by n.pfl but stored as clear. It uses the enter
        // sheet, and retranslateInputStrip gives it the clear text.
        s.clear = stripButton(s.frame, n.pfl, SelectSheet::Enter);
        s.layout->addWidget(s.clear);
    } else {
        s.pfl = stripButton(s.frame, n.pfl, look.pflSheet ? look.pflSheet : SelectSheet::Pfl);
        s.layout->addWidget(s.pfl);
    }

    // Fifth and sixth items: together 70 pixels high in every kind, so that
    // the level labels and faders of the whole row line up.
    const QSize placeholderMin(0, 30), placeholderMax(NoLimit, 30);
    // Only mono strips have the phantom switch; the other pan kinds get a 30 px placeholder label
    // in its place.
    if (mono) {
        s.phantom = stripButton(s.frame, n.phantom, look.phantomSheet ? look.phantomSheet : SelectSheet::Phantom);
        s.layout->addWidget(s.phantom);
    } else if (withPan) {
        s.placeholder = newLabel(s.frame, n.placeholder, placeholderMin, placeholderMax, sheet(SelectSheet::Placeholder));
        s.layout->addWidget(s.placeholder);
    }
    // A pan kind with look.pan off gets neither the pan block nor the placeholder pair, because
    // the else branch requires a strip without pan.
    if (withPan && look.pan) {
        s.panLayout = vbox(n.panLayout, 0);
        // Stereo strips get a wide label and a wide slider; mono strips get a wide label only when
        // look asks for it.
        const bool widePan = kind == StripKind::Stereo;
        const bool wideLabel = widePan || (mono && look.widePanLabel);
        s.panLabel = wideLabel ? newLabel(s.frame, n.panLabel, QSize(20, 20), QSize(2000, 20), sheet(SelectSheet::PanLabel))
                               : newLabel(s.frame, n.panLabel, ReadoutSize, ReadoutSize, sheet(SelectSheet::PanLabel));
        s.panLabel->setAlignment(Qt::AlignCenter);
        s.panLayout->addWidget(s.panLabel);
        s.pan = widePan ? panSlider(s.frame, n.pan, QSize(50, 20), QSize(NoLimit, 20), look.panValue)
                        : panSlider(s.frame, n.pan, ReadoutSize, ReadoutSize, look.panValue);
        s.panLayout->addWidget(s.pan);
        s.layout->addLayout(s.panLayout);
    } else if (!withPan && !n.placeholderLayout.isEmpty()) {
        s.placeholderLayout = vbox(n.placeholderLayout, 0);
        s.placeholderUpper = newLabel(s.frame, n.placeholderUpper, QSize(20, 20), QSize(2000, 20),
                                      sheet(SelectSheet::Placeholder));
        s.placeholderUpper->setAlignment(Qt::AlignCenter);
        s.placeholderLayout->addWidget(s.placeholderUpper);
        s.placeholderLower = newLabel(s.frame, n.placeholderLower, QSize(50, 20), QSize(NoLimit, 20),
                                      sheet(SelectSheet::Placeholder));
        s.placeholderLower->setAlignment(Qt::AlignCenter);
        s.placeholderLayout->addWidget(s.placeholderLower);
        s.layout->addLayout(s.placeholderLayout);
    }
    // A strip without pan adds its 30 px placeholder after the placeholder pair, not above it as
    // the pan kinds do.
    if (!withPan) {
        s.placeholder = newLabel(s.frame, n.placeholder, placeholderMin, placeholderMax, sheet(SelectSheet::Placeholder));
        s.layout->addWidget(s.placeholder);
    }

    // Send frame: the L/R pair, or empty and transparent.
    s.sendFrame = panel(s.frame, n.sendFrame, withPan ? SelectSheet::SendFrame : SelectSheet::SendFrameClear);
    // Always 59 px wide; the height comes from look so each page can fit its send layout.
    fix(s.sendFrame, QSize(59, look.sendFrameHeight));
    s.sendLayout = new QVBoxLayout(s.sendFrame);
    s.sendLayout->setSpacing(1);
    s.sendLayout->setObjectName(n.sendLayout);
    s.sendLayout->setContentsMargins(1, 1, 1, 1);
    // With named sends, eight buttons go in four rows of two: row r holds sends 2r and 2r+1, so
    // row 2 holds sends 4 and 5.
    if (withPan && !n.sends[0].isEmpty()) {
        for (int r = 0; r < 4; ++r) {
            s.sendRows[r] = new QHBoxLayout();
            s.sendRows[r]->setSpacing(1);
            s.sendRows[r]->setObjectName(n.sendRows[r]);
            if (mono)
                s.sendRows[r]->setContentsMargins(-1, -1, -1, 0);
            for (int b = 2 * r; b < 2 * r + 2; ++b) {
                s.sends[b] = sendButton(s.sendFrame, n.sends[b], SelectSheet::SendButton);
                s.sendRows[r]->addWidget(s.sends[b]);
            }
            s.sendLayout->addLayout(s.sendRows[r]);
        }
    } else if (withPan) {
        s.sendRow = new QHBoxLayout();
        s.sendRow->setSpacing(1);
        s.sendRow->setObjectName(n.sendRow);
        s.sendL = sendButton(s.sendFrame, n.sendL, SelectSheet::SendButton);
        s.sendRow->addWidget(s.sendL);
        s.sendR = sendButton(s.sendFrame, n.sendR, SelectSheet::SendButton);
        s.sendRow->addWidget(s.sendR);
        s.sendLayout->addLayout(s.sendRow);
    }
    s.layout->addWidget(s.sendFrame);

    s.level = levelLabel(s.frame, n.level);
    s.layout->addWidget(s.level);

    // Cells are fixed: the fader is in column 0, the left meter holder in 1, and the right holder
    // or DCA filler in 2.
    s.faderGrid = new QGridLayout();
    s.faderGrid->setObjectName(n.faderGrid);
    if (mono) {
        // A negative spacing in look keeps the style's spacing.
        if (look.faderGridSpacing >= 0)
            s.faderGrid->setSpacing(look.faderGridSpacing);
        s.fader = fader(s.frame, n.fader, 140, look.fixedFaderPolicy, look.faderValue);
        s.faderGrid->addWidget(s.fader, 0, 0, 1, 1);
        s.left = buildMeterHolder(s.frame, n.left, stripBackdrop());
        s.faderGrid->addWidget(s.left.holder, 0, 1, 1, 1);
        // Only the non-zero stretches in look are applied to the two columns.
        for (int c = 0; c < 2; ++c)
            if (look.faderColumnStretch[c])
                s.faderGrid->setColumnStretch(c, look.faderColumnStretch[c]);
    } else if (dca) {
        s.faderGrid->setSpacing(0);
        s.faderGrid->setContentsMargins(-1, -1, 0, -1);
        // The filler is sized like a meter holder (240..296 px high), so a DCA strip's fader lines
        // up with the stereo strips beside it.
        s.rightFiller = filler(s.frame, n.rightFiller);
        s.rightFiller->setMinimumSize(QSize(0, 240));
        s.rightFiller->setMaximumSize(QSize(NoLimit, 296));
        s.faderGrid->addWidget(s.rightFiller, 0, 2, 1, 1);
        s.fader = fader(s.frame, n.fader, 140, false, look.faderValue);
        s.faderGrid->addWidget(s.fader, 0, 0, 1, 1);
        s.left = buildMeterHolder(s.frame, n.left, stripBackdrop());
        s.faderGrid->addWidget(s.left.holder, 0, 1, 1, 1);
    } else {
        s.faderGrid->setSpacing(0);
        if (look.faderGridRightMargin)
            s.faderGrid->setContentsMargins(-1, -1, 0, -1);
        s.fader = fader(s.frame, n.fader, 140, false, look.faderValue);
        s.faderGrid->addWidget(s.fader, 0, 0, 1, 1);
        // The flag changes only the order in which the holders are created; both end up in the
        // same cells either way.
        if (look.rightMeterFirst) {
            s.right = buildMeterHolder(s.frame, n.right, stripBackdrop());
            s.faderGrid->addWidget(s.right.holder, 0, 2, 1, 1);
        }
        s.left = buildMeterHolder(s.frame, n.left, stripBackdrop());
        s.faderGrid->addWidget(s.left.holder, 0, 1, 1, 1);
        if (!look.rightMeterFirst) {
            s.right = buildMeterHolder(s.frame, n.right, stripBackdrop());
            s.faderGrid->addWidget(s.right.holder, 0, 2, 1, 1);
        }
    }
    s.layout->addLayout(s.faderGrid);
    return s;
}

// The minimum width is two strips plus the grid's 2 px horizontal spacing. For example, a
// StripWidth of 80 gives 162. fixedWidth caps it there too.
LinkFrame buildLinkFrame(QWidget *parent, const LinkFrameNames &names, bool amber, bool fixedWidth)
{
    LinkFrame l;
    l.frame = new QFrame(parent);
    l.frame->setObjectName(names.frame);
    l.frame->setMinimumSize(QSize(2 * StripWidth + 2, 0));
    if (fixedWidth)
        l.frame->setMaximumSize(QSize(2 * StripWidth + 2, NoLimit));
    // The sheet is an ID selector on the frame's own name, so it never reaches the strips inside.
    l.frame->setStyleSheet(amber ? SelectSheet::linkFrameAmber(names.frame) : SelectSheet::linkFrameClear(names.frame));
    l.frame->setFrameShape(QFrame::StyledPanel);
    l.frame->setFrameShadow(QFrame::Raised);
    l.grid = new QGridLayout(l.frame);
    l.grid->setObjectName(names.grid);
    l.grid->setHorizontalSpacing(2);
    l.grid->setVerticalSpacing(0);
    l.grid->setContentsMargins(0, 0, 0, 0);
    return l;
}

// The two strips sit side by side in row 1; the caption label in row 0 spans both columns above
// them.
void addLinkStrips(LinkFrame &link, QFrame *left, QFrame *right, const QString &labelName)
{
    link.grid->addWidget(left, 1, 0, 1, 1);
    link.grid->addWidget(right, 1, 1, 1, 1);
    link.label = new QLabel(link.frame);
    link.label->setObjectName(labelName);
    link.label->setMinimumSize(QSize(0, 25));
    QFont font;
    font.setPointSize(16);
    font.setBold(true);
    font.setWeight(75);
    link.label->setFont(font);
    link.label->setAlignment(Qt::AlignCenter);
    // The page hides the label of an unlinked pair; its strips keep their
    // place, in line with those of linked pairs.
    QSizePolicy policy = link.label->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    link.label->setSizePolicy(policy);
    link.grid->addWidget(link.label, 0, 0, 1, 2);
}

QLabel *buildSeparator(QWidget *parent, const QString &name)
{
    // A divider fixed at 20 px wide that stretches to any height.
    return newLabel(parent, name, QSize(20, 0), QSize(20, NoLimit), sheet(SelectSheet::Separator));
}

// Each output strip is one page of the given stack: a page widget holding one fixed-width frame
// with no margins around it.
OutputStrip buildOutputStrip(const OutputStripNames &n, const OutputStripLook &look, QWidget *stack)
{
    OutputStrip s;
    s.page = new QWidget(stack);
    s.page->setObjectName(n.page);
    if (look.pan)
        s.page->setStyleSheet(QString());
    s.pageLayout = new QVBoxLayout(s.page);
    s.pageLayout->setSpacing(0);
    s.pageLayout->setObjectName(n.pageLayout);
    s.pageLayout->setContentsMargins(0, 0, 0, 0);
    s.frame = panel(s.page, n.frame, SelectSheet::OutputFrame);
    // Width is fixed to one strip; the minimum height comes from look and there is no upper limit.
    s.frame->setMinimumSize(QSize(StripWidth, look.minHeight));
    s.frame->setMaximumSize(QSize(StripWidth, NoLimit));
    s.layout = new QVBoxLayout(s.frame);
    s.layout->setSpacing(8);
    s.layout->setObjectName(n.layout);
    s.layout->setContentsMargins(8, 8, 8, 8);

    s.title = titleLabel(s.frame, n.title);
    s.layout->addWidget(s.title);
    s.enter = stripButton(s.frame, n.enter, SelectSheet::Enter);
    s.layout->addWidget(s.enter);
    s.mute = stripButton(s.frame, n.mute, SelectSheet::Mute);
    s.layout->addWidget(s.mute);
    s.pfl = stripButton(s.frame, n.pfl, SelectSheet::Pfl);
    s.layout->addWidget(s.pfl);

    // A bus has either a pan block, with its slider starting at 50, or a joined L/R send pair when
    // a send frame is named; otherwise it has neither.
    if (look.pan) {
        s.panLayout = vbox(n.panLayout, 0);
        s.panLabel = newLabel(s.frame, n.panLabel, ReadoutSize, ReadoutSize, sheet(SelectSheet::PanLabel));
        s.panLabel->setAlignment(Qt::AlignCenter);
        s.panLayout->addWidget(s.panLabel);
        s.pan = panSlider(s.frame, n.pan, ReadoutSize, ReadoutSize, 50);
        s.panLayout->addWidget(s.pan);
        s.layout->addLayout(s.panLayout);
    } else if (!n.sendFrame.isEmpty()) {
        s.sendFrame = panel(s.frame, n.sendFrame, SelectSheet::SendFrame);
        fix(s.sendFrame, QSize(59, 26));
        s.sendLayout = new QHBoxLayout(s.sendFrame);
        s.sendLayout->setSpacing(1);
        s.sendLayout->setObjectName(n.sendLayout);
        s.sendLayout->setContentsMargins(1, 1, 1, 1);
        s.sendL = sendButton(s.sendFrame, n.sendL, SelectSheet::SendLeft);
        s.sendLayout->addWidget(s.sendL);
        s.sendR = sendButton(s.sendFrame, n.sendR, SelectSheet::SendRight);
        s.sendLayout->addWidget(s.sendR);
        s.layout->addWidget(s.sendFrame);
    }

    // The expanding spacer pushes the level label and fader grid to the bottom of the frame.
    s.spacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    s.layout->addItem(s.spacer);
    s.level = levelLabel(s.frame, n.level);
    s.layout->addWidget(s.level);

    s.faderGrid = new QGridLayout();
    s.faderGrid->setObjectName(n.faderGrid);
    if (look.gridSpacing >= 0)
        s.faderGrid->setSpacing(look.gridSpacing);
    if (look.gridMargins)
        s.faderGrid->setContentsMargins(look.gridMargin);
    // The right meter is built only when its holder is named.
    const bool right = !n.right.holder.isEmpty();
    // The helpers fill fixed cells: fader in column 0, left meter in 1, right meter in 2. The
    // cases below differ only in the order of creation, not in where each part sits.
    auto addFader = [&] {
        s.fader = fader(s.frame, n.fader, 180, false, 50);
        s.faderGrid->addWidget(s.fader, 0, 0, 1, 1);
    };
    auto addLeft = [&] {
        s.left = buildMeterHolder(s.frame, n.left, outputBackdrop());
        s.faderGrid->addWidget(s.left.holder, 0, 1, 1, 1);
    };
    auto addRight = [&] {
        if (!right)
            return;
        s.right = buildMeterHolder(s.frame, n.right, outputBackdrop());
        s.faderGrid->addWidget(s.right.holder, 0, 2, 1, 1);
    };
    // There is no default case: a cells value outside the four cases leaves the grid empty.
    switch (look.cells) {
    case FaderCells::FaderLeft:
        addFader();
        addLeft();
        break;
    case FaderCells::FaderLeftRight:
        addFader();
        addLeft();
        addRight();
        break;
    case FaderCells::RightLeftFader:
        addRight();
        addLeft();
        addFader();
        break;
    case FaderCells::LeftRightFader:
        addLeft();
        addRight();
        addFader();
        break;
    }
    s.layout->addLayout(s.faderGrid);
    s.pageLayout->addWidget(s.frame);
    return s;
}

SelectorColumn buildSelectorColumn(QWidget *parent, const QString &areaName, const QString &contentsName,
                                   const QString &layoutName, const QString *buttonNames, int count,
                                   const QString &contentsSheet)
{
    SelectorColumn c;
    c.area = new QScrollArea(parent);
    c.area->setObjectName(areaName);
    c.area->setMinimumSize(QSize(55, 100));
    c.area->setMaximumSize(QSize(55, NoLimit));
    c.area->setStyleSheet(sheet(SelectSheet::SelectorArea));
    c.area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    c.area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    c.area->setWidgetResizable(true);
    // widgetResizable lets the area resize the contents to fit, so this geometry is only a
    // starting size.
    c.contents = new QWidget();
    c.contents->setObjectName(contentsName);
    c.contents->setGeometry(QRect(0, 0, 40, 429));
    c.contents->setStyleSheet(contentsSheet);
    c.area->setWidget(c.contents);  // placed first: its children are styled once, where they stay
    c.layout = new QVBoxLayout(c.contents);
    c.layout->setSpacing(0);
    c.layout->setObjectName(layoutName);
    c.layout->setContentsMargins(0, 0, 0, 0);
    // The count is clamped to 0..16, so a count of 20 builds 16 buttons; buttonNames must hold at
    // least that many names.
    c.count = qBound(0, count, 16);
    for (int i = 0; i < c.count; ++i) {
        auto *b = new QToolButton(c.contents);
        b->setObjectName(buttonNames[i]);
        QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        policy.setHeightForWidth(b->sizePolicy().hasHeightForWidth());
        b->setSizePolicy(policy);
        b->setMinimumSize(QSize(40, 33));
        b->setMaximumSize(QSize(50, 33));
        QFont font;
        font.setPointSize(9);
        b->setFont(font);
        // An empty own sheet leaves the buttons to the QToolButton rule of the contents sheet.
        b->setStyleSheet(QString());
        b->setArrowType(Qt::NoArrow);
        c.layout->addWidget(b);
        c.button[i] = b;
    }
    // The spacer keeps the selector buttons packed at the top of the column.
    c.spacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    c.layout->addItem(c.spacer);
    return c;
}

namespace {
// A 15 px wide vertical bar that starts at its minimum, so it shows empty until a level is set.
QProgressBar *segment(QWidget *parent, const QString &name, int height, int minimum, int maximum, const char *style)
{
    auto *p = new QProgressBar(parent);
    p->setObjectName(name);
    QSizePolicy policy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    policy.setHeightForWidth(p->sizePolicy().hasHeightForWidth());
    p->setSizePolicy(policy);
    fix(p, QSize(15, height));
    p->setStyleSheet(sheet(style));
    p->setMinimum(minimum);
    p->setMaximum(maximum);
    p->setValue(minimum);
    p->setAlignment(Qt::AlignCenter);
    p->setTextVisible(true);
    p->setOrientation(Qt::Vertical);
    p->setInvertedAppearance(false);
    p->setTextDirection(QProgressBar::BottomToTop);
    return p;
}

// Fixed 17 x 352 frame with no spacing or margins around its segments.
LevelBar levelBar(QWidget *parent, const LevelBarNames &n)
{
    LevelBar b;
    b.frame = new QFrame(parent);
    b.frame->setObjectName(n.frame);
    fix(b.frame, QSize(17, 352));
    b.frame->setStyleSheet(sheet(SelectSheet::BarFrame));
    b.frame->setFrameShape(QFrame::NoFrame);
    b.frame->setFrameShadow(QFrame::Raised);
    b.layout = new QVBoxLayout(b.frame);
    b.layout->setSpacing(0);
    b.layout->setObjectName(n.layout);
    b.layout->setContentsMargins(0, 0, 0, 0);
    // Segments stack top to bottom: red, yellow, green, at 40, 110 and 200 px, 350 px in all
    // inside the 352 px frame. Their ranges 120..127, 90..120 and 0..90 adjoin.
    b.red = segment(b.frame, n.red, 40, 120, 127, SelectSheet::SegmentRed);
    b.layout->addWidget(b.red);
    b.yellow = segment(b.frame, n.yellow, 110, 90, 120, SelectSheet::SegmentYellow);
    b.layout->addWidget(b.yellow);
    b.green = segment(b.frame, n.green, 200, 0, 90, SelectSheet::SegmentGreen);
    b.layout->addWidget(b.green);
    return b;
}
}  // namespace

LevelBars buildLevelBars(QWidget *parent)
{
    const QString frameName = QStringLiteral("frame_LR");
    const QString layoutName = QStringLiteral("horizontalLayout_21");
    const LevelBarNames left{QStringLiteral("progressBar_L"), QStringLiteral("verticalLayout_32"),
                             QStringLiteral("progressBar_L3"), QStringLiteral("progressBar_L2"),
                             QStringLiteral("progressBar_L1")};
    const LevelBarNames right{QStringLiteral("progressBar_R"), QStringLiteral("verticalLayout_33"),
                              QStringLiteral("progressBar_R3"), QStringLiteral("progressBar_R2"),
                              QStringLiteral("progressBar_R1")};
    LevelBars bars;
    bars.frame = new QFrame(parent);
    bars.frame->setObjectName(frameName);
    // Left and right bars sit side by side, 2 px apart, with 10 px side margins.
    fix(bars.frame, QSize(55, 360));
    bars.frame->setStyleSheet(sheet(SelectSheet::LevelFrame));
    bars.frame->setFrameShape(QFrame::NoFrame);
    bars.frame->setFrameShadow(QFrame::Raised);
    bars.layout = new QHBoxLayout(bars.frame);
    bars.layout->setSpacing(2);
    bars.layout->setObjectName(layoutName);
    bars.layout->setContentsMargins(10, 0, 10, 0);
    bars.bar[0] = levelBar(bars.frame, left);
    bars.layout->addWidget(bars.bar[0].frame);
    bars.bar[1] = levelBar(bars.frame, right);
    bars.layout->addWidget(bars.bar[1].frame);
    return bars;
}

// An empty format hides the value text that setTextVisible(true) would otherwise draw on each
// segment.
void clearLevelBarTexts(const LevelBars &bars)
{
    for (const LevelBar &bar : bars.bar)
        for (QProgressBar *p : {bar.red, bar.yellow, bar.green})
            p->setFormat(QString());
}

// The strip row is a resizable scroll area; the page adds strips to row.layout, spaced 2 px apart
// with 3 px margins.
StripArea buildStripArea(QWidget *form, const QRect &contentsGeometry)
{
    StripArea row;
    row.area = new QScrollArea(form);
    row.area->setObjectName(QStringLiteral("scrollArea"));
    row.area->setStyleSheet(QLatin1String(SelectSheet::ScrollArea));
    row.area->setWidgetResizable(true);
    row.contents = new QWidget();
    row.contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    row.contents->setGeometry(contentsGeometry);
    row.contents->setMinimumSize(QSize(0, 0));
    row.contents->setMaximumSize(QSize(NoLimit, NoLimit));
    row.contents->setStyleSheet(QLatin1String(SelectSheet::RowContents));
    row.area->setWidget(row.contents);  // placed first: its children are styled once, where they stay
    row.layout = new QHBoxLayout(row.contents);
    row.layout->setSpacing(2);
    row.layout->setObjectName(QStringLiteral("horizontalLayout"));
    row.layout->setContentsMargins(3, 3, 3, 3);
    return row;
}

void retranslateInputStrip(const InputStrip &st, const char *context)
{
    // Texts are source strings looked up in the caller's context, so each form keeps its own
    // translations of these shared strips.
    auto tr = [context](const char *s) { return QCoreApplication::translate(context, s); };
    st.enter->setText(tr("进入"));
    st.mute->setText(tr("静音"));
    // Each optional member is checked before use, so a strip kind that lacks it is skipped.
    if (st.pfl)
        st.pfl->setText(tr("监听"));
    if (st.clear)
        st.clear->setText(tr("清除"));
    if (st.phantom)
        st.phantom->setText(tr("48V"));
    // sendL and sendR are built together, so checking one covers both.
    if (st.sendL) {
        st.sendL->setText(tr("L"));
        st.sendR->setText(tr("R"));
    }
    // Eight-send strips label their buttons S1 to S8 in creation order.
    static const char *const sendTexts[8] = {"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8"};
    for (int k = 0; k < 8; ++k)
        if (st.sends[k])
            st.sends[k]->setText(tr(sendTexts[k]));
    if (st.panLabel)
        st.panLabel->setText(tr("L"));
    // The level and placeholder labels are emptied; placeholders stay blank.
    for (QLabel *l : {st.level, st.placeholder, st.placeholderUpper, st.placeholderLower})
        if (l)
            l->setText(QString());
}

// The title's source text comes from the caller, since every bus has its own.
void retranslateOutputStrip(const OutputStrip &o, const char *title, const char *context)
{
    auto tr = [context](const char *s) { return QCoreApplication::translate(context, s); };
    o.title->setText(tr(title));
    o.enter->setText(tr("进入"));
    o.mute->setText(tr("静音"));
    o.pfl->setText(tr("监听"));
    if (o.sendL) {
        o.sendL->setText(tr("L"));
        o.sendR->setText(tr("R"));
    }
    if (o.panLabel)
        o.panLabel->setText(tr("L"));
    // The level label is emptied.
    o.level->setText(QString());
}

void setBarLevel(const LevelBar &bar, int level)
{
    // Passes the segments to the container page's helper in the order green, yellow, red.
    ContainerForm::setLedLevel(bar.green, bar.yellow, bar.red, level);
}

}  // namespace SelectStrips
