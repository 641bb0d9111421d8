// The expander units' digital input page: its form, showing the unit's
// digital record, every edit's store word and exact message, the chart link,
// and that nothing touches a record before the page has been shown.

#include "tst_inputview_common.h"

#include "SlaveFile/slaveA_digitalview.h"
#include "SlaveFile/slaveB_digitalview.h"
#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "inputsheets.h"
// The form header is included through this macro name; it supplies the Ui_SlaveDigitalView type
// that Fixture reaches through page->form().
#define SLAVEDIGITALVIEW_FORM_HEADER "ui_slavedigitalview.h"
#include SLAVEDIGITALVIEW_FORM_HEADER

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>

#include <functional>
#include <memory>

using InputViewTest::bytes;
using InputViewTest::payloadOf;
using InputViewTest::u;

namespace {
// Item number of the digital channel: it indexes channel[] in each unit table and in channelTable,
// and appears as the byte 0x10 (16) in every expected frame below.
constexpr int Digital = 16;

// Units are counted from 1, so unit 1 reads unitTables[0] and unit 2 reads unitTables[1].
ChannelRecord &unitRecord(int unit) { return unitTables[unit - 1].channel[Digital]; }

// A digital record nobody would mistake for the defaults.
void fillUnitRecord(int unit)
{
    // The values feed the expectations further down. Band 3's gain 120, Q 30 and frequency 1000
    // become the frame bytes 120, 30 and 0x03 0xE8 (0x03E8 = 1000). EqOn 0 and CompOn 127 show the
    // EQ off and the limiter on.
    ChannelRecord &r = unitRecord(unit);
    r[ChannelWord::LowCutFreq] = 100;
    r[ChannelWord::HighCutFreq] = 12000;
    r[ChannelWord::LowCutType] = 2;
    r[ChannelWord::HighCutType] = 4;
    r[ChannelWord::EqOn] = 0;
    // Gain words are indexes on the 0..240 fader, and the tests read 120 as 0.0 dB in 0.1 dB
    // steps. So 100 shows as "-2.0" and 117 stands for -0.3 dB.
    const int gains[5] = {100, 110, 120, 130, 140};
    // Q words hold tenths, so 30 shows as 3.0 in the Q spin box.
    const int qs[5] = {10, 20, 30, 40, 50};
    const int freqs[5] = {60, 250, 1000, 4000, 10000};
    for (int b = 0; b < 5; ++b) {
        r[ChannelWord::EqGain + b] = gains[b];
        r[ChannelWord::EqQ + b] = qs[b];
        r[ChannelWord::EqFreq + b] = freqs[b];
    }
    // Shape 0 is the peak and 127 the shelf, so band 1 starts as a peak and band 5 as a high
    // shelf.
    r[ChannelWord::Band1Shape] = 0;
    r[ChannelWord::Band5Shape] = 127;
    // After a load these limiter words read "+10.0dB" (threshold 60), "100.00 : 1" (ratio word
    // 99), "3ms" (attack 1) and "15ms" (release 1).
    r[ChannelWord::CompThreshold] = 60;
    r[ChannelWord::CompRatio] = 99;
    r[ChannelWord::CompAttack] = 1;
    r[ChannelWord::CompRelease] = 1;
    r[ChannelWord::CompOn] = 127;
    // Odd outputs get 1, not 127, to check that any non-zero word counts as on. OUT8 (n = 7)
    // starts on and OUT3 (n = 2) starts off.
    for (int n = 0; n < 8; ++n)
        r[ChannelWord::OutSwitch + n] = (n % 2) ? 1 : 0;  // any non-zero value is on
}

// Builds one page over its own chart inside a plain host widget and records every
// CommunicationWrite frame the page emits. The members are declared in the order they must be
// built: chart and page need host, and the recording services stay installed through scope for the
// fixture's whole life.
struct Fixture {
    QWidget host;
    Chartview *chart;
    SlaveDigitalViewBase *page;
    Ui_SlaveDigitalView *ui;
    // The spy is created after the page, so nothing emitted during construction is recorded.
    std::unique_ptr<QSignalSpy> frames;
    RecordingUiServices services;
    ScopedUiServices scope{&services};

