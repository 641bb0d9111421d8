// The channel overview's form: the objects the page relies on (class, range,
// start value, sheet variants), their order in the strip row, the output
// stack and the selector column, and the layout at two viewport widths.
#include "K_selectview.h"
#include "formcensus.h"
#include "dslider.h"
#include "selectsheets.h"
#include "storefixture.h"
#include "vumeter2.h"

#define SELECTVIEW_FORM_HEADER "ui_selectview.h"
#include SELECTVIEW_FORM_HEADER

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {
using Form = FormCensus::FormOn<Ui_K_SelectView>;
using FormCensus::nameAt;

// Top of a widget in the coordinates of `ancestor`.
int topIn(const QWidget *w, const QWidget *ancestor) { return w->mapTo(ancestor, QPoint(0, 0)).y(); }
}  // namespace

class TestSelectViewForm : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs init before every test function and before each data row, so each Form is built
    // against a freshly reset store of kind Store::K32.
    void init() { StoreFixture::reset(Store::K32); }

    void sliders_data();
    void sliders();
    void classes_data();
    void classes();
    void initialSheets();
    void levelSegmentsStartEmpty();
    void rowOrder();
    void stackAndSelectors();
    void layout_data();
    void layout();
    void buildingSendsNothing();
};

// The rows sample the first, second and last mono channel, plus a stereo, the digital, an FX, a
// DCA, the MAIN and the AUXC strip. Only CH1 starts off 50: its fader is at 0 and its pan at 60.
void TestSelectViewForm::sliders_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    // The orientation column holds the enum as an int, so the test casts orientation() to int
    // before comparing.
    const int V = Qt::Vertical, H = Qt::Horizontal;
    QTest::newRow("CH1 fader") << "horizontalSlider_CH1" << V << 250 << 0;
    QTest::newRow("CH1 pan") << "horizontalSlider_CH1_Pan" << H << 200 << 60;
    QTest::newRow("CH2 fader") << "horizontalSlider_CH2" << V << 250 << 50;
    QTest::newRow("CH2 pan") << "horizontalSlider_CH2_Pan" << H << 200 << 50;
    QTest::newRow("CH32 fader") << "horizontalSlider_CH32" << V << 250 << 50;
    QTest::newRow("CH32 pan") << "horizontalSlider_CH32_Pan" << H << 200 << 50;
    QTest::newRow("ST2 fader") << "horizontalSlider_ST2" << V << 250 << 50;
    QTest::newRow("ST1 pan") << "horizontalSlider_ST1_Pan" << H << 200 << 50;
    QTest::newRow("digital fader") << "horizontalSlider_Digital" << V << 250 << 50;
    QTest::newRow("digital pan") << "horizontalSlider_DIGITAL_Pan" << H << 200 << 50;
    QTest::newRow("FX4 fader") << "horizontalSlider_EFF4" << V << 250 << 50;
    QTest::newRow("DCA8 fader") << "horizontalSlider_DCA8" << V << 250 << 50;
    QTest::newRow("MAIN fader") << "horizontalSlider_Main" << V << 250 << 50;
    QTest::newRow("MAIN pan") << "horizontalSlider_MAIN_Pan" << H << 200 << 50;
    QTest::newRow("AUXC fader") << "horizontalSlider_AUXC" << V << 250 << 50;
}

// Faders 0..250 with the scale on both sides, pans 0..200 without ticks.
void TestSelectViewForm::sliders()
{
    QFETCH(QString, name);
    QFETCH(int, orientation);
    QFETCH(int, maximum);
    QFETCH(int, value);
    Form f;
    auto *s = f.get<DSlider>(name);
    // The failure message names the missing slider, and the check fails before the pointer is
    // dereferenced.
    QVERIFY2(s, qPrintable(name));
    QCOMPARE(int(s->orientation()), orientation);
    QCOMPARE(s->minimum(), 0);
    QCOMPARE(s->maximum(), maximum);
    QCOMPARE(s->value(), value);
    QCOMPARE(s->focusPolicy(), Qt::WheelFocus);
    // The tick position is derived from the row's orientation. For example, the CH1 pan row is
    // horizontal, so it expects NoTicks, while every vertical fader row expects TicksBothSides.
    QCOMPARE(s->tickPosition(), orientation == Qt::Vertical ? QSlider::TicksBothSides : QSlider::NoTicks);
}

