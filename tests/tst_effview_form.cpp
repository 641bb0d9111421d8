// The effects page form: the objects code and connect-by-name rely on, the
// sizes that differ from what their limits suggest, the effect-block panel
// and its builder, and that building sends nothing.
#include "tst_effview_common.h"

#include "dcombobox.h"
#include "dlistview.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "fxsheets.h"
#include "inputsheets.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

using namespace EffViewTest;
using InputPagesTest::CensusRow;
using InputPagesTest::bandAndAuxRows;
using InputPagesTest::censusTable;
using InputPagesTest::commonRows;
using InputPagesTest::sendAndHighCutRows;

namespace {
// Builds the census table on the first call only and keeps it in a static, so the reference it
// returns stays valid for both census_data() and census() and for every data row.
const std::vector<CensusRow> &rows()
{
    // These rows belong to this page's form alone. The three numbers are nonzero only on the
    // DSlider rows. A null text is given where the row names no text.
    static const std::vector<CensusRow> own = {
        {"comboBox_FootSW", "QComboBox", 0, 0, 0, nullptr},
        {"comboBox_Reverb", "DComboBox", 0, 0, 0, nullptr},
        {"comboBox_Mode", "DComboBox", 0, 0, 0, nullptr},
        {"toolButton_Save", "QToolButton", 0, 0, 0, "FxSave"},
        {"pushButton_Fx", "QPushButton", 0, 0, 0, "效果参数"},
        {"scrollAreaWidgetContents", "QWidget", 0, 0, 0, nullptr},
        {"frame_EQ", "QFrame", 0, 0, 0, nullptr},
        {"frame_send", "QFrame", 0, 0, 0, nullptr},
        {"frame_limiter", "QFrame", 0, 0, 0, nullptr},
        {"label_26", "QLabel", 0, 0, 0, "5"},
        {"label_T_MAIN", "QLabel", 0, 0, 0, "主通道："},
        {"label_MAIN_VOL_SEND", "QLabel", 0, 0, 0, "100Hz"},
        {"horizontalSlider_MAIN_VOL_SEND", "DSlider", 0, 250, 0, nullptr},
        {"label_AUXC_VOL", "QLabel", 0, 0, 0, "100Hz"},
        {"horizontalSlider_AUX9_VOL_SEND", "DSlider", 0, 250, 0, nullptr},
        {"tabWidget", "QTabWidget", 0, 0, 0, nullptr},
        {"label_FxMode_T", "QLabel", 0, 0, 0, "FxMode"},
        {"label_37", "QLabel", 0, 0, 0, ":"},
        {"toolButton_LoadMode", "QToolButton", 0, 0, 0, "房间1"},
        {"toolButton_WahWah_SW", "QToolButton", 0, 0, 0, "开"},
        {"toolButton_Mode_SW", "QToolButton", 0, 0, 0, "开"},
        {"label_8", "QLabel", 0, 0, 0, "Mode-Fx"},
        {"label_5", "QLabel", 0, 0, 0, "Distortion"},
        {"label_3", "QLabel", 0, 0, 0, "Auto Wah1"},
        {"label_4", "QLabel", 0, 0, 0, "Light Detune"},
        {"radioButton_Tubel1", "QRadioButton", 0, 0, 0, "Tube1"},
        {"radioButton_Raw", "QRadioButton", 0, 0, 0, "Raw"},
        {"radioButton_BPF", "QRadioButton", 0, 0, 0, "BPF"},
        {"groupBox_7", "QGroupBox", 0, 0, 0, nullptr},
        {"horizontalSlider_Pitch_Tone", "DSlider", 52, 76, 52, nullptr},
        {"label_Pitch_Tone_T", "QLabel", 0, 0, 0, "1/2 Tone："},
        {"label_Pitch_Dry_V", "QLabel", 0, 0, 0, "100Hz"},
        {"horizontalSlider_Pitch_Dry_Wat_Mix", "DSlider", 0, 127, 0, nullptr},
        {"horizontalSlider_Reverb_TimeDel", "DSlider", 0, 127, 0, nullptr},
        {"label_Mode_TremShape_T", "QLabel", 0, 0, 0, "TremShape："},
        {"horizontalSlider_Mod_Level", "DSlider", 0, 127, 0, nullptr},
        {"horizontalSlider_Distortion_PostGain", "DSlider", 0, 127, 0, nullptr},
    };
    // The shared common, band/aux and send/high-cut rows come first, then this page's own rows.
    // censusTable joins them into the one table that census_data() and census() both read.
    static const std::vector<CensusRow> table =
        censusTable({commonRows(), bandAndAuxRows(), sendAndHighCutRows(), own});
    return table;
}
}  // namespace

