#pragma once
// Fixture of the stereo and digital input page tests: a host window with the
// shared chart and one page, a recorder of the frames it emits, and the
// payload helpers and distinctive record of the mono page's tests.

#include "tst_inputview_common.h"

#include "digitalview.h"
#include "stereoview.h"

#define STEREOVIEW_FORM_HEADER "ui_stereoview.h"
#include STEREOVIEW_FORM_HEADER
#define DIGITALVIEW_FORM_HEADER "ui_digitalview.h"
#include DIGITALVIEW_FORM_HEADER

namespace InputPagesTest {

using InputViewTest::bytes;
using InputViewTest::fillRecord;
using InputViewTest::payloadOf;
using InputViewTest::resetStore;
using InputViewTest::u;

using InputViewTest::PageFixture;
using StereoFixture = PageFixture<StereoView>;
using DigitalFixture = PageFixture<DigitalView>;

inline QByteArray tables()
{
    return QByteArray(reinterpret_cast<const char *>(channelTable), sizeof channelTable);
}

// The channel tables with one item's record taken from `other`.
inline QByteArray withRecordFrom(const QByteArray &now, const QByteArray &other, int item)
{
    QByteArray out = now;
    ChannelRecord *rec = reinterpret_cast<ChannelRecord *>(out.data()) + item;
    *rec = *(reinterpret_cast<const ChannelRecord *>(other.constData()) + item);
    return out;
}

}  // namespace InputPagesTest

#include <QAbstractSlider>
#include <QDoubleSpinBox>

#include <initializer_list>
#include <vector>

namespace InputPagesTest {

// One object of a form census: its class, and for sliders and spin boxes
// the range and value; for texts the form's (untranslated) text.
struct CensusRow {
    const char *object;
    const char *className;
    double minimum;
    double maximum;
    double value;
    const char *text;  // nullptr: not checked
};

using PageTesting::saveShot;

inline void checkCensus(QWidget *page, const CensusRow &row)
{
    QObject *o = page->findChild<QObject *>(QLatin1String(row.object));
    QVERIFY2(o, row.object);
    QVERIFY2(o->inherits(row.className), row.object);
    if (auto *s = qobject_cast<QAbstractSlider *>(o)) {
        QCOMPARE(double(s->minimum()), row.minimum);
        QCOMPARE(double(s->maximum()), row.maximum);
        QCOMPARE(double(s->value()), row.value);
    } else if (auto *d = qobject_cast<QDoubleSpinBox *>(o)) {
        QCOMPARE(d->minimum(), row.minimum);
        QCOMPARE(d->maximum(), row.maximum);
        QCOMPARE(d->value(), row.value);
    }
    if (row.text) {
        const QVariant text = o->property("text");
        QVERIFY2(text.isValid(), row.object);
        QCOMPARE(text.toString(), QString::fromUtf8(row.text));
    }
}


// A census table: the shared blocks, then the form's own rows.
inline std::vector<CensusRow> censusTable(std::initializer_list<std::vector<CensusRow>> blocks)
{
    std::vector<CensusRow> all;
    for (const std::vector<CensusRow> &b : blocks)
        all.insert(all.end(), b.begin(), b.end());
    return all;
}

// The data of a census test: one row an object of `rows`, named by it.
inline void censusData(const std::vector<CensusRow> &rows)
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(rows.size()); ++i)
        QTest::newRow(rows[i].object) << i;
}

// The census row the current data row names, checked on a fresh form.
template <typename Ui>
void checkFormCensus(const std::vector<CensusRow> &rows)
{
    QFETCH(int, index);
    QWidget page;
    Ui ui;
    ui.setupUi(&page);
    checkCensus(&page, rows[index]);
}

// The expand buttons, the EQ switch, the cut filters and the send caption:
// every input-side form.
inline const std::vector<CensusRow> &commonRows()
{
    static const std::vector<CensusRow> r = {
        {"toolButton_ExpandA", "QToolButton", 0, 0, 0, "扩展A"},
        {"toolButton_ExpandB", "QToolButton", 0, 0, 0, "扩展B"},
        {"pushButton_EQ", "QPushButton", 0, 0, 0, "均衡器"},
        {"scrollArea", "QScrollArea", 0, 0, 0, nullptr},
        {"toolButton_eq_sw", "QToolButton", 0, 0, 0, "开"},
        {"comboBox_L", "DComboBox", 0, 0, 0, nullptr},
        {"horizontalSlider_LCut", "DSlider", 0, 1000, 0, nullptr},
        {"horizontalSlider_HCut", "DSlider", 0, 1000, 0, nullptr},
        {"toolButton_ls5", "QToolButton", 0, 0, 0, "HS"},
        {"label_T_SEND", "QLabel", 0, 0, 0, "音量派送"},
    };
    return r;
}

