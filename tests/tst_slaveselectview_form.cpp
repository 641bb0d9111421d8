// The expander overview's form: the objects the page relies on (class,
// range, start value), the irregular names and placements, the strip row's
// order, the output stack and the selector column.
#include "dslider.h"
#include "formcensus.h"
#include "storefixture.h"
#include "vumeter2.h"

// Brings in Ui_Slaveselectview for the FormCensus::FormOn host.
#define SLAVESELECTVIEW_FORM_HEADER "ui_slaveselectview.h"
#include SLAVESELECTVIEW_FORM_HEADER

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

namespace {
using Form = FormCensus::FormOn<Ui_Slaveselectview>;
using FormCensus::nameAt;

// Column of a widget in the grid layout that holds it.
int columnIn(QGridLayout *grid, QWidget *w)
{
    // Returns -1 when the widget is not an item of this grid; otherwise it returns the item's
    // column, with row and spans ignored.
    const int index = grid->indexOf(w);
    if (index < 0)
        return -1;
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    return column;
}
}  // namespace

class TestSlaveSelectViewForm : public QObject {
    Q_OBJECT
private slots:
    // Each test function starts from a K32 store.
    void init() { StoreFixture::reset(Store::K32); }
    void census();
    void irregularNames();
    void rightMetersInColumnTwo_data();
    void rightMetersInColumnTwo();
    void rowOrder();
    void outputStack();
    void rangesAndStartValues();
    void texts();
};

// Every name the page and the main window reach, with its class.
void TestSlaveSelectViewForm::census()
{
    Form f;
    // The A view keeps this object name (see tst_slaveselectview's unitsKeepTheirOwnFlags).
    QCOMPARE(f.widget.objectName(), QStringLiteral("Slaveselectview"));
    QStringList buttons, labels, sliders, meters;
    for (int n = 1; n <= 16; ++n) {
        const QString ch = QStringLiteral("CH%1").arg(n);
        // Each channel has four strip buttons and eight send buttons, making 12 per channel in the
        // total below.
        buttons << "toolButton_enter_" + ch << "toolButton_mute_" + ch << "toolButton_PFL_" + ch
                << "toolButton_48V_" + ch;
        for (int k = 1; k <= 8; ++k)
            buttons << QStringLiteral("toolButton_%1_SUB%2").arg(ch).arg(k);
        labels << "label_T_" + ch << "label_" + ch;
        sliders << "horizontalSlider_" + ch;
        meters << QStringLiteral("vumeter_in_L_%1").arg(n - 1);
    }
    buttons << "toolButton_enter_digital" << "toolButton_mute_digital" << "toolButton_PFL_Digital";
    for (int k = 1; k <= 8; ++k)
        buttons << QStringLiteral("toolButton_DIG_SUB%1").arg(k) << QStringLiteral("toolButton_SUB%1_S").arg(k);
    // label_13 stands in the strip row before the digital frame (see rowOrder).
    labels << "label_T_Digital" << "label_18" << "label_digital" << "label_13";
    sliders << "horizontalSlider_Digital" << "horizontalSlider_EFF1" << "horizontalSlider_EFF2";
    meters << "vumeter_in_L_16" << "vumeter_in_R_1" << "vumeter_in_L_17" << "vumeter_in_R_2" << "vumeter_in_L_18"
           << "vumeter_in_R_3";
    for (int i = 1; i <= 2; ++i) {
        const QString fx = QStringLiteral("EFF%1").arg(i);
        buttons << "toolButton_enter_" + fx << "toolButton_mute_" + fx << "toolButton_PFL_" + fx;
        // The effect labels' third name is label_32 for Fx1 and label_33 for Fx2.
        labels << QStringLiteral("label_T_Fx%1").arg(i) << "label_" + fx << QStringLiteral("label_3%1").arg(i + 1);
    }
    // Nine output pages; SUB9 exists in the form even though the page wires only eight.
    for (int k = 1; k <= 9; ++k) {
        const QString sub = QStringLiteral("SUB%1").arg(k);
        buttons << "toolButton_enter_" + sub << "toolButton_mute_" + sub << "toolButton_PFL_" + sub;
        labels << "label_T_" + sub << "label_" + sub;
        sliders << "horizontalSlider_" + sub;
        meters << QStringLiteral("vumeter_out_L_%1").arg(k - 1);
    }
    // Only the pages for outputs 4, 6, 8 and 9 and the Main page carry a right meter.
    meters << "vumeter_out_R_3" << "vumeter_out_R_5" << "vumeter_out_R_7" << "vumeter_out_R_8" << "vumeter_out_L_MAIN"
           << "vumeter_out_R_MAIN";
    buttons << "toolButton_enter_Main" << "toolButton_mute_Main" << "toolButton_PFL_Main";
    labels << "label_T_MAIN" << "label_Main";
    sliders << "horizontalSlider_Main";
    for (const QString &n : buttons) {
        QToolButton *b = f.get<QToolButton>(n);
        QVERIFY2(b, qPrintable(n));
        // Buttons are not checkable, so the page's state shows only through their style sheets.
        QVERIFY2(!b->isCheckable(), qPrintable(n));
    }
    for (const QString &n : labels)
        QVERIFY2(f.get<QLabel>(n), qPrintable(n));
    for (const QString &n : sliders)
        QVERIFY2(f.get<DSlider>(n), qPrintable(n));
    for (const QString &n : meters)
        QVERIFY2(f.get<Vumeter2>(n), qPrintable(n));
    // One-meter output pages have no right meter.
    for (int k : {0, 1, 2, 4, 6})
        QVERIFY(!f.get<Vumeter2>(QStringLiteral("vumeter_out_R_%1").arg(k)));
    // 192 channel buttons, 3 digital strip buttons, 8 digital sends, 6 effect buttons, 30 output
    // and Main buttons and 8 selectors make 247. No other tool button may exist.
    QCOMPARE(f.widget.findChildren<QToolButton *>().count(), 16 * 12 + 3 + 8 + 2 * 3 + 10 * 3 + 8);
    QVERIFY(f.get<QScrollArea>("scrollArea_send"));
    QVERIFY(f.get<QWidget>("scrollAreaWidgetContents_2"));
    QVERIFY(f.get<QFrame>("frame_LR"));
}