    // Unit 1 gets the A page and any other value the B page; both are then driven only through the
    // SlaveDigitalViewBase interface.
    explicit Fixture(int unit) : chart(new Chartview(&host))
    {
        if (unit == 1)
            page = new SlaveADigitalView(chart, &host);
        else
            page = new SlaveBDigitalView(chart, &host);
        ui = page->form();
        frames.reset(new QSignalSpy(page, SIGNAL(CommunicationWrite(QByteArray, QByteArray))));
        auto *layout = new QVBoxLayout(&host);
        layout->addWidget(chart);
        layout->addWidget(page);
        chart->setMinimumHeight(150);
        host.resize(1200, 600);
        // unitMode is global and tells pages which side the window shows. Setting it to this unit
        // lets the page edit; unitModeGuard changes it afterwards to check that edits are refused.
        unitMode = unit;
    }
    // Loads the digital item, then drops any frames the load emitted, so each test counts only
    // what its own edit sends.
    void show()
    {
        page->ShowDigital(Digital);
        // Without this clear, a load that reported values would be counted against the edit's
        // expected payload list.
        frames->clear();
    }
    // Reduces each recorded frame, taken from the spy's second signal argument, to its payload, so
    // the tests compare only the message bytes.
    QList<QByteArray> payloads() const
    {
        QList<QByteArray> list;
        for (const QList<QVariant> &args : *frames)
            list << payloadOf(args.at(1).toByteArray());
        return list;
    }
    template <typename T>
    T *get(const char *name) const
    {
        // Looks the control up by object name among the page's children; a name the form lacks
        // gives null.
        return page->findChild<T *>(QLatin1String(name));
    }
};

// Builds the expected payload: 0xE2 and the unit number, then the given values as bytes. For
// example, unit 2 with {EqBand, 0x10, 2, 150, 30, 0x03, 0xE8} gives band index 2 of item 16 at
// gain 150, Q 30 and 1000 Hz.
QByteArray unitPayload(int unit, std::initializer_list<int> values)
{
    return bytes({0xE2, unit}) + bytes(values);
}

// Returns the raw bytes of both unit tables followed by the console table. Comparing them whole
// catches a write to any record, not only to the shown one.
QByteArray tables()
{
    return QByteArray(reinterpret_cast<const char *>(unitTables), sizeof unitTables)
        + QByteArray(reinterpret_cast<const char *>(channelTable), sizeof channelTable);
}

// With a null button, QVERIFY records the failure and returns from this helper instead of
// dereferencing the pointer.
void click(QAbstractButton *b)
{
    QVERIFY(b);
    // click() emits clicked like a user press, so the page's click slots run.
    b->click();
}

using Edit = std::function<void(Fixture &)>;
// Holds the edit lambdas by row name, because a QTest data column carries the QString key rather
// than the function. edits_data fills the table and edits looks the key up. Both units register
// the same names, so the second insert replaces an equal lambda.
QHash<QString, Edit> &editTable()
{
    static QHash<QString, Edit> e;
    return e;
}
}  // namespace

class TestSlaveDigitalView : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function: a fresh K32 store, with both units' digital records filled
    // alike so each test starts from the same values.
    void init()
    {
        // The reset clears every table, so the console record keeps its reset values while both
        // unit records get the fill.
        StoreFixture::reset(Store::K32);
        fillUnitRecord(1);
        fillUnitRecord(2);
    }

    void formCensus();
    void nothingTouchedBeforeShown();
    void refusedShowKeepsDigitalItem();
    void showDigital_data();
    void showDigital();
    void edits_data();
    void edits();
    void unitModeGuard();
    void cutTypeOutsideRange();
    void chartLink_data();
    void chartLink();
    void typedRounding();
    void retranslate();
};

