/*
 * Builds a level-meter strip from a LevelStripLayout description and feeds its meters from store
 * tables. The LevelStripCell factories describe labels, empty spacers and meters.
 * Ui_TitelAllLevel::setupUi turns the cells, in order, into a band widget holding a button area, a
 * separator and the meter row. The TitelAllLevel constructor then walks the same cells again to
 * pair each created meter with its item and record, hiding meters without an item. setLevelValue
 * copies each record's left and right meter words into the meters; a press on a meter emits
 * enterInterface with its item, and the button emits enterMain.
 */
#include "titelalllevel.h"

#include "newvumeter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

// ---- Cells and layouts -----------------------------------------------------

LevelStripCell LevelStripCell::label(const QString &name, const char *text, int stretch)
{
    LevelStripCell c;
    c.kind = Label;
    c.objectName = name;
    c.labelText = text;
    c.stretch = stretch;
    return c;
}

LevelStripCell LevelStripCell::empty(const QString &name, int stretch)
{
    LevelStripCell c;
    c.kind = Empty;
    c.objectName = name;
    c.stretch = stretch;
    return c;
}

LevelStripCell LevelStripCell::meterCell(const QString &name, MeterKind kind, int stretch, const QString &caption,
                                         int item, MeterRecord record, int recordIndex)
{
    LevelStripCell c;
    c.kind = Meter;
    c.objectName = name;
    c.meter = kind;
    c.stretch = stretch;
    c.caption = caption;
    c.item = item;
    c.record = record;
    c.recordIndex = recordIndex;
    return c;
}

LevelStripCell LevelStripCell::hiddenMeter(const QString &name, MeterKind kind, int stretch)
{
    // An item of -1 marks a placeholder meter. The strip creates it so that its column exists,
    // then hides it and leaves it out of its meter list.
    LevelStripCell c = meterCell(name, kind, stretch, QString(), -1, MeterRecord::Channel, 0);
    return c;
}

int LevelStripLayout::meterCount() const
{
    // Counts only meters that have an item, which are the ones the strip keeps, so the result
    // matches the range of indices meter() accepts.
    int n = 0;
    for (const LevelStripCell &c : cells)
        n += (c.kind == LevelStripCell::Meter && c.item >= 0) ? 1 : 0;
    return n;
}

// ---- Record source ---------------------------------------------------------

LevelSource LevelSource::console()
{
    LevelSource s;
    s.channels = channelTable;
    s.channelCount = StoreSize::Channels;
    s.fxReturns = fxReturnTable;
    s.fxReturnCount = StoreSize::FxReturns;
    s.outputs = outputTable;
    s.outputCount = StoreSize::Outputs;
    return s;
}

LevelSource LevelSource::unit(int unit)
{
    LevelSource s;
    UnitTables *t = Store::unit(unit);
    if (!t)
        return s;
    s.channels = t->channel;
    s.channelCount = StoreSize::UnitChannels;
    s.fxReturns = t->fxReturn;
    s.fxReturnCount = StoreSize::UnitFxReturns;
    s.outputs = t->output;
    s.outputCount = StoreSize::UnitOutputs;
    return s;
}

bool LevelSource::words(MeterRecord record, int index, int *left, int *right) const
{
    *left = *right = 0;
    // Both outputs are already zeroed at this point. So a record kind out of range, or an index
    // outside its table's count, returns false with 0 and 0.
    switch (record) {
    case MeterRecord::Channel:
        if (index < 0 || index >= channelCount)
            return false;
        *left = channels[index][ChannelWord::MeterLeft];
        *right = channels[index][ChannelWord::MeterRight];
        return true;
    case MeterRecord::FxReturn:
        if (index < 0 || index >= fxReturnCount)
            return false;
        *left = fxReturns[index][FxWord::MeterLeft];
        *right = fxReturns[index][FxWord::MeterRight];
        return true;
    case MeterRecord::Output:
        if (index < 0 || index >= outputCount)
            return false;
        *left = outputs[index][OutputWord::MeterLeft];
        *right = outputs[index][OutputWord::MeterRight];
        return true;
    }
    // Reached only for a record value outside the three enumerators.
    return false;
}

