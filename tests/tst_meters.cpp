// Level meters: clamping, the range rule, the lit height and what a repaint
// covers. Pixel checks render a meter at its logical size (100 x 540), so
// logical and device coordinates coincide.

#include "newvumeter.h"
#include "vumeter2.h"

#include <QPaintEvent>
#include <QtTest>
#include <cmath>
#include <functional>
#include <memory>

namespace {
using Factory = std::function<VumeterBase *()>;

Factory factoryOf(const QString &cls)
{
    if (cls == "NewVumeter1")
        return [] { return new NewVumeter1; };
    if (cls == "NewVumeter2")
        return [] { return new NewVumeter2; };
    if (cls == "NewVumeter3")
        return [] { return new NewVumeter3; };
    return [] { return new Vumeter2; };
}

QImage render(VumeterBase *m, QSize size = QSize(100, 540))
{
    m->resize(size);
    return m->grab().toImage();
}

// The bar gradient shows bright green low in the bar; under the cover it is dark.
bool lit(const QImage &img, int x, int y) { return img.pixelColor(x, y).green() > 150; }

// Counts paint events and keeps the last region painted.
class PaintWatch : public QObject
{
public:
    int paints = 0;
    QRegion last;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            ++paints;
            last = static_cast<QPaintEvent *>(e)->region();
        }
        return false;
    }
};
}  // namespace

class TestMeters : public QObject
{
    Q_OBJECT
private slots:
    void defaults_data();
    void defaults();
    void clamping_data();
    void clamping();
    void rangeRule();
    void litHeight_data();
    void litHeight();
    void drawnLevel_data();
    void drawnLevel();
    void emptyRangeDrawsEmptyBar();
    void twoBarsAreIndependent();
    void unusedRightValueChangesNothing_data();
    void unusedRightValueChangesNothing();
    void drawingStretches();
    void repaintsOnlyWhatChanged();
    void backdropKeepsLevelChangesToTheMeter();
};

void TestMeters::defaults_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QColor>("bg");
    QTest::addColumn<QString>("text");
    QTest::newRow("NewVumeter1") << "NewVumeter1" << QColor(55, 55, 55) << "25";
    QTest::newRow("NewVumeter2") << "NewVumeter2" << QColor(55, 55, 55) << "25";
    QTest::newRow("NewVumeter3") << "NewVumeter3" << QColor(55, 55, 55) << "25";
    QTest::newRow("Vumeter2") << "Vumeter2" << QColor(60, 60, 60) << "Text";
}

void TestMeters::defaults()
{
    QFETCH(QString, cls);
    QFETCH(QColor, bg);
    QFETCH(QString, text);
    std::unique_ptr<VumeterBase> m(factoryOf(cls)());
    QCOMPARE(m->metaObject()->className(), qPrintable(cls));
    QCOMPARE(m->leftValue(), 0.0);
    QCOMPARE(m->rightValue(), 0.0);
    QCOMPARE(m->minValue(), 0.0);
    QCOMPARE(m->maxValue(), 127.0);
    QCOMPARE(m->colorBg(), bg);
    QCOMPARE(m->text(), text);
    QCOMPARE(m->sizeHint(), QSize(100, 540));
    QCOMPARE(m->minimumSizeHint(), QSize(10, 54));
    // The slots the forms and strips call by signature.
    for (const char *slot : {"setLeftValue(double)", "setRightValue(double)", "setText(QString)",
                             "setMinValue(double)", "setMaxValue(double)", "setColorBg(QColor)"})
        QVERIFY2(m->metaObject()->indexOfSlot(slot) >= 0, slot);
}

void TestMeters::clamping_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("stored");
    for (const char *cls : {"NewVumeter1", "NewVumeter2", "Vumeter2"}) {
        QTest::addRow("%s above", cls) << cls << 200.0 << 127.0;
        QTest::addRow("%s negative", cls) << cls << -5.0 << 0.0;
        QTest::addRow("%s inside", cls) << cls << 64.5 << 64.5;
        QTest::addRow("%s edge", cls) << cls << 127.0 << 127.0;
        QTest::addRow("%s not a number", cls) << cls << double(NAN) << 0.0;
    }
}

void TestMeters::clamping()
{
    QFETCH(QString, cls);
    QFETCH(double, value);
    QFETCH(double, stored);
    std::unique_ptr<VumeterBase> m(factoryOf(cls)());
    m->setLeftValue(value);
    m->setRightValue(value);
    QCOMPARE(m->leftValue(), stored);
    QCOMPARE(m->rightValue(), stored);
}