// Checks the built form before any load: the class and object names, that no control is missing,
// and the fixed ranges and starting values the page sets.
void TestSlaveDigitalView::formCensus()
{
    Fixture f(1);
    // The object name is shared by both variants, while the class name identifies the A variant.
    QCOMPARE(f.page->objectName(), QString("SlaveDigitalView"));
    QCOMPARE(QString(f.page->metaObject()->className()), QString("SlaveADigitalView"));
    // On failure, the message lists the names of the controls the page could not find.
    QVERIFY2(f.page->missingControls().isEmpty(), qPrintable(f.page->missingControls().join(' ')));
    QCOMPARE(f.page->maximumHeight(), 380);
    // Shape buttons on bands 1 and 5 only.
    for (int b = 1; b <= 5; ++b) {
        // The band frames are found by the names frame_EQ1 to frame_EQ5.
        QFrame *band = f.get<QFrame>(QByteArray("frame_EQ" + QByteArray::number(b)).constData());
        QVERIFY(band);
        QCOMPARE(band->findChildren<QToolButton *>().size(), (b == 1 || b == 5) ? 2 : 0);
    }
    QCOMPARE(f.ui->toolButton_ls1->text(), QString("LS"));
    QCOMPARE(f.ui->toolButton_ls5->text(), QString("HS"));
    QCOMPARE(f.ui->toolButton_pass5->text(), QString("P"));
    // The exact seven entry texts, in order; both cut combos must list them and start at index 0.
    const QStringList cuts = {"Bypass", "Bworth-12dB", "Bessel-12dB", "Lnkwtz-12dB", "Bwoth-24dB", "Bessel-24dB",
                              "Lnkwtz-24dB"};
    for (DComboBox *combo : {f.ui->comboBox_L, f.ui->comboBox_H}) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        QCOMPARE(items, cuts);
        QCOMPARE(combo->currentIndex(), 0);
    }
    // The limiter: four rows, attack steps 0 / 1, no knee buttons, no output gain.
    QCOMPARE(f.ui->horizontalSlider_Start_time->singleStep(), 0);
    // Attack steps are 0 for a single step and 1 for a page, and release pages by 10.
    QCOMPARE(f.ui->horizontalSlider_Start_time->pageStep(), 1);
    QCOMPARE(f.ui->horizontalSlider_release->pageStep(), 10);
    // The threshold slider ends at 56 and the ratio slider at 100; with attack and release they
    // make the four DSliders in frame_limiter.
    QCOMPARE(f.ui->horizontalSlider_Limiter->maximum(), 56);
    QCOMPARE(f.ui->horizontalSlider_ratio->maximum(), 100);
    QCOMPARE(f.ui->frame_limiter->findChildren<DSlider *>().size(), 4);
    // The knee buttons, the output gain and the AUX send must be absent rather than hidden, so
    // findChild returns null for them.
    QVERIFY(!f.get<QWidget>("toolButton_compType1"));
    QVERIFY(!f.get<QWidget>("horizontalSlider_CompGain"));
    QVERIFY(!f.ui->scrollAreaWidgetContents->findChild<QWidget *>("horizontalSlider_AUX1_VOL_SEND"));
    // Initial values before any item is shown.
    for (DSlider *s : {f.ui->horizontalSlider_DB1, f.ui->horizontalSlider_DB3, f.ui->horizontalSlider_DB5}) {
        // The gain faders start at 50 of 240 before any record is shown.
        QCOMPARE(s->value(), 50);
        QCOMPARE(s->maximum(), 240);
    }
    QCOMPARE(f.ui->doubleSpinBox_Q2->value(), 0.3);
    QCOMPARE(f.ui->doubleSpinBox_Q2->maximum(), 15.0);
    QCOMPARE(f.ui->lineEdit_EQ_DB1->maxLength(), 5);
    QVERIFY(f.ui->lineEdit_EQ_DB4->text().isEmpty());
    // Every readout label starts with the same placeholder text until a load writes real values.
    for (QLabel *l : {f.ui->label_LCut, f.ui->label_HCut, f.ui->label_Start_time, f.ui->label_release,
                      f.ui->label_Limiter, f.ui->label_ratio})
        QCOMPARE(l->text(), QString("100Hz"));
    // MP3_USB stays hidden on this page.
    QVERIFY(f.ui->MP3_USB->isHidden());
    for (int n = 0; n < 8; ++n)
        QCOMPARE(f.ui->sendButton(n)->text(), QStringLiteral("OUT%1").arg(n + 1));
}

// While shownItem is -1, no control, chart callback, container call or language change may send a
// frame or write to any table.
void TestSlaveDigitalView::nothingTouchedBeforeShown()
{
    Fixture f(1);
    f.host.show();
    // A snapshot of every table, compared byte for byte after all the pokes below.
    const QByteArray before = tables();
    QCOMPARE(f.page->shownItem(), -1);
    f.ui->horizontalSlider_DB2->setValue(200);
    f.ui->horizontalSlider_ratio->setValue(30);
    // Each of these would, on a loaded page, store a word and send a frame.
    f.ui->comboBox_L->setCurrentIndex(3);
    click(f.ui->toolButton_to_SUB1);
    click(f.ui->toolButton_eq_sw);
    click(f.ui->toolButton_ls5);
    GEQ_Param p;
    p.gainDb = 6;
    p.q = 2;
    p.bandAndFreq = GEQ_Param::pack(1, 800);
    // A chart drag on band index 1 at 800 Hz, +6 dB and Q 2, which would store and send once an
    // item is shown.
    f.page->OnCurveChanged(p);
    f.page->RefreshCutLabels();
    f.page->ReloadEqCurve();
    QEvent change(QEvent::LanguageChange);
    // A language change also runs without an item and must not reload anything or emit a frame.
    QApplication::sendEvent(f.page, &change);
    QCOMPARE(f.frames->count(), 0);
    QVERIFY(tables() == before);
    // A refused load before the first one loads nothing either.
    f.page->ShowDigital(17);
    // 17 is not the digital item, so the page stays without an item, and the fader move that
    // follows still stores and sends nothing.
    QCOMPARE(f.page->shownItem(), -1);
    f.ui->horizontalSlider_DB2->setValue(10);
    QCOMPARE(f.frames->count(), 0);
    QVERIFY(tables() == before);
}