// Each test builds its own form or Fixture. init() resets the store to the K32 model before every
// test, so a model or record set by an earlier test cannot leak into the next one.
class TestEffViewForm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { quietSheetWarnings(); }
    void init() { resetStore(Store::K32); }

    // Feeds the table to QtTest's data-driven mechanism, so each row becomes its own named test
    // case.
    void census_data() { InputPagesTest::censusData(rows()); }
    // Checks each census row against a freshly built Ui_EFF_View.
    void census() { InputPagesTest::checkFormCensus<Ui_EFF_View>(rows()); }

    // Every parameter of the table has its slider, value label and caption,
    // each once, and the members point at them.
    void parameterRows()
    {
        // setupUi on a bare QWidget gives the generated form with no page logic attached, so only
        // the form's own objects and texts are checked here.
        QWidget page;
        Ui_EFF_View ui;
        ui.setupUi(&page);
        // Index i is used both in FxParams::params() and in fxPanel.rows. The panel's rows must
        // therefore be built in the same order as the parameter table.
        for (int i = 0; i < FxParams::ParamCount; ++i) {
            const FxParams::Param &p = FxParams::params()[i];
            // Counting with findChildren catches a duplicated object name, which findChild alone
            // would hide by returning the first match.
            QCOMPARE(page.findChildren<DSlider *>(QLatin1String(p.slider)).size(), 1);
            QCOMPARE(page.findChildren<QLabel *>(QLatin1String(p.valueLabel)).size(), 1);
            auto *caption = page.findChild<QLabel *>(QLatin1String(p.caption));
            QVERIFY2(caption, p.caption);
            QCOMPARE(caption->text(), u(p.captionText));
            QCOMPARE(ui.fxPanel.rows[i].slider->objectName(), QLatin1String(p.slider));
            QCOMPARE(ui.fxPanel.rows[i].readout->objectName(), QLatin1String(p.valueLabel));
            // The Distortion sliders carry their own sheet, the others take the tab's.
            QCOMPARE(ui.fxPanel.rows[i].slider->styleSheet().isEmpty(), p.block != FxParams::Distortion);
        }
        // These members are reached directly through the generated pointers, so a renamed object
        // would break connect-by-name even while the census still passes.
        QCOMPARE(ui.horizontalSlider_Reverb_TimeDel->objectName(), QStringLiteral("horizontalSlider_Reverb_TimeDel"));
        QCOMPARE(ui.label_Mode_Rate_V->objectName(), QStringLiteral("label_Mode_Rate_V"));
        QCOMPARE(ui.radioButton_Parabolic2->objectName(), QStringLiteral("radioButton_Parabolic2"));
        QCOMPARE(ui.toolButton_Reverb_SW->objectName(), QStringLiteral("toolButton_Reverb_SW"));
    }

    // Tabs in their order with their titles, the Mod-Fx tab current; combo
    // items named by index at index 0.
    void tabsAndTypes()
    {
        QWidget page;
        Ui_EFF_View ui;
        ui.setupUi(&page);
        // Titles and page object names are listed in tab index order. The page names do not follow
        // the titles: the first tab is tab_2 and the second is tab.
        const QStringList titles = {"Distortion", "Wah-Wah", "Pitch-shift", "Reverb/Delay", "Mod-Fx"};
        const QStringList pages = {"tab_2", "tab", "tab_3", "tab_4", "tab_5"};
        QCOMPARE(ui.tabWidget->count(), 5);
        for (int t = 0; t < 5; ++t) {
            QCOMPARE(ui.tabWidget->tabText(t), titles[t]);
            QCOMPARE(ui.tabWidget->widget(t)->objectName(), pages[t]);
        }
        // Index 4 is the Mod-Fx tab, the last of the five, which is current right after setup.
        QCOMPARE(ui.tabWidget->currentIndex(), 4);
        // Each combo is checked for its count and for one late item, so an item dropped or moved
        // earlier in the list changes the result.
        QCOMPARE(ui.comboBox_Reverb->count(), 12);
        QCOMPARE(ui.comboBox_Reverb->itemText(9), QStringLiteral("Stereo Delay+Reverb"));
        QCOMPARE(ui.comboBox_Reverb->currentIndex(), 0);
        QCOMPARE(ui.comboBox_Mode->count(), 8);
        QCOMPARE(ui.comboBox_Mode->itemText(7), QStringLiteral("Vibrato"));
        QCOMPARE(ui.comboBox_L->itemText(6), QStringLiteral("Lnkwtz-24dB"));
        // No distortion type starts checked. A checked default would otherwise show as a type the
        // console never sent.
        for (QRadioButton *r : ui.fxPanel.distortionTypes)
            QVERIFY(!r->isChecked());
        // One type box excludes within itself only.
        ui.radioButton_Tubel2->setChecked(true);
        // Checking Raw unchecks Tubel2, so both share one exclusive group. LPF stays checked
        // alongside Raw, so it sits in a separate box.
        ui.radioButton_Raw->setChecked(true);
        ui.radioButton_LPF->setChecked(true);
        QVERIFY(!ui.radioButton_Tubel2->isChecked());
        QVERIFY(ui.radioButton_Raw->isChecked());
        QVERIFY(ui.radioButton_LPF->isChecked());
    }

    // Fixed geometry of the effect panel; widths that are laid out from the
    // minimum although the maximum is smaller.
    void geometryAndWidths()
    {
        // The page is wrapped in a laid-out host and shown before measuring. Geometry and widths
        // only settle after show, processEvents and an explicit layout activate; before that they
        // would be unlaid defaults.
        QWidget host;
        auto *layout = new QVBoxLayout(&host);
        auto *page = new QWidget;
        Ui_EFF_View ui;
        ui.setupUi(page);
        layout->addWidget(page);
        host.resize(1200, 400);
        host.show();
        QCoreApplication::processEvents();
        ui.scrollAreaWidgetContents->layout()->activate();
        // Exact rectangles in parent coordinates, so any move or resize of the fixed panel fails
        // here.
        QCOMPARE(ui.tabWidget->geometry(), QRect(300, 5, 671, 265));
        QCOMPARE(ui.fxPanel.line->geometry(), QRect(5, 55, 291, 3));
        // blockRows is identified by its object name and not by geometry.
        QCOMPARE(ui.fxPanel.blockRows->objectName(), QStringLiteral("layoutWidget5"));
        QCOMPARE(ui.fxPanel.presetRow->geometry(), QRect(41, 10, 224, 32));
        // These widths are what the layout produced starting from each frame's minimum. The
        // comment above notes that the maximum is smaller than these values.
        QCOMPARE(ui.frame_limiter->width(), 980);
        QCOMPARE(ui.frame_send->width(), 896);
        QCOMPARE(ui.frame_EQ->width(), 858);
        QCOMPARE(ui.label_T_EQ->width(), 80);
        QCOMPARE(ui.frame_limiter->styleSheet(), QLatin1String(FxSheet::BlockFrame));
        QCOMPARE(ui.tabWidget->styleSheet(), QLatin1String(FxSheet::Tabs));
        // The navigation column's sheet is built from the frame's own object name, so a renamed
        // frame changes the expected sheet.
        QCOMPARE(ui.frame_4->styleSheet(), InputSheet::navigationColumn("frame_4"));
        QCOMPARE(ui.lineEdit_EQ_DB2->maxLength(), 5);
        QCOMPARE(ui.horizontalSlider_AUX1_VOL_SEND->minimumWidth(), 100);
        QCOMPARE(ui.label_AUX1_VOL->minimumWidth(), 50);
        // The expected sheet starts with a newline, followed by the shared small-switch sheet.
        QCOMPARE(ui.toolButton_auxiliary_Fader1->styleSheet(),
                 QLatin1Char('\n') + QLatin1String(InputSheet::SmallSwitch));
        // Saves a picture of the shown host under this name for a person to look at.
        InputPagesTest::saveShot(&host, QStringLiteral("effview_form"));
    }

    // The expander pages build the same panel with their own containers and
    // a preset combo box instead of the button.
    void panelBuilderNames()
    {
        QWidget contents;
        // Starts from the console's names and overrides every container. Clearing presetButton and
        // setting presetCombo makes build() create a combo in place of the preset button.
        FxBlockPanel::Names names = FxBlockPanel::consoleNames();
        names.presetRow = "layoutWidget3";
        names.blockRows = "layoutWidget4";
        names.tabRows[0] = "layoutWidget";
        names.tabRows[1] = "layoutWidget1";
        names.tabRows[2] = "layoutWidget2";
        names.presetButton = nullptr;
        names.presetCombo = "comboBox_UserMode";
        const FxBlockPanel::Panel p = FxBlockPanel::build(&contents, names);
        // Retranslates under the "SlaveEFF_View" context, not the console form's context.
        FxBlockPanel::retranslate(p, "SlaveEFF_View");
        QVERIFY(p.presetCombo);
        QVERIFY(!p.presetButton);
        QVERIFY(contents.findChild<QWidget *>(QStringLiteral("layoutWidget4")));
        // With presetButton null, no preset tool button is created at all.
        QVERIFY(!contents.findChild<QWidget *>(QStringLiteral("toolButton_LoadMode")));
        QCOMPARE(p.rows[0].caption->text(), QStringLiteral("Filter："));
        // build() creates exactly one DSlider per parameter, and nothing else under the contents
        // is a DSlider.
        QCOMPARE(contents.findChildren<DSlider *>().size(), FxParams::ParamCount);
    }

    // The page builds, wires and re-labels without sending, and its profile
    // finds every control it names.
    void buildingSendsNothing()
    {
        // Constructing the Fixture builds and wires the page. frames must stay empty right after
        // construction.
        Fixture f;
        QCOMPARE(f.frames.count(), 0);
        // The failure message lists every control name the profile could not find, joined by
        // spaces.
        QVERIFY2(f.page->missingControls().isEmpty(), qPrintable(f.page->missingControls().join(' ')));
        // fxIndex is -1 until a return has been loaded.
        QCOMPARE(f.page->fxIndex(), -1);
        QVERIFY(f.page->isReady());
        QVERIFY(f.page->saveMenu());
        // The save/load menu carries 22 actions.
        QCOMPARE(f.page->saveMenu()->actions().size(), 22);
        QCOMPARE(f.ui->toolButton_Save->popupMode(), QToolButton::InstantPopup);
        QCOMPARE(f.ui->toolButton_Save->text(), u("效果保存/调用"));
        QCOMPARE(f.ui->pushButton_Fx->text(), u("效果参数："));
        QCOMPARE(f.ui->label_T_MAIN->text(), u("主输出："));
        QVERIFY(!f.ui->pushButton_EQ->isEnabled());
        // The switch looks wait for a return.
        QCOMPARE(f.ui->toolButton_eq_sw->text(), u("开"));
        QCOMPARE(f.ui->toolButton_Reverb_SW->text(), u("开"));
        // Every combo has the program's pop-up list.
        for (QComboBox *combo : f.page->findChildren<QComboBox *>())
            QVERIFY2(qobject_cast<DListView *>(combo->view()), qPrintable(combo->objectName()));
    }
};

QTEST_MAIN(TestEffViewForm)
#include "tst_effview_form.moc"
