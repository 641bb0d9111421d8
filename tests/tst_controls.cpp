// The forms' control subclasses: wheel, double-click, step and hit behaviour,
// the list view's scroll bar, the delegate's look and the CS_Slider texts.

#include "cs_slider.h"
#include "dcheckbox.h"
#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dlistview.h"
#include "dslider.h"
#include "itemdelegate.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QStyleOptionSpinBox>
#include <QtTest>

namespace {
// A parent that notes every wheel event reaching it, to see propagation.
class WheelCatcher : public QWidget
{
public:
    // Counts the wheel events that arrive here; a nonzero count means a child passed its event up.
    int wheels = 0;

protected:
    void wheelEvent(QWheelEvent *e) override
    {
        ++wheels;
        // Accepting keeps a counted event from travelling on to further parents.
        e->accept();
    }
};

// Sends a vertical angle delta with no pixel delta at the widget's centre, delivered synchronously
// through sendEvent.
void sendWheel(QWidget *w, int deltaY)
{
    const QPointF pos(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent ev(pos, w->mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, deltaY), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &ev);
}

// The causing button is always the left button; held sets the buttons state, which matters for
// moves.
void sendMouse(QWidget *w, QEvent::Type type, const QPoint &pos, Qt::MouseButtons held = Qt::LeftButton)
{
    QMouseEvent ev(type, pos, w->mapToGlobal(pos), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}
}  // namespace

class TestControls : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void sliderWheelMovesOneUnit_data();
    void sliderWheelMovesOneUnit();
    void sliderWheelDoesNotReachParent();
    void sliderDoubleClick_data();
    void sliderDoubleClick();
    void sliderScalePainting();
    void sliderValueCap();

    void spinBoxStepCommits();
    void spinBoxEnterFlag_data();
    void spinBoxEnterFlag();
    void wheelChangesNothing();

    void checkBoxWholeAreaToggles();

    void listViewScrollBars();
    void listViewMirrorBar();
    void itemDelegateLook();

    void csSliderText_data();
    void csSliderText();
    void csSliderGrabDoesNotJump();
};

void TestControls::initTestCase()
{
    // Pixel checks below assume one known style.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void TestControls::sliderWheelMovesOneUnit_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("expected");
    QTest::newRow("up") << 100 << 120 << 101;
    QTest::newRow("down") << 100 << -120 << 99;
    // A 15-unit delta, an eighth of a normal 120 notch, still moves a whole unit.
    QTest::newRow("fine notch up") << 100 << 15 << 101;
    // A zero delta counts as a downward step.
    QTest::newRow("zero delta goes down") << 100 << 0 << 99;
    QTest::newRow("at maximum stays") << 250 << 120 << 250;
    QTest::newRow("at minimum stays") << 0 << -120 << 0;
}

void TestControls::sliderWheelMovesOneUnit()
{
    QFETCH(int, start);
    QFETCH(int, delta);
    QFETCH(int, expected);
    DSlider slider;
    slider.setRange(0, 250);
    // The wheel steps by one unit, so neither this single step of 10 nor the page step of 50
    // affects the results.
    slider.setSingleStep(10);  // not used by the wheel
    slider.setPageStep(50);
    // Inverted controls are set, yet the rows still expect a positive delta to raise the value.
    slider.setInvertedControls(true);
    slider.setValue(start);
    QSignalSpy changed(&slider, &QSlider::valueChanged);
    sendWheel(&slider, delta);
    QCOMPARE(slider.value(), expected);
    // valueChanged fires only when the value really moves, so the rows at the ends expect none.
    QCOMPARE(changed.count(), expected == start ? 0 : 1);
}

void TestControls::sliderWheelDoesNotReachParent()
{
    WheelCatcher parent;
    DSlider *slider = new DSlider(&parent);
    slider->setRange(0, 10);
    slider->setValue(10);
    // At the maximum the slider neither changes nor passes the event to the parent.
    sendWheel(slider, 120);  // at the end: no change, still no scrolling
    sendWheel(slider, -120);
    QCOMPARE(parent.wheels, 0);
    // Only the downward wheel changed the value, from 10 to 9.
    QCOMPARE(slider->value(), 9);
}