// ---- Form ------------------------------------------------------------------

namespace {
// kBandStyle applies to the object named widget, which is the name setupUi gives the band.
// kBandBackground is the same background colour, and it is handed to the meters.
const char kBandStyle[] = "QWidget#widget{\n\tbackground-color: rgb(40, 40,40);\n\tborder-bottom:2px solid rgb(100, 100, 100);\n}";
const QColor kBandBackground(40, 40, 40);
const char kLineStyle[] = "background-color: rgb(0, 0, 0);";
const char kLabelStyle[] = "color: rgb(247, 247, 247);";

QWidget *namedWidget(QWidget *parent, const QString &name)
{
    QWidget *w = new QWidget(parent);
    w->setObjectName(name);
    return w;
}

QGridLayout *tightGrid(QWidget *on, const QString &name)
{
    // A layout made without a parent widget takes effect only once it is added into another
    // layout. setupUi does this for the separator, meter and label layouts.
    QGridLayout *g = on ? new QGridLayout(on) : new QGridLayout();
    g->setObjectName(name);
    g->setSpacing(0);
    g->setContentsMargins(0, 0, 0, 0);
    return g;
}

// OneBar, and any value outside the enum, give a one-bar meter.
VumeterBase *newMeter(MeterKind kind, QWidget *parent)
{
    switch (kind) {
    case MeterKind::TwoBar:
        return new NewVumeter2(parent);
    case MeterKind::TwoBarSmall:
        return new NewVumeter3(parent);
    case MeterKind::OneBar:
        break;
    }
    return new NewVumeter1(parent);
}
}  // namespace

