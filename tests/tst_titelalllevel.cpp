// Level title strips of the three console models: meters, captions, the item
// each press asks for, the button, and setLevelValue reading the store.

#include "newvumeter.h"
#include "storefixture.h"
#include "titelalllevel.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {
// Builds the decimal captions from..to inclusive, so numbers(1, 3) gives "1", "2", "3". When from
// > to the list stays empty.
QStringList numbers(int from, int to)
{
    QStringList l;
    for (int i = from; i <= to; ++i)
        l << QString::number(i);
    return l;
}

// What one console model's strip must show. In all three models captions.size() equals meters and
// mainItem is meters - 1, so the "M" meter is always the last item.
struct Expected {
    int meters;
    QStringList captions;  // in item order
    QStringList busNames;  // object names of the output-bus meters, MAIN excluded
    QString className;
    int mainItem;
};

// Any model other than K20 and K24 falls to the K32 branch. The sums check out: K20 is 16 + 5 + 9
// + 4 = 34 captions, K24 is 24 + 17 = 41, and K32 is 32 + 7 + 9 + 4 = 52.
Expected expectedFor(int model)
{
    const QStringList aux9 = {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9"};
    switch (model) {
    case Store::K20:
        return {34, numbers(1, 16) + QStringList{"D", "ST1", "ST2", "1", "2"} + aux9 + QStringList{"10", "11", "12", "M"},
                {"AUX1", "AUX2", "AUX3", "AUX4", "AUX5", "AUX6", "AUX7", "AUX8", "AUX9", "AUXA", "AUXB", "AUX_MAX"},
                "K20_TitelAllLevel", 33};
    case Store::K24:
        return {41,
                numbers(1, 24) + QStringList{"D", "ST1", "ST2", "1", "2", "3", "4", "A1", "A2", "A3", "A4", "56", "78",
                                             "9A", "BC", "DE", "M"},
                {"AUX1", "AUX2", "AUX3", "AUX4", "AUX56", "AUX78", "AUX9A", "AUXBC", "AUX_MAX"}, "K24_TitelAllLevel", 40};
    default:
        return {52, numbers(1, 32) + QStringList{"D", "ST1", "ST2", "1", "2", "3", "4"} + aux9 + QStringList{"10", "BC", "DE", "M"},
                {"AUX1", "AUX2", "AUX3", "AUX4", "AUX5", "AUX6", "AUX7", "AUX8", "AUX9", "AUXA", "AUXBC", "AUX_MAX"},
                "K32_TitelAllLevel", 51};
    }
}

// A click built from separate press and release events so the button can vary. Both events go to
// the widget's centre so they land inside it, whatever its size.
void press(QWidget *w, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(w, button, Qt::NoModifier, QPoint(w->width() / 2, w->height() / 2));
    QTest::mouseRelease(w, button, Qt::NoModifier, QPoint(w->width() / 2, w->height() / 2));
}

// A unit-style strip, to show the implementation takes any table and source.
class UnitStrip : public TitelAllLevel
{
public:
    // Seven cells: one label, four meters that count, a hidden meter and an empty cell. The
    // counted meters carry items 0, 17, 21 and 99, which unitTablesAndHiddenMeter looks up through
    // meterForItem. The hidden meter is left out of meterCount there, which is 4.
    static LevelStripLayout layout()
    {
        LevelStripLayout l;
        l.objectName = "UnitStrip";
        l.designSize = QSize(600, 135);
        using C = LevelStripCell;
        l.cells = {C::label("label_T_CH3", "IN", 4),
                   C::meterCell("widget_LEV_0", MeterKind::OneBar, 2, "1", 0, MeterRecord::Channel, 0),
                   C::hiddenMeter("widget_LEV_DIG", MeterKind::OneBar, 2),
                   C::meterCell("widget_LEV_FX1", MeterKind::TwoBar, 3, "1", 17, MeterRecord::FxReturn, 0),
                   C::meterCell("widget_LEV_19", MeterKind::OneBar, 2, "S1", 21, MeterRecord::Output, 0),
                   C::meterCell("widget_LEV_99", MeterKind::OneBar, 2, "S9", 99, MeterRecord::Output, 99),
                   C::empty("widget_1", 24)};
        return l;
    }
    // No parent, so the strip is a top-level window. unitTablesAndHiddenMeter builds UnitStrip(2)
    // and expects it to read the values written into unitTables[1].
    explicit UnitStrip(int unit) : TitelAllLevel(layout(), LevelSource::unit(unit), nullptr) {}
};
}  // namespace