void TestControls::sliderDoubleClick_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("expected");
    // A double-click sets 120 on the 0..250 fader range.
    QTest::newRow("fader") << 0 << 250 << 120;
    // The 120 target is clamped into the range: 0..100 gives 100 and 130..200 gives 130.
    QTest::newRow("range ends below") << 0 << 100 << 100;
    QTest::newRow("range starts above") << 130 << 200 << 130;
}

void TestControls::sliderDoubleClick()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, expected);
    DSlider slider;
    slider.resize(30, 200);
    slider.setRange(min, max);
    // The start values 10, 50 and 165 differ from each row's result, so exactly one valueChanged
    // is expected.
    slider.setValue(max == 250 ? 10 : (min + max) / 2);
    QSignalSpy changed(&slider, &QSlider::valueChanged);
    sendMouse(&slider, QEvent::MouseButtonDblClick, QPoint(15, 100));
    QCOMPARE(slider.value(), expected);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toInt(), expected);
}

void TestControls::sliderScalePainting()
{
    auto setUp = [](QSlider &s) {
        s.resize(60, 240);
        s.setRange(0, 250);
        s.setValue(250);  // handle at the top, away from the checked lines
    };
    QSlider plain;
    DSlider own;
    setUp(plain);
    setUp(own);
    // Without ticks, DSlider paints exactly like a plain QSlider of the same size and value.
    QCOMPARE(own.grab().toImage(), plain.grab().toImage());

    own.setTickPosition(QSlider::TicksBothSides);
    const QImage img = own.grab().toImage();
    // Tick lines leave 20 px top and bottom, so the 200 px between them splits into 8 major steps
    // of 25 px.
    const float major = (240 - 40) / 8.0f;
    // The last major line is at 20 + 200 = 220.
    const int lastMajor = int(20 + 8 * major);
    // The minor line is at 20 + 100 + 12.5 = 132.5, truncated to 132.
    const int minorY = int(20 + 4 * major + 2 * major / 4);
    // Major lines are grey 150 and minor lines grey 100, at both outer edges x 1 and x 58.
    QCOMPARE(QColor(img.pixel(1, lastMajor)), QColor(150, 150, 150));
    QCOMPARE(QColor(img.pixel(58, lastMajor)), QColor(150, 150, 150));
    QCOMPARE(QColor(img.pixel(1, minorY)), QColor(100, 100, 100));
    QCOMPARE(QColor(img.pixel(58, minorY)), QColor(100, 100, 100));
    // Minor lines leave the groove free.
    QVERIFY(QColor(img.pixel(30, minorY)) != QColor(100, 100, 100));
}

void TestControls::sliderValueCap()
{
    DSlider slider;
    slider.setRange(0, 250);
    // A cap of -1 means no cap has been set.
    QCOMPARE(slider.valueCap(), -1);
    slider.setValue(200);
    // Setting a cap below the current value pulls 200 down to 150.
    slider.setValueCap(150);
    QCOMPARE(slider.value(), 150);
}

void TestControls::spinBoxStepCommits()
{
    DDoubleSpinBox box;
    box.setRange(0.3, 15.0);
    box.setDecimals(1);
    box.setSingleStep(0.1);
    box.setValue(1.0);
    box.resize(100, 30);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QStringList order;
    // Both signals are logged in arrival order so the test can check that valueChanged comes
    // before editingFinished.
    connect(&box, qOverload<double>(&QDoubleSpinBox::valueChanged), [&] { order << "value"; });
    connect(&box, &QDoubleSpinBox::editingFinished, [&] { order << "finished"; });

    // The up button's rectangle is asked of the style, with the Fusion style set in initTestCase,
    // so the click lands on the arrow.
    QStyleOptionSpinBox opt;
    opt.initFrom(&box);
    opt.subControls = QStyle::SC_SpinBoxUp;
    opt.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    opt.frame = true;
    const QRect up = box.style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxUp, &box);
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, up.center());
    // One step of 0.1 takes 1.0 to 1.1.
    QCOMPARE(box.value(), 1.1);
    QCOMPARE(order, QStringList({"value", "finished"}));

    order.clear();
    // The arrow key steps down and commits the same way the button does.
    QTest::keyClick(&box, Qt::Key_Down);
    QCOMPARE(box.value(), 1.0);
    QCOMPARE(order, QStringList({"value", "finished"}));
    // Stepping never sets the enter flag.
    QVERIFY(!box.isEnterPressed());
}