// Names that break the numbering: CH3 stands in frame_6, CH4 in frame_5;
// CH16's meter holder is gridWidget_34.
void TestSlaveSelectViewForm::irregularNames()
{
    Form f;
    QCOMPARE(f.get<QLabel>("label_T_CH3")->parentWidget()->objectName(), QStringLiteral("frame_6"));
    QCOMPARE(f.get<QLabel>("label_T_CH4")->parentWidget()->objectName(), QStringLiteral("frame_5"));
    QCOMPARE(f.get<QLabel>("label_T_CH13")->parentWidget()->objectName(), QStringLiteral("frame_17"));
    QCOMPARE(f.get<Vumeter2>("vumeter_in_L_15")->parentWidget()->objectName(), QStringLiteral("gridWidget_34"));
    QCOMPARE(f.get<QToolButton>("toolButton_CH3_SUB5")->parentWidget()->objectName(), QStringLiteral("frame_sned_3"));
    // The send buttons stand in four rows of two.
    QFrame *sends = f.get<QFrame>("frame_sned_7");
    // The frame has a fixed 59 by 101 size holding four row layouts of two; the third row holds
    // sends 5 and 6.
    QCOMPARE(sends->minimumSize(), QSize(59, 101));
    QCOMPARE(sends->maximumSize(), QSize(59, 101));
    QCOMPARE(sends->layout()->count(), 4);
    auto *row3 = qobject_cast<QHBoxLayout *>(sends->layout()->itemAt(2)->layout());
    QCOMPARE(row3->objectName(), QStringLiteral("horizontalLayout_76"));
    QCOMPARE(nameAt(row3, 0), QStringLiteral("toolButton_CH7_SUB5"));
    QCOMPARE(nameAt(row3, 1), QStringLiteral("toolButton_CH7_SUB6"));
    // Channel strips have no pan.
    QVERIFY(!f.get<DSlider>("horizontalSlider_CH1_Pan"));
    // 16 channel faders, the digital and two effect faders, and nine outputs plus Main make 29
    // sliders.
    QCOMPARE(f.widget.findChildren<DSlider *>().count(), 16 + 3 + 10);
    // The effect strips' send panels are empty.
    QCOMPARE(f.get<QFrame>("frame_sned_35")->layout()->count(), 0);
    QCOMPARE(f.get<QFrame>("frame_sned_36")->minimumSize(), QSize(59, 101));
}

