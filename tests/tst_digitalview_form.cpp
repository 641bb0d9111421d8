// The digital input form: the objects code and connect-by-name rely on, its
// own object names (they differ from the mono form's), what it lacks, and
// its sizes.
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

// Each test builds its own Ui_DigitalView on a bare QWidget, so no slot sees widgets left by
// another.
class TestDigitalViewForm : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function, so each one starts from the K32 store whatever an earlier
    // slot changed.
    void init() { resetStore(Store::K32); }

    // The data function and the check take the same table from rows(), so the rows listed and the
    // rows checked cannot drift apart.
    void census_data() { censusData(rows()); }
    void census() { checkFormCensus<Ui_DigitalView>(rows()); }

    void absentControls()
    {
        QWidget page;
        Ui_DigitalView ui;
        ui.setupUi(&page);
        // Each name is searched for anywhere under the page, and the name is the failure message,
        // so a failing run says which control unexpectedly exists.
        for (const char *name :
             {"toolButton_48V", "toolButton_Copy", "toolButton_Link", "toolButton_PAD", "horizontalSlider_Gain",
              "horizontalSlider_Delay", "horizontalSlider_MFX", "frame_Gate", "toolButton_gate_sw",
              "horizontalSlider_Hold", "pushButton_setting", "pushButton_gate", "frame_CH", "label_T_EQ",
              "label_T_HPF", "label_T_COMP", "label_T_ATTACK_2", "label_Start_time_Comp", "label_26", "label_31",
              "horizontalSlider_EFF1_VOL_SEND", "frame_4"})
            QVERIFY2(!page.findChild<QObject *>(QLatin1String(name)), name);
        QCOMPARE(page.objectName(), QStringLiteral("DigitalView"));
        // parentWidget() checks the direct parent only, so moving one of these frames one level
        // deeper fails the test.
        QCOMPARE(ui.frame_send_2->parentWidget(), ui.frame);  // button tray
        QCOMPARE(ui.frame_3->parentWidget(), ui.frame_2);     // navigation column
        QCOMPARE(ui.horizontalSlider_Pan->parentWidget(), ui.frame);
    }

    void sizesAndLooks()
    {
        QWidget page;
        Ui_DigitalView ui;
        ui.setupUi(&page);
        // Exact pixel sizes are compared, so any change to the form's geometry has to be mirrored
        // here.
        QCOMPARE(page.size(), QSize(939, 340));
        QCOMPARE(ui.toolButton_ExpandA->size(), QSize(50, 30));
        QCOMPARE(ui.frame_EQ->maximumWidth(), InputStrips::NoLimit);
        QCOMPARE(ui.frame_EQ->styleSheet(), InputSheet::sectionPanel("frame_EQ"));
        // The two sliders differ on purpose: the low cut slider takes StrongFocus, while pan takes
        // WheelFocus and so also gains focus from the wheel.
        QCOMPARE(ui.horizontalSlider_LCut->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(ui.horizontalSlider_Pan->focusPolicy(), Qt::WheelFocus);
        QCOMPARE(ui.horizontalSlider_Pan->maximumWidth(), 208);
        QCOMPARE(ui.label_PAN->styleSheet(),
                 QStringLiteral("QLabel{\n\tborder:0px;\n\tborder-radius:0px;\n\tcolor:rgb(150,150,150);\n}\n"));
        QCOMPARE(ui.label_T_GAIN_3->minimumWidth(), 100);
        QCOMPARE(ui.label_Start_time->styleSheet(), QLatin1String(InputSheet::TransparentLabel));
        QCOMPARE(ui.toolButton_auxiliary_Fader1->styleSheet(), QLatin1String(InputSheet::SmallSwitch));
        QCOMPARE(ui.label_AUX4_VOL->styleSheet(), QLatin1String(InputSheet::TransparentLabel));
        QCOMPARE(ui.frame_3->styleSheet(), InputSheet::navigationColumn("frame_3"));
        QCOMPARE(ui.frame_send->minimumWidth(), 672);
        // 32767 is QLineEdit's default maximum length, so this checks that the form leaves the
        // limit unset.
        QCOMPARE(ui.lineEdit_EQ_Freq1->maxLength(), 32767);
    }

    void pageBindsByName()
    {
        Chartview chart;
        DigitalView page(&chart);
        // Builds the page the application uses, with a Chartview as its constructor argument,
        // rather than the bare form; any name it lists is a control the page looked for and did
        // not find.
        QVERIFY(page.missingControls().isEmpty());
    }

private:
    static const std::vector<CensusRow> &rows()
    {
        // Rows only this form has: object name, class, three integers (nonzero only in the DSlider
        // rows), then the expected text, or nullptr where text is not checked.
        static const std::vector<CensusRow> own = {
            {"label_T_PAN", "QLabel", 0, 0, 0, "声像："},
            {"frame_send_2", "QFrame", 0, 0, 0, nullptr},
            {"label_EQ_T", "QLabel", 0, 0, 0, "均衡器"},
            {"label_HPF_T", "QLabel", 0, 0, 0, "高通："},
            {"label_LPF_T", "QLabel", 0, 0, 0, "低通："},
            {"label_GAIN_T", "QLabel", 0, 0, 0, "增益（dB）："},
            {"label_FREQ_T", "QLabel", 0, 0, 0, "频率（Hz）："},
            {"label_Q_T", "QLabel", 0, 0, 0, "Q值："},
            {"label_22", "QLabel", 0, 0, 0, "5"},
            {"toolButton_pass5", "QToolButton", 0, 0, 0, "P"},
            {"lineEdit_EQ_DB2", "QLineEdit", 0, 0, 0, ""},
            {"horizontalSlider_DB4", "DSlider", 0, 240, 50, nullptr},
            {"toolButton_auxiliary_Fader4", "QToolButton", 0, 0, 0, "推子后"},
            {"toolButton_auxiliary_Fader5", "QToolButton", 0, 0, 0, "推子前"},
            {"horizontalSlider_AUXB_VOL_SEND", "DSlider", 0, 250, 0, nullptr},
            {"label_COMP_T", "QLabel", 0, 0, 0, "压限器"},
            {"label_Attack_T", "QLabel", 0, 0, 0, "启动时间："},
            {"label_Release_T", "QLabel", 0, 0, 0, "释放时间："},
            {"label_Limit_T", "QLabel", 0, 0, 0, "阀值："},
            {"label_Ratio_T", "QLabel", 0, 0, 0, "比率："},
        };
        // Both statics are built on the first call and reused afterwards; the shared groups come
        // first and this form's own rows come last.
        static const std::vector<CensusRow> r =
            censusTable({commonRows(), panAndCompressorRows(), sendAndHighCutRows(), own});
        return r;
    }
};

QTEST_MAIN(TestDigitalViewForm)
#include "tst_digitalview_form.moc"