// After item 16 is loaded, a request for item 17 leaves the page on item 16 and ready, so edits
// still reach unit 2's digital record.
void TestSlaveDigitalView::refusedShowKeepsDigitalItem()
{
    Fixture f(2);
    f.show();
    f.page->ShowDigital(17);
    QCOMPARE(f.page->shownItem(), Digital);
    // isReady stays true, so the refusal did not leave the page half loaded.
    QVERIFY(f.page->isReady());
    f.ui->horizontalSlider_DB3->setValue(150);
    QCOMPARE(unitRecord(2)[ChannelWord::EqGain + 2], 150);
    QCOMPARE(f.payloads().size(), 1);
    // Band index 2 at the new gain 150, with its filled Q 30 and frequency 1000 (0x03E8).
    QCOMPARE(f.payloads().last(), unitPayload(2, {ParamId::EqBand, 0x10, 2, 150, 30, 0x03, 0xE8}));
}

void TestSlaveDigitalView::showDigital_data()
{
    QTest::addColumn<int>("unit");
    QTest::newRow("A") << 1;
    QTest::newRow("B") << 2;
}

void TestSlaveDigitalView::showDigital()
{
    QFETCH(int, unit);
    // The other unit and the console hold other values: the page must not read them.
    StoreFixture::reset(Store::K32);
    // Only this unit's record is filled; the other unit and the console keep their reset values,
    // so a field read from either of them would show a different value.
    fillUnitRecord(unit);
    Fixture f(unit);
    f.host.show();
    // Waits until the window is on screen, so the load runs against shown widgets.
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    const QByteArray before = tables();
    // A load only reads: no frame, no changed table byte, and no chart band selected.
    f.page->ShowDigital(Digital);
    QCOMPARE(f.frames->count(), 0);
    QVERIFY(tables() == before);
    // selectedBand is static on Chartview, so -1 here means the load selected no handle anywhere.
    QCOMPARE(Chartview::selectedBand(), -1);

    // After a load the title carries the unit prefix; retranslate shows it drop on a language
    // change.
    QCOMPARE(f.ui->label_title->text(), u("（从机）数字通道"));
    // Band 1 peak, band 5 high shelf.
    QCOMPARE(f.ui->toolButton_pass1->styleSheet(), QLatin1String(InputSheet::ShapeOn));
    QCOMPARE(f.ui->toolButton_ls1->styleSheet(), QLatin1String(InputSheet::ShapeOff));
    QCOMPARE(f.ui->toolButton_ls5->styleSheet(), QLatin1String(InputSheet::ShapeOn));
    QCOMPARE(f.ui->toolButton_pass5->styleSheet(), QLatin1String(InputSheet::ShapeOff));
    // The chart gets the shapes, band frequencies and cut types straight from the record: band 3
    // at 1000 Hz, low cut type 2 and high cut type 4.
    const EqCurveParams curve = f.chart->params();
    QCOMPARE(curve.shape[0], 0);
    QCOMPARE(curve.shape[4], 127);
    QCOMPARE(curve.freq[2], 1000.0f);
    QCOMPARE(curve.lowCutType, 2);
    // The chart's cut types match the combos, with no translation between combo index and type.
    QCOMPARE(curve.highCutType, 4);
    // Sends: any non-zero word is on.
    for (int n = 0; n < 8; ++n)
        QCOMPARE(f.ui->sendButton(n)->styleSheet(),
                 QLatin1String(n % 2 ? InputSheet::RouteOn : InputSheet::RouteOff));
    // EQ off: "关" and the chart's bypass; limiter on.
    QCOMPARE(f.ui->toolButton_eq_sw->text(), u("关"));
    // EqOn 0 also bypasses the chart, not only the switch label.
    QVERIFY(f.chart->isBypassed());
    QCOMPARE(f.ui->toolButton_comp_sw->text(), u("开"));
    // The expected readouts for attack 1, release 1, threshold 60 and ratio 99 from
    // fillUnitRecord.
    QCOMPARE(f.ui->label_Start_time->text(), QString("3ms"));
    QCOMPARE(f.ui->label_release->text(), QString("15ms"));
    // The ratio slider shows the raw word 99, while its label reads "100.00 : 1".
    QCOMPARE(f.ui->label_Limiter->text(), QString("+10.0dB"));
    QCOMPARE(f.ui->label_ratio->text(), QString("100.00 : 1"));
    QCOMPARE(f.ui->horizontalSlider_ratio->value(), 99);
    // Gain 100 reads -2.0 dB, and Q word 30 reads 3.0.
    QCOMPARE(f.ui->lineEdit_EQ_DB1->text(), QString("-2.0"));
    QCOMPARE(f.ui->lineEdit_EQ_Freq5->text(), QString("10000"));
    QCOMPARE(f.ui->doubleSpinBox_Q3->value(), 3.0);
    QCOMPARE(f.ui->horizontalSlider_DB4->value(), 130);
    // The cut frequencies show as plain Hz, and high cut type 4 selects combo index 4.
    QCOMPARE(f.ui->label_LCut->text(), QString("100Hz"));
    QCOMPARE(f.ui->label_HCut->text(), QString("12000Hz"));
    QCOMPARE(f.ui->comboBox_H->currentIndex(), 4);

    // A picture is saved only when VANTREL_SHOT_DIR is set and not empty.
    const QString dir = qEnvironmentVariable("VANTREL_SHOT_DIR");
    if (!dir.isEmpty())
        f.host.grab().save(QDir(dir).filePath(QStringLiteral("slavedigitalview_%1.png").arg(unit)));
}