class TestTitelAllLevel : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs init before each test function and each data row. Store writes in one test
    // therefore do not reach the next. The tests without data rely on this K32 reset.
    void init() { StoreFixture::reset(Store::K32); }

    void form_data();
    void form();
    // Reusing form_data runs each of these tests once per model row.
    void meters_data() { form_data(); }
    void meters();
    void pressEmitsItem_data() { form_data(); }
    void pressEmitsItem();
    void otherPressesEmitNothing_data() { form_data(); }
    void otherPressesEmitNothing();
    void itemsMatchStoreNumbering_data() { form_data(); }
    void itemsMatchStoreNumbering();
    void setLevelValueReadsStore_data() { form_data(); }
    void setLevelValueReadsStore();
    void levelsAreClamped();
    void metersDrawnInsideTheStrip();
    void unitTablesAndHiddenMeter();
};

// One row per console model; the model goes in as an int so the Store constants fit an int column.
void TestTitelAllLevel::form_data()
{
    QTest::addColumn<int>("model");
    QTest::newRow("K32") << int(Store::K32);
    QTest::newRow("K24") << int(Store::K24);
    QTest::newRow("K20") << int(Store::K20);
}

// Checks the strip's fixed skeleton for one model: class and object name, size, home button,
// section labels, separator, band, placeholders and the meter row's grid.
void TestTitelAllLevel::form()
{
    QFETCH(int, model);
    StoreFixture::reset(model);
    const Expected e = expectedFor(model);
    // create returns a heap strip; the unique_ptr deletes it when the test returns.
    std::unique_ptr<TitelAllLevel> strip(TitelAllLevel::create(model));
    QCOMPARE(strip->metaObject()->className(), qPrintable(e.className));
    QCOMPARE(strip->objectName(), e.className);
    QCOMPARE(strip->size(), model == Store::K32 ? QSize(1513, 143) : QSize(1306, 135));

    QPushButton *button = strip->findChild<QPushButton *>("pushButton");
    QVERIFY(button);
    QCOMPARE(button, strip->homeButton());
    QVERIFY(button->text().isEmpty());
    // Each model has its own tool tip text, and K20 has none.
    QCOMPARE(button->toolTip(), model == Store::K32   ? QStringLiteral("点击返回主界面")
                                : model == Store::K24 ? QStringLiteral("点击可返回主界面")
                                                      : QString());
    // Only K24's button style sheet lacks a background colour.
    QCOMPARE(button->styleSheet().contains("background-color"), model != Store::K24);

    const QStringList labelNames = {"label_T_CH3", "label_T_CH3_2", "label_T_CH3_3"};
    const QStringList labelTexts = {"IN", "FX", "OUT"};
    for (int i = 0; i < 3; ++i) {
        QLabel *label = strip->findChild<QLabel *>(labelNames[i]);
        QVERIFY(label);
        QCOMPARE(label->text(), labelTexts[i]);
        QVERIFY(label->font().bold());
    }
    QFrame *line = strip->findChild<QFrame *>("line");
    QVERIFY(line);
    QCOMPARE(line->frameShape(), QFrame::VLine);
    QWidget *band = strip->findChild<QWidget *>("widget");
    QVERIFY(band && band->styleSheet().startsWith("QWidget#widget{"));
    for (const char *name : {"widget_2", "widget_3", "widget_10", "widget_11", "widget_32"})
        QVERIFY2(strip->findChild<QWidget *>(name), name);

    // The meter row: labels, meters and empty cells, one column each.
    QGridLayout *row = nullptr;
    // The meter row is whichever grid holds widget_LEV_0. If several did, the last one found would
    // win.
    for (QGridLayout *g : strip->findChildren<QGridLayout *>())
        if (g->indexOf(strip->findChild<QWidget *>("widget_LEV_0")) >= 0)
            row = g;
    QVERIFY(row);
    // Each model has seven more columns than meters (59 - 52, 48 - 41, 41 - 34); these are the
    // row's non-meter cells.
    QCOMPARE(row->columnCount(), model == Store::K32 ? 59 : model == Store::K24 ? 48 : 41);
    QCOMPARE(row->spacing(), 0);
}