void TestControls::spinBoxEnterFlag_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("flag");
    // Return and Enter set the flag; a digit or Escape clears it.
    QTest::newRow("return") << int(Qt::Key_Return) << true;
    QTest::newRow("enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("digit") << int(Qt::Key_3) << false;
    QTest::newRow("escape") << int(Qt::Key_Escape) << false;
}

void TestControls::spinBoxEnterFlag()
{
    QFETCH(int, key);
    QFETCH(bool, flag);
    DDoubleSpinBox box;
    box.setRange(0.3, 15.0);
    QVERIFY(!box.isEnterPressed());
    // After this press every row starts from true, so the false rows show that a key press clears
    // the flag.
    QTest::keyClick(&box, Qt::Key_Return);  // a known state first
    QVERIFY(box.isEnterPressed());
    QTest::keyClick(&box, Qt::Key(key));
    QCOMPARE(box.isEnterPressed(), flag);
    // The flag holds until the next key press; a step does not touch it.
    box.stepBy(1);
    QCOMPARE(box.isEnterPressed(), flag);
}

void TestControls::wheelChangesNothing()
{
    WheelCatcher parent;
    DDoubleSpinBox *box = new DDoubleSpinBox(&parent);
    box->setRange(0.3, 15.0);
    box->setValue(2.0);
    DComboBox *combo = new DComboBox(&parent);
    combo->addItems({"Bypass", "Bworth-12dB", "Bessel-12dB"});
    combo->setCurrentIndex(1);
    QSignalSpy boxChanged(box, &QDoubleSpinBox::editingFinished);
    QSignalSpy comboChanged(combo, qOverload<int>(&QComboBox::currentIndexChanged));
    // The three deltas cover up, down and zero.
    for (int delta : {120, -120, 0}) {
        sendWheel(box, delta);
        sendWheel(combo, delta);
    }
    QCOMPARE(box->value(), 2.0);
    QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(boxChanged.count(), 0);
    QCOMPARE(comboChanged.count(), 0);
    // Both widgets swallow the wheel: nothing changes, nothing is emitted and the parent counts
    // none.
    QCOMPARE(parent.wheels, 0);
}

void TestControls::checkBoxWholeAreaToggles()
{
    DCheckBox box;
    box.setText(QStringLiteral("On"));
    box.resize(400, 30);
    QCheckBox plain;
    plain.setText(QStringLiteral("On"));
    plain.resize(400, 30);
    // x 390 lies far right of the indicator and the short caption.
    const QPoint farRight(390, 15);
    QTest::mouseClick(&plain, Qt::LeftButton, Qt::NoModifier, farRight);
    QVERIFY(!plain.isChecked());  // the plain box only reacts on its indicator and text
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, farRight);
    QVERIFY(box.isChecked());
    // Even the bottom-right pixel of the 400 by 30 widget toggles it back off.
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(399, 29));
    QVERIFY(!box.isChecked());
}