// Each row registers its lambda in editTable under its name. It lists the unit, the record word
// the edit must change, the value stored, and every payload expected, in order.
void TestSlaveDigitalView::edits_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QList<QByteArray>>("payloads");
    auto row = [](int unit, const char *name, Edit e, int word, int stored, QList<QByteArray> p) {
        const QString key = QString::fromLatin1(name);
        editTable().insert(key, e);
        // Row names get an A or B prefix, so both units' rows are distinct while sharing one table
        // key.
        QTest::addRow("%s %s", unit == 1 ? "A" : "B", name) << unit << key << word << stored << p;
    };
    for (int unit : {1, 2}) {
        // P builds the expected payload for the row's unit.
        auto P = [unit](std::initializer_list<int> v) { return unitPayload(unit, v); };
        // Fader 0 is the bottom of the range; band 2 keeps its Q 20 and frequency 250 (0x00FA).
        row(unit, "band 2 fader", [](Fixture &f) { f.ui->horizontalSlider_DB2->setValue(0); }, ChannelWord::EqGain + 1,
            0, {P({ParamId::EqBand, 0x10, 1, 0, 20, 0x00, 0xFA})});
        // Typed 15 dB is above the 0..240 index range and stores 240; band 4's frequency 4000 is
        // 0x0FA0.
        row(unit, "band 4 typed gain", [](Fixture &f) {
                f.ui->lineEdit_EQ_DB4->setText("15");
                emit f.ui->lineEdit_EQ_DB4->editingFinished();
            }, ChannelWord::EqGain + 3, 240,
            // The moved fader sends the same band once more.
            {P({ParamId::EqBand, 0x10, 3, 240, 40, 0x0F, 0xA0}), P({ParamId::EqBand, 0x10, 3, 240, 40, 0x0F, 0xA0})});
        // 50000 Hz is above the band limit and is stored as 20000 (0x4E20); band 1's gain 100 and
        // Q 10 go unchanged in the frame.
        row(unit, "band 1 typed freq", [](Fixture &f) {
                f.ui->lineEdit_EQ_Freq1->setText("50000");
                emit f.ui->lineEdit_EQ_Freq1->editingFinished();
            }, ChannelWord::EqFreq, 20000, {P({ParamId::EqBand, 0x10, 0, 100, 10, 0x4E, 0x20})});
        // 0.7 is stored as 7 tenths, sent with band 5's gain 140 and 10000 Hz (0x2710).
        row(unit, "band 5 Q", [](Fixture &f) {
                f.ui->doubleSpinBox_Q5->setValue(0.7);
                emit f.ui->doubleSpinBox_Q5->editingFinished();
            }, ChannelWord::EqQ + 4, 7, {P({ParamId::EqBand, 0x10, 4, 140, 7, 0x27, 0x10})});
        // Index 6 is the last combo entry; the word and the frame take the index as the type.
        row(unit, "low-cut type", [](Fixture &f) { f.ui->comboBox_L->setCurrentIndex(6); }, ChannelWord::LowCutType,
            6, {P({ParamId::LowCutType, 0x10, 6})});
        row(unit, "high-cut type", [](Fixture &f) { f.ui->comboBox_H->setCurrentIndex(1); }, ChannelWord::HighCutType,
            1, {P({ParamId::HighCutType, 0x10, 1})});
        // Slider position 500 is not the frequency: it stores 632 Hz, sent high byte first as 0x02
        // 0x78.
        row(unit, "low-cut slider", [](Fixture &f) { f.ui->horizontalSlider_LCut->setValue(500); },
            ChannelWord::LowCutFreq, 632, {P({ParamId::LowCutFreq, 0x10, 0x02, 0x78})});
        // The fill has EqOn 0, so one click turns the EQ on with 127.
        row(unit, "EQ switch", [](Fixture &f) { click(f.ui->toolButton_eq_sw); }, ChannelWord::EqOn, 127,
            {P({ParamId::EqOn, 0x10, 127})});
        // The fill has CompOn 127, so one click sends the limiter switch off with 0.
        row(unit, "limiter switch", [](Fixture &f) { click(f.ui->toolButton_comp_sw); }, ChannelWord::CompOn, 0,
            {P({ParamId::DynamicsOn, 0x10, 0})});
        // The ratio frame carries the whole limiter: threshold 60, the new ratio 100, attack 1 and
        // release 1, then two zero bytes.
        row(unit, "ratio", [](Fixture &f) { f.ui->horizontalSlider_ratio->setValue(100); }, ChannelWord::CompRatio,
            100, {P({ParamId::Dynamics, 0x10, 60, 100, 1, 1, 0, 0})});
        // Clears band 5's shape first, because the fill already holds 127 there and the click must
        // change it.
        row(unit, "HS", [](Fixture &f) {
                unitRecord(f.page->unit())[ChannelWord::Band5Shape] = 0;
                click(f.ui->toolButton_ls5);
            }, ChannelWord::Band5Shape, 127, {P({ParamId::BandShape, 0x10, 1, 127})});
        // With the shape already at 127, the click sends 127 again instead of switching back to 0.
        row(unit, "HS again sets, not toggles", [](Fixture &f) { click(f.ui->toolButton_ls5); },
            ChannelWord::Band5Shape, 127, {P({ParamId::BandShape, 0x10, 1, 127})});
        // Band 1 starts as a peak; the LS click sets side 0 to 127.
        row(unit, "LS", [](Fixture &f) { click(f.ui->toolButton_ls1); }, ChannelWord::Band1Shape, 127,
            {P({ParamId::BandShape, 0x10, 0, 127})});
        // The P button puts band 5 back to the peak shape, 0, on side 1.
        row(unit, "P band 5", [](Fixture &f) { click(f.ui->toolButton_pass5); }, ChannelWord::Band5Shape, 0,
            {P({ParamId::BandShape, 0x10, 1, 0})});
        // OUT3 starts at 0 (n is even), so the first click sends 127 and the second sends 0,
        // leaving the word at 0.
        row(unit, "OUT3 twice", [](Fixture &f) {
                click(f.ui->sendButton(2));
                click(f.ui->sendButton(2));
            }, ChannelWord::OutSwitch + 2, 0,
            {P({ParamId::OutAssign, 0x10, 2, 127}), P({ParamId::OutAssign, 0x10, 2, 0})});
        // OUT8 starts at 1, which counts as on, so one click turns it off with 0.
        row(unit, "OUT8 off", [](Fixture &f) { click(f.ui->sendButton(7)); }, ChannelWord::OutSwitch + 7, 0,
            {P({ParamId::OutAssign, 0x10, 7, 0})});
    }
}

