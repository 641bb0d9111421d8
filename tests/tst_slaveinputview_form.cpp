// The expander input page's form: the objects the page code and the by-name
// connections rely on (class, range, start value, steps, text), the order of
// the filter types, the by-name bindings and the texts in both languages.
#define SLAVEINPUTVIEW_FORM_HEADER "ui_slaveinputview.h"
#include SLAVEINPUTVIEW_FORM_HEADER

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "inputforms.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

// Page stand-in with a few of the page's slot names: records every call.
class Probe : public QWidget {
    Q_OBJECT
public:
    // Each slot appends its own tag, with the value where the signal carries one, so the order of
    // the list is the order in which the by-name connections fired.
    QStringList calls;
public slots:
    // The on_<object>_<signal> names are what the connect-by-name pass of the generated setupUi
    // matches against the form's object names; a renamed widget leaves its slot unbound and its
    // tag missing from calls.
    void on_horizontalSlider_DB1_valueChanged(int v) { calls << QStringLiteral("DB1 %1").arg(v); }
    void on_horizontalSlider_DB5_valueChanged(int v) { calls << QStringLiteral("DB5 %1").arg(v); }
    void on_lineEdit_EQ_DB3_editingFinished() { calls << QStringLiteral("EQ_DB3"); }
    void on_lineEdit_EQ_Freq2_editingFinished() { calls << QStringLiteral("EQ_Freq2"); }
    void on_doubleSpinBox_Q4_editingFinished() { calls << QStringLiteral("Q4"); }
    void on_comboBox_L_currentIndexChanged(int i) { calls << QStringLiteral("L %1").arg(i); }
    void on_comboBox_H_currentIndexChanged(int i) { calls << QStringLiteral("H %1").arg(i); }
    void on_horizontalSlider_LCut_valueChanged(int v) { calls << QStringLiteral("LCut %1").arg(v); }
    void on_horizontalSlider_Gain_valueChanged(int v) { calls << QStringLiteral("Gain %1").arg(v); }
    void on_horizontalSlider_Delay_valueChanged(int v) { calls << QStringLiteral("Delay %1").arg(v); }
    void on_horizontalSlider_ratio_valueChanged(int v) { calls << QStringLiteral("ratio %1").arg(v); }
    void on_horizontalSlider_Hold_valueChanged(int v) { calls << QStringLiteral("Hold %1").arg(v); }
    void on_horizontalSlider_EFF4_VOL_SEND_valueChanged(int v) { calls << QStringLiteral("EFF4 %1").arg(v); }
    void on_horizontalSlider_Pan_valueChanged(int v) { calls << QStringLiteral("Pan %1").arg(v); }
    void on_toolButton_ExpandA_clicked() { calls << QStringLiteral("ExpandA"); }
    void on_toolButton_ExpandB_clicked() { calls << QStringLiteral("ExpandB"); }
    void on_toolButton_ToPFLM_SW_clicked() { calls << QStringLiteral("PFLM"); }
};

namespace {
// Builds the form on a fresh Probe; page is declared before ui so it exists when the constructor
// runs setupUi on it, and the form's widgets become children of page and are freed with it.
struct Built {
    std::unique_ptr<Probe> page{new Probe};
    Ui_SlaveInputView ui;
    Built() { ui.setupUi(page.get()); }
    // Finds a descendant of the page by object name; null if none has that name or it is not a T.
    template <class T>
    T *child(const QString &name) const { return page->findChild<T *>(name); }
};

// Counts the page's descendants whose exact class name equals className, so a subclass is counted
// under its own class name and never under its base's.
int countOf(QWidget *page, const char *className)
{
    int n = 0;
    for (QObject *o : page->findChildren<QObject *>())
        // Qt's own parts (a spin box's line edit) are not the form's.
        if (qstrcmp(o->metaObject()->className(), className) == 0 && !o->objectName().startsWith(QLatin1String("qt_")))
            ++n;
    return n;
}
}  // namespace

class TestSlaveInputViewForm : public QObject {
    Q_OBJECT
private slots:
    // The page's height is pinned at 380 by its minimum and maximum, and the scroll area is capped
    // at 295; widgetResizable lets the contents follow the area's size.
    void page()
    {
        Built b;
        QCOMPARE(b.page->objectName(), QString("SlaveInputView"));
        QCOMPARE(b.page->size(), QSize(893, 380));
        QCOMPARE(b.page->minimumSize(), QSize(690, 380));
        QCOMPARE(b.page->maximumHeight(), 380);
        QCOMPARE(b.page->windowTitle(), QString("Form"));
        QCOMPARE(b.ui.scrollArea->maximumHeight(), 295);
        QVERIFY(b.ui.scrollArea->widgetResizable());
        QCOMPARE(b.ui.scrollArea->widget(), b.ui.scrollAreaWidgetContents);
    }

