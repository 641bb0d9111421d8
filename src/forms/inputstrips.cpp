/*
 * Builders for the widgets and layouts the input strip panels are made of, plus the functions that
 * later set their translated texts. Small factories (toolButton, label, titleLabel, slider, vbox,
 * hbox, spacers) each create one object, name it and apply optional sizes and a style sheet,
 * skipping any invalid size and any spacing below zero. The row and block builders (title row,
 * fader row, EQ band frame, send row, cut-filter block) compose those factories, derive child
 * object names from a prefix plus a given name or band number, and return plain structs of
 * pointers. Each retranslate function takes the same spec as its builder and fills in texts, so it
 * must run after the matching build.
 */
#include "inputstrips.h"

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "eqtypes.h"
#include "inputsheets.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QAbstractButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace InputStrips {

namespace {
// Appends one line break when asked, so one sheet constant serves two sheets that differ only by a
// trailing newline.
QString sheetWithBreak(const char *sheet, bool breakAtEnd)
{
    QString s = QLatin1String(sheet);
    if (breakAtEnd)
        s += QLatin1Char('\n');
    return s;
}

// Joins prefix and name: ("verticalLayout_", "horizontalSlider_Gain") gives
// "verticalLayout_horizontalSlider_Gain".
QString objectName(const char *prefix, const char *name)
{
    return QLatin1String(prefix) + QLatin1String(name);
}
}  // namespace

QToolButton *toolButton(QWidget *parent, const char *name, QSize fixed, const QString &sheet)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    // Equal minimum and maximum fix the button at exactly this size.
    b->setMinimumSize(fixed);
    b->setMaximumSize(fixed);
    b->setStyleSheet(sheet);
    return b;
}

namespace {
void shrinkTextFrom(QAbstractButton *button, QFont font)
{
    // pointSizeF is -1 for a font sized in pixels; such a font is neither shrunk nor applied.
    if (font.pointSizeF() <= 0)
        return;
    // Room is the button's maximum width less 6 px, so the button needs a real maximum width set
    // beforehand; toolButton sets one.
    const int room = button->maximumWidth() - 6;  // border and a little air
    // Shrinks in 0.5 pt steps while the text is too wide and the size is above 7. A 9 pt font can
    // end at 7 pt and a 7.2 pt font at 6.7 pt, and the text may still overflow at the last size.
    while (font.pointSizeF() > 7 && QFontMetrics(font).horizontalAdvance(button->text()) > room)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    // The font is applied even when no shrinking was needed, which replaces any size shrunk by an
    // earlier call.
    button->setFont(font);
}
}  // namespace

void fitButtonText(QAbstractButton *button)
{
    // From the inherited font, so that a shorter text (another language) grows back.
    shrinkTextFrom(button, button->parentWidget() ? button->parentWidget()->font() : button->font());
}

// Starts from the button's current font, so a size shrunk by an earlier call is never grown back.
void fitButtonTextInOwnFont(QAbstractButton *button) { shrinkTextFrom(button, button->font()); }

QLabel *label(QWidget *parent, const char *name, QSize minimum, QSize maximum, const char *sheet)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    // QSize() is invalid, so passing a default size leaves that bound unset.
    if (minimum.isValid())
        l->setMinimumSize(minimum);
    if (maximum.isValid())
        l->setMaximumSize(maximum);
    if (sheet)
        l->setStyleSheet(QLatin1String(sheet));
    return l;
}