// Runs the row's edit on a shown page. It checks the single word, the exact payload list, and that
// neither the other unit's nor the console's digital record changed.
void TestSlaveDigitalView::edits()
{
    QFETCH(int, unit);
    QFETCH(QString, edit);
    QFETCH(int, word);
    QFETCH(int, stored);
    QFETCH(QList<QByteArray>, payloads);
    Fixture f(unit);
    f.host.show();
    f.show();
    // unitTables[2 - unit] is the other unit: index 1 for unit 1 and index 0 for unit 2.
    const ChannelRecord other = unitTables[2 - unit].channel[Digital];
    const ChannelRecord console = channelTable[Digital];
    // Looks up the row's lambda by its key and runs it on this fixture.
    editTable().value(edit)(f);
    QCOMPARE(unitRecord(unit)[word], stored);
    QCOMPARE(f.payloads(), payloads);
    // The whole record is compared with memcmp, so a change to any word of it fails.
    QVERIFY(memcmp(&other, &unitTables[2 - unit].channel[Digital], sizeof other) == 0);
    QVERIFY(memcmp(&console, &channelTable[Digital], sizeof console) == 0);
}

void TestSlaveDigitalView::unitModeGuard()
{
    // Unit A's page while the console or unit B is addressed sends nothing,
    // and a switch does not keep a value the console was never told.
    for (int mode : {0, 2}) {
        // init is called by hand because the framework runs it once per test function, not once
        // per loop pass.
        init();
        Fixture f(1);
        f.show();
        // The mode changes after the load, so only the check made at edit time can stop the
        // frames.
        unitMode = mode;
        click(f.ui->sendButton(0));
        f.ui->horizontalSlider_DB1->setValue(10);
        QCOMPARE(f.frames->count(), 0);
        // The send switch neither stores a value nor shows as on, because nothing was sent.
        QCOMPARE(unitRecord(1)[ChannelWord::OutSwitch], 0);
        QCOMPARE(f.ui->sendButton(0)->styleSheet(), QLatin1String(InputSheet::RouteOff));
    }
}