void TestControls::listViewScrollBars()
{
    QWidget page;
    DListView *view = new DListView(&page);
    // The vertical bar appears as needed, while the horizontal one is always off.
    QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The bar's style sheet is exactly the class's ScrollBarStyle text.
    QCOMPARE(view->verticalScrollBar()->styleSheet(), QString::fromLatin1(DListView::ScrollBarStyle));
    QVERIFY(view->verticalScrollBar()->styleSheet().contains("url(:/new/prefix1/image/up.png)"));
    // The images the style names are compiled in.
    QVERIFY(!QImage(QStringLiteral(":/new/prefix1/image/up.png")).isNull());
    QVERIFY(!QImage(QStringLiteral(":/new/prefix1/image/down.png")).isNull());

    // As a combo box's pop-up list with the delegate, as the pages use it.
    DComboBox combo(&page);
    // As a combo box's pop-up, the view is installed with setView and stays the combo's view after
    // items are added.
    DListView *popup = new DListView(&page);
    combo.setView(popup);
    combo.setItemDelegate(new ItemDelegate(&page));
    combo.addItems({"a", "b"});
    QCOMPARE(combo.view(), popup);
}

void TestControls::listViewMirrorBar()
{
    QStandardItemModel model;
    for (int i = 0; i < 100; ++i)
        model.appendRow(new QStandardItem(QString::number(i)));
    DListView view;
    view.setModel(&model);
    view.resize(80, 60);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // QTRY_VERIFY waits because the range is set only after layout.
    QTRY_VERIFY(view.verticalScrollBar()->maximum() > 30);
    QScrollBar *mirror = view.mirrorScrollBar();
    QVERIFY(mirror->isHidden());
    view.ScrollBarValueChanged(30);  // hidden mirror: ignored
    QCOMPARE(view.verticalScrollBar()->value(), 0);

    // A nonzero range shows the mirror with that maximum and the real bar's page step.
    view.rangeChanged(0, 40);
    QVERIFY(!mirror->isHidden());
    QCOMPARE(mirror->maximum(), 40);
    QCOMPARE(mirror->pageStep(), view.verticalScrollBar()->pageStep());
    // Once shown, the mirror's value drives the real bar.
    view.ScrollBarValueChanged(30);
    QCOMPARE(view.verticalScrollBar()->value(), 30);

    // A zero range hides the mirror again.
    view.rangeChanged(0, 0);
    QVERIFY(mirror->isHidden());
}

void TestControls::itemDelegateLook()
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("x")));
    ItemDelegate delegate;
    auto paintItem = [&](QStyle::State extra) {
        QStyleOptionViewItem opt;
        opt.rect = QRect(0, 0, 120, 24);
        // The item is painted as selected and active with a blue highlight, so the check can see
        // whether that blue is used.
        opt.state = QStyle::State_Enabled | QStyle::State_Selected | QStyle::State_Active | extra;
        opt.palette = QApplication::palette();
        opt.palette.setBrush(QPalette::Highlight, Qt::blue);
        QImage img(opt.rect.size(), QImage::Format_ARGB32);
        // A white background, so the grey below follows from the blend.
        img.fill(Qt::white);
        QPainter p(&img);
        delegate.paint(&p, opt, model.index(0, 0));
        return img;
    };
    const QImage focused = paintItem(QStyle::State_HasFocus);
    // No focus frame: a focused item looks like an unfocused one.
    QCOMPARE(focused, paintItem(QStyle::State_None));
    // The highlight is rgba(0,0,0,90) over the background, whatever the caller's.
    const QColor highlight = focused.pixelColor(0, 12);
    QVERIFY2(qAbs(highlight.red() - 165) <= 1 && highlight.red() == highlight.green()
                 && highlight.green() == highlight.blue(),
             qPrintable(highlight.name()));
}