// Each row gives an object name, its exact class name and the object name of its direct parent.
// The parent column pins where a widget sits: CH1's send frame is frame_sned inside frame_3, while
// CH32's R button sits in frame_sned_32.
void TestSelectViewForm::classes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    const QString button = "QToolButton", label = "QLabel", frame = "QFrame", meter = "Vumeter2";
    // Numbered rules at both ends of each run, and the irregular names.
    QTest::newRow("CH1 48V") << "toolButton_48V_CH1" << button << "frame_3";
    QTest::newRow("CH32 R") << "toolButton_CH32_R" << button << "frame_sned_32";
    QTest::newRow("CH1 meter") << "vumeter_in_L_0" << meter << "gridWidget_2";
    // Meter indices are zero-based. CH1 is vumeter_in_L_0 in gridWidget_2 and CH32 is
    // vumeter_in_L_31 in gridWidget_33.
    QTest::newRow("CH32 meter") << "vumeter_in_L_31" << meter << "gridWidget_33";
    QTest::newRow("CH1 send frame") << "frame_sned" << frame << "frame_3";
    QTest::newRow("CH32 strip") << "frame_49" << frame << "frame_Link_16";
    QTest::newRow("link label 16") << "label_Link_16" << label << "frame_Link_16";
    QTest::newRow("ST1 placeholder") << "label_19" << label << "frame_16";
    QTest::newRow("ST2 right meter") << "vumeter_in_R_ST2" << meter << "gridWidget_59";
    QTest::newRow("digital L") << "toolButton_DIGITAL_L" << button << "frame_sned_34";
    QTest::newRow("digital meter") << "vumeter_in_R_DIG" << meter << "gridWidget_53";
    QTest::newRow("FX1 placeholder") << "label_DIGITAL_L_3" << label << "frame_20";
    QTest::newRow("FX4 strip") << "frame_48" << frame << "scrollAreaWidgetContents";
    QTest::newRow("FX3 meter") << "vumeter_in_L_Fx3" << meter << "gridWidget_46";
    QTest::newRow("DCA1 title") << "label_T_Fx4_2" << label << "frame_68";
    QTest::newRow("DCA2 title") << "label_T_Fx4_9" << label << "frame_75";
    QTest::newRow("DCA3 title") << "label_T_Fx4_8" << label << "frame_74";
    QTest::newRow("DCA4 title") << "label_T_DCA4" << label << "frame_73";
    QTest::newRow("DCA8 clear") << "toolButton_Clear_DCA8" << button << "frame_69";
    QTest::newRow("DCA8 placeholder") << "label_DIGITAL_L_51" << label << "frame_69";
    QTest::newRow("DCA1 right filler") << "widget_2" << "QWidget" << "frame_68";
    QTest::newRow("MAIN pan text") << "label_MAIN_PAN" << label << "frame_22";
    QTest::newRow("MAIN right meter") << "vumeter_out_R_MAIN" << meter << "gridWidget_55";
    QTest::newRow("AUX1 send R") << "toolButton_AUX1_R" << button << "frame_54";
    QTest::newRow("AUXC right meter") << "vumeter_out_R_AUXC" << meter << "gridWidget_85";
    QTest::newRow("AUX8 selector") << "toolButton_AUX8_S" << button << "scrollAreaWidgetContents_2";
    // progressBar_L and progressBar_R are plain QFrames. The real bars are their children, such as
    // progressBar_R3 under progressBar_R.
    QTest::newRow("level frame") << "progressBar_L" << frame << "frame_LR";
    QTest::newRow("red segment") << "progressBar_R3" << "QProgressBar" << "progressBar_R";
}

void TestSelectViewForm::classes()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    Form f;
    // findChildren searches the whole tree recursively, so the widget is found however deeply it
    // is nested.
    const QList<QWidget *> found = f.widget.findChildren<QWidget *>(name);
    QCOMPARE(found.size(), 1);  // names are unique in the form
    // The exact meta-object class name is compared, so a subclass such as Vumeter2 does not pass
    // for its base class, and a base class does not pass for the subclass.
    QCOMPARE(QString::fromLatin1(found[0]->metaObject()->className()), className);
    QCOMPARE(found[0]->parentWidget()->objectName(), parentName);
}