void TestSlaveDigitalView::cutTypeOutsideRange()
{
    // Both cut types lie outside the combo's seven entries, and the record must keep them as
    // written.
    unitRecord(1)[ChannelWord::LowCutType] = 7;
    unitRecord(1)[ChannelWord::HighCutType] = -3;
    Fixture f(1);
    f.show();
    // A four-section type is drawn with no combo entry; -3 shows as Bypass.
    QCOMPARE(f.ui->comboBox_L->currentIndex(), -1);
    QCOMPARE(f.ui->comboBox_H->currentIndex(), int(CutBypass));
    QCOMPARE(f.chart->params().lowCutType, int(CutFourSectionA));
    QCOMPARE(f.chart->params().highCutType, int(CutBypass));
    // Loading does not clamp or rewrite the stored values, and it sends no frame.
    QCOMPARE(unitRecord(1)[ChannelWord::LowCutType], 7);
    QCOMPARE(unitRecord(1)[ChannelWord::HighCutType], -3);
    QCOMPARE(f.frames->count(), 0);
}

// element is the chart's band index 0..4 or a cut handle. count is how many identical frames the
// drag must send: three for a band and one for a handle.
void TestSlaveDigitalView::chartLink_data()
{
    QTest::addColumn<int>("element");
    QTest::addColumn<int>("hz");
    QTest::addColumn<float>("gainDb");
    QTest::addColumn<float>("q");
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("count");
    const int G = ChannelWord::EqGain, Q = ChannelWord::EqQ;
    // +3 dB stores 150 (120 + 30 tenths), Q 2.0 stores 20, and 800 Hz is 0x03 0x20.
    QTest::newRow("band 3 drag") << 2 << 800 << 3.0f << 2.0f << G + 2 << 150
                                 << unitPayload(1, {ParamId::EqBand, 0x10, 2, 150, 20, 0x03, 0x20}) << 3;
    // 40 dB clamps to 240 and -40 dB to 0, while the frequency still moves to 800 Hz.
    QTest::newRow("gain above range clamped") << 0 << 800 << 40.0f << 1.0f << G << 240
                                              << unitPayload(1, {ParamId::EqBand, 0x10, 0, 240, 10, 0x03, 0x20}) << 3;
    QTest::newRow("gain below range clamped") << 4 << 800 << -40.0f << 1.0f << G + 4 << 0
                                              << unitPayload(1, {ParamId::EqBand, 0x10, 4, 0, 10, 0x03, 0x20}) << 3;
    // 0 dB maps to the middle index 120, and Q 0.7 to 7.
    QTest::newRow("chart Q 0.7 stores 7") << 1 << 800 << 0.0f << 0.7f << Q + 1 << 7
                                          << unitPayload(1, {ParamId::EqBand, 0x10, 1, 120, 7, 0x03, 0x20}) << 3;
    // The handles store the frequency directly: 90 Hz as 0x00 90 and 15000 Hz as 0x3A 0x98.
    QTest::newRow("high-pass handle") << int(EqLowCutHandle) << 90 << 0.0f << 0.0f << int(ChannelWord::LowCutFreq)
                                      << 90 << unitPayload(1, {ParamId::LowCutFreq, 0x10, 0x00, 90}) << 1;
    QTest::newRow("low-pass handle") << int(EqHighCutHandle) << 15000 << 0.0f << 0.0f
                                     << int(ChannelWord::HighCutFreq) << 15000
                                     << unitPayload(1, {ParamId::HighCutFreq, 0x10, 0x3A, 0x98}) << 1;
}