    // The widgets the page reaches, by class.
    void census_data()
    {
        // Each row pairs an exact class name with its widget count on the built page; a widget
        // added to or dropped from the form changes one of these counts.
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("count");
        QTest::newRow("labels") << "QLabel" << 71;
        QTest::newRow("tool buttons") << "QToolButton" << 26;
        QTest::newRow("faders") << "DSlider" << 34;
        QTest::newRow("line edits") << "QLineEdit" << 10;
        QTest::newRow("Q boxes") << "DDoubleSpinBox" << 5;
        QTest::newRow("filter types") << "DComboBox" << 2;
        QTest::newRow("frames") << "QFrame" << 19;
    }
    void census()
    {
        QFETCH(QString, className);
        QFETCH(int, count);
        Built b;
        // qPrintable's buffer lives until the end of the full expression, which covers the whole
        // call to countOf.
        QCOMPARE(countOf(b.page.get(), qPrintable(className)), count);
    }

    void sliders_data()
    {
        // The columns and the shared rows come from InputForms; horizontalSlider_LCut is added
        // here with the numbers 0, 1000 and 0.
        InputForms::sliderColumns();
        InputForms::sharedSliderRows();
        InputForms::sliderRow(QStringLiteral("horizontalSlider_LCut"), 0, 1000, 0);
    }
    void sliders()
    {
        Built b;
        // Runs once per data row, checking the slider that row names on a freshly built page.
        InputForms::checkSlider(b.page.get());
    }

    // Arrow keys leave the attack faders alone, page keys move them by one.
    void attackFadersStepOnlyByPage()
    {
        Built b;
        // Unlike the two attack faders, the release fader keeps ordinary steps: 1 per arrow key,
        // 10 per page key.
        InputForms::checkAttackSteps(b.ui.horizontalSlider_Start_time_Gate, b.ui.horizontalSlider_Start_time);
        QCOMPARE(b.ui.horizontalSlider_release->singleStep(), 1);
        QCOMPARE(b.ui.horizontalSlider_release->pageStep(), 10);
    }

    void bandFields()
    {
        Built b;
        InputForms::checkBandFields(b.page.get());
        QCOMPARE(b.ui.toolButton_ls1->text(), QString("LS"));
        QCOMPARE(b.ui.toolButton_ls5->text(), QString("HS"));
        QCOMPARE(b.ui.toolButton_pass1->text(), QString("P"));
        // The page has no third pass button, so findChild returns null for that name.
        QVERIFY(!b.child<QToolButton>("toolButton_pass3"));
    }

    void filterTypes()
    {
        Built b;
        // After the order of the types is checked, both boxes must also open on their first entry.
        InputForms::checkFilterTypes(b.ui.comboBox_L, b.ui.comboBox_H);
        for (DComboBox *c : {b.ui.comboBox_L, b.ui.comboBox_H})
            QCOMPARE(c->currentIndex(), 0);
    }

    // Every named slot binds, none fires while the form is built.
    void byNameBindings()
    {
        Built b;
        // Checked before anything is changed: a slot that fired during setupUi would already have
        // left its tag, and the joined list is printed on failure.
        QVERIFY2(b.page->calls.isEmpty(), qPrintable(b.page->calls.join(", ")));
        // setValue and setCurrentIndex signal only on a change, so each value here must differ
        // from the form's start value or its tag would be missing from calls.
        b.ui.horizontalSlider_DB1->setValue(70);
        b.ui.horizontalSlider_DB5->setValue(10);
        // The line edits and the Q box have no focus here, so editingFinished is emitted directly
        // instead of being produced by typing.
        emit b.ui.lineEdit_EQ_DB3->editingFinished();
        emit b.ui.lineEdit_EQ_Freq2->editingFinished();
        emit b.ui.doubleSpinBox_Q4->editingFinished();
        b.ui.comboBox_L->setCurrentIndex(3);
        b.ui.comboBox_H->setCurrentIndex(6);
        b.ui.horizontalSlider_LCut->setValue(400);
        b.ui.horizontalSlider_Gain->setValue(12);
        b.ui.horizontalSlider_Delay->setValue(7);
        b.ui.horizontalSlider_ratio->setValue(9);
        b.ui.horizontalSlider_Hold->setValue(5);
        b.ui.horizontalSlider_EFF4_VOL_SEND->setValue(200);
        b.ui.horizontalSlider_Pan->setValue(0);
        b.ui.toolButton_ExpandA->click();
        b.ui.toolButton_ExpandB->click();
        b.ui.toolButton_ToPFLM_SW->click();
        // One tag per action, in the order performed; a slot bound twice would show up as a
        // doubled tag.
        const QStringList expected = {"DB1 70", "DB5 10",   "EQ_DB3",   "EQ_Freq2", "Q4",       "L 3",
                                      "H 6",    "LCut 400", "Gain 12",  "Delay 7",  "ratio 9",  "Hold 5",
                                      "EFF4 200", "Pan 0",  "ExpandA",  "ExpandB",  "PFLM"};
        QCOMPARE(b.page->calls, expected);
    }