void TestTitelAllLevel::meters()
{
    QFETCH(int, model);
    StoreFixture::reset(model);
    const Expected e = expectedFor(model);
    std::unique_ptr<TitelAllLevel> strip(TitelAllLevel::create(model));
    QCOMPARE(strip->meterCount(), e.meters);
    QCOMPARE(strip->findChildren<VumeterBase *>().size(), e.meters);

    // Subtracting the non-channel meters leaves the channel count: 52 - 20 = 32, 41 - 17 = 24, 34
    // - 18 = 16.
    const int monos = e.meters - (model == Store::K32 ? 20 : model == Store::K24 ? 17 : 18);
    QStringList captions;
    for (int i = 0; i < strip->meterCount(); ++i) {
        captions << strip->meter(i)->text();
        QCOMPARE(strip->itemOf(i), i);  // items run from 0 in row order
    }
    QCOMPARE(captions, e.captions);
    // Channel meters come first in row order, are named by a 0-based index and are all one-bar
    // NewVumeter1.
    for (int i = 0; i < monos; ++i) {
        VumeterBase *m = strip->findChild<VumeterBase *>(QStringLiteral("widget_LEV_%1").arg(i));
        QVERIFY(m);
        QCOMPARE(m->metaObject()->className(), "NewVumeter1");
        QCOMPARE(m, strip->meter(i));
    }
    QVERIFY(qobject_cast<NewVumeter2 *>(strip->findChild<QWidget *>("widget_LEV_DIG")));
    QVERIFY(qobject_cast<NewVumeter3 *>(strip->findChild<QWidget *>("widget_LEV_ST1")));
    QVERIFY(qobject_cast<NewVumeter3 *>(strip->findChild<QWidget *>("widget_LEV_ST2")));
    QVERIFY(qobject_cast<NewVumeter2 *>(strip->findChild<QWidget *>("widget_LEV_FX1")));
    QVERIFY(qobject_cast<NewVumeter2 *>(strip->findChild<QWidget *>("widget_LEV_MAIN")));
    // Output buses follow the channels, DIG, ST1, ST2 and the FX returns (2 on K20, 4 otherwise).
    // For K32 that is 32 + 3 + 4 = 39, so its 12 buses fill 39..50 and MAIN sits at 51. For K20 it
    // is 16 + 3 + 2 = 21.
    const int firstBus = monos + 3 + (model == Store::K20 ? 2 : 4);
    for (int b = 0; b < e.busNames.size(); ++b) {
        VumeterBase *m = strip->meter(firstBus + b);
        QCOMPARE(m->objectName(), "widget_LEV_" + e.busNames[b]);
        // Only the last buses are two-bar: AUXBC and AUX_MAX on K32, and the five from AUX56 on
        // K24. On K20 every bus is one-bar, AUX_MAX included.
        const int stereoBuses = model == Store::K32 ? 2 : model == Store::K24 ? 5 : 0;
        const bool stereo = b >= e.busNames.size() - stereoBuses;
        QCOMPARE(m->metaObject()->className(), stereo ? "NewVumeter2" : "NewVumeter1");
    }
}