void Ui_TitelAllLevel::setupUi(QWidget *strip, const LevelStripLayout &layout)
{
    context = layout.objectName;
    toolTip = layout.buttonToolTip;
    // An existing object name is kept. layout.objectName also serves as the translation context
    // that retranslateUi uses.
    if (strip->objectName().isEmpty())
        strip->setObjectName(QString::fromLatin1(layout.objectName));
    strip->resize(layout.designSize);

    gridLayout = tightGrid(strip, QStringLiteral("gridLayout"));
    widget = namedWidget(strip, QStringLiteral("widget"));
    widget->setStyleSheet(QString::fromLatin1(kBandStyle));
    gridLayout_2 = tightGrid(widget, QStringLiteral("gridLayout_2"));
    gridLayout_2->setContentsMargins(3, 3, 2, 3);

    // Button area: the button in the middle of a 3 x 3 grid of empty cells.
    widget_32 = namedWidget(widget, QStringLiteral("widget_32"));
    widget_32->setMaximumWidth(layout.buttonAreaMaxWidth);
    buttonLayout = tightGrid(widget_32, QStringLiteral("gridLayout_3"));
    pushButton = new QPushButton(widget_32);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    // The 1 x 1 minimum and the Preferred policy let the layout shrink the button below its size
    // hint.
    pushButton->setMinimumSize(1, 1);
    pushButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    pushButton->setStyleSheet(QString::fromUtf8(layout.buttonStyle));
    buttonLayout->addWidget(pushButton, 1, 1);
    widget_7 = namedWidget(widget_32, QStringLiteral("widget_7"));
    widget_6 = namedWidget(widget_32, QStringLiteral("widget_6"));
    widget_9 = namedWidget(widget_32, QStringLiteral("widget_9"));
    widget_8 = namedWidget(widget_32, QStringLiteral("widget_8"));
    buttonLayout->addWidget(widget_7, 0, 1);
    buttonLayout->addWidget(widget_6, 2, 1);
    buttonLayout->addWidget(widget_9, 1, 0);
    buttonLayout->addWidget(widget_8, 1, 2);
    // Only the middle row and column stretch, so the button's cell takes the spare space and the
    // four empty widgets around it keep their own size.
    buttonLayout->setRowStretch(1, 10);
    buttonLayout->setColumnStretch(1, 10);
    gridLayout_2->addWidget(widget_32, 0, 0);

    // Separator.
    separatorLayout = tightGrid(nullptr, QStringLiteral("gridLayout_4"));
    widget_4 = namedWidget(widget, QStringLiteral("widget_4"));
    line = new QFrame(widget);
    line->setObjectName(QStringLiteral("line"));
    line->setStyleSheet(QString::fromLatin1(kLineStyle));
    line->setLineWidth(2);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    widget_5 = namedWidget(widget, QStringLiteral("widget_5"));
    separatorLayout->addWidget(widget_4, 0, 0);
    separatorLayout->addWidget(line, 0, 1);
    separatorLayout->addWidget(widget_5, 0, 2);
    // The stretches are 0, 1 and 10, so the right spacer takes most of the separator column's
    // width and the left one takes none of the spare.
    separatorLayout->setColumnStretch(1, 1);
    separatorLayout->setColumnStretch(2, 10);
    gridLayout_2->addLayout(separatorLayout, 0, 1);

    // The meter row.
    meterLayout = tightGrid(nullptr, QStringLiteral("gridLayout_5"));
    QFont labelFont;
    labelFont.setPointSize(10);
    labelFont.setWeight(layout.labelWeight);
    // There is one column per cell, in cell order, and each column gets that cell's stretch.
    int column = 0;
    for (const LevelStripCell &cell : layout.cells) {
        switch (cell.kind) {
        case LevelStripCell::Label: {
            QLabel *label = new QLabel(widget);
            label->setObjectName(cell.objectName);
            label->setFont(labelFont);
            label->setStyleSheet(QString::fromLatin1(kLabelStyle));
            label->setAlignment(Qt::AlignCenter);
            if (layout.labelsInOwnLayout) {
                QGridLayout *own = tightGrid(nullptr, cell.objectName + QStringLiteral("_layout"));
                own->addWidget(label, 0, 0);
                meterLayout->addLayout(own, 0, column);
            } else {
                meterLayout->addWidget(label, 0, column);
            }
            labels.append(label);
            // labels and labelTexts grow together and stay index-aligned, which retranslateUi
            // relies on.
            labelTexts.append(cell.labelText);
            break;
        }
        case LevelStripCell::Empty:
            meterLayout->addWidget(namedWidget(widget, cell.objectName), 0, column);
            break;
        case LevelStripCell::Meter: {
            VumeterBase *meter = newMeter(cell.meter, widget);
            meter->setObjectName(cell.objectName);
            meter->setBackdrop(kBandBackground);  // what kBandStyle paints behind the meters
            meterLayout->addWidget(meter, 0, column);
            // Every Meter cell is appended here, hidden ones included, in cell order. The strip's
            // constructor pairs meters with cells by that order.
            meters.append(meter);
            break;
        }
        }
        meterLayout->setColumnStretch(column, cell.stretch);
        ++column;
    }
    gridLayout_2->addLayout(meterLayout, 0, 2);
    for (int i = 0; i < 3; ++i)
        gridLayout_2->setColumnStretch(i, layout.columnStretch[i]);
    gridLayout->addWidget(widget, 0, 0);

    // retranslateUi runs after the labels exist so that it can fill them. connectSlotsByName then
    // links the strip's slots that are named after child object names.
    retranslateUi(strip);
    QMetaObject::connectSlotsByName(strip);
}

void Ui_TitelAllLevel::retranslateUi(QWidget *strip)
{
    const char *ctx = context.constData();
    strip->setWindowTitle(QCoreApplication::translate(ctx, "Form"));
    pushButton->setText(QString());
    if (toolTip)
        pushButton->setToolTip(QCoreApplication::translate(ctx, toolTip));
    for (int i = 0; i < labels.size(); ++i)
        labels[i]->setText(QCoreApplication::translate(ctx, labelTexts[i]));
}

// ---- Strip -----------------------------------------------------------------