QLabel *titleLabel(QWidget *parent, const char *name, QSize minimum, QSize maximum, const char *family,
                   const char *sheet)
{
    QLabel *l = label(parent, name, minimum, maximum, sheet);
    QFont font;
    // A null or empty family keeps the application's default family.
    if (family && *family)
        font.setFamily(QString::fromUtf8(family));
    font.setPointSize(11);
    font.setBold(true);
    font.setWeight(75);
    l->setFont(font);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

DSlider *slider(QWidget *parent, const char *name, Qt::Orientation orientation, int minimum, int maximum, int value,
                QSize minimumSize, QSize maximumSize, const QString &sheet)
{
    auto *s = new DSlider(parent);
    s->setObjectName(QLatin1String(name));
    if (minimumSize.isValid())
        s->setMinimumSize(minimumSize);
    if (maximumSize.isValid())
        s->setMaximumSize(maximumSize);
    // WheelFocus lets the mouse wheel give focus; buildCutBlock may lower it to StrongFocus
    // afterwards.
    s->setFocusPolicy(Qt::WheelFocus);
    s->setStyleSheet(sheet);
    // The range is set before the value because QSlider starts at 0..99, so setting 240 first
    // would clamp it to 99.
    s->setMinimum(minimum);
    s->setMaximum(maximum);
    s->setValue(value);
    s->setOrientation(orientation);
    return s;
}

QVBoxLayout *vbox(const char *name, int spacing)
{
    auto *l = new QVBoxLayout();
    l->setObjectName(QLatin1String(name));
    // A negative spacing keeps the style's default spacing.
    if (spacing >= 0)
        l->setSpacing(spacing);
    return l;
}

QHBoxLayout *hbox(const char *name, int spacing)
{
    auto *l = new QHBoxLayout();
    l->setObjectName(QLatin1String(name));
    if (spacing >= 0)
        l->setSpacing(spacing);
    return l;
}

void addVSpacer(QBoxLayout *layout, int width, int height)
{
    // The spacer expands vertically, so it takes spare height and pushes later items down.
    layout->addItem(new QSpacerItem(width, height, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void addHSpacer(QBoxLayout *layout, int width, int height)
{
    layout->addItem(new QSpacerItem(width, height, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

// ---- Title row -------------------------------------------------------------

TitleRow buildTitleRow(QWidget *page, const TitleRowNames &names)
{
    TitleRow t;
    t.row = hbox(names.row);
    // Builds one column of three 3 px horizontal rules, 10 apart, named from a running index.
    // first 0 gives line_3..line_5 and first 3 gives line_6..line_8, filling t.lines[0..5] in the
    // order takeTitleRow reads them.
    auto rules = [&](const char *layout, int first) {
        QVBoxLayout *column = vbox(layout, 10);
        for (int i = first; i < first + 3; ++i) {
            auto *f = new QFrame(page);
            f->setObjectName(QStringLiteral("line_%1").arg(i + 3));
            f->setMinimumHeight(3);
            f->setMaximumHeight(3);
            f->setStyleSheet(QLatin1String(names.ruleSheet));
            f->setFrameShadow(QFrame::Plain);
            f->setLineWidth(3);
            f->setMidLineWidth(3);
            f->setFrameShape(QFrame::HLine);
            t.lines[i] = f;
            column->addWidget(f);
        }
        t.row->addLayout(column);
        return column;
    };
    t.left = rules(names.left, 0);
    t.title = label(page, "label_title", QSize(150, 30), QSize(150, 30), names.titleSheet);
    QFont font;
    font.setFamily(QStringLiteral("方正兰亭黑简体"));
    font.setPointSize(12);
    font.setBold(true);
    t.title->setFont(font);
    t.title->setAlignment(Qt::AlignCenter);
    t.row->addWidget(t.title);
    t.right = rules(names.right, 3);
    return t;
}

void takeTitleRow(TitleRowMembers &f, const TitleRow &t)
{
    // Index i of t.lines maps to line_(i+3), matching the names given in buildTitleRow.
    QFrame **lines[6] = {&f.line_3, &f.line_4, &f.line_5, &f.line_6, &f.line_7, &f.line_8};
    for (int i = 0; i < 6; ++i)
        *lines[i] = t.lines[i];
    f.label_title = t.title;
}

// ---- Fader rows ----------------------------------------------------------

FaderRow buildFaderRow(QWidget *parent, const FaderRowLook &look, const FaderRowSpec &spec)
{
    FaderRow row;
    // Both layouts are named after the slider: slider "horizontalSlider_Delay" gives
    // "verticalLayout_horizontalSlider_Delay" and "horizontalLayout_horizontalSlider_Delay".
    const QString layoutName = objectName("verticalLayout_", spec.slider);
    row.layout = new QVBoxLayout();
    row.layout->setObjectName(layoutName);
    row.layout->setSpacing(look.spacing);
    row.line = new QHBoxLayout();
    row.line->setObjectName(objectName("horizontalLayout_", spec.slider));
    row.line->setSpacing(0);
    row.caption = label(parent, spec.caption, look.captionMin, look.captionMax, look.captionSheet);
    row.readout = label(parent, spec.readout, look.readoutMin, look.readoutMax, look.readoutSheet);
    row.line->addWidget(row.caption);
    row.line->addWidget(row.readout);
    row.layout->addLayout(row.line);
    row.slider = slider(parent, spec.slider, Qt::Horizontal, spec.minimum, spec.maximum, spec.value, look.sliderMin,
                        look.sliderMax, look.sliderSheet ? sheetWithBreak(look.sliderSheet, look.sliderSheetBreak)
                                                         : QString());
    // Negative steps keep the slider's defaults.
    if (spec.singleStep >= 0)
        row.slider->setSingleStep(spec.singleStep);
    if (spec.pageStep >= 0)
        row.slider->setPageStep(spec.pageStep);
    row.layout->addWidget(row.slider);
    // Without readoutText, the readout stays empty until something else sets it.
    if (spec.readoutText)
        row.readout->setText(QString::fromUtf8(spec.readoutText));
    return row;
}

// ---- EQ band frames ------------------------------------------------------

BandFrame buildBandFrame(QWidget *parent, const BandFrameSpec &spec)
{
    BandFrame b;
    // The band number builds every name here: band 3 gives frame_EQ3, horizontalLayout_frame_EQ3,
    // verticalLayout_frame_EQ3, lineEdit_EQ_DB3, lineEdit_EQ_Freq3, doubleSpinBox_Q3 and
    // horizontalSlider_DB3.
    const QByteArray n = QByteArray::number(spec.band);
    const QByteArray frameName = "frame_EQ" + n;
    b.frame = new QFrame(parent);
    b.frame->setObjectName(QLatin1String(frameName));
    b.frame->setMinimumSize(98, 250);
    b.frame->setMaximumSize(98, 250);
    // The sheet's selector names this frame's object name, so its border rules match only the
    // frame and not its children.
    b.frame->setStyleSheet(InputSheet::bandFrame(frameName.constData()));
    b.frame->setFrameShape(QFrame::StyledPanel);
    b.frame->setFrameShadow(QFrame::Raised);

    b.layout = hbox(("horizontalLayout_" + frameName).constData());
    b.layout->setContentsMargins(4, 4, 4, 4);
    // The frame owns b.layout; the column is filled first and added to it at the end, beside the
    // vertical fader.
    b.frame->setLayout(b.layout);
    b.column = vbox(("verticalLayout_" + frameName).constData());

    b.number = label(b.frame, spec.numberLabel, QSize(30, 30), QSize(30, 30), nullptr);
    b.number->setAlignment(Qt::AlignCenter);
    b.column->addWidget(b.number);
    addVSpacer(b.column, 50, 13);

    // Only bands 1 and 5 get pass and shelf switches; for any other band this function leaves
    // b.pass and b.shelf unassigned.
    if (spec.band == 1 || spec.band == 5) {
        // Pass switch above the shelf switch, each centred in its own row.
        b.pass = toolButton(b.frame, ("toolButton_pass" + n).constData(), QSize(30, 30),
                            QLatin1String(InputSheet::SmallSwitch));
        b.shelf = toolButton(b.frame, ("toolButton_ls" + n).constData(), QSize(30, 30),
                             QLatin1String(InputSheet::ShelfButton));
        QToolButton *buttons[2] = {b.pass, b.shelf};
        const char *rowNames[2] = {"horizontalLayout_pass", "horizontalLayout_ls"};
        for (int i = 0; i < 2; ++i) {
            QHBoxLayout *row = hbox((QByteArray(rowNames[i]) + n).constData());
            addHSpacer(row, 18, 20);
            row->addWidget(buttons[i]);
            addHSpacer(row, 18, 20);
            b.column->addLayout(row);
        }
    }

    b.gain = new QLineEdit(b.frame);
    b.gain->setObjectName(QLatin1String("lineEdit_EQ_DB" + n));
    b.gain->setMinimumSize(60, 20);
    b.gain->setMaximumSize(60, 20);
    // Gain text is limited to 5 characters.
    b.gain->setMaxLength(5);
    b.gain->setAlignment(Qt::AlignCenter);
    b.column->addWidget(b.gain);

    b.freq = new QLineEdit(b.frame);
    b.freq->setObjectName(QLatin1String("lineEdit_EQ_Freq" + n));
    b.freq->setMinimumSize(60, 20);
    b.freq->setMaximumSize(60, 20);
    b.freq->setAlignment(Qt::AlignCenter);
    b.column->addWidget(b.freq);

    b.q = new DDoubleSpinBox(b.frame);
    b.q->setObjectName(QLatin1String("doubleSpinBox_Q" + n));
    b.q->setFocusPolicy(Qt::StrongFocus);
    b.q->setSizeIncrement(60, 20);
    b.q->setBaseSize(60, 20);
    // Q is entered from 0.3 to 15.0 in steps of 0.1 and shown with one decimal.
    b.q->setDecimals(1);
    b.q->setMinimum(0.3);
    b.q->setMaximum(15.0);
    b.q->setSingleStep(0.1);
    b.column->addWidget(b.q);

    b.layout->addLayout(b.column);
    // The vertical gain fader runs 0..240, starts at 50, is 200 px tall and at most 20 px wide.
    b.slider = slider(b.frame, ("horizontalSlider_DB" + n).constData(), Qt::Vertical, 0, 240, 50, QSize(0, 200),
                      QSize(20, 200), sheetWithBreak(InputSheet::BandFader, spec.faderSheetBreak));
    b.layout->addWidget(b.slider);
    return b;
}

void retranslateBandFrame(const BandFrame &band, const BandFrameSpec &spec, const char *context)
{
    // The band number itself is the translation source text, e.g. "3" for band 3.
    band.number->setText(QCoreApplication::translate(context, QByteArray::number(spec.band).constData()));
    if (band.pass)
        band.pass->setText(QCoreApplication::translate(context, "P"));
    // Band 1 reads LS, and any other band with a shelf switch (band 5) reads HS.
    if (band.shelf)
        band.shelf->setText(spec.band == 1 ? QCoreApplication::translate(context, "LS")
                                           : QCoreApplication::translate(context, "HS"));
    // Gain and frequency fields are emptied on every retranslate, dropping any text they held.
    band.gain->setText(QString());
    band.freq->setText(QString());
}

// ---- Send rows -------------------------------------------------------------

SendRow buildSendRow(QWidget *parent, const SendRowLook &look, const SendRowSpec &spec)
{
    SendRow row;
    row.layout = vbox(objectName("verticalLayout_", spec.slider).toLatin1().constData(), 1);
    row.line = hbox(objectName("horizontalLayout_", spec.slider).toLatin1().constData(), 0);
    row.caption = label(parent, spec.caption, QSize(80, 0), QSize(80, 20), InputSheet::TransparentLabel);
    // The readout's maximum width comes per row from the spec, with a fixed 20 px height; its
    // minimum comes from the look.
    row.readout = label(parent, spec.readout, look.readoutMin, QSize(spec.readoutMaxWidth, 20),
                        spec.readoutTransparent ? InputSheet::TransparentLabel : nullptr);
    // Placeholder text; retranslateSendRow sets the translated "100Hz" again.
    row.readout->setText(QStringLiteral("100Hz"));
    row.line->addWidget(row.caption);
    row.line->addWidget(row.readout);
    if (spec.prePost) {
        QString sheet = QLatin1String(InputSheet::SmallSwitch);
        // The leading line break is the only difference between the two forms of this switch
        // sheet.
        if (look.prePostSheetBreak)
            sheet.prepend(QLatin1Char('\n'));
        row.prePost = toolButton(parent, spec.prePost, QSize(50, 20), sheet);
        row.line->addWidget(row.prePost);
    }
    row.layout->addLayout(row.line);
    // Send levels run 0..250 and start at 0.
    row.slider = slider(parent, spec.slider, Qt::Horizontal, 0, 250, 0, look.sliderMin, QSize(210, 20),
                        look.sliderSheet ? QLatin1String(look.sliderSheet) : QString());
    row.layout->addWidget(row.slider);
    return row;
}

void retranslateSendRow(const SendRow &row, const SendRowSpec &spec, const char *context)
{
    row.caption->setText(QCoreApplication::translate(context, spec.captionText));
    row.readout->setText(QCoreApplication::translate(context, "100Hz"));
    if (row.prePost && spec.prePostText)
        row.prePost->setText(QCoreApplication::translate(context, spec.prePostText));
}

// ---- Cut-filter blocks -----------------------------------------------------

CutBlock buildCutBlock(QWidget *parent, const CutBlockLook &look, const CutBlockSpec &spec)
{
    CutBlock c;
    c.layout = vbox(spec.layout, 1);
    // A negative bottomMargin keeps the layout's default margins and changes only the bottom one
    // otherwise.
    if (spec.bottomMargin >= 0) {
        QMargins m = c.layout->contentsMargins();
        m.setBottom(spec.bottomMargin);
        c.layout->setContentsMargins(m);
    }
    c.line = hbox(objectName("horizontalLayout_", spec.slider).toLatin1().constData(), 0);
    c.caption = label(parent, spec.caption, QSize(40, 0), QSize(40, 20), look.labelSheet);
    c.readout = label(parent, spec.readout, QSize(), QSize(), look.labelSheet);
    c.line->addWidget(c.caption);
    c.line->addWidget(c.readout);

    c.combo = new DComboBox(parent);
    c.combo->setObjectName(QLatin1String(spec.combo));
    c.combo->setMinimumSize(110, 20);
    c.combo->setMaximumSize(110, 20);
    // 9 pt: the filter type names ("Bworth-12dB") fit beside the arrow.
    QFont font;
    font.setPointSize(9);
    c.combo->setFont(font);
    c.combo->setFocusPolicy(Qt::StrongFocus);
    // These combo settings apply only to specs that ask for them.
    if (spec.comboExtras) {
        c.combo->setLayoutDirection(Qt::LeftToRight);
        c.combo->setInsertPolicy(QComboBox::InsertAtCurrent);
        c.combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    c.combo->setStyleSheet(QString());
    // Adds seven empty items; their texts come from retranslateCutTypes.
    addCutTypeItems(c.combo);
    c.line->addWidget(c.combo);
    c.layout->addLayout(c.line);

    // The cutoff slider runs 0..1000, is fixed at 225x20 and starts at the spec's value.
    c.slider = slider(parent, spec.slider, Qt::Horizontal, 0, 1000, spec.sliderValue, QSize(225, 20), QSize(225, 20),
                      look.sliderSheet ? sheetWithBreak(look.sliderSheet, look.sliderSheetBreak) : QString());
    c.slider->setSingleStep(1);
    // Without sliderWheelFocus, the WheelFocus that slider() set is replaced.
    if (!look.sliderWheelFocus)
        c.slider->setFocusPolicy(Qt::StrongFocus);  // QSlider's own default
    c.layout->addWidget(c.slider);
    return c;
}

void addCutTypeItems(QComboBox *combo)
{
    // Seven entries, indices 0..6, matching the count retranslateCutTypes fills.
    for (int i = 0; i < 7; ++i)
        combo->addItem(QString());
}

void retranslateCutTypes(QComboBox *combo, const char *context)
{
    // The loop stops at the combo's item count, so a combo with fewer than seven items has only
    // its existing ones renamed; item i takes the text cutFilterTypeText(i) returns.
    for (int i = 0; i < 7 && i < combo->count(); ++i)
        combo->setItemText(i, QCoreApplication::translate(context, cutFilterTypeText(i)));
}

}  // namespace InputStrips