void TestTitelAllLevel::pressEmitsItem()
{
    QFETCH(int, model);
    StoreFixture::reset(model);
    const Expected e = expectedFor(model);
    std::unique_ptr<TitelAllLevel> strip(TitelAllLevel::create(model));
    // The strip is shown and exposed before any synthetic mouse events reach its meters.
    strip->show();
    QVERIFY(QTest::qWaitForWindowExposed(strip.get()));
    QSignalSpy items(strip.get(), SIGNAL(enterInterface(int)));
    QSignalSpy home(strip.get(), SIGNAL(enterMain()));

    // Each meter press emits its own row index, so the spy ends with one emission per meter, in
    // order.
    for (int i = 0; i < strip->meterCount(); ++i)
        press(strip->meter(i));
    QCOMPARE(items.count(), e.meters);
    for (int i = 0; i < e.meters; ++i)
        QCOMPARE(items[i].first().toInt(), i);

    items.clear();
    QWidget *five = strip->findChild<QWidget *>("widget_LEV_5");
    // Left, right and middle presses each open the page, giving three emissions.
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        press(five, b);
    QCOMPARE(items.count(), 3);
    for (const QList<QVariant> &args : items)
        QCOMPARE(args.first().toInt(), 5);

    // A double click: press, release, double-click, release. One page opening.
    items.clear();
    const QPoint c(five->width() / 2, five->height() / 2);
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                           QEvent::MouseButtonRelease}) {
        // The button state is empty on releases. The expected single emission means the
        // double-click event adds none.
        QMouseEvent ev(t, c, five->mapToGlobal(c), Qt::LeftButton,
                       t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(five, &ev);
    }
    QCOMPARE(items.count(), 1);

    items.clear();
    press(strip->findChild<QWidget *>("widget_LEV_MAIN"));
    QCOMPARE(items.count(), 1);
    QCOMPARE(items.first().first().toInt(), e.mainItem);
    // On K32, AUXA is bus 9 from firstBus 39, so its item is 48.
    if (model == Store::K32) {
        items.clear();
        press(strip->findChild<QWidget *>("widget_LEV_AUXA"));
        QCOMPARE(items.first().first().toInt(), 48);
    }
    // No meter press may emit enterMain; that signal belongs to the home button.
    QCOMPARE(home.count(), 0);
}

void TestTitelAllLevel::otherPressesEmitNothing()
{
    QFETCH(int, model);
    StoreFixture::reset(model);
    std::unique_ptr<TitelAllLevel> strip(TitelAllLevel::create(model));
    strip->show();
    QVERIFY(QTest::qWaitForWindowExposed(strip.get()));
    QSignalSpy items(strip.get(), SIGNAL(enterInterface(int)));
    QSignalSpy home(strip.get(), SIGNAL(enterMain()));
    // Labels, the separator, the band and empty cells take presses without asking for any page.
    for (const char *name : {"label_T_CH3", "label_T_CH3_2", "label_T_CH3_3", "widget_2", "widget_10", "widget",
                             "line", "widget_7"})
        press(strip->findChild<QWidget *>(name));
    QCOMPARE(items.count(), 0);
    QCOMPARE(home.count(), 0);

    // Only the home button emits enterMain, and it emits no item.
    QTest::mouseClick(strip->homeButton(), Qt::LeftButton);
    QCOMPARE(home.count(), 1);
    QCOMPARE(items.count(), 0);
}

