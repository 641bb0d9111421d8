// The two bus page forms (AUX "OutputView", MAIN "MainOutputView"): the
// objects the page code and the by-name connections rely on, the band strip
// names, the laid-out sizes, and the texts in both catalogues.
#include "chartview.h"
#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "mainoutputview.h"
#include "outputview.h"
#include "storefixture.h"

#define OUTPUTVIEW_FORM_HEADER "ui_outputview.h"
#include OUTPUTVIEW_FORM_HEADER
#define MAINOUTPUTVIEW_FORM_HEADER "ui_mainoutputview.h"
#include MAINOUTPUTVIEW_FORM_HEADER

#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

namespace {

// Converts a UTF-8 literal so the Chinese texts in the tables and the expected texts compare equal
// to the widgets' QString properties; QLatin1String would treat each non-ASCII byte as its own
// character.
QString u(const char *text) { return QString::fromUtf8(text); }

// Saves a PNG of the widget only when VANTREL_SHOT_DIR is set and not empty, so normal runs write
// nothing; the file is the given name plus ".png" in that directory, and a failed save is not
// checked.
void saveShot(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("VANTREL_SHOT_DIR");
    if (!dir.isEmpty())
        w->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// A widget that records every by-name slot the forms connect to, so a test
// sees whether building the form fires any of them.
class RecordingPage : public QWidget {
    Q_OBJECT
public:
    // Slot names in the order the slots ran; setupFiresNoSlot compares the whole list, so both the
    // order and any repeats matter.
    QStringList calls;

public slots:
    // Each slot name follows the on_<objectName>_<signal> pattern that setupUi's by-name
    // connection matches against the form's children; a slot whose object or signal is absent from
    // a form just stays unconnected.
    void on_comboBox_L_currentIndexChanged(int) { calls << QStringLiteral("comboBox_L"); }
    void on_comboBox_H_currentIndexChanged(int) { calls << QStringLiteral("comboBox_H"); }
    void on_horizontalSlider_LCut_valueChanged(int) { calls << QStringLiteral("LCut"); }
    void on_horizontalSlider_HCut_valueChanged(int) { calls << QStringLiteral("HCut"); }
    void on_horizontalSlider_Delay_valueChanged(int) { calls << QStringLiteral("Delay"); }
    void on_horizontalSlider_Delay_L_valueChanged(int) { calls << QStringLiteral("Delay_L"); }
    void on_horizontalSlider_Delay_R_valueChanged(int) { calls << QStringLiteral("Delay_R"); }
    void on_horizontalSlider_MF_valueChanged(int) { calls << QStringLiteral("MF"); }
    void on_horizontalSlider_Pan_valueChanged(int) { calls << QStringLiteral("Pan"); }
    void on_horizontalSlider_Start_time_valueChanged(int) { calls << QStringLiteral("Start_time"); }
    void on_horizontalSlider_release_valueChanged(int) { calls << QStringLiteral("release"); }
    void on_horizontalSlider_Limiter_valueChanged(int) { calls << QStringLiteral("Limiter"); }
    void on_horizontalSlider_ratio_valueChanged(int) { calls << QStringLiteral("ratio"); }
    void on_horizontalSlider_CompGain_valueChanged(int) { calls << QStringLiteral("CompGain"); }
    void on_toolButton_Expand_clicked() { calls << QStringLiteral("Expand"); }
};

// One expected object in a form; rows are copied byte for byte into test data, and the const char
// pointers stay valid because they point at string literals with static storage.
struct Census {
    const char *object;
    const char *className;
    // With NoSlider the next four fields are ignored, and so is the slider part of the census
    // check.
    int minimum;  // sliders only (-1: not a slider)
    int maximum;
    int value;
    int singleStep;
    int pageStep;
    // Rows with -1 skip the focus check; otherwise it holds the int value of the expected focus
    // policy.
    int focus;    // Qt::FocusPolicy, -1: not checked
    // Compared with the object's "text" property after UTF-8 conversion; nullptr skips the check,
    // as for the combo boxes and sliders.
    const char *text;
};

constexpr int NoSlider = -1;
constexpr int Wheel = Qt::WheelFocus;
constexpr int Strong = Qt::StrongFocus;

// Checked on both forms. For example, horizontalSlider_CompGain must run 190..250 and start at its
// minimum of 190, and horizontalSlider_Start_time has a single step of 0, unlike the other
// sliders.
const Census sharedRows[] = {
    {"toolButton_Phase", "QToolButton", NoSlider, 0, 0, 0, 0, -1, "正相"},
    {"toolButton_Expand", "QToolButton", NoSlider, 0, 0, 0, 0, -1, "扩展"},
    {"pushButton_EQ", "QPushButton", NoSlider, 0, 0, 0, 0, -1, "均衡器"},
    {"pushButton_comp", "QPushButton", NoSlider, 0, 0, 0, 0, -1, "压限器"},
    {"label_T_EQ", "QLabel", NoSlider, 0, 0, 0, 0, -1, "均衡器"},
    {"toolButton_eq_sw", "QToolButton", NoSlider, 0, 0, 0, 0, -1, "开"},
    {"label_T_HPF", "QLabel", NoSlider, 0, 0, 0, 0, -1, "高通："},
    {"label_LCut", "QLabel", NoSlider, 0, 0, 0, 0, -1, "100Hz"},
    {"comboBox_L", "DComboBox", NoSlider, 0, 0, 0, 0, Strong, nullptr},
    {"horizontalSlider_LCut", "DSlider", 0, 1000, 0, 1, 10, Wheel, nullptr},
    {"label_T_LPF", "QLabel", NoSlider, 0, 0, 0, 0, -1, "低通："},
    {"label_HCut", "QLabel", NoSlider, 0, 0, 0, 0, -1, "100Hz"},
    {"comboBox_H", "DComboBox", NoSlider, 0, 0, 0, 0, Strong, nullptr},
    {"horizontalSlider_HCut", "DSlider", 0, 1000, 0, 1, 10, Wheel, nullptr},
    {"label_T_GAIN", "QLabel", NoSlider, 0, 0, 0, 0, -1, "增益(dB)："},
    {"label_T_FREQ", "QLabel", NoSlider, 0, 0, 0, 0, -1, "频率(Hz)："},
    {"label_T_Q", "QLabel", NoSlider, 0, 0, 0, 0, -1, "Q值："},
    {"label_T_COMP", "QLabel", NoSlider, 0, 0, 0, 0, -1, "压限器"},
    {"toolButton_compType1", "QToolButton", NoSlider, 0, 0, 0, 0, -1, "硬压"},
    {"toolButton_compType2", "QToolButton", NoSlider, 0, 0, 0, 0, -1, "中等"},
    {"toolButton_compType3", "QToolButton", NoSlider, 0, 0, 0, 0, -1, "软压"},
    {"toolButton_comp_sw", "QToolButton", NoSlider, 0, 0, 0, 0, -1, "开"},
    {"label_T_ATTACK", "QLabel", NoSlider, 0, 0, 0, 0, -1, "启动时间："},
    {"label_Start_time", "QLabel", NoSlider, 0, 0, 0, 0, -1, "100Hz"},
    {"horizontalSlider_Start_time", "DSlider", 0, 127, 0, 0, 1, Wheel, nullptr},
    {"label_T_RELEASE", "QLabel", NoSlider, 0, 0, 0, 0, -1, "释放时间："},
    {"horizontalSlider_release", "DSlider", 0, 127, 0, 1, 10, Wheel, nullptr},
    {"label_T_LIMIT", "QLabel", NoSlider, 0, 0, 0, 0, -1, "阀值："},
    {"horizontalSlider_Limiter", "DSlider", 0, 56, 0, 1, 10, Wheel, nullptr},
    {"label_T_RATIO", "QLabel", NoSlider, 0, 0, 0, 0, -1, "比率："},
    {"horizontalSlider_ratio", "DSlider", 0, 100, 0, 1, 10, Wheel, nullptr},
    {"label_T_GAIN_3", "QLabel", NoSlider, 0, 0, 0, 0, -1, "输出增益："},
    {"label_Gain_Comp", "QLabel", NoSlider, 0, 0, 0, 0, -1, "100Hz"},
    {"horizontalSlider_CompGain", "DSlider", 190, 250, 190, 1, 10, Wheel, nullptr},
};

// Checked on AUX only; its delay sliders run 0..360 and start in the middle at 180, and the
// frequency shift slider starts at its maximum of 5.
const Census auxRows[] = {
    {"toolButton_Copy", "QToolButton", NoSlider, 0, 0, 0, 0, -1, "复制"},
    {"toolButton_to_L", "QToolButton", NoSlider, 0, 0, 0, 0, -1, "L"},
    {"toolButton_to_R", "QToolButton", NoSlider, 0, 0, 0, 0, -1, "R"},
    {"pushButton_setting", "QPushButton", NoSlider, 0, 0, 0, 0, -1, "通道设定"},
    {"label_CH", "QLabel", NoSlider, 0, 0, 0, 0, -1, "通道设定"},
    {"label_T_DELAY_R", "QLabel", NoSlider, 0, 0, 0, 0, -1, "延时:"},
    {"label_Delay_R", "QLabel", NoSlider, 0, 0, 0, 0, -1, "L"},
    {"horizontalSlider_Delay_R", "QSlider", 0, 360, 180, 1, 10, Wheel, nullptr},
    {"label_T_DELAY", "QLabel", NoSlider, 0, 0, 0, 0, -1, "延时:"},
    {"label_Delay", "QLabel", NoSlider, 0, 0, 0, 0, -1, "R"},
    {"horizontalSlider_Delay", "QSlider", 0, 360, 180, 1, 10, Wheel, nullptr},
    {"label_T_MF", "QLabel", NoSlider, 0, 0, 0, 0, -1, "移频:"},
    {"label_MF", "QLabel", NoSlider, 0, 0, 0, 0, -1, "R"},
    {"horizontalSlider_MF", "QSlider", 0, 5, 5, 1, 1, Wheel, nullptr},
};

// Checked on MAIN only; its delay sliders run 0..300 starting at 150, and the pan slider runs
// 0..200 starting at 100.
const Census mainRows[] = {
    {"label_T_PAN", "QLabel", NoSlider, 0, 0, 0, 0, -1, "声像："},
    {"label_PAN", "QLabel", NoSlider, 0, 0, 0, 0, -1, "L-R"},
    {"horizontalSlider_Pan", "DSlider", 0, 200, 100, 1, 10, Wheel, nullptr},
    {"label_T_DELAY_L", "QLabel", NoSlider, 0, 0, 0, 0, -1, "延时左："},
    {"label_Delay_L", "QLabel", NoSlider, 0, 0, 0, 0, -1, "L"},
    {"horizontalSlider_Delay_L", "QSlider", 0, 300, 150, 1, 10, Wheel, nullptr},
    {"label_T_DELAY_R", "QLabel", NoSlider, 0, 0, 0, 0, -1, "延时右："},
    {"label_Delay_R", "QLabel", NoSlider, 0, 0, 0, 0, -1, "R"},
    {"horizontalSlider_Delay_R", "QSlider", 0, 300, 150, 1, 10, Wheel, nullptr},
};

// Each row is named "<form> <object>", for example "aux comboBox_L". The Census is packed into a
// QByteArray, so the table needs no registered metatype; index is the position within its own
// table, not across all rows.
void addCensusRows(const char *form, const Census *rows, int count)
{
    for (int i = 0; i < count; ++i)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(form), QLatin1String(rows[i].object))))
            << QString::fromLatin1(form) << i << QByteArray(reinterpret_cast<const char *>(&rows[i]), sizeof(Census));
}

