#pragma once
// Checks the form tests of the mono input forms (the console's and the
// expander unit's) share: the slider table, the attack steps, the band
// fields and the filter type lists.
#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"

#include <QLineEdit>
#include <QStringList>
#include <QtTest>

namespace InputForms {

// The columns of a slider table and one row of it.
inline void sliderColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("orientation");
}
inline void sliderRow(const QString &name, int minimum, int maximum, int value,
                      Qt::Orientation orientation = Qt::Horizontal)
{
    QTest::newRow(qPrintable(name)) << name << minimum << maximum << value << int(orientation);
}

// The sliders both mono forms have alike: gain, delay, pan, high cut, the
// bands, the effect and AUX sends, the gate and the compressor.
inline void sharedSliderRows()
{
    sliderRow(QStringLiteral("horizontalSlider_Gain"), 0, 63, 0);
    sliderRow(QStringLiteral("horizontalSlider_Delay"), 0, 100, 0);
    sliderRow(QStringLiteral("horizontalSlider_Pan"), 0, 200, 50);
    sliderRow(QStringLiteral("horizontalSlider_HCut"), 0, 1000, 0);
    for (int b = 1; b <= 5; ++b)
        sliderRow(QStringLiteral("horizontalSlider_DB%1").arg(b), 0, 240, 50, Qt::Vertical);
    for (int k = 1; k <= 4; ++k)
        sliderRow(QStringLiteral("horizontalSlider_EFF%1_VOL_SEND").arg(k), 0, 250, 0);
    for (const char *s : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C"})
        sliderRow(QStringLiteral("horizontalSlider_AUX%1_VOL_SEND").arg(QLatin1String(s)), 0, 250, 0);
    sliderRow(QStringLiteral("horizontalSlider_Start_time_Gate"), 0, 127, 0);
    sliderRow(QStringLiteral("horizontalSlider_release_Gate"), 0, 127, 0);
    sliderRow(QStringLiteral("horizontalSlider_Limiter_Gate"), 0, 32, 0);
    sliderRow(QStringLiteral("horizontalSlider_Hold"), 0, 127, 0);
    sliderRow(QStringLiteral("horizontalSlider_Start_time"), 0, 127, 0);
    sliderRow(QStringLiteral("horizontalSlider_release"), 0, 127, 0);
    sliderRow(QStringLiteral("horizontalSlider_Limiter"), 0, 56, 0);
    sliderRow(QStringLiteral("horizontalSlider_ratio"), 0, 100, 0);
}

// The slider the current data row names, below `root`: class, range, start
// value, orientation and focus.
inline void checkSlider(QWidget *root)
{
    QFETCH(QString, name);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(int, orientation);
    auto *s = root->findChild<DSlider *>(name);
    QVERIFY2(s, qPrintable(name));
    QCOMPARE(s->minimum(), minimum);
    QCOMPARE(s->maximum(), maximum);
    QCOMPARE(s->value(), value);
    QCOMPARE(int(s->orientation()), orientation);
    QCOMPARE(s->focusPolicy(), Qt::WheelFocus);
}

// Arrow keys leave the attack sliders alone, page keys move them by one.
inline void checkAttackSteps(DSlider *gateAttack, DSlider *compAttack)
{
    for (DSlider *s : {gateAttack, compAttack}) {
        QCOMPARE(s->singleStep(), 0);
        QCOMPARE(s->pageStep(), 1);
    }
}

// The five bands' gain and frequency fields (empty, five characters of
// gain) and Q boxes (0.3 to 15 in tenths).
inline void checkBandFields(QWidget *root)
{
    for (int b = 1; b <= 5; ++b) {
        auto *gain = root->findChild<QLineEdit *>(QStringLiteral("lineEdit_EQ_DB%1").arg(b));
        auto *freq = root->findChild<QLineEdit *>(QStringLiteral("lineEdit_EQ_Freq%1").arg(b));
        auto *q = root->findChild<DDoubleSpinBox *>(QStringLiteral("doubleSpinBox_Q%1").arg(b));
        QVERIFY(gain && freq && q);
        QCOMPARE(gain->maxLength(), 5);
        QVERIFY(gain->text().isEmpty());
        QVERIFY(freq->text().isEmpty());
        QCOMPARE(q->decimals(), 1);
        QCOMPARE(q->minimum(), 0.3);
        QCOMPARE(q->maximum(), 15.0);
        QCOMPARE(q->singleStep(), 0.1);
        QCOMPARE(q->focusPolicy(), Qt::StrongFocus);
    }
}

// Both cut filter lists offer the seven types in this order.
inline void checkFilterTypes(DComboBox *low, DComboBox *high)
{
    const QStringList types = {"Bypass",     "Bworth-12dB", "Bessel-12dB", "Lnkwtz-12dB",
                               "Bwoth-24dB", "Bessel-24dB", "Lnkwtz-24dB"};
    for (DComboBox *c : {low, high}) {
        QCOMPARE(c->count(), types.size());
        for (int i = 0; i < types.size(); ++i)
            QCOMPARE(c->itemText(i), types.at(i));
    }
}

}  // namespace InputForms