void TestTitelAllLevel::itemsMatchStoreNumbering()
{
    QFETCH(int, model);
    StoreFixture::reset(model);
    std::unique_ptr<TitelAllLevel> strip(TitelAllLevel::create(model));
    // Maps a meter's object name to its item through the row index. It gives -1 when the name is
    // not one of the counted meters.
    auto itemOfName = [&](const char *name) {
        VumeterBase *m = strip->findChild<VumeterBase *>(name);
        for (int i = 0; i < strip->meterCount(); ++i)
            if (strip->meter(i) == m)
                return strip->itemOf(i);
        return -1;
    };
    QCOMPARE(itemOfName("widget_LEV_0"), 0);
    QCOMPARE(itemOfName("widget_LEV_DIG"), digitalItem);
    QCOMPARE(itemOfName("widget_LEV_ST1"), stereo1Item);
    QCOMPARE(itemOfName("widget_LEV_ST2"), stereo2Item);
    QCOMPARE(itemOfName("widget_LEV_FX1"), fx1Item);
    QCOMPARE(itemOfName("widget_LEV_AUX1"), Store::firstAuxItem());
    // AUX_MAX sits directly before MAIN, and MAIN is the last item, so meterCount is mainItem + 1.
    QCOMPARE(itemOfName("widget_LEV_AUX_MAX"), mainItem - 1);
    QCOMPARE(itemOfName("widget_LEV_MAIN"), mainItem);
    QCOMPARE(strip->meterCount(), mainItem + 1);
}

void TestTitelAllLevel::setLevelValueReadsStore()
{
    QFETCH(int, model);
    StoreFixture::reset(model);
    std::unique_ptr<TitelAllLevel> strip(TitelAllLevel::create(model));
    // Distinct words in every record, written through the store's own item mapping.
    auto leftOf = [](int item) { return 1 + (item * 7) % 120; };
    auto rightOf = [](int item) { return 3 + (item * 11) % 120; };
    // Every item from 0 to mainItem must resolve to exactly one record. Channel, FX return and
    // output are tried in that order.
    for (int item = 0; item <= mainItem; ++item) {
        if (ChannelRecord *r = Store::channel(item)) {
            (*r)[ChannelWord::MeterLeft] = leftOf(item);
            (*r)[ChannelWord::MeterRight] = rightOf(item);
        } else if (FxReturnRecord *f = Store::fxReturn(item)) {
            (*f)[FxWord::MeterLeft] = leftOf(item);
            (*f)[FxWord::MeterRight] = rightOf(item);
        } else if (OutputRecord *o = Store::output(item)) {
            (*o)[OutputWord::MeterLeft] = leftOf(item);
            (*o)[OutputWord::MeterRight] = rightOf(item);
        } else {
            QFAIL(qPrintable(QString("item %1 has no record").arg(item)));
        }
    }
    // A byte snapshot of channelTable. It being unchanged after setLevelValue shows that the call
    // only reads the store.
    const QByteArray before(reinterpret_cast<const char *>(channelTable), sizeof channelTable);
    QMetaObject::invokeMethod(strip.get(), "setLevelValue");  // as vumeterChange() reaches it
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(channelTable), sizeof channelTable), before);

    for (int i = 0; i < strip->meterCount(); ++i) {
        VumeterBase *m = strip->meter(i);
        const int item = strip->itemOf(i);
        QCOMPARE(m->leftValue(), double(leftOf(item)));
        // Every meter that is not NewVumeter1 counts as two-bar.
        const bool twoBars = qobject_cast<NewVumeter1 *>(m) == nullptr;
        // A one-bar meter never takes the right word.
        QCOMPARE(m->rightValue(), twoBars ? double(rightOf(item)) : 0.0);
    }
}