// A form built on a plain widget of the form's object name.
struct Forms {
    QWidget aux;
    QWidget main;
    Ui_OutputView auxUi;
    Ui_MainOutputView mainUi;
    // Builds both forms eagerly, so every test that makes a Forms pays for both even when it looks
    // at one.
    Forms()
    {
        auxUi.setupUi(&aux);
        mainUi.setupUi(&main);
    }
    // Any form string other than "aux" gives the MAIN page.
    QWidget *page(const QString &form) { return form == QLatin1String("aux") ? &aux : &main; }
};

// The seven items both cut combos must list, in this order and with these exact spellings.
const char *const cutTypes[7] = {"Bypass", "Bworth-12dB", "Bessel-12dB", "Lnkwtz-12dB",
                                 "Bwoth-24dB", "Bessel-24dB", "Lnkwtz-24dB"};

}  // namespace

class TestBusPageForm : public QObject {
    Q_OBJECT
private slots:
    // Runs once before all tests, so every form below is built against the same store state.
    void initTestCase() { StoreFixture::reset(Store::K32); }

    void census_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("row");
        // The shared rows are added once per form, so each shared object is checked on both AUX
        // and MAIN.
        addCensusRows("aux", sharedRows, int(std::size(sharedRows)));
        addCensusRows("aux", auxRows, int(std::size(auxRows)));
        addCensusRows("main", sharedRows, int(std::size(sharedRows)));
        addCensusRows("main", mainRows, int(std::size(mainRows)));
    }

    void census()
    {
        QFETCH(QString, form);
        QFETCH(QByteArray, row);
        // Valid only because the bytes were copied from a Census in addCensusRows.
        const Census &c = *reinterpret_cast<const Census *>(row.constData());
        Forms forms;
        // findChild searches all descendants, so an object deep inside nested frames is still
        // found.
        QObject *o = forms.page(form)->findChild<QObject *>(QLatin1String(c.object));
        QVERIFY2(o, c.object);
        // inherits matches by class name, including subclasses, so a DSlider row passes only for a
        // DSlider or a class derived from it.
        QVERIFY2(o->inherits(c.className), c.object);
        QVERIFY(!o->objectName().isEmpty());
        if (c.minimum != NoSlider) {
            auto *s = qobject_cast<QAbstractSlider *>(o);
            QVERIFY(s);
            // Delays and frequency shift are plain sliders: no one-step wheel,
            // no double-click to 120.
            if (QByteArray(c.className) == "QSlider")
                QVERIFY2(!o->inherits("DSlider"), c.object);
            QCOMPARE(s->minimum(), c.minimum);
            QCOMPARE(s->maximum(), c.maximum);
            QCOMPARE(s->value(), c.value);
            QCOMPARE(s->singleStep(), c.singleStep);
            QCOMPARE(s->pageStep(), c.pageStep);
            QCOMPARE(s->orientation(), Qt::Horizontal);
        }
        // Assumes the object is a widget, which holds for every row that sets a focus policy.
        if (c.focus >= 0)
            QCOMPARE(int(qobject_cast<QWidget *>(o)->focusPolicy()), c.focus);
        if (c.text)
            QCOMPARE(o->property("text").toString(), u(c.text));
    }

    void cutTypeItems()
    {
        Forms forms;
        // Both pages and both combos are checked, four combos in all, each starting on item 0.
        for (QWidget *page : {static_cast<QWidget *>(&forms.aux), static_cast<QWidget *>(&forms.main)}) {
            for (const char *name : {"comboBox_L", "comboBox_H"}) {
                auto *combo = page->findChild<DComboBox *>(QLatin1String(name));
                QVERIFY(combo);
                QCOMPARE(combo->count(), 7);
                QCOMPARE(combo->currentIndex(), 0);
                for (int i = 0; i < 7; ++i)
                    QCOMPARE(combo->itemText(i), QLatin1String(cutTypes[i]));
            }
        }
    }

    // frame_17 and frame_18 mean different things in the two forms; the tab
    // column's sheet is keyed to its own frame.
    void sharedNamesMeanTheirOwnFrame()
    {
        Forms forms;
        // On AUX, frame_18 sits in frame_19 and carries a sheet selected by its own name, while
        // frame_17 uses an unnamed QFrame selector.
        QCOMPARE(forms.auxUi.frame_18->parentWidget(), forms.auxUi.frame_19);
        QVERIFY(forms.auxUi.frame_18->styleSheet().startsWith(QLatin1String("QFrame#frame_18{")));
        QVERIFY(forms.auxUi.pushButton_setting->parentWidget() == forms.auxUi.frame_18);
        QVERIFY(forms.auxUi.frame_17->styleSheet().startsWith(QLatin1String("QFrame{")));
        QCOMPARE(forms.auxUi.toolButton_to_L->parentWidget(), forms.auxUi.frame_17);
        // On MAIN, frame_17 is the parent of the EQ button and has a sheet keyed to its own name.
        QVERIFY(forms.mainUi.frame_17->styleSheet().startsWith(QLatin1String("QFrame#frame_17{")));
        QCOMPARE(forms.mainUi.pushButton_EQ->parentWidget(), forms.mainUi.frame_17);
        // On MAIN frame_18 is band 16.
        QCOMPARE(forms.mainUi.frame_18->parentWidget(), forms.mainUi.frame_EQ);
        // A recursive search, so the band-16 fader only needs to sit somewhere under this
        // frame_18.
        QVERIFY(forms.mainUi.frame_18->findChild<QWidget *>(QStringLiteral("horizontalSlider_DB16")));
    }

    void bandNames_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("label");
        // Strips 1 to 15 are sampled on both forms; only MAIN has strips 16 and 31.
        for (const char *form : {"aux", "main"}) {
            // Arguments: band number, then the numbers in the frame, layout and label names. Band
            // 5 gives frame_6, verticalLayout_9 and label_27; the layout and label numbers follow
            // no single formula (band 11 uses verticalLayout_24), so each row is listed in full.
            auto row = [form](int band, int f, int v, int l) {
                QTest::newRow(qPrintable(QStringLiteral("%1 band %2").arg(QLatin1String(form)).arg(band)))
                    << QString::fromLatin1(form) << band << QStringLiteral("frame_%1").arg(f)
                    << QStringLiteral("verticalLayout_%1").arg(v) << QStringLiteral("label_%1").arg(l);
            };
            row(1, 2, 5, 18);
            row(5, 6, 9, 27);
            row(8, 9, 13, 30);
            row(9, 10, 14, 31);
            row(11, 12, 24, 33);
            row(15, 16, 28, 37);
            if (QByteArray(form) == "main") {
                // Band 16 skips frame_17, which is the EQ button's frame on MAIN, so strips 16..31
                // use frame_18..33.
                row(16, 18, 35, 40);
                row(31, 33, 50, 55);
            }
        }
    }

    void bandNames()
    {
        QFETCH(QString, form);
        QFETCH(int, band);
        QFETCH(QString, frame);
        QFETCH(QString, layout);
        QFETCH(QString, label);
        Forms forms;
        auto *f = forms.page(form)->findChild<QFrame *>(frame);
        QVERIFY(f);
        // Every strip must sit directly in frame_EQ.
        QCOMPARE(f->parentWidget()->objectName(), QStringLiteral("frame_EQ"));
        QCOMPARE(f->layout()->objectName(), layout);
        // Minimum and maximum are both 60x260, so the strip has a fixed size.
        QCOMPARE(f->minimumSize(), QSize(60, 260));
        QCOMPARE(f->maximumSize(), QSize(60, 260));
        // The five widgets stand in the strip in this order.
        const QStringList order = {label,
                                   QStringLiteral("horizontalSlider_DB%1").arg(band),
                                   QStringLiteral("lineEdit_EQ_DB%1").arg(band),
                                   QStringLiteral("lineEdit_EQ_Freq%1").arg(band),
                                   QStringLiteral("doubleSpinBox_Q%1").arg(band)};
        // Exactly five items, so the strip layout holds no spacer or stretch.
        QCOMPARE(f->layout()->count(), 5);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(f->layout()->itemAt(i)->widget()->objectName(), order[i]);
        // The strip caption is the band number itself, for example "5" for band 5.
        QCOMPARE(f->findChild<QLabel *>(label)->text(), QString::number(band));
        auto *fader = f->findChild<DSlider *>(order[1]);
        QVERIFY(fader);
        QCOMPARE(fader->orientation(), Qt::Vertical);
        QCOMPARE(fader->minimum(), 0);
        // The band fader runs 0..240 and starts at 50.
        QCOMPARE(fader->maximum(), 240);
        QCOMPARE(fader->value(), 50);
        QCOMPARE(fader->focusPolicy(), Qt::WheelFocus);
        auto *gain = f->findChild<QLineEdit *>(order[2]);
        QCOMPARE(gain->maxLength(), 5);
        QVERIFY(gain->text().isEmpty());
        auto *freq = f->findChild<QLineEdit *>(order[3]);
        // 32767 is QLineEdit's default maximum length, so the frequency field has no length limit
        // set.
        QCOMPARE(freq->maxLength(), 32767);
        QVERIFY(freq->text().isEmpty());
        auto *q = f->findChild<DDoubleSpinBox *>(order[4]);
        QVERIFY(q);
        // The Q box runs 0.3 to 15.0 in steps of 0.1 with one decimal, and it starts at its
        // minimum.
        QCOMPARE(q->minimum(), 0.3);
        QCOMPARE(q->maximum(), 15.0);
        QCOMPARE(q->singleStep(), 0.1);
        QCOMPARE(q->decimals(), 1);
        QCOMPARE(q->value(), 0.3);
        QCOMPARE(q->focusPolicy(), Qt::StrongFocus);
    }

    // The row of the EQ section: header, spacer, captions, then the strips
    // (MAIN: strip 1, the empty widget, strips 2..31).
    void rowOrder()
    {
        Forms forms;
        QLayout *aux = forms.auxUi.horizontalLayout_5;
        // Three leading items, then 15 strips; band b sits at index 2+b in frame_(b+1), so band 1
        // at index 3 is frame_2.
        QCOMPARE(aux->count(), 3 + 15);
        QCOMPARE(aux->itemAt(0)->layout()->objectName(), QStringLiteral("verticalLayout_18"));
        QVERIFY(aux->itemAt(1)->spacerItem());
        QCOMPARE(aux->itemAt(2)->layout()->objectName(), QStringLiteral("verticalLayout_12"));
        for (int b = 1; b <= 15; ++b)
            QCOMPARE(aux->itemAt(2 + b)->widget()->objectName(), QStringLiteral("frame_%1").arg(b + 1));
        // Only MAIN has the empty "widget" between strips 1 and 2.
        QVERIFY(!forms.aux.findChild<QWidget *>(QStringLiteral("widget")));

        QLayout *main = forms.mainUi.horizontalLayout_3;
        // 32 items after the three leading ones: frame_2, the empty widget, frame_3..16 (14 items)
        // and frame_18..33 (16 items).
        QCOMPARE(main->count(), 3 + 32);
        QStringList expected = {QStringLiteral("frame_2"), QStringLiteral("widget")};
        for (int f = 3; f <= 16; ++f)
            expected << QStringLiteral("frame_%1").arg(f);
        for (int f = 18; f <= 33; ++f)
            expected << QStringLiteral("frame_%1").arg(f);
        QStringList found;
        for (int i = 3; i < main->count(); ++i)
            found << main->itemAt(i)->widget()->objectName();
        QCOMPARE(found, expected);
        QCOMPARE(forms.mainUi.widget->parentWidget(), forms.mainUi.frame_EQ);
        // bands is zero-based, so entry 29 is band 30.
        QCOMPARE(forms.mainUi.bands.size(), 31);
        QCOMPARE(forms.mainUi.bands[29].slider, forms.mainUi.horizontalSlider_DB30);
    }

    void shownSizes_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("contentsWidth");
        QTest::addColumn<int>("bands");
        // The expected width of the scroll contents for each form, with 15 or 31 strips.
        QTest::newRow("aux") << "aux" << 2182 << 15;
        QTest::newRow("main") << "main" << 3070 << 31;
    }

    void shownSizes()
    {
        QFETCH(QString, form);
        QFETCH(int, contentsWidth);
        QFETCH(int, bands);
        Forms forms;
        QWidget *page = forms.page(form);
        // The page must be shown and exposed before its layouts give real widths and the scroll
        // bar gets a range.
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        auto *contents = page->findChild<QWidget *>(QStringLiteral("scrollAreaWidgetContents"));
        QCOMPARE(contents->width(), contentsWidth);
        QCOMPARE(page->findChild<QWidget *>(QStringLiteral("frame_limiter"))->width(), 544);
        QCOMPARE(page->findChild<QWidget *>(QStringLiteral("label_T_EQ"))->width(), 80);
        for (int b = 1; b <= bands; ++b) {
            auto *fader = page->findChild<QWidget *>(QStringLiteral("horizontalSlider_DB%1").arg(b));
            QCOMPARE(fader->parentWidget()->size(), QSize(60, 260));
        }
        auto *scroll = page->findChild<QScrollArea *>(QStringLiteral("scrollArea"));
        // A positive maximum means the contents are wider than the visible scroll area.
        QVERIFY(scroll->horizontalScrollBar()->maximum() > 0);
        saveShot(page, QStringLiteral("busform_") + form);
        // Asks for a smaller size than the form allows; the short wait lets the resize take
        // effect, and the width stays at 769 instead of 400.
        page->resize(400, 300);
        QTest::qWait(10);
        QCOMPARE(page->width(), 769);
        QCOMPARE(page->findChild<QWidget *>(QStringLiteral("frame"))->height(), 36);
    }

    // Building the form connects the by-name slots but fires none of them.
    void setupFiresNoSlot()
    {
        // A RecordingPage is the host, so setupUi connects its by-name slots to the form's
        // children.
        RecordingPage aux;
        Ui_OutputView auxUi;
        auxUi.setupUi(&aux);
        // Building the form sets its initial values but must leave the list empty.
        QCOMPARE(aux.calls, QStringList());
        // Each value differs from its start (Delay 180 to 7, MF 5 to 2, comboBox_H 0 to 3), so
        // each change emits; setting a control to its current value would emit nothing and leave
        // the list short.
        auxUi.horizontalSlider_Delay->setValue(7);
        auxUi.horizontalSlider_MF->setValue(2);
        auxUi.comboBox_H->setCurrentIndex(3);
        auxUi.toolButton_Expand->click();
        QCOMPARE(aux.calls, QStringList({"Delay", "MF", "comboBox_H", "Expand"}));

        RecordingPage main;
        Ui_MainOutputView mainUi;
        mainUi.setupUi(&main);
        QCOMPARE(main.calls, QStringList());
        // Pan 100 to 7, Delay_L 150 to 7 and CompGain 190 to 200 all change, so three calls are
        // expected, in this order.
        mainUi.horizontalSlider_Pan->setValue(7);
        mainUi.horizontalSlider_Delay_L->setValue(7);
        mainUi.horizontalSlider_CompGain->setValue(200);
        QCOMPARE(main.calls, QStringList({"Pan", "Delay_L", "CompGain"}));
    }

    // The pages set up their form; ExpanderAbsent hides the form's button.
    void pagesCarryTheirForm()
    {
        // host owns chart; aux and main are destroyed first, in reverse order of declaration, and
        // unregister from host before host deletes chart.
        QWidget host;
        auto *chart = new Chartview(&host);
        OutputView aux(chart, &host);
        MainOutputView main(chart, &host);
        QCOMPARE(aux.objectName(), QStringLiteral("OutputView"));
        QCOMPARE(main.objectName(), QStringLiteral("MainOutputView"));
        // Exactly one Expand button on each page, so the page class does not add a second one next
        // to the form's.
        QCOMPARE(aux.findChildren<QToolButton *>(QStringLiteral("toolButton_Expand")).size(), 1);
        QCOMPARE(main.findChildren<QToolButton *>(QStringLiteral("toolButton_Expand")).size(), 1);
        // The page is never shown, so isVisible would be false anyway; isHidden turns true only
        // after an explicit hide.
        QVERIFY(!main.form()->toolButton_Expand->isHidden());
        main.ExpanderAbsent();
        aux.ExpanderAbsent();
        QVERIFY(main.form()->toolButton_Expand->isHidden());
        QVERIFY(aux.form()->toolButton_Expand->isHidden());
    }

    // Rows are named "<catalogue> <form> <object>". Some "en" rows expect the source text
    // unchanged, so for those objects the catalogue leaves the text as it is, and band captions
    // stay digits.
    void texts_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("shown");
        auto row = [](const char *cat, const char *form, const char *object, const char *shown) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3").arg(QLatin1String(cat), QLatin1String(form),
                                                                  QLatin1String(object))))
                << QString::fromLatin1(cat) << QString::fromLatin1(form) << QString::fromLatin1(object) << u(shown);
        };
        row("en", "aux", "toolButton_Copy", "COPY");
        row("en", "aux", "toolButton_Phase", "0°");
        row("en", "aux", "label_T_MF", "FEBK:");
        row("en", "aux", "label_T_DELAY", "延时:");
        row("en", "aux", "label_T_RATIO", "LimitRatio：");
        row("en", "aux", "label_27", "5");
        row("en", "main", "label_T_PAN", "PAN：");
        row("en", "main", "label_T_DELAY_L", "延时左：");
        row("en", "main", "toolButton_Expand", "Expand");
        row("en", "main", "label_T_GAIN", "Gain(dB)：");
        row("en", "main", "label_55", "31");
        row("en", "aux", "label_T_FREQ", "Freq(Hz)：");
        row("ch", "aux", "toolButton_Copy", "复制");
        row("ch", "aux", "label_T_LIMIT", "阀值：");
        row("ch", "aux", "label_37", "15");
        row("ch", "main", "label_T_RATIO", "比率：");
        row("ch", "main", "toolButton_compType2", "中等");
        row("ch", "main", "label_40", "16");
    }

    void texts()
    {
        QFETCH(QString, catalogue);
        QFETCH(QString, form);
        QFETCH(QString, object);
        QFETCH(QString, shown);
        QTranslator translator;
        // Loads ":/translations/<catalogue>.qm" from the resources; a failed load fails the row
        // instead of silently testing the source texts.
        QVERIFY(translator.load(QStringLiteral(":/translations/%1.qm").arg(catalogue)));
        // Installed before the forms are built, so their texts are translated during setup; it is
        // removed right after, before the stack translator goes out of scope, and texts already
        // set stay translated.
        QCoreApplication::installTranslator(&translator);
        Forms forms;
        QCoreApplication::removeTranslator(&translator);
        QObject *o = forms.page(form)->findChild<QObject *>(object);
        QVERIFY(o);
        QCOMPARE(o->property("text").toString(), shown);
        // The EQ caption column is wide enough for its English captions.
        if (object == QLatin1String("label_T_GAIN") || object == QLatin1String("label_T_FREQ")) {
            auto *l = qobject_cast<QLabel *>(o);
            // Only the gain and frequency captions are measured; the check fails if the text's
            // pixel width in the label's font exceeds the label's maximum width.
            QVERIFY2(QFontMetrics(l->font()).boundingRect(shown).width() <= l->maximumWidth(), qPrintable(shown));
        }
    }
};

// QTEST_MAIN creates the application object that the widget tests need and runs every private slot
// as a test.
QTEST_MAIN(TestBusPageForm)
#include "tst_buspage_form.moc"