// Meters as the form leaves them; the AUX1 and AUX2 pages have no right meter.
// Mute, PFL and 48V buttons start with the bright sheets, except CH1 (dark)
// and CH2's mute (outline); link frames 2, 3 and 5 are built clear.
void TestSelectViewForm::initialSheets()
{
    Form f;
    // The lambda dereferences the lookup result unchecked, so a misspelled name crashes the test
    // rather than failing a comparison.
    const auto sheet = [&](const QString &name) { return f.get<QWidget>(name)->styleSheet(); };
    QCOMPARE(sheet("toolButton_mute_CH1"), QLatin1String(SelectSheet::MuteDark));
    QCOMPARE(sheet("toolButton_PFL_CH1"), QLatin1String(SelectSheet::PflDark));
    QCOMPARE(sheet("toolButton_48V_CH1"), QLatin1String(SelectSheet::PhantomDark));
    QCOMPARE(sheet("toolButton_mute_CH2"), QLatin1String(SelectSheet::MuteOutline));
    QCOMPARE(sheet("toolButton_PFL_CH2"), QLatin1String(SelectSheet::Pfl));
    QCOMPARE(sheet("toolButton_48V_CH3"), QLatin1String(SelectSheet::Phantom));
    QCOMPARE(sheet("toolButton_mute_DCA5"), QLatin1String(SelectSheet::Mute));
    QCOMPARE(sheet("toolButton_Clear_DCA5"), QLatin1String(SelectSheet::Enter));
    // Each link frame's expected sheet is built from the frame's own name. For example,
    // frame_Link_2 must equal linkFrameClear("frame_Link_2"), and frame_Link_4 must equal
    // linkFrameAmber("frame_Link_4").
    for (int k = 1; k <= 16; ++k) {
        const QString name = QStringLiteral("frame_Link_%1").arg(k);
        const bool clear = k == 2 || k == 3 || k == 5;
        QCOMPARE(sheet(name), clear ? SelectSheet::linkFrameClear(name) : SelectSheet::linkFrameAmber(name));
    }
    // This checks only that the CH1 title label's sheet contains that one character.
    QVERIFY(sheet("label_T_CH1").contains(QChar(0xFF0C)));
    // AUX1's right meter is absent from the whole form, so the lookup yields null.
    QVERIFY(!f.get<QWidget>("vumeter_out_R_AUX1"));
    // For AUX2 the search is narrowed to the frame that holds gridWidget_37.
    QVERIFY(!f.get<QWidget>("gridWidget_37")->parentWidget()->findChild<Vumeter2 *>("vumeter_out_R_AUX2"));
    // Every Vumeter2 in the form must start at 0 on a 0..127 scale.
    for (Vumeter2 *m : f.widget.findChildren<Vumeter2 *>()) {
        QCOMPARE(m->minValue(), 0.0);
        QCOMPARE(m->maxValue(), 127.0);
        QCOMPARE(m->leftValue(), 0.0);
    }
    // The expected total is 70. Adding or removing a Vumeter2 anywhere in the form changes the
    // count and fails this check.
    QCOMPARE(f.widget.findChildren<Vumeter2 *>().size(), 32 + 2 * 7 + 13 + 11);
}

void TestSelectViewForm::levelSegmentsStartEmpty()
{
    Form f;
    // Each channel's 0..127 range is split at 90 and 120 into three bars that share their
    // boundaries. Every bar starts at its own minimum, so L2 covers 90..120 and starts empty at
    // 90.
    const struct { const char *name; int minimum, maximum; } segments[] = {
        {"progressBar_L1", 0, 90}, {"progressBar_L2", 90, 120}, {"progressBar_L3", 120, 127},
        {"progressBar_R1", 0, 90}, {"progressBar_R2", 90, 120}, {"progressBar_R3", 120, 127}};
    for (const auto &s : segments) {
        auto *p = f.get<QProgressBar>(QLatin1String(s.name));
        QVERIFY2(p, s.name);
        QCOMPARE(p->minimum(), s.minimum);
        QCOMPARE(p->maximum(), s.maximum);
        QCOMPARE(p->value(), s.minimum);
        QCOMPARE(p->text(), QString());
        QCOMPARE(p->orientation(), Qt::Vertical);
    }
}

