// Loading a mono input into its page: texts, looks and visibility per model
// and console generation, re-labelling, section navigation, the focus
// filter and the refused loads.
#include "tst_inputview_common.h"

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "inputsheets.h"
#include "stylesheets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QTranslator>

using namespace InputViewTest;

namespace {
// English for a few texts, in the contexts the page must use.
class PageTranslator : public QTranslator {
public:
    // Gives English only in the "QLabel" context and only for the seven source texts below; any
    // other context or text returns a null QString, which Qt treats as no entry, so the source
    // text stays. The disambiguation and count arguments are ignored.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // The page passes its sources as UTF-8, so decoding them lets them be compared with the
        // Chinese keys built by u().
        const QString s = QString::fromUtf8(source);
        if (qstrcmp(context, "QLabel") == 0) {
            if (s == u("辅助5/6："))
                return QStringLiteral("AUX5/6：");
            if (s == u("通道设定"))
                return QStringLiteral("CH");
            if (s == u("开"))
                return QStringLiteral("ON");
            if (s == u("关"))
                return QStringLiteral("OFF");
            if (s == u("推子前"))
                return QStringLiteral("Pre");
            if (s == u("推子后"))
                return QStringLiteral("Post");
            if (s == u("派送到从机B"))
                return QStringLiteral("Send to slave B");
        }
        // A null result, not the source text, is what lets the next translator or the untranslated
        // text win.
        return QString();
    }
    // This translator loads no file, so it reports itself non-empty to count as holding
    // translations.
    bool isEmpty() const override { return false; }
};

// isVisibleTo(window) asks whether the widget would show once its top-level window is shown, so
// visibility checks work even while the host stays hidden.
bool shown(QWidget *w) { return w->isVisibleTo(w->window()); }
}  // namespace

