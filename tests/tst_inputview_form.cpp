// The mono input page's form: the objects the page code and the by-name
// connections rely on, with their class, range, start value and text.
#include "tst_inputview_common.h"

#include "bridge_a.h"
#include "bridge_b.h"
#include "copyview.h"
#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dlistview.h"
#include "dslider.h"
#include "inputsheets.h"
#include "inputforms.h"

#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QTranslator>

using namespace InputViewTest;

// Each private slot is a QtTest case; a slot with a _data suffix supplies the rows that its
// namesake runs once per row.
class TestInputViewForm : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before every test function, so each case starts from a fresh K32 store and
    // sees no writes left by another case.
    void init() { resetStore(Store::K32); }

    // Every slider the page drives: class, range and start value.
    void sliders_data()
    {
        // The columns come first, then the rows shared with the other input pages, then the three
        // sliders that only this page has.
        InputForms::sliderColumns();
        InputForms::sharedSliderRows();
        InputForms::sliderRow(QStringLiteral("horizontalSlider_MFX"), 0, 5, 5);
        InputForms::sliderRow(QStringLiteral("horizontalSlider_LCut"), 0, 1000, 20);
        InputForms::sliderRow(QStringLiteral("horizontalSlider_CompGain"), 190, 250, 190);
    }
    void sliders()
    {
        Fixture f;
        // Runs once for each row of sliders_data, against the page the fixture builds.
        InputForms::checkSlider(f.page);
    }

    void attackSlidersStepOnlyByPage()
    {
        Fixture f;
        InputForms::checkAttackSteps(f.ui->horizontalSlider_Start_time_Gate, f.ui->horizontalSlider_Start_time);
        // The MFX slider moves one unit per page step.
        QCOMPARE(f.ui->horizontalSlider_MFX->pageStep(), 1);
    }

    void bandControls()
    {
        Fixture f;
        InputForms::checkBandFields(f.page);
        // QCOMPARE and QVERIFY only leave the function they fail in, which here is the helper, so
        // this check stops the test instead of running on into the per-band lookups after a
        // failure.
        if (QTest::currentTestFailed())
            return;
        // Bands are numbered 1 to 5 in the object names, so b builds names such as
        // doubleSpinBox_Q3, lineEdit_EQ_Freq3 and frame_EQ3.
        for (int b = 1; b <= 5; ++b) {
            auto *q = f.get<DDoubleSpinBox>(qPrintable(QStringLiteral("doubleSpinBox_Q%1").arg(b)));
            QCOMPARE(q->value(), 0.3);
            auto *gain = f.get<QLineEdit>(qPrintable(QStringLiteral("lineEdit_EQ_DB%1").arg(b)));
            auto *freq = f.get<QLineEdit>(qPrintable(QStringLiteral("lineEdit_EQ_Freq%1").arg(b)));
            // Both band entry fields must carry a validator; the kind of validator is not checked.
            QVERIFY(gain->validator() && freq->validator());
            auto *frame = f.get<QFrame>(qPrintable(QStringLiteral("frame_EQ%1").arg(b)));
            QVERIFY(frame);
            QCOMPARE(frame->size(), QSize(98, 250));
            // Each band frame's sheet is built from that frame's own object name, so frame_EQ1 to
            // frame_EQ5 each expect a different string.
            QCOMPARE(frame->styleSheet(), InputSheet::bandFrame(qPrintable(frame->objectName())));
        }
        // Only bands 1 and 5 have pass and shelf switches.
        QVERIFY(f.get<QToolButton>("toolButton_pass1") && f.get<QToolButton>("toolButton_ls5"));
        // f.get gives null for a name the form does not hold, which is how the absent switches are
        // checked.
        QVERIFY(!f.get<QToolButton>("toolButton_pass2") && !f.get<QToolButton>("toolButton_ls3"));
        QCOMPARE(f.ui->label_26->text(), QStringLiteral("5"));
    }

    void comboBoxes()
    {
        Fixture f;
        // Both filter combos pass through the shared helper before their size, focus and view are
        // compared.
        InputForms::checkFilterTypes(f.ui->comboBox_L, f.ui->comboBox_H);
        for (DComboBox *combo : {f.ui->comboBox_L, f.ui->comboBox_H}) {
            QCOMPARE(combo->size(), QSize(110, 20));
            QCOMPARE(combo->focusPolicy(), Qt::StrongFocus);
            // The pop-up view must be a DListView; qobject_cast gives null for any other view
            // class.
            QVERIFY(qobject_cast<DListView *>(combo->view()));
        }
        // Only the low-cut combo changes Qt's defaults.
        QCOMPARE(f.ui->comboBox_L->insertPolicy(), QComboBox::InsertAtCurrent);
        QCOMPARE(f.ui->comboBox_L->sizeAdjustPolicy(), QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // A default-built QComboBox supplies Qt's defaults, so the high-cut combo is compared with
        // them without hard-coded values.
        QCOMPARE(f.ui->comboBox_H->insertPolicy(), QComboBox().insertPolicy());
        QCOMPARE(f.ui->comboBox_H->sizeAdjustPolicy(), QComboBox().sizeAdjustPolicy());
    }

    // Limits the form sets below their minimum stay as set.
    void contradictoryLimits()
    {
        Fixture f;
        QCOMPARE(f.ui->label_T_EQ->minimumWidth(), 80);
        QCOMPARE(f.ui->label_T_EQ->maximumWidth(), 40);
        QCOMPARE(f.ui->frame_send->minimumWidth(), 896);
        QCOMPARE(f.ui->frame_send->maximumWidth(), 672);
        QCOMPARE(f.ui->frame_limiter->minimumWidth(), 544);
        QCOMPARE(f.ui->frame_limiter->maximumWidth(), 272);
    }

    // Texts as the form sets them (no translator installed).
    void formTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // The row name is also the object name that formTexts looks up, so each row names exactly
        // one widget.
        auto row = [](const char *n, const char *t) { QTest::newRow(n) << QString::fromLatin1(n) << u(t); };
        row("toolButton_48V", "48V");
        // The link caption from the form names CH0 on both sides; the link tests show that it
        // stays this way when the link rule gives no partner.
        row("toolButton_Link", "CH0 < - > CH0 Linked");
        row("toolButton_Phase", "正相");
        row("toolButton_PAD", "PAD");
        row("toolButton_to_L", "L");
        row("toolButton_pass1", "P");
        row("toolButton_ls1", "LS");
        row("toolButton_ls5", "HS");
        row("label_T_GAIN", "增益（dB）：");
        row("label_T_MFX", "移频：");
        row("label_T_AUXA", "辅助A：");
        row("toolButton_auxiliary_Fader2", "推子后");
        row("toolButton_auxiliary_Fader3", "推子前");
        row("label_Gain", "100dB");
        row("label_PAN", "L = R");
        row("label_MFX", "R");
        row("label_AUX5_VOL", "100Hz");
        row("label_T_LIMIT", "阀值：");
        row("label_T_Fx1", "效果1：");
    }
    void formTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        // The bare form, before the page re-labels anything.
        QWidget page;
        // The form is set up on a plain QWidget, not on the page class, so no page code relabels
        // anything after setupUi.
        Ui_InputView ui;
        ui.setupUi(&page);
        QCOMPARE(page.objectName(), QStringLiteral("InputView"));
        QCOMPARE(page.windowTitle(), QStringLiteral("Form"));
        QWidget *w = page.findChild<QWidget *>(name);
        QVERIFY2(w, qPrintable(name));
        // Any widget that is not a QLabel is taken to be a button; every row here names either a
        // label or a tool button.
        if (auto *l = qobject_cast<QLabel *>(w))
            QCOMPARE(l->text(), text);
        else
            QCOMPARE(qobject_cast<QAbstractButton *>(w)->text(), text);
    }

    // The channel captions and the widest link text read whole in both
    // languages: each fits the width its widget has.
    void textsFit_data()
    {
        QTest::addColumn<QString>("language");
        // An empty language means no translator is installed, so the form's own texts are
        // measured.
        QTest::newRow("zh") << QString();
        QTest::newRow("en") << QStringLiteral(":/translations/en.qm");
    }
    void textsFit()
    {
        QFETCH(QString, language);
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load(language));
            // setupUi translates its texts while it runs, so the translator is installed before it
            // and removed right after, before the local QTranslator is destroyed, so that it does
            // not reach other rows.
            QCoreApplication::installTranslator(&translator);
        }
        QWidget page;
        Ui_InputView ui;
        ui.setupUi(&page);
        if (!language.isEmpty())
            QCoreApplication::removeTranslator(&translator);
        for (QLabel *caption : {ui.label_T_GAIN_2, ui.label_T_Delay, ui.label_T_PAN, ui.label_T_MFX})
            QVERIFY2(QFontMetrics(caption->font()).boundingRect(caption->text()).width() <= caption->maximumWidth(),
                     qPrintable(caption->text()));
        // Two-digit channel numbers on both sides make the widest text the button can show, as for
        // the pair CH31 and CH32.
        ui.toolButton_Link->setText(QStringLiteral("CH31 < - > CH32 Linked"));
        // The text's horizontal advance must leave at least 6 pixels of the button's maximum width
        // free.
        QVERIFY(QFontMetrics(ui.toolButton_Link->font()).horizontalAdvance(ui.toolButton_Link->text())
                <= ui.toolButton_Link->maximumWidth() - 6);
    }

    void formSheets()
    {
        QWidget page;
        Ui_InputView ui;
        ui.setupUi(&page);
        // Sheets are compared as whole strings, so a leading or trailing newline in the form, as
        // on toolButton_auxiliary_FaderC or frame_CH, is part of the expected value.
        QCOMPARE(ui.toolButton_Copy->styleSheet(), QLatin1String(InputSheet::BlueButton));
        QCOMPARE(ui.toolButton_48V->styleSheet(), QLatin1String(InputSheet::Switch));
        QCOMPARE(ui.toolButton_gate_sw->styleSheet(), QLatin1String(InputSheet::SmallSwitch));
        QCOMPARE(ui.toolButton_auxiliary_FaderC->styleSheet(),
                 QLatin1Char('\n') + QLatin1String(InputSheet::SmallSwitch));
        QCOMPARE(ui.toolButton_ls1->styleSheet(), QLatin1String(InputSheet::ShelfButton));
        QCOMPARE(ui.frame_3->styleSheet(), InputSheet::navigationColumn("frame_3"));
        QCOMPARE(ui.frame_CH->styleSheet(), InputSheet::sectionPanel("frame_CH") + QLatin1Char('\n'));
        QCOMPARE(ui.frame_Gate->styleSheet(), InputSheet::faderSection("frame_Gate"));
        QCOMPARE(ui.horizontalSlider_HCut->styleSheet(), QLatin1String(InputSheet::HorizontalFader));
        QCOMPARE(ui.horizontalSlider_LCut->styleSheet(),
                 QLatin1String(InputSheet::HorizontalFader) + QLatin1Char('\n'));
        QCOMPARE(ui.horizontalSlider_DB1->styleSheet(), QLatin1String(InputSheet::BandFader));
        QCOMPARE(ui.horizontalSlider_DB2->styleSheet(), QLatin1String(InputSheet::BandFader) + QLatin1Char('\n'));
        QCOMPARE(ui.label_AUX1_VOL->styleSheet(), QLatin1String(InputSheet::TransparentLabel));
        // label_AUX3_VOL carries no sheet, unlike label_AUX1_VOL.
        QCOMPARE(ui.label_AUX3_VOL->styleSheet(), QString());
        QVERIFY(ui.scrollArea->widgetResizable());
        // Both images the sheets name are compiled in.
        Q_INIT_RESOURCE(images);
        QVERIFY(QFile::exists(QStringLiteral(":/new/prefix1/image/STGEQ_Fader_H.png")));
        QVERIFY(QFile::exists(QStringLiteral(":/new/prefix1/image/STGEQ_Fader_Red.png")));
    }

    // The panels sit in the scroll strip in navigation order.
    void panelOrder()
    {
        Fixture f;
        // The strip is the layout of the scroll area's contents widget; every item in it must be a
        // widget, since itemAt(i)->widget() is dereferenced.
        QLayout *strip = f.ui->scrollAreaWidgetContents->layout();
        const char *panels[5] = {"frame_CH", "frame_EQ", "frame_send", "frame_Gate", "frame_limiter"};
        // Exactly five items, so nothing sits between or after the panels.
        QCOMPARE(strip->count(), 5);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(strip->itemAt(i)->widget()->objectName(), QLatin1String(panels[i]));
    }

    // Every object the page machinery looks up by name exists, and every
    // object carries a name.
    void profileResolves()
    {
        Fixture f;
        // An empty list means every by-name lookup the page makes found its object.
        QCOMPARE(f.page->missingControls(), QStringList());
        // findChildren searches recursively, so widgets nested in frames and in the scroll area
        // are visited too.
        for (QObject *o : f.page->findChildren<QWidget *>()) {
            // The copy dialog and its direct children are skipped, as are other dialogs and their
            // direct children.
            if (o->parent() == f.page->copyDialog() || o == f.page->copyDialog())
                continue;
            if (qobject_cast<QDialog *>(o) || qobject_cast<QDialog *>(o->parent()))
                continue;
            // Qt gives some of its internal widgets names with a qt_ prefix.
            if (o->objectName().startsWith(QLatin1String("qt_")))
                continue;
            if (!o->objectName().isEmpty())
                continue;
            // Widgets Qt itself adds (scroll bars, viewports, spin box edits,
            // combo pop-ups) have no name; ours all have one.
            QVERIFY2(o->metaObject()->className() != QByteArray("QLabel"), "unnamed label");
            QVERIFY2(o->metaObject()->className() != QByteArray("QToolButton"), "unnamed button");
            QVERIFY2(o->metaObject()->className() != QByteArray("DSlider"), "unnamed slider");
        }
    }

    // The page owns one unit-A and one unit-B send dialog and the copy dialog.
    void dialogs()
    {
        Fixture f;
        QVERIFY(f.page->bridgeA() && f.page->bridgeB() && f.page->copyDialog());
        // The unit-A dialog is parented to the page, so the page deletes it.
        QCOMPARE(f.page->bridgeA()->parent(), f.page);
        // The two send dialogs differ by unit number: 1 for A, 2 for B.
        QCOMPARE(f.page->bridgeA()->unit(), 1);
        QCOMPARE(f.page->bridgeB()->unit(), 2);
    }
};

// QTEST_MAIN builds the application object and runs the private slots; the moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestInputViewForm)
#include "tst_inputview_form.moc"
