// The stereo input form: the objects code and connect-by-name rely on, the
// names that differ from the mono form, what the form lacks, and its looks.
#include "support_inputpages.h"

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "inputsheets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

using namespace InputPagesTest;

class TestStereoViewForm : public QObject {
    Q_OBJECT
private slots:
    // Every test reads the K32 store.
    void init() { resetStore(Store::K32); }

    void census_data() { censusData(rows()); }
    // Both the data rows and the check take the same table from rows(), so their order always
    // matches.
    void census() { checkFormCensus<Ui_StereoView>(rows()); }

    // Objects of the mono form that this form does not have, and the mono
    // names of the objects it calls otherwise.
    void absentAndRenamed()
    {
        // A bare form without the page class checks only what the form itself builds.
        QWidget page;
        Ui_StereoView ui;
        ui.setupUi(&page);
        // Each missing name is also the failure message, so the first object found is named in the
        // output.
        for (const char *name :
             {"toolButton_Copy", "toolButton_Link", "toolButton_PAD", "horizontalSlider_Delay", "horizontalSlider_MFX",
              "horizontalSlider_EFF1_VOL_SEND", "label_T_Fx1", "label_26", "label_Start_time_Comp",
              "label_Limiter_Comp", "label_ratio_Comp", "label_release_Comp", "frame_send_2"})
            QVERIFY2(!page.findChild<QObject *>(QLatin1String(name)), name);
        QCOMPARE(page.objectName(), QStringLiteral("StereoView"));
        QCOMPARE(ui.frame_3->parentWidget(), ui.frame);            // button tray
        QCOMPARE(ui.frame_4->parentWidget(), ui.frame_2);          // navigation column
        QCOMPARE(ui.label_31->text(), QStringLiteral("5"));
        // The navigation-column sheet must match the helper exactly and open with its own object
        // selector.
        QCOMPARE(ui.frame_4->styleSheet(), InputSheet::navigationColumn("frame_4"));
        QVERIFY(ui.frame_4->styleSheet().startsWith(QStringLiteral("QFrame#frame_4{")));
        QCOMPARE(ui.frame_EQ->styleSheet(), InputSheet::faderSection("frame_EQ"));
        // The fader-section sheet must keep a blank line between the frame's rule and the groove
        // rule.
        QVERIFY(ui.frame_EQ->styleSheet().contains(QStringLiteral("}\n\nQSlider::groove:horizontal")));
    }