void TestMeters::rangeRule()
{
    NewVumeter1 a;
    a.setMaxValue(-1);
    QCOMPARE(a.minValue(), -1.0);
    QCOMPARE(a.maxValue(), 0.0);
    NewVumeter1 b;
    b.setMinValue(200);
    QCOMPARE(b.minValue(), 127.0);
    QCOMPARE(b.maxValue(), 200.0);
    // A later range change keeps the stored value; the drawing bounds it.
    NewVumeter1 c;
    c.setLeftValue(100);
    c.setMaxValue(50);
    QCOMPARE(c.leftValue(), 100.0);
    QCOMPARE(c.litHeightOf(0), 445.0);
}

void TestMeters::litHeight_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("height");
    QTest::newRow("empty") << 0.0 << 0.0 << 127.0 << 0.0;
    QTest::newRow("full") << 127.0 << 0.0 << 127.0 << 445.0;
    QTest::newRow("half") << 63.5 << 0.0 << 127.0 << 222.5;
    QTest::newRow("offset range") << 20.0 << 10.0 << 30.0 << 222.5;
    QTest::newRow("below range") << -50.0 << 0.0 << 127.0 << 0.0;
    QTest::newRow("above range") << 500.0 << 0.0 << 127.0 << 445.0;
    QTest::newRow("empty range") << 5.0 << 5.0 << 5.0 << 0.0;
}

void TestMeters::litHeight()
{
    QFETCH(double, value);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, height);
    QCOMPARE(VumeterBase::litHeight(value, min, max, 445), height);
}

void TestMeters::drawnLevel_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("bottom");  // bottom of the bar
    QTest::addColumn<int>("height");
    QTest::newRow("NewVumeter1") << "NewVumeter1" << 50 << 460 << 445;
    QTest::newRow("NewVumeter3 left") << "NewVumeter3" << 32 << 460 << 445;
    QTest::newRow("Vumeter2") << "Vumeter2" << 50 << 530 << 520;
}

void TestMeters::drawnLevel()
{
    QFETCH(QString, cls);
    QFETCH(int, x);
    QFETCH(int, bottom);
    QFETCH(int, height);
    std::unique_ptr<VumeterBase> m(factoryOf(cls)());
    // Probe rows between the segment lines, well inside the bar.
    const int low = bottom - 25, high = bottom - height + 30;
    QImage img = render(m.get());
    QVERIFY(!lit(img, x, low) && !lit(img, x, high));

    m->setLeftValue(127);
    img = render(m.get());
    QVERIFY(lit(img, x, low));
    QVERIFY(img.pixelColor(x, high).red() > 200);  // the red top of the gradient

    m->setLeftValue(63.5);  // lit up to half the bar
    img = render(m.get());
    const int edge = bottom - height / 2;
    QVERIFY(lit(img, x, edge + 12));
    QVERIFY(!lit(img, x, edge - 12));

    m->setLeftValue(300);  // clamped: full
    img = render(m.get());
    QVERIFY(lit(img, x, low));
    m->setLeftValue(-3);   // clamped: empty
    img = render(m.get());
    QVERIFY(!lit(img, x, low));
}

void TestMeters::emptyRangeDrawsEmptyBar()
{
    for (const char *cls : {"NewVumeter1", "Vumeter2"}) {
        std::unique_ptr<VumeterBase> m(factoryOf(cls)());
        m->setLeftValue(127);
        m->setMinValue(127);  // min equals max
        QCOMPARE(m->minValue(), m->maxValue());
        QCOMPARE(m->litHeightOf(0), 0.0);
        const QImage img = render(m.get());
        for (int y : {40, 250, 430})
            QVERIFY2(!lit(img, 50, y), cls);
        // The frame around the bar is still drawn.
        QVERIFY(img.pixelColor(12, 270) != img.pixelColor(0, 0));
    }
}

void TestMeters::twoBarsAreIndependent()
{
    NewVumeter2 m;
    m.setLeftValue(127);
    m.setRightValue(0);
    QImage img = render(&m);
    QVERIFY(lit(img, 32, 426));
    QVERIFY(!lit(img, 65, 426));
    // Segment lines run across both bars.
    QCOMPARE(img.pixelColor(32, 441), QColor(20, 20, 20));
    QCOMPARE(img.pixelColor(65, 441), QColor(20, 20, 20));
    m.setLeftValue(0);
    m.setRightValue(127);
    img = render(&m);
    QVERIFY(!lit(img, 32, 426));
    QVERIFY(lit(img, 65, 426));
}

void TestMeters::unusedRightValueChangesNothing_data()
{
    QTest::addColumn<QString>("cls");
    QTest::newRow("NewVumeter1") << "NewVumeter1";
    QTest::newRow("Vumeter2") << "Vumeter2";
}