void TestSelectViewForm::rowOrder()
{
    Form f;
    QHBoxLayout *row = f.ui.horizontalLayout;
    QStringList expected;
    for (int k = 1; k <= 16; ++k)
        expected << QStringLiteral("frame_Link_%1").arg(k);
    // nameAt reports a spacer item as "<spacer>". Here the spacer sits between the "label" item
    // and the DCA frames, which run from frame_68 (DCA1) down to frame_69 (DCA8).
    expected << "label_13" << "frame_16" << "frame_59" << "frame_18" << "frame_20" << "frame_21" << "frame_50"
             << "frame_48" << "label" << "<spacer>" << "frame_68" << "frame_75" << "frame_74" << "frame_73"
             << "frame_72" << "frame_71" << "frame_70" << "frame_69";
    QStringList actual;
    for (int i = 0; i < row->count(); ++i)
        actual << nameAt(row, i);
    QCOMPARE(actual, expected);
    // Each link frame: its pair label across the top, its two strips below.
    for (int k = 1; k <= 16; ++k) {
        // The link array is zero-based. Link k is link[k-1] and holds mono strips 2k-2 and 2k-1,
        // so link 16 holds mono[30] and mono[31].
        auto *grid = qobject_cast<QGridLayout *>(f.ui.link[k - 1].frame->layout());
        QVERIFY(grid);
        QCOMPARE(grid->itemAtPosition(0, 0)->widget()->objectName(), QStringLiteral("label_Link_%1").arg(k));
        // The static_cast gives both QCOMPARE arguments the same pointer type, which the
        // comparison template needs.
        QCOMPARE(grid->itemAtPosition(1, 0)->widget(), static_cast<QWidget *>(f.ui.mono[2 * k - 2].frame));
        QCOMPARE(grid->itemAtPosition(1, 1)->widget(), static_cast<QWidget *>(f.ui.mono[2 * k - 1].frame));
    }
}

