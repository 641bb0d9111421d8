// The expander units' level title strips: the item a press on each meter asks
// for per console model, levels from the strip's own unit only, the hidden
// digital meter, the button and unit A's startup traces.

#include "SlaveTitelalllevelA.h"
#include "SlaveTitelalllevelB.h"
#include "newvumeter.h"
#include "storefixture.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {
// Returns either unit's strip through the shared base, so each test runs unchanged for A and B.
std::unique_ptr<SlaveTitelalllevelBase> makeStrip(int unit)
{
    if (unit == 1)
        return std::make_unique<SlaveTitelalllevelA>();
    return std::make_unique<SlaveTitelalllevelB>();
}

// Press and release at the widget's centre, so the meter gets both halves of a click at a point
// inside it.
void press(QWidget *w)
{
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(w->width() / 2, w->height() / 2));
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(w->width() / 2, w->height() / 2));
}

// Messages caught by collect while its handler is installed; unitATracesStartup clears the list
// first.
QStringList traces;
void collect(QtMsgType, const QMessageLogContext &, const QString &msg) { traces << msg; }
}  // namespace

class TestSlaveTitelalllevel : public QObject
{
    Q_OBJECT
private slots:
    // Each test starts from a K32 store. Tests that need another model reset again.
    void init() { StoreFixture::reset(Store::K32); }

    void form_data();
    void form();
    void pressEmitsItem_data();
    void pressEmitsItem();
    void levelsFromOwnUnitOnly_data();
    void levelsFromOwnUnitOnly();
    void buttonEmitsEnterMainOncePerClick();
    void unitATracesStartup();
};

void TestSlaveTitelalllevel::form_data()
{
    QTest::addColumn<int>("unit");
    QTest::newRow("A") << 1;
    QTest::newRow("B") << 2;
}

void TestSlaveTitelalllevel::form()
{
    QFETCH(int, unit);
    auto strip = makeStrip(unit);
    const QString name = unit == 1 ? "SlaveTitelalllevelA" : "SlaveTitelalllevelB";
    QCOMPARE(strip->objectName(), name);
    QCOMPARE(strip->size(), QSize(1306, 135));
    // 26 visible meters: 16 channels, 2 effect returns and 8 outputs, in that order.
    QCOMPARE(strip->meterCount(), 26);
    QCOMPARE(strip->findChild<QWidget *>("widget_32")->maximumWidth(), 164);
    QVERIFY(strip->homeButton()->text().isEmpty());
    QCOMPARE(strip->findChild<QLabel *>("label_T_CH3")->text(), QString("IN"));
    QCOMPARE(strip->findChild<QLabel *>("label_T_CH3_2")->text(), QString("FX"));
    QCOMPARE(strip->findChild<QLabel *>("label_T_CH3_3")->text(), QString("OUT"));

    QStringList captions;
    for (int i = 0; i < strip->meterCount(); ++i)
        captions << strip->meter(i)->text();
    QStringList expected;
    for (int i = 1; i <= 16; ++i)
        expected << QString::number(i);
    // The two returns are captioned 1 and 2 again, and the outputs S1 to S8.
    expected << "1" << "2";
    for (int i = 1; i <= 8; ++i)
        expected << QStringLiteral("S%1").arg(i);
    QCOMPARE(captions, expected);
    // The second effect return uses the stereo meter type.
    QVERIFY(qobject_cast<NewVumeter2 *>(strip->findChild<QWidget *>("widget_LEV_FX2")));
    VumeterBase *dig = strip->findChild<VumeterBase *>("widget_LEV_DIG");
    // The digital meter exists but is hidden and is not one of the 26.
    QVERIFY(dig && dig->isHidden());
}

void TestSlaveTitelalllevel::pressEmitsItem_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("meter");
    QTest::addColumn<int>("item");
    for (int unit : {1, 2}) {
        const char *u = unit == 1 ? "A" : "B";
        // Channel and return items are the same on every model: channel 1 asks for 0, return 1 for
        // 17 and return 2 for 18.
        QTest::addRow("%s K32 first channel", u) << int(Store::K32) << unit << "widget_LEV_0" << 0;
        QTest::addRow("%s K20 channel 16", u) << int(Store::K20) << unit << "widget_LEV_15" << 15;
        QTest::addRow("%s K32 return 1", u) << int(Store::K32) << unit << "widget_LEV_FX1" << 17;
        QTest::addRow("%s K24 return 2", u) << int(Store::K24) << unit << "widget_LEV_FX2" << 18;
        // Output items depend on the model: K32 and K20 put output 1 at 21, K24 puts it at 19.
        // Output 8 is likewise 28 on K32 and 26 on K24.
        QTest::addRow("%s K32 output 1", u) << int(Store::K32) << unit << "widget_LEV_19" << 21;
        QTest::addRow("%s K20 output 1", u) << int(Store::K20) << unit << "widget_LEV_19" << 21;
        QTest::addRow("%s K24 output 1", u) << int(Store::K24) << unit << "widget_LEV_19" << 19;
        QTest::addRow("%s K32 output 8", u) << int(Store::K32) << unit << "widget_LEV_26" << 28;
        QTest::addRow("%s K24 output 8", u) << int(Store::K24) << unit << "widget_LEV_26" << 26;
    }
}