TitelAllLevel::TitelAllLevel(QWidget *parent) : QWidget(parent) {}

TitelAllLevel::TitelAllLevel(const LevelStripLayout &layout, const LevelSource &source, QWidget *parent)
    : QWidget(parent), ui(new Ui_TitelAllLevel), m_source(source)
{
    ui->setupUi(this, layout);
    // next walks ui->meters, which has one entry per Meter cell in the same order, so it always
    // names this cell's widget.
    int next = 0;
    for (const LevelStripCell &cell : layout.cells) {
        if (cell.kind != LevelStripCell::Meter)
            continue;
        VumeterBase *meter = ui->meters[next++];
        // Captions through setText: no repaint, the first paint shows them.
        meter->setText(cell.caption);
        // Hidden meters get no event filter and no entry, so the indices used by meter() and
        // itemOf() skip them.
        if (cell.item < 0) {
            meter->hide();
            continue;
        }
        meter->installEventFilter(this);
        // Every meter kind except OneBar has a right bar.
        m_meters.append({meter, cell.item, cell.record, cell.recordIndex, cell.meter != MeterKind::OneBar});
    }
    // The string form finds EnterMain by name when the connection is made, not at compile time.
    connect(ui->pushButton, SIGNAL(clicked()), this, SLOT(EnterMain()));
}

TitelAllLevel::~TitelAllLevel() { delete ui; }

TitelAllLevel *TitelAllLevel::create(int model, QWidget *parent)
{
    // K24 and K20 get their own strips; any other model value gets the K32 strip.
    switch (model) {
    case Store::K24:
        return new K24_TitelAllLevel(parent);
    case Store::K20:
        return new K20_TitelAllLevel(parent);
    default:
        return new K32_TitelAllLevel(parent);
    }
}

// index counts kept meters only, so it differs from the cell position once a hidden meter comes
// earlier.
VumeterBase *TitelAllLevel::meter(int index) const
{
    return (index >= 0 && index < m_meters.size()) ? m_meters[index].widget : nullptr;
}

int TitelAllLevel::itemOf(int index) const
{
    return (index >= 0 && index < m_meters.size()) ? m_meters[index].item : -1;
}

VumeterBase *TitelAllLevel::meterForItem(int item) const
{
    for (const Meter &m : m_meters)
        if (m.item == item)
            return m.widget;
    return nullptr;
}

QPushButton *TitelAllLevel::homeButton() const { return ui ? ui->pushButton : nullptr; }

void TitelAllLevel::setLevelValue()
{
    for (const Meter &m : m_meters) {
        // A failed lookup leaves 0 in both words, and the meter then shows 0. Only two-bar meters
        // are given the right value.
        int left, right;
        m_source.words(m.record, m.recordIndex, &left, &right);
        m.widget->setLeftValue(left);
        if (m.twoBars)
            m.widget->setRightValue(right);
    }
}

void TitelAllLevel::EnterMain() { emit enterMain(); }

bool TitelAllLevel::eventFilter(QObject *watched, QEvent *event)
{
    // Only the first press of a double click arrives as a press, so a double
    // click opens the page once. The meter still gets the event.
    if (event->type() == QEvent::MouseButtonPress) {
        for (const Meter &m : m_meters) {
            if (m.widget == watched) {
                emit enterInterface(m.item);
                break;
            }
        }
    }
    return false;
}

// The three model strips differ only in the layout consoleStripLayout returns for the model, and
// all three read the console tables.
K20_TitelAllLevel::K20_TitelAllLevel(QWidget *parent)
    : TitelAllLevel(consoleStripLayout(Store::K20), LevelSource::console(), parent)
{
}

K24_TitelAllLevel::K24_TitelAllLevel(QWidget *parent)
    : TitelAllLevel(consoleStripLayout(Store::K24), LevelSource::console(), parent)
{
}

K32_TitelAllLevel::K32_TitelAllLevel(QWidget *parent)
    : TitelAllLevel(consoleStripLayout(Store::K32), LevelSource::console(), parent)
{
}