class TestInputViewLoad : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function, so each test starts from a K32 store unless it resets the
    // store to another model itself.
    void init() { resetStore(Store::K32); }

    // Read-outs and looks after a load, on every model.
    void readouts_data()
    {
        // One row per model, so the read-out and look checks below run against the K32, K24 and
        // K20 stores in turn.
        QTest::addColumn<int>("model");
        QTest::newRow("K32") << int(Store::K32);
        QTest::newRow("K24") << int(Store::K24);
        QTest::newRow("K20") << int(Store::K20);
    }
    void readouts()
    {
        QFETCH(int, model);
        // The model is set before the record is filled and the Fixture is built, so the page is
        // created for that model.
        resetStore(model);
        fillRecord(3);
        Fixture f;
        f.load(3);
        QCOMPARE(f.page->shownItem(), 3);
        QVERIFY(f.page->isReady());
        // A load only shows the record: no frame may leave the page while it fills its controls.
        QCOMPARE(f.frames.count(), 0);

        QCOMPARE(f.ui->label_Gain->text(), QStringLiteral("0dB"));
        QCOMPARE(f.ui->horizontalSlider_Gain->value(), 48);
        QCOMPARE(f.ui->label_PAN->text(), QStringLiteral("R 50%"));
        QCOMPARE(f.ui->label_Delay->text(), QStringLiteral("1.2ms"));
        QCOMPARE(f.ui->label_MFX->text(), QStringLiteral("FB3"));
        QCOMPARE(f.ui->label_LCut->text(), QStringLiteral("100Hz"));
        QCOMPARE(f.ui->label_HCut->text(), QStringLiteral("12000Hz"));
        // Compared with the chart's own cutFilterSliderPos(0) rather than a fixed number, so the
        // test does not pin the slider scale.
        QCOMPARE(f.ui->horizontalSlider_LCut->value(), f.chart->cutFilterSliderPos(0));
        QCOMPARE(f.ui->comboBox_L->currentIndex(), 2);
        QCOMPARE(f.ui->comboBox_H->currentIndex(), 4);
        QCOMPARE(f.ui->lineEdit_EQ_DB1->text(), QStringLiteral("-2.0"));
        QCOMPARE(f.ui->horizontalSlider_DB1->value(), 100);
        QCOMPARE(f.ui->lineEdit_EQ_Freq4->text(), QStringLiteral("4000"));
        QCOMPARE(f.ui->doubleSpinBox_Q5->value(), 5.0);
        QCOMPARE(f.ui->label_EFF_VOL_SEND->text(), QStringLiteral("0dB"));
        // The second effect send shows the minus-infinity text, while the first shows 0dB.
        QCOMPARE(f.ui->label_EFF2_VOL_SEND->text(), u("- ∞"));
        // The AUX2 level text comes from AllData::levelText for the same value 15 that the slider
        // holds, so label and slider must agree.
        QCOMPARE(f.ui->label_AUX2_VOL->text(), AllData::levelText(15));
        QCOMPARE(f.ui->horizontalSlider_AUX2_VOL_SEND->value(), 15);
        QCOMPARE(f.ui->label_Limiter_Gate->text(), QStringLiteral("-105dB"));
        QCOMPARE(f.ui->label_Hold->text(), QStringLiteral("30ms"));
        QCOMPARE(f.ui->label_Start_time_Comp->text(), QStringLiteral("500ms"));
        QCOMPARE(f.ui->label_release_Comp->text(), QStringLiteral("944ms"));
        QCOMPARE(f.ui->label_Limiter_Comp->text(), QStringLiteral("-10.0dB"));
        QCOMPARE(f.ui->label_ratio_Comp->text(), QStringLiteral("2.00 : 1"));
        QCOMPARE(f.ui->label_Gain_Comp->text(), QStringLiteral("5dB"));

        // Switch looks.
        QCOMPARE(f.ui->toolButton_to_L->styleSheet(), QLatin1String(InputSheet::RouteOn));
        // Switches are compared by their whole style sheet, so the page must use exactly the
        // shared InputSheet and StyleSheet constants.
        QCOMPARE(f.ui->toolButton_to_R->styleSheet(), QLatin1String(InputSheet::RouteOff));
        // No translator is installed here, so switch texts are compared with their untranslated
        // sources.
        QCOMPARE(f.ui->toolButton_eq_sw->text(), u("开"));
        QVERIFY(!f.chart->isBypassed());
        QCOMPARE(f.ui->toolButton_comp_sw->text(), u("关"));
        QCOMPARE(f.ui->toolButton_gate_sw->text(), u("开"));
        QCOMPARE(f.ui->toolButton_48V->styleSheet(), QLatin1String(StyleSheet::SwitchOn));
        QCOMPARE(f.ui->toolButton_PAD->styleSheet(), QLatin1String(StyleSheet::SwitchOff));
        QCOMPARE(f.ui->toolButton_Phase->text(), u("正相"));
        QCOMPARE(f.ui->toolButton_Link->styleSheet(), QLatin1String(StyleSheet::SwitchOff));
        QCOMPARE(f.ui->toolButton_ls1->styleSheet(), QLatin1String(InputSheet::ShapeOn));
        QCOMPARE(f.ui->toolButton_pass1->styleSheet(), QLatin1String(InputSheet::ShapeOff));
        QCOMPARE(f.ui->toolButton_ls5->styleSheet(), QLatin1String(InputSheet::ShapeOff));
        QCOMPARE(f.ui->toolButton_auxiliary_Fader1->text(), u("推子前"));
        QCOMPARE(f.ui->toolButton_auxiliary_Fader2->text(), u("推子后"));
        QCOMPARE(f.ui->toolButton_compType2->styleSheet(), QLatin1String(InputSheet::KneeChosen));
        QCOMPARE(f.ui->toolButton_compType1->styleSheet(), QLatin1String(InputSheet::KneeNormal));

        // The chart holds the curve; the load leaves no band selected.
        const EqCurveParams p = f.chart->params();
        // The curve shows five bands. Band 1 is a shelf (shape 127, matching toolButton_ls1
        // showing ShapeOn above), and the low-cut type matches combo index 2.
        QCOMPARE(p.bandCount, 5);
        QCOMPARE(p.freq[2], 1000.0f);
        QCOMPARE(p.gain[4], 2.0f);
        QCOMPARE(p.q[1], 2.0f);
        QCOMPARE(p.shape[0], 127);
        QCOMPARE(p.lowCutType, 2);
        // selectedBand is static on Chartview, so a load must clear it to -1 whatever an earlier
        // test left selected.
        QCOMPARE(Chartview::selectedBand(), -1);
        QVERIFY(f.chart->isActive());
    }

    // Rows and captions per model; generation picks PAD or frequency shift.
    void visibility_data()
    {
        // auxAtoC says whether the AUX A..C rows show, fx3and4 whether effect sends 3 and 4 show;
        // the last three columns are the captions expected on rows 5, 9 and C.
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("generation");
        QTest::addColumn<bool>("auxAtoC");
        QTest::addColumn<bool>("fx3and4");
        QTest::addColumn<QString>("aux5");
        QTest::addColumn<QString>("aux9");
        QTest::addColumn<QString>("auxC");
        QTest::newRow("K32 gen 0") << int(Store::K32) << 0 << true << true << u("辅助5：") << u("辅助9：")
                                   << u("辅助13/14：");
        QTest::newRow("K32 gen 1") << int(Store::K32) << 1 << true << true << u("辅助5：") << u("辅助9：")
                                   << u("辅助13/14：");
        // K24 is the one model here that hides rows A..C and gives rows 5, 9 and C paired or
        // lettered captions; K20 alone hides effect sends 3 and 4.
        QTest::newRow("K24 gen 0") << int(Store::K24) << 0 << false << true << u("辅助5/6：")
                                   << u("辅助13/14：") << u("辅助C：");
        QTest::newRow("K24 gen 1") << int(Store::K24) << 1 << false << true << u("辅助5/6：")
                                   << u("辅助13/14：") << u("辅助C：");
        QTest::newRow("K20 gen 0") << int(Store::K20) << 0 << true << false << u("辅助5：") << u("辅助9：")
                                   << u("辅助12：");
        QTest::newRow("K20 gen 1") << int(Store::K20) << 1 << true << false << u("辅助5：") << u("辅助9：")
                                   << u("辅助12：");
    }
    void visibility()
    {
        QFETCH(int, model);
        QFETCH(int, generation);
        QFETCH(bool, auxAtoC);
        QFETCH(bool, fx3and4);
        QFETCH(QString, aux5);
        QFETCH(QString, aux9);
        QFETCH(QString, auxC);
        resetStore(model);
        // The generation is set before the Fixture exists, so the page is built and loaded under
        // it.
        generationFlag = generation;
        fillRecord(0);
        Fixture f;
        f.load(0);

        // The two generations are exclusive: PAD shows only on generation 0, and the MFX slider,
        // caption and value only on generation 1.
        QCOMPARE(shown(f.ui->toolButton_PAD), generation == 0);
        QCOMPARE(shown(f.ui->horizontalSlider_MFX), generation == 1);
        QCOMPARE(shown(f.ui->label_T_MFX), generation == 1);
        QCOMPARE(shown(f.ui->label_MFX), generation == 1);

        // A sample from rows A..C: caption, level label, send slider and fader switch, all
        // following the row's visibility.
        for (QWidget *w : {static_cast<QWidget *>(f.ui->label_T_AUXA), static_cast<QWidget *>(f.ui->label_AUXB_VOL),
                           static_cast<QWidget *>(f.ui->horizontalSlider_AUXC_VOL_SEND),
                           static_cast<QWidget *>(f.ui->toolButton_auxiliary_FaderA)})
            QCOMPARE(shown(w), auxAtoC);
        // AUX9 and effect send 2 show on every model in the data, unlike rows A..C and sends 3 and
        // 4.
        QVERIFY(shown(f.ui->horizontalSlider_AUX9_VOL_SEND));
        for (QWidget *w : {static_cast<QWidget *>(f.ui->label_T_Fx3), static_cast<QWidget *>(f.ui->label_EFF4_VOL_SEND),
                           static_cast<QWidget *>(f.ui->horizontalSlider_EFF3_VOL_SEND)})
            QCOMPARE(shown(w), fx3and4);
        QVERIFY(shown(f.ui->horizontalSlider_EFF2_VOL_SEND));

        QCOMPARE(f.ui->label_T_AUX5->text(), aux5);
        QCOMPARE(f.ui->label_T_AUX9->text(), aux9);
        QCOMPARE(f.ui->label_T_AUXC->text(), auxC);

        // Only the model's AUX sends are loaded: the K24's rows A..C keep the
        // form's start value although the record holds levels there.
        QCOMPARE(f.ui->horizontalSlider_AUXA_VOL_SEND->value(), auxAtoC ? 95 : 0);
    }

    // A band-5 shelf draws as a shelf, band 4 keeps its peak.
    void shelfShapes()
    {
        // Band 5's shape is set to 127, the value band 1 shows as a shelf in readouts, to prove
        // band 5 is drawn as a shelf too while band 4 keeps shape 0.
        fillRecord(2);
        (*Store::channel(2))[ChannelWord::Band5Shape] = 127;
        Fixture f;
        f.load(2);
        const EqCurveParams p = f.chart->params();
        QCOMPARE(p.shape[4], 127);
        QCOMPARE(p.shape[3], 0);
        QCOMPARE(f.ui->toolButton_ls5->styleSheet(), QLatin1String(InputSheet::ShapeOn));
        QCOMPARE(f.ui->toolButton_pass5->styleSheet(), QLatin1String(InputSheet::ShapeOff));
    }

    // Cut types outside the seven the combos offer: the four-section types
    // are drawn as stored with no combo entry chosen, so that choosing
    // Bypass sends it; anything else shows as Bypass.
    void unknownCutTypes_data()
    {
        // combo is the expected index in both cut combos (-1 for no entry chosen), drawn the type
        // the chart draws. For row 9 that is index -1 with 9 drawn; for 1000 it is index 0 with 0
        // drawn.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("combo");
        QTest::addColumn<int>("drawn");
        QTest::newRow("7") << 7 << -1 << 7;
        QTest::newRow("9") << 9 << -1 << 9;
        QTest::newRow("10") << 10 << 0 << 0;
        QTest::newRow("-1") << -1 << 0 << 0;
        QTest::newRow("1000") << 1000 << 0 << 0;
    }
    void unknownCutTypes()
    {
        QFETCH(int, type);
        QFETCH(int, combo);
        QFETCH(int, drawn);
        // Both cut types get the same odd value after filling, so one load checks both combos.
        fillRecord(1);
        (*Store::channel(1))[ChannelWord::LowCutType] = type;
        (*Store::channel(1))[ChannelWord::HighCutType] = type;
        Fixture f;
        f.load(1);
        QCOMPARE(f.ui->comboBox_L->currentIndex(), combo);
        QCOMPARE(f.ui->comboBox_H->currentIndex(), combo);
        QCOMPARE(f.chart->params().lowCutType, drawn);
        QCOMPARE(f.chart->params().highCutType, drawn);
        // Even when the page shows Bypass in place of the stored type it sends nothing, and the
        // store still holds the odd value.
        QCOMPARE(f.frames.count(), 0);
        // The store keeps what the console sent.
        QCOMPARE((*Store::channel(1))[ChannelWord::LowCutType], type);
        // Only when no entry is chosen does selecting CutBypass change the index, from -1, and so
        // emit a change. With index 0 already showing the same call would send nothing.
        if (combo < 0) {
            f.ui->comboBox_L->setCurrentIndex(CutBypass);
            // The payload is the parameter id, item 1 and the chosen type. The store and the chart
            // then follow the sent value.
            QCOMPARE(f.lastPayload(), bytes({ParamId::LowCutType, 1, CutBypass}));
            QCOMPARE((*Store::channel(1))[ChannelWord::LowCutType], int(CutBypass));
            QCOMPARE(f.chart->params().lowCutType, int(CutBypass));
        }
    }

    // The two ends of the gate threshold: word 0 reads -135dB and word 45 reads 0dB.
    void valueTextEdges()
    {
        fillRecord(5);
        ChannelRecord &r = *Store::channel(5);
        r[ChannelWord::GateThreshold] = 0;
        Fixture f;
        f.load(5);
        QCOMPARE(f.ui->label_Limiter_Gate->text(), QStringLiteral("-135dB"));
        // r refers into the store, so changing it and loading item 5 again shows that a load
        // re-reads the record each time.
        r[ChannelWord::GateThreshold] = 45;
        f.load(5);
        QCOMPARE(f.ui->label_Limiter_Gate->text(), QStringLiteral("0dB"));
    }

    // A refused load leaves the page as it was and usable.
    void refusedLoads()
    {
        // Only items 0 and 6 are filled; item 0 is never loaded here.
        fillRecord(0);
        fillRecord(6);
        Fixture f;
        // Nothing shown yet: a non-mono item changes nothing.
        f.page->LoadChannel(digitalItem);
        // With no item shown yet, the refused non-mono item leaves nothing shown and the page not
        // ready.
        QCOMPARE(f.page->shownItem(), -1);
        QVERIFY(!f.page->isReady());
        // 100dB is the form's own start text, which proves no value was loaded.
        QCOMPARE(f.ui->label_Gain->text(), QStringLiteral("100dB"));
        // A moved control on a page that is not ready sends no frame.
        f.ui->horizontalSlider_Gain->setValue(10);
        QCOMPARE(f.frames.count(), 0);

        // A later mono load works as ever.
        f.load(6);
        // After the mono load the page is ready, with item 6 shown.
        QCOMPARE(f.page->shownItem(), 6);
        QVERIFY(f.page->isReady());

        // With an item shown, a refused number reloads that item and the
        // page keeps working.
        (*Store::channel(6))[ChannelWord::Gain] = 63;
        // The store's gain is changed first, so 10dB afterwards shows that the refused load
        // reloaded item 6 from the store rather than leaving the old text.
        f.page->LoadChannel(stereo1Item);
        QCOMPARE(f.page->shownItem(), 6);
        QVERIFY(f.page->isReady());
        QCOMPARE(f.ui->label_Gain->text(), QStringLiteral("10dB"));
        f.ui->horizontalSlider_Gain->setValue(20);
        // One frame, carrying the gain id, item 6 and value 20: the page still sends for the shown
        // item.
        QCOMPARE(f.frames.count(), 1);
        QCOMPARE(f.lastPayload(), bytes({ParamId::Gain, 6, 20}));
        // Numbers outside the item range are refused the same way, keeping item 6 shown.
        f.page->LoadChannel(-1);
        f.page->LoadChannel(1000);
        QCOMPARE(f.page->shownItem(), 6);
        QVERIFY(f.page->isReady());
    }

    // Loading drops a half-typed field value.
    void loadDropsUnconfirmedText()
    {
        // Two records are filled so the second load has its own value to show.
        fillRecord(0);
        fillRecord(1);
        Fixture f;
        // The window must be active for setFocus to give the line edit focus.
        QVERIFY(f.showActive());
        f.load(0);
        f.ui->lineEdit_EQ_DB2->setFocus();
        QVERIFY(f.ui->lineEdit_EQ_DB2->hasFocus());
        // Typed but never confirmed, so the page has not taken the value.
        f.ui->lineEdit_EQ_DB2->setText(QStringLiteral("9"));
        f.load(1);
        QCOMPARE(f.frames.count(), 0);
        // Channel 0's second band gain word keeps the value fillRecord gave it, and no frame left,
        // so the load did not commit the typed text.
        QCOMPARE((*Store::channel(0))[ChannelWord::EqGain + 1], 110);
        QCOMPARE(f.ui->lineEdit_EQ_DB2->text(), QStringLiteral("-1.0"));
    }

    // Refreshing item 0, or out-of-range 999, while no item is shown must leave the route switch's
    // look untouched.
    void switchRestyleNeedsShownItem()
    {
        Fixture f;
        const QString before = f.ui->toolButton_to_L->styleSheet();
        f.page->RefreshItem(0);
        f.page->RefreshItem(999);
        QCOMPARE(f.ui->toolButton_to_L->styleSheet(), before);
    }

    // Re-labelling: captions through "QLabel", switch texts once an item is
    // shown, and the send dialogs' titles.
    void languageChange()
    {
        // K24 is used because its AUX5 caption is the paired text that PageTranslator maps.
        resetStore(Store::K24);
        fillRecord(0);
        Fixture f;
        PageTranslator english;
        QCoreApplication::installTranslator(&english);
        // processEvents delivers the language-change events that installing a translator posts, so
        // the page re-labels before the checks.
        QCoreApplication::processEvents();
        // Before any item is shown only captions change.
        QCOMPARE(f.ui->pushButton_setting->text(), QStringLiteral("CH"));
        QCOMPARE(f.ui->label_T_AUX5->text(), QStringLiteral("AUX5/6："));
        // Switch texts are set only once an item is shown, so this one keeps the form's text
        // although the translator maps it.
        QCOMPARE(f.ui->toolButton_eq_sw->text(), u("开"));  // the form's own text
        QCOMPARE(f.page->bridgeB()->sendTitle(), QStringLiteral("Send to slave B"));
        // Bridge A's title has no entry in PageTranslator and so stays in Chinese, while bridge
        // B's is translated.
        QCOMPARE(f.page->bridgeA()->sendTitle(), u("派送到从机A"));
        QCOMPARE(f.frames.count(), 0);

        f.load(0);
        QCOMPARE(f.ui->toolButton_comp_sw->text(), QStringLiteral("OFF"));
        QCOMPARE(f.ui->toolButton_auxiliary_Fader1->text(), QStringLiteral("Pre"));
        // Removing the translator and delivering the events must bring back the Chinese switch and
        // caption texts without sending anything.
        QCoreApplication::removeTranslator(&english);
        QCoreApplication::processEvents();
        QCOMPARE(f.ui->toolButton_comp_sw->text(), u("关"));
        QCOMPARE(f.ui->label_T_AUX5->text(), u("辅助5/6："));
        QCOMPARE(f.frames.count(), 0);
    }

    // The program's own catalogues: a page built with English installed, and
    // one re-labelled in Chinese.
    void catalogues()
    {
        // Uses the real compiled catalogues from the resources rather than PageTranslator.
        resetStore(Store::K24);
        fillRecord(0);
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/translations/en.qm")));
        // Installed before the Fixture, so the page is built with English in place rather than
        // re-labelled.
        QCoreApplication::installTranslator(&english);
        {
            Fixture f;
            QCOMPARE(f.ui->pushButton_send->text(), QStringLiteral("SEND"));
            QCOMPARE(f.ui->label_T_GAIN_2->text(), QStringLiteral("Gain："));
            QCOMPARE(f.ui->toolButton_ExpandA->text(), QStringLiteral("Expand"));
            QCOMPARE(f.ui->toolButton_ExpandB->text(), u("扩展B"));
            QCOMPARE(f.ui->label_T_MFX->text(), QStringLiteral("FEBK:"));  // re-labelled by the page
            QCOMPARE(f.ui->label_T_AUXA->text(), u("辅助A："));
            QCOMPARE(f.ui->label_T_AUX5->text(), QStringLiteral("AUX5/6："));
            QCOMPARE(f.ui->label_T_Fx1->text(), QStringLiteral("Fx1："));
            QCOMPARE(f.ui->label_T_LIMIT->text(), QStringLiteral("LimitLevel："));
            f.load(0);
            QCOMPARE(f.ui->toolButton_Phase->text(), QStringLiteral(" 0 °"));
            QCOMPARE(f.ui->toolButton_gate_sw->text(), QStringLiteral("ON"));
            f.ui->toolButton_48V->click();
            // services.texts records the message texts the page shows; the 48V click must show its
            // warning in English.
            QCOMPARE(f.services.texts(), QStringList({QStringLiteral("You are operating 48V!")}));
        }
        QCoreApplication::removeTranslator(&english);

        QTranslator chinese;
        QVERIFY(chinese.load(QStringLiteral(":/translations/ch.qm")));
        // This Fixture is built before the Chinese catalogue is installed, so the checks below
        // cover re-labelling on a language change.
        Fixture f;
        QCoreApplication::installTranslator(&chinese);
        QCoreApplication::processEvents();
        QCOMPARE(f.ui->toolButton_ExpandA->text(), u("扩展"));
        QCOMPARE(f.ui->label_T_Fx1->text(), u("效果1："));
        QCOMPARE(f.ui->pushButton_setting->text(), u("通道设定"));
        f.load(0);
        f.ui->toolButton_48V->click();
        // The 48V warning follows the catalogue installed last.
        QCOMPARE(f.services.texts(), QStringList({u("正在操作48V!")}));
        QCoreApplication::removeTranslator(&chinese);
    }

    // Section buttons scroll to their panel and mark it; scrolling marks the
    // panel at the left edge.
    void navigation()
    {
        fillRecord(0);
        Fixture f;
        // Narrow enough that the gate panel can reach the left edge.
        f.host.resize(800, 560);
        // The host must be shown and exposed so the scroll area has real geometry and a non-zero
        // scroll range.
        f.host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.host));
        f.load(0);
        QScrollBar *bar = f.ui->scrollArea->horizontalScrollBar();
        QVERIFY(bar->maximum() > 0);
        // Scroll positions are panel x minus the contents' left margin, so that a panel lands on
        // the viewport's left edge.
        const int m = f.ui->scrollAreaWidgetContents->layout()->contentsMargins().left();
        QPushButton *buttons[5] = {f.ui->pushButton_setting, f.ui->pushButton_EQ, f.ui->pushButton_send,
                                   f.ui->pushButton_gate, f.ui->pushButton_comp};
        // The marked section is the one disabled button: this returns its index 0..4, -1 if none
        // is disabled and -2 if more than one is.
        auto marked = [&]() {
            int which = -1;
            for (int i = 0; i < 5; ++i)
                if (!buttons[i]->isEnabled()) {
                    if (which != -1)
                        return -2;
                    which = i;
                }
            return which;
        };

        QTest::mouseClick(f.ui->pushButton_gate, Qt::LeftButton);
        QCOMPARE(marked(), 3);
        const int gateX = f.ui->frame_Gate->x();
        // The gate button scrolls to gateX - m, but where gateX is past the scroll maximum the bar
        // clamps: with gateX 1200 and maximum 1000 the expected value is 1000.
        QCOMPARE(bar->value(), gateX < bar->maximum() ? gateX - m : bar->maximum());
        QVERIFY(f.page->isReady());

        QTest::mouseClick(f.ui->pushButton_setting, Qt::LeftButton);
        QCOMPARE(marked(), 0);
        QCOMPARE(bar->value(), 0);

        // At the far right the last panel, compression, is marked.
        bar->setValue(bar->maximum());
        QCOMPARE(marked(), 4);
        // Scrolling a few pixels past a panel's left edge marks that panel, here send and then EQ.
        bar->setValue(f.ui->frame_send->x() - m + 5);
        QCOMPARE(marked(), 2);
        bar->setValue(f.ui->frame_EQ->x() - m + 1);
        QCOMPARE(marked(), 1);
        // Kept below the maximum, where the compression panel would be marked instead of gate.
        bar->setValue(std::min(gateX - m + 1, bar->maximum() - 1));
        QCOMPARE(marked(), 3);
    }

    // Before any load a section button leaves the page inert.
    void navigationBeforeLoad()
    {
        // No item has been loaded, so the section click must not make the page ready, and a slider
        // move must send nothing.
        Fixture f;
        f.host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.host));
        QTest::mouseClick(f.ui->pushButton_comp, Qt::LeftButton);
        QVERIFY(!f.page->isReady());
        f.ui->horizontalSlider_Pan->setValue(10);
        QCOMPARE(f.frames.count(), 0);
    }

    // Focus on a band fader or the low-cut slider selects it on the chart.
    void focusSelectsChartBand()
    {
        // The window is made active so that focus changes take effect.
        fillRecord(0);
        Fixture f;
        QVERIFY(f.showActive());
        f.load(0);
        // Band index 2 focuses the third band's gain slider and selects band 2 on the chart.
        f.page->FocusBand(2);
        QVERIFY(f.ui->horizontalSlider_DB3->hasFocus());
        QCOMPARE(Chartview::selectedBand(), 2);
        f.ui->horizontalSlider_LCut->setFocus();
        QCOMPARE(Chartview::selectedBand(), int(EqLowCutHandle));
        // Focus on the high-cut slider leaves the low-cut handle selected: only the low-cut slider
        // selects a cut handle.
        f.ui->horizontalSlider_HCut->setFocus();
        QCOMPARE(Chartview::selectedBand(), int(EqLowCutHandle));
        // Only bands 0..4 take the focus.
        f.page->FocusBand(100);
        // After the out-of-range calls focus is still on the high-cut slider, and nothing was
        // sent.
        f.page->FocusBand(-1);
        QVERIFY(f.ui->horizontalSlider_HCut->hasFocus());
        QCOMPARE(f.frames.count(), 0);
    }

    // expanderSelect is set to 1 by ExpandB and to 0 by ExpandA. services.dialogs lists the object
    // names of the dialogs opened in click order: one bridge dialog per expand click, then the
    // copy view.
    void dialogOpeners()
    {
        fillRecord(0);
        Fixture f;
        f.load(0);
        expanderSelect = 0;
        f.ui->toolButton_ExpandB->click();
        QCOMPARE(expanderSelect, 1);
        f.ui->toolButton_ExpandA->click();
        QCOMPARE(expanderSelect, 0);
        f.ui->toolButton_Copy->click();
        QCOMPARE(f.services.dialogs, QStringList({QStringLiteral("Bridge_B"), QStringLiteral("Bridge_A"),
                                                  QStringLiteral("Copyview")}));
    }
};

// QTEST_MAIN builds the application and runs every private slot; the moc include is needed because
// the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(TestInputViewLoad)
#include "tst_inputview_load.moc"