void TestMeters::unusedRightValueChangesNothing()
{
    QFETCH(QString, cls);
    std::unique_ptr<VumeterBase> m(factoryOf(cls)());
    m->setLeftValue(40);
    const QImage before = render(m.get());
    m->setRightValue(127);
    QCOMPARE(m->rightValue(), 127.0);
    QCOMPARE(render(m.get()), before);
}

void TestMeters::drawingStretches()
{
    NewVumeter1 m;
    m.setLeftValue(127);
    const QImage img = render(&m, QSize(20, 270));  // half height, a fifth of the width
    QVERIFY(lit(img, 10, 213));                      // logical (50, 426)
    m.setLeftValue(0);
    QVERIFY(!lit(render(&m, QSize(20, 270)), 10, 213));
}

void TestMeters::repaintsOnlyWhatChanged()
{
    NewVumeter2 m;
    m.resize(40, 270);
    m.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    PaintWatch watch;
    m.installEventFilter(&watch);
    QCoreApplication::processEvents();
    watch.paints = 0;

    m.setText(QStringLiteral("ST1"));  // no repaint of its own
    QCoreApplication::processEvents();
    QCOMPARE(watch.paints, 0);

    m.setLeftValue(60);  // the next repaint shows the new caption as well
    QCoreApplication::processEvents();
    QCOMPARE(watch.paints, 1);
    QCOMPARE(watch.last.boundingRect(), m.rect());

    watch.paints = 0;
    m.setLeftValue(62);
    m.setRightValue(3);
    QCoreApplication::processEvents();
    QCOMPARE(watch.paints, 1);  // deferred: one paint for both
    // Only the bars' bands around the old and new edges, never the caption.
    const QRect all = watch.last.boundingRect();
    QVERIFY(all.bottom() < m.height() * 465 / 540);
    QVERIFY(all.height() < m.height() * 445 / 540);
    int leftBand = 0;
    for (const QRect &r : watch.last)
        if (r.left() < m.width() / 2)
            leftBand = qMax(leftBand, r.height());
    QVERIFY2(leftBand < m.height() / 4, qPrintable(QString::number(leftBand)));  // a small move: a small band

    watch.paints = 0;
    m.setLeftValue(62);  // unchanged values
    m.setRightValue(3.0);
    QCoreApplication::processEvents();
    QCOMPARE(watch.paints, 0);
    m.setLeftValue(500);
    QCoreApplication::processEvents();
    QCOMPARE(watch.paints, 1);
    m.setLeftValue(127);  // the same full bar after clamping
    QCoreApplication::processEvents();
    QCOMPARE(watch.paints, 1);

    watch.paints = 0;
    m.setColorHigh(Qt::magenta);  // a look change repaints everything
    QCoreApplication::processEvents();
    QCOMPARE(watch.paints, 1);
    QCOMPARE(watch.last.boundingRect(), m.rect());
}

// With an opaque backdrop the meter paints every pixel itself (the backdrop
// round its face), so a level change repaints the meter and not the widget
// it stands on; the drawn level is the same as without one.
void TestMeters::backdropKeepsLevelChangesToTheMeter()
{
    for (const char *cls : {"NewVumeter2", "Vumeter2"}) {
        QWidget parent;
        parent.resize(60, 300);
        std::unique_ptr<VumeterBase> plain(factoryOf(cls)());
        VumeterBase *m = factoryOf(cls)();
        m->setParent(&parent);
        m->setGeometry(10, 10, 40, 270);
        const QColor backdrop(60, 60, 60);
        m->setBackdrop(backdrop);
        QVERIFY(m->testAttribute(Qt::WA_OpaquePaintEvent));
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        PaintWatch parentWatch, meterWatch;
        parent.installEventFilter(&parentWatch);
        m->installEventFilter(&meterWatch);
        m->setLeftValue(90);
        QCoreApplication::processEvents();
        QCOMPARE(meterWatch.paints, 1);
        QCOMPARE(parentWatch.paints, 0);

        const QImage img = m->grab().toImage();
        QCOMPARE(img.pixelColor(0, 0), backdrop);
        plain->setLeftValue(90);
        const QImage ref = render(plain.get(), QSize(40, 270));
        // Lit and covered rows away from the level edge agree.
        const int x = 20;
        for (int y : {40, 80, 230, 250})
            QCOMPARE(lit(img, x, y), lit(ref, x, y));
        m->setBackdrop(QColor());
        QVERIFY(!m->testAttribute(Qt::WA_OpaquePaintEvent));
    }
}

QTEST_MAIN(TestMeters)
#include "tst_meters.moc"