// Levels are clamped into 0..127: 300 shows as 127, -7 as 0 and 128 as 127.
void TestTitelAllLevel::levelsAreClamped()
{
    StoreFixture::reset(Store::K24);
    K24_TitelAllLevel strip;
    channelTable[3][ChannelWord::MeterLeft] = 300;
    channelTable[digitalItem][ChannelWord::MeterLeft] = -7;
    channelTable[digitalItem][ChannelWord::MeterRight] = 128;
    // On K24, output item 35 is the "56" pair, a two-bar meter, so both words show unclamped.
    Store::output(35)->w[OutputWord::MeterLeft] = 90;  // the "56" pair shows both words
    Store::output(35)->w[OutputWord::MeterRight] = 30;
    strip.setLevelValue();
    QCOMPARE(strip.meterForItem(3)->leftValue(), 127.0);
    QCOMPARE(strip.meterForItem(digitalItem)->leftValue(), 0.0);
    QCOMPARE(strip.meterForItem(digitalItem)->rightValue(), 127.0);
    QCOMPARE(strip.meterForItem(35)->text(), QStringLiteral("56"));
    QCOMPARE(strip.meterForItem(35)->leftValue(), 90.0);
    QCOMPARE(strip.meterForItem(35)->rightValue(), 30.0);
    // K24's items run 0..40, so item 41 has no meter and gives null.
    QVERIFY(!strip.meterForItem(41));
}

void TestTitelAllLevel::metersDrawnInsideTheStrip()
{
    // A meter painted as part of the strip (the window, a grab) looks as it
    // does alone: every layer lands at the meter's place.
    K32_TitelAllLevel strip;
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    // Item 20 is a channel on K32, the model the init reset leaves.
    channelTable[20][ChannelWord::MeterLeft] = 70;
    strip.setLevelValue();
    VumeterBase *meter = strip.meterForItem(20);
    const QImage alone = meter->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage whole = strip.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint at = meter->mapTo(&strip, QPoint(0, 0));
    int differing = 0;
    // The bar area, where the meter is opaque.
    for (int y = meter->height() * 20 / 540; y < meter->height() * 455 / 540; ++y)
        for (int x = meter->width() * 25 / 100; x < meter->width() * 75 / 100; ++x) {
            const QColor a = alone.pixelColor(x, y), b = whole.pixelColor(at + QPoint(x, y));
            // A pixel differs when its summed RGB difference exceeds 12, which tolerates slight
            // blending.
            if (qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) > 12)
                ++differing;
        }
    QCOMPARE(differing, 0);
}

void TestTitelAllLevel::unitTablesAndHiddenMeter()
{
    unitTables[1].channel[0][ChannelWord::MeterLeft] = 44;
    unitTables[1].fxReturn[0][FxWord::MeterLeft] = 55;
    unitTables[1].fxReturn[0][FxWord::MeterRight] = 66;
    unitTables[1].output[0][OutputWord::MeterLeft] = 77;
    // The console table's value must not show, because this strip reads unit tables only.
    channelTable[0][ChannelWord::MeterLeft] = 11;  // the console's: not this strip's
    UnitStrip strip(2);
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    strip.setLevelValue();
    QCOMPARE(strip.meterCount(), 4);
    QCOMPARE(strip.meterForItem(0)->leftValue(), 44.0);
    QCOMPARE(strip.meterForItem(17)->leftValue(), 55.0);
    QCOMPARE(strip.meterForItem(17)->rightValue(), 66.0);
    QCOMPARE(strip.meterForItem(21)->leftValue(), 77.0);
    QCOMPARE(strip.meterForItem(99)->leftValue(), 0.0);  // record 99 lies outside the table: read as 0

    VumeterBase *dig = strip.findChild<VumeterBase *>("widget_LEV_DIG");
    QVERIFY(dig && dig->isHidden());
    QSignalSpy items(&strip, SIGNAL(enterInterface(int)));
    // The press goes straight to the hidden meter through sendEvent, and the strip must emit
    // nothing for it.
    QMouseEvent hiddenPress(QEvent::MouseButtonPress, QPoint(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dig, &hiddenPress);
    QCOMPARE(items.count(), 0);
    press(strip.findChild<QWidget *>("widget_LEV_19"));
    QCOMPARE(items.count(), 1);
    // The emitted number is the item from the layout table (21), not the 19 in the object name.
    QCOMPARE(items.first().first().toInt(), 21);
}

// QTEST_MAIN supplies main with the QApplication the widgets need.
QTEST_MAIN(TestTitelAllLevel)
#include "tst_titelalllevel.moc"
