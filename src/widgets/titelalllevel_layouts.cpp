// The console models' title strip layouts, derived from a few numbers per
// model: the row is always IN, mono inputs, D, ST1, ST2 | FX, returns | OUT,
// mono buses, stereo buses, MAIN, followed by a stretch.

#include "titelalllevel.h"

#include <QCoreApplication>

namespace {
// The per-model numbers that consoleStripLayout expands into a row; each stereoBuses entry becomes
// one two-bar output meter, and the two stretch fields size the OUT label and the trailing empty
// cell.
struct ConsoleStripSpec {
    const char *name;
    QSize designSize;
    int monoInputs;
    int fxReturns;
    int monoBuses;
    QVector<const char *> stereoBuses;  // pair names, in item order
    int outLabelStretch;
    int tailStretch;
    const char *buttonStyle;
    const char *toolTip;
    bool labelsInOwnLayout;
};

// Shared by the K32 and K20 strips and both unit strips; the K24 style below differs only in
// leaving the button's background unset.
const char kButtonStyle[] =
    "QPushButton\n{\n\tborder-radius:6px;\n    background-color: rgb(60, 60,60);\n\tborder:1px solid rgb(100,100,100);\n}\n";
const char kButtonStyleK24[] = "QPushButton\n{\n\tborder-radius:6px;\n\tborder:1px solid rgb(100,100,100);\n}\n";

// QT_TRANSLATE_NOOP only marks these source texts under each form's context; they stay
// untranslated here and reach the layout as buttonToolTip.
const char *const kK24ToolTip = QT_TRANSLATE_NOOP("K24_TitelAllLevel", "点击可返回主界面");
const char *const kK32ToolTip = QT_TRANSLATE_NOOP("K32_TitelAllLevel", "点击返回主界面");

// A model outside 0 to 2, such as -1 or 3, falls back to the K32 spec instead of reading past the
// table.
const ConsoleStripSpec &specOf(int model)
{
    // Indexed by model: K32, K24, K20.
    static const ConsoleStripSpec specs[3] = {
        {"K32_TitelAllLevel", QSize(1513, 143), 32, 4, 10, {"BC", "DE"}, 2, 12, kButtonStyle, kK32ToolTip, false},
        {"K24_TitelAllLevel", QSize(1306, 135), 24, 4, 4, {"56", "78", "9A", "BC", "DE"}, 2, 18, kButtonStyleK24,
         kK24ToolTip, true},
        {"K20_TitelAllLevel", QSize(1306, 135), 16, 2, 12, {}, 4, 19, kButtonStyle, nullptr, true},
    };
    return specs[(model >= 0 && model <= 2) ? model : 0];
}

QString meterName(const QString &suffix) { return QStringLiteral("widget_LEV_") + suffix; }
}  // namespace