void TestSlaveSelectViewForm::rightMetersInColumnTwo_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::newRow("digital") << "gridLayout_27" << "vumeter_in_L_16" << "vumeter_in_R_1";
    QTest::newRow("FX1") << "gridLayout_28" << "vumeter_in_L_17" << "vumeter_in_R_2";
    QTest::newRow("FX2") << "gridLayout_29" << "vumeter_in_L_18" << "vumeter_in_R_3";
    QTest::newRow("output 4") << "gridLayout_74" << "vumeter_out_L_3" << "vumeter_out_R_3";
    QTest::newRow("output 8") << "gridLayout_76" << "vumeter_out_L_7" << "vumeter_out_R_7";
    QTest::newRow("MAIN") << "gridLayout_78" << "vumeter_out_L_MAIN" << "vumeter_out_R_MAIN";
}

// The right holder of an input strip is made before the left one but must
// stand in column 2: placing holders by creation order swaps the meters.
void TestSlaveSelectViewForm::rightMetersInColumnTwo()
{
    QFETCH(QString, grid);
    QFETCH(QString, left);
    QFETCH(QString, right);
    Form f;
    auto *g = f.widget.findChild<QGridLayout *>(grid);
    QVERIFY(g);
    // Column 0 holds the fader, column 1 the left meter's holder and column 2 the right one's.
    QCOMPARE(columnIn(g, f.get<Vumeter2>(left)->parentWidget()), 1);
    QCOMPARE(columnIn(g, f.get<Vumeter2>(right)->parentWidget()), 2);
    QCOMPARE(g->itemAtPosition(0, 0)->widget()->metaObject()->className(), "DSlider");
    if (grid == "gridLayout_27") {
        // Made first, so it comes first among the frame's children.
        const QObjectList kids = f.get<QFrame>("frame_18")->children();
        // For the digital strip the right holder gridWidget_16 comes before the left holder
        // gridWidget_31 among frame_18's children, which is the ordering the column check guards
        // against.
        QVERIFY(kids.indexOf(f.get<QWidget>("gridWidget_16")) < kids.indexOf(f.get<QWidget>("gridWidget_31")));
    }
}

void TestSlaveSelectViewForm::rowOrder()
{
    Form f;
    QLayout *row = f.ui.horizontalLayout;
    // The channel frames in strip order; CH3's frame_6 comes before CH4's frame_5.
    const QStringList frames = {"frame_3",  "frame_4",  "frame_6",  "frame_5",  "frame_8",  "frame_9",
                                "frame_10", "frame_11", "frame_12", "frame_13", "frame_14", "frame_15",
                                "frame_17", "frame_25", "frame_26", "frame_29"};
    for (int i = 0; i < 16; ++i)
        QCOMPARE(nameAt(row, i), frames[i]);
    // After the channels come label_13, the digital frame, the two effect frames and a trailing
    // spacer: 21 items.
    QCOMPARE(nameAt(row, 16), QStringLiteral("label_13"));
    QCOMPARE(nameAt(row, 17), QStringLiteral("frame_18"));
    QCOMPARE(nameAt(row, 18), QStringLiteral("frame_20"));
    QCOMPARE(nameAt(row, 19), QStringLiteral("frame_21"));
    QCOMPARE(nameAt(row, 20), QStringLiteral("<spacer>"));
    QCOMPARE(row->count(), 21);
    QCOMPARE(nameAt(f.ui.horizontalLayout_7, 0), QStringLiteral("scrollArea"));
}

// Ten pages in order, page_SUB8 current when setupUi returns.
void TestSlaveSelectViewForm::outputStack()
{
    Form f;
    QStackedWidget *stack = f.get<QStackedWidget>("stackedWidget");
    QCOMPARE(stack->count(), 10);
    for (int i = 0; i < 9; ++i)
        QCOMPARE(stack->widget(i)->objectName(), QStringLiteral("page_SUB%1").arg(i + 1));
    QCOMPARE(stack->widget(9)->objectName(), QStringLiteral("page_MAIN"));
    // Index 7 (page_SUB8) is current straight from setupUi, before the page changes it.
    QCOMPARE(stack->currentIndex(), 7);
    QCOMPARE(stack->minimumWidth(), 80);
    QCOMPARE(stack->maximumWidth(), 80);
    QCOMPARE(f.get<QFrame>("frame_23")->minimumSize(), QSize(80, 280));
    QCOMPARE(f.get<QLabel>("label_T_SUB1")->parentWidget()->objectName(), QStringLiteral("frame_23"));
    // No send frame on the output pages.
    QCOMPARE(f.get<QWidget>("page_SUB2")->findChildren<QToolButton *>().count(), 3);
    QScrollArea *area = f.get<QScrollArea>("scrollArea_send");
    QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(area->minimumSize(), QSize(55, 100));
    // Selector widths differ: SUB5 has a minimum of 40, SUB6 has a minimum of 46, and SUB8 has a
    // maximum of 50.
    QCOMPARE(f.get<QToolButton>("toolButton_SUB5_S")->minimumSize(), QSize(40, 33));
    QCOMPARE(f.get<QToolButton>("toolButton_SUB6_S")->minimumSize(), QSize(46, 33));
    QCOMPARE(f.get<QToolButton>("toolButton_SUB8_S")->maximumSize(), QSize(50, 33));
    QCOMPARE(f.get<QFrame>("frame_LR")->size(), QSize(55, 360));
}

