// The expander page container's form: the objects and properties code and
// connection by name rely on, the placeholder rows, fader and LED ranges, the
// reset button's corner, that setting it up calls no container slot; and the
// container of each unit on its own pages (a picture with VANTREL_SHOT_DIR).
#include "alldata.h"
#include "formcensus.h"
#include "chartview.h"
#include "dcombobox.h"
#include "dslider.h"
#include "slaveA_mainview.h"
#include "slaveB_mainview.h"
#include "slaveeff_view.h"
#include "slaveoutputview.h"
#include "storefixture.h"
#include "vumeter2.h"
// Checks a generated container form set up on a probe widget that carries the container's slot
// names, then drives the real unit containers built on it. census reads object names, sizes,
// button texts, fader and meter ranges and combo rows, and confirms that setupUi reached no slot.
// slotsBindByName operates each control and compares the recorded calls in order.
// resetStaysInTheCorner measures the reset button's margins in a shown SlaveAmainview at two
// sizes. unitContainers resets the store and unit defaults, sets unitMode, then checks each unit's
// stacked pages and titles, and saves a picture only when VANTREL_SHOT_DIR is set.
#define SLAVEMAINVIEW_FORM_HEADER "ui_slavemainview.h"
#include SLAVEMAINVIEW_FORM_HEADER
#define SLAVE_EFF_VIEW_FORM_HEADER "ui_slaveeff_view.h"
#include SLAVE_EFF_VIEW_FORM_HEADER

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QStackedLayout>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {
// The unit and title of a detail page, whichever base it stands on.
int pageUnit(QWidget *page)
{
    // Tries the effects base, then the output base, then the dynamic "unit" property; a page with
    // none of these gives 0, because an invalid QVariant converts to 0.
    if (auto *effects = qobject_cast<SlaveEffViewBase *>(page))
        return effects->unit();
    if (auto *output = qobject_cast<SlaveOutputViewBase *>(page))
        return output->unit();
    return page->property("unit").toInt();
}
QString pageTitle(QWidget *page)
{
    if (auto *effects = qobject_cast<SlaveEffViewBase *>(page))
        return effects->form()->label_title->text();
    if (auto *output = qobject_cast<SlaveOutputViewBase *>(page))
        return output->title();
    // findChild searches all descendants, so the title label may sit at any depth; a page without
    // one yields an empty title.
    auto *title = page->findChild<QLabel *>(QStringLiteral("label_title"));
    return title ? title->text() : QString();
}
}  // namespace

// Carries the container's slot names; each records that it ran.
class SlotProbe : public QWidget {
    Q_OBJECT
public:
    // Calls are appended in the order the slots run, which slotsBindByName compares exactly.
    QStringList calls;

public slots:
    // Each name follows the on_<object>_<signal> pattern, so the automatic connection made by
    // setupUi binds it to the form's widget of that object name.
    void on_toolButton_Reset_clicked() { calls << "reset"; }
    // The index is recorded, so a change to index 3 is logged as "inch 3".
    void on_comboBox_INCH_currentIndexChanged(int i) { calls << QStringLiteral("inch %1").arg(i); }
    void on_toolButton_Input_enter_clicked() { calls << "inEnter"; }
    void on_toolButton_Mute_Input_clicked() { calls << "inMute"; }
    void on_toolButton_PFL_Input_clicked() { calls << "inPfl"; }
    void on_horizontalSlider_Input_valueChanged(int v) { calls << QStringLiteral("inFader %1").arg(v); }
    void on_comboBox_OUTCH_currentIndexChanged(int i) { calls << QStringLiteral("outch %1").arg(i); }
    void on_toolButton_Output_enter_clicked() { calls << "outEnter"; }
    void on_toolButton_Mute_Output_clicked() { calls << "outMute"; }
    void on_toolButton_PFL_Output_clicked() { calls << "outPfl"; }
    void on_horizontalSlider_Output_valueChanged(int v) { calls << QStringLiteral("outFader %1").arg(v); }
};

class TestSlaveMainViewForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        FormCensus::quietSheetWarnings();
    }

    void census()
    {
        SlotProbe probe;
        Ui_Slavemainview form;
        form.setupUi(&probe);
        // The generated setupUi makes its by-name connections last, after the initial fader values
        // and combo rows are set, so an empty list shows that those settings emitted nothing into
        // the slots.
        QVERIFY(probe.calls.isEmpty());  // no initial value reached a slot
        QCOMPARE(probe.objectName(), QString("Slavemainview"));
        QCOMPARE(probe.windowTitle(), QString("Form"));

        // Comparing pointers proves that the form member and the child found by name are the same
        // object.
        QCOMPARE(probe.findChild<Chartview *>("widget_EQ_View"), form.widget_EQ_View);
        QVERIFY(probe.findChild<QWidget *>("widget_control"));
        QCOMPARE(form.widget_control->minimumWidth(), 690);
        // Equal minimum and maximum heights pin the control area at 380 while its width can grow
        // from 690.
        QCOMPARE(form.widget_control->minimumHeight(), 380);
        QCOMPARE(form.widget_control->maximumHeight(), 380);
        for (const char *name : {"frame", "frame_3"}) {
            auto *f = probe.findChild<QFrame *>(name);
            QVERIFY2(f, name);
            QCOMPARE(f->minimumSize(), QSize(90, 380));
            QCOMPARE(f->maximumSize(), QSize(90, 380));
        }
        QCOMPARE(probe.findChild<QFrame *>("frame_LR")->maximumSize(), QSize(50, 380));

        auto *reset = probe.findChild<QToolButton *>("toolButton_Reset");
        QVERIFY(reset);
        // Because the chart is the parent, the button's geometry is in chart coordinates, which
        // resetStaysInTheCorner relies on.
        QCOMPARE(reset->parentWidget(), static_cast<QWidget *>(form.widget_EQ_View));
        QCOMPARE(reset->text(), QString("重置"));
        QCOMPARE(reset->maximumSize(), QSize(50, 25));

        const struct {
            const char *name;
            const char *text;
        } buttons[] = {{"toolButton_Input_enter", "进入"}, {"toolButton_Mute_Input", "静音"},
                       {"toolButton_PFL_Input", "监听"},   {"toolButton_Output_enter", "进入"},
                       {"toolButton_Mute_Output", "静音"}, {"toolButton_PFL_Output", "监听"}};
        for (const auto &b : buttons) {
            auto *button = probe.findChild<QToolButton *>(b.name);
            QVERIFY2(button, b.name);
            // The literals are UTF-8 byte strings, so they are decoded explicitly before
            // comparing.
            QCOMPARE(button->text(), QString::fromUtf8(b.text));
            QCOMPARE(button->maximumSize(), QSize(60, 25));
        }
        for (const char *name : {"label_Input_Vol", "label_Output_Vol"}) {
            auto *label = probe.findChild<QLabel *>(name);
            QVERIFY2(label, name);
            QVERIFY(label->text().isEmpty());
        }
        for (const char *name : {"horizontalSlider_Input", "horizontalSlider_Output"}) {
            auto *fader = probe.findChild<DSlider *>(name);
            QVERIFY2(fader, name);
            QCOMPARE(fader->minimum(), 0);
            QCOMPARE(fader->maximum(), 250);
            QCOMPARE(fader->value(), 50);
            QCOMPARE(fader->orientation(), Qt::Vertical);
            QCOMPARE(fader->tickPosition(), QSlider::TicksBothSides);
        }
        for (const char *name : {"vumeter_in_L", "vumeter_in_R", "vumeter_out_L", "vumeter_out_R"})
            QVERIFY2(probe.findChild<Vumeter2 *>(name), name);

        QStringList inRows, outRows;
        auto *inCombo = probe.findChild<DComboBox *>("comboBox_INCH");
        auto *outCombo = probe.findChild<DComboBox *>("comboBox_OUTCH");
        QVERIFY(inCombo && outCombo);
        // Rows are collected in order, so the comparison checks both their text and their
        // sequence.
        for (int i = 0; i < inCombo->count(); ++i)
            inRows << inCombo->itemText(i);
        for (int i = 0; i < outCombo->count(); ++i)
            outRows << outCombo->itemText(i);
        // Eighteen input rows: twelve channels, three stereo, one digital and two effects.
        QCOMPARE(inRows, QStringList({"通道1", "通道2", "通道3", "通道4", "通道5", "通道6", "通道7", "通道8", "通道9",
                                      "通道10", "通道11", "通道12", "立体声1", "立体声2", "立体声3", "数字", "效果1",
                                      "效果2"}));
        QCOMPARE(outRows, QStringList({"编组1", "编组2", "编组3", "编组4", "编组5", "编组6", "编组7", "编组8"}));
        QCOMPARE(inCombo->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(outCombo->focusPolicy(), Qt::StrongFocus);

        const struct {
            const char *name;
            int min, max, height;
        } bars[] = {{"progressBar_L1", 0, 90, 220},    {"progressBar_L2", 90, 120, 110}, {"progressBar_L3", 120, 127, 40},
                    {"progressBar_R1", 0, 90, 220},    {"progressBar_R2", 90, 120, 110}, {"progressBar_R3", 120, 127, 40}};
        for (const auto &b : bars) {
            auto *bar = probe.findChild<QProgressBar *>(b.name);
            QVERIFY2(bar, b.name);
            QCOMPARE(bar->minimum(), b.min);
            QCOMPARE(bar->maximum(), b.max);
            // Each bar starts at its own minimum, which means it starts empty.
            QCOMPARE(bar->value(), b.min);
            QCOMPARE(bar->orientation(), Qt::Vertical);
            QCOMPARE(bar->maximumSize(), QSize(15, b.height));
            // An empty format means no percentage text is drawn on the bar.
            QVERIFY(bar->format().isEmpty());
        }
        // A column is one meter: each bar shows the level limited to its own range.
        QCOMPARE(probe.findChild<QFrame *>("progressBar_L")->maximumSize(), QSize(17, 372));
    }

    // Every container slot binds by name to its widget.
    void slotsBindByName()
    {
        SlotProbe probe;
        Ui_Slavemainview form;
        form.setupUi(&probe);
        // Each click emits clicked at once, so the calls land in this listed order.
        for (QToolButton *b : {form.toolButton_Reset, form.toolButton_Input_enter, form.toolButton_Mute_Input,
                               form.toolButton_PFL_Input, form.toolButton_Output_enter, form.toolButton_Mute_Output,
                               form.toolButton_PFL_Output})
            b->click();
        // 51 and 52 differ from the initial value of 50; setting an unchanged value would emit no
        // valueChanged.
        form.horizontalSlider_Input->setValue(51);
        form.horizontalSlider_Output->setValue(52);
        // The index must differ from the one setupUi leaves, or currentIndexChanged would not
        // fire.
        form.comboBox_INCH->setCurrentIndex(3);
        form.comboBox_OUTCH->setCurrentIndex(4);
        QCOMPARE(probe.calls, QStringList({"reset", "inEnter", "inMute", "inPfl", "outEnter", "outMute", "outPfl",
                                           "inFader 51", "outFader 52", "inch 3", "outch 4"}));
    }

    // The reset button keeps its corner of the chart when the chart grows.
    void resetStaysInTheCorner()
    {
        StoreFixture::reset(Store::K32);
        SlaveAmainview view;
        // Two sizes show that the margins hold as the chart grows, not merely at a single size.
        for (const QSize size : {QSize(958, 656), QSize(1400, 900)}) {
            view.resize(size);
            view.show();
            // Waiting for exposure and then processing events lets the layouts apply geometry
            // before it is measured.
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            QCoreApplication::processEvents();
            const QWidget *chart = view.form()->widget_EQ_View;
            const QRect button = view.form()->toolButton_Reset->geometry();
            // QRect::right() is x + width − 1, so this is the gap to the right edge: with a chart
            // 700 wide and a button right edge of 679, the gap is 20.
            QCOMPARE(chart->width() - button.right() - 1, 20);
            QCOMPARE(chart->height() - button.bottom() - 1, 25);
            QCOMPARE(view.form()->frame->height(), 380);
        }
    }

    // Each unit's container on its own pages: stacked in order, the
    // container's name, the unit's tables on the pages.
    void unitContainers_data()
    {
        QTest::addColumn<int>("unit");
        QTest::newRow("A") << 1;
        QTest::newRow("B") << 2;
    }
    void unitContainers()
    {
        QFETCH(int, unit);
        StoreFixture::reset(Store::K20);
        AllData::loadUnitDefaults();
        // Set to the row's unit before the container is built.
        unitMode = unit;
        // A base-class pointer lets one code path drive both containers and deletes the view when
        // the row ends.
        std::unique_ptr<SlaveMainViewBase> view;
        if (unit == 1)
            view.reset(new SlaveAmainview);
        else
            view.reset(new SlaveBmainview);
        QCOMPARE(view->objectName(), unit == 1 ? QString("SlaveAmainview") : QString("SlaveBmainview"));
        const char *const classes[2][4] = {
            {"SlaveAInputView", "SlaveADigitalView", "SlaveAEFF_View", "SlaveAOutputView"},
            {"SlaveBInputView", "SlaveBDigitalView", "SlaveBEFF_View", "SlaveBOutputView"}};
        // qobject_cast yields null if the layout is not a stacked layout, and the QVERIFY then
        // stops the row.
        auto *stack = qobject_cast<QStackedLayout *>(view->form()->widget_control->layout());
        QVERIFY(stack);
        QCOMPARE(stack->count(), 4);
        for (int i = 0; i < 4; ++i) {
            // metaObject gives the most-derived class, so each page must be exactly that unit's
            // class and in this order.
            QCOMPARE(QString(stack->widget(i)->metaObject()->className()), QString(classes[unit - 1][i]));
            QCOMPARE(pageUnit(stack->widget(i)), unit);
        }
        const struct {
            int item;
            const char *title;
        } shown[] = {{4, "（从机）通道5"}, {16, "（从机）数字通道"}, {18, "（从机）效果通道2"}, {25, "（从机）输出5/6"}};
        // One item is taken from each of the four page kinds; after SelectItem, the title is read
        // from whatever page is current.
        for (const auto &s : shown) {
            view->SelectItem(s.item);
            QCOMPARE(pageTitle(view->currentPage()), QString::fromUtf8(s.title));
        }

        const QString dir = qEnvironmentVariable("VANTREL_SHOT_DIR");
        // Without the variable, the picture is skipped and the row passes on the checks above
        // alone.
        if (!dir.isEmpty()) {
            view->SelectItem(2);
            // Item 26 is selected again after 127 is written to its table, so the picture comes
            // from a selection made with that value in place.
            view->SelectItem(26);
            unitTables[unit - 1].block.monitor(26) = 127;
            view->SelectItem(26);
            // Under the bar ranges above, 100 lies in the middle bar and 124 in the top one, so
            // both upper sections have something to show.
            view->SetLeftLedLevel(100);
            view->SetRightLedLevel(124);
            view->resize(958, 656);
            view->show();
            QVERIFY(QTest::qWaitForWindowExposed(view.get()));
            // mkpath creates any missing parent folders and succeeds if the folder already exists.
            QDir().mkpath(dir);
            // Each unit writes its own file, slavemainview_1.png or slavemainview_2.png, and a
            // failed save fails the row.
            QVERIFY(view->grab().save(QDir(dir).filePath(QStringLiteral("slavemainview_%1.png").arg(unit))));
        }
    }
};

// Creates the application object that widgets need and runs the private slots in declaration
// order.
QTEST_MAIN(TestSlaveMainViewForm)
#include "tst_slavemainview_form.moc"