// Items run consecutively along the whole row. For K32: inputs 0-31, D 32, ST1 33, ST2 34, FX
// 35-38 on returns 0-3, mono buses 39-48 on outputs 0-9, BC 49 and DE 50 on outputs 10-11, MAIN 51
// on output 12.
LevelStripLayout consoleStripLayout(int model)
{
    const ConsoleStripSpec &spec = specOf(model);
    LevelStripLayout layout;
    layout.objectName = spec.name;
    layout.designSize = spec.designSize;
    layout.buttonStyle = spec.buttonStyle;
    layout.buttonToolTip = spec.toolTip;
    layout.labelsInOwnLayout = spec.labelsInOwnLayout;

    QVector<LevelStripCell> &row = layout.cells;
    using C = LevelStripCell;
    // Also serves as the channel record index up to ST2, so the channel table is read as mono
    // inputs, then the digital input, then ST1 and ST2.
    int item = 0;

    row.append(C::label(QStringLiteral("label_T_CH3"), "IN", 4));
    for (int i = 0; i < spec.monoInputs; ++i, ++item)
        row.append(C::meterCell(meterName(QString::number(i)), MeterKind::OneBar, 2, QString::number(item + 1), item,
                                MeterRecord::Channel, item));
    row.append(C::meterCell(meterName(QStringLiteral("DIG")), MeterKind::TwoBar, 3, QStringLiteral("D"), item,
                            MeterRecord::Channel, item));
    ++item;
    for (int st = 1; st <= 2; ++st, ++item) {
        const QString name = QStringLiteral("ST") + QString::number(st);
        row.append(C::meterCell(meterName(name), MeterKind::TwoBarSmall, 3, name, item, MeterRecord::Channel, item));
    }
    row.append(C::empty(QStringLiteral("widget_2"), 2));

    row.append(C::label(QStringLiteral("label_T_CH3_2"), "FX", 4));
    for (int fx = 0; fx < spec.fxReturns; ++fx, ++item)
        row.append(C::meterCell(meterName(QStringLiteral("FX") + QString::number(fx + 1)), MeterKind::TwoBar, 3,
                                QString::number(fx + 1), item, MeterRecord::FxReturn, fx));
    row.append(C::empty(QStringLiteral("widget_3"), 2));

    row.append(C::label(QStringLiteral("label_T_CH3_3"), "OUT", spec.outLabelStretch));
    row.append(C::empty(QStringLiteral("widget_11"), 2));
    // Counts output records from 0, apart from item, because the buses are the first output
    // records whatever precedes them in the row.
    int bus = 0;
    // Below 10 the name keeps the decimal digit and the caption gets an A prefix: bus 3 is
    // widget_LEV_AUX3, captioned A3.
    for (int p = 1; p <= spec.monoBuses; ++p, ++bus, ++item)
        // Buses 10 and on: the digit A, B, ... in the name, the plain number as caption.
        row.append(C::meterCell(meterName(QStringLiteral("AUX") + QString::number(p, 16).toUpper()), MeterKind::OneBar,
                                2, p < 10 ? QStringLiteral("A") + QString::number(p) : QString::number(p), item,
                                MeterRecord::Output, bus));
    // Each pair name is both name suffix and caption, e.g. BC gives widget_LEV_AUXBC captioned BC,
    // on the next output record.
    for (const char *pair : spec.stereoBuses) {
        row.append(C::meterCell(meterName(QStringLiteral("AUX") + QLatin1String(pair)), MeterKind::TwoBar, 3,
                                QLatin1String(pair), item, MeterRecord::Output, bus));
        ++bus;
        ++item;
    }
    // The last bus before MAIN carries the name the forms give it.
    row.last().objectName = meterName(QStringLiteral("AUX_MAX"));
    // Every spec has at least four mono buses, so the cell renamed above is always a bus meter;
    // MAIN takes the next item and the output record after the buses.
    row.append(C::meterCell(meterName(QStringLiteral("MAIN")), MeterKind::TwoBar, 3, QStringLiteral("M"), item,
                            MeterRecord::Output, bus));
    row.append(C::empty(QStringLiteral("widget_10"), spec.tailStretch));
    return layout;
}

// Unit 2 builds strip B, any other value strip A. Item numbers come from the unit item variables
// rather than a counter, while records are indexed from 0.
LevelStripLayout unitStripLayout(int unit)
{
    LevelStripLayout layout;
    layout.objectName = unit == 2 ? "SlaveTitelalllevelB" : "SlaveTitelalllevelA";
    layout.designSize = QSize(1306, 135);
    layout.columnStretch[0] = 3;
    layout.columnStretch[1] = 1;
    layout.columnStretch[2] = 30;
    layout.buttonAreaMaxWidth = 164;
    layout.buttonStyle = kButtonStyle;
    layout.labelsInOwnLayout = true;

    QVector<LevelStripCell> &row = layout.cells;
    using C = LevelStripCell;
    row.append(C::label(QStringLiteral("label_T_CH3"), "IN", 4));
    // One meter fewer than UnitChannels: the last place goes to the hidden DIG cell, which emits
    // no item.
    for (int ch = 0; ch < StoreSize::UnitChannels - 1; ++ch)
        row.append(C::meterCell(meterName(QString::number(ch)), MeterKind::OneBar, 2, QString::number(ch + 1),
                                unitInputItem + ch, MeterRecord::Channel, ch));
    // The digital input has its own page but no meter on this strip.
    row.append(C::hiddenMeter(meterName(QStringLiteral("DIG")), MeterKind::OneBar, 2));
    row.append(C::empty(QStringLiteral("widget_2"), 2));

    row.append(C::label(QStringLiteral("label_T_CH3_2"), "FX", 4));
    // The first return emits unitFx1Item, every later one unitFx2Item.
    for (int fx = 0; fx < StoreSize::UnitFxReturns; ++fx)
        row.append(C::meterCell(meterName(QStringLiteral("FX") + QString::number(fx + 1)), MeterKind::TwoBar, 3,
                                QString::number(fx + 1), fx == 0 ? unitFx1Item : unitFx2Item, MeterRecord::FxReturn, fx));
    row.append(C::empty(QStringLiteral("widget_3"), 2));

    // unitOutputItem is copied into the cells when the layout is built, so a later change does not
    // reach an existing strip.
    row.append(C::label(QStringLiteral("label_T_CH3_3"), "OUT", 4));
    // The output meters keep the names 19 to 26 whatever items they stand for.
    for (int out = 0; out < 8; ++out)
        row.append(C::meterCell(meterName(QString::number(19 + out)), MeterKind::OneBar, 2,
                                QStringLiteral("S") + QString::number(out + 1), unitOutputItem[out],
                                MeterRecord::Output, out));
    row.append(C::empty(QStringLiteral("widget_1"), 24));
    return layout;
}