void TestSlaveTitelalllevel::pressEmitsItem()
{
    QFETCH(int, model);
    QFETCH(int, unit);
    QFETCH(QString, meter);
    QFETCH(int, item);
    StoreFixture::reset(model);
    auto strip = makeStrip(unit);
    strip->show();
    // The press needs a shown, exposed strip so the meter has its real size for the centre point.
    QVERIFY(QTest::qWaitForWindowExposed(strip.get()));
    QSignalSpy items(strip.get(), SIGNAL(enterInterface(int)));
    QWidget *w = strip->findChild<QWidget *>(meter);
    QVERIFY(w);
    press(w);
    QCOMPARE(items.count(), 1);
    QCOMPARE(items.first().first().toInt(), item);

    // The hidden digital meter never asks.
    items.clear();
    QWidget *dig = strip->findChild<QWidget *>("widget_LEV_DIG");
    // The event is sent straight to the hidden widget, since a hidden meter cannot be reached by a
    // positioned mouse press.
    QMouseEvent hiddenPress(QEvent::MouseButtonPress, QPoint(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dig, &hiddenPress);
    QCOMPARE(items.count(), 0);
}

void TestSlaveTitelalllevel::levelsFromOwnUnitOnly_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("level");
    QTest::addColumn<double>("shown");
    for (int unit : {1, 2}) {
        const char *u = unit == 1 ? "A" : "B";
        QTest::addRow("%s empty", u) << unit << 0 << 0.0;
        QTest::addRow("%s full", u) << unit << 127 << 127.0;
        // 130 is above the scale and is shown as 127.
        QTest::addRow("%s above scale", u) << unit << 130 << 127.0;
    }
}

void TestSlaveTitelalllevel::levelsFromOwnUnitOnly()
{
    QFETCH(int, unit);
    QFETCH(int, level);
    QFETCH(double, shown);
    StoreFixture::reset(Store::K24);
    UnitTables &own = unitTables[unit - 1];
    UnitTables &other = unitTables[2 - unit];
    // The other unit and the console's channel table get a different value, so a meter reading the
    // wrong source shows 77 instead of the expected level.
    const int noise = 77;
    for (int ch = 0; ch < StoreSize::UnitChannels; ++ch) {
        own.channel[ch][ChannelWord::MeterLeft] = level;
        other.channel[ch][ChannelWord::MeterLeft] = noise;
        channelTable[ch][ChannelWord::MeterLeft] = noise;
    }
    for (int fx = 0; fx < StoreSize::UnitFxReturns; ++fx) {
        own.fxReturn[fx][FxWord::MeterLeft] = level;
        own.fxReturn[fx][FxWord::MeterRight] = level;
        other.fxReturn[fx][FxWord::MeterLeft] = other.fxReturn[fx][FxWord::MeterRight] = noise;
    }
    for (int out = 0; out < StoreSize::UnitOutputs; ++out) {
        own.output[out][OutputWord::MeterLeft] = level;
        other.output[out][OutputWord::MeterLeft] = noise;
    }
    auto strip = makeStrip(unit);
    VumeterBase *dig = strip->findChild<VumeterBase *>("widget_LEV_DIG");
    const double digBefore = dig->leftValue();
    // One call reads all levels from the store into the meters.
    strip->setLevelValue();
    for (int i = 0; i < strip->meterCount(); ++i) {
        QCOMPARE(strip->meter(i)->leftValue(), shown);
        // Stereo meters must show the level on their right side too.
        if (qobject_cast<NewVumeter2 *>(strip->meter(i)))
            QCOMPARE(strip->meter(i)->rightValue(), shown);
    }
    // The hidden digital meter is not updated.
    QCOMPARE(dig->leftValue(), digBefore);
}

void TestSlaveTitelalllevel::buttonEmitsEnterMainOncePerClick()
{
    for (int unit : {1, 2}) {
        auto strip = makeStrip(unit);
        QSignalSpy home(strip.get(), SIGNAL(enterMain()));
        QSignalSpy items(strip.get(), SIGNAL(enterInterface(int)));
        // Each click emits enterMain once and never asks for an item.
        QTest::mouseClick(strip->homeButton(), Qt::LeftButton);
        QCOMPARE(home.count(), 1);
        QTest::mouseClick(strip->homeButton(), Qt::LeftButton);
        QCOMPARE(home.count(), 2);
        QCOMPARE(items.count(), 0);
    }
}

void TestSlaveTitelalllevel::unitATracesStartup()
{
    // Debug tracing is switched on, and every message is caught by collect until the previous
    // handler is restored.
    DebugLog::setEnabled(true);
    traces.clear();
    QtMessageHandler previous = qInstallMessageHandler(collect);
    { SlaveTitelalllevelA a; }
    const int afterA = traces.size();
    { SlaveTitelalllevelB b; }
    qInstallMessageHandler(previous);
    DebugLog::setEnabled(false);
    // Unit A leaves six traces and unit B adds none.
    QCOMPARE(afterA, 6);
    QCOMPARE(traces.size(), 6);
    // Every trace ends with the text "经过".
    for (const QString &line : traces)
        QVERIFY2(line.endsWith(QStringLiteral("经过")), qPrintable(line));
}

QTEST_MAIN(TestSlaveTitelalllevel)
#include "tst_slavetitelalllevel.moc"