void TestSlaveSelectViewForm::rangesAndStartValues()
{
    Form f;
    for (DSlider *s : f.widget.findChildren<DSlider *>()) {
        QCOMPARE(s->minimum(), 0);
        QCOMPARE(s->maximum(), 250);
        // Every fader spans 0–250 and starts at 50, so a refresh that writes 0 (as in
        // refreshFromStore) is a real change.
        QCOMPARE(s->value(), 50);
        QCOMPARE(s->orientation(), Qt::Vertical);
        QCOMPARE(s->tickPosition(), QSlider::TicksBothSides);
        // Output and Main faders are found by name and need 180 pixels of minimum height against
        // 140 for the inputs.
        const bool output = s->objectName().contains("SUB") || s->objectName().contains("Main");
        QCOMPARE(s->minimumHeight(), output ? 180 : 140);
        QCOMPARE(s->maximumHeight(), 250);
    }
    for (Vumeter2 *m : f.widget.findChildren<Vumeter2 *>()) {
        QCOMPARE(m->minimumHeight(), 160);
        QCOMPARE(m->maximumHeight(), 160);
    }
    struct Segment {
        const char *name;
        int minimum, maximum, height;
    };
    // Left and right level bars have the same three segments, each starting at its minimum with no
    // text format, which levelBars in the page test relies on.
    for (const Segment &s : {Segment{"progressBar_L1", 0, 90, 200}, Segment{"progressBar_L2", 90, 120, 110},
                             Segment{"progressBar_L3", 120, 127, 40}, Segment{"progressBar_R1", 0, 90, 200},
                             Segment{"progressBar_R2", 90, 120, 110}, Segment{"progressBar_R3", 120, 127, 40}}) {
        QProgressBar *p = f.get<QProgressBar>(s.name);
        QCOMPARE(p->minimum(), s.minimum);
        QCOMPARE(p->maximum(), s.maximum);
        QCOMPARE(p->value(), s.minimum);
        QCOMPARE(p->height(), s.height);
        QCOMPARE(p->format(), QString());
    }
}

void TestSlaveSelectViewForm::texts()
{
    Form f;
    // Captions as set by the form, before any translator; the SUB9 caption differs from those of
    // the numbered outputs.
    QCOMPARE(f.get<QLabel>("label_T_CH16")->text(), QString::fromUtf8("通道16"));
    QCOMPARE(f.get<QLabel>("label_T_SUB1")->text(), QString::fromUtf8("输出1"));
    QCOMPARE(f.get<QLabel>("label_T_SUB9")->text(), QString::fromUtf8("编组9"));
    QCOMPARE(f.get<QToolButton>("toolButton_SUB3_S")->text(), QString::fromUtf8("输出\n3"));
    QCOMPARE(f.get<QToolButton>("toolButton_CH2_SUB7")->text(), QStringLiteral("S7"));
    QCOMPARE(f.get<QToolButton>("toolButton_DIG_SUB2")->text(), QStringLiteral("S2"));
    QCOMPARE(f.get<QToolButton>("toolButton_48V_CH5")->text(), QStringLiteral("48V"));
    // Value labels start empty and get their text only from the page.
    for (const char *name : {"label_CH1", "label_13", "label_18", "label_32", "label_digital", "label_EFF2", "label_Main"})
        QCOMPARE(f.get<QLabel>(name)->text(), QString());
}

QTEST_MAIN(TestSlaveSelectViewForm)
#include "tst_slaveselectview_form.moc"