void TestControls::csSliderText_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    // Maximum 250 is the fader scale: 0 is minus infinity and 190 is unity, shown as 0dB.
    QTest::newRow("fader off") << 250 << 0 << QStringLiteral("-∞");
    QTest::newRow("fader 1") << 250 << 1 << "-118.0";
    // Below 35 each step is 2 dB: 1 gives -50 - 34 * 2 = -118.0.
    QTest::newRow("fader 34") << 250 << 34 << "-52.0";
    QTest::newRow("fader 35") << 250 << 35 << "-50.0";
    // From 35 to 134 each step is 0.4 dB: 134 gives -50 + 99 * 0.4 = -10.4.
    QTest::newRow("fader 134") << 250 << 134 << "-10.4";
    QTest::newRow("fader 135") << 250 << 135 << "-10.0";
    // From 135 to 159 each step is 0.2 dB: 159 gives -10 + 24 * 0.2 = -5.2.
    QTest::newRow("fader 159") << 250 << 159 << "-5.2";
    QTest::newRow("fader 160") << 250 << 160 << "-5.0";
    // From 160 to 190, 5 dB spread over 30 steps, and 189 gives -0.2 after rounding.
    QTest::newRow("fader 189") << 250 << 189 << "-0.2";
    QTest::newRow("fader unity") << 250 << 190 << "0dB";
    QTest::newRow("fader 191") << 250 << 191 << "+0.2";
    // Above unity each step is 0.2 dB up to 215, and 214 gives +4.8; from 215 to 250 the 35 steps
    // cover the last 5 dB.
    QTest::newRow("fader 214") << 250 << 214 << "+4.8";
    QTest::newRow("fader 215") << 250 << 215 << "+5.0";
    QTest::newRow("fader top") << 250 << 250 << "+10.0";
    // Maximum 240 is the gain scale: (value - 120) / 10 dB, so 0 gives -12.0 and 121 gives +0.1.
    QTest::newRow("gain bottom") << 240 << 0 << "-12.0";
    QTest::newRow("gain 119") << 240 << 119 << "-0.1";
    QTest::newRow("gain unity") << 240 << 120 << "0.0";
    QTest::newRow("gain 121") << 240 << 121 << "+0.1";
    QTest::newRow("gain top") << 240 << 240 << "+12.0";
    // Any other maximum gives an empty text.
    QTest::newRow("other scale") << 100 << 50 << "";
}

void TestControls::csSliderText()
{
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(QString, text);
    // The static text and the text set on a live slider must agree for every row.
    QCOMPARE(CS_Slider::valueText(value, maximum), text);
    CS_Slider slider;
    slider.setMinimum(0);
    slider.setMaximum(maximum);
    slider.setValueWithText(value);
    QCOMPARE(slider.value(), value);
    QCOMPARE(slider.handleText(), text);
}

void TestControls::csSliderGrabDoesNotJump()
{
    CS_Slider slider;
    slider.setMinimum(0);
    slider.setMaximum(250);
    // The 300 px height leaves room far from the mid-range handle at value 125.
    slider.resize(40, 300);
    slider.setValueWithText(125);
    QSignalSpy released(&slider, &QSlider::sliderReleased);

    // A press far from the handle does not move it.
    sendMouse(&slider, QEvent::MouseButtonPress, QPoint(20, 5));
    QCOMPARE(slider.value(), 125);
    QCOMPARE(released.count(), 1);
    // The handle keeps its offset to the pointer: back at the press point it
    // is where it was, 50 pixels up it is higher.
    sendMouse(&slider, QEvent::MouseMove, QPoint(20, 5));
    QVERIFY(qAbs(slider.value() - 125) <= 1);
    // The pointer ends 50 px above the press point, so the handle moves up and the value rises.
    sendMouse(&slider, QEvent::MouseMove, QPoint(20, -45));
    QVERIFY(slider.value() > 140);
    // Far below the groove the value clamps to 0 and the text to minus infinity; far above it
    // clamps to 250 and +10.0.
    sendMouse(&slider, QEvent::MouseMove, QPoint(20, 2000));
    QCOMPARE(slider.value(), 0);
    QCOMPARE(slider.handleText(), QStringLiteral("-∞"));
    sendMouse(&slider, QEvent::MouseMove, QPoint(20, -2000));
    QCOMPARE(slider.value(), 250);
    QCOMPARE(slider.handleText(), QStringLiteral("+10.0"));
}

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