void TestSelectViewForm::stackAndSelectors()
{
    Form f;
    // The list gives the stack's page order: MAIN at index 0, then AUX1 to AUXC at indices 1 to
    // 12.
    const QStringList pages = {"page_MAIN", "page_AUX1", "page_AUX2", "page_AUX3", "page_AUX4",
                               "page_AUX5", "page_AUX6", "page_AUX7", "page_AUX8", "page_AUX9",
                               "page_AUXA", "page_AUXB", "page_AUXC"};
    QStackedWidget *stack = f.get<QStackedWidget>("stackedWidget");
    QCOMPARE(stack->count(), pages.size());
    for (int i = 0; i < pages.size(); ++i)
        QCOMPARE(stack->widget(i)->objectName(), pages[i]);
    // Index 8 in that list is page_AUX8, the page the form leaves showing.
    QCOMPARE(stack->currentIndex(), 8);
    QCOMPARE(f.widget.windowTitle(), QStringLiteral("Form"));

    QLayout *column = f.get<QWidget>("scrollAreaWidgetContents_2")->layout();
    for (int i = 0; i < pages.size(); ++i)
        QCOMPARE(nameAt(column, i), QString(pages[i]).replace("page_", "toolButton_") + "_S");
    // After the 13 selectors, index 13 must be the spacer that closes the column.
    QCOMPARE(nameAt(column, pages.size()), QStringLiteral("<spacer>"));
    QCOMPARE(f.get<QScrollArea>("scrollArea_send")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    // Creation order in the fader grids stacks the siblings: on AUX3 the right
    // meter comes first and the fader last, on AUX7 the left meter first.
    const auto order = [&](const char *frame) {
        QStringList names;
        // children() lists only direct children, in creation order. The filter keeps the grid
        // widgets and the fader and drops the pans by their _Pan suffix.
        for (QObject *o : f.get<QWidget>(QLatin1String(frame))->children())
            if (o->isWidgetType() && (o->objectName().startsWith("gridWidget")
                                     || (o->objectName().startsWith("horizontalSlider") && !o->objectName().endsWith("_Pan"))))
                names << o->objectName();
        return names;
    };
    QCOMPARE(order("frame_25"), QStringList({"gridWidget_61", "gridWidget_43", "horizontalSlider_AUX3"}));
    QCOMPARE(order("frame_51"), QStringList({"gridWidget_42", "gridWidget_60", "horizontalSlider_AUX7"}));
    QCOMPARE(order("frame_22"), QStringList({"horizontalSlider_Main", "gridWidget_54", "gridWidget_55"}));
    // AUX1's fader grid has a single grid widget, in line with its missing right meter.
    QCOMPARE(order("frame_23"), QStringList({"horizontalSlider_AUX1", "gridWidget_36"}));
}

void TestSelectViewForm::layout_data()
{
    QTest::addColumn<QSize>("size");
    // A width of 1264 is narrower than the strip row, so the horizontal scroll bar must show. A
    // width of 4600 leaves spare room.
    QTest::newRow("narrow, the row scrolls") << QSize(1264, 653);
    QTest::newRow("wider than the row") << QSize(4600, 800);
}

void TestSelectViewForm::layout()
{
    QFETCH(QSize, size);
    Form f;
    f.widget.resize(size);
    f.widget.show();
    // Geometry settles only after the window is exposed and pending events are processed. Reading
    // sizes before this would see unlaid-out widgets.
    QVERIFY(QTest::qWaitForWindowExposed(&f.widget));
    QApplication::processEvents();
    QWidget *contents = f.ui.scrollAreaWidgetContents;

    for (const SelectStrips::LinkFrame &l : f.ui.link)
        QCOMPARE(l.frame->width(), 162);
    // Every strip's level label and fader line up across the row.
    const int faderTop = topIn(f.ui.mono[0].fader, contents);
    QVector<const SelectStrips::InputStrip *> strips;
    // Iterating by const reference makes the stored pointers address the ui arrays themselves, so
    // they stay valid while the form lives.
    for (const auto &s : f.ui.mono)
        strips << &s;
    strips << &f.ui.stereo[0] << &f.ui.stereo[1] << &f.ui.digital;
    for (const auto &s : f.ui.fx)
        strips << &s;
    for (const auto &s : f.ui.dca)
        strips << &s;
    for (const SelectStrips::InputStrip *s : strips) {
        QCOMPARE(topIn(s->fader, contents), faderTop);
        QVERIFY(s->frame->width() >= 80 && s->frame->width() <= 100);
        // Strips without a left meter skip the meter height check.
        if (s->left.meter)
            QCOMPARE(s->left.meter->height(), 160);
    }
    QCOMPARE(f.ui.output[0].left.meter->height(), 160);
    QCOMPARE(f.ui.stackedWidget->width(), 80);
    QCOMPARE(f.ui.scrollArea_send->width(), 55);
    QCOMPARE(f.ui.frame_LR->height(), 360);

    // This compares the contents' preferred width with the viewport width. It is false at 1264, so
    // the bar must be visible, and true at 4600.
    const bool rowFits = contents->sizeHint().width() <= f.ui.scrollArea->viewport()->width();
    QCOMPARE(f.ui.scrollArea->horizontalScrollBar()->isVisible(), !rowFits);
    if (rowFits) {
        // The spare width sits between the closing separator and DCA1.
        const int dcaRight = f.ui.dca[7].frame->geometry().right();
        // geometry().right() is x + width - 1. So for a contents width W, DCA8 must end at W - 4,
        // which leaves a 3 px margin inside the last pixel column.
        QCOMPARE(dcaRight, contents->width() - 1 - 3);
        // A gap of more than 100 px between the separator label and DCA1 shows that the spacer
        // takes up the spare width.
        QVERIFY(f.ui.dca[0].frame->x() - f.ui.label->geometry().right() > 100);
    }
    // A screenshot is saved only when the variable is set, named after the width, for example
    // selectview_form_1264.png.
    const QString dir = qEnvironmentVariable("VANTREL_SHOT_DIR");
    if (!dir.isEmpty())
        f.widget.grab().save(dir + QStringLiteral("/selectview_form_%1.png").arg(size.width()));
}

// Building the form and the page builds no frame (the sequence stays).
void TestSelectViewForm::buildingSendsNothing()
{
    // The sequence is read before anything is built. An unchanged value afterwards shows that
    // neither building the form nor building the page advanced it.
    const int before = FrameAssembly::currentSequence();
    Form f;
    K_SelectView page;
    QCOMPARE(FrameAssembly::currentSequence(), before);
    QCOMPARE(page.shownBus(), 12);
    // The page must already report itself ready right after construction.
    QVERIFY(page.isReady());
}

QTEST_MAIN(TestSelectViewForm)
#include "tst_selectview_form.moc"