    void sizesAndSteps()
    {
        QWidget page;
        Ui_StereoView ui;
        ui.setupUi(&page);
        QCOMPARE(page.size(), QSize(900, 331));
        QCOMPARE(page.minimumWidth(), 690);
        // The attack sliders step by 0 on arrow keys and by 1 on page keys.
        QCOMPARE(ui.horizontalSlider_Start_time->singleStep(), 0);
        QCOMPARE(ui.horizontalSlider_Start_time->pageStep(), 1);
        QCOMPARE(ui.horizontalSlider_Start_time_Gate->singleStep(), 0);
        QCOMPARE(ui.lineEdit_EQ_DB3->maxLength(), 5);
        QCOMPARE(ui.comboBox_H->count(), 7);
        QCOMPARE(ui.comboBox_L->itemText(6), QStringLiteral("Lnkwtz-24dB"));
        QCOMPARE(ui.doubleSpinBox_Q2->singleStep(), 0.1);
        QCOMPARE(ui.doubleSpinBox_Q2->decimals(), 1);
        QCOMPARE(ui.horizontalSlider_LCut->focusPolicy(), Qt::WheelFocus);
        QCOMPARE(ui.comboBox_L->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(ui.toolButton_48V->size(), QSize(80, 30));
        QCOMPARE(ui.frame_send->minimumWidth(), 672);
        QCOMPARE(ui.frame_limiter->minimumWidth(), 544);
        QCOMPARE(ui.frame_Gate->maximumWidth(), 272);
        // Only bands 1 and 5 have pass buttons; band 3 has none.
        QVERIFY(!page.findChild<QToolButton *>(QStringLiteral("toolButton_pass3")));
    }

    // The page wires every named slot; the form's connect-by-name finds them.
    void pageBindsByName()
    {
        Chartview chart;
        StereoView page(&chart);
        // An empty list means every slot the page wires found its control on the form.
        QVERIFY(page.missingControls().isEmpty());
        QVERIFY(!page.form()->pushButton_setting->isEnabled());
        QVERIFY(page.form()->pushButton_EQ->isEnabled());
        // The bridge is parented to the page, so it is destroyed along with it.
        QCOMPARE(page.bridgeA()->parent(), &page);
    }

private:
    static const std::vector<CensusRow> &rows()
    {
        // Entries found only on the stereo form. Slider entries carry a non-zero second number: 63
        // for gain, 250 for AUX send, 32 for gate threshold, 100 for ratio. Entries whose text is
        // not checked have nullptr.
        static const std::vector<CensusRow> own = {
            {"toolButton_48V", "QToolButton", 0, 0, 0, "48V"},
            {"frame_4", "QFrame", 0, 0, 0, nullptr},
            {"pushButton_setting", "QPushButton", 0, 0, 0, "通道设定"},
            {"pushButton_send", "QPushButton", 0, 0, 0, "信号发送"},
            {"pushButton_gate", "QPushButton", 0, 0, 0, "噪声门"},
            {"label_CH", "QLabel", 0, 0, 0, "通道设定"},
            {"label_T_GAIN_2", "QLabel", 0, 0, 0, "增益："},
            {"label_Gain", "QLabel", 0, 0, 0, "100dB"},
            {"horizontalSlider_Gain", "DSlider", 0, 63, 0, nullptr},
            {"label_T_EQ", "QLabel", 0, 0, 0, "均衡器"},
            {"label_T_HPF", "QLabel", 0, 0, 0, "高通："},
            {"label_T_LPF", "QLabel", 0, 0, 0, "低通："},
            {"label_T_FREQ", "QLabel", 0, 0, 0, "频率（Hz）："},
            {"label_31", "QLabel", 0, 0, 0, "5"},
            {"label_T_AUX1", "QLabel", 0, 0, 0, "辅助1："},
            {"label_T_AUXC", "QLabel", 0, 0, 0, "辅助C："},
            {"label_AUX9_VOL", "QLabel", 0, 0, 0, "100Hz"},
            {"toolButton_auxiliary_Fader4", "QToolButton", 0, 0, 0, "推子前"},
            {"horizontalSlider_AUX1_VOL_SEND", "DSlider", 0, 250, 0, nullptr},
            {"label_T_GATE", "QLabel", 0, 0, 0, "噪声门"},
            {"toolButton_gate_sw", "QToolButton", 0, 0, 0, "开"},
            {"label_T_ATTACK_2", "QLabel", 0, 0, 0, "启动时间："},
            {"label_T_RELEASE_2", "QLabel", 0, 0, 0, "释放时间："},
            {"label_T_LIMIT_2", "QLabel", 0, 0, 0, "阀值："},
            {"label_T_HOLD", "QLabel", 0, 0, 0, "保持时间："},
            {"horizontalSlider_Start_time_Gate", "DSlider", 0, 127, 0, nullptr},
            {"horizontalSlider_release_Gate", "DSlider", 0, 127, 0, nullptr},
            {"horizontalSlider_Limiter_Gate", "DSlider", 0, 32, 0, nullptr},
            {"horizontalSlider_Hold", "DSlider", 0, 127, 0, nullptr},
            {"label_Start_time_Gate", "QLabel", 0, 0, 0, "100Hz"},
            {"label_T_COMP", "QLabel", 0, 0, 0, "压限器"},
            {"toolButton_compType1", "QToolButton", 0, 0, 0, "硬压"},
            {"toolButton_compType3", "QToolButton", 0, 0, 0, "软压"},
            {"label_T_ATTACK", "QLabel", 0, 0, 0, "启动时间："},
            {"label_T_RELEASE", "QLabel", 0, 0, 0, "释放时间："},
            {"label_T_LIMIT", "QLabel", 0, 0, 0, "阀值："},
            {"label_T_RATIO", "QLabel", 0, 0, 0, "比率："},
            {"horizontalSlider_release", "DSlider", 0, 127, 0, nullptr},
            {"horizontalSlider_ratio", "DSlider", 0, 100, 0, nullptr},
        };
        // The shared lists and the stereo-only entries are merged once into a static table that
        // later calls reuse.
        static const std::vector<CensusRow> r =
            censusTable({commonRows(), bandAndAuxRows(), panAndCompressorRows(), own});
        return r;
    }
};

QTEST_MAIN(TestStereoViewForm)
#include "tst_stereoview_form.moc"