void TestSlaveDigitalView::chartLink()
{
    QFETCH(int, element);
    QFETCH(int, hz);
    QFETCH(float, gainDb);
    QFETCH(float, q);
    QFETCH(int, word);
    QFETCH(int, stored);
    QFETCH(QByteArray, payload);
    QFETCH(int, count);
    Fixture f(1);
    f.host.show();
    f.show();
    GEQ_Param p;
    p.gainDb = gainDb;
    p.q = q;
    p.bandAndFreq = GEQ_Param::pack(element, hz);
    // Feeds the drag in the same form the chart reports it.
    f.page->OnCurveChanged(p);
    // word names the stored record word for both band rows and handle rows.
    QCOMPARE(unitRecord(1)[word], stored);
    QCOMPARE(f.payloads().size(), count);
    // Every frame of a band drag is the same payload.
    for (const QByteArray &sent : f.payloads())
        QCOMPARE(sent, payload);
    QVERIFY(f.page->isReady());
    // For a band, the fader of that band (element + 1 in its name) follows the stored gain index
    // after the drag.
    if (element >= 0 && element <= 4)
        QCOMPARE(f.page->findChild<DSlider *>(QByteArray("horizontalSlider_DB" + QByteArray::number(element + 1)))
                     ->value(),
                 unitRecord(1)[ChannelWord::EqGain + element]);

    // The container's chart operations redraw from the store and send nothing.
    f.frames->clear();
    f.page->ReloadEqCurve();
    f.page->RefreshCutLabels();
    QCOMPARE(f.frames->count(), 0);
    // The redraws leave the chart's selection as it was.
    QCOMPARE(Chartview::selectedBand(), -1);
}

// -0.3 dB is three tenths below 120, so it stores 117. The text stays as typed and the fader moves
// to 117.
void TestSlaveDigitalView::typedRounding()
{
    Fixture f(1);
    f.show();
    f.ui->lineEdit_EQ_DB3->setText("-0.3");
    emit f.ui->lineEdit_EQ_DB3->editingFinished();
    QCOMPARE(unitRecord(1)[ChannelWord::EqGain + 2], 117);
    QCOMPARE(f.ui->lineEdit_EQ_DB3->text(), QString("-0.3"));
    QCOMPARE(f.ui->horizontalSlider_DB3->value(), 117);
    // The frame carries band index 2 with its unchanged Q 30 and 1000 Hz.
    QCOMPARE(f.payloads().last(), unitPayload(1, {ParamId::EqBand, 0x10, 2, 117, 30, 0x03, 0xE8}));
}

void TestSlaveDigitalView::retranslate()
{
    Fixture f(1);
    f.show();
    // The switch text is cleared, so the test can see the language change write it again.
    f.ui->toolButton_eq_sw->setText(QString());
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(f.page, &change);
    // After the language change the title has no unit prefix, and the EQ switch gets back the
    // label for the record's EqOn 0, with no frame sent.
    QCOMPARE(f.ui->label_title->text(), u("数字通道"));
    QCOMPARE(f.ui->label_GAIN_T->text(), u("增益(dB):"));
    QCOMPARE(f.ui->label_Release_T->text(), u("释放时间："));
    QCOMPARE(f.ui->toolButton_eq_sw->text(), u("关"));
    QCOMPARE(f.frames->count(), 0);
    // The next load brings the unit title back.
    f.page->ShowDigital(Digital);
    QCOMPARE(f.ui->label_title->text(), u("（从机）数字通道"));
}

QTEST_MAIN(TestSlaveDigitalView)
#include "tst_slavedigitalview.moc"