    void textsBothWays()
    {
        // Built with no translator installed, so the texts are the form's source strings.
        Built zh;
        QCOMPARE(zh.ui.label_title->text(), QString("数字通道 "));
        QCOMPARE(zh.ui.label_T_Delay->text(), QString("延时："));
        QCOMPARE(zh.ui.toolButton_ExpandA->text(), QString("扩展A"));
        QCOMPARE(zh.ui.toolButton_ToPFLM_SW->text(), QString("主机监听"));

        QTranslator english;
        // The translator goes in before the form is built and out right after, because setupUi
        // takes its texts at construction; removing it keeps later builds on the source strings.
        QVERIFY(english.load(QStringLiteral(":/translations/en.qm")));
        QCoreApplication::installTranslator(&english);
        Built en;
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(en.ui.toolButton_Copy->text(), QString("COPY"));
        QCOMPARE(en.ui.label_T_PAN->text(), QString("PAN："));
        QCOMPARE(en.ui.toolButton_ToPFLM_SW->text(), QString("ToMainPFL"));
        QCOMPARE(en.ui.toolButton_ExpandA->text(), QString("Expand"));
        // The 50-px button: the English text fits (a smaller font where needed).
        const QToolButton *expandEn = en.ui.toolButton_ExpandA;
        // The text's pixel width, measured in the button's own font, must leave 6 px of the
        // maximum width spare, and the font may not shrink below 7 points to get there.
        QVERIFY(QFontMetrics(expandEn->font()).horizontalAdvance(expandEn->text()) <= expandEn->maximumWidth() - 6);
        QVERIFY(expandEn->font().pointSizeF() >= 7);
        QCOMPARE(en.ui.toolButton_ExpandB->text(), QString("扩展B"));  // no entry
        QCOMPARE(en.ui.label_T_Fx3->text(), QString("Fx3:"));
        QCOMPARE(en.ui.label_T_AUX9->text(), QString("AUX9："));
        QCOMPARE(en.ui.label_T_AUXA->text(), QString("辅助A："));  // no entry
        QCOMPARE(en.ui.toolButton_auxiliary_Fader2->text(), QString("Post"));
        QCOMPARE(en.ui.label_T_RATIO->text(), QString("LimitRatio："));
        QCOMPARE(en.ui.label_T_Q->text(), QString("Q值："));  // no entry
        // Combo box entries are translated as well: entry 1 of comboBox_H.
        QCOMPARE(en.ui.comboBox_H->itemText(1), QString("Bworth-12dB"));

        QTranslator chinese;
        // ch.qm replaces some source strings, so ExpandA reads without its trailing letter under
        // it.
        QVERIFY(chinese.load(QStringLiteral(":/translations/ch.qm")));
        QCoreApplication::installTranslator(&chinese);
        Built ch;
        QCoreApplication::removeTranslator(&chinese);
        QCOMPARE(ch.ui.toolButton_ExpandA->text(), QString("扩展"));
        QCOMPARE(ch.ui.label_T_PAN->text(), QString("声像："));
    }

    // Extra width goes to the lines, the bar's spacer and the scroll area;
    // the panels keep their widths and the content scrolls.
    void layoutAtWidths()
    {
        Built b;
        // 690 is the page's minimum width; the window must be shown and exposed before the layout
        // gives widgets their real widths.
        b.page->resize(690, 380);
        b.page->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.page.get()));
        QCOMPARE(b.page->height(), 380);
        // At the minimum width the panels keep fixed widths wider than the scroll area, so the
        // area's horizontal bar gets a range above zero.
        QCOMPARE(b.ui.frame_CH->width(), 230);
        QCOMPARE(b.ui.frame_EQ->width(), 858);
        QCOMPARE(b.ui.frame_send->width(), 896);
        QCOMPARE(b.ui.label_T_EQ->width(), 80);
        QVERIFY(b.ui.scrollArea->horizontalScrollBar()->maximum() > 0);
        // Remembered to show that extra width goes to the line while frame_EQ stays at 858.
        const int narrowLine = b.ui.line_3->width();
        b.page->resize(1400, 380);
        // Lets the resize's pending layout events run before any width is read.
        QCoreApplication::processEvents();
        QCOMPARE(b.page->height(), 380);
        QVERIFY(b.ui.line_3->width() > narrowLine);
        QCOMPARE(b.ui.frame_EQ->width(), 858);

        // Only when this variable names a directory is a picture of the page written there;
        // otherwise nothing is saved.
        const QString dir = qEnvironmentVariable("VANTREL_SHOT_DIR");
        if (!dir.isEmpty())
            b.page->grab().save(dir + QStringLiteral("/slaveinputview_form.png"));
    }
};

QTEST_MAIN(TestSlaveInputViewForm)
#include "tst_slaveinputview_form.moc"