// The band fields and the AUX send rows the stereo and effects forms name alike.
inline const std::vector<CensusRow> &bandAndAuxRows()
{
    static const std::vector<CensusRow> r = {
        {"label_LCut", "QLabel", 0, 0, 0, "100Hz"},
        {"comboBox_H", "DComboBox", 0, 0, 0, nullptr},
        {"label_T_GAIN", "QLabel", 0, 0, 0, "增益（dB）："},
        {"label_T_Q", "QLabel", 0, 0, 0, "Q值："},
        {"toolButton_pass1", "QToolButton", 0, 0, 0, "P"},
        {"toolButton_ls1", "QToolButton", 0, 0, 0, "LS"},
        {"lineEdit_EQ_DB1", "QLineEdit", 0, 0, 0, ""},
        {"lineEdit_EQ_Freq5", "QLineEdit", 0, 0, 0, ""},
        {"doubleSpinBox_Q5", "DDoubleSpinBox", 0.3, 15.0, 0.3, nullptr},
        {"horizontalSlider_DB1", "DSlider", 0, 240, 50, nullptr},
        {"horizontalSlider_DB5", "DSlider", 0, 240, 50, nullptr},
        {"toolButton_auxiliary_Fader1", "QToolButton", 0, 0, 0, "推子前"},
        {"toolButton_auxiliary_FaderC", "QToolButton", 0, 0, 0, "推子前"},
        {"horizontalSlider_AUXC_VOL_SEND", "DSlider", 0, 250, 0, nullptr},
    };
    return r;
}

// Pan, routing, navigation and the compressor rows of the stereo and digital forms.
inline const std::vector<CensusRow> &panAndCompressorRows()
{
    static const std::vector<CensusRow> r = {
        {"label_PAN", "QLabel", 0, 0, 0, "L = R"},
        {"horizontalSlider_Pan", "DSlider", 0, 200, 50, nullptr},
        {"toolButton_Phase", "QToolButton", 0, 0, 0, "正相"},
        {"toolButton_to_L", "QToolButton", 0, 0, 0, "L"},
        {"toolButton_to_R", "QToolButton", 0, 0, 0, "R"},
        {"frame_2", "QFrame", 0, 0, 0, nullptr},
        {"frame_3", "QFrame", 0, 0, 0, nullptr},
        {"pushButton_comp", "QPushButton", 0, 0, 0, "压限器"},
        {"toolButton_auxiliary_Fader2", "QToolButton", 0, 0, 0, "推子后"},
        {"toolButton_compType2", "QToolButton", 0, 0, 0, "中等"},
        {"toolButton_comp_sw", "QToolButton", 0, 0, 0, "开"},
        {"label_T_GAIN_3", "QLabel", 0, 0, 0, "输出增益："},
        {"label_Start_time", "QLabel", 0, 0, 0, "100Hz"},
        {"label_release", "QLabel", 0, 0, 0, "100Hz"},
        {"label_Limiter", "QLabel", 0, 0, 0, "100Hz"},
        {"label_ratio", "QLabel", 0, 0, 0, "100Hz"},
        {"label_Gain_Comp", "QLabel", 0, 0, 0, "100Hz"},
        {"horizontalSlider_Start_time", "DSlider", 0, 127, 0, nullptr},
        {"horizontalSlider_Limiter", "DSlider", 0, 56, 0, nullptr},
        {"horizontalSlider_CompGain", "DSlider", 190, 250, 190, nullptr},
    };
    return r;
}

// Rows the digital and effects forms share.
inline const std::vector<CensusRow> &sendAndHighCutRows()
{
    static const std::vector<CensusRow> r = {
        {"pushButton_send", "QPushButton", 0, 0, 0, "音量发送"},
        {"label_HCut", "QLabel", 0, 0, 0, "100Hz"},
        {"doubleSpinBox_Q1", "DDoubleSpinBox", 0.3, 15.0, 0.3, nullptr},
        {"label_T_AUXA", "QLabel", 0, 0, 0, "辅助A："},
    };
    return r;
}

}  // namespace InputPagesTest
